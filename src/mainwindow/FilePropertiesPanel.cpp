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
#include "mainwindow/StarRating.h"
#include "mainwindow/TextBoxLines.h"
#include "properties/FileProperty.h"
#include "properties/PropertyCopies.h"
#include "properties/PropertySync.h"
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
          {w_.FileAuthors, kArtistPath, "013B", false, &PropertyTree::AuthorsNode, &MainState::PrevAuthors},
          {w_.FileCopyright, kCopyrightPath, "8298", false, &PropertyTree::CopyrightNode, &MainState::PrevCopyright},
          {w_.FileRating, kRatingPath, "4746", false, &PropertyTree::RatingNode, &MainState::PrevRating},
      }} {
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    // A text the program puts in the box is the element's own; only the user's
    // (or Ditto's) changes are stored.
    auto changed = [this, i] { edited_[i] = !DisplayBusy_; };
    if (auto* line = qobject_cast<QLineEdit*>(slots_[i].box)) {
      connect(line, &QLineEdit::textChanged, this, changed);
    } else if (auto* text = qobject_cast<QPlainTextEdit*>(slots_[i].box)) {
      connect(text, &QPlainTextEdit::textChanged, this, changed);
    } else if (auto* stars = qobject_cast<StarRating*>(slots_[i].box)) {
      // A click is the whole edit: the rating is stored at once.
      connect(stars, &StarRating::picked, this, [this, i] {
        edited_[i] = !DisplayBusy_;
        BoxLeft(static_cast<Box>(i));
      });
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
  return qobject_cast<const StarRating*>(box) != nullptr;
}

QString FilePropertiesPanel::boxText(const Slot& s) const {
  if (auto* stars = qobject_cast<const StarRating*>(s.box)) return QString::number(stars->stars());
  if (s.multiLine) return QString::fromStdString(BoxText(*static_cast<QPlainTextEdit*>(s.box)));
  return static_cast<QLineEdit*>(s.box)->text();
}

void FilePropertiesPanel::setBoxText(const Slot& s, const QString& text) {
  if (auto* stars = qobject_cast<StarRating*>(s.box)) {
    stars->setStars(StarRating::StarsOfText(text));
  } else if (s.multiLine) {
    static_cast<QPlainTextEdit*>(s.box)->setPlainText(text);
  } else {
    static_cast<QLineEdit*>(s.box)->setText(text);
  }
}

void FilePropertiesPanel::BoxLeft(Box box) {
  if (store(box)) MarkChanged_();
}

XmlNode FilePropertiesPanel::elementOf(const std::string& path, const char* tag) {
  // The element may have come in after the tree was built.
  if (XmlNode element = JpegDoc_.selectSingleNode(path)) return element;
  const std::string definitionPath = std::string("/JPEG/Exif/IFD[@id='") + tag + "']";
  const XmlNode definition = RozeRiri_.selectSingleNode(definitionPath);
  PendingFailure failure;
  if (!definition) {
    // The user learns why the value was not stored.
    failure.raise(
        kFailureXml,
        tr("The definitions file has no element %1").arg(QString::fromStdString(definitionPath)).toStdString());
    // The reporter says the context in the windows' language.
    reporter_.ReportError("Create node failed " + path, failure);
    return XmlNode();
  }
  const XmlNode created = CreateNode(JpegDoc_, definition, reporter_, failure);
  // CreateNode has reported its failure; nothing is stored.
  if (failure || !created) return XmlNode();
  return created;
}

bool FilePropertiesPanel::store(Box box) {
  if (DisplayBusy_) return false;
  Slot& s = slot(box);
  bool& edited = edited_[static_cast<std::size_t>(box)];
  if (!edited || !usable(s.box)) return false;
  const std::string text = boxText(s).toStdString();
  XmlNode& member = tree_.*s.member;

  if (!member) {
    // Nothing is created for an empty box, unless the box showed another
    // copy of the property, which only an emptied tag empties on the save.
    const bool empty = text.empty() || (qobject_cast<const StarRating*>(s.box) && text == "0");
    if (empty && !hasOtherCopy(s)) {
      edited = false;
      return false;
    }
    member = elementOf(s.path, s.tag);
    // The box keeps the text; the failure was reported.
    if (!member) return false;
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
  if (!failure) failure.raise(kFailureXml, tr("The text holds a character that cannot be stored").toStdString());
  reporter_.ReportError(tr("Store failed %1").arg(QString::fromUtf8(s.path)).toStdString(), failure);
  return false;
}

namespace {

// A note on the file's copies after a box's own tooltip.
QString WithCopiesNote(const QString& own, const std::string& copiesNote) {
  if (copiesNote.empty()) return own;
  return (own.isEmpty() ? QString() : own + QStringLiteral("\n\n")) + QString::fromStdString(copiesNote);
}

// The property of a box's tag; none for Subject and Comments, which have no other copy.
const FileProperty* PropertyOf(const char* tag) { return FilePropertyOfTag(static_cast<std::uint16_t>(HexWord(tag))); }

}  // namespace

bool FilePropertiesPanel::hasOtherCopy(const Slot& s) const {
  const FileProperty* property = PropertyOf(s.tag);
  if (!property) return false;
  const DocumentCopies copies(JpegDoc_);
  const PropertyCopies& c = copies.of(*property);
  return c.exif || c.xmp || c.iptc;
}

void FilePropertiesPanel::ShowCopies() {
  BusyDisplay busy(DisplayBusy_);
  const DocumentCopies copies(JpegDoc_);
  const ExifTexts now = TakeExifTexts(JpegDoc_);
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    Slot& s = slots_[i];
    const FileProperty* property = PropertyOf(s.tag);
    if (!property) continue;
    PropertyCopies c = copies.of(*property);
    // An edit not saved yet (shown again by Undo or a rebuild) is what the
    // save writes to every copy: the box shows it, not an older copy.
    if (settled_ && ExifTextChanged(*property, now, *settled_)) c = PropertyCopies{c.exif, std::nullopt, std::nullopt};
    // The tree put the tag's own text in the box; only another copy (or the
    // property's other tag, where the file lacks this one) replaces it.
    if (ShownPlace(*property, c).value_or(CopyPlace::Exif) != CopyPlace::Exif || (c.exif && !(tree_.*s.member))) {
      const std::string shown = ShownText(*property, c).value_or("");
      if (s.multiLine) {
        SetBoxLines(*static_cast<QPlainTextEdit*>(s.box), shown);
      } else {
        setBoxText(s, QString::fromStdString(shown));
      }
    }
    s.box->setToolTip(WithCopiesNote(toolTips_[i], CopiesNote(*property, c)));
  }
}

void FilePropertiesPanel::Settled() { settled_ = TakeExifTexts(JpegDoc_); }

void FilePropertiesPanel::Forget() { settled_.reset(); }

void FilePropertiesPanel::LeaveAll() {
  for (std::size_t i = 0; i < slots_.size(); ++i) BoxLeft(static_cast<Box>(i));
}

void FilePropertiesPanel::Remember(MainState& state) const {
  for (const Slot& s : slots_) state.*s.previous = boxText(s);
  state.PrevRemembered = true;
}

void FilePropertiesPanel::Ditto() {
  // Nothing is remembered before a shown file was left: Ditto would empty the boxes.
  if (!previous_.PrevRemembered) return;
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    Slot& s = slots_[i];
    if (!usable(s.box)) continue;
    setBoxText(s, previous_.*s.previous);
    edited_[i] = true;
    store(static_cast<Box>(i));
  }
  // Marked once, so all of it is one step for Undo.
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
