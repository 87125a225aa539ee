#include "mainwindow/MainLayout.h"

#include <QWidget>
#include <algorithm>
#include <cmath>

#include "common/desktop/Twips.h"
#include "mainwindow/MainControls.h"

namespace tessaly {

namespace {

// The least the stretching controls keep, in twips.
constexpr double kMinimumListWidth = 1500;    // FilesFoundList
constexpr double kMinimumColumnWidth = 2250;  // the tree and the picture box
constexpr double kMinimumPictureHeight = 1500;
constexpr double kMinimumValueHeight = 600;     // NodeText
constexpr double kMinimumKeywordsHeight = 900;  // KeywordList

double width(const char* name) { return DesignedPlace(QLatin1String(name)).width(); }
double height(const char* name) { return DesignedPlace(QLatin1String(name)).height(); }
double top(const char* name) { return DesignedPlace(QLatin1String(name)).top(); }
double left(const char* name) { return DesignedPlace(QLatin1String(name)).left(); }

// How far the strip's row moves the columns below it down.
double StripShift(double strip) { return strip > 0 ? strip + 45 : 0; }

}  // namespace

QSizeF MinimumClientSize(double px, double treeRows, double strip) {
  const double shift = StripShift(strip);
  // Across the top: the list, then the buttons with their gaps, as the pass places them.
  const double buttons = width("FileFinder") + 5 + width("FilePickerPrev") + width("FileSaver") +
                         width("FilePickerNext") + 5 + width("FileReset") + 5 + width("SlideShower") + 5 +
                         width("BatchShower") + 5 + width("KeywordList") + 10;
  const double row = left("FilesFoundList") + kMinimumListWidth + 5 + buttons;
  // Below it: the left column, the frames and the keyword column.
  const double columns = left("NodeTree") + kMinimumColumnWidth + 15 + width("OSFrame") + 5 + width("KeywordList") + 10;
  const double leftColumn = top("NodeTree") + shift + treeRows + 5 + kMinimumPictureHeight + 10;
  const double frame = top("NodeFrame") + shift + top("NodeText") + kMinimumValueHeight + 5 * px + height("NodeHelp") +
                       5 * px + height("NodeDeleter") + 5 * px + 10;
  const double keywords = top("KeywordList") + kMinimumKeywordsHeight + 10;
  return QSizeF(std::ceil(std::max(row, columns)), std::ceil(std::max({leftColumn, frame, keywords})));
}

MainLayout ComputeMainLayout(QSizeF client, double px, double treeRows, double strip) {
  const double W = client.width();
  const double H = client.height();
  MainLayout layout;
  auto& p = layout.places;
  auto place = [&](const char* name) -> QRectF& {
    const QString key = QLatin1String(name);
    if (!p.contains(key)) p.insert(key, DesignedPlace(key));
    return p[key];
  };
  auto setLeft = [](QRectF& r, double left) { r.moveLeft(left); };
  auto setTop = [](QRectF& r, double top) { r.moveTop(top); };

  QRectF& keywordList = place("KeywordList");
  setLeft(keywordList, W - keywordList.width() - 10);
  if (strip > 0) {
    // The strip runs from the left edge to the keyword column; the tree and
    // the frames begin below it.
    QRectF& row = place("ThumbnailStrip");
    row.setHeight(strip);
    row.setWidth(keywordList.left() - 5 - row.left());
    for (const char* name : {"NodeTree", "OSFrame", "NodeFrame"}) {
      QRectF& below = place(name);
      below.moveTop(below.top() + StripShift(strip));
    }
  }
  keywordList.setHeight(H - keywordList.top() - 10);
  setLeft(place("KeywordLoader"), keywordList.left());

  QRectF& batch = place("BatchShower");
  setLeft(batch, keywordList.left() - batch.width() - 5);
  QRectF& slide = place("SlideShower");
  setLeft(slide, batch.left() - slide.width() - 5);
  QRectF& reset = place("FileReset");
  setLeft(reset, slide.left() - reset.width() - 5);
  QRectF& next = place("FilePickerNext");
  setLeft(next, reset.left() - next.width() - 5);
  QRectF& saver = place("FileSaver");
  setLeft(saver, next.left() - saver.width());
  QRectF& prev = place("FilePickerPrev");
  setLeft(prev, saver.left() - prev.width());

  place("SaveWarning") =
      QRectF(prev.left() - 3, prev.top() - 3, prev.width() + saver.width() + next.width() + 5, prev.height() + 5);

  QRectF& finder = place("FileFinder");
  setLeft(finder, prev.left() - finder.width() - 5);
  QRectF& list = place("FilesFoundList");
  list.setWidth(finder.left() - list.left() - 5);

  QRectF& osFrame = place("OSFrame");
  setLeft(osFrame, keywordList.left() - osFrame.width() - 5);
  QRectF& nodeFrame = place("NodeFrame");
  setLeft(nodeFrame, osFrame.left());
  nodeFrame.setHeight(H - nodeFrame.top() - 10);

  // The bottom row of the frame follows its lower edge; a frame too small to
  // be resized keeps its designed height.
  const double frameHeight = nodeFrame.height() >= 0 ? nodeFrame.height() : DesignedPlace("NodeFrame").height();
  QRectF& deleter = place("NodeDeleter");
  setTop(deleter, frameHeight - deleter.height() - 5 * px);
  for (const char* name : {"NodeAdder", "NodeDataType", "NodeDatatypeLabel", "NodeID", "NodeIDL"})
    setTop(place(name), deleter.top());
  QRectF& help = place("NodeHelp");
  setTop(help, deleter.top() - help.height() - 5 * px);
  QRectF& text = place("NodeText");
  text.setHeight(help.top() - text.top() - 5 * px);

  // The left column ends 15 twips before the frames, so neither the tree nor
  // the picture covers the frames' edge and caption. The picture's box below
  // the tree takes at most half the column's height and leaves the tree its
  // ten rows: a wide window makes the picture no higher than that.
  QRectF& image = place("Image1");
  QRectF& tree = place("NodeTree");
  const double columnWidth = std::floor(nodeFrame.left() - 15 - image.left());
  const double columnHeight = H - 10 - tree.top() - 5;
  const double pictureHeight = std::floor(std::min({columnWidth, columnHeight / 2, columnHeight - treeRows}));
  layout.maxPicture = QSize(static_cast<int>(columnWidth), static_cast<int>(pictureHeight));
  setTop(image, H - pictureHeight - 10);
  tree.setWidth(nodeFrame.left() - 15 - tree.left());
  tree.setHeight(image.top() - tree.top() - 5);
  return layout;
}

void ApplyMainLayout(const MainLayout& layout, const MainControls& controls, const Twips& twips) {
  for (auto it = layout.places.begin(); it != layout.places.end(); ++it) {
    auto* widget = controls.client->findChild<QWidget*>(it.key());
    if (!widget) continue;
    const QRectF& r = it.value();
    widget->move(twips.toPixels(r.left()), twips.toPixels(r.top()));
    // The picture box takes its size from the picture it shows.
    if (it.key() == QLatin1String("Image1")) continue;
    const int width = r.width() >= 0 ? twips.toPixels(r.width()) : widget->width();
    const int height = r.height() >= 0 ? twips.toPixels(r.height()) : widget->height();
    widget->resize(width, height);
  }
}

}  // namespace tessaly
