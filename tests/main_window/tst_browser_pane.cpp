// The browser pane: what it reads, and where its links go.

#include "main_window_fixture.h"

#include "browser_pane.h"
#include "category_table.h"
#include "url_recorder.h"

#include <QDesktopServices>
#include <QImage>
#include <QPixmap>
#include <QScopeGuard>
#include <QTextCursor>
#include <QtTest>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

// Clicks the link whose text is text, as the user would.
bool clickLink(BrowserPane& pane, const QString& text) {
    // Finds the link text, then sets a cursor one character past its start so the point lands on a
    // glyph of the link rather than on its left edge; anchorAt refuses text that is not a link, so
    // only a real link is clicked.
    const QTextCursor found = pane.document()->find(text);
    if (found.isNull())
        return false;
    QTextCursor inside(pane.document());
    inside.setPosition(found.selectionStart() + 1);
    const QPoint at = pane.cursorRect(inside).center();
    if (pane.anchorAt(at).isEmpty())
        return false;
    QTest::mouseClick(pane.viewport(), Qt::LeftButton, {}, at);
    return true;
}

} // namespace

// Each slot builds its own fixture, so the files and folders one test makes never reach another.
class TestBrowserPane : public QObject {
    Q_OBJECT

private slots:
    void pagesThatCannotBeShownLeaveThePaneBlank();
    void picturesComeOnlyFromRegularFiles();
    void linksGoWhereTheirKindBelongs();
};

void TestBrowserPane::pagesThatCannotBeShownLeaveThePaneBlank() {
    MainWindowFixture f;
    // A FIFO never ends a read without a writer; the window opens all the same.
    QFile::remove(f.dir.filePath(u"welcome.html"_s));
    // The FIFO takes the place of welcome.html, so opening the window reads the start page from a
    // file whose read would wait forever; the pane must still show, blank.
    QCOMPARE(::mkfifo(QFile::encodeName(f.dir.filePath(u"welcome.html"_s)).constData(), 0600), 0);
    frmMain& w = f.open();
    QVERIFY(!w.Browser->isHidden());
    QVERIFY(w.Browser->toPlainText().isEmpty());

    // The help page still loads after the blocked start page.
    w.SelectCategory(CategoryTable::HelpPage);
    QCOMPARE(w.Browser->toPlainText(), u"help"_s);
    // A device, and a file past the size the pane reads.
    QFile huge(f.dir.filePath(u"huge.html"_s));
    // resize makes the file one byte past the limit without writing its contents.
    QVERIFY(huge.open(QIODevice::WriteOnly) && huge.resize(BrowserPane::MaxResourceSize + 1));
    huge.close();
    // After each refused page the help page is loaded again, so the blank comes from the refusal
    // and not from a pane that no longer loads anything.
    for (const QString& page : {u"/dev/zero"_s, huge.fileName()}) {
        w.Browser->Navigate(page);
        QVERIFY2(w.Browser->toPlainText().isEmpty(), qPrintable(page));
        w.Browser->Navigate(f.dir.filePath(u"ヘルプ.html"_s));
        QCOMPARE(w.Browser->toPlainText(), u"help"_s);
    }
    // Refused pages are dropped silently: no message is shown.
    QVERIFY(f.messages.shown.isEmpty());
}

void TestBrowserPane::picturesComeOnlyFromRegularFiles() {
    MainWindowFixture f;
    // The file holds PNG data under a .gif name and is 1 by 1, so its size tells it apart from the
    // placeholder.
    QVERIFY(QImage(1, 1, QImage::Format_RGB32).save(f.dir.filePath(u"dot.gif"_s), "PNG"));
    QVERIFY(QFile::link(u"/dev/zero"_s, f.dir.filePath(u"zero.gif"_s)));
    // Beside the program, not beside the page: no picture comes from the folder the program was started in.
    QTemporaryDir started;
    const QString home = QDir::currentPath();
    // The guard restores the working folder even when a check returns early.
    const auto goHome = qScopeGuard([&] { QDir::setCurrent(home); });
    QVERIFY(QDir::setCurrent(started.path()));
    // A 3 by 2 picture in the working folder: if names were resolved against that folder, it would
    // load at 3 by 2.
    QVERIFY(QImage(3, 2, QImage::Format_RGB32).save(u"elsewhere.gif"_s, "PNG"));
    QVERIFY(QFile::link(u"/dev/zero"_s, u"zero.gif"_s));
    const QString inPage =
        u"data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNk+M9QDwADhgGAWjR9awAAAABJRU5ErkJggg=="_s;
    f.write(u"welcome.html"_s, "<p>welcome</p><img src=\"file:///dev/zero\"><img src=\"zero.gif\"><img src=\"dot.gif\">"
                               "<img src=\"elsewhere.gif\"><img src=\"" +
                                   inPage.toLatin1() + "\">");
    QVERIFY(f.show());
    BrowserPane& pane = *f.w->Browser;
    // Grabbing forces layout, which is when the document asks the pane for each picture.
    pane.grab(); // lays the page out, pictures included
    QCOMPARE(pane.toPlainText().left(7), u"welcome"_s);
    const auto sizeOf = [&pane](const QString& name) {
        return qvariant_cast<QPixmap>(pane.document()->resource(QTextDocument::ImageResource, QUrl(name))).size();
    };
    // The size of the picture given for a file that does not exist; every refused source must come
    // back at this size, and the check two lines down makes sure it is not empty.
    const QSize broken =
        qvariant_cast<QPixmap>(pane.loadResource(QTextDocument::ImageResource, QUrl(u"none.gif"_s))).size();
    for (const QString& refused : {u"elsewhere.gif"_s, u"zero.gif"_s, u"file:///dev/zero"_s})
        QCOMPARE(sizeOf(refused), broken);
    QVERIFY(!broken.isEmpty());
    QCOMPARE(sizeOf(u"dot.gif"_s), QSize(1, 1));
    QCOMPARE(sizeOf(inPage), QSize(1, 1));
}

void TestBrowserPane::linksGoWhereTheirKindBelongs() {
    MainWindowFixture f;
    f.write(u"other.html"_s, "<p>other</p>");
    f.write(u"welcome.html"_s, "<p><a href=\"http://example.com/a\">web</a></p>"
                               "<p><a href=\"HTTPS://example.com/b?c=d\">secure</a></p>"
                               "<p><a href=\"mailto:a@example.com?subject=Hi&amp;Attach=/etc/passwd&amp;"
                               "ATTACHMENT=%7E/.ssh/id_rsa&amp;%61ttach=x&amp;body=Yo\">mail</a></p>"
                               "<p><a href=\"javascript:alert(1)\">script</a></p>"
                               "<p><a href=\"data:text/html,boo\">inline</a></p>"
                               "<p><a href=\"ftp://example.com/f\">transfer</a></p>"
                               "<p><a href=\"other.html\">local</a></p>");
    UrlRecorder desktop;
    // Handlers are set for the refused schemes too, so any link that reached the desktop would be
    // recorded.
    const QStringList schemes = {u"http"_s, u"https"_s, u"mailto"_s, u"javascript"_s, u"data"_s, u"ftp"_s, u"file"_s};
    for (const QString& scheme : schemes)
        QDesktopServices::setUrlHandler(scheme, &desktop, "open");
    // The handlers are removed at the end, so no later code routes URLs to the destroyed recorder.
    const auto restore = qScopeGuard([&] {
        for (const QString& scheme : schemes)
            QDesktopServices::unsetUrlHandler(scheme);
    });
    QVERIFY(f.show());
    BrowserPane& pane = *f.w->Browser;
    for (const QString& link : {u"web"_s, u"secure"_s, u"mail"_s, u"script"_s, u"inline"_s, u"transfer"_s})
        QVERIFY2(clickLink(pane, link), qPrintable(link));
    // Only the web and mail links open, with the upper-case scheme lowered and the mail link
    // keeping only subject and body: every attachment field, whatever its case or
    // percent-encoding, is dropped.
    const QList<QUrl> expected = {QUrl(u"http://example.com/a"_s), QUrl(u"https://example.com/b?c=d"_s),
                                  QUrl(u"mailto:a@example.com?subject=Hi&body=Yo"_s)};
    QCOMPARE(desktop.opened, expected);

    // A relative link resolves against the program folder, opens inside the pane, and adds nothing
    // to the desktop's list.
    QVERIFY(clickLink(pane, u"local"_s));
    QCOMPARE(pane.source(), QUrl::fromLocalFile(f.dir.filePath(u"other.html"_s)));
    QCOMPARE(pane.toPlainText(), u"other"_s);
    QCOMPARE(desktop.opened.size(), expected.size());
}

QTEST_MAIN(TestBrowserPane)
#include "tst_browser_pane.moc"
