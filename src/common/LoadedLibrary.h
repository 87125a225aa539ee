#pragma once
// A shared library the program loads when a job first needs it, rather than
// with the program: a run that never transforms a document or matches a
// pattern does not pay for loading and binding those libraries. A library once
// loaded stays loaded.
#include <string>

// The exported name of a function a library's headers declare, after their
// macros (PCRE2's pcre2_compile is the symbol pcre2_compile_8).
#define TESSALY_EXPORTED_NAME(function) TESSALY_EXPORTED_NAME_TEXT(function)
#define TESSALY_EXPORTED_NAME_TEXT(function) #function

namespace tessaly {

class LoadedLibrary {
 public:
  // Loads the library of that name (an soname such as "libxslt.so.1").
  explicit LoadedLibrary(const char* soname);

  // Sets function to the library's function of that name; the first one the
  // library lacks makes the library unusable.
  template <class Function>
  void bind(Function& function, const char* name) {
    function = reinterpret_cast<Function>(address(name));
  }

  // Whether the library loaded and had every function asked for.
  bool usable() const { return reason_.empty(); }
  // Why it is not: the loader's own words, naming the library or the function.
  const std::string& reason() const { return reason_; }

 private:
  void* address(const char* name);

  void* handle_ = nullptr;
  std::string reason_;
};

}  // namespace tessaly

// Binds table.field to the function of that name.
#define TESSALY_BIND(library, table, field, function) (library).bind((table).field, TESSALY_EXPORTED_NAME(function))
