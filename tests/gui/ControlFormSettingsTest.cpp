// Start-up and shutdown of the main window: the stored fields with their
// defaults, what shutdown writes, a missing definitions file, and a start-up
// whose scan options dialog is cancelled.
#include <QAction>
#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "common/desktop/Twips.h"
#include "mainwindow/BrowserCapForm.h"
#include "mainwindow/ControlForm.h"
#include "support/MainWindowFixture.h"
#include "support/ScriptedDialogs.h"
#include "support/TemporarySettings.h"
#include "support/TestPaths.h"
#include "support/Translation.h"

using namespace tessaly;
using tessaly::test::MainWindowFixture;
using tessaly::test::ScriptedDialogs;
using tessaly::test::TemporarySettings;

namespace {

// The form takes this folder as the program's own; the tests below expect the keyword lists in it.
// MainWindowFixture uses the same one, since its default paths compare equal to it.
QString programFolder() { return QString::fromStdString(test::binDir().string()); }

}  // namespace

// The tests that need settings stored beforehand, or a start-up that fails or is cancelled, build
// ControlForm by hand and call LoadStartupState() themselves; the others take the window ready
// from MainWindowFixture.
class ControlFormSettingsTest : public QObject {
  Q_OBJECT

 private slots:
  void firstRunUsesEveryDefault();
  void storedFieldsAreReadAtStartUp();
  void theKeywordListSpeaksTheWindowsLanguageUntilOneIsChosen();
  void shutdownWritesEveryFieldAndAsksAboutChanges();
  void missingDefinitionsFileIsReportedAndNothingIsWritten();
  void cancellingTheFirstScanDialogEndsStartUpWithoutWriting();
};

void ControlFormSettingsTest::firstRunUsesEveryDefault() {
  MainWindowFixture w;
  const SearchFields& f = w.state().Search;
  QCOMPARE(QString::fromStdString(f.FolderNameSelected), programFolder());
  QVERIFY(f.SubFolderScan);
  QVERIFY(f.SearchWords.empty());
  QVERIFY(!f.SearchAllWords && !f.SearchWordsWhole && !f.SearchRegExp && !f.ListAppend);
  QCOMPARE(f.FilePattern, std::string("*.jpg;*.jpeg"));
  QCOMPARE(w.state().KeywordsFile, programFolder() + QStringLiteral("/keywords.txt"));
  const MainControls& c = w.controls();
  QVERIFY(c.menuDecodeMaker->isChecked());
  QVERIFY(c.menuDecodeThumb->isChecked());
  QVERIFY(c.menuDecodeExif1->isChecked());
  QVERIFY(!c.menuShowTechnical->isChecked());
  // Sizes are in twips and converted with the form's own scale: at 15 twips per pixel, 11655 x
  // 8505 becomes 777 x 567 pixels.
  const Twips twips = Twips::of(w.form());
  QCOMPARE(w.form().pos(), QPoint(0, 0));
  QCOMPARE(w.form().size(), QSize(twips.toPixels(11655), twips.toPixels(8505)));
}

void ControlFormSettingsTest::theKeywordListSpeaksTheWindowsLanguageUntilOneIsChosen() {
  // Set before either window is built and kept to the end of the function, so the second form
  // below also starts in German.
  const test::Translation german(QStringLiteral("de"));
  {
    MainWindowFixture w;
    QCOMPARE(w.state().KeywordsFile, programFolder() + QStringLiteral("/keywords.de.txt"));
    // Checked first because item(0) is null in an empty list; a failed QVERIFY leaves the function
    // before that is dereferenced.
    QVERIFY(w.controls().KeywordList->count() > 0);
    QCOMPARE(w.controls().KeywordList->item(0)->text(), QStringLiteral("Familie;"));
    QCOMPARE(w.controls().KeywordList->item(4)->text(), QString::fromUtf8("Porträt;"));  // read as UTF-8
  }
  // A list the user chose stays, whatever the language.
  TemporarySettings temp;
  const QString chosen = programFolder() + QStringLiteral("/keywords.txt");
  // Stored before LoadStartupState() reads the settings, and without the ".de" that the German
  // default has, so the two cases can be told apart.
  temp.settings().setText("Keywords", chosen);
  ScriptedDialogs dialogs;
  ControlForm form(dialogs, temp.settings(), programFolder());
  QVERIFY(form.LoadStartupState());
  QCOMPARE(form.state().KeywordsFile, chosen);
}

void ControlFormSettingsTest::storedFieldsAreReadAtStartUp() {
  TemporarySettings temp;
  Settings& s = temp.settings();
  s.setText("Folder", "/srv/photos");
  s.setText("SearchWords", "red, blue");
  s.setText("SubFolderScan", "true");  // only "1" is true
  s.setText("SearchAllWords", "1");
  s.setText("SearchWordsWhole", "1");
  s.setText("SearchRegExp", "0");
  s.setText("DecodeMaker", "0");
  // This option is on by default, so reading it as off shows that an unknown text counts as false
  // and does not fall back to the default.
  s.setText("DecodeThumb", "yes");
  s.setText("ShowTechnical", "1");
  // The last two numbers are width and height in twips: 9000 x 6000 is 600 x 400 pixels at 15
  // twips per pixel. The test checks only these two.
  s.setText("ControlForm", "1500,750,9000,6000");
  ScriptedDialogs dialogs;
  ControlForm form(dialogs, s, programFolder());
  QVERIFY(form.LoadStartupState());

  const SearchFields& f = form.state().Search;
  QCOMPARE(f.FolderNameSelected, std::string("/srv/photos"));
  QCOMPARE(f.SearchWords, std::string("red, blue"));
  QVERIFY(!f.SubFolderScan);
  QVERIFY(f.SearchAllWords);
  QVERIFY(f.SearchWordsWhole);
  QVERIFY(!f.SearchRegExp);
  QVERIFY(!form.DecodeMaker());
  QVERIFY(!form.DecodeThumb());
  // DecodeExif1 has no stored value here, so it keeps its default, on.
  QVERIFY(form.DecodeExif1());
  QVERIFY(form.ShowTechnical());
  const Twips twips = Twips::of(form);
  QCOMPARE(form.size(), QSize(twips.toPixels(9000), twips.toPixels(6000)));
  QCOMPARE(dialogs.shown().size(), size_t(0));
}

// The search fields and two of the menu options get values other than their defaults, so writing
// defaults would fail. DecodeMaker and DecodeThumb stay untouched and must be written all the
// same.
void ControlFormSettingsTest::shutdownWritesEveryFieldAndAsksAboutChanges() {
  MainWindowFixture w;
  w.listCopies({"Canon_40D.jpg"});
  SearchFields& f = w.state().Search;
  f.FolderNameSelected = "/srv/holiday";
  f.SearchWords = "beach,";
  f.SubFolderScan = false;
  f.SearchAllWords = true;
  f.SearchWordsWhole = true;
  f.SearchRegExp = true;
  f.FilePattern = "*.jpe";
  f.ListAppend = true;
  // trigger() flips a checkable item: this one goes from its default on to "0", the next from off
  // to "1".
  w.controls().menuDecodeExif1->trigger();
  w.controls().menuShowTechnical->trigger();
  w.form().MarkChanged();
  // The answer has to be ready before close(), which asks about the marked change while it runs.
  w.dialogs().answerNo();

  w.form().close();
  QCOMPARE(w.dialogs().questions().size(), 1);
  const QList<QPair<QString, QString>> expected{
      {"Folder", "/srv/holiday"}, {"SearchWords", "beach,"}, {"SubFolderScan", "0"}, {"SearchAllWords", "1"},
      {"SearchWordsWhole", "1"},  {"SearchRegExp", "1"},     {"DecodeExif1", "0"},   {"DecodeMaker", "1"},
      {"DecodeThumb", "1"},       {"ShowTechnical", "1"},
  };
  for (const auto& [key, value] : expected) QCOMPARE(w.settings().stored(key), value);
  QVERIFY(!w.settings().stored("ControlForm").isEmpty());
  // The pattern and the append option start afresh in every run.
  Settings& again = w.settings().reopen();
  QVERIFY(!again.contains("FilePattern"));
  QVERIFY(!again.contains("ListAppend"));
}

void ControlFormSettingsTest::missingDefinitionsFileIsReportedAndNothingIsWritten() {
  QTemporaryDir emptyProgramFolder;
  TemporarySettings temp(emptyProgramFolder.path());
  ScriptedDialogs dialogs;
  {
    // The inner block destroys the form before the file check, so anything written on destruction
    // would be noticed too.
    ControlForm form(dialogs, temp.settings(), emptyProgramFolder.path());
    QVERIFY(!form.LoadStartupState());
  }
  QCOMPARE(dialogs.messages().size(), 1);
  QVERIFY2(dialogs.messages()[0].startsWith(QStringLiteral("RozeRiri.xml\r\n-2147221504 : File ")),
           qPrintable(dialogs.messages()[0]));
  // Flushes pending values first; otherwise the file could be absent merely because nothing had
  // reached the disk yet.
  temp.settings().sync();
  QVERIFY(!QFile::exists(temp.iniFile()));
}

void ControlFormSettingsTest::cancellingTheFirstScanDialogEndsStartUpWithoutWriting() {
  TemporarySettings temp;
  ScriptedDialogs dialogs;
  {
    ControlForm form(dialogs, temp.settings(), programFolder());
    QVERIFY(form.LoadStartupState());
    bool dialogSeen = false;
    // The dialog already exists as a child of the form before StartUp() shows it, so the timer can
    // be tied to it.
    auto* dialog = form.findChild<BrowserCapForm*>();
    QVERIFY(dialog);
    // Queued before StartUp(), which does not return until the dialog is closed; the timer fires
    // in the event loop running meanwhile. Visibility is noted before reject() hides the dialog,
    // and checked outside because a QVERIFY in the lambda would only leave the lambda.
    QTimer::singleShot(0, dialog, [&] {
      dialogSeen = dialog->isVisible();
      dialog->reject();
    });
    QVERIFY(!form.StartUp());
    QVERIFY(dialogSeen);
    QVERIFY(form.isVisible());  // it stood behind the dialog
  }
  temp.settings().sync();
  QVERIFY(!QFile::exists(temp.iniFile()));
}

QTEST_MAIN(ControlFormSettingsTest)
#include "ControlFormSettingsTest.moc"
