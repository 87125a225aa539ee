/*
 * Edits one element's value in a control picked from its definition's format. Show picks the kind,
 * fills the matching control on the stack and remembers in shown_ what that control would write
 * untouched. The controls' signals and Commit all end in storeIfChanged, which compares
 * writtenText with shown_ and hands a changed text to the store callback; turning that text into
 * the file's form is not done here. filling_ blocks storing while the controls are being filled,
 * so that loading a node is not taken for an edit.
 */
#include "mainwindow/ValueEditor.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QStackedLayout>

#include "actions/ReadableValue.h"
#include "actions/WrittenValue.h"
#include "common/NodeAccess.h"
#include "mainwindow/StarRating.h"

namespace tessaly {

namespace {

QString Text(const std::string& utf8) { return QString::fromStdString(utf8); }

// The steps a photographer picks from; any other value can be typed.
const QStringList& ExposureSteps() {
  // Static, so the list is built on the first call and shared afterwards, which is why a reference
  // can be returned.
  static const QStringList steps{
      QStringLiteral("30 s"),     QStringLiteral("15 s"),     QStringLiteral("8 s"),     QStringLiteral("4 s"),
      QStringLiteral("2 s"),      QStringLiteral("1 s"),      QStringLiteral("1/2 s"),   QStringLiteral("1/4 s"),
      QStringLiteral("1/8 s"),    QStringLiteral("1/15 s"),   QStringLiteral("1/30 s"),  QStringLiteral("1/60 s"),
      QStringLiteral("1/125 s"),  QStringLiteral("1/250 s"),  QStringLiteral("1/500 s"), QStringLiteral("1/1000 s"),
      QStringLiteral("1/2000 s"), QStringLiteral("1/4000 s"), QStringLiteral("1/8000 s")};
  return steps;
}
const QStringList& ApertureSteps() {
  static const QStringList steps{QStringLiteral("f/1.4"), QStringLiteral("f/2"),   QStringLiteral("f/2.8"),
                                 QStringLiteral("f/4"),   QStringLiteral("f/5.6"), QStringLiteral("f/8"),
                                 QStringLiteral("f/11"),  QStringLiteral("f/16"),  QStringLiteral("f/22")};
  return steps;
}

constexpr auto kDateTimeForm = "yyyy-MM-dd HH:mm:ss";
constexpr auto kDateForm = "yyyy-MM-dd";
// The earliest date the editor offers stands for "no date": a camera writes
// blanks or zeros when its clock was not set.
const QDateTime kNotSet(QDate(1800, 1, 1), QTime(0, 0));

}  // namespace

EditorKind EditorKindFor(XmlNode element, XmlNode definition) {
  // Without a definition there is no format to go by, and an element with child elements holds no
  // single value to edit.
  if (!element || !definition || HasChildElement(element)) return EditorKind::None;
  const std::string format = definition.getAttribute("format");
  // A rating, an exposure time and an F-number are edited the same way
  // whatever form the file stores them in; StoredOf writes that form.
  if (format == "stars" || format == "stars-percent") return EditorKind::Stars;
  if (format == "date-time") return EditorKind::DateTime;
  if (format == "date") return EditorKind::Date;
  if (format == "dms") return EditorKind::Degrees;
  if (format == "exposure" || format == "apex-exposure") return EditorKind::Exposure;
  if (format == "fnumber" || format == "apex-fnumber") return EditorKind::FNumber;
  // Tested last, so a format named above keeps its own editor even when the definition has a value
  // table as well. The format "each" gets no list, whatever its table holds.
  if (format != "each" && !ValueTableRows(definition.getAttribute("values")).empty()) return EditorKind::Choice;
  return EditorKind::None;
}

QString WrittenForm(EditorKind kind, XmlNode definition) {
  switch (kind) {
    case EditorKind::Choice:
      return QCoreApplication::translate("tessaly::ValueEditor", "one of the names in the list, or the stored number");
    case EditorKind::DateTime:
      return QCoreApplication::translate("tessaly::ValueEditor", "a date and time such as 2024-07-31 18:05:00");
    case EditorKind::Date:
      return QCoreApplication::translate("tessaly::ValueEditor", "a date such as 2024-07-31");
    case EditorKind::Degrees:
    {
      // The upper limit comes from the definition: a max of "90" gives "from 0 to 90", and without
      // one the text says 180.
      const std::string most = definition ? definition.getAttribute("max") : std::string();
      return QCoreApplication::translate("tessaly::ValueEditor", "decimal degrees from 0 to %1, such as 51.5074")
          .arg(most.empty() ? QStringLiteral("180") : QString::fromStdString(most));
    }
    case EditorKind::Exposure:
      return QCoreApplication::translate("tessaly::ValueEditor", "an exposure time such as 1/250 s, 0.5 s or 2 s");
    case EditorKind::FNumber:
      return QCoreApplication::translate("tessaly::ValueEditor", "an F-number such as f/7.1 or 8");
    case EditorKind::Stars:
      return QCoreApplication::translate("tessaly::ValueEditor", "a rating of 0 to 5 stars");
    case EditorKind::None:
      break;
  }
  return QCoreApplication::translate("tessaly::ValueEditor", "the value as the raw box shows it");
}

ValueEditor::ValueEditor(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("NodeEditor"));
  stack_ = new QStackedLayout(this);
  stack_->setContentsMargins(0, 0, 0, 0);

  NodeChoice = new QComboBox(this);
  NodeChoice->setObjectName(QStringLiteral("NodeChoice"));
  NodeChoice->setToolTip(QCoreApplication::translate(
      "tessaly::ValueEditor", "The value by its name; the raw box below shows what the file stores"));
  NodeChoice->setMaxVisibleItems(20);
  // activated comes from the user's choice only, not from setCurrentIndex, so picking an entry
  // stores it at once.
  connect(NodeChoice, &QComboBox::activated, this, [this] {
    if (filling_) return;
    storeIfChanged();
  });

  NodeDateTime = new QDateTimeEdit(this);
  NodeDateTime->setObjectName(QStringLiteral("NodeDateTime"));
  NodeDateTime->setToolTip(QCoreApplication::translate("tessaly::ValueEditor", "Date and time on the camera's clock"));
  NodeDateTime->setCalendarPopup(true);
  // The special text appears only when the value equals the minimum, so kNotSet must be the
  // minimum for "Not set" to show.
  NodeDateTime->setMinimumDateTime(kNotSet);
  NodeDateTime->setSpecialValueText(QCoreApplication::translate("tessaly::ValueEditor", "Not set"));
  connect(NodeDateTime, &QDateTimeEdit::editingFinished, this, &ValueEditor::storeIfChanged);

  NodeDegrees = new QDoubleSpinBox(this);
  NodeDegrees->setObjectName(QStringLiteral("NodeDegrees"));
  NodeDegrees->setToolTip(QCoreApplication::translate(
      "tessaly::ValueEditor", "Decimal degrees; north or south, east or west is the reference property beside it"));
  NodeDegrees->setRange(0, 180);
  // writtenText uses the same number of decimals, so what is compared and stored is what the box
  // shows: 51.5074 is written as "51.507400".
  NodeDegrees->setDecimals(6);
  NodeDegrees->setSuffix(QStringLiteral("\u00B0"));
  NodeDegrees->setKeyboardTracking(false);
  connect(NodeDegrees, &QDoubleSpinBox::editingFinished, this, &ValueEditor::storeIfChanged);

  NodeMeasure = new QComboBox(this);
  NodeMeasure->setObjectName(QStringLiteral("NodeMeasure"));
  NodeMeasure->setEditable(true);
  // Typed values are not added to the list, which stays the fixed steps.
  NodeMeasure->setInsertPolicy(QComboBox::NoInsert);
  NodeMeasure->setMaxVisibleItems(20);
  connect(NodeMeasure, &QComboBox::activated, this, [this] {
    if (!filling_) storeIfChanged();
  });
  // Typed text is stored on Enter or when the focus leaves. Enter can raise activated as well; the
  // second call finds the text equal to shown_ and stores nothing.
  connect(NodeMeasure->lineEdit(), &QLineEdit::editingFinished, this, &ValueEditor::storeIfChanged);

  NodeStars = new StarRating(this);
  NodeStars->setObjectName(QStringLiteral("NodeStars"));
  for (int i = 0; i < 5; ++i) Star[i] = NodeStars->Star[i];
  connect(NodeStars, &StarRating::picked, this, &ValueEditor::storeIfChanged);

  for (QWidget* editor :
       {static_cast<QWidget*>(NodeChoice), static_cast<QWidget*>(NodeDateTime), static_cast<QWidget*>(NodeDegrees),
        static_cast<QWidget*>(NodeMeasure), static_cast<QWidget*>(NodeStars)})
    stack_->addWidget(editor);
  // Hidden until Show finds an editor for a node.
  hide();
}

bool ValueEditor::Show(XmlNode element, XmlNode definition, bool editable) {
  filling_ = true;
  kind_ = EditorKindFor(element, definition);
  // The text is read only when there is an editor, because with EditorKind::None the element may
  // be null.
  const QString stored = kind_ == EditorKind::None ? QString() : Text(element.text());
  switch (kind_) {
    case EditorKind::None:
      break;
    case EditorKind::Choice: {
      NodeChoice->clear();
      const std::vector<ValueTableRow> rows = ValueTableRows(definition.getAttribute("values"));
      bool listed = false;
      for (const ValueTableRow& row : rows) listed = listed || Text(row.stored) == stored;
      // A value the table does not name is shown as stored, so the list never claims another.
      if (!listed) NodeChoice->addItem(stored, stored);
      // The name is what the user sees, the stored form goes along as item data. writtenText
      // returns the data, so the choice does not depend on the wording of the name.
      for (const ValueTableRow& row : rows) NodeChoice->addItem(Text(row.text), Text(row.stored));
      NodeChoice->setCurrentIndex(NodeChoice->findData(stored));
      stack_->setCurrentWidget(NodeChoice);
      break;
    }
    case EditorKind::DateTime:
    case EditorKind::Date: {
      const bool withTime = kind_ == EditorKind::DateTime;
      NodeDateTime->setDisplayFormat(QLatin1String(withTime ? kDateTimeForm : kDateForm));
      // The readers give the date with colons, as in 2024:07:31, hence a parse pattern different
      // from the display format.
      const std::optional<std::string> iso = withTime ? DateTimeStored(element.text()) : DateStored(element.text());
      QDateTime when;
      if (iso) {
        when = withTime ? QDateTime::fromString(Text(*iso), QStringLiteral("yyyy:MM:dd HH:mm:ss"))
                        : QDateTime(QDate::fromString(Text(*iso), QStringLiteral("yyyy:MM:dd")), QTime(0, 0));
      }
      // A missing or unreadable date becomes kNotSet and shows as "Not set"; left alone, it does
      // not overwrite the stored text.
      NodeDateTime->setDateTime(when.isValid() ? when : kNotSet);
      stack_->setCurrentWidget(NodeDateTime);
      break;
    }
    case EditorKind::Degrees:
      // The maximum must come before the value, since setValue clamps to the range: after a node
      // limited to 90, a value of 120 would otherwise become 90.
      NodeDegrees->setMaximum(MostDegrees(definition));
      // A text that cannot be read as degrees shows as 0. As shown_ then holds "0.000000" too,
      // leaving the box untouched keeps the stored text.
      NodeDegrees->setValue(DegreesOfStored(element.text()).value_or(0));
      stack_->setCurrentWidget(NodeDegrees);
      break;
    case EditorKind::Exposure:
    case EditorKind::FNumber:
      NodeMeasure->clear();
      NodeMeasure->addItems(kind_ == EditorKind::Exposure ? ExposureSteps() : ApertureSteps());
      NodeMeasure->setToolTip(
          kind_ == EditorKind::Exposure
              ? QCoreApplication::translate("tessaly::ValueEditor",
                                            "Exposure time: pick one or type it (1/250, 0.5 s, 2)")
              : QCoreApplication::translate("tessaly::ValueEditor", "F-number: pick one or type it (f/7.1, 7.1)"));
      // Set after the items, because filling an empty combo box selects its first entry; the value
      // need not be among the steps.
      NodeMeasure->setCurrentText(Text(ReadableOf(element, definition).text));
      stack_->setCurrentWidget(NodeMeasure);
      break;
    case EditorKind::Stars: {
      NodeStars->setStars(StarsOfStored(element.text(), definition).value_or(0));
      stack_->setCurrentWidget(NodeStars);
      break;
    }
  }
  // Read back from the control, not taken from the element, so that rounding or another spelling
  // does not count as an edit. A stored 51.50740012 shows as 51.507400, and both sides of the
  // later comparison are "51.507400".
  shown_ = writtenText();
  filling_ = false;
  // Disabling also stops storing, since storeIfChanged tests isEnabled.
  setEnabled(editable);
  setVisible(kind_ != EditorKind::None);
  return kind_ != EditorKind::None;
}

void ValueEditor::Clear() {
  filling_ = true;
  // Set before hide, which can take the focus from a control and raise editingFinished; with kind
  // None that signal stores nothing.
  kind_ = EditorKind::None;
  shown_.clear();
  NodeChoice->clear();
  NodeMeasure->clear();
  filling_ = false;
  hide();
}

// The active control's value in the written form WrittenForm describes. Empty means there is
// nothing to store.
QString ValueEditor::writtenText() const {
  switch (kind_) {
    case EditorKind::None:
      return {};
    case EditorKind::Choice:
      return NodeChoice->currentData().toString();
    case EditorKind::DateTime:
    case EditorKind::Date:
      // The date standing for "Not set" must not leave the editor as a real date, so it is turned
      // into an empty text.
      if (NodeDateTime->dateTime() == kNotSet) return {};
      return NodeDateTime->dateTime().toString(
          QLatin1String(kind_ == EditorKind::DateTime ? kDateTimeForm : kDateForm));
    case EditorKind::Degrees:
      // QString::number writes a decimal point whatever the locale and leaves out the degree sign
      // that the box adds.
      return QString::number(NodeDegrees->value(), 'f', NodeDegrees->decimals());
    case EditorKind::Exposure:
    case EditorKind::FNumber:
      return NodeMeasure->currentText().trimmed();
    case EditorKind::Stars:
      // In words, so that a percentage rating takes it as stars too.
      return NodeStars->stars() == 0 ? QStringLiteral("Not rated") : QStringLiteral("%1 stars").arg(NodeStars->stars());
  }
  return {};
}

// Takes in an edit still open in a control, without waiting for its signal. A value already stored
// is not stored again.
void ValueEditor::Commit() { storeIfChanged(); }

void ValueEditor::storeIfChanged() {
  if (filling_ || kind_ == EditorKind::None || !isEnabled() || !store) return;
  const QString written = writtenText();
  // Only what the user changed is stored; "Not set" is nothing to store.
  if (written.isEmpty() || written == shown_) return;
  // Updated before the callback runs: if store moves the focus or calls Show, a signal raised
  // meanwhile finds nothing changed, and a shown_ set by Show is not overwritten afterwards.
  shown_ = written;
  store(written.toStdString());
}

}  // namespace tessaly
