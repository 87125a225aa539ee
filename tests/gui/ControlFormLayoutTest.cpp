// The main window as designed: every control's caption and tooltip, the menus
// with their shortcuts, and the layout pass from the minimum window size to
// the largest screens.
#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include "common/desktop/PictureBox.h"
#include "common/desktop/Twips.h"
#include "mainwindow/MainLayout.h"
#include "support/MainWindowFixture.h"

using namespace tessaly;
using tessaly::test::MainWindowFixture;

namespace {

QString captionOf(const QWidget* w) {
  if (auto* box = qobject_cast<const QGroupBox*>(w)) return box->title();
  const QVariant text = w->property("text");
  return text.isValid() ? text.toString() : QString();
}

// Resizes the window so that its client area gets the given size in pixels.
QSize resizeClient(ControlForm& form, QSize client) {
  const QSize frame = form.size() - form.controls().client->size();
  form.resize(client + frame);
  QCoreApplication::processEvents();
  return form.controls().client->size();
}

}  // namespace

class ControlFormLayoutTest : public QObject {
  Q_OBJECT

 private slots:
  // The window in the program's own font, the one its design was laid out for.
  void initTestCase() { UseDesignFont(); }
  void controlsCarryTheirCaptionsAndTooltips_data();
  void controlsCarryTheirCaptionsAndTooltips();
  void menusHoldTheirItemsInOrderWithShortcuts();
  void tabGoesThroughTheControlsGroupByGroup();
  void previousAndNextShowArrows();
  void layoutOfTheDesignedClientArea();
  void widerAndTallerWindowMovesAndStretchesTheControls();
  void pictureBoxLeavesTheTreeItsRows_data();
  void pictureBoxLeavesTheTreeItsRows();
  void noControlsOverlapAndTheTreeShowsTenRowsAtEverySize_data();
  void noControlsOverlapAndTheTreeShowsTenRowsAtEverySize();
  void longTreeLabelsAreShownWholeAndScrollSideways();
};

void ControlFormLayoutTest::controlsCarryTheirCaptionsAndTooltips_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("caption");
  QTest::addColumn<QString>("tooltip");
  const QList<QStringList> rows{
      {"FilesFoundList", "", "List of images found"},
      {"FileFinder", "Find Files", "Select & scan a folder for image files"},
      {"FilePickerPrev", "", "Save & show previous image in list"},
      {"FileSaver", "&Save", "Save changes made to this file"},
      {"FilePickerNext", "", "Save & show next image in list"},
      {"FileReset", "&Reset", "Undo ALL changes made to this file"},
      {"SlideShower", "S&lide Show", "Show files listed in a slide-show"},
      {"BatchShower", "&Batch", "Change all files listed"},
      {"KeywordLoader", "&Keywords", "Load a different keyword list from a file"},
      {"KeywordList", "", "Your list of favourite keywords"},
      {"NodeTree", "", "File Property Tree"},
      {"Image1", "", "Left click to open, right click for properties"},
      {"OSFrame", "OS Properties", ""},
      {"NodeFrame", "Current Node", ""},
      {"Label2", "Title:", ""},
      {"FileTitle", "", ""},
      {"Label6", "Subject:", ""},
      {"FileSubject", "", ""},
      {"Label5", "Comments", ""},
      {"FileComments", "", ""},
      {"Label7", "Keywords", ""},
      {"FileKeywords", "", ""},
      {"AuthorsLabel", "Authors:", ""},
      {"FileAuthors", "", "Several authors are separated by ;"},
      {"CopyrightLabel", "Copyright:", ""},
      {"FileCopyright", "", ""},
      {"RatingLabel", "Rating:", ""},
      {"FileRating", "", ""},
      {"FilePropPaster", "Ditto", "Repeat from previous image"},
      {"Label3", "Value", ""},
      {"ViewHexOpt", "Show as Hex?", "Translate to hexadecimal code?"},
      {"NodeText", "", "Value of property selected in tree"},
      {"Image2", "", ""},
      {"NodeHelp", "", ""},
      {"NodeIDL", "ID", ""},
      {"NodeID", "", "Name of current file"},
      {"NodeDatatypeLabel", "Data type", ""},
      {"NodeDataType", "", "Name of current file"},
      {"NodeAdder", "&Add Node", "Add new node"},
      {"NodeDeleter", "&Delete Node", "CAUTION: use at own risk!"},
  };
  for (const QStringList& row : rows) QTest::newRow(qPrintable(row[0])) << row[0] << row[1] << row[2];
}

void ControlFormLayoutTest::controlsCarryTheirCaptionsAndTooltips() {
  QFETCH(QString, name);
  QFETCH(QString, caption);
  QFETCH(QString, tooltip);
  MainWindowFixture w;
  QCOMPARE(w.form().windowTitle(), QStringLiteral("Tessaly File Properties"));
  auto* control = w.form().findChild<QWidget*>(name);
  QVERIFY(control);
  QCOMPARE(captionOf(control), caption);
  QCOMPARE(control->toolTip(), tooltip);
}

// Tab takes the file chooser (the list, the strip's filter and the strip),
// then the row of file commands, the keyword list beside its button, the
// tree, the file properties in reading order with Ditto after them, and the
// current property's boxes and buttons. Disabled controls keep their place.
void ControlFormLayoutTest::tabGoesThroughTheControlsGroupByGroup() {
  MainWindowFixture w;
  w.listCopies({"Canon_40D.jpg"});
  w.form().show();
  QVERIFY(QTest::qWaitForWindowExposed(&w.form()));
  QStringList chain;
  for (QWidget* c = w.form().nextInFocusChain(); c != &w.form(); c = c->nextInFocusChain()) {
    if (c->isVisible() && (c->focusPolicy() & Qt::TabFocus) && !c->objectName().isEmpty()) chain << c->objectName();
  }
  const QStringList expected{"FilesFoundList", "StripFilter",    "StripView",   "FileFinder",    "FilePickerPrev",
                             "FileSaver",      "FilePickerNext", "FileReset",   "SlideShower",   "BatchShower",
                             "KeywordLoader",  "KeywordList",    "NodeTree",    "FileTitle",     "FileSubject",
                             "FileComments",   "FileKeywords",   "FileAuthors", "FileCopyright", "Star1",
                             "Star2",          "Star3",          "Star4",       "Star5",         "FilePropPaster",
                             "NodeText",       "NodeHelp",       "NodeAdder",   "NodeDeleter"};
  QVERIFY2(chain == expected, qPrintable(chain.join(QLatin1Char(' '))));
}

void ControlFormLayoutTest::menusHoldTheirItemsInOrderWithShortcuts() {
  MainWindowFixture w;
  struct Item {
    QString name, caption, shortcut;
    bool checkable;
  };
  const QList<QPair<QString, QList<Item>>> menus{
      {"&File",
       {{"menuFileSave", "&Save", "Ctrl+S", false},
        {"menuFileSaveXML", "Save &XML", "F12", false},
        {"menuFileReset", "&Reset", "Ctrl+R", false},
        {"menuGenerate", "&Generate Report", "Ctrl+G", false},
        {"menuFileExit", "&Exit", "", false}}},
      {"&Edit",
       {{"menuEditUndo", "&Undo", "Ctrl+Z", false},
        {"menuEditRedo", "&Redo", "Ctrl+Shift+Z", false},
        {"menuEditAdd", "&Add Property...", "Ins", false},
        {"menuEditDelete", "&Delete Property", "Del", false}}},
      {"&Options",
       {{"menuDecodeMaker", "Keep &Maker Notes?", "", true},
        {"menuDecodeThumb", "Keep &Thumbnails?", "", true},
        {"menuDecodeExif1", "Keep &Non-standard Exif?", "", true},
        {"menuShowTechnical", "Show Technical &Data?", "", true}}},
      {"&Image",
       {{"menuImageOpen", "&Open", "Ctrl+O", false},
        {"menuImageProps", "OS &Properties", "Ctrl+P", false},
        {"menuImageNext", "&Next Image", "Alt+Right", false},
        {"menuImagePrevious", "P&revious Image", "Alt+Left", false},
        {"menuImageMap", "Show on &Map", "Ctrl+M", false}}},
      {"&Help", {{"menuHelpAbout", "&About", "", false}, {"menuHelpContents", "&Contents", "F1", false}}},
  };
  const QList<QAction*> bar = w.form().menuBar()->actions();
  QCOMPARE(bar.size(), menus.size());
  for (int m = 0; m < menus.size(); ++m) {
    QCOMPARE(bar[m]->text(), menus[m].first);
    QList<QAction*> items = bar[m]->menu()->actions();
    items.removeIf([](const QAction* item) { return item->isSeparator(); });
    QCOMPARE(items.size(), menus[m].second.size());
    for (int i = 0; i < items.size(); ++i) {
      const Item& item = menus[m].second[i];
      QCOMPARE(items[i]->objectName(), item.name);
      QCOMPARE(items[i]->text(), item.caption);
      QCOMPARE(items[i]->shortcut().toString(), item.shortcut);
      QCOMPARE(items[i]->isCheckable(), item.checkable);
    }
  }
}

void ControlFormLayoutTest::previousAndNextShowArrows() {
  MainWindowFixture w;
  QVERIFY(!w.controls().FilePickerPrev->icon().isNull());
  QVERIFY(!w.controls().FilePickerNext->icon().isNull());
  QVERIFY(w.controls().FilePickerPrev->text().isEmpty());
}

void ControlFormLayoutTest::layoutOfTheDesignedClientArea() {
  // 12345 x 7440 twips at 15 twips per pixel, with ten tree rows in 3000 twips.
  const MainLayout layout = ComputeMainLayout(QSizeF(12345, 7440), 15, 3000);
  const QList<QPair<QString, QRectF>> expected{
      {"KeywordList", {11000, 570, 1335, 6860}}, {"KeywordLoader", {11000, 150, 1335, 315}},
      {"BatchShower", {10200, 150, 795, 315}},   {"SlideShower", {9190, 150, 1005, 315}},
      {"FileReset", {8390, 150, 795, 315}},      {"FilePickerNext", {8070, 150, 315, 315}},
      {"FileSaver", {7515, 150, 555, 315}},      {"FilePickerPrev", {7200, 150, 315, 315}},
      {"SaveWarning", {7197, 147, 1190, 320}},   {"FileFinder", {6295, 150, 900, 315}},
      {"FilesFoundList", {150, 150, 6140, 315}}, {"OSFrame", {4275, 600, 6720, 2670}},
      {"NodeFrame", {4275, 3285, 6720, 4145}},   {"NodeDeleter", {5445, 3725, 1110, 345}},
      {"NodeAdder", {4470, 3725, 960, 345}},     {"NodeIDL", {105, 3725, 345, 270}},
      {"NodeHelp", {120, 3050, 6450, 600}},      {"NodeText", {120, 660, 6450, 2315}},
      {"Image1", {150, 3995, 2955, 2955}},       {"NodeTree", {150, 555, 4110, 3435}},
  };
  for (const auto& [name, place] : expected) QCOMPARE(layout.places.value(name), place);
  // The picture's box: the column's width, half the column's height.
  QCOMPARE(layout.maxPicture, QSize(4110, 3435));
  // The left column stops short of the frames.
  QVERIFY(layout.places.value("NodeTree").right() < layout.places.value("NodeFrame").left());
}

void ControlFormLayoutTest::pictureBoxLeavesTheTreeItsRows_data() {
  QTest::addColumn<QSizeF>("client");
  QTest::addColumn<QSize>("box");
  QTest::addColumn<double>("treeHeight");
  // A wide window: the box is as wide as the column and half as high.
  QTest::newRow("1600 x 975") << QSizeF(24000, 14300) << QSize(15765, 6865) << 6865.0;
  // A tall narrow one: a square box, the tree takes the rest.
  QTest::newRow("narrow and tall") << QSizeF(11000, 20000) << QSize(2765, 2765) << 16665.0;
  // A low one: the tree keeps its ten rows, the picture gets what is left.
  QTest::newRow("low") << QSizeF(12345, 5500) << QSize(4110, 1930) << 3000.0;
}

void ControlFormLayoutTest::pictureBoxLeavesTheTreeItsRows() {
  QFETCH(QSizeF, client);
  QFETCH(QSize, box);
  QFETCH(double, treeHeight);
  const MainLayout layout = ComputeMainLayout(client, 15, 3000);
  QCOMPARE(layout.maxPicture, box);
  const QRectF tree = layout.places.value("NodeTree");
  QCOMPARE(tree.height(), treeHeight);
  // The box lies below the tree and ends 10 twips above the bottom.
  QCOMPARE(layout.places.value("Image1").top(), tree.bottom() + 5);
  QCOMPARE(layout.places.value("Image1").top() + box.height(), client.height() - 10);
}

void ControlFormLayoutTest::widerAndTallerWindowMovesAndStretchesTheControls() {
  MainWindowFixture w;
  w.listCopies({"exif-org/nikon-e950.jpg"});  // 800 x 600, larger than the box
  ControlForm& form = w.form();
  const MainControls& c = w.controls();
  const Twips twips = Twips::of(form);
  const QSize small = resizeClient(form, QSize(twips.toPixels(12345), twips.toPixels(7440)));

  const QList<QWidget*> moved{c.KeywordList,    c.KeywordLoader, c.BatchShower, c.SlideShower,
                              c.FileReset,      c.FileSaver,     c.FileFinder,  c.FilePickerNext,
                              c.FilePickerPrev, c.SaveWarning,   c.OSFrame,     c.NodeFrame};
  QList<QRect> before;
  for (QWidget* control : moved) before << control->geometry();
  const QRect list = c.FilesFoundList->geometry(), tree = c.NodeTree->geometry(), text = c.NodeText->geometry(),
              help = c.NodeHelp->geometry(), deleter = c.NodeDeleter->geometry(), adder = c.NodeAdder->geometry(),
              keywords = c.KeywordList->geometry(), frame = c.NodeFrame->geometry();
  const QSize box = w.state().MaxPicture;
  // Scaled to fill the box in one direction.
  QVERIFY(c.Image1->width() == box.width() || c.Image1->height() == box.height());

  const QSize large = resizeClient(form, small + QSize(90, 150));
  const int dx = large.width() - small.width(), dy = large.height() - small.height();
  QCOMPARE(dx, 90);
  QCOMPARE(dy, 150);
  for (int i = 0; i < moved.size(); ++i)
    QCOMPARE(moved[i]->pos(), before[i].topLeft() + QPoint(dx, 0));  // the button row, the keyword column, the frames
  QCOMPARE(c.FilesFoundList->width(), list.width() + dx);
  QCOMPARE(c.NodeTree->width(), tree.width() + dx);
  QCOMPARE(w.state().MaxPicture.width(), box.width() + dx);
  // The tree and the picture's box share the column's new height; the box's lower edge stays at the bottom.
  QVERIFY(std::abs(c.NodeTree->height() + w.state().MaxPicture.height() - (tree.height() + box.height() + dy)) <= 1);
  QCOMPARE(c.Image1->y() + w.state().MaxPicture.height(), large.height() - twips.toPixels(10));
  QVERIFY(c.Image1->width() == w.state().MaxPicture.width() || c.Image1->height() == w.state().MaxPicture.height());
  QCOMPARE(c.KeywordList->height(), keywords.height() + dy);
  QCOMPARE(c.NodeFrame->height(), frame.height() + dy);
  QCOMPARE(c.NodeText->height(), text.height() + dy);
  QCOMPARE(c.NodeHelp->y(), help.y() + dy);
  QCOMPARE(c.NodeDeleter->y(), deleter.y() + dy);
  QCOMPARE(c.NodeAdder->y(), adder.y() + dy);
  QCOMPARE(c.NodeAdder->x(), adder.x());

  // The red outline frames exactly previous, save and next.
  const QRect outline = c.SaveWarning->geometry();
  QVERIFY(outline.left() <= c.FilePickerPrev->x());
  QVERIFY(outline.right() >= c.FilePickerNext->geometry().right());
  QVERIFY(outline.top() <= c.FilePickerPrev->y());
  QVERIFY(outline.bottom() >= c.FilePickerPrev->geometry().bottom());
  QVERIFY(outline.right() < c.FileReset->x());
  QVERIFY(outline.left() > c.FileFinder->geometry().right());
}

void ControlFormLayoutTest::noControlsOverlapAndTheTreeShowsTenRowsAtEverySize_data() {
  QTest::addColumn<QSize>("window");
  // QSize(1, 1) asks for less than the minimum: the window stops at its minimum size.
  for (const QSize size : {QSize(1, 1), QSize(520, 380), QSize(800, 600), QSize(1024, 768), QSize(1280, 800),
                           QSize(1400, 950), QSize(1600, 975), QSize(1920, 1080), QSize(2560, 1440)})
    QTest::newRow(qPrintable(QStringLiteral("%1 x %2").arg(size.width()).arg(size.height()))) << size;
  QTest::newRow("maximized") << QSize();
}

void ControlFormLayoutTest::noControlsOverlapAndTheTreeShowsTenRowsAtEverySize() {
  QFETCH(QSize, window);
  MainWindowFixture w;
  w.listCopies({"Canon_40D.jpg"});
  ControlForm& form = w.form();
  const MainControls& c = w.controls();
  if (window.isValid()) {
    form.resize(window);
  } else {
    form.showMaximized();
  }
  QCoreApplication::processEvents();
  if (!window.isValid()) QVERIFY(form.isMaximized());
  if (window == QSize(1, 1)) QCOMPARE(form.size(), form.minimumSize());
  QVERIFY(form.width() >= form.minimumWidth() && form.height() >= form.minimumHeight());

  // Every pair of controls side by side on the client area or in one frame.
  // The red outline lies around three buttons and the thumbnail over the
  // value box on purpose; the thumbnail is hidden unless it is shown.
  const QRect area = c.client->rect();
  for (QWidget* parent : std::initializer_list<QWidget*>{c.client, c.OSFrame, c.NodeFrame}) {
    QList<QWidget*> controls;
    for (QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (child->isVisibleTo(&form) && child != c.SaveWarning && child != c.Image2) controls << child;
    }
    for (QWidget* a : controls) {
      QVERIFY2(parent->rect().contains(a->geometry()), qPrintable(a->objectName() + " leaves its parent"));
      for (QWidget* b : controls) {
        if (a < b && a->geometry().intersects(b->geometry()))
          QFAIL(qPrintable(a->objectName() + " overlaps " + b->objectName()));
      }
    }
  }
  QVERIFY(area.contains(c.Image1->geometry()));
  QVERIFY(c.Image1->y() > c.NodeTree->geometry().bottom());

  // The tree shows at least ten rows, also when it scrolls sideways.
  QTreeWidget& tree = *c.NodeTree;
  const int row = tree.visualItemRect(tree.topLevelItem(0)).height();
  QVERIFY(row > 0);
  const int scrollBar = tree.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  QVERIFY2(tree.viewport()->height() + (tree.horizontalScrollBar()->isVisible() ? 0 : -scrollBar) >= 10 * row,
           qPrintable(QStringLiteral("%1 rows").arg(double(tree.viewport()->height()) / row)));
}

void ControlFormLayoutTest::longTreeLabelsAreShownWholeAndScrollSideways() {
  MainWindowFixture w;
  w.controls().menuShowTechnical->setChecked(true);
  w.listCopies({"gps/DSCN0010.jpg"});
  QTreeWidget& tree = *w.controls().NodeTree;
  tree.expandAll();
  QCoreApplication::processEvents();
  const QFontMetrics metrics(tree.font());
  int widest = 0;
  for (QTreeWidgetItemIterator it(&tree); *it; ++it) {
    const QRect row = tree.visualItemRect(*it);
    const int text = metrics.horizontalAdvance((*it)->text(0));
    widest = std::max(widest, row.left() + text);
    // The row leaves room for the whole label, so none is cut short.
    QVERIFY2(row.width() >= text, qPrintable((*it)->text(0)));
  }
  // Some labels are wider than the tree: it scrolls sideways to show them.
  QVERIFY(widest > tree.viewport()->width());
  QVERIFY(tree.horizontalScrollBar()->maximum() > 0);

  // In a wide window the column still fills the tree, so the current row is
  // highlighted across it.
  resizeClient(w.form(), QSize(1800, 900));
  QVERIFY(tree.viewport()->width() > widest);
  QVERIFY(tree.columnWidth(0) >= tree.viewport()->width());
  QCOMPARE(tree.horizontalScrollBar()->maximum(), 0);
}

QTEST_MAIN(ControlFormLayoutTest)
#include "ControlFormLayoutTest.moc"
