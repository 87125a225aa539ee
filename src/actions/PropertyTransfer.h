#pragma once
// What copy --from gives other photos: the properties of one photo, all of
// them or the ones named, as edits to make in each target. "All" means every
// entry of the main image's directories that holds a value (IFD0, Exif, GPS,
// interoperability); the maker note and the thumbnail are left out unless
// named, and so is what a file cannot do without (the pointer entries the
// rewrite makes itself). A directory named brings every entry in it.
#include <string>
#include <vector>

#include "actions/PropertyEdits.h"
#include "common/Dom.h"

namespace tessaly {

// The edits that set in a target every property of source that is chosen:
// named (definitions, empty for all) and held by source.
std::vector<PropertyEdit> TransferEdits(const XmlDocument& source, const XmlDocument& definitions,
                                        const std::vector<XmlNode>& named);

}  // namespace tessaly
