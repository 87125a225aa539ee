#pragma once
// The desktop's file verbs and the help book.
#include <QString>

class QWidget;

namespace tessaly {

class Dialogs;

// "Open" opens the file in its default application; "Properties" asks the file
// manager (the desktop service org.freedesktop.FileManager1) to show its
// properties. False when the desktop has no program for it (no application
// for the file's kind, no file manager service); the callers say so. A file
// that does not exist is no failure: nothing happens.
bool RunShellVerb(const QString& path, QWidget* owner, const QString& verb);

// What the user is told when the desktop cannot run a verb.
QString NoOpenProgramText();
QString NoFileManagerText();

// Opens the contents page of the help book in the windows' language (English
// when the book has no such language) in the desktop's browser. When
// the program has no help book, tells so in an information box titled with the
// owner's caption.
void ShowHelp(QWidget* owner, const QString& programFolder, Dialogs& dialogs);

}  // namespace tessaly
