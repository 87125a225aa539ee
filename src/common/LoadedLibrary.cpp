#include "common/LoadedLibrary.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <unordered_set>

#include <dlfcn.h>
#include <elf.h>
#include <link.h>

namespace tessaly {
namespace {

// The loaded object that holds address, or null. glibc's _dl_find_object
// looks the address up in a sorted table; dladdr would also search the
// object's symbols for the nearest name.
const link_map* objectHolding(const void* address) {
  if (address == nullptr) return nullptr;
#if defined(__GLIBC__) && __GLIBC_PREREQ(2, 35)
  dl_find_object found;
  return _dl_find_object(const_cast<void*>(address), &found) == 0 ? found.dlfo_link_map : nullptr;
#else
  Dl_info info;
  link_map* object = nullptr;
  return dladdr1(address, &info, reinterpret_cast<void**>(&object), RTLD_DL_LINKMAP) != 0 ? object : nullptr;
#endif
}

// The entries of an object's dynamic symbol table, which its GNU hash table
// does not state: the chain of the highest bucket ends the table, its last
// entry marked by the low bit.
std::uint32_t symbolCount(const std::uint32_t* hash) {
  const std::uint32_t buckets = hash[0];
  const std::uint32_t firstHashed = hash[1];
  const std::uint32_t bloomWords = hash[2];
  const auto* bucket =
      reinterpret_cast<const std::uint32_t*>(reinterpret_cast<const ElfW(Addr)*>(hash + 4) + bloomWords);
  const std::uint32_t* chain = bucket + buckets;
  std::uint32_t last = 0;
  for (std::uint32_t b = 0; b < buckets; ++b) last = std::max(last, bucket[b]);
  if (last < firstHashed) return firstHashed;
  while ((chain[last - firstHashed] & 1) == 0) ++last;
  return last + 1;
}

// An address from the dynamic section: the loader has made most of them
// absolute already, except where that section is read-only.
template <class T>
const T* dynamicAddress(const link_map* object, ElfW(Addr) value) {
  return reinterpret_cast<const T*>(value < object->l_addr ? value + object->l_addr : value);
}

// Calls visit(symbol, name) for each entry of the object's dynamic symbol
// table; false when the object has none the loader can show.
template <class Visit>
bool forEachDynamicSymbol(const link_map* object, Visit visit) {
  const ElfW(Sym)* symbols = nullptr;
  const char* names = nullptr;
  const std::uint32_t* hash = nullptr;
  for (const ElfW(Dyn)* entry = object ? object->l_ld : nullptr; entry && entry->d_tag != DT_NULL; ++entry) {
    if (entry->d_tag == DT_SYMTAB) symbols = dynamicAddress<ElfW(Sym)>(object, entry->d_un.d_ptr);
    if (entry->d_tag == DT_STRTAB) names = dynamicAddress<char>(object, entry->d_un.d_ptr);
    if (entry->d_tag == DT_GNU_HASH) hash = dynamicAddress<std::uint32_t>(object, entry->d_un.d_ptr);
  }
  if (symbols == nullptr || names == nullptr || hash == nullptr) return false;
  const std::uint32_t count = symbolCount(hash);
  for (std::uint32_t i = 1; i < count; ++i) visit(symbols[i], names + symbols[i].st_name);
  return true;
}

}  // namespace

LoadedLibrary::LoadedLibrary(const char* soname) : soname_(soname) {
  handle_ = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
  if (handle_ == nullptr) {
    const char* error = dlerror();
    reason_ = error != nullptr ? error : std::string(soname) + ": cannot be loaded";
  }
}

void LoadedLibrary::requireImportsFrom(const char* provider, const void* ownSymbol) {
  if (handle_ == nullptr || !reason_.empty()) return;
  void* providerHandle = dlopen(provider, RTLD_LAZY | RTLD_NOLOAD);
  if (providerHandle == nullptr) return;
  link_map* library = nullptr;
  link_map* shared = nullptr;
  dlinfo(handle_, RTLD_DI_LINKMAP, &library);
  dlinfo(providerHandle, RTLD_DI_LINKMAP, &shared);
  const link_map* own = objectHolding(ownSymbol);
  // The program uses the shared copy itself: everything binds to the one copy.
  if (own != nullptr && own == shared) {
    dlclose(providerHandle);
    return;
  }
  std::unordered_set<std::string_view> provided;
  const bool readable = own != nullptr && forEachDynamicSymbol(shared, [&](const ElfW(Sym)& symbol, const char* name) {
    if (symbol.st_shndx != SHN_UNDEF && ELF64_ST_BIND(symbol.st_info) != STB_LOCAL) provided.insert(name);
  });
  if (!readable) reason_ = soname_ + ": cannot tell where its imports from " + provider + " come from";
  forEachDynamicSymbol(library, [&](const ElfW(Sym)& symbol, const char* name) {
    if (!reason_.empty() || symbol.st_shndx != SHN_UNDEF || !provided.contains(name)) return;
    if (objectHolding(dlsym(RTLD_DEFAULT, name)) != own) {
      reason_ = soname_ + " would take " + name + " from " + provider + ", not from the program's own copy";
    }
  });
  dlclose(providerHandle);
}

void* LoadedLibrary::address(const char* name) {
  if (handle_ == nullptr) return nullptr;
  dlerror();
  void* found = dlsym(handle_, name);
  if (found == nullptr && reason_.empty()) {
    const char* error = dlerror();
    reason_ = error != nullptr ? error : std::string(name) + ": no such function";
  }
  return found;
}

}  // namespace tessaly
