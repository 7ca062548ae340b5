// SPDX-License-Identifier: GPL-3.0-or-later
#include "tfabout.h"

#include "about_addresses.h"
#include "fmx_utils.h"

#include "dialogs/frame_placement.h"

#include <QFont>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPalette>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>

// The portrait resource lives in this static library; nothing else refers to
// it, so the linker would drop it unless it is registered by hand.
static void initPortraitResource()
{
    Q_INIT_RESOURCE(portrait);
}

namespace
{

// The designed font, with the desktop's sans serif where it is not installed.
QFont designFont(int pixelHeight)
{
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif")});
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

TFAbout::TFAbout(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    initPortraitResource();
    setObjectName(QStringLiteral("FAbout"));
    setWindowTitle(QStringLiteral("About"));
    setFont(designFont(11));
    setFixedSize(277, 195);

    // Created in the designed order: later controls lie on top of earlier ones.
    Image1 = addPicture(this, "Image1", 40, 16, QStringLiteral(":/about/velturine-32.png"));

    Label1 = addLabel("Label1", 88, 16, QStringLiteral("Velturine"));
    Label1->setFont(designFont(32));
    Label1->adjustSize();

    Label2 = addLabel("Label2", 240, 32, QStringLiteral("v. 1.0"));

    QFont bold = font();
    bold.setBold(true);
    Label3 = addLabel("Label3", 40, 112, QStringLiteral("Web"));
    Label3->setFont(bold);
    Label3->adjustSize();
    Label4 = addLabel("Label4", 40, 136, QStringLiteral("E-mail"));
    Label4->setFont(bold);
    Label4->adjustSize();

    Label5 = addLabel("Label5", 88, 112, QString::fromUtf8(velturine::kWebAddress));
    makeLink(Label5);
    Label5->adjustSize();
    Label6 = addLabel("Label6", 88, 136, QString::fromUtf8(velturine::kMailAddress));
    makeLink(Label6);
    Label6->adjustSize();

    Label7 = addLabel("Label7", 88, 64, QStringLiteral("More themes comming..."));
    setTextColour(Label7, QColor(0, 128, 0));

    Image2 = addPicture(this, "Image2", 280, 16, QStringLiteral(":/portrait/portrait.png"));
    Image2->setToolTip(QStringLiteral("Our first tester"));
    Image2->hide();

    Label8 = addLabel("Label8", 88, 80, QStringLiteral("Last update  09/01/00"));

    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(108, 161, 75, 25);
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);

    for (QObject *clickable : {static_cast<QObject *>(Image1), static_cast<QObject *>(Label5),
                               static_cast<QObject *>(Label6)})
        clickable->installEventFilter(this);
}

QLabel *TFAbout::addLabel(const char *name, int left, int top, const QString &text)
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

void TFAbout::Label5Click()
{
    velturine::OpenWithShell(QString::fromUtf8(velturine::kWebAddress), QString(), QString(),
                             velturine::kShowNormal);
}

void TFAbout::Label6Click()
{
    const QString link = QStringLiteral("mailto:") + QString::fromUtf8(velturine::kMailAddress) +
                         QStringLiteral("?subject=") + QString::fromUtf8(velturine::kMailSubject);
    velturine::OpenWithShell(link, QString(), QString(), velturine::kShowNormal);
}

void TFAbout::Image1DblClick()
{
    if (!Image2->isHidden()) {
        Image2->hide();
        setOuterWidth(kNarrowOuterWidth);
    } else {
        Image2->show();
        setOuterWidth(kWideOuterWidth);
    }
}

void TFAbout::setOuterWidth(int outerWidth)
{
    // The frame is known once the dialog is on screen; resizing keeps the left
    // and top edges where they are, so the dialog grows to the right.
    const int frameWidth = frameGeometry().width() - geometry().width();
    setFixedWidth(outerWidth - frameWidth);
}

void TFAbout::keyPressEvent(QKeyEvent *event)
{
    // There is no cancel button: Escape must not close the box.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TFAbout::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        velturine::FramePlacement::of(*this).centreOnScreen();
}

bool TFAbout::eventFilter(QObject *watched, QEvent *event)
{
    const bool isLink = watched == Label5 || watched == Label6;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        // Only a plain press starts a click: the second press of a double-click
        // comes as MouseButtonDblClick, so a double-click opens the address once.
        if (isLink && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
            m_pressedLink = watched;
        break;
    case QEvent::MouseButtonDblClick:
        if (watched == Image1 && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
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
                if (link == Label5)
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
    QPointer<TFAbout> dialog = new TFAbout(mainWindow);
    dialog->exec();
    delete dialog.data();
}
