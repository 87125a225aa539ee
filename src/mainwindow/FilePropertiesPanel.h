#pragma once
// The "OS Properties" frame: the four file properties Title, Subject, Keywords
// and Comments (tags 9C9B, 9C9F, 9C9E and 9C9C of IFD0, UTF-16 texts), the
// Authors (Artist, 013B) and the Copyright (8298) in text boxes of their own,
// the Rating (4746) as a row of stars, the Ditto button that repeats the
// properties of the file shown before, and the keyword list whose entries go
// into the Keywords box. A save writes Keywords, Title, Authors, Copyright and
// Rating to the other copies the file has (XPAuthor, RatingPercent, XMP, IPTC).
//
// Usage (ControlForm), after the PropertyTree, which fills the boxes and the
// elements TitleNode ... RatingNode at every build:
//   FilePropertiesPanel os({FileTitle, FileSubject, FileComments, FileKeywords, FilePropPaster, KeywordList,
//                           FileAuthors, FileCopyright, FileRating},
//                          tree, RozeRiri, JpegDoc, DisplayBusy, state, [this] { MarkChanged(); }, reporter);
// The constructor wires itself: a box losing the focus runs its leaving step,
// a click on a star runs the rating's at once, Ditto's click runs Ditto, a
// click on a keyword runs InsertKeyword. CurrentFile calls Remember when it
// leaves a shown file.
// Commands that save or leave the file call LeaveAll() first, because a focus
// change made by the program sends no focus-out while the window is inactive.
//
// Leaving a box stores its text in the tag's element (created from its
// definition when the file has none yet) and marks the file changed when the
// text differs. Nothing is created for an empty box (a rating of no stars)
// unless the file holds the property in another copy, which the save then
// empties too. Only a box the user changed since the program filled it is
// stored, so a text the box cannot show exactly (a lone carriage return, say)
// is never rewritten by merely passing through the box. The stars are one more
// box whose text is the number of stars, "0" for none.
#include <QObject>
#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "common/Dom.h"
#include "properties/PropertySync.h"

class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace tessaly {

class ErrorReporter;
class PropertyTree;
class StarRating;
struct MainState;

struct FilePropertiesWidgets {
  QLineEdit* FileTitle = nullptr;
  QLineEdit* FileSubject = nullptr;
  QPlainTextEdit* FileComments = nullptr;
  QPlainTextEdit* FileKeywords = nullptr;
  QPushButton* FilePropPaster = nullptr;
  QListWidget* KeywordList = nullptr;
  QLineEdit* FileAuthors = nullptr;
  QLineEdit* FileCopyright = nullptr;
  StarRating* FileRating = nullptr;
};

class FilePropertiesPanel : public QObject {
  Q_OBJECT
 public:
  // In the order Ditto repeats them.
  enum class Box { Title, Subject, Comments, Keywords, Authors, Copyright, Rating };

  // previous: where Remember keeps PrevTitle ... PrevRating.
  FilePropertiesPanel(const FilePropertiesWidgets& widgets, PropertyTree& tree, const XmlDocument& RozeRiri,
                      XmlDocument& JpegDoc, bool& DisplayBusy, const MainState& previous,
                      std::function<void()> MarkChanged, ErrorReporter& reporter, QObject* parent = nullptr);

  // The leaving step of one box.
  void BoxLeft(Box box);
  // The leaving step of all boxes: stores every pending edit.
  void LeaveAll();
  // The boxes as they are now, for Ditto on the next file.
  void Remember(MainState& state) const;
  // Repeats the boxes of the shown file left last and stores them; marks the
  // file changed. Does nothing before such a file was left (the window keeps
  // the button disabled then).
  void Ditto();
  // Adds the keyword list's entry to FileKeywords as an item of its own at the
  // end ("; " before it unless the text ends in ";"), unless the box holds it
  // already; a ";" the entry ends with is no part of the keyword.
  void InsertKeyword(const QString& entry);
  // Title, Keywords, Authors, Copyright and Rating as Windows shows them:
  // where the file's XMP packet or IPTC record comes first for Windows
  // (dc:subject, then IPTC Keywords, then XPKeywords; XPTitle, then dc:title;
  // xmp:Rating, then Rating), its value replaces the tag's in the box; when
  // the copies disagree, the box's tooltip names them. The tree runs this
  // after every build.
  void ShowCopies();
  // The document now holds what the file holds (it was read or saved): an
  // Exif text that differs from it later is an edit the save writes to every
  // copy, and ShowCopies shows it so. Forget: the document is being left.
  void Settled();
  void Forget();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Slot {
    QWidget* box;
    const char* path;  // element path in the document
    const char* tag;
    bool multiLine;
    XmlNode PropertyTree::*member;
    QString MainState::*previous;
  };
  Slot& slot(Box box) { return slots_[static_cast<std::size_t>(box)]; }
  // The leaving step without the mark: true when the box's text went into the document.
  bool store(Box box);
  // The element at path, created from the definition of tag when the
  // document has none; none (reported) when it cannot be created.
  XmlNode elementOf(const std::string& path, const char* tag);
  // Whether the file holds the slot's property in a copy other than its tag.
  bool hasOtherCopy(const Slot& s) const;
  QString boxText(const Slot& s) const;
  void setBoxText(const Slot& s, const QString& text);
  static bool usable(const QWidget* box);

  FilePropertiesWidgets w_;
  PropertyTree& tree_;
  const XmlDocument& RozeRiri_;
  XmlDocument& JpegDoc_;
  bool& DisplayBusy_;
  const MainState& previous_;
  std::function<void()> MarkChanged_;
  ErrorReporter& reporter_;
  std::array<Slot, 7> slots_;
  // Boxes changed by the user (or by Ditto) since the program last filled them.
  std::array<bool, 7> edited_{};
  // The boxes' own tooltips, without a note on the file's copies.
  std::array<QString, 7> toolTips_;
  // The Exif texts of the file as read or saved last; none before that.
  std::optional<ExifTexts> settled_;
};

}  // namespace tessaly
