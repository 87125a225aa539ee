#pragma once
// A quick start for jobs about one property: the command line that asks for
// one property by name ("get --tag Make") need not parse the whole
// definitions file on every run. The first run that parses it writes a cache
// into the user's cache folder ($XDG_CACHE_HOME/tessaly, else
// ~/.cache/tessaly): for every name a property answers to (as TagNames finds
// it: NAME or DIRECTORY:NAME, in any letter case), the one definition it
// names with its ancestors, as a small document of its own. A later run reads
// that small document instead, while the definitions file has the same
// device, inode, size and modification time as when the cache was written. A
// name that matches nothing or several definitions is not in the cache: the
// whole file is parsed, so the messages stay those of the whole file.
#include <string>
#include <string_view>

#include "common/Dom.h"

namespace tessaly {

// The cache file for the definitions file at path; "" when the user has no
// cache folder.
std::string DefinitionsCachePath(const std::string& path);

// Loads into definitions, from the cache, the one definition tagName names
// (with its ancestors, so that its element path, directory and qualified name
// are those of the whole file); false when the cache is missing, out of date
// or does not name exactly one definition.
bool LoadCachedDefinition(const std::string& path, std::string_view tagName, XmlDocument& definitions);

// Writes the cache for the definitions file at path from its loaded document,
// unless an up-to-date one is there; false when it cannot be written (a run
// then simply parses the whole file again).
bool RefreshDefinitionsCache(const std::string& path, const XmlDocument& definitions);

}  // namespace tessaly
