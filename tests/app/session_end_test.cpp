// SPDX-License-Identifier: GPL-3.0-or-later
#include "process/session_end.h"

#include <QCloseEvent>
#include <QDialog>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <csignal>
#include <functional>
#include <vector>

using velturine::SessionEnd;

namespace
{

// A main window that notes what its close query saw.
class RecordingWindow : public QWidget
{
  public:
    int closes = 0;
    QString savedRecord;
    QString record = QStringLiteral("59");

  protected:
    void closeEvent(QCloseEvent *event) override
    {
        ++closes;
        savedRecord = record;
        event->accept();
    }
};

} // namespace

class SessionEndTest : public QObject
{
    Q_OBJECT

  private Q_SLOTS:
    void init()
    {
        m_window = new RecordingWindow;
        m_window->show();
        m_end = new SessionEnd;
        m_end->setMainWindow(m_window);
    }

    void cleanup()
    {
        delete m_end;
        delete m_window;
    }

    // Catches a signal that kills the program, or one handled in the signal
    // handler itself instead of the event loop: each of the three closes the
    // window once, through its close query.
    void aSignalClosesTheWindowThroughItsCloseQuery_data()
    {
        QTest::addColumn<int>("signalNumber");
        QTest::newRow("SIGTERM") << SIGTERM;
        QTest::newRow("SIGHUP") << SIGHUP;
        QTest::newRow("SIGINT") << SIGINT;
    }
    void aSignalClosesTheWindowThroughItsCloseQuery()
    {
        QFETCH(int, signalNumber);
        QSignalSpy received(m_end, &SessionEnd::signalReceived);
        QCOMPARE(std::raise(signalNumber), 0);
        // Nothing happens inside the handler: the window closes in the event loop.
        QCOMPARE(m_window->closes, 0);
        QTRY_COMPARE(m_window->closes, 1);
        QVERIFY(!m_window->isVisible());
        QCOMPARE(received.count(), 1);
        QCOMPARE(received.at(0).at(0).toInt(), signalNumber);
        // A second signal while ending closes nothing twice.
        QCOMPARE(std::raise(signalNumber), 0);
        QTest::qWait(50);
        QCOMPARE(m_window->closes, 1);
    }

    // Catches a close that runs while a dialog's handler is still under way
    // (the record set after the name prompt would be lost), and dialogs closed
    // as accepted instead of cancelled. The handler opens two dialogs in a
    // row, as a new record does, and sets the record after the second.
    void dialogsOpenAtTheSignalCloseAsCancelledBeforeTheWindowCloses()
    {
        std::vector<int> results;
        auto handler = [&] {
            for (int i = 0; i < 2; ++i) {
                QPointer<QDialog> dialog = new QDialog(m_window);
                if (i == 0)
                    QTimer::singleShot(20, [] { std::raise(SIGTERM); });
                results.push_back(dialog->exec());
                QCOMPARE(m_window->closes, 0);
                delete dialog.data();
            }
            m_window->record = QStringLiteral("17");
        };
        QTimer::singleShot(0, m_window, handler);
        QTRY_COMPARE(m_window->closes, 1);
        QCOMPARE(results, (std::vector<int>{QDialog::Rejected, QDialog::Rejected}));
        QCOMPARE(m_window->savedRecord, QStringLiteral("17"));
    }

    // Catches a program that hangs at the end of a session on an error box
    // opened by the close itself (an unwritable record file).
    void aDialogThatTheCloseOpensIsCancelledToo()
    {
        int closeDialogResult = -1;
        struct ClosingWindow : QWidget {
            std::function<void()> onClose;
            void closeEvent(QCloseEvent *event) override
            {
                onClose();
                event->accept();
            }
        };
        auto *closing = new ClosingWindow;
        closing->onClose = [&] {
            QDialog box(closing);
            closeDialogResult = box.exec();
        };
        closing->show();
        m_end->setMainWindow(closing);
        QCOMPARE(std::raise(SIGTERM), 0);
        QTRY_COMPARE(closeDialogResult, int(QDialog::Rejected));
        QVERIFY(!closing->isVisible());
        delete closing;
    }

  private:
    RecordingWindow *m_window = nullptr;
    SessionEnd *m_end = nullptr;
};

QTEST_MAIN(SessionEndTest)
#include "session_end_test.moc"
