/*
 * Opens a library through dlopen and finds its functions through dlsym; the first failure's text
 * is kept and marks the library unusable.
 */
#include "common/LoadedLibrary.h"

#include <dlfcn.h>

namespace tessaly {

LoadedLibrary::LoadedLibrary(const char* soname) {
  handle_ = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
  if (handle_ == nullptr) {
    const char* error = dlerror();
    reason_ = error != nullptr ? error : std::string(soname) + ": cannot be loaded";
  }
}

void* LoadedLibrary::address(const char* name) {
  if (handle_ == nullptr) return nullptr;
  // Discards any older error, so the text read after a failed dlsym belongs to this lookup.
  dlerror();
  void* found = dlsym(handle_, name);
  if (found == nullptr && reason_.empty()) {
    const char* error = dlerror();
    reason_ = error != nullptr ? error : std::string(name) + ": no such function";
  }
  return found;
}

}  // namespace tessaly
