/*
 * Builds the surroundings that the dialogs need and a table that maps a dialog's name to a
 * function opening it on a given Scene. The Scene has to be constructed first, because every
 * opener takes the owner window or the progress form from it, and some also its definitions,
 * document or settings. Each opener returns its dialog after showing, opening or starting it, so a
 * caller can examine it at once.
 */
#include "support/DialogScene.h"

#include <QFile>

#include "dialogs/AboutForm.h"
#include "dialogs/BatchForm.h"
#include "dialogs/NodeAddForm.h"
#include "dialogs/SystemInfoForm.h"
#include "mainwindow/BrowserCapForm.h"
#include "slideshow/SlideShowOptionForm.h"
#include "support/TestPaths.h"

namespace tessaly::test {

Scene::Scene() {
  QFile file(QString::fromStdString((test::binDir() / "RozeRiri.xml").string()));
  // The file is parsed only if it opens; either failure aborts the run, so no dialog is built on
  // empty definitions.
  if (!file.open(QIODevice::ReadOnly) || !definitions.loadXML(file.readAll().toStdString())) {
    qFatal("cannot load the definitions");
  }
  document.loadXML("<JPEG d='1'/>");
  list = new QComboBox(&owner);
  progress = new ProgressForm(&owner);
  owner.show();
}

const std::map<QString, Opener>& openers() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid. The map sorts by name: iteration starts with AboutForm, not BrowserCapForm.
  static const std::map<QString, Opener> table{
      {"BrowserCapForm",
       [](Scene& s) {
         auto* form = new BrowserCapForm(&s.owner);
         form->show();
         return form;
       }},
      {"BatchForm",
       [](Scene& s) {
         auto* form = new BatchForm(s.owner, s.definitions, *s.list, *s.progress, s.dialogs, s.reporter, {});
         form->Open(true);
         return form;
       }},
      {"NodeAddForm",
       [](Scene& s) {
         auto* form = new NodeAddForm(
             s.definitions, s.document, [] { return true; }, s.reporter, &s.owner);
         form->show();
         return form;
       }},
      {"AboutForm",
       [](Scene& s) {
         auto* form = new AboutForm(&s.owner);
         form->show();
         return form;
       }},
      {"SystemInfoForm",
       [](Scene& s) {
         auto* form = new SystemInfoForm(GatherSystemFacts(), &s.owner);
         form->show();
         return form;
       }},
      {"ProgressForm",
       [](Scene& s) {
         // Reuses the scene's own form, so opening it twice on one scene returns the same pointer.
         s.progress->start();
         s.progress->setLabel("/home/someone/Pictures/2019/a folder with a long name/IMG_0001.jpg");
         s.progress->processEvents();
         return s.progress;
       }},
      {"SlideShowOptionForm",
       [](Scene& s) {
         auto* form = new SlideShowOptionForm(
             [] {
               return SlideList{{"a.jpg"}, 0};
             },
             s.settings.settings(), s.dialogs, nullptr, &s.owner);
         form->show();
         return form;
       }},
  };
  return table;
}


}  // namespace tessaly::test
