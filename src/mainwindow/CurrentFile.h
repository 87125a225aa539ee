#pragma once
// The life cycle of the current file: loading the selected entry of the file
// list (reader, document, tree, picture), saving, the save question when
// leaving a changed file, reset and the XML export.
#include <QString>

namespace tessaly {

class ControlForm;

class CurrentFile {
 public:
  explicit CurrentFile(ControlForm& form) : form_(form) {}

  void FileSelect();
  bool SaveIfChanged(bool ask);
  bool SaveFile();
  void Reset();
  void SaveXml();

  // The export's file name for a picture file: its whole name + ".XML".
  static QString ExportName(const QString& fileName) { return fileName + QStringLiteral(".XML"); }

 private:
  void hideSaveWarning();
  ControlForm& form_;
};

}  // namespace tessaly
