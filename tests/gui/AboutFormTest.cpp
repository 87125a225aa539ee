// The about box: its texts, and which system-information tool it starts.
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "dialogs/AboutForm.h"
#include "support/ScriptedDialogs.h"

using tessaly::AboutForm;

namespace {

constexpr auto kUnavailable = "System Information Is Unavailable At This Time";

// Puts PATH to the given folder for the life of the object.
class PathOverride {
 public:
  explicit PathOverride(const QString& folder) : saved_(qgetenv("PATH")) { qputenv("PATH", folder.toLocal8Bit()); }
  ~PathOverride() { qputenv("PATH", saved_); }

 private:
  QByteArray saved_;
};

// A tool that leaves a mark file behind when it runs.
void WriteTool(const QString& folder, const char* name, const QString& mark) {
  QFile tool(folder + "/" + name);
  if (!tool.open(QIODevice::WriteOnly)) qFatal("cannot write the tool");
  tool.write(("#!/bin/sh\necho started > '" + mark + "'\n").toLocal8Bit());
  tool.close();
  tool.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

}  // namespace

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
    QCoreApplication::setApplicationVersion(
        QStringLiteral("%1.%2.%3").arg(TESSALY_VERSION_MAJOR).arg(TESSALY_VERSION_MINOR).arg(TESSALY_VERSION_PATCH));
    tessaly::test::ScriptedDialogs dialogs;
    AboutForm about(dialogs);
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
    about.OK->click();
    QVERIFY(!about.isVisible());
    QCOMPARE(about.result(), int(QDialog::Accepted));
  }

  void withoutAToolOnThePathTheBoxSaysSo() {
    QTemporaryDir empty;
    PathOverride path(empty.path());
    tessaly::test::ScriptedDialogs dialogs;
    AboutForm about(dialogs);
    about.SysInfo->click();
    QCOMPARE(dialogs.messages(), QStringList{kUnavailable});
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
    tessaly::test::ScriptedDialogs dialogs;
    AboutForm about(dialogs);
    about.StartSysInfo();
    QTRY_VERIFY(QFile::exists(mark));
    QVERIFY(!QFile::exists(other));
    QVERIFY(dialogs.messages().isEmpty());
  }
};

QTEST_MAIN(AboutFormTest)
#include "AboutFormTest.moc"
