#pragma once
// The main window's layout pass: the keyword column at the right edge, the two
// frames left of it (the lower one growing with the height), the button row
// along the top running leftwards from the keyword button, the file list
// stretching to the "Find Files" button, and the tree over the square picture
// box in the left column. Computed in twips from the designed places.
//
// The picture box is as wide as the left column and no higher than half of
// the column, nor than leaves the tree the height of ten rows; the tree takes
// the rest. Below the minimum client size nothing is laid out any more, so the
// window does not get smaller than that.
#include <QHash>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QString>

namespace tessaly {

struct MainControls;
class Twips;

struct MainLayout {
  // New place of every control the pass moves or resizes, in twips; a width or
  // height below zero is not applied (the control keeps its size).
  QHash<QString, QRectF> places;
  // The box a picture is fitted into, whole twips.
  QSize maxPicture;
};

// client: width and height of the client area in twips; pixel: twips per pixel;
// treeRows: the height in twips the tree needs to show ten rows; strip: the
// height of the thumbnail strip's row below the button row (0: none), which
// moves the tree and the frames down by it and a small gap.
MainLayout ComputeMainLayout(QSizeF client, double pixel, double treeRows, double strip = 0);

// The smallest client area, in twips, at which no two controls overlap, the
// tree shows its ten rows and the picture box keeps a usable height.
QSizeF MinimumClientSize(double pixel, double treeRows, double strip = 0);

// Applies a computed layout to the controls.
void ApplyMainLayout(const MainLayout& layout, const MainControls& controls, const Twips& twips);

}  // namespace tessaly
