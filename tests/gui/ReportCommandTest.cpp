// The report command: the stylesheet dialog, the report over the listed files
// with the progress dialog, the report file opened, and the folder it goes to.
#include <QComboBox>
#include <QFile>
#include <QProgressBar>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "common/ErrorReporter.h"
#include "common/desktop/ShellVerbs.h"
#include "dialogs/ProgressForm.h"
#include "mainwindow/ReportCommand.h"
#include "support/JpegBuilder.h"
#include "support/ScriptedDialogs.h"
#include "support/TestPaths.h"

using namespace tessaly;

namespace {

// Runs the report command over small generated JPEGs and reads back the files it leaves: the
// collection in Report.xml and the transformed report beside it. Each test gets a fresh window,
// list, progress dialog and folder from init(), and the hooks given to the command record its
// requests in calls_ and opened_. The decode options and the desktop's answer are looked up when a
// hook runs, so a test may change them after the command is built. The pictures carry a
// description that shows up in reports and a maker note that the options can switch off.
std::string FileWithMakerNote(const std::string& description) {
  test::TiffBuilder tiff(false);
  auto ifd0 = tiff.directory();
  auto exif = tiff.directory();
  auto note = tiff.block("MAKERNOTE-BYTES");
  tiff.at(ifd0).ascii(0x010E, description).pointer(0x8769, exif);
  tiff.at(exif).blockEntry(0x927C, test::kUndefined, 15, note);
  return test::JpegBuilder().app0().exif(tiff).finish().bytes();
}

// A UTF-16 file with byte-order mark as text; "(no BOM)" without the mark.
QString ReadUtf16(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return QStringLiteral("(missing)");
  const QByteArray bytes = file.readAll();
  if (!bytes.startsWith("\xFF\xFE")) return QStringLiteral("(no BOM)");
  // Skips the two bytes of the mark and counts in 16-bit units: a file of 10 bytes gives (10 - 2)
  // / 2 = 4. The units are read in the byte order of the machine, which has to be little-endian
  // like the mark.
  return QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData() + 2), (bytes.size() - 2) / 2);
}

// A UTF-8 file with byte-order mark as text; "(no BOM)" without the mark.
QString ReadUtf8(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return QStringLiteral("(missing)");
  const QByteArray bytes = file.readAll();
  if (!bytes.startsWith("\xEF\xBB\xBF")) return QStringLiteral("(no BOM)");
  return QString::fromUtf8(bytes.mid(3));
}

// Full path of an example stylesheet in the reports folder under the test's binary directory.
QString Example(const char* name) { return QString::fromStdString((test::binDir() / "reports" / name).string()); }

}  // namespace

class ReportCommandTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<test::TempDir> dir_;
  std::unique_ptr<QWidget> window_;
  // The button, the list and the progress dialog are children of window_, which deletes them;
  // these pointers dangle once window_ is reset.
  QPushButton* finder_ = nullptr;
  QComboBox* list_ = nullptr;
  ProgressForm* progress_ = nullptr;
  std::unique_ptr<test::ScriptedDialogs> dialogs_;
  std::unique_ptr<RecordingErrorReporter> reporter_;
  // Works on the window and its children by reference, so it has to be destroyed before window_.
  std::unique_ptr<ReportCommand> command_;
  QString programFolder_, userFolder_;
  QStringList calls_;
  QStringList opened_;
  bool desktopOpens_ = true;  // whether the desktop has a program for the report
  DecodeOptions options_;

  // Replaces the command with one for another program folder. It needs the window, dialogs and
  // reporter in place, so init() calls it last.
  void makeCommand(const QString& programFolder) {
    command_ = std::make_unique<ReportCommand>(
        *window_, finder_, *list_, *progress_, *dialogs_, *reporter_, programFolder, userFolder_,
        ReportCommandHooks{[this](bool ask) {
                             calls_ << (ask ? "SaveIfChanged asking" : "SaveIfChanged");
                             // Answering true lets the report go ahead.
                             return true;
                           },
                           [this] { return options_; },
                           [this](const QString& report) {
                             opened_ << report;
                             return desktopOpens_;
                           }});
  }
  // Writes f1.jpg, f2.jpg and so on with the descriptions "Picture 1", "Picture 2", and adds their
  // paths to the list the command reads. Numbers start at 1 while list positions start at 0.
  QStringList files(int count) {
    QStringList paths;
    for (int i = 1; i <= count; ++i) {
      const auto path = dir_->path() / ("f" + std::to_string(i) + ".jpg");
      test::writeFileBytes(path, FileWithMakerNote("Picture " + std::to_string(i)));
      paths << QString::fromStdString(path.string());
    }
    list_->addItems(paths);
    return paths;
  }
  QString inProgram(const char* name) const { return programFolder_ + "/" + name; }

 private slots:
  void init() {
    dir_ = std::make_unique<test::TempDir>();
    // Only the program folder is created. The user folder stays absent, so the fallback test also
    // shows that the command makes it when needed.
    std::filesystem::create_directories(dir_->path() / "program");
    programFolder_ = QString::fromStdString((dir_->path() / "program").string());
    userFolder_ = QString::fromStdString((dir_->path() / "user" / "Tessaly").string());
    window_ = std::make_unique<QWidget>();
    finder_ = new QPushButton(QStringLiteral("Find Files"), window_.get());
    list_ = new QComboBox(window_.get());
    progress_ = new ProgressForm(window_.get());
    window_->show();
    dialogs_ = std::make_unique<test::ScriptedDialogs>();
    reporter_ = std::make_unique<RecordingErrorReporter>();
    calls_.clear();
    opened_.clear();
    options_ = DecodeOptions{};
    makeCommand(programFolder_);
  }
  void cleanup() {
    // The command goes first because it refers to the window and its children.
    command_.reset();
    window_.reset();
  }

  void theChosenHtmlStylesheetGivesReportHtmWhichIsOpened() {
    files(2);
    bool lockedDuringLoop = true;
    // Looks at the locks from inside the loop, each time the bar moves; one bad moment keeps the
    // flag false. The slot refers to a local variable, so the bar must not move after the test
    // returns, and cleanup() deletes it.
    connect(progress_->ProgressBar, &QProgressBar::valueChanged, this, [&] {
      lockedDuringLoop = lockedDuringLoop && progress_->isVisible() && !window_->isEnabled() && dialogs_->busy();
    });
    // The answer has to be queued before the command runs, because the dialog is asked during
    // menuGenerate().
    dialogs_->answerFile(Example("PhotoTable.xsl"));
    command_->menuGenerate();

    QCOMPARE(calls_, QStringList{"SaveIfChanged asking"});
    QCOMPARE(dialogs_->shown().front().kind, test::ScriptedDialogs::Kind::OpenFile);
    QCOMPARE(dialogs_->shown().front().text, QStringLiteral("Open Report"));
    QCOMPARE(dialogs_->lastFileFolder(), programFolder_);
    QCOMPARE(opened_, QStringList{inProgram("Report.htm")});
    const QString html = ReadUtf8(inProgram("Report.htm"));
    QVERIFY2(html.startsWith("<html>"), qPrintable(html.left(40)));
    QVERIFY(html.contains("<td>Picture 2</td>"));
    QVERIFY(ReadUtf16(inProgram("Report.xml")).startsWith("<JPEGs><JPEG "));
    QVERIFY(lockedDuringLoop);
    // The bar counts from 0, so it ends at 1 for two files.
    QCOMPARE(progress_->ProgressBar->value(), 1);
    QVERIFY(window_->isEnabled());
    QVERIFY(!progress_->isVisible());
    QVERIFY(!dialogs_->busy());
    QVERIFY(reporter_->messages.empty());
  }

  void aReportTheDesktopCannotOpenIsNamedWithItsFullPath() {
    files(1);
    desktopOpens_ = false;
    // The report exists even though nothing could open it, so its path is still returned.
    QCOMPARE(command_->MakeReport(Example("PhotoTable.xsl")), inProgram("Report.htm"));
    QCOMPARE(opened_, QStringList{inProgram("Report.htm")});
    QCOMPARE(reporter_->messages.size(), std::size_t(1));
    QCOMPARE(QString::fromStdString(reporter_->messages[0]), QStringLiteral("Open ") + inProgram("Report.htm") +
                                                                 QStringLiteral("\r\n-2147221504 : ") +
                                                                 NoOpenProgramText());
  }

  void aTextStylesheetGivesReportTxt() {
    files(1);
    // Text output is UTF-16 with a mark, unlike the HTML report, which is UTF-8.
    QCOMPARE(command_->MakeReport(Example("PhotoList.xsl")), inProgram("Report.txt"));
    QVERIFY(ReadUtf16(inProgram("Report.txt")).startsWith("Tessaly Report: 1 files\n"));
  }

  void cancellingTheStylesheetDialogDoesNothingMore() {
    files(1);
    // A null path plays the part of a cancelled file dialog.
    dialogs_->answerFile(QString());
    command_->menuGenerate();
    QCOMPARE(calls_, QStringList{"SaveIfChanged asking"});
    QVERIFY(opened_.isEmpty());
    QVERIFY(!QFile::exists(inProgram("Report.xml")));
    // The dialogs were never set busy, so the command stopped before its loop.
    QCOMPARE(dialogs_->busyCalls(), 0);
  }

  void cancelInTheProgressDialogAfterTwoOfFive() {
    files(5);
    // The value 2 belongs to the third file, since the bar counts from 0. Cancelling there keeps
    // f1.jpg and f2.jpg and leaves f3.jpg out.
    connect(progress_->ProgressBar, &QProgressBar::valueChanged, this, [&](int value) {
      if (value == 2) progress_->ProcessCanceler->click();
    });
    // Cancelling cuts the collection short but still yields a report on the files read so far.
    QCOMPARE(command_->MakeReport(Example("PhotoList.xsl")), inProgram("Report.txt"));
    const QString text = ReadUtf16(inProgram("Report.txt"));
    QVERIFY2(text.startsWith("Tessaly Report: 2 files\n"), qPrintable(text));
    QVERIFY(text.contains("f2.jpg") && !text.contains("f3.jpg"));
    QVERIFY(window_->isEnabled());
  }

  void anUnloadableStylesheetIsReportedByItsPath() {
    files(1);
    const QString sheet = QString::fromStdString((dir_->path() / "broken.xsl").string());
    // An unclosed tag is not well-formed XML, so the stylesheet cannot load.
    test::writeFileBytes(sheet.toStdString(), "<xsl:stylesheet");
    QCOMPARE(command_->MakeReport(sheet), QString());
    QCOMPARE(reporter_->messages.size(), std::size_t{1});
    QVERIFY(QString::fromStdString(reporter_->messages[0]).startsWith(sheet + "\r\n"));
    QVERIFY(opened_.isEmpty());
    // The stylesheet has to be loaded before the collection is written, or a Report.xml would be
    // left behind.
    QVERIFY(!QFile::exists(inProgram("Report.xml")));
    QCOMPARE(dialogs_->busyCalls(), 0);
  }

  void theDecodeOptionsDecideWhatTheCollectionHolds() {
    files(1);
    command_->MakeReport(Example("PhotoList.xsl"));
    QVERIFY(ReadUtf16(inProgram("Report.xml")).contains("<MAKE"));
    // The same command must pick this up, as it asks the hook for the options again with every
    // report.
    options_.makerNotes = false;
    command_->MakeReport(Example("PhotoList.xsl"));
    const QString collection = ReadUtf16(inProgram("Report.xml"));
    // Neither the decoded note nor its raw tag may remain.
    QVERIFY(!collection.contains("<MAKE") && !collection.contains("927C"));
    QVERIFY(collection.contains("Picture 1"));
  }

  void aProgramFolderThatCannotBeWrittenSendsTheReportToTheUsersFolder() {
    files(1);
    // This folder is never created, which makes writing there fail.
    makeCommand(QString::fromStdString((dir_->path() / "not-there").string()));
    QCOMPARE(command_->MakeReport(Example("PhotoList.xsl")), userFolder_ + "/Report.txt");
    QVERIFY(QFile::exists(userFolder_ + "/Report.xml"));
    QCOMPARE(opened_, QStringList{userFolder_ + "/Report.txt"});
  }
};

QTEST_MAIN(ReportCommandTest)
#include "ReportCommandTest.moc"
