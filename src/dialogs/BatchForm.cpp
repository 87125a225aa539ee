/*
 * Lets the user set or delete one property in every listed file. Open fills the property list from
 * the definitions and shows the dialog without blocking the main window. startBatch then checks
 * the choice, asks for confirmation, has unsaved changes dealt with, runs the batch with both
 * windows disabled, and shows a summary. The order matters: whatever can refuse or cancel comes
 * before the first file is touched. The dialog keeps references to the main window, definitions,
 * file list, progress, dialogs and reporter, so all of them must outlive it.
 */
#include "dialogs/BatchForm.h"

#include <QCoreApplication>

#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <string>
#include <vector>

#include "actions/BatchAction.h"
#include "common/ErrorReporter.h"
#include "common/NodeAccess.h"
#include "common/desktop/Dialogs.h"
#include "common/desktop/FilePath.h"
#include "common/desktop/PeopleMessages.h"
#include "common/desktop/RefusalTexts.h"
#include "common/desktop/Twips.h"
#include "dialogs/ProgressForm.h"
#include "writer/ValueCheck.h"

namespace tessaly {

namespace {

// Names the widget and sets its place from twips, then returns it with its own type, so that
// creating, placing and storing fit in one expression.
template <typename W>
W* place(W* widget, const char* name, const Twips& twips, int left, int top, int width, int height) {
  widget->setObjectName(QLatin1String(name));
  widget->setGeometry(twips.rect(left, top, width, height));
  return widget;
}

}  // namespace

BatchForm::BatchForm(QWidget& mainWindow, const XmlDocument& RozeRiri, QComboBox& FilesFoundList,
                     ProgressForm& progress, Dialogs& dialogs, ErrorReporter& reporter, BatchFormHooks hooks)
    : QDialog(&mainWindow),
      mainWindow_(mainWindow),
      definitions_(RozeRiri),
      list_(FilesFoundList),
      progress_(progress),
      dialogs_(dialogs),
      reporter_(reporter),
      hooks_(std::move(hooks)) {
  setObjectName(QStringLiteral("BatchForm"));
  setWindowTitle(tr("Batch Action"));
  setModal(false);
  const Twips twips = Twips::of(mainWindow);
  // Fixed, because the controls have set places and no layout would move them: at 96 DPI this is
  // 376 x 162 pixels.
  setFixedSize(twips.toPixels(5640), twips.toPixels(2430));

  Label1 = place(new QLabel(tr("Carry out the following action on all listed files in the Files "
                               "Found List..."),
                            this),
                 "Label1", twips, 120, 120, 5400, 435);
  Label1->setWordWrap(true);
  Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Label2 = place(new QLabel(tr("&Node"), this), "Label2", twips, 120, 705, 735, 255);
  NodeList = place(new QComboBox(this), "NodeList", twips, 900, 660, 4620, 315);
  NodeList->setMaxVisibleItems(20);
  Label2->setBuddy(NodeList);

  ActionSetOpt =
      place(new QRadioButton(tr("&Set to value"), this), "ActionSetOpt", twips, 900, 1095, 1935, 255);
  ActionDelOpt =
      place(new QRadioButton(tr("&Delete Node"), this), "ActionDelOpt", twips, 2940, 1095, 1935, 255);
  // Makes the two actions exclude each other.
  auto* group = new QButtonGroup(this);
  group->addButton(ActionSetOpt);
  group->addButton(ActionDelOpt);
  // Done before the toggled connection below is made, as NodeValue does not exist yet. The new
  // line edit starts enabled, which suits this choice.
  ActionSetOpt->setChecked(true);

  Label3 = place(new QLabel(tr("Value"), this), "Label3", twips, 120, 1500, 735, 255);
  NodeValue = place(new QLineEdit(this), "NodeValue", twips, 900, 1455, 4620, 315);
  Label3->setBuddy(NodeValue);

  BatchStarter = place(new QPushButton(tr("&OK"), this), "BatchStarter", twips, 2940, 1920, 1215, 375);
  BatchStarter->setDefault(true);
  FormCanceller =
      place(new QPushButton(tr("&Cancel"), this), "FormCanceller", twips, 4305, 1920, 1215, 375);

  // The value box is for "Set to value" only.
  connect(ActionSetOpt, &QRadioButton::toggled, this, [this] { NodeValue->setEnabled(ActionSetOpt->isChecked()); });
  connect(BatchStarter, &QPushButton::clicked, this, &BatchForm::startBatch);
  connect(FormCanceller, &QPushButton::clicked, this, &BatchForm::cancel);
}

BatchForm::~BatchForm() = default;

// Falls back to the node's path, so messages still name the property when its definition has no
// label.
QString BatchForm::PropertyLabel(XmlNode def) {
  const std::string label = AttributeText(def, "label");
  return QString::fromStdString(label.empty() ? NodePath(def) : label);
}

// With several files tr() fills in %n first and arg() then puts the label at %1: 12 files and
// "Artist" give "Set Artist on 12 files?".
QString BatchForm::ConfirmationText(BatchKind kind, const QString& label, int files) {
  // English says "1 file" and "2 files" without a translation of its own.
  if (files == 1) return (kind == BatchKind::Set ? tr("Set %1 on 1 file?") : tr("Delete %1 from 1 file?")).arg(label);
  return (kind == BatchKind::Set ? tr("Set %1 on %n files?", nullptr, files)
                                 : tr("Delete %1 from %n files?", nullptr, files))
      .arg(label);
}

// Builds one line per outcome. Changed, untouched and failed are listed even at 0; skipped and not
// reached appear only when there are some.
QString BatchForm::SummaryText(BatchKind kind, const QString& label, const BatchResult& result, std::size_t listed) {
  const auto n = [](std::size_t count) { return static_cast<int>(count); };
  QStringList lines;
  if (listed == 1) {
    lines << (kind == BatchKind::Set ? tr("Set %1 on 1 file:") : tr("Delete %1 from 1 file:")).arg(label);
  } else {
    lines << (kind == BatchKind::Set ? tr("Set %1 on %n files:", nullptr, n(listed))
                                     : tr("Delete %1 from %n files:", nullptr, n(listed)))
                 .arg(label);
  }
  const std::size_t skipped = result.filesSkipped();
  lines << tr("%n changed", nullptr, n(result.filesRewritten));
  lines << tr("%n left as they were", nullptr, n(result.filesUntouched));
  if (skipped > 0) lines << tr("%n skipped: not a JPEG file, cannot be read or read-only", nullptr, n(skipped));
  // Skipped files are among the failures too, so they are taken off here: 3 failures with 2
  // skipped read "2 skipped" and "1 failed". The counts are unsigned, so skipped must never be the
  // larger one.
  lines << tr("%n failed", nullptr, n(result.failures.size() - skipped));
  // Files after the point where the batch ended; the outcome decides whether the user or a failure
  // is named as the cause.
  if (const std::size_t left = result.filesNotReached(listed); left > 0) {
    lines << (result.outcome == BatchOutcome::Cancelled
                  ? tr("%n not reached: the batch was cancelled", nullptr, n(left))
                  : tr("%n not reached: the batch stopped at a failure", nullptr, n(left)));
  }
  if (!result.failures.empty()) lines << QString() << tr("Details names each file and why.");
  return lines.join(QStringLiteral("\r\n"));
}

// Lists each failed file with its reason, then the recorded messages after a blank line. With
// neither, the text is empty and the message box shows no details.
QString BatchForm::SummaryDetails(const BatchResult& result, const std::vector<std::string>& messages) {
  QStringList lines;
  for (const BatchFailure& failure : result.failures) {
    // Said for people where the failure is one they can act on.
    const std::optional<FailureForPeople> reason = ReasonForPeople(Failure{failure.number, failure.description});
    const QString why = reason ? reason->reason : QString::fromStdString(failure.description);
    lines << FilePathText(failure.file) + QStringLiteral(": ") + why;
  }
  if (!messages.empty()) {
    if (!lines.isEmpty()) lines << QString();
    for (const std::string& message : messages) lines << QString::fromStdString(message);
  }
  return lines.join(QStringLiteral("\r\n"));
}

// An open dialog is only brought to the front, so that what the user has chosen and typed is kept.
// Otherwise each opening starts afresh with "Set to value" and an empty value.
void BatchForm::Open(bool showTechnical) {
  if (isVisible()) {
    raise();
    activateWindow();
    return;
  }
  // Kept in a member because startBatch looks entries up in it again; the list and nodes_ must be
  // filled together.
  nodes_ = BatchDefinitions(definitions_, showTechnical);
  NodeList->clear();
  for (std::size_t i = 0; i < nodes_.length(); ++i) {
    // The item carries its index in nodes_, which leads back to the definition without relying on
    // labels being unique.
    NodeList->addItem(QString::fromStdString(AttributeText(nodes_[i], "label")), static_cast<int>(i));
  }
  // With no definitions nothing is selected, and startBatch then returns without doing anything.
  NodeList->setCurrentIndex(NodeList->count() > 0 ? 0 : -1);
  ActionSetOpt->setChecked(true);
  NodeValue->setEnabled(true);
  NodeValue->clear();
  setEnabled(true);
  show();
  raise();
  activateWindow();
  NodeList->setFocus();
}

// Escape and the window's close button come through here. While a batch runs they are ignored, so
// the dialog can't disappear under it.
void BatchForm::reject() {
  if (!running_) cancel();
}

void BatchForm::cancel() {
  // The main window kept its file shown, with any edits, while the dialog was
  // open: there is nothing to load again.
  hide();
}

void BatchForm::startBatch() {
  // A second start during a batch would work on the same files, so it is dropped.
  if (running_) return;
  // Without a selected entry there is nothing to act on.
  const int entry = NodeList->currentIndex();
  if (entry < 0) return;
  // Goes from the selected entry by its stored index to the definition; an empty node ends the
  // start.
  const XmlNode def = nodes_.item(static_cast<std::size_t>(NodeList->itemData(entry).toInt()));
  if (!def) return;
  const bool set = ActionSetOpt->isChecked();
  const BatchKind kind = set ? BatchKind::Set : BatchKind::Delete;
  const std::string value = NodeValue->text().toStdString();
  const QString label = PropertyLabel(def);
  // An empty text means the action is allowed on this property. Otherwise the dialog stays open
  // for another choice.
  if (std::string refusal = BatchRefusal(kind, def); !refusal.empty()) {
    dialogs_.message(RefusalText(refusal));
    return;
  }
  // Deleting needs no value, so what is left in the disabled box is not checked.
  if (set) {
    // A value no file could take is refused before any file is touched.
    const std::string expected = ExpectedValueForm(def, value);
    if (!expected.empty()) {
      dialogs_.message(ValueRefusalText(label, NodeValue->text(), expected) + QStringLiteral("\r\n") +
                       tr("No file was changed."));
      return;
    }
  }
  const int count = list_.count();
  // Changes to many files at once cannot be taken back: the user confirms first.
  if (count > 0 && !dialogs_.askYesNo(ConfirmationText(kind, label, count))) return;
  // The batch may rewrite the current file: its unsaved changes are written
  // (or dropped) first, since a save after the rewrite would copy the image
  // data from where it was before.
  if (hooks_.SaveIfChanged && !hooks_.SaveIfChanged(true)) return;

  std::vector<std::string> files;
  files.reserve(static_cast<std::size_t>(count));
  // The paths are copied out before the run, so the batch works on a fixed list even if the combo
  // box changes.
  for (int i = 0; i < count; ++i) files.push_back(FilePathBytes(list_.itemText(i)));
  const BatchAction action{kind, def, value};
  BatchResult result;
  // What the files said goes into the summary's details instead of a box per file.
  RecordingErrorReporter messages;

  // Set only after the last point where the user can still back out, so those early returns need
  // not reset it.
  running_ = true;
  {
    // Whatever happens in the loop, the pointer, the windows and the progress dialog come back.
    struct Restore {
      // The destructor runs at the end of the block, also when an exception leaves it, and undoes
      // the four steps around the batch.
      BatchForm& self;
      ~Restore() {
        self.mainWindow_.setEnabled(true);
        self.setEnabled(true);
        self.progress_.finish();
        self.dialogs_.setBusy(false);
      }
    };
    // The wait cursor and the progress dialog start before the guard exists, and the guard ends
    // both.
    dialogs_.setBusy(true);
    progress_.start();
    Restore restore{*this};
    setEnabled(false);
    // Nothing in the main window may change the current file while the batch rewrites files.
    mainWindow_.setEnabled(false);
    // Assigned inside the block but declared outside, so the summary is shown after the windows
    // are enabled again and the busy pointer is gone.
    result = RunBatch(files, action, progress_, messages);
  }
  running_ = false;
  // An empty file list gets neither a question nor a summary; the dialog just closes.
  if (count > 0) {
    dialogs_.message(SummaryText(kind, label, result, files.size()), QStringLiteral("Tessaly"),
                     result.failures.empty() ? Dialogs::Icon::Information : Dialogs::Icon::Warning,
                     SummaryDetails(result, messages.messages));
  }
  hide();
  // Called after cancelled and failed batches too, since some files may already have been
  // rewritten by then.
  if (hooks_.FileSelect) hooks_.FileSelect();
}

}  // namespace tessaly
