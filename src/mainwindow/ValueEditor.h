#pragma once
// The value as a person edits it, beside the raw value box of the Current Node
// frame: a choice list for a property whose definition has a table of values,
// a date-and-time or date editor, decimal degrees for a GPS position, an
// exposure time ("1/250 s") or F-number ("f/7.1") with the usual steps, a row
// of stars for a rating. The definition's values table and format choose the
// editor; every other property has the raw box only.
//
// The editor hands the value it was given as a person writes it to its store
// function (NodePanel::StoreWritten), which turns it into the stored form and
// stores it the way the raw box does; a refused value puts the stored one back.
// A choice or a star is stored when it is clicked, a typed editor when it loses
// the focus, on Enter, or when Commit is called (before a save).
#include <QWidget>
#include <functional>
#include <string>

#include "common/Dom.h"

class QComboBox;
class QDateTimeEdit;
class QDoubleSpinBox;
class QStackedLayout;
class QToolButton;

namespace tessaly {

class StarRating;

enum class EditorKind { None, Choice, DateTime, Date, Degrees, Exposure, FNumber, Stars };

// The editor a document element gets by its definition: None for an element
// without a definition, with child elements (a directory), or whose
// definition has no rule an editor reads.
EditorKind EditorKindFor(XmlNode element, XmlNode definition);

// How a value is written for an editor kind, for the message that refuses one:
// "an exposure time such as 1/250 s, 0.5 s or 2 s". The definition gives the
// largest number of degrees (90 for a latitude).
QString WrittenForm(EditorKind kind, XmlNode definition = {});

class ValueEditor : public QWidget {
  Q_OBJECT
 public:
  explicit ValueEditor(QWidget* parent = nullptr);

  // Shows the editor for element by its definition, enabled when editable;
  // false (and hidden) when the element has none.
  bool Show(XmlNode element, XmlNode definition, bool editable);
  // Hides the editor and forgets the element.
  void Clear();
  // Stores a typed value that is not stored yet.
  void Commit();

  EditorKind kind() const { return kind_; }
  // The value as the editor shows it now, the way a person writes it.
  QString writtenText() const;

  // Stores the written value; false when it was refused.
  std::function<bool(const std::string& written)> store;

  QComboBox* NodeChoice = nullptr;
  QDateTimeEdit* NodeDateTime = nullptr;
  QDoubleSpinBox* NodeDegrees = nullptr;
  QComboBox* NodeMeasure = nullptr;  // exposure time or F-number, typed or picked
  StarRating* NodeStars = nullptr;
  QToolButton* Star[5] = {};  // NodeStars' stars

 private:
  void storeIfChanged();

  QStackedLayout* stack_ = nullptr;
  EditorKind kind_ = EditorKind::None;
  // What the editor showed for the stored value; storing it again changes nothing.
  QString shown_;
  bool filling_ = false;
};

}  // namespace tessaly
