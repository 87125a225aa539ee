// The message boxes, questions and status notes in German, French and
// Spanish: each one the main window and the batch show in English is shown
// in the language instead, with no run of English words left in it (file
// names, paths, numbers and the values the user typed aside).
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>

#include "common/NodeAccess.h"
#include "common/desktop/Language.h"
#include "common/desktop/ReportContexts.h"
#include "dialogs/BatchForm.h"
#include "mainwindow/BrowserCapForm.h"
#include "support/CliRun.h"
#include "support/MainWindowFixture.h"
#include "support/TestPaths.h"
#include "support/Translation.h"

using namespace tessaly;
using namespace tessaly::test;

namespace {

const QString kMakePath = QStringLiteral("/JPEG/Exif[@id='FFE1']/IFD[@id='010F']");

void MakeReadOnly(const QString& file) {
  std::filesystem::permissions(file.toStdString(), std::filesystem::perms::owner_read);
}

// Picks the property in the batch's list by its definition, whatever its label
// in the language.
void ChooseInBatch(MainWindowFixture& w, const char* definition) {
  const QString label = QString::fromStdString(AttributeText(w.state().RozeRiri.selectSingleNode(definition), "label"));
  BatchForm& batch = w.form().batchForm();
  batch.NodeList->setCurrentIndex(batch.NodeList->findText(label));
  QVERIFY2(batch.NodeList->currentIndex() >= 0, qPrintable(label));
}

// What the user does; it scripts the answers to the questions it raises.
using Scenario = std::function<void(MainWindowFixture&)>;

const std::map<QString, Scenario>& Scenarios() {
  static const std::map<QString, Scenario> scenarios = {
      {QStringLiteral("read-only save"),
       [](MainWindowFixture& w) {
         const QStringList files = w.listCopies({"Canon_40D.jpg"});
         MakeReadOnly(files[0]);
         QVERIFY(w.clickNode(kMakePath));
         w.editValue(QStringLiteral("Korvane"));
         QTest::mouseClick(w.controls().FileSaver, Qt::LeftButton);
       }},
      {QStringLiteral("save question and notes with an option off"),
       [](MainWindowFixture& w) {
         w.listCopies({"Konica_Minolta_DiMAGE_Z3.jpg", "Canon_40D.jpg"});
         w.controls().menuDecodeMaker->trigger();
         QTest::mouseClick(w.controls().FileReset, Qt::LeftButton);
         QVERIFY(w.clickNode(kMakePath));
         w.editValue(QStringLiteral("Korvane"));
         w.dialogs().answerYes();
         w.controls().FilesFoundList->setCurrentIndex(1);
       }},
      {QStringLiteral("changed on disk"),
       [](MainWindowFixture& w) {
         const QStringList files = w.listCopies({"Canon_40D.jpg"});
         QVERIFY(w.clickNode(kMakePath));
         w.editValue(QStringLiteral("Korvane"));
         QCOMPARE(RunCli("set --tag Exif:ImageDescription --value Lake '" + files[0].toStdString() + "'").status, 0);
         w.dialogs().answerChoice(2);
         QTest::mouseClick(w.controls().FileSaver, Qt::LeftButton);
       }},
      {QStringLiteral("not a JPEG file"),
       [](MainWindowFixture& w) {
         const QString picture = w.folder() + QStringLiteral("/picture.jpg");
         writeFileBytes(picture.toStdString(), std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
         w.controls().FilesFoundList->addItem(picture);
         w.controls().FilesFoundList->setCurrentIndex(w.controls().FilesFoundList->count() - 1);
       }},
      {QStringLiteral("find files finds nothing, then no folder"),
       [](MainWindowFixture& w) {
         w.listCopies({"Canon_40D.jpg"});
         auto* dialog = w.form().findChild<BrowserCapForm*>();
         QVERIFY(dialog);
         QTimer::singleShot(0, dialog, [dialog] {
           dialog->FilePattern->setText(QStringLiteral("*.none"));
           QTest::mouseClick(dialog->FolderSelector, Qt::LeftButton);
         });
         w.form().FindFiles();
         QTimer::singleShot(0, dialog, [dialog] {
           dialog->folderTree()->setCurrentIndex(QModelIndex());
           QTest::mouseClick(dialog->FolderSelector, Qt::LeftButton);
         });
         w.form().FindFiles();
       }},
      {QStringLiteral("delete questions"),
       [](MainWindowFixture& w) {
         w.controls().menuShowTechnical->setChecked(true);
         w.listCopies({"gps/DSCN0010.jpg"});
         for (const char* path :
              {"/JPEG/Exif[@id='FFE1']/IFDG", "/JPEG/Exif[@id='FFE1']/IFDE/MAKE", "/JPEG/Exif[@id='FFE1']/IFD1/THUM"}) {
           QVERIFY2(w.clickNode(QString::fromLatin1(path)), path);
           w.dialogs().answerNo();
           w.controls().NodeDeleter->click();
         }
       }},
      {QStringLiteral("batch refusals, question and summary"),
       [](MainWindowFixture& w) {
         const QStringList files = w.listCopies({"Canon_40D.jpg", "Nikon_D70.jpg", "Kodak_CX7530.jpg"});
         MakeReadOnly(files[2]);
         BatchForm& batch = w.form().batchForm();
         batch.Open(false);
         // The whole file is Required; an ISO speed is a number.
         batch.NodeList->setCurrentIndex(0);
         batch.ActionDelOpt->setChecked(true);
         batch.BatchStarter->click();
         batch.ActionSetOpt->setChecked(true);
         ChooseInBatch(w, "/JPEG/Exif/IFDE/IFD[@id='8827']");
         batch.NodeValue->setText(QStringLiteral("fast"));
         batch.BatchStarter->click();
         ChooseInBatch(w, "/JPEG/Exif/IFD[@id='010E']");
         batch.NodeValue->setText(QStringLiteral("Lake"));
         w.dialogs().answerYes();
         batch.BatchStarter->click();
       }},
  };
  return scenarios;
}

// Every text the scenario showed: boxes, questions and status notes, in order,
// without the definitions' labels (their translations are the definitions
// files' own, some keeping the English term beside their own words).
QStringList ShownTexts(const QString& scenario) {
  MainWindowFixture w;
  QStringList notes;
  QObject::connect(w.form().statusBar(), &QStatusBar::messageChanged, [&notes](const QString& note) {
    if (!note.isEmpty()) notes << note;
  });
  w.dialogs().clear();
  Scenarios().at(scenario)(w);
  QStringList texts;
  for (const ScriptedDialogs::Shown& shown : w.dialogs().shown()) {
    if (shown.kind != ScriptedDialogs::Kind::OpenFile) texts << shown.text;
  }
  texts += notes;
  QStringList labels;
  for (XmlNode label : w.state().RozeRiri.selectNodes("//@label")) labels << QString::fromStdString(label.text());
  std::sort(labels.begin(), labels.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
  for (const QString& label : labels) {
    const QRegularExpression whole(QStringLiteral("(?<!\\w)%1(?!\\w)").arg(QRegularExpression::escape(label)));
    for (QString& text : texts) text.remove(whole);
  }
  return texts;
}

// The pairs of English words of the English text that the translation still
// holds; file names, paths and numbers are left out of both.
QStringList EnglishLeftIn(const QString& english, const QString& translated) {
  static const QRegularExpression names(QStringLiteral("/\\S*|\\S+\\.jpg|\\d+"));
  static const QRegularExpression pair(
      QStringLiteral("\\b([A-Za-z][A-Za-z'’-]*[a-z][A-Za-z'’-]*) +(?=([A-Za-z][A-Za-z'’-]*[a-z][A-Za-z'’-]*)\\b)"));
  const QString source = QString(english).remove(names);
  const QString target = QString(translated).remove(names);
  QStringList left;
  for (auto it = pair.globalMatch(source); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    const QString words = m.captured(1) + QLatin1Char(' ') + m.captured(2);
    if (target.contains(words, Qt::CaseInsensitive)) left << words;
  }
  return left;
}

}  // namespace

class TranslatedMessagesTest : public QObject {
  Q_OBJECT

 private slots:
  void everyMessageIsTranslated_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("scenario");
    for (const QString& language : TranslatedLanguages()) {
      for (const auto& [scenario, run] : Scenarios())
        QTest::newRow(qPrintable(language + QLatin1Char(' ') + scenario)) << language << scenario;
    }
  }
  void everyMessageIsTranslated() {
    QFETCH(QString, language);
    QFETCH(QString, scenario);
    const QStringList english = ShownTexts(scenario);
    QVERIFY2(!english.isEmpty(), "the scenario shows nothing");
    QStringList translated;
    {
      const Translation translation(language);
      QVERIFY(translation.loaded());
      translated = ShownTexts(scenario);
    }
    QCOMPARE(translated.size(), english.size());
    QStringList faults;
    for (qsizetype i = 0; i < english.size(); ++i) {
      const QStringList left = EnglishLeftIn(english[i], translated[i]);
      if (translated[i] == english[i] || !left.isEmpty()) {
        faults << QStringLiteral("\"%1\"\n  left in English: %2").arg(translated[i], left.join(QStringLiteral(", ")));
      }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
  }

  // The engine names what failed in English; the box says it in the language
  // and keeps the name after it.
  void theEngineContextsAreSaidInTheLanguage() {
    for (const QString& language : TranslatedLanguages()) {
      const Translation translation(language);
      for (const char* context : {"Create file /p/Report.htm", "Write to /p/~a.jpg", "Exif write failed"}) {
        const QString english = QString::fromLatin1(context);
        const QString said = ReportContextText(context);
        const qsizetype name = english.indexOf(QLatin1Char('/'));
        QVERIFY2(said != english && (name < 0 || said.endsWith(QLatin1Char(' ') + english.mid(name))),
                 qPrintable(language + ": " + said));
      }
      // Another text, or a known one inside a longer word, stays as it is.
      for (const char* context : {"loadXML", "Create filed /p/a.jpg", "/p/a.jpg"})
        QCOMPARE(ReportContextText(context), QString::fromLatin1(context));
    }
  }
};

QTEST_MAIN(TranslatedMessagesTest)
#include "TranslatedMessagesTest.moc"
