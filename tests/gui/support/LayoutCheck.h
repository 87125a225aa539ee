#pragma once
// What a window looks like to its user, checked control by control: each
// control inside its container's room (below a group box's title, inside a
// frame's line), no two overlapping (except where a label's text leaves the
// shared space empty), every caption and text line whole.
#include <QString>
#include <QStringList>

class QWidget;

namespace tessaly::test {

// "Name (x,y wxh)" of a control, for fault messages.
QString Describe(const QWidget* w);
// Why the control's text or frame does not fit its rectangle; empty when it does.
QString Clipping(QWidget* w);
// The faults of the controls of parent and, recursively, of the containers in it.
void CheckContainer(QWidget& parent, QStringList& faults);

}  // namespace tessaly::test
