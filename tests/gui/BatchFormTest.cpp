// The Batch Action dialog: what it offers, its controls, and a run over the
// main window's list with the progress dialog, cancel and failures.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <filesystem>
#include <memory>

#include "actions/BatchAction.h"
#include "common/ErrorReporter.h"
#include "dialogs/BatchForm.h"
#include "dialogs/ProgressForm.h"
#include "document/JpegXml.h"
#include "support/JpegBuilder.h"
#include "support/ScriptedDialogs.h"
#include "support/TestPaths.h"

using namespace tessaly;

namespace {

// A few definitions in the shape of the definitions file: one without data
// type, a directory with its thumbnail shown only with technical data.
constexpr const char* kDefinitions =
    "<JPEG d='1' label='JPEG File' prot='2'>"
    "<Exif id='FFE1' d='7' label='Exif Block' prot='2'>"
    "<IFD id='010E' d='2' label='Image Description'/>"
    "<IFD id='0131' label='Untyped'/>"
    "<IFD id='0112' d='3' label='Orientation'/>"
    "<IFD1 d='2' label='Thumbnail Directory' vis='1'><THUM d='1' label='Thumbnail Image'/></IFD1>"
    "<IFD id='8769' d='4' label='Hidden' vis='2'/>"
    "</Exif></JPEG>";

// The file holds one description tag, 010E, in its first directory, the node that DescriptionOf
// reads back.
std::string FileWithDescription(const std::string& description) {
  test::TiffBuilder tiff(false);
  auto ifd0 = tiff.directory();
  tiff.at(ifd0).ascii(0x010E, description);
  return test::JpegBuilder().app0().exif(tiff).finish().bytes();
}

// Reads the file afresh from disk, so it shows what was really saved. "(no document)" means the
// reader's text did not parse, as with a file that is no JPEG; an empty string means the document
// is there but has no description text.
std::string DescriptionOf(const QString& path) {
  JpegXml reader;
  bool changes = false;
  XmlDocument doc;
  if (!doc.loadXML(reader.XMLtranslate(path.toStdString(), DecodeOptions{}, changes))) return "(no document)";
  return doc.selectSingleNode("/JPEG/Exif/IFD[@id='010E']").text();
}

}  // namespace

// Qt Test runs the private slots as tests, with init before and cleanup after each one, so a test
// starts with its own folder, window, empty file list and form. The form is driven through its
// real widgets, while scripted dialogs give the answers and two recording hooks stand in for the
// main window.
class BatchFormTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<test::TempDir> dir_;
  std::unique_ptr<QWidget> window_;
  // The list and the progress dialog are children of window_ and are deleted with it, so these
  // pointers must not be deleted here.
  QComboBox* list_ = nullptr;
  ProgressForm* progress_ = nullptr;
  std::unique_ptr<test::ScriptedDialogs> dialogs_;
  std::unique_ptr<RecordingErrorReporter> reporter_;
  XmlDocument definitions_;
  BatchForm* form_ = nullptr;
  // The hooks called so far, in order. An empty list after a click on OK means the form refused or
  // was stopped before it even asked to save the current file.
  QStringList hookCalls_;
  // What the SaveIfChanged hook answers. It is read when the hook runs, so a test can change it
  // after init has built the form.
  bool saveSucceeds_ = true;

  // Writes the files and also puts them in the list the batch works on. Names count from 1 but the
  // returned list from 0, so f1.jpg is paths[0] and f4.jpg is paths[3]. Their description starts
  // as "old".
  QStringList files(int count, int notJpeg = -1) {
    QStringList paths;
    for (int i = 1; i <= count; ++i) {
      const auto path = dir_->path() / ("f" + std::to_string(i) + ".jpg");
      test::writeFileBytes(path, i == notJpeg ? std::string("no JPEG") : FileWithDescription("old"));
      paths << QString::fromStdString(path.string());
    }
    list_->addItems(paths);
    return paths;
  }
  // The label must be among those offered by the last Open, so call that first: findText gives -1
  // for an unknown label, which would leave nothing selected.
  void choose(const QString& label) { form_->NodeList->setCurrentIndex(form_->NodeList->findText(label)); }
  QStringList offered() const {
    QStringList labels;
    for (int i = 0; i < form_->NodeList->count(); ++i) labels << form_->NodeList->itemText(i);
    return labels;
  }

 private slots:
  void init() {
    dir_ = std::make_unique<test::TempDir>();
    QVERIFY(definitions_.loadXML(kDefinitions));
    window_ = std::make_unique<QWidget>();
    list_ = new QComboBox(window_.get());
    progress_ = new ProgressForm(window_.get());
    window_->show();
    dialogs_ = std::make_unique<test::ScriptedDialogs>();
    reporter_ = std::make_unique<RecordingErrorReporter>();
    hookCalls_.clear();
    saveSucceeds_ = true;
    // Built last because it is handed the window, definitions, list, progress dialog, dialogs and
    // reporter made above. The save hook notes whether it was told to ask, so the tests can tell
    // the two ways of saving apart.
    form_ = new BatchForm(*window_, definitions_, *list_, *progress_, *dialogs_, *reporter_,
                          BatchFormHooks{[this](bool ask) {
                                           hookCalls_ << (ask ? "SaveIfChanged asking" : "SaveIfChanged");
                                           return saveSucceeds_;
                                         },
                                         [this] { hookCalls_ << "FileSelect"; }});
  }
  // The window goes first, while the dialogs and reporter given to the form still exist; the next
  // init replaces those. Clearing form_ keeps no pointer to a form that went with its window.
  void cleanup() {
    window_.reset();
    form_ = nullptr;
  }

  void opensWithItsCaptionsAndTheFirstDefinitionSelected() {
    form_->Open(false);
    QVERIFY(form_->isVisible());
    QVERIFY(!form_->isModal());
    QCOMPARE(form_->windowTitle(), QStringLiteral("Batch Action"));
    const std::pair<QWidget*, const char*> captions[] = {
        {form_->Label1, "Carry out the following action on all listed files in the Files Found List..."},
        {form_->Label2, "&Node"},
        {form_->ActionSetOpt, "&Set to value"},
        {form_->ActionDelOpt, "&Delete Node"},
        {form_->Label3, "Value"},
        {form_->BatchStarter, "&OK"},
        {form_->FormCanceller, "&Cancel"},
    };
    for (const auto& [widget, caption] : captions) {
      // Labels, radio buttons and push buttons share no base class with a text() method, but each
      // has a "text" property, so one loop can check them all. The ampersands are part of that
      // text and mark the shortcut keys.
      const QString text = widget->property("text").toString();
      QCOMPARE(text, QString::fromUtf8(caption));
      // Looking the widget up by its object name must lead back to the same one, so a missing or
      // doubled name shows here.
      QCOMPARE(form_->findChild<QWidget*>(widget->objectName()), widget);
    }
    QCOMPARE(form_->NodeList->currentIndex(), 0);
    QVERIFY(form_->ActionSetOpt->isChecked());
    QVERIFY(form_->NodeValue->isEnabled());
    QVERIFY(form_->NodeValue->text().isEmpty());
  }

  void technicalDataChangesTheOfferedList() {
    form_->Open(false);
    // Only a definition's own visibility counts: the thumbnail is offered without its directory.
    QCOMPARE(offered(), (QStringList{"JPEG File", "Exif Block", "Image Description", "Untyped", "Orientation",
                                     "Thumbnail Image"}));
    form_->FormCanceller->click();
    // Opening again rebuilds the list. The directory with vis='1' now joins in, making seven
    // entries instead of six, while the one with vis='2' stays out both times.
    form_->Open(true);
    QCOMPARE(offered(), (QStringList{"JPEG File", "Exif Block", "Image Description", "Untyped", "Orientation",
                                     "Thumbnail Directory", "Thumbnail Image"}));
    // Each entry carries the index of its definition in the offered list.
    for (int i = 0; i < form_->NodeList->count(); ++i) QCOMPARE(form_->NodeList->itemData(i).toInt(), i);
  }

  void theValueBoxIsForSettingOnly() {
    form_->Open(false);
    // click() also emits clicked(), which setChecked() does not, so the form reacts as it does to
    // a user.
    form_->ActionDelOpt->click();
    QVERIFY(!form_->NodeValue->isEnabled());
    form_->ActionSetOpt->click();
    QVERIFY(form_->NodeValue->isEnabled());
  }

  void aDefinitionWithoutDataTypeCannotBeSet() {
    const QStringList paths = files(1);
    // Comparing whole files, not just the description, also catches a file that was rewritten with
    // the same value.
    const std::string before = test::readFileBytes(paths[0].toStdString());
    form_->Open(false);
    choose("Untyped");
    form_->NodeValue->setText("x");
    // No answer is scripted because none should be needed: the refusal comes before the
    // confirmation and before the save hook.
    form_->BatchStarter->click();
    QCOMPARE(dialogs_->messages(), QStringList{QString::fromLatin1(kNoDataTypeMessage)});
    QVERIFY(form_->isVisible());
    QVERIFY(hookCalls_.isEmpty());
    QCOMPARE(test::readFileBytes(paths[0].toStdString()), before);
  }

  // What the main window refuses to delete (its type shows "Required") the
  // batch refuses too, with the engine's words, before any file is touched.
  void aRequiredDefinitionIsNeitherDeletedNorSet() {
    const QStringList paths = files(1);
    const std::string before = test::readFileBytes(paths[0].toStdString());
    form_->Open(false);
    choose("Exif Block");
    form_->ActionDelOpt->click();
    form_->BatchStarter->click();
    // The second try uses the same open form, so a refusal must leave it usable. The messages then
    // come in the order of the tries, first for deleting and then for setting.
    form_->ActionSetOpt->click();
    form_->NodeValue->setText("x");
    form_->BatchStarter->click();
    QCOMPARE(dialogs_->messages(),
             (QStringList{QString::fromLatin1(kRequiredDeleteMessage), QString::fromLatin1(kRequiredSetMessage)}));
    QVERIFY(form_->isVisible());
    QVERIFY(hookCalls_.isEmpty());
    QCOMPARE(test::readFileBytes(paths[0].toStdString()), before);
  }

  void okSetsTheValueInEveryListedFileThenClosesAndReloads() {
    const QStringList paths = files(3);
    // Starts true and is only ever narrowed, so a single progress step with something unlocked
    // leaves it false. It would also stay true if no step came at all; the check of the bar's
    // final value rules that out.
    bool lockedDuringRun = true;
    connect(progress_->ProgressBar, &QProgressBar::valueChanged, this, [&] {
      lockedDuringRun =
          lockedDuringRun && progress_->isVisible() && !window_->isEnabled() && !form_->isEnabled() && dialogs_->busy();
    });
    form_->Open(false);
    choose("Image Description");
    form_->NodeValue->setText("Harbour at dusk");
    // The answer has to be queued before the click, because the whole batch runs inside click()
    // and its results are checked right after it.
    dialogs_->answerYes();
    form_->BatchStarter->click();

    for (const QString& path : paths) QCOMPARE(DescriptionOf(path), std::string("Harbour at dusk"));
    QVERIFY(lockedDuringRun);
    // The bar shows how many files came before the current one: 0, 1, 2 for three files. It
    // therefore ends at 2, not 3.
    QCOMPARE(progress_->ProgressBar->value(), 2);
    // The save hook comes once before the run and the reload once after it, not once per file.
    QCOMPARE(hookCalls_, (QStringList{"SaveIfChanged asking", "FileSelect"}));
    QVERIFY(!form_->isVisible());
    QVERIFY(!progress_->isVisible());
    // What was locked during the run must be released again, or the main window would stay dead
    // after the batch.
    QVERIFY(window_->isEnabled());
    QVERIFY(!dialogs_->busy());
    QVERIFY(reporter_->messages.empty());
    QCOMPARE(dialogs_->questions(), QStringList{"Set Image Description on 3 files?"});
    QCOMPARE(dialogs_->messages(),
             QStringList{"Set Image Description on 3 files:\r\n3 changed\r\n0 left as they were\r\n0 failed"});
  }

  void answeringNoToTheConfirmationRunsNothing() {
    const QStringList paths = files(2);
    const std::string before = test::readFileBytes(paths[0].toStdString());
    form_->Open(false);
    choose("Image Description");
    form_->ActionDelOpt->click();
    // Deleting needs no value, so the confirmation is the only thing that can stop this run.
    dialogs_->answerNo();
    form_->BatchStarter->click();
    QCOMPARE(dialogs_->questions(), QStringList{"Delete Image Description from 2 files?"});
    QVERIFY(dialogs_->messages().isEmpty());
    QVERIFY(form_->isVisible());
    // No hook was called, so the question comes before the current file is saved, and a No leaves
    // the main window's state alone.
    QVERIFY(hookCalls_.isEmpty());
    QCOMPARE(test::readFileBytes(paths[0].toStdString()), before);
  }

  // Qt Test calls the slot with the _data ending first and then runs the test of the same name
  // once per row, with init and cleanup around each.
  void aValueThePropertyCannotHoldIsRefusedBeforeAnyFile_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("expected");
    QTest::newRow("a word for a number") << "Orientation"
                                         << "upright"
                                         << "a whole number from 0 to 65535 (several separated by commas)";
    // This one is a number, but 70000 is above 65535, the largest value 16 bits can hold, so
    // checking for digits alone would let it through.
    QTest::newRow("beyond a short") << "Orientation"
                                    << "70000"
                                    << "a whole number from 0 to 65535 (several separated by commas)";
  }
  void aValueThePropertyCannotHoldIsRefusedBeforeAnyFile() {
    QFETCH(QString, label);
    QFETCH(QString, value);
    QFETCH(QString, expected);
    const QStringList paths = files(1);
    const std::string before = test::readFileBytes(paths[0].toStdString());
    form_->Open(false);
    choose(label);
    form_->NodeValue->setText(value);
    form_->BatchStarter->click();
    QCOMPARE(dialogs_->messages(),
             QStringList{label + ": \"" + value + "\" is not a value this property can hold.\r\nExpected " + expected +
                         ".\r\nNo file was changed."});
    // The value is checked before the question, so the user is not asked to confirm a run that
    // cannot start.
    QVERIFY(dialogs_->questions().isEmpty());
    QVERIFY(form_->isVisible());
    QVERIFY(hookCalls_.isEmpty());
    QCOMPARE(test::readFileBytes(paths[0].toStdString()), before);
  }

  void theSummaryDetailsNameEveryFileAndWhy() {
    // The result is filled in by hand, as the two text functions need only this record and no
    // opened form.
    BatchResult result;
    result.filesVisited = 25;
    for (int i = 0; i < 25; ++i) {
      const std::string file = "/p/" + std::to_string(i) + ".jpg";
      // Entries of this kind are counted as skipped, not failed: the summary below shows 25
      // skipped and 0 failed.
      result.failures.push_back({file, file + " is read-only", kFailureFile, true});
    }
    // The last argument is the number of listed files. It equals filesVisited here, so the summary
    // has no line about files not reached.
    const QString text = BatchForm::SummaryText(BatchKind::Delete, QStringLiteral("Title"), result, 25);
    QCOMPARE(text,
             QStringLiteral("Delete Title from 25 files:\r\n0 changed\r\n0 left as they were\r\n25 skipped: not a "
                            "JPEG file, cannot be read or read-only\r\n0 failed\r\n\r\nDetails names each file "
                            "and why."));
    const QStringList details = BatchForm::SummaryDetails(result, {"technical"}).split(QStringLiteral("\r\n"));
    // 25 lines for the files, one line between, and the technical text make 27. The file lines are
    // not shortened, and index 24 holds the last of them.
    QCOMPARE(details.size(), 27);
    QCOMPARE(details[24], QStringLiteral("/p/24.jpg: the file is read-only"));
    QCOMPARE(details.last(), QStringLiteral("technical"));
  }

  // A folder with a PNG named .jpg and a read-only photo: every file is
  // reached, the two are skipped, and the run shows one box, its summary.
  void aBatchGoesPastFilesItCannotUseWithOneSummary() {
    const QStringList paths = files(5);
    // The length 16 is needed because the bytes contain zeros: without it the string would end
    // after the 8 bytes of the PNG signature.
    test::writeFileBytes(paths[1].toStdString(), std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
    // This replaces the whole set of permissions, leaving the owner only the right to read. The
    // file can thus still be read for the checks below but not written.
    std::filesystem::permissions(paths[3].toStdString(), std::filesystem::perms::owner_read);
    const std::string png = test::readFileBytes(paths[1].toStdString());
    const std::string locked = test::readFileBytes(paths[3].toStdString());
    form_->Open(false);
    choose("Image Description");
    form_->NodeValue->setText("new");
    dialogs_->answerYes();
    form_->BatchStarter->click();

    QStringList result;
    for (const QString& path : paths) result << QString::fromStdString(DescriptionOf(path));
    // The files after each unusable one are changed too, so neither the PNG at index 1 nor the
    // read-only photo at index 3 ends the run.
    QCOMPARE(result, (QStringList{"new", "(no document)", "new", "old", "new"}));
    QCOMPARE(test::readFileBytes(paths[1].toStdString()), png);
    QCOMPARE(test::readFileBytes(paths[3].toStdString()), locked);
    QCOMPARE(dialogs_->messages(),
             QStringList{"Set Image Description on 5 files:\r\n3 changed\r\n0 left as they were\r\n2 skipped: not a "
                         "JPEG file, cannot be read or read-only\r\n0 failed\r\n\r\nDetails names each file and why."});
    const QStringList details = dialogs_->messageDetails()[0].split(QStringLiteral("\r\n"));
    // A failed check leaves the test here and prints the details, before the two lines below index
    // into a list that may be too short.
    QVERIFY2(details.size() >= 2, qPrintable(details.join('|')));
    QCOMPARE(details[0], paths[1] + ": it is not a JPEG file");
    QCOMPARE(details[1], paths[3] + ": the file is read-only");
    // The numbers and the engine's texts are in the details, not in boxes of their own.
    QVERIFY(dialogs_->messageDetails()[0].contains(QStringLiteral("-2147221504 : ") + paths[3] + " is read-only"));
    QVERIFY(reporter_->messages.empty());
    // Five files end at 4, so the bar also moves on over the skipped ones.
    QCOMPARE(progress_->ProgressBar->value(), 4);
    QVERIFY(!form_->isVisible());
    QCOMPARE(hookCalls_.last(), QStringLiteral("FileSelect"));
  }

  void deleteRemovesThePropertyFromEveryFile() {
    const QStringList paths = files(2);
    form_->Open(false);
    choose("Image Description");
    form_->ActionDelOpt->click();
    dialogs_->answerYes();
    form_->BatchStarter->click();
    // An empty string and not "(no document)": the files can still be read after the deletion and
    // only the description is gone.
    for (const QString& path : paths) QCOMPARE(DescriptionOf(path), std::string());
  }

  void cancelInTheProgressDialogAfterTwoOfFive() {
    const QStringList paths = files(5);
    // The slot runs within the batch itself, so the click arrives between two files. At value 2
    // the files f1 and f2 are done and f3 has not been touched, so the cancel must take effect
    // before f3 is written.
    connect(progress_->ProgressBar, &QProgressBar::valueChanged, this, [&](int value) {
      if (value == 2) progress_->ProcessCanceler->click();
    });
    form_->Open(false);
    choose("Image Description");
    form_->NodeValue->setText("new");
    dialogs_->answerYes();
    form_->BatchStarter->click();
    QStringList result;
    for (const QString& path : paths) result << QString::fromStdString(DescriptionOf(path));
    QCOMPARE(result, (QStringList{"new", "new", "old", "old", "old"}));
    // The counts must add up to the listed files: 2 changed and 3 not reached make 5.
    QCOMPARE(dialogs_->messages().last(),
             QStringLiteral("Set Image Description on 5 files:\r\n2 changed\r\n0 left as they were\r\n0 failed\r\n3 "
                            "not reached: the batch was cancelled"));
    QVERIFY(!form_->isVisible());
    // A cancelled run still reloads, since the file shown in the main window may be among those
    // already changed.
    QCOMPARE(hookCalls_.last(), QStringLiteral("FileSelect"));
  }

  void cancelClosesWithoutChangingAnything() {
    const QStringList paths = files(1);
    const std::string before = test::readFileBytes(paths[0].toStdString());
    form_->Open(false);
    // A value is typed in first, so the test shows that closing the form drops it instead of
    // applying it.
    form_->NodeValue->setText("new");
    form_->FormCanceller->click();
    QVERIFY(!form_->isVisible());
    QCOMPARE(hookCalls_, QStringList());  // the main window's file was never left
    QCOMPARE(test::readFileBytes(paths[0].toStdString()), before);
  }

  void aFailedSaveOfTheCurrentFileRunsNothing() {
    const QStringList paths = files(1);
    saveSucceeds_ = false;
    form_->Open(false);
    choose("Image Description");
    form_->NodeValue->setText("new");
    // The confirmation is answered with Yes, so only the failed save can keep the batch from
    // running.
    dialogs_->answerYes();
    form_->BatchStarter->click();
    QCOMPARE(DescriptionOf(paths[0]), std::string("old"));
    QVERIFY(form_->isVisible());
    // The reload must not follow: it could replace the current file's edits that were just found
    // not to be saved.
    QCOMPARE(hookCalls_, QStringList{"SaveIfChanged asking"});
    QVERIFY(dialogs_->messages().isEmpty());
  }

  void anEmptyListClosesAndReloads() {
    // files() is not called, so the list is empty. No answer is queued either, as there is nothing
    // to confirm.
    form_->Open(false);
    choose("Image Description");
    form_->BatchStarter->click();
    QVERIFY(!form_->isVisible());
    // The form takes its usual way through saving and reloading even with no files, but shows no
    // summary of zero files.
    QCOMPARE(hookCalls_, (QStringList{"SaveIfChanged asking", "FileSelect"}));
    QVERIFY(reporter_->messages.empty() && dialogs_->messages().isEmpty());
  }
};

// Supplies main() with the application object that widgets need. The class with Q_OBJECT is
// defined in this source file, so its generated moc code has to be included after it.
QTEST_MAIN(BatchFormTest)
#include "BatchFormTest.moc"
