// The main window's start-up, background presses, power switch, shut-down and browser pane.

#include "main_window_fixture.h"

#include "browser_pane.h"
#include "list_grid.h"
#include "list_grid_model.h"
#include "picture_box.h"
#include "termination_requests.h"

#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QProcess>
#include <QTimer>
#include <QtTest>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <sys/wait.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// A point of the bottom band, clear of every control.
constexpr QPoint Background(10, 460);
// A point on the lamp: presses here hide the editors just as the bottom band does, but the data
// rows expect neither button to drag the window from it.
constexpr QPoint Lamp(608, 455);
// A point on the power switch; only a left press and release both on it end the program (see
// powerSwitch).
constexpr QPoint Switch(644, 456);

// True only when all three cell editors are hidden; the tests check it at start-up and after each
// press.
bool editorsHidden(const frmMain& w) {
    return w.txtEdit->isHidden() && w.cboEdit->isHidden() && w.cboType->isHidden();
}

// Whether process pid has a handler of its own for signal.
bool catches(qint64 pid, int signal) {
    // Reads the Linux process status file, whose SigCgt line holds a hex mask of caught signals,
    // bit n-1 for signal n; for SIGTERM, which is 15, that is bit 14, or 0x4000.
    QFile status(u"/proc/%1/status"_s.arg(pid));
    // A process that is gone or unreadable counts as not catching, so a QTRY loop around this call
    // keeps waiting.
    if (!status.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("SigCgt:"))
            return (line.sliced(7).trimmed().toULongLong(nullptr, 16) >> (signal - 1)) & 1;
    }
    return false;
}

// Another top-level window of the program, such as the popup; it records being asked to close.
class OtherWindow : public QWidget {
public:
    // Stays false unless a close event reaches this window.
    bool asked = false;

protected:
    void closeEvent(QCloseEvent*) override { asked = true; }
};

} // namespace

// Each _data slot feeds rows to the test of the same name, which reads them back with QFETCH.
class TestFrmMain : public QObject {
    Q_OBJECT

private slots:
    void startUpShowsWelcomeOverHeaderRow();
    void pressesOnBackgroundAndLamp_data();
    void pressesOnBackgroundAndLamp();
    void powerSwitch();
    void shutDownWritesUnderGuard_data();
    void shutDownWritesUnderGuard();
    void shutDownEndsProgramWithoutAskingOtherWindows();
    void endsFromOutsideWriteTheListBack_data();
    void endsFromOutsideWriteTheListBack();
    void programEndsThroughItsCloseOnSigterm();
};

void TestFrmMain::startUpShowsWelcomeOverHeaderRow() {
    MainWindowFixture f;
    f.write(u"CSV/document.csv"_s, fileOf(sampleEntries(2)));
    frmMain& w = f.open();
    // Same geometry as the list, so the shown browser pane covers it completely.
    QCOMPARE(w.Browser->geometry(), w.msgList->geometry());
    // The panel above the pane above the list, the editors above all three.
    const QObjectList stack = w.children();
    // children() lists sibling widgets in stacking order, bottom first, so a lower index means
    // further down.
    QVERIFY(stack.indexOf(w.msgList) < stack.indexOf(w.Browser));
    QVERIFY(stack.indexOf(w.Browser) < stack.indexOf(w.fraRegister));
    QVERIFY(stack.indexOf(w.fraRegister) < stack.indexOf(w.cboEdit));

    const ListGridModel& list = w.msgList->listModel();
    const QStringList headers = {u"ソフト名"_s, u"種\u3000\u3000類"_s, u"種\u3000\u3000別"_s, u"場\u3000\u3000所"_s};
    for (int col = 0; col < 4; ++col) {
        QCOMPARE(list.TextMatrix(0, col), headers[col]);
        QCOMPARE(list.alignmentOf(0, col), ListGridModel::AlignCenterCenter);
    }
    // Of the entries, only kinds and types are centred.
    w.msgList->AddItem(u"x"_s);
    QCOMPARE(list.alignmentOf(1, 0), ListGridModel::AlignGeneral);
    QCOMPARE(list.alignmentOf(1, 1), ListGridModel::AlignCenterCenter);
    QCOMPARE(list.alignmentOf(1, 2), ListGridModel::AlignCenterCenter);
    QCOMPARE(list.alignmentOf(1, 3), ListGridModel::AlignGeneral);
    w.msgList->setRows(1);
    QCOMPARE(w.msgList->Row(), 0);
    QCOMPARE(w.msgList->Col(), 3);

    QVERIFY(!w.Browser->isHidden());
    QCOMPARE(w.Browser->source(), QUrl::fromLocalFile(f.dir.filePath(u"welcome.html"_s)));
    QVERIFY(w.fraRegister->isHidden());
    QVERIFY(editorsHidden(w));
    QCOMPARE(w.focusWidget(), w.msgList);
    QVERIFY(f.state.CurrentCsvFile.isEmpty());
    QVERIFY(!f.state.ListDirty);
}

void TestFrmMain::pressesOnBackgroundAndLamp_data() {
    QTest::addColumn<Qt::MouseButton>("button");
    // Each row gives the button, the press point and whether the window should follow a move of
    // (20, 10).
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<bool>("drags");
    QTest::newRow("left, bottom band") << Qt::LeftButton << Background << true;
    QTest::newRow("left, on the outline") << Qt::LeftButton << QPoint(1, 1) << true;
    QTest::newRow("right, bottom band") << Qt::RightButton << Background << false;
    QTest::newRow("middle, bottom band") << Qt::MiddleButton << Background << false;
    QTest::newRow("left, lamp") << Qt::LeftButton << Lamp << false;
    QTest::newRow("right, lamp") << Qt::RightButton << Lamp << false;
}

void TestFrmMain::pressesOnBackgroundAndLamp() {
    QFETCH(Qt::MouseButton, button);
    QFETCH(QPoint, at);
    QFETCH(bool, drags);
    MainWindowFixture f;
    QVERIFY(f.show());
    frmMain& w = *f.w;
    // The text is set before the editors are shown, to prove that a press hides them without
    // clearing what was typed.
    w.txtEdit->setText(u"edited"_s);
    for (QWidget* editor : std::initializer_list<QWidget*>{w.txtEdit, w.cboEdit, w.cboType})
        editor->show();
    const QPoint before = w.pos();
    QTest::mousePress(f.window(), button, {}, at);
    QVERIFY(editorsHidden(w));
    QTest::mouseMove(f.window(), at + QPoint(20, 10));
    // Only a left press on the background or the outline moves the window, by exactly the
    // pointer's offset.
    QCOMPARE(w.pos(), drags ? before + QPoint(20, 10) : before);
    QTest::mouseRelease(f.window(), button, {}, at + QPoint(20, 10));
    QCOMPARE(w.txtEdit->text(), u"edited"_s);
    QVERIFY(w.isVisible());
}

void TestFrmMain::powerSwitch() {
    MainWindowFixture f;
    // Set before show, so the window starts as if game.csv were loaded and changed.
    f.state.ListDirty = true;
    f.state.CurrentCsvFile = u"game.csv"_s;
    QVERIFY(f.show());
    frmMain& w = *f.w;
    w.msgList->listModel().appendEntries(sampleEntries(1));
    // Started so the test can see the switch stop it.
    w.Timer->start();

    // Released away from the switch, or a right click: pressed in while held, and the program goes on.
    QTest::mousePress(f.window(), Qt::LeftButton, {}, Switch);
    QCOMPARE(w.picSwitch->Appearance(), PictureBox::ThreeD);
    // Releasing off the switch only restores its Flat look; the window stays and nothing is
    // written.
    QTest::mouseRelease(f.window(), Qt::LeftButton, {}, Background);
    QCOMPARE(w.picSwitch->Appearance(), PictureBox::Flat);
    QTest::mouseClick(f.window(), Qt::RightButton, {}, Switch);
    QCOMPARE(w.picSwitch->Appearance(), PictureBox::Flat);
    QVERIFY(w.isVisible() && w.Timer->isActive());
    QVERIFY(!QFile::exists(f.dir.filePath(u"CSV/game.csv"_s)));

    // A full left click on the switch hides the window, stops the timer and writes the dirty list.
    QTest::mouseClick(f.window(), Qt::LeftButton, {}, Switch);
    QVERIFY(!w.isVisible());
    QVERIFY(!w.Timer->isActive());
    QCOMPARE(f.read(u"CSV/game.csv"_s), fileOf(sampleEntries(1)));
}

void TestFrmMain::shutDownWritesUnderGuard_data() {
    QTest::addColumn<bool>("dirty");
    QTest::addColumn<int>("category");
    QTest::addColumn<int>("entries");
    QTest::addColumn<bool>("bySystem");
    QTest::addColumn<bool>("written");
    // written: the file ends up holding the entries; blocked: a folder sits at the file's path.
    QTest::addColumn<bool>("blocked");
    QTest::newRow("changed category") << true << 3 << 3 << false << true << false;
    QTest::newRow("changed category, closed by the system") << true << 3 << 3 << true << true << false;
    QTest::newRow("unchanged") << false << 3 << 3 << false << false << false;
    // On the registration page (6) the list is not written, even when dirty.
    QTest::newRow("registration page") << true << 6 << 3 << true << false << false;
    // With no entry rows the file keeps its old bytes.
    QTest::newRow("no entry row") << true << 3 << 0 << false << false << false;
    // A folder in the file's place cannot be replaced: the user is asked whether to end without saving.
    QTest::newRow("file cannot be replaced") << true << 3 << 3 << false << false << true;
}

void TestFrmMain::shutDownWritesUnderGuard() {
    QFETCH(bool, dirty);
    QFETCH(int, category);
    QFETCH(int, entries);
    QFETCH(bool, bySystem);
    QFETCH(bool, written);
    QFETCH(bool, blocked);
    MainWindowFixture f;
    // One old row, kept to tell a rewritten file from an untouched one.
    const QByteArray before = "\"old\",\"\",\"\",\"\"\r\n";
    f.write(u"CSV/game.csv"_s, before);
    if (blocked)
        QVERIFY(f.replaceWithFolder(u"CSV/game.csv"_s));
    f.state.ListDirty = dirty;
    f.state.CurrentCategory = category;
    f.state.CurrentCsvFile = u"game.csv"_s;
    QVERIFY(f.show());
    f.w->msgList->listModel().appendEntries(sampleEntries(entries));
    // Two routes to the same shut-down: a close from the window system, or a click on the switch.
    if (bySystem)
        QVERIFY(f.window()->close());
    else
        QTest::mouseClick(f.window(), Qt::LeftButton, {}, Switch);
    if (blocked) {
        // いいえ keeps the window and its list, for another try; はい ends the program all the same.
        QVERIFY(f.asked(u"game.csv"_s) && f.w->isVisible());
        QVERIFY(f.messages.asked.constFirst().endsWith(u"この一覧への変更を保存せずに終了しますか？"_s));
        // The first ask got the default answer and kept the window; this one answers はい, so the
        // second click ends.
        f.messages.answer = true;
        QTest::mouseClick(f.window(), Qt::LeftButton, {}, Switch);
    }
    QVERIFY(!f.w->isVisible());
    if (!blocked)
        QCOMPARE(f.read(u"CSV/game.csv"_s), written ? fileOf(sampleEntries(entries)) : before);
    // One question per switch click when the write is blocked; none otherwise, and no plain
    // message in any row.
    QCOMPARE(f.messages.asked.size(), blocked ? 2 : 0);
    QVERIFY(f.messages.shown.isEmpty());
}

void TestFrmMain::shutDownEndsProgramWithoutAskingOtherWindows() {
    MainWindowFixture f;
    QVERIFY(f.show());
    OtherWindow popup;
    popup.show();
    // The click runs only once exec() has started the event loop.
    QTimer::singleShot(0, f.w.get(), [&f] { QTest::mouseClick(f.window(), Qt::LeftButton, {}, Switch); });
    // Backstop: after five seconds the loop exits with 1, so a hang fails the comparison instead
    // of stalling the run.
    QTimer::singleShot(5000, f.w.get(), [] { QCoreApplication::exit(1); });
    // Zero means the shut-down itself ended the event loop.
    QCOMPARE(QCoreApplication::exec(), 0);
    QVERIFY(!popup.asked);
}

void TestFrmMain::endsFromOutsideWriteTheListBack_data() {
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGTERM") << SIGTERM;
    QTest::newRow("SIGHUP") << SIGHUP;
    QTest::newRow("SIGINT") << SIGINT;
    // Qt's answer to a display that went away: exit(), here in a copy of the program.
    QTest::newRow("display gone") << 0;
}

void TestFrmMain::endsFromOutsideWriteTheListBack() {
    QFETCH(int, signal);
    MainWindowFixture f;
    f.write(u"CSV/game.csv"_s, fileOf(sampleEntries(2)));
    QVERIFY(f.show());
    // Routes the termination requests this test raises to EndUnattended, which must write the list
    // back.
    onTerminationRequests(*f.w, [&f] { f.w->EndUnattended(); });
    f.w->SelectCategory(3);
    // The editor opens on the current cell; the expected file shows that its uncommitted text
    // still reaches entries[1].
    f.w->EditCurrentCell();
    f.w->txtEdit->setText(u"D:\\edited.exe"_s);
    if (signal) {
        // The signal is sent to the test process itself.
        QCOMPARE(::kill(::getpid(), signal), 0);
    } else {
        // Flushed first so that the child's exit() does not write out buffered stdio output a
        // second time.
        std::fflush(nullptr);
        const pid_t copy = ::fork();
        if (copy == 0)
            std::exit(1);
        // Reaps the child before the test goes on.
        QCOMPARE(::waitpid(copy, nullptr, 0), copy);
    }
    QList<CatalogEntry> expected = sampleEntries(2);
    expected[1].EntryLocation = u"D:\\edited.exe"_s;
    // QTRY, because the write-back may happen only once the event loop handles the request.
    QTRY_COMPARE(f.read(u"CSV/game.csv"_s), fileOf(expected));
}

void TestFrmMain::programEndsThroughItsCloseOnSigterm() {
    // The program in a program folder of its own: killed by the signal it would end with a crash, through its
    // close it ends normally, and the category it never changed keeps its bytes.
    QTemporaryDir dir;
    const QString program = dir.filePath(u"velmora"_s);
    // The executable is copied into a fresh folder so that it reads and writes the CSV folder
    // beside it and no other.
    QVERIFY(QFile::copy(QStringLiteral(VELMORA_EXECUTABLE), program));
    QVERIFY(QDir(dir.path()).mkpath(u"CSV"_s));
    // Compared byte for byte at the end, so any rewrite of this unchanged category would show.
    const QByteArray game = "\"a\",\"b\",\"c\",\"d\"\n";
    QFile file(dir.filePath(u"CSV/game.csv"_s));
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(game) == game.size());
    file.close();

    QProcess velmora;
    velmora.start(program, {});
    QVERIFY(velmora.waitForStarted());
    // Waits up to 20 s for the handler to be installed; a SIGTERM before that would end the
    // process through the default action.
    QTRY_VERIFY_WITH_TIMEOUT(catches(velmora.processId(), SIGTERM), 20000);
    QCOMPARE(::kill(static_cast<pid_t>(velmora.processId()), SIGTERM), 0);
    QVERIFY(velmora.waitForFinished(20000));
    // NormalExit with code 0 means the program left through its close rather than being killed by
    // the signal.
    QCOMPARE(velmora.exitStatus(), QProcess::NormalExit);
    QCOMPARE(velmora.exitCode(), 0);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), game);
}

// Generates main(), which runs every private slot above in order.
QTEST_MAIN(TestFrmMain)
#include "tst_frm_main.moc"
