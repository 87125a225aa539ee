#include "dialogs/BatchForm.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <string>
#include <vector>

#include "actions/BatchAction.h"
#include "common/NodeAccess.h"
#include "common/desktop/Dialogs.h"
#include "common/desktop/FilePath.h"
#include "common/desktop/Twips.h"
#include "dialogs/ProgressForm.h"

namespace tessaly {

namespace {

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
  setWindowTitle(QStringLiteral("Batch Action"));
  setModal(false);
  const Twips twips = Twips::of(mainWindow);
  setFixedSize(twips.toPixels(5640), twips.toPixels(2430));

  Label1 = place(new QLabel(QStringLiteral("Carry out the following action on all selected images in the Files "
                                           "Found List..."),
                            this),
                 "Label1", twips, 120, 120, 5400, 435);
  Label1->setWordWrap(true);
  Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Label2 = place(new QLabel(QStringLiteral("&Node"), this), "Label2", twips, 120, 705, 735, 255);
  NodeList = place(new QComboBox(this), "NodeList", twips, 900, 660, 4620, 315);
  NodeList->setMaxVisibleItems(20);
  Label2->setBuddy(NodeList);

  ActionSetOpt =
      place(new QRadioButton(QStringLiteral("&Set to value"), this), "ActionSetOpt", twips, 900, 1095, 1935, 255);
  ActionDelOpt =
      place(new QRadioButton(QStringLiteral("&Delete Node"), this), "ActionDelOpt", twips, 2940, 1095, 1935, 255);
  auto* group = new QButtonGroup(this);
  group->addButton(ActionSetOpt);
  group->addButton(ActionDelOpt);
  ActionSetOpt->setChecked(true);

  Label3 = place(new QLabel(QStringLiteral("Value"), this), "Label3", twips, 120, 1500, 735, 255);
  NodeValue = place(new QLineEdit(this), "NodeValue", twips, 900, 1455, 4620, 315);
  Label3->setBuddy(NodeValue);

  BatchStarter = place(new QPushButton(QStringLiteral("&OK"), this), "BatchStarter", twips, 2940, 1920, 1215, 375);
  BatchStarter->setDefault(true);
  FormCanceller =
      place(new QPushButton(QStringLiteral("&Cancel"), this), "FormCanceller", twips, 4305, 1920, 1215, 375);

  // The value box is for "Set to value" only.
  connect(ActionSetOpt, &QRadioButton::toggled, this, [this] { NodeValue->setEnabled(ActionSetOpt->isChecked()); });
  connect(BatchStarter, &QPushButton::clicked, this, &BatchForm::startBatch);
  connect(FormCanceller, &QPushButton::clicked, this, &BatchForm::cancel);
}

BatchForm::~BatchForm() = default;

void BatchForm::Open(bool showTechnical) {
  if (isVisible()) {
    raise();
    activateWindow();
    return;
  }
  nodes_ = BatchDefinitions(definitions_, showTechnical);
  NodeList->clear();
  for (std::size_t i = 0; i < nodes_.length(); ++i) {
    NodeList->addItem(QString::fromStdString(AttributeText(nodes_[i], "label")), static_cast<int>(i));
  }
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

void BatchForm::reject() {
  if (!running_) cancel();
}

void BatchForm::cancel() {
  hide();
  if (hooks_.FileSelect) hooks_.FileSelect();
}

void BatchForm::startBatch() {
  if (running_) return;
  // Without a selected entry there is nothing to act on.
  const int entry = NodeList->currentIndex();
  if (entry < 0) return;
  const XmlNode def = nodes_.item(static_cast<std::size_t>(NodeList->itemData(entry).toInt()));
  if (!def) return;
  const bool set = ActionSetOpt->isChecked();
  if (set) {
    if (std::string refusal = SetRefusal(def); !refusal.empty()) {
      dialogs_.message(QString::fromStdString(refusal));
      return;
    }
  }
  // The batch may rewrite the current file: its unsaved changes are written
  // (or dropped) first, since a save after the rewrite would copy the image
  // data from where it was before.
  if (hooks_.SaveIfChanged && !hooks_.SaveIfChanged(true)) return;

  std::vector<std::string> files;
  files.reserve(static_cast<std::size_t>(list_.count()));
  for (int i = 0; i < list_.count(); ++i) files.push_back(FilePathBytes(list_.itemText(i)));
  const BatchAction action{set ? BatchKind::Set : BatchKind::Delete, def, NodeValue->text().toStdString()};

  running_ = true;
  {
    // Whatever happens in the loop, the pointer, the windows and the progress dialog come back.
    struct Restore {
      BatchForm& self;
      ~Restore() {
        self.mainWindow_.setEnabled(true);
        self.setEnabled(true);
        self.progress_.finish();
        self.dialogs_.setBusy(false);
      }
    };
    dialogs_.setBusy(true);
    progress_.start();
    Restore restore{*this};
    setEnabled(false);
    // Nothing in the main window may change the current file while the batch rewrites files.
    mainWindow_.setEnabled(false);
    RunBatch(files, action, progress_, reporter_);
  }
  running_ = false;
  hide();
  if (hooks_.FileSelect) hooks_.FileSelect();
}

}  // namespace tessaly
