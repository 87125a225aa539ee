// The program started with names, as a file manager's "Open with" starts it:
// files are listed and the first shown without the scan dialog, one folder is
// scanned with the stored options, names left out are reported in one
// message; and the command line's options.
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>
#include <QTreeWidget>
#include <filesystem>

#include "common/desktop/FilePath.h"
#include "mainwindow/BrowserCapForm.h"
#include "mainwindow/StartArguments.h"
#include "support/MainWindowFixture.h"
#include "support/TestPaths.h"

using namespace tessaly;
using tessaly::test::MainWindowFixture;

namespace {
// Reads the entries in row order, so one comparison with a QStringList checks the names, their
// order and their number together.
QStringList listed(const MainWindowFixture& w) {
  QStringList entries;
  const QComboBox& list = *w.controls().FilesFoundList;
  for (int i = 0; i < list.count(); ++i) entries << list.itemText(i);
  return entries;
}

// The dialog can exist as a hidden child of the main window, so finding one proves nothing; only a
// visible one counts as shown.
bool scanDialogShown(MainWindowFixture& w) {
  const auto dialogs = w.form().findChildren<BrowserCapForm*>();
  return std::any_of(dialogs.begin(), dialogs.end(), [](const BrowserCapForm* d) { return d->isVisible(); });
}
}  // namespace

// Qt Test pairs each slot ending in _data with the slot of the same name without that ending and
// runs the latter once per row, so the two must be renamed together. Slots that need a main window
// build their own fixture, so none depends on what another left behind.
class StartArgumentsTest : public QObject {
  Q_OBJECT

 private slots:
  void filesAreListedAndTheFirstShown();
  void missingNamesAreReportedOnceAndSkipped();
  void aNameThatIsNotUtf8IsFoundAndShown();
  void aFolderIsScannedWithTheStoredOptions();
  void namesAreSortedIntoFilesAFolderAndTheLeftOut_data();
  void namesAreSortedIntoFilesAFolderAndTheLeftOut();
  void optionsArePrintedOrRefused_data();
  void optionsArePrintedOrRefused();
  void theUsageIsPrintedInTheDesktopsLanguage_data();
  void theUsageIsPrintedInTheDesktopsLanguage();
};

void StartArgumentsTest::filesAreListedAndTheFirstShown() {
  MainWindowFixture w;
  // Nikon stands before Canon on purpose: a start that sorted its names would fail the comparison
  // with copies below.
  const QStringList copies = w.copyFiles({"Nikon_D70.jpg", "Canon_40D.jpg"});
  QVERIFY(w.form().StartUp(copies));
  QCOMPARE(listed(w), copies);
  QCOMPARE(w.controls().FilesFoundList->currentIndex(), 0);
  QCOMPARE(w.state().CurrentFileName, copies[0]);
  // Items in the tree show that the file was read, not just that its name was stored.
  QVERIFY(w.controls().NodeTree->topLevelItemCount() > 0);
  QVERIFY(!scanDialogShown(w));
  QCOMPARE(w.dialogs().shown().size(), size_t(0));
}

void StartArgumentsTest::missingNamesAreReportedOnceAndSkipped() {
  MainWindowFixture w;
  const QStringList copies = w.copyFiles({"Canon_40D.jpg"});
  const QString missing = QDir(w.folder()).filePath(QStringLiteral("gone.jpg"));
  // The missing name comes first and again last: the first must not keep the good file from being
  // shown, and the second must not add another line to the message.
  QVERIFY(w.form().StartUp({missing, copies[0], missing}));
  QCOMPARE(listed(w), copies);
  QCOMPARE(w.state().CurrentFileName, copies[0]);
  QCOMPARE(w.dialogs().messages(), QStringList{QStringLiteral("Not found:\n") + missing});
}

void StartArgumentsTest::aNameThatIsNotUtf8IsFoundAndShown() {
  MainWindowFixture w;
  // A lone E9 byte followed by a dot is not valid UTF-8, so an ordinary decoding of this name
  // would lose the byte. The escape ends at the dot because that is no hex digit.
  const std::string bytes = FilePathBytes(w.folder()) + "/caf\xE9.jpg";
  std::filesystem::copy_file(test::corpusDir() / "Canon_40D.jpg", bytes);
  // The text form is what the program gets as its argument; it has to lead back to the same bytes
  // on disk for the file to open.
  const QString name = FilePathText(bytes);
  QVERIFY(w.form().StartUp({name}));
  QCOMPARE(listed(w), QStringList{name});
  QCOMPARE(w.state().CurrentFileName, name);
  QVERIFY(w.controls().NodeTree->topLevelItemCount() > 0);
  QCOMPARE(w.dialogs().shown().size(), size_t(0));
}

void StartArgumentsTest::aFolderIsScannedWithTheStoredOptions() {
  MainWindowFixture w;
  const QStringList copies = w.copyFiles({"Canon_40D.jpg", "Nikon_D70.jpg"});
  QVERIFY(QDir(w.folder()).mkdir(QStringLiteral("deeper")));
  // Without a picture in the subfolder, a scan that wrongly went into it would list the same files
  // and pass unnoticed.
  QVERIFY(QFile::copy(copies[0], QDir(w.folder()).filePath(QStringLiteral("deeper/inside.jpg"))));
  // Set before StartUp, which takes the option from this state, so the result does not hang on a
  // default.
  w.state().Search.SubFolderScan = false;

  QVERIFY(w.form().StartUp({w.folder()}));
  QCOMPARE(listed(w), copies);  // the subfolder is left alone, as stored
  QCOMPARE(w.state().CurrentFileName, copies[0]);
  QCOMPARE(QString::fromStdString(w.state().Search.FolderNameSelected), w.folder());
  QVERIFY(!scanDialogShown(w));
  QCOMPARE(w.dialogs().shown().size(), size_t(0));
}

// Each row gives the names and the four lists or texts expected from them. An empty "folder" means
// nothing is scanned, while "folders" holds those left out.
void StartArgumentsTest::namesAreSortedIntoFilesAFolderAndTheLeftOut_data() {
  QTest::addColumn<QStringList>("names");  // "F" a file, "D" a folder, "M" missing, in the temporary folder
  QTest::addColumn<QStringList>("files");
  QTest::addColumn<QString>("folder");
  QTest::addColumn<QStringList>("missing");
  QTest::addColumn<QStringList>("folders");
  QTest::newRow("a file given twice is listed once")
      << QStringList{"F", "F"} << QStringList{"F"} << "" << QStringList{} << QStringList{};
  QTest::newRow("one folder alone is scanned")
      << QStringList{"D"} << QStringList{} << "D" << QStringList{} << QStringList{};
  QTest::newRow("a folder beside a file is left out")
      << QStringList{"D", "F"} << QStringList{"F"} << "" << QStringList{} << QStringList{"D"};
  // A missing name does not count as a file beside the folder: M is reported and D is still
  // scanned.
  QTest::newRow("a folder beside a missing name is still scanned")
      << QStringList{"M", "D"} << QStringList{} << "D" << QStringList{"M"} << QStringList{};
  QTest::newRow("only missing names") << QStringList{"M"} << QStringList{} << "" << QStringList{"M"} << QStringList{};
}

void StartArgumentsTest::namesAreSortedIntoFilesAFolderAndTheLeftOut() {
  QFETCH(QStringList, names);
  QTemporaryDir dir;
  QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("D")));
  QFile file(QDir(dir.path()).filePath(QStringLiteral("F")));
  // Opening for writing creates the file; it stays empty, as sorting the names needs no picture in
  // it.
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.close();
  // Relative names are taken relative to the current folder.
  const QString before = QDir::currentPath();
  // The current folder belongs to the whole process. It is put back right after the call, before
  // any check, because a failing QCOMPARE returns at once and would leave later tests in a deleted
  // folder.
  QDir::setCurrent(dir.path());
  const StartRequest request = ReadStartRequest(names);
  QDir::setCurrent(before);

  // Works on its own copy of the list, turning "F" into the temporary folder's path followed by
  // /F.
  auto absolute = [&](QStringList relative) {
    for (QString& name : relative) name = QDir(dir.path()).filePath(name);
    return relative;
  };
  QFETCH(QStringList, files);
  QFETCH(QString, folder);
  QFETCH(QStringList, missing);
  QFETCH(QStringList, folders);
  QCOMPARE(request.files, absolute(files));
  // An empty name is kept away from absolute(), which would make a path of the folder itself out
  // of it.
  QCOMPARE(request.folder, folder.isEmpty() ? QString() : absolute({folder})[0]);
  QCOMPARE(request.missing, missing);  // as given, for the message
  QCOMPARE(request.folders, absolute(folders));
  // Missing and left-out names don't count: with only "M" given, missing holds one name and yet
  // empty() is true.
  QCOMPARE(request.empty(), files.isEmpty() && folder.isEmpty());
}

void StartArgumentsTest::optionsArePrintedOrRefused_data() {
  QTest::addColumn<QStringList>("args");
  QTest::addColumn<bool>("refuseOthers");
  QTest::addColumn<int>("status");  // -1: the program starts
  QTest::addColumn<QStringList>("names");
  QTest::newRow("--help") << QStringList{"a.jpg", "--help"} << false << 0 << QStringList{"a.jpg"};
  QTest::newRow("-h") << QStringList{"-h"} << true << 0 << QStringList{};
  QTest::newRow("--version") << QStringList{"--version"} << false << 0 << QStringList{};
  // With refuseOthers false an unknown option is let through, so the status is -1, but StartNames
  // still leaves it out of the names.
  QTest::newRow("before the toolkit has taken its options")
      << QStringList{"-platform", "a.jpg"} << false << -1 << QStringList{"a.jpg"};
  QTest::newRow("an unknown option") << QStringList{"--frobnicate", "a.jpg"} << true << 2 << QStringList{"a.jpg"};
  // After "--" everything is a name, even "--help" and a single dash; the "--" itself is dropped.
  QTest::newRow("names after --") << QStringList{"--", "--help", "-x.jpg", "-"} << true << -1
                                  << QStringList{"--help", "-x.jpg", "-"};
}

void StartArgumentsTest::optionsArePrintedOrRefused() {
  QFETCH(QStringList, args);
  QFETCH(bool, refuseOthers);
  QFETCH(int, status);
  QFETCH(QStringList, names);
  // No value means that the program goes on to start; -1 stands in for it so that one int column
  // covers both outcomes.
  QCOMPARE(PrintStartOptions(args, refuseOthers).value_or(-1), status);
  QCOMPARE(StartNames(args), names);
}

void StartArgumentsTest::theUsageIsPrintedInTheDesktopsLanguage_data() {
  QTest::addColumn<QString>("lang");
  QTest::addColumn<QString>("start");
  QTest::newRow("English") << "C"
                           << "Usage: tessaly [FILE...]";
  QTest::newRow("German") << "de_DE.UTF-8"
                          << "Aufruf: tessaly [DATEI...]";
  // French puts a no-break space before the colon; a plain space here would fail the comparison.
  QTest::newRow("French") << "fr_FR.UTF-8" << QStringLiteral("Usage\u00a0: tessaly [FICHIER...]");
  QTest::newRow("Spanish") << "es_ES.UTF-8"
                           << "Uso: tessaly [ARCHIVO...]";
}

// --help needs no display, and the translations are loaded before it prints.
void StartArgumentsTest::theUsageIsPrintedInTheDesktopsLanguage() {
  QFETCH(QString, lang);
  QFETCH(QString, start);
  QProcess program;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  // The first three take precedence over LANG and would hide the row's language. The display
  // variables go so that a --help that needed a screen would fail here.
  for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
    env.remove(QString::fromLatin1(name));
  env.insert(QStringLiteral("LANG"), lang);
  program.setProcessEnvironment(env);
  program.start(QString::fromStdString((test::binDir() / "tessaly").string()), {QStringLiteral("--help")});
  // False also when the program could not be started; the exit code below means something only
  // once it has finished.
  QVERIFY(program.waitForFinished(20000));
  QCOMPARE(program.exitCode(), 0);
  const QString out = QString::fromUtf8(program.readAllStandardOutput());
  QVERIFY2(out.startsWith(start), qPrintable(out));
}

QTEST_MAIN(StartArgumentsTest)
#include "StartArgumentsTest.moc"
