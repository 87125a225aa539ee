#pragma once
// The desktop's file verbs and the help book.
#include <QString>

class QWidget;

namespace tessaly {

class Dialogs;

// "Open" opens the file in its default application; "Properties" asks the file
// manager to show its properties. Failures stay silent.
void RunShellVerb(const QString& path, QWidget* owner, const QString& verb);

// Opens help/index.html of the program's folder in the desktop's browser. When
// the program has no help book, tells so in an information box titled with the
// owner's caption.
void ShowHelp(QWidget* owner, const QString& programFolder, Dialogs& dialogs);

}  // namespace tessaly
