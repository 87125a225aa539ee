#pragma once
// Which nodes of its input an XSL stylesheet can reach, read from the
// stylesheet itself: the paths of its select, test and match attributes and
// of the expressions in its attribute value templates, followed through its
// templates (the built-in ones included), variables and parameters. The
// report's collection keeps only those nodes (XmlCollection), so that its
// memory does not grow with the thumbnails and maker notes nobody prints.
//
// A step by element name keeps the elements of that name, a first predicate
// [@id = 'literal'] (or several joined by "or") only those with one of the
// ids; an element whose string value is taken keeps everything below it; an
// element copied, or one whose children are walked by a wildcard, node(),
// text(), a descendant or sibling axis, or reached by a built-in template,
// keeps everything below it and every attribute. What cannot be bounded this
// way (document(), key(), id(), an extension function or element, an import,
// a variable that is no node-set of the input, a following or preceding axis,
// xsl:number) keeps the whole document.
#include "common/Dom.h"
#include "common/DocumentProjection.h"

namespace tessaly {

DocumentProjection StylesheetReach(const XmlDocument& stylesheet);

}  // namespace tessaly
