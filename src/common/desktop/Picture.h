#pragma once
// Picture boxes and window placement, shared by the main window and the slide
// show window.
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <optional>

class QLabel;
class QWidget;

namespace tessaly {

class ErrorReporter;
class Settings;

// The size a picture of natural size `natural` is shown at in a box of at most
// `maxBox`: unchanged when it fits (small pictures are never enlarged), else
// scaled down by the smaller of the two ratios so that it always fits inside.
QSize FittedSize(QSize natural, QSize maxBox);

// Shows the picture file in the label, fitted into maxWidth x maxHeight pixels.
// A missing or unreadable picture is reported with the path as context; the
// label is left without picture. Returns whether a picture is shown.
bool FitPicture(QLabel& box, const QString& path, int maxWidth, int maxHeight, ErrorReporter& reporter);

// Placement text "left,top,width,height" in twips; nothing when it has fewer
// than four items or an item that is no number.
std::optional<QRectF> ParsePlacement(const QString& text);
QString PlacementText(const QRectF& placement);
// Brings a placement back onto a screen of the given size (twips).
QRectF KeepOnScreen(QRectF placement, QSizeF screen);

// Restores the window's position and size from the setting `key` (default text
// when absent), kept on the window's screen. An unusable setting leaves the
// window where it is.
void LoadPlacement(QWidget& window, Settings& settings, const QString& key, const QString& defaultText);
// Stores the normal (not minimised or maximised) placement under `key`.
void SavePlacement(QWidget& window, Settings& settings, const QString& key);

}  // namespace tessaly
