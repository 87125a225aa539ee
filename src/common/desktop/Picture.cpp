/*
 * Shows a picture file in a label, shrunk to fit, and keeps window placements as text in the
 * settings. FitPicture opens and decodes the file at the size FittedSize gives and reports a
 * failure after the label is visible again. LoadPlacement and SavePlacement are a pair: the text
 * holds left, top, width and height in twips, converted from and to pixels at the window.
 */
#include "common/desktop/Picture.h"

#include <QCoreApplication>
#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QStringList>
#include <QWidget>
#include <algorithm>

#include "common/ErrorReporter.h"
#include "common/RegularFile.h"
#include "common/desktop/FilePath.h"
#include "common/desktop/Settings.h"
#include "common/desktop/Twips.h"

namespace tessaly {

namespace {
struct PictureTexts {
  Q_DECLARE_TR_FUNCTIONS(tessaly::Picture)
};
}  // namespace

// Only shrinks, never enlarges. 4000 x 3000 in a box of 800 x 800 has the ratio 0.2 and becomes
// 800 x 600.
QSize FittedSize(QSize natural, QSize maxBox) {
  const int w = natural.width();
  const int h = natural.height();
  if (w <= 0 || h <= 0) return QSize(0, 0);
  if (w <= maxBox.width() && h <= maxBox.height()) return natural;
  // The smaller ratio decides, so a picture never spills over a box that is
  // not square; in a square box this is the same as scaling by orientation.
  const double ratio = std::min(double(maxBox.width()) / w, double(maxBox.height()) / h);
  // At least one pixel each way: 10000 x 2 in 100 x 100 would otherwise round to a height of 0.
  return QSize(std::max(1, int(w * ratio + 0.5)), std::max(1, int(h * ratio + 0.5)));
}

bool FitPicture(QLabel& box, const QString& path, int maxWidth, int maxHeight, ErrorReporter& reporter) {
  box.hide();
  box.setScaledContents(false);
  // Drops the previous picture, so a failure leaves the label empty rather than showing the wrong
  // photo.
  box.clear();

  PendingFailure failure;
  // Opened by its bytes: Qt cannot open a name that is not valid UTF-8 itself.
  const std::string name = FilePathBytes(path);
  QFile file;
  if (RegularFile opened = OpenRegularFile(name); opened.isOpen()) {
    // AutoCloseHandle makes the QFile close the descriptor, which release has given up.
    file.open(opened.fd.release(), QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);
  }
  QImageReader reader(&file);
  // The pixels stay as stored, without the file's orientation applied, so they agree with the size
  // the reader reports.
  reader.setAutoTransform(false);
  QImage image;
  if (!file.isOpen()) {  // missing, or no regular file
    failure.raise(kFailureFile, PictureTexts::tr("File not found:").toStdString() + ' ' + name);
  } else if (!reader.canRead()) {
    failure.raise(kFailureFile, PictureTexts::tr("Invalid picture").toStdString());
  } else {
    const QSize natural = reader.size();
    // A format that does not tell its size beforehand gives an invalid size; the label then takes
    // the decoded image's own.
    const QSize fitted = natural.isValid() ? FittedSize(natural, QSize(maxWidth, maxHeight)) : QSize();
    // Decoding straight at the shown size is much faster for camera pictures.
    if (fitted.isValid() && fitted != natural) reader.setScaledSize(fitted);
    if (!reader.read(&image) || image.isNull()) {
      failure.raise(kFailureFile, PictureTexts::tr("Invalid picture").toStdString());
    } else {
      box.setScaledContents(fitted.isValid() && fitted != natural);
      box.setPixmap(QPixmap::fromImage(image));
      box.resize(fitted.isValid() ? fitted : image.size());
    }
  }
  // Shown before the report, so the label is already back when the reporter is called.
  box.show();
  if (failure) {
    reporter.ReportError(name, failure);
    return false;
  }
  return true;
}

std::optional<QRectF> ParsePlacement(const QString& text) {
  const QStringList items = text.split(QLatin1Char(','));
  // Items after the fourth are ignored; an empty text splits into one item and so gives nothing.
  if (items.size() < 4) return std::nullopt;
  double values[4];
  for (int i = 0; i < 4; ++i) {
    bool ok = false;
    // Reads a point as decimal sign in any locale.
    values[i] = items[i].trimmed().toDouble(&ok);
    if (!ok) return std::nullopt;
  }
  return QRectF(values[0], values[1], values[2], values[3]);
}

// Whole numbers, rounded half away from zero, in the form ParsePlacement reads.
QString PlacementText(const QRectF& placement) {
  return QStringLiteral("%1,%2,%3,%4")
      .arg(std::lround(placement.left()))
      .arg(std::lround(placement.top()))
      .arg(std::lround(placement.width()))
      .arg(std::lround(placement.height()));
}

QRectF KeepOnScreen(QRectF p, QSizeF screen) {
  double left = p.left(), top = p.top(), width = p.width(), height = p.height();
  // The corner is corrected before the size, which is cut against it. On a screen 1000 wide, left
  // 1200 with width 300 becomes 0 and 300, while left 900 keeps its place and the width shrinks to
  // 100.
  if (left > screen.width()) left = 0;
  if (top > screen.height()) top = 0;
  if (left + width > screen.width()) width = screen.width() - left;
  if (top + height > screen.height()) height = screen.height() - top;
  return QRectF(left, top, width, height);
}

void LoadPlacement(QWidget& window, Settings& settings, const QString& key, const QString& defaultText) {
  const Twips twips = Twips::of(window);
  QRectF placement(twips.toTwips(window.x()), twips.toTwips(window.y()), twips.toTwips(window.width()),
                   twips.toTwips(window.height()));
  // A text that does not parse leaves the window's present placement as the starting point.
  if (const auto stored = ParsePlacement(settings.text(key, defaultText))) placement = *stored;
  if (const QScreen* screen = window.screen()) {
    const QSize size = screen->geometry().size();
    placement = KeepOnScreen(placement, QSizeF(twips.toTwips(size.width()), twips.toTwips(size.height())));
  }
  window.move(twips.toPixels(placement.left()), twips.toPixels(placement.top()));
  const int width = twips.toPixels(placement.width());
  const int height = twips.toPixels(placement.height());
  // With a zero or negative size the window is moved but not resized.
  if (width > 0 && height > 0) window.resize(width, height);
}

void SavePlacement(QWidget& window, Settings& settings, const QString& key) {
  // Saving also restores a minimised or maximised window, which the user can see.
  if (window.isMinimized() || window.isMaximized()) window.showNormal();
  const Twips twips = Twips::of(window);
  settings.setText(key, PlacementText(QRectF(twips.toTwips(window.x()), twips.toTwips(window.y()),
                                             twips.toTwips(window.width()), twips.toTwips(window.height()))));
}

}  // namespace tessaly
