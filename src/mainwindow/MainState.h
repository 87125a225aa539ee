#pragma once
// The main window's shared state: what the window's parts (tree, node panel,
// file-properties boxes, file life cycle, file list) read and change. It lives
// in ControlForm, which hands a reference to each part.
#include <QSize>
#include <QString>
#include <string>
#include <vector>

#include "actions/FileSearch.h"
#include "actions/OptionRemovals.h"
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
  // What the decode options left out of JpegDoc: a save of an edit removes it
  // from the file, so the save question and the status bar name it. Loading
  // alone never marks the file changed.
  std::vector<OptionRemoval> LeftOut;
  // True while the program fills controls itself: selection and edit handlers do nothing.
  bool DisplayBusy = false;

  // The current node, its protection level, the path to select again after a
  // rebuild and the file-property elements belong to the tree and the
  // node panel; ControlForm gives access to them.

  // The file-property texts (the rating as its number of stars) as they were
  // when the last shown file was left; PrevRemembered once there are such
  // texts (Ditto is offered from then on).
  bool PrevRemembered = false;
  QString PrevTitle;
  QString PrevSubject;
  QString PrevComments;
  QString PrevKeywords;
  QString PrevAuthors;
  QString PrevCopyright;
  QString PrevRating;

  // What the next scan looks for and where.
  SearchFields Search;
  // The keyword list file.
  QString KeywordsFile;

  // The box a picture is fitted into (pixels), recomputed by every layout pass.
  QSize MaxPicture;
};

}  // namespace tessaly
