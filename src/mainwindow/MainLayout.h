#pragma once
// The main window's layout pass: the keyword column at the right edge, the two
// frames left of it (the lower one growing with the height), the button row
// along the top running leftwards from the keyword button, the file list
// stretching to the "Find Files" button, and the tree over the square picture
// box in the left column. Computed in twips from the designed places.
#include <QHash>
#include <QRectF>
#include <QSizeF>
#include <QString>

namespace tessaly {

struct MainControls;
class Twips;

struct MainLayout {
  // New place of every control the pass moves or resizes, in twips; a width or
  // height below zero is not applied (the control keeps its size).
  QHash<QString, QRectF> places;
  // The square box a picture is fitted into, whole twips.
  int maxPicture = 0;
};

// client: width and height of the client area in twips; pixel: twips per pixel.
MainLayout ComputeMainLayout(QSizeF client, double pixel);

// Applies a computed layout to the controls.
void ApplyMainLayout(const MainLayout& layout, const MainControls& controls, const Twips& twips);

}  // namespace tessaly
