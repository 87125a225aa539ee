#pragma once
// The definitions' labels and help texts in another language. A companion
// file beside RozeRiri.xml, RozeRiri.<language>.xml, has the same shape as the
// definitions (the same element names, with the id where the definition has
// one) and carries only label, help and the names of a values table
// ("1=Zoll|2=..."); the loader puts them over the English texts of the
// definitions with the same element path. A values table is merged row by
// stored value, and the English one is kept as englishValues, so that both
// names of a value are read back when typed. A definition the companion lacks,
// or a text or row it leaves out, stays English; an element of the companion
// that no definition matches changes nothing.
#include <string>

#include "common/Dom.h"
#include "common/Failure.h"

namespace tessaly {

// "RozeRiri.de.xml" for "de".
std::string DefinitionTextsFileName(const std::string& language);

// Puts the label and help of every element of texts over those of the
// definition with the same element path. Gives the number of definitions changed.
int MergeDefinitionTexts(XmlDocument& definitions, const XmlDocument& texts);

// Loads RozeRiri.<language>.xml of folder, when there is one, and merges it
// into definitions. No language, or no such file, leaves the definitions as
// they are; a file that does not load raises the load's failure into failure
// and changes nothing.
void LoadDefinitionTexts(XmlDocument& definitions, const std::string& folder, const std::string& language,
                         PendingFailure& failure);

}  // namespace tessaly
