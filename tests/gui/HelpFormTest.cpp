// The help book in the program's own window: F1 opens it on the contents
// page, every page of the book is listed in the contents page's order, the
// search lists the pages that hold every word, and the book's links stay in
// the window.
#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTextBrowser>

#include "mainwindow/HelpForm.h"
#include "mainwindow/MenuCommands.h"
#include "support/MainWindowFixture.h"
#include "support/TestPaths.h"

using namespace tessaly;

namespace {

QString fileOf(const QTextBrowser& browser) { return QFileInfo(browser.source().toLocalFile()).fileName(); }

}  // namespace

class HelpFormTest : public QObject {
  Q_OBJECT

 private slots:
  void f1OpensTheBookInTheProgramsWindow() {
    test::MainWindowFixture w;
    w.form().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w.form()));
    QTest::keyClick(&w.form(), Qt::Key_F1);
    HelpForm* help = w.form().menuCommands().helpWindow();
    QVERIFY(help);
    QVERIFY(help->isVisible());
    QCOMPARE(fileOf(*help->HelpBrowser), QStringLiteral("index.html"));
    QVERIFY(w.dialogs().shown().empty());
    // Every page of the book, the contents first, in the order its links give.
    const QStringList pages = help->ListedPages();
    const QStringList files = QDir(help->HelpBrowser->searchPaths().first()).entryList({"*.html"}, QDir::Files);
    QCOMPARE(pages.size(), files.size());
    QCOMPARE(pages.first(), QStringLiteral("index.html"));
    QCOMPARE(pages.at(1), QStringLiteral("getting-started.html"));
    // A second F1 brings up the same window.
    QTest::keyClick(&w.form(), Qt::Key_F1);
    QCOMPARE(w.form().menuCommands().helpWindow(), help);
    // Escape closes it, as it closes a dialog.
    help->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(help));
    QTest::keyClick(help->HelpBrowser, Qt::Key_Escape);
    QVERIFY(!help->isVisible());
  }

  void theSearchListsThePagesHoldingEveryWord() {
    QTemporaryDir book;
    const QList<QPair<QString, QString>> pages{
        {"index.html", R"(<h1>Contents</h1><a href="b.html">B</a> <a href="a.html">A</a>)"},
        {"a.html", "<h1>Dates</h1><p>The camera's clock and the date taken.</p>"},
        {"b.html",
         "<h1>Positions</h1><p>GPS latitude, the <b>camera</b> position; see <a href=\"a.html\">dates</a>.</p>"},
    };
    for (const auto& [name, html] : pages) {
      QFile file(QDir(book.path()).filePath(name));
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(("<html><body>" + html + "</body></html>").toUtf8());
    }
    HelpForm help(book.path());
    QCOMPARE(help.ListedPages(), (QStringList{"index.html", "b.html", "a.html"}));
    const QList<QPair<QString, QStringList>> searches{
        {"camera", {"b.html", "a.html"}},
        {"CAMERA clock", {"a.html"}},  // every word, case ignored
        {"nowhere", {}},
        {"", {"index.html", "b.html", "a.html"}},
    };
    for (const auto& [words, listed] : searches) {
      help.HelpSearch->setText(words);
      QCOMPARE(help.ListedPages(), listed);
    }
    // Enter shows the first page found, the word marked.
    help.HelpSearch->setText(QStringLiteral("latitude"));
    QTest::keyClick(help.HelpSearch, Qt::Key_Return);
    QCOMPARE(fileOf(*help.HelpBrowser), QStringLiteral("b.html"));
    QCOMPARE(help.HelpBrowser->textCursor().selectedText(), QStringLiteral("latitude"));
    // A link of the book is followed in the window; Back returns.
    emit help.HelpBrowser->anchorClicked(QUrl(QStringLiteral("a.html")));
    QCOMPARE(fileOf(*help.HelpBrowser), QStringLiteral("a.html"));
    help.HelpBrowser->backward();
    QCOMPARE(fileOf(*help.HelpBrowser), QStringLiteral("b.html"));
  }
};

QTEST_MAIN(HelpFormTest)
#include "HelpFormTest.moc"
