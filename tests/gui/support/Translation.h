#pragma once
// The program's translation of one language for window tests: installed, with
// the language as the default locale (the definitions' texts and the help
// follow it), for as long as the object lives; English again afterwards.
#include <QString>
#include <QTranslator>

namespace tessaly::test {

class Translation {
 public:
  explicit Translation(const QString& language);  // "" stays English
  ~Translation();
  Translation(const Translation&) = delete;
  Translation& operator=(const Translation&) = delete;
  bool loaded() const { return loaded_; }

 private:
  QTranslator translator_;
  bool loaded_ = false;
};

}  // namespace tessaly::test
