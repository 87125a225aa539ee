#pragma once
// The "OS Properties" frame: the four file properties Title, Subject, Keywords
// and Comments (tags 9C9B, 9C9F, 9C9E and 9C9C of IFD0, UTF-16 texts) in text
// boxes of their own, the Ditto button that repeats the texts of the file
// shown before, and the keyword list whose entries go into the Keywords box.
//
// Usage (ControlForm), after the PropertyTree, which fills the boxes and the
// elements TitleNode ... KeywordsNode at every build:
//   FilePropertiesPanel os({FileTitle, FileSubject, FileComments, FileKeywords, FilePropPaster, KeywordList},
//                          tree, RozeRiri, JpegDoc, DisplayBusy, state, [this] { MarkChanged(); }, reporter);
// The constructor wires itself: a box losing the focus runs its leaving step,
// Ditto's click runs Ditto, a click on a keyword runs InsertKeyword.
// Commands that save or leave the file call LeaveAll() first, because a focus
// change made by the program sends no focus-out while the window is inactive.
//
// Leaving a box stores its text in the tag's element (created from its
// definition when the file has none yet, unless the box is empty) and marks the
// file changed when the text differs. Only a box the user changed since the
// program filled it is stored, so a text the box cannot show exactly (a lone
// carriage return, say) is never rewritten by merely passing through the box.
#include <QObject>
#include <QString>
#include <array>
#include <functional>

#include "common/Dom.h"

class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace tessaly {

class ErrorReporter;
class PropertyTree;
struct MainState;

struct FilePropertiesWidgets {
  QLineEdit* FileTitle = nullptr;
  QLineEdit* FileSubject = nullptr;
  QPlainTextEdit* FileComments = nullptr;
  QPlainTextEdit* FileKeywords = nullptr;
  QPushButton* FilePropPaster = nullptr;
  QListWidget* KeywordList = nullptr;
};

class FilePropertiesPanel : public QObject {
  Q_OBJECT
 public:
  enum class Box { Title, Subject, Comments, Keywords };

  // previous: where SaveIfChanged remembers PrevTitle ... PrevKeywords.
  FilePropertiesPanel(const FilePropertiesWidgets& widgets, PropertyTree& tree, const XmlDocument& RozeRiri,
                      XmlDocument& JpegDoc, bool& DisplayBusy, const MainState& previous,
                      std::function<void()> MarkChanged, ErrorReporter& reporter, QObject* parent = nullptr);

  // The leaving step of one box.
  void BoxLeft(Box box);
  // The leaving step of all four boxes: stores every pending edit.
  void LeaveAll();
  // Repeats the four texts of the shown file left last and stores them; marks
  // the file changed. Does nothing before such a file was left (the window
  // keeps the button disabled then).
  void Ditto();
  // Adds the keyword list's entry to FileKeywords as an item of its own at the
  // end ("; " before it unless the text ends in ";"), unless the box holds it
  // already; a ";" the entry ends with is no part of the keyword.
  void InsertKeyword(const QString& entry);
  // Title and Keywords as Windows shows them: where the file's XMP packet or
  // IPTC record comes first for Windows (dc:subject, then IPTC Keywords, then
  // XPKeywords; XPTitle, then dc:title), its text replaces the tag's in the
  // box; when the copies disagree, the box's tooltip names them. The tree runs
  // this after every build.
  void ShowCopies();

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
  std::array<Slot, 4> slots_;
  // Boxes changed by the user (or by Ditto) since the program last filled them.
  std::array<bool, 4> edited_{};
  // The boxes' own tooltips, without a note on the file's copies.
  std::array<QString, 4> toolTips_;
};

}  // namespace tessaly
