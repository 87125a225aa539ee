#include "common/LoadedLibrary.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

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

// An address from the dynamic section: the loader has made most of them
// absolute already, except where that section is read-only.
template <class T>
const T* dynamicAddress(const link_map* object, ElfW(Addr) value) {
  return reinterpret_cast<const T*>(value < object->l_addr ? value + object->l_addr : value);
}

// A loaded object's dynamic symbol table, read through its GNU hash table.
class DynamicSymbols {
 public:
  explicit DynamicSymbols(const link_map* object) {
    for (const ElfW(Dyn)* entry = object ? object->l_ld : nullptr; entry && entry->d_tag != DT_NULL; ++entry) {
      if (entry->d_tag == DT_SYMTAB) symbols_ = dynamicAddress<ElfW(Sym)>(object, entry->d_un.d_ptr);
      if (entry->d_tag == DT_STRTAB) names_ = dynamicAddress<char>(object, entry->d_un.d_ptr);
      if (entry->d_tag == DT_GNU_HASH) hash_ = dynamicAddress<std::uint32_t>(object, entry->d_un.d_ptr);
    }
    if (readable()) {
      // Layout: bucket count, first hashed symbol, bloom words, bloom shift,
      // the bloom words, the buckets, then one chain word per hashed symbol.
      buckets_ = hash_[0];
      firstHashed_ = hash_[1];
      bucket_ = reinterpret_cast<const std::uint32_t*>(reinterpret_cast<const ElfW(Addr)*>(hash_ + 4) + hash_[2]);
      chain_ = bucket_ + buckets_;
    }
  }

  bool readable() const { return symbols_ != nullptr && names_ != nullptr && hash_ != nullptr; }

  // Calls visit(symbol, name) for each entry. The table's length is stated
  // nowhere: the chain of the highest bucket ends it, its last entry marked
  // by the low bit.
  template <class Visit>
  void forEach(Visit visit) const {
    std::uint32_t last = 0;
    for (std::uint32_t b = 0; b < buckets_; ++b) last = std::max(last, bucket_[b]);
    if (last >= firstHashed_) {
      while ((chain_[last - firstHashed_] & 1) == 0) ++last;
    }
    const std::uint32_t count = std::max(last + 1, firstHashed_);
    for (std::uint32_t i = 1; i < count; ++i) visit(symbols_[i], names_ + symbols_[i].st_name);
  }

  // Whether the object defines and exports a symbol of that name.
  bool defines(const char* name) const {
    std::uint32_t hash = 5381;
    for (const char* c = name; *c != 0; ++c) hash = hash * 33 + static_cast<unsigned char>(*c);
    if (buckets_ == 0) return false;
    for (std::uint32_t i = bucket_[hash % buckets_]; i >= firstHashed_ && i != 0; ++i) {
      const std::uint32_t entry = chain_[i - firstHashed_];
      const ElfW(Sym)& symbol = symbols_[i];
      if ((entry | 1) == (hash | 1) && std::strcmp(names_ + symbol.st_name, name) == 0 &&
          symbol.st_shndx != SHN_UNDEF && ELF64_ST_BIND(symbol.st_info) != STB_LOCAL) {
        return true;
      }
      if (entry & 1) break;
    }
    return false;
  }

 private:
  const ElfW(Sym)* symbols_ = nullptr;
  const char* names_ = nullptr;
  const std::uint32_t* hash_ = nullptr;
  std::uint32_t buckets_ = 0;
  std::uint32_t firstHashed_ = 0;
  const std::uint32_t* bucket_ = nullptr;
  const std::uint32_t* chain_ = nullptr;
};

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
  const DynamicSymbols imports(library);
  const DynamicSymbols provided(shared);
  if (own == nullptr || !imports.readable() || !provided.readable()) {
    reason_ = soname_ + ": cannot tell where its imports from " + provider + " come from";
  }
  imports.forEach([&](const ElfW(Sym)& symbol, const char* name) {
    if (!reason_.empty() || symbol.st_shndx != SHN_UNDEF || !provided.defines(name)) return;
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
