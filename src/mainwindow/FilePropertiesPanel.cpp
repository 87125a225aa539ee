#include "mainwindow/FilePropertiesPanel.h"

#include <QEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QTextDocument>
#include <string>

#include "common/ErrorReporter.h"
#include "common/Failure.h"
#include "common/Hex.h"
#include "mainwindow/BusyDisplay.h"
#include "mainwindow/MainState.h"
#include "mainwindow/PropertyTree.h"
#include "mainwindow/TextBoxLines.h"
#include "properties/FileProperty.h"
#include "properties/PropertyCopies.h"
#include "writer/CreateNode.h"

namespace tessaly {

namespace {

std::string WithoutCarriageReturns(std::string text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    out += text[i];
  }
  return out;
}

}  // namespace

FilePropertiesPanel::FilePropertiesPanel(const FilePropertiesWidgets& widgets, PropertyTree& tree,
                                         const XmlDocument& RozeRiri, XmlDocument& JpegDoc, bool& DisplayBusy,
                                         const MainState& previous, std::function<void()> MarkChanged,
                                         ErrorReporter& reporter, QObject* parent)
    : QObject(parent),
      w_(widgets),
      tree_(tree),
      RozeRiri_(RozeRiri),
      JpegDoc_(JpegDoc),
      DisplayBusy_(DisplayBusy),
      previous_(previous),
      MarkChanged_(std::move(MarkChanged)),
      reporter_(reporter),
      slots_{{
          {w_.FileTitle, kTitlePath, "9C9B", false, &PropertyTree::TitleNode, &MainState::PrevTitle},
          {w_.FileSubject, kSubjectPath, "9C9F", false, &PropertyTree::SubjectNode, &MainState::PrevSubject},
          {w_.FileComments, kCommentsPath, "9C9C", true, &PropertyTree::CommentsNode, &MainState::PrevComments},
          {w_.FileKeywords, kKeywordsPath, "9C9E", true, &PropertyTree::KeywordsNode, &MainState::PrevKeywords},
      }} {
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    // A text the program puts in the box is the element's own; only the user's
    // (or Ditto's) changes are stored.
    auto changed = [this, i] { edited_[i] = !DisplayBusy_; };
    if (auto* line = qobject_cast<QLineEdit*>(slots_[i].box)) {
      connect(line, &QLineEdit::textChanged, this, changed);
    } else if (auto* text = qobject_cast<QPlainTextEdit*>(slots_[i].box)) {
      connect(text, &QPlainTextEdit::textChanged, this, changed);
    }
    slots_[i].box->installEventFilter(this);
    toolTips_[i] = slots_[i].box->toolTip();
  }
  tree_.setBoxesFilled([this] { ShowCopies(); });
  connect(w_.FilePropPaster, &QPushButton::clicked, this, &FilePropertiesPanel::Ditto);
  connect(w_.KeywordList, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { InsertKeyword(item->text()); });
}

bool FilePropertiesPanel::eventFilter(QObject* watched, QEvent* event) {
  // The focus leaves before the control that takes it acts, so the text is in
  // the document before another file is shown or the file is saved.
  if (event->type() == QEvent::FocusOut) {
    for (std::size_t i = 0; i < slots_.size(); ++i) {
      if (watched == slots_[i].box) BoxLeft(static_cast<Box>(i));
    }
  }
  return QObject::eventFilter(watched, event);
}

bool FilePropertiesPanel::usable(const QWidget* box) {
  if (!box->isEnabled()) return false;
  if (auto* line = qobject_cast<const QLineEdit*>(box)) return !line->isReadOnly();
  if (auto* text = qobject_cast<const QPlainTextEdit*>(box)) return !text->isReadOnly();
  return false;
}

QString FilePropertiesPanel::boxText(const Slot& s) const {
  if (s.multiLine) return QString::fromStdString(BoxText(*static_cast<QPlainTextEdit*>(s.box)));
  return static_cast<QLineEdit*>(s.box)->text();
}

void FilePropertiesPanel::setBoxText(const Slot& s, const QString& text) {
  if (s.multiLine) {
    static_cast<QPlainTextEdit*>(s.box)->setPlainText(text);
  } else {
    static_cast<QLineEdit*>(s.box)->setText(text);
  }
}

void FilePropertiesPanel::BoxLeft(Box box) {
  if (store(box)) MarkChanged_();
}

bool FilePropertiesPanel::store(Box box) {
  if (DisplayBusy_) return false;
  Slot& s = slot(box);
  bool& edited = edited_[static_cast<std::size_t>(box)];
  if (!edited || !usable(s.box)) return false;
  const std::string text = boxText(s).toStdString();
  XmlNode& member = tree_.*s.member;

  if (!member) {
    // Nothing is created for an empty box.
    if (text.empty()) {
      edited = false;
      return false;
    }
    // The element may have come in after the tree was built.
    member = JpegDoc_.selectSingleNode(s.path);
    if (!member) {
      const std::string definitionPath = std::string("/JPEG/Exif/IFD[@id='") + s.tag + "']";
      const XmlNode definition = RozeRiri_.selectSingleNode(definitionPath);
      PendingFailure failure;
      if (!definition) {
        // The box keeps the text; the user learns why it was not stored.
        failure.raise(kFailureXml, "The definitions file has no element " + definitionPath);
        reporter_.ReportError(std::string("Create node failed ") + s.path, failure);
        return false;
      }
      const XmlNode created = CreateNode(JpegDoc_, definition, reporter_, failure);
      // CreateNode has reported its failure; nothing is stored.
      if (failure || !created) return false;
      member = created;
    }
  }

  // The document keeps line feeds, the multi-line boxes show carriage return +
  // line feed; a value with either form of break is the same text.
  const std::string stored = member.text();
  const bool same = stored == text || (s.multiLine && stored == WithoutCarriageReturns(text));
  edited = false;
  if (same) return false;
  PendingFailure failure;
  if (member.setText(text, failure)) {
    // The save writes this text to every copy the file has.
    s.box->setToolTip(toolTips_[static_cast<std::size_t>(box)]);
    return true;
  }
  // Reported once; the box keeps the text the document could not take.
  if (!failure) failure.raise(kFailureXml, "The text holds a character that cannot be stored");
  reporter_.ReportError(std::string("Store failed ") + s.path, failure);
  return false;
}

void FilePropertiesPanel::ShowCopies() {
  BusyDisplay busy(DisplayBusy_);
  const DocumentCopies copies(JpegDoc_);
  for (Box box : {Box::Title, Box::Keywords}) {
    Slot& s = slot(box);
    const FileProperty& property = *FilePropertyOfTag(static_cast<std::uint16_t>(HexWord(s.tag)));
    const PropertyCopies& c = copies.of(property);
    // The tree put the tag's own text in the box; only another copy replaces it.
    if (ShownPlace(property, c).value_or(CopyPlace::Exif) != CopyPlace::Exif) {
      const QString shown = QString::fromStdString(ShownText(property, c).value_or(""));
      if (s.multiLine) {
        SetBoxLines(*static_cast<QPlainTextEdit*>(s.box), shown.toStdString());
      } else {
        setBoxText(s, shown);
      }
    }
    const QString& own = toolTips_[static_cast<std::size_t>(box)];
    const std::string copiesNote = CopiesNote(property, c);
    s.box->setToolTip(copiesNote.empty() ? own
                                           : (own.isEmpty() ? QString() : own + QStringLiteral("\n\n")) +
                                                 QString::fromStdString(copiesNote));
  }
}

void FilePropertiesPanel::LeaveAll() {
  for (std::size_t i = 0; i < slots_.size(); ++i) BoxLeft(static_cast<Box>(i));
}

void FilePropertiesPanel::Ditto() {
  // Nothing is remembered before a shown file was left: Ditto would empty the boxes.
  if (!previous_.PrevRemembered) return;
  for (Box box : {Box::Title, Box::Subject, Box::Comments, Box::Keywords}) {
    Slot& s = slot(box);
    if (!usable(s.box)) continue;
    setBoxText(s, previous_.*s.previous);
    edited_[static_cast<std::size_t>(box)] = true;
    store(box);
  }
  // Marked once, so the four texts are one step for Undo.
  MarkChanged_();
}

void FilePropertiesPanel::InsertKeyword(const QString& entry) {
  QPlainTextEdit& box = *w_.FileKeywords;
  if (!usable(&box)) return;
  // An entry of a keyword file may carry the separator of the program it came from.
  QString keyword = entry.trimmed();
  while (keyword.endsWith(QLatin1Char(';'))) keyword.chop(1);
  keyword = keyword.trimmed();
  if (keyword.isEmpty()) return;
  box.setFocus();
  const QString text = box.toPlainText();
  const FileProperty& keywords = *FilePropertyOfTag(static_cast<std::uint16_t>(HexWord(slot(Box::Keywords).tag)));
  for (const std::string& item : ExifItems(keywords, text.toStdString())) {
    if (QString::fromStdString(item).compare(keyword, Qt::CaseInsensitive) == 0) return;
  }
  // The keyword becomes an item of its own at the end, whatever the caret:
  // typed into the middle of another item it would merge with it.
  qsizetype end = text.size();
  while (end > 0 && text[end - 1].isSpace()) --end;
  QString insert;
  if (end > 0) insert = text[end - 1] == QLatin1Char(';') ? QStringLiteral(" ") : QStringLiteral("; ");
  insert += keyword;
  QTextCursor caret = box.textCursor();
  caret.setPosition(static_cast<int>(end));
  caret.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
  caret.insertText(insert);
  box.setTextCursor(caret);
}

}  // namespace tessaly
