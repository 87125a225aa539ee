#pragma once
// The edits a user made to a document, made again on a newer document of the
// same file: when another program wrote the photo while the window had it
// open, the window reads the file again and carries the user's edits over
// instead of writing its older document over the other program's changes.
//
// Elements are matched by their place: the names and ids of their ancestors
// and their own, and their position among siblings of the same name and id
// (two quantisation tables, both APP1 FFDB, are told apart so). An edit is
// one of: a value changed (an element without child elements whose text
// differs), an element added (with all it holds), an element removed (with
// all it holds). Values the other program changed and the user did not stay
// as the other program made them; where both changed a value, the user's
// wins. Attributes are the reader's and the writer's bookkeeping and are
// not compared.
#include <cstddef>

#include "common/Dom.h"

namespace tessaly {

struct ReappliedEdits {
  std::size_t changed = 0;  // values set again
  std::size_t added = 0;    // elements added again
  std::size_t removed = 0;  // elements removed again
  std::size_t lost = 0;     // edits with nowhere to go: their parent is gone in target
};

// Makes in target the edits that turned base into edited.
ReappliedEdits ReapplyEdits(const XmlDocument& base, const XmlDocument& edited, XmlDocument& target);

}  // namespace tessaly
