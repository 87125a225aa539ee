#include "mainwindow/MainControls.h"

#include <QCoreApplication>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QToolButton>
#include <QTreeWidget>
#include <array>
#include <type_traits>

#include "common/desktop/PictureBox.h"
#include "common/desktop/Twips.h"
#include "mainwindow/FileListModel.h"
#include "mainwindow/StarRating.h"
#include "mainwindow/ThumbnailStrip.h"
#include "mainwindow/ValueEditor.h"

namespace tessaly {

namespace {

// Left, top, width, height in twips, relative to the client area or the frame.
constexpr std::array kPlaces{
    Place{"FilesFoundList", 150, 150, 5595, 315},
    Place{"FileFinder", 5805, 150, 900, 315},
    Place{"FilePickerPrev", 6750, 150, 315, 315},
    Place{"FileSaver", 7065, 150, 555, 315},
    Place{"FilePickerNext", 7665, 150, 315, 315},
    Place{"SaveWarning", 6720, 105, 1335, 405},
    Place{"FileReset", 8250, 150, 795, 315},
    Place{"SlideShower", 9120, 150, 1005, 315},
    Place{"BatchShower", 9720, 150, 795, 315},
    Place{"KeywordLoader", 10200, 150, 1335, 315},
    Place{"KeywordList", 10185, 570, 1335, 6660},
    // The thumbnail strip's row lies between the button row and the columns
    // below it, which the layout pass moves down by its height.
    Place{"ThumbnailStrip", 150, 540, 9960, 1500},
    Place{"NodeTree", 150, 555, 2970, 3660},
    Place{"Image1", 150, 4275, 2955, 2955},
    Place{"OSFrame", 3390, 600, 6720, 2670},
    Place{"NodeFrame", 3390, 3285, 6720, 3960},
    // Inside OSFrame.
    // The title's box begins two pixels later than designed, so that
    // "Título:" fits before it.
    Place{"Label2", 90, 345, 390, 270},
    Place{"FileTitle", 525, 345, 2415, 285},
    Place{"Label6", 3075, 345, 645, 270},
    Place{"FileSubject", 3705, 345, 2910, 285},
    Place{"Label5", 75, 600, 750, 270},
    Place{"FileComments", 75, 855, 2895, 660},
    Place{"Label7", 3075, 615, 750, 270},
    Place{"FileKeywords", 3075, 855, 3540, 660},
    // One row each below the two boxes, as wide as both: a list of authors and
    // a copyright notice are long. The captions have room for the longer
    // words other languages use ("Derechos de autor:").
    Place{"AuthorsLabel", 90, 1605, 1500, 270},
    Place{"FileAuthors", 1605, 1590, 5010, 285},
    Place{"CopyrightLabel", 90, 1935, 1500, 270},
    Place{"FileCopyright", 1605, 1920, 5010, 285},
    Place{"RatingLabel", 90, 2295, 1500, 270},
    Place{"FileRating", 1605, 2250, 3000, 360},
    Place{"FilePropPaster", 5805, -15, 810, 300},
    // Inside NodeFrame.
    // The value row holds the editor of a value as a person writes it, so it
    // is an editor's height and the value box begins below it.
    Place{"Label3", 150, 255, 525, 360},
    Place{"NodeReadable", 750, 255, 4320, 360},
    Place{"NodeEditor", 750, 255, 4320, 360},
    Place{"ViewHexOpt", 5145, 308, 1425, 255},
    Place{"NodeText", 120, 660, 6450, 3135},
    Place{"Image2", 150, 660, 2025, 1740},
    Place{"NodeHelp", 120, 3840, 6450, 600},
    Place{"NodeIDL", 105, 4515, 345, 270},
    Place{"NodeID", 510, 4515, 540, 255},
    Place{"NodeDatatypeLabel", 1260, 4515, 750, 270},
    Place{"NodeDataType", 2055, 4530, 2250, 255},
    Place{"NodeAdder", 4470, 4470, 960, 345},
    Place{"NodeDeleter", 5445, 4470, 1110, 345},
};

// Ties a widget's object name to its row in kPlaces: the same string names the widget and finds
// its position, so the two cannot drift apart.
class Builder {
 public:
  Builder(const Twips& twips) : twips_(twips) {}

  // The new widget belongs to its parent. The order of calls matters, because a later sibling is
  // stacked above an earlier one and the default tab order follows creation.
  template <typename W>
  W* make(QWidget* parent, const char* name, const QString& caption = {}, const QString& tooltip = {}) {
    auto* widget = new W(parent);
    widget->setObjectName(QLatin1String(name));
    // Widget types without setText still compile here, but a caption given to one is silently
    // dropped. That is why the group boxes get their titles through setTitle after they are made.
    if constexpr (requires { widget->setText(caption); }) {
      if (!caption.isEmpty()) widget->setText(caption);
    }
    if (!tooltip.isEmpty()) widget->setToolTip(tooltip);
    // A name that has no row in kPlaces comes back as an empty rectangle, not as an error, so a
    // new control needs its row added there too.
    const QRectF place = DesignedPlace(QLatin1String(name));
    // Ditto is designed a pixel above its frame's top edge, where the frame
    // would cut it off: it sits on the edge instead.
    widget->setGeometry(twips_.rect(place.left(), std::max(0.0, place.top()), place.width(), place.height()));
    return widget;
  }

 private:
  // Held by reference, so a Builder must not outlive the Twips it was given.
  const Twips& twips_;
};

// Keeps the tree's one column at least as wide as the visible area, so that
// the highlight of the current row runs across the whole tree while the column
// still grows with its longest label.
class ColumnFillsTree : public QObject {
 public:
  // The tree is both parent and target, so the filter lives exactly as long as the tree and needs
  // no other owner. It watches the viewport because that also shrinks when a vertical scroll bar
  // appears, while the tree itself keeps its size.
  explicit ColumnFillsTree(QTreeWidget* tree) : QObject(tree), tree_(tree) {
    tree->viewport()->installEventFilter(this);
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == tree_->viewport() && event->type() == QEvent::Resize)
      tree_->header()->setMinimumSectionSize(tree_->viewport()->width());
    // The event is only observed: passing it on lets the viewport carry out its own resize.
    return QObject::eventFilter(watched, event);
  }

 private:
  QTreeWidget* tree_;
};

// The labels of one parent share their room with the controls beside them.
// A label ends where the next control below it or to its right begins (the
// design lets a few twips overlap, a pixel on the screen); a caption in a
// wider font than the window was designed for gets the room it needs to the
// right as far as the next control, then to the left as far as the previous
// one, instead of being cut off or running under its neighbour.
void fitLabels(QWidget& parent) {
  const QList<QWidget*> controls = parent.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  for (QWidget* control : controls) {
    auto* label = qobject_cast<QLabel*>(control);
    if (!label) continue;
    QRect r = label->geometry();
    // A control that reaches a little into the label from above or below: the label gives way.
    for (QWidget* other : controls) {
      const QRect o = other->geometry();
      if (other == label || !o.intersects(r)) continue;
      const int shared = std::min(o.bottom(), r.bottom()) - std::max(o.top(), r.top()) + 1;
      if (shared * 2 > r.height()) continue;  // beside the label, not above or below it
      if (o.top() > r.top()) {
        r.setBottom(o.top() - 1);
      } else {
        r.setTop(o.bottom() + 1);
      }
    }
    int leftLimit = parent.contentsRect().left(), rightLimit = parent.contentsRect().right() + 1;
    for (QWidget* other : controls) {
      const QRect o = other->geometry();
      if (other == label || o.bottom() < r.top() || o.top() > r.bottom()) continue;
      if (o.left() > r.left()) rightLimit = std::min(rightLimit, o.left());
      if (o.left() < r.left()) leftLimit = std::max(leftLimit, o.right() + 1);
    }
    // A pixel beyond the text's advance: the last letter's edge may reach it.
    const int needed = label->text().isEmpty() ? 0 : label->sizeHint().width() + 1;
    r.setWidth(std::min(std::max(r.width(), needed), rightLimit - r.left()));
    if (needed > r.width()) {
      const int left = std::max(leftLimit, rightLimit - needed);
      r.setLeft(left);
      r.setWidth(std::min(needed, rightLimit - left));
    }
    label->setGeometry(r);
  }
}

// The menu owns the action. Without a shortcut argument the key sequence is empty and none is
// assigned.
QAction* addItem(QMenu* menu, const char* name, const QString& caption, const QKeySequence& shortcut = {}) {
  QAction* action = menu->addAction(caption);
  action->setObjectName(QLatin1String(name));
  if (!shortcut.isEmpty()) action->setShortcut(shortcut);
  return action;
}

QAction* addCheckItem(QMenu* menu, const char* name, const QString& caption) {
  QAction* action = addItem(menu, name, caption);
  // A checkable action starts unchecked, so the caller has to apply the stored option state.
  action->setCheckable(true);
  return action;
}

QMenu* addMenu(QMenuBar* bar, const char* name, const QString& caption) {
  QMenu* menu = bar->addMenu(caption);
  menu->setObjectName(QLatin1String(name));
  return menu;
}

}  // namespace

namespace {
// The widths, in twips, that the captions of the buttons across the top need
// beyond their designed places in the windows' language (German is the
// longest); the layout gives them that room.
QHash<QString, double>& CaptionWidths() {
  static QHash<QString, double> widths;
  return widths;
}

void FitCaptions(std::initializer_list<QPushButton*> buttons, const Twips& twips) {
  for (QPushButton* button : buttons) {
    QStyleOptionButton option;
    option.initFrom(button);
    const int margins = 2 * button->style()->pixelMetric(QStyle::PM_ButtonMargin, &option, button);
    const int needed = button->fontMetrics().horizontalAdvance(QString(button->text()).remove(QLatin1Char('&'))) + margins;
    if (needed <= button->width()) continue;
    CaptionWidths().insert(button->objectName(), twips.toTwips(needed));
    button->resize(needed, button->height());
  }
}
}  // namespace

QRectF DesignedPlace(const QString& controlName) {
  const Place* p = FindPlace(kPlaces, controlName);
  if (!p) return {};
  return QRectF(p->left, p->top, std::max<double>(p->width, CaptionWidths().value(controlName)), p->height);
}

MainControls CreateMainControls(QMainWindow& window, const Twips& twips) {
  MainControls c;
  Builder b(twips);
  CaptionWidths().clear();

  c.client = new QWidget(&window);
  c.client->setObjectName(QStringLiteral("ClientArea"));
  window.setCentralWidget(c.client);
  QWidget* w = c.client;

  c.FilesFoundList = b.make<QComboBox>(w, "FilesFoundList", {}, QCoreApplication::translate("tessaly::ControlForm", "List of images found"));
  c.FilesFoundList->setEditable(false);
  c.FilesFoundList->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  // A folder of 100,000 photos opens its list at once: the paths are the
  // model's rows, and the drop-down measures one row for all.
  c.FoundFiles = new FileListModel(c.FilesFoundList);
  c.FilesFoundList->setModel(c.FoundFiles);
  c.FilesFoundList->setView(new FileListPopup(c.FilesFoundList));
  // A drop-down drawn as a menu over the box measures every row when it opens;
  // as a list below the box it measures the rows it shows.
  c.FilesFoundList->setStyleSheet(QStringLiteral("QComboBox#FilesFoundList { combobox-popup: 0; }"));
  c.Thumbnails = new ThumbnailStrip(*c.FoundFiles, *c.FilesFoundList, w);
  const QRectF strip = DesignedPlace(QStringLiteral("ThumbnailStrip"));
  c.Thumbnails->setGeometry(twips.rect(strip.left(), strip.top(), strip.width(), strip.height()));
  c.FileFinder = b.make<QPushButton>(w, "FileFinder", QCoreApplication::translate("tessaly::ControlForm", "Find Files"),
                                     QCoreApplication::translate("tessaly::ControlForm", "Select & scan a folder for image files"));
  c.FilePickerPrev = b.make<QToolButton>(w, "FilePickerPrev", {}, QCoreApplication::translate("tessaly::ControlForm", "Save & show previous image in list"));
  c.FilePickerPrev->setIcon(window.style()->standardIcon(QStyle::SP_ArrowLeft));
  c.FileSaver =
      b.make<QPushButton>(w, "FileSaver", QCoreApplication::translate("tessaly::ControlForm", "&Save"), QCoreApplication::translate("tessaly::ControlForm", "Save changes made to this file"));
  c.FilePickerNext = b.make<QToolButton>(w, "FilePickerNext", {}, QCoreApplication::translate("tessaly::ControlForm", "Save & show next image in list"));
  c.FilePickerNext->setIcon(window.style()->standardIcon(QStyle::SP_ArrowRight));
  c.FileReset = b.make<QPushButton>(w, "FileReset", QCoreApplication::translate("tessaly::ControlForm", "&Reset"),
                                    QCoreApplication::translate("tessaly::ControlForm", "Undo ALL changes made to this file"));
  c.SlideShower = b.make<QPushButton>(w, "SlideShower", QCoreApplication::translate("tessaly::ControlForm", "S&lide Show"),
                                      QCoreApplication::translate("tessaly::ControlForm", "Show files listed in a slide-show"));
  c.BatchShower =
      b.make<QPushButton>(w, "BatchShower", QCoreApplication::translate("tessaly::ControlForm", "&Batch"), QCoreApplication::translate("tessaly::ControlForm", "Change all files listed"));
  FitCaptions({c.FileFinder, c.FileSaver, c.FileReset, c.SlideShower, c.BatchShower}, twips);
  // The red outline lies over the edges of the three buttons it frames: a few
  // twips around them are less than a pixel, so beneath them it would not show.
  // It lets every click through to the buttons.
  c.SaveWarning = b.make<QFrame>(w, "SaveWarning");
  c.SaveWarning->setFrameShape(QFrame::NoFrame);
  c.SaveWarning->setStyleSheet(
      QStringLiteral("QFrame#SaveWarning { border: 2px solid red; background: transparent; }"));
  c.SaveWarning->setAttribute(Qt::WA_TransparentForMouseEvents);
  c.SaveWarning->hide();
  c.KeywordLoader = b.make<QPushButton>(w, "KeywordLoader", QCoreApplication::translate("tessaly::ControlForm", "&Keywords"),
                                        QCoreApplication::translate("tessaly::ControlForm", "Load a different keyword list from a file"));
  c.KeywordList = b.make<QListWidget>(w, "KeywordList", {}, QCoreApplication::translate("tessaly::ControlForm", "Your list of favourite keywords"));
  c.NodeTree = b.make<QTreeWidget>(w, "NodeTree", {}, QCoreApplication::translate("tessaly::ControlForm", "File Property Tree"));
  c.NodeTree->setHeaderHidden(true);
  c.NodeTree->setColumnCount(1);
  c.NodeTree->setSortingEnabled(false);
  // The column takes the width of its longest label and the tree scrolls
  // sideways, so that a label in the narrow tree is never cut short.
  c.NodeTree->header()->setStretchLastSection(false);
  c.NodeTree->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  new ColumnFillsTree(c.NodeTree);
  c.Image1 = b.make<PictureBox>(w, "Image1", {}, QCoreApplication::translate("tessaly::ControlForm", "Left click to open, right click for properties"));
  c.Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  c.OSFrame = b.make<QGroupBox>(w, "OSFrame");
  c.OSFrame->setTitle(QCoreApplication::translate("tessaly::ControlForm", "OS Properties"));
  QWidget* os = c.OSFrame;
  c.Label2 = b.make<QLabel>(os, "Label2", QCoreApplication::translate("tessaly::ControlForm", "Title:"));
  c.FileTitle = b.make<QLineEdit>(os, "FileTitle");
  c.Label6 = b.make<QLabel>(os, "Label6", QCoreApplication::translate("tessaly::ControlForm", "Subject:"));
  c.FileSubject = b.make<QLineEdit>(os, "FileSubject");
  c.Label5 = b.make<QLabel>(os, "Label5", QCoreApplication::translate("tessaly::ControlForm", "Comments"));
  c.FileComments = b.make<QPlainTextEdit>(os, "FileComments");
  c.Label7 = b.make<QLabel>(os, "Label7", QCoreApplication::translate("tessaly::ControlForm", "Keywords"));
  c.FileKeywords = b.make<QPlainTextEdit>(os, "FileKeywords");
  c.AuthorsLabel = b.make<QLabel>(os, "AuthorsLabel", QCoreApplication::translate("tessaly::ControlForm", "Authors:"));
  c.FileAuthors = b.make<QLineEdit>(os, "FileAuthors", {},
                                    QCoreApplication::translate("tessaly::ControlForm", "Several authors are separated by ;"));
  c.CopyrightLabel = b.make<QLabel>(os, "CopyrightLabel", QCoreApplication::translate("tessaly::ControlForm", "Copyright:"));
  c.FileCopyright = b.make<QLineEdit>(os, "FileCopyright");
  c.RatingLabel = b.make<QLabel>(os, "RatingLabel", QCoreApplication::translate("tessaly::ControlForm", "Rating:"));
  c.FileRating = b.make<StarRating>(os, "FileRating");
  c.FilePropPaster =
      b.make<QPushButton>(os, "FilePropPaster", QCoreApplication::translate("tessaly::ControlForm", "Ditto"), QCoreApplication::translate("tessaly::ControlForm", "Repeat from previous image"));
  for (QPlainTextEdit* box : {c.FileComments, c.FileKeywords}) {
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setTabChangesFocus(true);
  }

  c.NodeFrame = b.make<QGroupBox>(w, "NodeFrame");
  c.NodeFrame->setTitle(QCoreApplication::translate("tessaly::ControlForm", "Current Node"));
  QWidget* nf = c.NodeFrame;
  c.Label3 = b.make<QLabel>(nf, "Label3", QCoreApplication::translate("tessaly::ControlForm", "Value"));
  c.NodeReadable = b.make<QLabel>(nf, "NodeReadable", {}, QCoreApplication::translate("tessaly::ControlForm", "The value as a person reads it"));
  c.NodeEditor = b.make<ValueEditor>(nf, "NodeEditor");
  c.NodeEditor->hide();
  c.ViewHexOpt = b.make<QCheckBox>(nf, "ViewHexOpt", QCoreApplication::translate("tessaly::ControlForm", "Show as Hex?"),
                                   QCoreApplication::translate("tessaly::ControlForm", "Translate to hexadecimal code?"));
  c.NodeText = b.make<QPlainTextEdit>(nf, "NodeText", {}, QCoreApplication::translate("tessaly::ControlForm", "Value of property selected in tree"));
  c.NodeText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  c.NodeText->setTabChangesFocus(true);
  // Created after NodeText, so the thumbnail lies over the box's upper left.
  c.Image2 = b.make<PictureBox>(nf, "Image2");
  c.Image2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  c.Image2->hide();
  c.NodeHelp = b.make<QPlainTextEdit>(nf, "NodeHelp");
  c.NodeHelp->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  c.NodeHelp->setReadOnly(true);
  c.NodeHelp->setTabChangesFocus(true);
  {
    QPalette palette = c.NodeHelp->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::ToolTipBase));
    palette.setColor(QPalette::Text, palette.color(QPalette::ToolTipText));
    c.NodeHelp->setPalette(palette);
  }
  c.NodeIDL = b.make<QLabel>(nf, "NodeIDL", QCoreApplication::translate("tessaly::ControlForm", "ID"));
  c.NodeID = b.make<QLabel>(nf, "NodeID", {}, QCoreApplication::translate("tessaly::ControlForm", "Name of current file"));
  c.NodeDatatypeLabel = b.make<QLabel>(nf, "NodeDatatypeLabel", QCoreApplication::translate("tessaly::ControlForm", "Data type"));
  c.NodeDataType = b.make<QLabel>(nf, "NodeDataType", {}, QCoreApplication::translate("tessaly::ControlForm", "Name of current file"));
  c.NodeAdder = b.make<QPushButton>(nf, "NodeAdder", QCoreApplication::translate("tessaly::ControlForm", "&Add Node"), QCoreApplication::translate("tessaly::ControlForm", "Add new node"));
  c.NodeDeleter = b.make<QPushButton>(nf, "NodeDeleter", QCoreApplication::translate("tessaly::ControlForm", "&Delete Node"),
                                      QCoreApplication::translate("tessaly::ControlForm", "CAUTION: use at own risk!"));

  for (QWidget* parent : std::initializer_list<QWidget*>{c.OSFrame, c.NodeFrame}) fitLabels(*parent);

  QMenuBar* bar = window.menuBar();
  c.menuFile = addMenu(bar, "menuFile", QCoreApplication::translate("tessaly::ControlForm", "&File"));
  c.menuFileSave = addItem(c.menuFile, "menuFileSave", QCoreApplication::translate("tessaly::ControlForm", "&Save"), QKeySequence(Qt::CTRL | Qt::Key_S));
  c.menuFileSaveXML = addItem(c.menuFile, "menuFileSaveXML", QCoreApplication::translate("tessaly::ControlForm", "Save &XML"), QKeySequence(Qt::Key_F12));
  c.menuFileReset = addItem(c.menuFile, "menuFileReset", QCoreApplication::translate("tessaly::ControlForm", "&Reset"), QKeySequence(Qt::CTRL | Qt::Key_R));
  c.menuGenerate =
      addItem(c.menuFile, "menuGenerate", QCoreApplication::translate("tessaly::ControlForm", "&Generate Report"), QKeySequence(Qt::CTRL | Qt::Key_G));
  c.menuFileExit = addItem(c.menuFile, "menuFileExit", QCoreApplication::translate("tessaly::ControlForm", "&Exit"));
  c.menuEdit = addMenu(bar, "menuEdit", QCoreApplication::translate("tessaly::ControlForm", "&Edit"));
  c.menuEditUndo = addItem(c.menuEdit, "menuEditUndo", QCoreApplication::translate("tessaly::ControlForm", "&Undo"), QKeySequence(Qt::CTRL | Qt::Key_Z));
  c.menuEditRedo =
      addItem(c.menuEdit, "menuEditRedo", QCoreApplication::translate("tessaly::ControlForm", "&Redo"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
  c.menuEdit->addSeparator();
  c.menuEditAdd = addItem(c.menuEdit, "menuEditAdd", QCoreApplication::translate("tessaly::ControlForm", "&Add Property..."), QKeySequence(Qt::Key_Insert));
  c.menuEditDelete =
      addItem(c.menuEdit, "menuEditDelete", QCoreApplication::translate("tessaly::ControlForm", "&Delete Property"), QKeySequence(QKeySequence::Delete));
  // Delete is a text box's own key: it deletes a property only from the tree.
  c.menuEditDelete->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  c.NodeTree->addAction(c.menuEditDelete);
  c.menuOptions = addMenu(bar, "menuOptions", QCoreApplication::translate("tessaly::ControlForm", "&Options"));
  c.menuDecodeMaker = addCheckItem(c.menuOptions, "menuDecodeMaker", QCoreApplication::translate("tessaly::ControlForm", "Keep &Maker Notes?"));
  c.menuDecodeThumb = addCheckItem(c.menuOptions, "menuDecodeThumb", QCoreApplication::translate("tessaly::ControlForm", "Keep &Thumbnails?"));
  c.menuDecodeExif1 = addCheckItem(c.menuOptions, "menuDecodeExif1", QCoreApplication::translate("tessaly::ControlForm", "Keep &Non-standard Exif?"));
  c.menuShowTechnical = addCheckItem(c.menuOptions, "menuShowTechnical", QCoreApplication::translate("tessaly::ControlForm", "Show Technical &Data?"));
  c.menuImage = addMenu(bar, "menuImage", QCoreApplication::translate("tessaly::ControlForm", "&Image"));
  c.menuImageOpen = addItem(c.menuImage, "menuImageOpen", QCoreApplication::translate("tessaly::ControlForm", "&Open"), QKeySequence(Qt::CTRL | Qt::Key_O));
  c.menuImageProps =
      addItem(c.menuImage, "menuImageProps", QCoreApplication::translate("tessaly::ControlForm", "OS &Properties"), QKeySequence(Qt::CTRL | Qt::Key_P));
  c.menuImage->addSeparator();
  c.menuImageNext = addItem(c.menuImage, "menuImageNext", QCoreApplication::translate("tessaly::ControlForm", "&Next Image"));
  c.menuImageNext->setShortcuts({QKeySequence(Qt::ALT | Qt::Key_Right), QKeySequence(Qt::Key_PageDown)});
  c.menuImagePrevious = addItem(c.menuImage, "menuImagePrevious", QCoreApplication::translate("tessaly::ControlForm", "P&revious Image"));
  c.menuImagePrevious->setShortcuts({QKeySequence(Qt::ALT | Qt::Key_Left), QKeySequence(Qt::Key_PageUp)});
  c.menuImageMap =
      addItem(c.menuImage, "menuImageMap", QCoreApplication::translate("tessaly::ControlForm", "Show on &Map"), QKeySequence(Qt::CTRL | Qt::Key_M));
  c.menuHelp = addMenu(bar, "menuHelp", QCoreApplication::translate("tessaly::ControlForm", "&Help"));
  c.menuHelpAbout = addItem(c.menuHelp, "menuHelpAbout", QCoreApplication::translate("tessaly::ControlForm", "&About"));
  c.menuHelpContents = addItem(c.menuHelp, "menuHelpContents", QCoreApplication::translate("tessaly::ControlForm", "&Contents"), QKeySequence::HelpContents);

  // What a screen reader announces: the caption beside a box (its buddy,
  // which also takes the focus to the box by the caption's mnemonic) or a
  // name of its own for a control without a caption.
  c.Label2->setBuddy(c.FileTitle);
  c.Label6->setBuddy(c.FileSubject);
  c.Label5->setBuddy(c.FileComments);
  c.Label7->setBuddy(c.FileKeywords);
  c.AuthorsLabel->setBuddy(c.FileAuthors);
  c.CopyrightLabel->setBuddy(c.FileCopyright);
  c.RatingLabel->setBuddy(c.FileRating->Star[0]);
  c.Label3->setBuddy(c.NodeText);
  const auto name = [](QWidget* w, const char* text) {
    w->setAccessibleName(QCoreApplication::translate("tessaly::ControlForm", text));
  };
  name(c.FilesFoundList, QT_TRANSLATE_NOOP("tessaly::ControlForm", "Files found"));
  name(c.FilePickerPrev, QT_TRANSLATE_NOOP("tessaly::ControlForm", "Previous image"));
  name(c.FilePickerNext, QT_TRANSLATE_NOOP("tessaly::ControlForm", "Next image"));
  name(c.KeywordList, QT_TRANSLATE_NOOP("tessaly::ControlForm", "Keyword list"));
  name(c.NodeTree, QT_TRANSLATE_NOOP("tessaly::ControlForm", "Properties"));
  name(c.NodeHelp, QT_TRANSLATE_NOOP("tessaly::ControlForm", "Help on the property"));
  name(c.Image1, QT_TRANSLATE_NOOP("tessaly::ControlForm", "Picture"));
  name(c.FileRating, QT_TRANSLATE_NOOP("tessaly::ControlForm", "Rating"));
  return c;
}

}  // namespace tessaly
