// SPDX-License-Identifier: GPL-3.0-or-later
#include "process/catalogue_check.h"

#include "shipped_languages.h"

#include <QFile>
#include <QTest>
#include <QtEndian>

#include <functional>

using velturine::CatalogueCheck;

namespace
{

// A file that cannot be opened comes back as an empty array, not as a failure here, so the
// caller's own checks have to notice it.
QByteArray catalogue(const char *language)
{
    QFile file(QStringLiteral(VELTURINE_BUILD_TRANSLATIONS_DIR "/velturine_%1.qm")
                   .arg(QLatin1String(language)));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool sound(const QByteArray &bytes)
{
    return CatalogueCheck::isSound(
        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

// Where the data of the section `tag` begins in a catalogue, or -1.
qsizetype section(const QByteArray &bytes, unsigned char tag)
{
    // The sections follow a 16-byte magic, each as a tag byte, a big-endian 32-bit length and its
    // data. A first section of length 8 has its data at 21 and the next header at 29. The length
    // is not compared with the file's size here.
    for (qsizetype at = 16; at + 5 <= bytes.size();) {
        const auto length = qFromBigEndian<quint32>(bytes.constData() + at + 1);
        if (static_cast<unsigned char>(bytes[at]) == tag)
            return at + 5;
        at += 5 + static_cast<qsizetype>(length);
    }
    // The damages below use the result unchecked, so the German catalogue must hold each section
    // they ask for.
    return -1;
}

// Overwrites four bytes in place. The caller must keep `at + 4` within the array.
void put32(QByteArray &bytes, qsizetype at, quint32 value)
{
    qToBigEndian(value, bytes.data() + at);
}

quint32 get32(const QByteArray &bytes, qsizetype at)
{
    return qFromBigEndian<quint32>(bytes.constData() + at);
}

} // namespace

class CatalogueCheckTest : public QObject
{
    Q_OBJECT

  private Q_SLOTS:
    // Catches a check that refuses the game's own catalogues.
    void theShippedCataloguesAreSound()
    {
        const QStringList languages = windowtest::shippedLanguages();
        // With an empty list the loop would check nothing and the test would still pass.
        QVERIFY(!languages.isEmpty());
        for (const QString &language : languages) {
            const QByteArray bytes = catalogue(qPrintable(language));
            const auto messages = CatalogueCheck::messages(
                std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
            QVERIFY2(messages.has_value(), qPrintable(language));
            QVERIFY(!messages->empty());
        }
    }

    void damageIsFound_data()
    {
        using Damage = std::function<void(QByteArray &)>;
        QTest::addColumn<Damage>("damage");
        const unsigned char hashes = 0x42;
        const unsigned char messages = 0x69;
        QTest::newRow("cut short") << Damage([](QByteArray &b) { b.chop(1); });
        QTest::newRow("not the format's magic") << Damage([](QByteArray &b) { b[3] = 'x'; });
        QTest::newRow("nothing but the magic") << Damage([](QByteArray &b) { b.truncate(16); });
        QTest::newRow("a section longer than the file") << Damage([=](QByteArray &b) {
            // The length field lies in the four bytes before the data.
            const qsizetype at = section(b, hashes) - 4;
            put32(b, at, get32(b, at) + 8);
        });
        QTest::newRow("a hash leading into a record") << Damage([=](QByteArray &b) {
            // An entry is a 32-bit hash and then a 32-bit offset into the records, so +4 reaches
            // the first entry's offset.
            const qsizetype at = section(b, hashes) + 4;
            put32(b, at, get32(b, at) + 1);
        });
        QTest::newRow("a hash leading past the records")
            << Damage([=](QByteArray &b) { put32(b, section(b, hashes) + 4, 0x7fffffff); });
        // The largest 32-bit value in the first entry cannot come before a smaller hash.
        QTest::newRow("hashes out of order")
            << Damage([=](QByteArray &b) { put32(b, section(b, hashes), 0xffffffff); });
        QTest::newRow("a translation of an odd length") << Damage([=](QByteArray &b) {
            // The first record begins with its translation.
            const qsizetype at = section(b, messages) + 1;
            // The +1 above skips the field's tag byte to reach its length. Texts are UTF-16, so a
            // length of 10 raised to 11 would split a character unit.
            put32(b, at, get32(b, at) + 1);
        });
        // This length is even, so the rule on odd lengths cannot be what refuses it.
        QTest::newRow("a text running out of its record")
            << Damage([=](QByteArray &b) { put32(b, section(b, messages) + 1, 0x7ffffffe); });
        QTest::newRow("an unknown field in a record")
            << Damage([=](QByteArray &b) { b[section(b, messages)] = '\x09'; });
        // The size is passed explicitly because the data holds zero bytes, which would otherwise
        // end the string early.
        QTest::newRow("other catalogues to open") << Damage(
            [](QByteArray &b) { b += QByteArray("\x96\x00\x00\x00\x04\x00\x00\x00\x00", 9); });
        // Qt's lookup takes the context's hash modulo the bucket count, which a count of zero
        // would turn into a division by zero.
        QTest::newRow("a table of contexts without buckets")
            << Damage([](QByteArray &b) { b += QByteArray("\x2f\x00\x00\x00\x02\x00\x00", 7); });
        QTest::newRow("a context name past its table") << Damage([](QByteArray &b) {
            // One bucket whose names begin at the end of the table.
            b += QByteArray("\x2f\x00\x00\x00\x05\x00\x01\x00\x01\x03", 10);
        });
        QTest::newRow("a plural rule without its operator")
            << Damage([](QByteArray &b) { b[section(b, 0x88)] = '\xfd'; });
        QTest::newRow("a section twice") << Damage([](QByteArray &b) {
            // The literal is split because `d` and `e` are hex digits and would be read as part of
            // the `\x02` escape.
            b += QByteArray("\xa7\x00\x00\x00\x02"
                            "de",
                            7);
        });
    }

    // Catches a damaged catalogue let through to Qt's translator, which
    // would read wherever its offsets and lengths point.
    void damageIsFound()
    {
        using Damage = std::function<void(QByteArray &)>;
        QFETCH(Damage, damage);
        QByteArray bytes = catalogue("de");
        // Proves the undamaged copy passes, so the refusal below can only come from the damage.
        QVERIFY(sound(bytes));
        damage(bytes);
        QVERIFY(!sound(bytes));
    }
};

// Runs without a GUI application, so no display is needed.
QTEST_GUILESS_MAIN(CatalogueCheckTest)
#include "catalogue_check_test.moc"
