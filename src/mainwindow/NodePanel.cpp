#include "mainwindow/NodePanel.h"

#include <QCheckBox>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>

#include "actions/ReadableValue.h"
#include "actions/WrittenValue.h"
#include "common/ErrorReporter.h"
#include "common/NodeAccess.h"
#include "common/desktop/Dialogs.h"
#include "common/desktop/Picture.h"
#include "mainwindow/BusyDisplay.h"
#include "mainwindow/PropertyTree.h"
#include "mainwindow/TextBoxLines.h"
#include "mainwindow/ValueDisplay.h"
#include "mainwindow/ValueEditor.h"
#include "writer/ValueCheck.h"
#include "writer/WriteJpeg.h"

namespace tessaly {
namespace {

QString Text(const std::string& utf8) { return QString::fromStdString(utf8); }

// The value as the file holds it. A text block's packet is shown without the
// line break that only lays out the document: shown with it, an edit would
// store the break as part of the packet and every save would put another one
// in front of it.
std::string ShownValue(XmlNode element) { return element.nodeName() == "Exif1" ? Exif1Text(element) : element.text(); }

}  // namespace

NodePanel::NodePanel(const NodePanelWidgets& widgets, PropertyTree& tree, const XmlDocument& RozeRiri,
                     XmlDocument& JpegDoc, bool& DisplayBusy, std::function<void()> MarkChanged, Dialogs& dialogs,
                     ErrorReporter& reporter, QObject* parent)
    : QObject(parent),
      w_(widgets),
      tree_(tree),
      RozeRiri_(RozeRiri),
      JpegDoc_(JpegDoc),
      DisplayBusy_(DisplayBusy),
      MarkChanged_(std::move(MarkChanged)),
      dialogs_(dialogs),
      reporter_(reporter) {
  tree_.setNodeClick([this](QTreeWidgetItem* node) { NodeClick(node); });
  // The tree's current node changes on a click and on the arrow keys; while the
  // program fills the tree itself the change is none of the user's.
  connect(&tree_.widget(), &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* current, QTreeWidgetItem*) {
    if (current && !DisplayBusy_ && !tree_.Rebuilding()) NodeClick(current);
  });
  // A click on the node that is current already changes nothing in the tree:
  // the tree made it current on its own (on focus-in while a file was being
  // loaded), or the frame shows another element since. Every click fills the
  // frame with the clicked node.
  connect(&tree_.widget(), &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* clicked) {
    if (!clicked || DisplayBusy_ || tree_.Rebuilding()) return;
    if (AttributeText(CurrentNode, "leafIndex") != PropertyTree::Key(*clicked).toStdString()) NodeClick(clicked);
  });
  connect(w_.NodeText, &QPlainTextEdit::textChanged, this, &NodePanel::NodeTextChanged);
  w_.NodeText->installEventFilter(this);
  connect(w_.ViewHexOpt, &QCheckBox::clicked, this, [this] {
    if (!DisplayBusy_) ShowNodeValue();
  });
  if (w_.NodeEditor) w_.NodeEditor->store = [this](const std::string& written) { return StoreWritten(written); };
}

bool NodePanel::eventFilter(QObject* watched, QEvent* event) {
  // Focus leaves before the control that takes it handles the click, so an edit
  // is stored before another tree node or file is shown.
  if (watched == w_.NodeText && event->type() == QEvent::FocusOut) NodeTextLeft();
  return QObject::eventFilter(watched, event);
}

void NodePanel::SetNodeText(const QString& text) {
  w_.NodeText->setPlainText(text);
  shownText_ = Text(BoxText(*w_.NodeText));
}

void NodePanel::Clear() {
  const BusyDisplay busy(DisplayBusy_);
  CurrentNode = XmlNode();
  w_.Image2->clear();
  SetNodeText(QString());
  w_.NodeHelp->clear();
  w_.NodeID->clear();
  w_.NodeDataType->clear();
  ShowReadable(XmlNode());
}

void NodePanel::ShowReadable(XmlNode definition) {
  // An editor shows the readable value itself, in the label's place.
  if (w_.NodeEditor) {
    if (CurrentNode && w_.NodeEditor->Show(CurrentNode, definition, CurrentProt == 0)) {
      if (w_.NodeReadable) w_.NodeReadable->hide();
      return;
    }
    w_.NodeEditor->Clear();
  }
  if (!w_.NodeReadable) return;
  QString text;
  if (CurrentNode && !HasChildElement(CurrentNode)) {
    const ReadableValue readable = ReadableOf(CurrentNode, definition);
    if (readable.kind != ReadableKind::Text || readable.text != CurrentNode.text()) text = ReadableText(readable);
  }
  w_.NodeReadable->setToolTip(text.isEmpty() ? tr("The value as a person reads it") : text);
  // A long value is cut to the room the label has; the tooltip holds it whole.
  const QFontMetrics metrics(w_.NodeReadable->font());
  const QString shown = text.isEmpty() ? QString() : tr("Reads as: ") + text;
  w_.NodeReadable->setText(metrics.elidedText(shown, Qt::ElideRight, std::max(w_.NodeReadable->width(), 1)));
  w_.NodeReadable->setVisible(!text.isEmpty());
}

void NodePanel::NodeClick(QTreeWidgetItem* node) {
  if (!node) return;
  const std::string key = PropertyTree::Key(*node).toStdString();
  tree_.SelectedPath = PropertyTree::Tag(*node);
  const XmlNode definition = RozeRiri_.selectSingleNode(tree_.SelectedPath);
  CurrentNode = JpegDoc_.selectSingleNode("//*[@leafIndex='" + key + "']");
  if (!CurrentNode) {
    // The document changed under the tree; the frame keeps what it showed.
    dialogs_.message(tr("Unexpected error - Node '%1' not found. Please reload the file.").arg(Text(key)));
    return;
  }
  w_.NodeID->setText(Text(AttributeText(CurrentNode, "id")));
  DisplayBusy_ = true;

  CurrentProt = ByteAttribute(AttributeText(definition, "prot"));
  w_.NodeDeleter->setEnabled(CurrentProt < 2);
  w_.Image2->hide();
  w_.NodeText->show();

  if (CurrentNode.nodeName() == "THUM") {
    w_.Image2->clear();
    if (const std::string hex = CurrentNode.text(); !hex.empty()) ShowThumbnail(hex);
  }

  int code = ByteAttribute(AttributeText(CurrentNode, "d"));
  if (code == 0) code = 7;
  // A directory or the whole document has no value of its own: its text would
  // be every value below it run together (for the root, the whole header as
  // bytes). It shows only its help. Storing a value in it would replace
  // everything below it by the typed text: it is never edited.
  const bool container = HasChildElement(CurrentNode);
  w_.NodeText->setReadOnly(CurrentProt > 0 || container);
  w_.ViewHexOpt->setVisible(code == 1 && !container);
  FillValueBox();
  DisplayBusy_ = true;

  QString typeName = DataTypeName(code);
  if (CurrentProt == 2) typeName += tr(" Required");
  if (CurrentProt == 1) typeName += tr(" Protected");
  w_.NodeDataType->setText(typeName);
  w_.NodeHelp->setPlainText(Text(AttributeText(definition, "help")));
  ShowReadable(definition);
  DisplayBusy_ = false;
}

void NodePanel::FillValueBox() {
  int code = ByteAttribute(AttributeText(CurrentNode, "d"));
  if (code == 0) code = 7;
  if (HasChildElement(CurrentNode)) {
    SetNodeText(QString());
  } else if (code == 1) {
    ShowNodeValue();
  } else if (code == 2 || code == 11) {
    SetNodeText(BoxLines(ShownValue(CurrentNode)));
  } else {
    SetNodeText(Text(ShownValue(CurrentNode)));
  }
}

void NodePanel::ShowThumbnail(const std::string& hex) {
  const std::string bytes = HexPairBytes(hex);
  QPixmap picture;
  if (!picture.loadFromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<uint>(bytes.size()))) {
    PendingFailure failure;
    failure.raise(kFailureFormat, tr("The thumbnail's bytes are no picture that can be shown").toStdString());
    reporter_.ReportError(tr("Invalid thumbnail").toStdString(), failure);
    return;
  }
  const QSize box = w_.Image2->size();
  const QSize shown = box.isEmpty() ? picture.size() : FittedSize(picture.size(), box);
  w_.Image2->setPixmap(shown == picture.size() ? picture
                                               : picture.scaled(shown, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void NodePanel::ShowNodeValue() {
  if (!CurrentNode || HasChildElement(CurrentNode)) return;
  DisplayBusy_ = true;
  const std::string text = CurrentNode.text();
  if (w_.ViewHexOpt->isChecked()) {
    // The picture would cover the digits.
    w_.Image2->hide();
    SetNodeText(Text(text));
    w_.NodeText->setReadOnly(CurrentProt > 0 || HasChildElement(CurrentNode));
    w_.NodeText->show();
  } else if (CurrentNode.nodeName() == "THUM") {
    // The box keeps its content behind the picture.
    w_.Image2->show();
    w_.NodeText->hide();
  } else {
    SetNodeText(Text(DecodedByteText(text)));
    // A decoded view is never edited.
    w_.NodeText->setReadOnly(true);
  }
  DisplayBusy_ = false;
}

void NodePanel::NodeTextChanged() {
  if (DisplayBusy_) return;
  if (w_.NodeText->isEnabled() && !w_.NodeText->isReadOnly() && !CurrentNode) {
    dialogs_.message(tr("Click on a node in the property NodeTree to select a value first."));
  }
}

void NodePanel::NodeTextLeft() {
  if (DisplayBusy_) return;
  if (!w_.NodeText->isEnabled() || w_.NodeText->isReadOnly()) return;
  // Without a node there is nothing to store, so nothing is marked changed.
  if (!CurrentNode) return;
  const std::string typed = BoxText(*w_.NodeText);
  // Only what the user changed is stored: a value shown with line breaks is not
  // rewritten just because the box had the focus.
  if (Text(typed) == shownText_) return;
  if (typed == ShownValue(CurrentNode)) {
    shownText_ = Text(typed);
    return;
  }
  // A value the file could not hold as meant is refused now, not at the save:
  // the box shows the stored value again.
  if (!StoreValue(typed, typed)) {
    const BusyDisplay busy(DisplayBusy_);
    w_.NodeText->setPlainText(shownText_);
  }
}

void NodePanel::CommitPendingEdits() {
  if (w_.NodeEditor && !DisplayBusy_) w_.NodeEditor->Commit();
  NodeTextLeft();
}

std::string NodePanel::PropertyName(XmlNode definition) const {
  std::string property = AttributeText(definition, "label");
  if (property.empty()) {
    const std::string id = AttributeText(CurrentNode, "id");
    property = CurrentNode.nodeName() + (id.empty() ? "" : " " + id);
  }
  return property;
}

bool NodePanel::StoreValue(const std::string& value, const std::string& asWritten) {
  const XmlNode definition = RozeRiri_.selectSingleNode(tree_.SelectedPath);
  const std::string expected = ExpectedValueForm(AttributeText(CurrentNode, "id"), AttributeText(CurrentNode, "d"),
                                                 AttributeText(definition, "format"), value);
  if (!expected.empty()) {
    dialogs_.message(Text(ValueRefusal(PropertyName(definition), asWritten, expected)) + QStringLiteral("\r\n") +
                     tr("Nothing was stored."));
    return false;
  }
  PendingFailure failure;
  if (value != ShownValue(CurrentNode) && CurrentNode.setText(value, failure)) {
    {
      const BusyDisplay busy(DisplayBusy_);
      // The box keeps a decoded or hex view as the user chose it.
      if (!w_.NodeText->hasFocus()) FillValueBox();
      shownText_ = Text(BoxText(*w_.NodeText));
    }
    ShowReadable(definition);
    MarkChanged_();
  }
  return true;
}

bool NodePanel::StoreWritten(const std::string& written) {
  if (DisplayBusy_ || !CurrentNode) return false;
  const XmlNode definition = RozeRiri_.selectSingleNode(tree_.SelectedPath);
  // An APEX value keeps the denominator the file gives it.
  const std::optional<std::string> stored = StoredOf(written, definition, CurrentNode.text());
  if (!stored) {
    dialogs_.message(Text(ValueRefusal(PropertyName(definition), written,
                                       WrittenForm(EditorKindFor(CurrentNode, definition), definition).toStdString())) +
                     QStringLiteral("\r\n") + tr("Nothing was stored."));
    const BusyDisplay busy(DisplayBusy_);
    ShowReadable(definition);
    return false;
  }
  if (!StoreValue(*stored, written)) {
    const BusyDisplay busy(DisplayBusy_);
    ShowReadable(definition);
    return false;
  }
  return true;
}

}  // namespace tessaly
