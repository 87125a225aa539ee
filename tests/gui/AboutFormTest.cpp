// The about box: its texts, which system-information tool it starts, and the
// program's own system information where there is none.
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "dialogs/AboutForm.h"
#include "dialogs/SystemInfoForm.h"

using tessaly::AboutForm;
using tessaly::SystemInfoForm;

namespace {

// Puts PATH to the given folder for the life of the object.
class PathOverride {
 public:
  // The initialiser reads the old value before the body overwrites it. qputenv acts on the whole
  // process, so a program searched for or started while the object lives sees this folder alone.
  explicit PathOverride(const QString& folder) : saved_(qgetenv("PATH")) { qputenv("PATH", folder.toLocal8Bit()); }
  // Runs on an early return too, so a QVERIFY that fails in the middle of a test still leaves the
  // old PATH to the tests after it.
  ~PathOverride() { qputenv("PATH", saved_); }

 private:
  QByteArray saved_;
};

// A tool that leaves a mark file behind when it runs.
void WriteTool(const QString& folder, const char* name, const QString& mark) {
  QFile tool(folder + "/" + name);
  if (!tool.open(QIODevice::WriteOnly)) qFatal("cannot write the tool");
  // The script needs nothing from PATH, which holds only the test folder when it runs: /bin/sh is
  // given in full and echo is built into the shell.
  tool.write(("#!/bin/sh\necho started > '" + mark + "'\n").toLocal8Bit());
  // Closing writes out the buffered text. Linux also refuses to execute a file that is still open
  // for writing.
  tool.close();
  tool.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

}  // namespace

// Qt Test calls each private slot as a test of its own; a slot ending in _data fills the rows over
// which its namesake then runs, one row at a time. Each test builds its own form, so nothing
// carries over but process-wide settings.
class AboutFormTest : public QObject {
  Q_OBJECT

 private slots:
  void versionCaption_data() {
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("caption");
    QTest::newRow("three parts") << "1.0.0"
                                 << "Version 1.0.0";
    QTest::newRow("two parts") << "2.7"
                               << "Version 2.7.0";
    QTest::newRow("four parts") << "3.1.4.1"
                                << "Version 3.1.4";
    QTest::newRow("none") << ""
                          << "Version 0.0.0";
  }
  void versionCaption() {
    QFETCH(QString, version);
    QFETCH(QString, caption);
    QCOMPARE(AboutForm::VersionCaption(version), caption);
  }

  void boxShowsTitleVersionAndButtons() {
    // Set before the form is built, because its caption is compared without any further call that
    // could refresh it.
    QCoreApplication::setApplicationVersion(
        QStringLiteral("%1.%2.%3").arg(TESSALY_VERSION_MAJOR).arg(TESSALY_VERSION_MINOR).arg(TESSALY_VERSION_PATCH));
    AboutForm about;
    QCOMPARE(about.Title->text(), QStringLiteral("Tessaly"));
    QCOMPARE(about.Version->text(), QStringLiteral("Version %1.%2.%3")
                                        .arg(TESSALY_VERSION_MAJOR)
                                        .arg(TESSALY_VERSION_MINOR)
                                        .arg(TESSALY_VERSION_PATCH));
    QVERIFY(!about.Description->text().isEmpty());
    QVERIFY(!about.Disclaimer->text().isEmpty());
    QCOMPARE(about.SysInfo->text(), QStringLiteral("&System Info..."));
    QCOMPARE(about.OK->text(), QStringLiteral("OK"));
    about.show();
    // click() runs the connected slots before it returns, so the closed box and its result can be
    // checked at once.
    about.OK->click();
    QVERIFY(!about.isVisible());
    QCOMPARE(about.result(), int(QDialog::Accepted));
  }

  void withoutAToolOnThePathTheBoxShowsItsOwnSystemInformation() {
    QTemporaryDir empty;
    // Declared after the folder and so destroyed before it: PATH is restored while the folder
    // still exists.
    PathOverride path(empty.path());
    AboutForm about;
    about.show();
    about.SysInfo->click();
    SystemInfoForm* info = about.systemInfo();
    QVERIFY(info);
    QVERIFY(info->isVisible());
    QCOMPARE(info->windowModality(), Qt::WindowModal);
    // Each fact with a value, in the order shown.
    const QStringList names{"System", "Kernel", "Desktop", "QtVersion", "Screens", "Memory"};
    for (const QString& name : names) {
      // The value labels are found by object name, for example SystemValue for System.
      auto* value = info->findChild<QLabel*>(name + QStringLiteral("Value"));
      QVERIFY2(value, qPrintable(name));
      QVERIFY2(!value->text().trimmed().isEmpty(), qPrintable(name));
    }
    // qVersion() names the Qt library loaded at run time, which can differ from the one compiled
    // against.
    QCOMPARE(info->findChild<QLabel*>(QStringLiteral("QtVersionValue"))->text(), QString::fromLatin1(qVersion()));
    QVERIFY(info->findChild<QLabel*>(QStringLiteral("ScreensValue"))->text().contains(QStringLiteral(" pixels")));
    // Copy gives the same facts as text.
    const QString text = info->Text();
    QVERIFY(text.startsWith(QStringLiteral("System: ")));
    QVERIFY(text.contains(QStringLiteral("\nQt version: ") + QString::fromLatin1(qVersion())));
    info->CloseButton->click();
    QVERIFY(!info->isVisible());
    QVERIFY(about.isVisible());
  }

  void memorySummary_data() {
    QTest::addColumn<QString>("meminfo");
    QTest::addColumn<QString>("summary");
    // 16777216 kB divided by 1048576 is 16.0 GiB, and 8388608 kB is 8.0 GiB. The available amount
    // comes from MemAvailable; MemFree, here 1 kB, plays no part.
    QTest::newRow("total and available") << "MemTotal:       16777216 kB\nMemFree:  1 kB\nMemAvailable:    8388608 kB\n"
                                         << "16.0 GiB in all, 8.0 GiB available";
    QTest::newRow("no available line") << "MemTotal: 1572864 kB\n"
                                       << "1.5 GiB in all";
    QTest::newRow("no total") << "MemFree: 1 kB\n"
                              << "";
  }
  void memorySummary() {
    QFETCH(QString, meminfo);
    QFETCH(QString, summary);
    // Fixes the decimal sign to a point, whatever the locale of the machine.
    QLocale::setDefault(QLocale::c());
    QCOMPARE(tessaly::MemorySummary(meminfo), summary);
  }

  void firstToolOfTheListFoundOnThePathIsStarted() {
    QTemporaryDir dir;
    const QString mark = dir.filePath(QStringLiteral("started"));
    const QString other = dir.filePath(QStringLiteral("other"));
    // The last tool of the list and one before it: the earlier one is started.
    const auto tools = tessaly::SysInfoTools();
    QVERIFY(tools.size() >= 2);
    WriteTool(dir.path(), tools[tools.size() - 2], mark);
    WriteTool(dir.path(), tools[tools.size() - 1], other);
    PathOverride path(dir.path());
    AboutForm about;
    about.StartSysInfo();
    // The tool runs as a separate process, so its mark appears some time after StartSysInfo; the
    // macro keeps checking while events are handled. Only after that does the absence of the other
    // mark say anything.
    QTRY_VERIFY(QFile::exists(mark));
    QVERIFY(!QFile::exists(other));
    QVERIFY(!about.systemInfo());
  }
};

QTEST_MAIN(AboutFormTest)
#include "AboutFormTest.moc"
