// The window's save of a file another program wrote while it was shown: the
// user is asked, and chooses to carry the edits over to the file as it is
// now, to write the shown document over it, or not to save; the XML export
// records which state of the file it was made from.
#include <QAction>
#include <QPushButton>
#include <QTest>
#include <chrono>
#include <filesystem>

#include "common/Dom.h"
#include "common/desktop/FilePath.h"
#include "support/CliRun.h"
#include "support/MainWindowFixture.h"
#include "writer/FileIdentity.h"

using namespace tessaly;
using tessaly::test::MainWindowFixture;

namespace {

const QString kMakePath = QStringLiteral("/JPEG/Exif[@id='FFE1']/IFD[@id='010F']");

constexpr auto valueOnDisk = &MainWindowFixture::valueOnDisk;

constexpr const char* kMake = "/JPEG/Exif/IFD[@id='010F']";
constexpr const char* kDescription = "/JPEG/Exif/IFD[@id='010E']";

// Another program's change: a new image description, long enough to move the
// image data.
void ChangeFromOutside(const QString& file) {
  const test::CliRun run = test::RunCli("set --tag Exif:ImageDescription --value '" + std::string(600, 'd') + "' '" +
                                        FilePathBytes(file) + "'");
  QCOMPARE(run.status, 0);
}

}  // namespace

class ChangedOnDiskTest : public QObject {
  Q_OBJECT

 private slots:
  void saveAsksAndDoesWhatTheUserChose_data();
  void saveAsksAndDoesWhatTheUserChose();
  void anUnchangedFileIsSavedWithoutAQuestion();
  void theExportRecordsTheStateOfItsFile();
};

void ChangedOnDiskTest::saveAsksAndDoesWhatTheUserChose_data() {
  QTest::addColumn<int>("choice");
  QTest::addColumn<QString>("make");
  QTest::addColumn<bool>("outsideKept");
  QTest::addColumn<bool>("saved");
  QTest::newRow("reload and re-apply") << 0 << "Korvane" << true << true;
  QTest::newRow("overwrite") << 1 << "Korvane" << false << true;
  QTest::newRow("cancel") << 2 << "Canon" << true << false;
  QTest::newRow("box closed") << -1 << "Canon" << true << false;
}

void ChangedOnDiskTest::saveAsksAndDoesWhatTheUserChose() {
  QFETCH(int, choice);
  QFETCH(QString, make);
  QFETCH(bool, outsideKept);
  QFETCH(bool, saved);
  MainWindowFixture w;
  const QString file = w.listCopies({"Canon_40D.jpg"})[0];
  QVERIFY(w.clickNode(kMakePath));
  w.editValue(QStringLiteral("Korvane"));
  ChangeFromOutside(file);
  const std::string outside = valueOnDisk(file, kDescription);

  w.dialogs().answerChoice(choice);
  QTest::mouseClick(w.controls().FileSaver, Qt::LeftButton);

  QCOMPARE(w.dialogs().questions().size(), 1);
  QVERIFY(w.dialogs().questions()[0].contains(QStringLiteral("has changed on disk since it was loaded")));
  QCOMPARE(w.dialogs().unscriptedQuestions(), 0);
  QCOMPARE(w.state().ChangesMade, !saved);
  QCOMPARE(QString::fromStdString(valueOnDisk(file, kMake)), make);
  QCOMPARE(valueOnDisk(file, kDescription) == outside, outsideKept);
  QCOMPARE(w.dialogs().messages(), QStringList());
  if (saved) {
    // The file now is what the window shows: the next save asks nothing.
    w.editValue(QStringLiteral("Korvane Optics"));
    QTest::mouseClick(w.controls().FileSaver, Qt::LeftButton);
    QCOMPARE(w.dialogs().questions().size(), 1);
    QCOMPARE(valueOnDisk(file, kMake), std::string("Korvane Optics"));
    QCOMPARE(valueOnDisk(file, kDescription) == outside, outsideKept);
  }
}

void ChangedOnDiskTest::anUnchangedFileIsSavedWithoutAQuestion() {
  MainWindowFixture w;
  const QString file = w.listCopies({"Canon_40D.jpg"})[0];
  QVERIFY(w.clickNode(kMakePath));
  w.editValue(QStringLiteral("Korvane"));
  // Times that move without a byte changing (a chmod, a touch) ask nothing.
  const std::filesystem::path path = FilePathBytes(file);
  std::filesystem::permissions(path, std::filesystem::perms::group_write, std::filesystem::perm_options::add);
  std::filesystem::last_write_time(path, std::filesystem::last_write_time(path) + std::chrono::seconds(5));
  QTest::mouseClick(w.controls().FileSaver, Qt::LeftButton);
  w.editValue(QStringLiteral("Korvane Optics"));
  QTest::mouseClick(w.controls().FileSaver, Qt::LeftButton);
  QCOMPARE(valueOnDisk(file, kMake), std::string("Korvane Optics"));
  QCOMPARE(w.dialogs().shown().size(), size_t(0));
}

void ChangedOnDiskTest::theExportRecordsTheStateOfItsFile() {
  MainWindowFixture w;
  const QString file = w.listCopies({"Canon_40D.jpg"})[0];
  w.form().findChild<QAction*>(QStringLiteral("menuFileSaveXML"))->trigger();
  XmlDocument exported;
  QVERIFY(exported.load(FilePathBytes(file + QStringLiteral(".XML"))));
  const std::string offset = exported.selectSingleNode("/JPEG/IMG").getAttribute("offset");
  QCOMPARE(exported.documentElement().getAttribute(kFileStampAttribute),
           ContentStampOf(FilePathBytes(file), std::stoll(offset)));
  // Of a file changed since it was shown, the export cannot tell the state.
  ChangeFromOutside(file);
  w.form().findChild<QAction*>(QStringLiteral("menuFileSaveXML"))->trigger();
  QVERIFY(exported.load(FilePathBytes(file + QStringLiteral(".XML"))));
  QCOMPARE(exported.documentElement().getAttribute(kFileStampAttribute), std::string());
}

QTEST_MAIN(ChangedOnDiskTest)
#include "ChangedOnDiskTest.moc"
