#pragma once
// Every dialog of the program opened as the user sees it, over an owner
// window, with the program's own definitions and scripted message boxes.
#include <QComboBox>
#include <QDialog>
#include <QString>
#include <QWidget>
#include <functional>
#include <map>

#include "common/Dom.h"
#include "common/ErrorReporter.h"
#include "dialogs/ProgressForm.h"
#include "support/ScriptedDialogs.h"
#include "support/TemporarySettings.h"

namespace tessaly::test {

// What the dialogs are made from: an owner window and the program's own definitions.
struct Scene {
  Scene();

  XmlDocument definitions;
  XmlDocument document;
  RecordingErrorReporter reporter;
  ScriptedDialogs dialogs;
  TemporarySettings settings;
  QComboBox* list = nullptr;
  ProgressForm* progress = nullptr;
  // Last, so the dialogs it owns go before what they refer to.
  QWidget owner;
};

using Opener = std::function<QDialog*(Scene&)>;

// Each dialog by its object name, opened and shown.
const std::map<QString, Opener>& openers();

}  // namespace tessaly::test
