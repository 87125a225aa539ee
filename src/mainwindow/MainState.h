#pragma once
// The main window's shared state: what the window's parts (tree, node panel,
// file-properties boxes, file life cycle, file list) read and change. It lives
// in ControlForm, which hands a reference to each part.
#include <QSize>
#include <QString>
#include <string>

#include "actions/FileSearch.h"
#include "common/Dom.h"

namespace tessaly {

struct MainState {
  // The definitions, loaded once at start-up and read-only afterwards.
  XmlDocument RozeRiri;
  // The loaded file's document; a new document at every load.
  XmlDocument JpegDoc;
  // Full path of the loaded file (empty before the first load).
  QString CurrentFileName;
  // The document holds changes not yet written to the file.
  bool ChangesMade = false;
  // True while the program fills controls itself: selection and edit handlers do nothing.
  bool DisplayBusy = false;

  // The current node, its protection level, the path to select again after a
  // rebuild and the four file-property elements belong to the tree and the
  // node panel; ControlForm gives access to them.

  // The four file-property texts as they were when the last file was left.
  QString PrevTitle;
  QString PrevSubject;
  QString PrevComments;
  QString PrevKeywords;

  // What the next scan looks for and where.
  SearchFields Search;
  // The keyword list file.
  QString KeywordsFile;

  // The box a picture is fitted into (pixels), recomputed by every layout pass.
  QSize MaxPicture;
};

}  // namespace tessaly
