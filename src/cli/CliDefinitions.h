#pragma once
// The definitions file on the command line, and the property a verb acts on:
// named by its definition's XPath (--path) or by its name (--tag, see
// actions/TagNames.h). Every way of naming it that does not lead to exactly
// one definition fails here, before any file is read or touched.
#include <string>
#include <vector>

#include "common/Dom.h"

namespace tessaly::cli {

// The folder of the program's data files: beside the executable in a build,
// share/tessaly in an installed tree (see DataFolder).
std::string ProgramFolder();

// The document a verb loads the definitions into. It lives until the process
// ends and is never freed: the exit gives its memory back at once, where
// freeing its nodes one by one costs a tenth of setting a property in one file.
XmlDocument& RunDefinitions();

// Loads file, or the program's own RozeRiri.xml (see DataFolder) when file is empty; prints
// the loader's failure under the file's name to standard error otherwise.
bool LoadDefinitions(const std::string& file, XmlDocument& definitions);

// How a verb was told which property to act on; one of the two is set.
struct PropertyChoice {
  std::string path;  // --path XPATH
  std::string tag;   // --tag NAME or DIRECTORY:NAME
};

// LoadDefinitions for a verb about the one property choice names: with the
// program's own definitions file and a name, only that definition from the
// definitions cache when it can (see actions/DefinitionsCache.h).
bool LoadDefinitionsFor(const std::string& file, const PropertyChoice& choice, XmlDocument& definitions);

// The definition chosen, or none after printing "tessaly-cli VERB: ..." and
// why to standard error: an XPath that does not parse or selects nothing, a
// name that matches nothing (with the close names) or several definitions
// (with their qualified names).
XmlNode ChosenDefinition(const std::string& verb, const XmlDocument& definitions, const PropertyChoice& choice);

// The definitions of every --tag of a listing; all matches of a name count.
// Empty after printing why when one of the names matches nothing.
std::vector<XmlNode> ListedDefinitions(const std::string& verb, const XmlDocument& definitions,
                                       const std::vector<std::string>& tags, bool& failed);

}  // namespace tessaly::cli
