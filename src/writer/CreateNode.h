#pragma once
// Adds to a file's document the element that stands for one element of the
// definitions document: same element name, id and d (and byteSeq "II" for an
// element whose id is FFE1), empty text. Missing ancestors are created on the
// way, the new element goes where the definitions order puts it, and a new
// directory, maker note or thumbnail also gets the pointer entries the writer
// links it with, holding placeholders that the next save replaces.
#include "common/DefinitionNode.h"
#include "common/Dom.h"
#include "common/ErrorReporter.h"
#include "common/Failure.h"

namespace tessaly {

// Creates the element of def (an element of the definitions document) in doc
// and returns it, attached. Callers check first that doc has no element at
// def's path. Each failure is reported as "Create node failed " + the parent's
// path; the element is still returned, and the last reported failure stays
// pending in failure (nothing is pending after a clean creation).
XmlNode CreateNode(XmlDocument& doc, DefinitionNode def, ErrorReporter& reporter, PendingFailure& failure);

}  // namespace tessaly
