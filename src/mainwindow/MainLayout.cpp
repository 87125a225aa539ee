#include "mainwindow/MainLayout.h"

#include <QWidget>
#include <cmath>

#include "common/desktop/Twips.h"
#include "mainwindow/MainControls.h"

namespace tessaly {

MainLayout ComputeMainLayout(QSizeF client, double px) {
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
  // the picture covers the frames' edge and caption.
  QRectF& image = place("Image1");
  layout.maxPicture = static_cast<int>(std::floor(nodeFrame.left() - 15 - image.left()));
  setTop(image, H - layout.maxPicture - 10);
  QRectF& tree = place("NodeTree");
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
