// SPDX-License-Identifier: GPL-3.0-or-later
#include "about_dialog.h"

#include "about_addresses.h"
#include "desktop_handoff.h"

#include "placement/frame_placement.h"
#include "placement/script_fonts.h"
#include "placement/text_fit.h"

#include <QFont>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPalette>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>

#include <algorithm>

// The portrait resource lives in this static library; nothing else refers to
// it, so the linker would drop it unless it is registered by hand.
static void initPortraitResource()
{
    Q_INIT_RESOURCE(portrait);
}

namespace velturine
{

namespace
{

// Space kept between a caption and its text, and at the box's right edge.
constexpr int kCaptionGap = 4;

// The designed font, with the desktop's sans serif where it is not installed.
QFont designFont(int pixelHeight)
{
    QFont font;
    font.setFamilies(withScriptFamilies(
        {QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif")}));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelHeight);
    return font;
}

void setTextColour(QLabel *label, const QColor &colour)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

void makeLink(QLabel *label)
{
    QFont font = label->font();
    font.setUnderline(true);
    label->setFont(font);
    setTextColour(label, QColor(0, 0, 128));
    label->setCursor(Qt::PointingHandCursor);
}

QLabel *addPicture(QWidget *parent, const char *name, int left, int top, const QString &resource)
{
    auto *picture = new QLabel(parent);
    picture->setObjectName(QLatin1String(name));
    const QPixmap pixmap(resource);
    picture->setPixmap(pixmap);
    picture->setGeometry(left, top, pixmap.width(), pixmap.height());
    return picture;
}

} // namespace

AboutDialog::AboutDialog(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    initPortraitResource();
    setObjectName(QStringLiteral("FAbout"));
    setWindowTitle(tr("About"));
    setFont(designFont(11));
    setFixedSize(kNarrowWidth, 195);

    // Created in the designed order: later controls lie on top of earlier ones.
    m_icon = addPicture(this, "Image1", 40, 16, QStringLiteral(":/about/velturine-32.png"));

    m_title = addLabel("Label1", 88, 16, QStringLiteral("Velturine"));
    m_title->setFont(designFont(32));
    m_title->adjustSize();

    //: The game's version, beside its name.
    m_version = addLabel("Label2", 240, 32, tr("v. 1.0"));

    QFont bold = font();
    bold.setBold(true);
    m_webCaption = addLabel("Label3", 40, 112, tr("Web"));
    m_webCaption->setFont(bold);
    m_webCaption->adjustSize();
    m_mailCaption = addLabel("Label4", 40, 136, tr("E-mail"));
    m_mailCaption->setFont(bold);
    m_mailCaption->adjustSize();

    // The links start right of their captions; a caption wider in translation
    // than "E-mail" moves them along.
    const int linkLeft =
        std::max(88, 40 + std::max(m_webCaption->width(), m_mailCaption->width()) + kCaptionGap);
    m_webLink = addLabel("Label5", linkLeft, 112, QString::fromUtf8(kWebAddress));
    makeLink(m_webLink);
    m_webLink->adjustSize();
    m_mailLink = addLabel("Label6", linkLeft, 136, QString::fromUtf8(kMailAddress));
    makeLink(m_mailLink);
    m_mailLink->adjustSize();

    //: A promise of more picture sets to come.
    m_themesNote = addLabel("Label7", 88, 64, tr("More themes comming..."));
    setTextColour(m_themesNote, QColor(0, 128, 0));

    m_portrait = addPicture(this, "Image2", 280, 16, QStringLiteral(":/portrait/portrait.png"));
    //: The tip of the hidden portrait of the game's maker.
    m_portrait->setToolTip(tr("Our gardener, always in bloom"));
    m_portrait->hide();

    //: The date of the last update, written as it always has been; two spaces
    //: before it.
    m_lastUpdate = addLabel("Label8", 88, 80, tr("Last update  09/01/00"));
    // A translation longer than the box is wide takes a smaller font.
    for (QLabel *line : {m_version, m_themesNote, m_lastUpdate}) {
        shrinkFontToFit(*line, [this, line] {
            line->adjustSize();
            return TextRoom{line->geometry().right() + 1, kNarrowWidth - kCaptionGap};
        });
    }

    m_okButton = new QPushButton(tr("OK"), this);
    m_okButton->setObjectName(QStringLiteral("Button1"));
    m_okButton->setGeometry(108, 161, 75, 25);
    m_okButton->setDefault(true);
    connect(m_okButton, &QPushButton::clicked, this, &QDialog::accept);

    for (QObject *clickable : {static_cast<QObject *>(m_icon), static_cast<QObject *>(m_webLink),
                               static_cast<QObject *>(m_mailLink)})
        clickable->installEventFilter(this);
}

QLabel *AboutDialog::addLabel(const char *name, int left, int top, const QString &text)
{
    auto *label = new QLabel(this);
    label->setObjectName(QLatin1String(name));
    // The addresses come from the build settings: never read them as markup.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->move(left, top);
    label->adjustSize();
    return label;
}

void AboutDialog::Label5Click()
{
    openAddress(QString::fromUtf8(kWebAddress));
}

void AboutDialog::Label6Click()
{
    openAddress(QStringLiteral("mailto:") + QString::fromUtf8(kMailAddress) +
                QStringLiteral("?subject=") + QString::fromUtf8(kMailSubject));
}

void AboutDialog::Image1DblClick()
{
    if (!m_portrait->isHidden()) {
        m_portrait->hide();
        setFixedWidth(kNarrowWidth);
    } else {
        m_portrait->show();
        setFixedWidth(kWideWidth);
    }
}

void AboutDialog::keyPressEvent(QKeyEvent *event)
{
    // There is no cancel button: Escape must not close the box.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void AboutDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FramePlacement::of(*this).centreOnScreen();
}

bool AboutDialog::eventFilter(QObject *watched, QEvent *event)
{
    const bool isLink = watched == m_webLink || watched == m_mailLink;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        // Only a plain press starts a click: the second press of a double-click
        // comes as MouseButtonDblClick, so a double-click opens the address once.
        if (isLink && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
            m_pressedLink = watched;
        break;
    case QEvent::MouseButtonDblClick:
        if (watched == m_icon && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
            Image1DblClick();
            return true;
        }
        break;
    case QEvent::MouseButtonRelease: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (isLink && watched == m_pressedLink && mouse->button() == Qt::LeftButton) {
            m_pressedLink = nullptr;
            // Like a button: releasing outside the link takes the click back.
            const auto *link = static_cast<QLabel *>(watched);
            if (link->rect().contains(mouse->position().toPoint())) {
                if (link == m_webLink)
                    Label5Click();
                else
                    Label6Click();
            }
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

void showAbout(QWidget *mainWindow)
{
    // The main window may be torn down while the nested loop runs (quitting
    // from a timer), and the dialog with it: the guard then reads null.
    QPointer<AboutDialog> dialog = new AboutDialog(mainWindow);
    dialog->exec();
    delete dialog.data();
}

} // namespace velturine
