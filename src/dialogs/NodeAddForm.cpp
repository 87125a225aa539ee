/*
 * Offers the properties of the definitions document and creates the chosen one in the current
 * file's document. ShowModal clears NodeAddedXpath and runs the dialog; the first show event fills
 * the list, and OK or Cancel decides what the path holds when exec returns. List entries carry
 * indexes into definitions_, so the two must be filled together.
 */
#include "dialogs/NodeAddForm.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "common/ErrorReporter.h"
#include "common/NodeAccess.h"
#include "writer/CreateNode.h"

namespace tessaly {

NodeAddForm::NodeAddForm(const XmlDocument& RozeRiri, XmlDocument& JpegDoc, std::function<bool()> showTechnical,
                         ErrorReporter& reporter, QWidget* owner)
    : QDialog(owner),
      RozeRiri_(RozeRiri),
      JpegDoc_(JpegDoc),
      showTechnical_(std::move(showTechnical)),
      reporter_(reporter) {
  setObjectName(QStringLiteral("NodeAddForm"));
  setWindowTitle(QStringLiteral("Node Add"));
  setModal(true);

  Label1 = new QLabel(QStringLiteral("Select the Node to add to the image"), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label2 = new QLabel(QStringLiteral("&Node"), this);
  Label2->setObjectName(QStringLiteral("Label2"));
  NodeList = new QComboBox(this);
  NodeList->setObjectName(QStringLiteral("NodeList"));
  NodeList->setEditable(false);
  NodeList->setMinimumContentsLength(32);
  NodeList->setMaxVisibleItems(24);
  Label2->setBuddy(NodeList);
  NodeAdder = new QPushButton(QStringLiteral("&OK"), this);
  NodeAdder->setObjectName(QStringLiteral("NodeAdder"));
  NodeAdder->setDefault(true);
  FormCanceller = new QPushButton(QStringLiteral("&Cancel"), this);
  FormCanceller->setObjectName(QStringLiteral("FormCanceller"));

  auto* grid = new QGridLayout(this);
  grid->addWidget(Label1, 0, 0, 1, 2);
  grid->addWidget(Label2, 1, 0);
  grid->addWidget(NodeList, 1, 1);
  auto* buttons = new QHBoxLayout();
  buttons->addStretch();
  buttons->addWidget(NodeAdder);
  buttons->addWidget(FormCanceller);
  grid->addLayout(buttons, 2, 0, 1, 2);
  grid->setColumnStretch(1, 1);

  connect(NodeAdder, &QPushButton::clicked, this, &NodeAddForm::AddSelected);
  connect(FormCanceller, &QPushButton::clicked, this, &NodeAddForm::reject);
}

void NodeAddForm::showEvent(QShowEvent* event) {
  // Show events can come more than once, for instance after minimizing. Filling again would lose
  // the current selection.
  if (!loaded_) FillList();
  QDialog::showEvent(event);
}

void NodeAddForm::FillList() {
  loaded_ = true;
  // An element without a vis attribute passes both filters, since comparing an empty node set
  // yields false. With technical data on, only vis="2" is left out; otherwise vis="1" is left out
  // too, while vis="0" stays. An unset callback counts as off, as calling it would throw.
  const std::string xpath = showTechnical_ && showTechnical_() ? "//*[not(@vis='2')]" : "//*[not(@vis>'0')]";
  definitions_ = RozeRiri_.selectNodes(xpath);
  NodeList->clear();
  for (std::size_t i = 0; i < definitions_.length(); ++i) {
    const XmlNode definition = definitions_[i];
    NodeList->addItem(QString::fromStdString(AttributeText(definition, "label")), static_cast<qulonglong>(i));
    // Several properties share a label; the path tells them apart.
    NodeList->setItemData(NodeList->count() - 1, QString::fromStdString(NodePath(definition)), Qt::ToolTipRole);
  }
}

// The path is cleared before exec, so a result from an earlier showing cannot be returned again.
std::string NodeAddForm::ShowModal() {
  NodeAddedXpath.clear();
  exec();
  return NodeAddedXpath;
}

void NodeAddForm::AddSelected() {
  NodeAddedXpath.clear();
  // With nothing selected (an empty definitions list) there is nothing to add.
  const QVariant index = NodeList->currentData();
  // Without a current entry the data is invalid; converting it anyway would give 0 and pick the
  // first definition.
  const XmlNode definition = index.isValid() ? definitions_[index.toULongLong()] : XmlNode();
  // A file whose document did not load has nothing to add to.
  if (definition && JpegDoc_.documentElement()) {
    // The path serves both as the lookup for an existing element and as the result for the caller.
    NodeAddedXpath = NodePath(definition);
    if (JpegDoc_.selectSingleNode(NodeAddedXpath)) {
      // Nothing is added twice.
      NodeAddedXpath.clear();
    } else {
      // A failure is reported inside CreateNode; the tree is rebuilt all the same.
      PendingFailure failure;
      CreateNode(JpegDoc_, definition, reporter_, failure);
    }
  }
  // The dialog closes in every case, and an empty path is the only sign that nothing was added.
  accept();
}

// Escape and the close box arrive here as well, through QDialog's virtual reject.
void NodeAddForm::reject() {
  NodeAddedXpath.clear();
  QDialog::reject();
}

}  // namespace tessaly
