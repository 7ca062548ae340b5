// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target of the translation catalogue check: whatever bytes pass it,
// Qt's translator loads and looks up every text in them, and the texts the
// game asks for, without a read out of bounds.
#include "process/catalogue_check.h"

#include <QCoreApplication>
#include <QTranslator>

#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    const auto messages = velturine::CatalogueCheck::messages(bytes);
    if (!messages)
        return 0;
    QTranslator translator;
    if (!translator.load(data, static_cast<int>(size)))
        return 0;
    for (const auto &message : *messages)
        for (const int n : {-1, 0, 1, 2, 21})
            (void)translator.translate(message.context.c_str(), message.source.c_str(),
                                       message.comment.c_str(), n);
    (void)translator.translate("velturine::MainWindow", "Quit");
    (void)translator.translate("QGuiApplication", "QT_LAYOUT_DIRECTION");
    return 0;
}
