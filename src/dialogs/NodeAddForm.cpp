#include "dialogs/NodeAddForm.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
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
  setWindowTitle(tr("Node Add"));
  setModal(true);

  Label1 = new QLabel(tr("Select the Node to add to the image"), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label2 = new QLabel(tr("&Node"), this);
  Label2->setObjectName(QStringLiteral("Label2"));
  NodeList = new QComboBox(this);
  NodeList->setObjectName(QStringLiteral("NodeList"));
  NodeList->setEditable(false);
  NodeList->setMinimumContentsLength(32);
  NodeList->setMaxVisibleItems(24);
  Label2->setBuddy(NodeList);
  NodeFilterLabel = new QLabel(tr("&Find:"), this);
  NodeFilterLabel->setObjectName(QStringLiteral("NodeFilterLabel"));
  NodeFilter = new QLineEdit(this);
  NodeFilter->setObjectName(QStringLiteral("NodeFilter"));
  NodeFilter->setPlaceholderText(tr("Type part of a property's name to narrow the list"));
  NodeFilter->setClearButtonEnabled(true);
  NodeFilterLabel->setBuddy(NodeFilter);
  NodeAdder = new QPushButton(tr("&OK"), this);
  NodeAdder->setObjectName(QStringLiteral("NodeAdder"));
  NodeAdder->setDefault(true);
  FormCanceller = new QPushButton(tr("&Cancel"), this);
  FormCanceller->setObjectName(QStringLiteral("FormCanceller"));

  auto* grid = new QGridLayout(this);
  grid->addWidget(Label1, 0, 0, 1, 2);
  grid->addWidget(NodeFilterLabel, 1, 0);
  grid->addWidget(NodeFilter, 1, 1);
  grid->addWidget(Label2, 2, 0);
  grid->addWidget(NodeList, 2, 1);
  auto* buttons = new QHBoxLayout();
  buttons->addStretch();
  buttons->addWidget(NodeAdder);
  buttons->addWidget(FormCanceller);
  grid->addLayout(buttons, 3, 0, 1, 2);
  grid->setColumnStretch(1, 1);

  connect(NodeAdder, &QPushButton::clicked, this, &NodeAddForm::AddSelected);
  connect(FormCanceller, &QPushButton::clicked, this, &NodeAddForm::reject);
  connect(NodeFilter, &QLineEdit::textChanged, this, &NodeAddForm::ApplyFilter);
  // Tab goes as the dialog reads: the filter above the list, then the list.
  setTabOrder(NodeFilter, NodeList);
}

void NodeAddForm::showEvent(QShowEvent* event) {
  if (!loaded_) FillList();
  // Typing at once narrows the list anew.
  NodeFilter->selectAll();
  NodeFilter->setFocus();
  QDialog::showEvent(event);
}

void NodeAddForm::FillList() {
  loaded_ = true;
  const std::string xpath = showTechnical_ && showTechnical_() ? "//*[not(@vis='2')]" : "//*[not(@vis>'0')]";
  definitions_ = RozeRiri_.selectNodes(xpath);
  ApplyFilter();
}

void NodeAddForm::ApplyFilter() {
  const QStringList words = NodeFilter->text().split(QLatin1Char(' '), Qt::SkipEmptyParts);
  const QVariant selected = NodeList->currentData();
  NodeList->clear();
  for (std::size_t i = 0; i < definitions_.length(); ++i) {
    const XmlNode definition = definitions_[i];
    const QString label = QString::fromStdString(AttributeText(definition, "label"));
    const QString names = label + QLatin1Char(' ') + QString::fromStdString(AttributeText(definition, "name")) +
                          QLatin1Char(' ') + QString::fromStdString(AttributeText(definition, "alias"));
    bool matches = true;
    for (const QString& word : words) matches = matches && names.contains(word, Qt::CaseInsensitive);
    if (!matches) continue;
    NodeList->addItem(label, static_cast<qulonglong>(i));
    // Several properties share a label; the path tells them apart.
    NodeList->setItemData(NodeList->count() - 1, QString::fromStdString(NodePath(definition)), Qt::ToolTipRole);
  }
  if (const int kept = selected.isValid() ? NodeList->findData(selected) : -1; kept >= 0)
    NodeList->setCurrentIndex(kept);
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
