#pragma once
// The report's collection: one document read from a text that comes in parts,
// for reading only.
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "common/DocumentProjection.h"
#include "common/Dom.h"
#include "common/Failure.h"

struct _xmlDict;

namespace tessaly {

// Holds the documents of thousands of files as one tree. Each part of the text
// is parsed as it arrives (libxml2's push parser), so the whole text is never
// held beside its tree, and white space the setting drops goes as soon as each
// child of the root element is complete. Attribute values that repeat, such as
// the d="2" and id="010F" of every entry of every file, are held once: all the
// attributes with that value share one text node. A change to such an
// attribute would free or alter the value of all of them, so the tree is only
// read: it is serialized and transformed, and no node of it is handed out.
// The result is the tree loadXML gives for the joined parts.
//
// Given a projection (see StylesheetReach), the tree holds only the nodes it
// keeps: an element it drops is never built, nor anything below it, so the
// memory of the collection grows with what a stylesheet reads, not with the
// photos' binary values.
class XmlCollection {
 public:
  explicit XmlCollection(bool preserveWhiteSpace = false,
                         DocumentProjection projection = DocumentProjection::Whole());
  ~XmlCollection();
  XmlCollection(const XmlCollection&) = delete;
  XmlCollection& operator=(const XmlCollection&) = delete;

  // Parses the next part; false once the text can no longer be well formed
  // (later parts are then passed over).
  bool add(std::string_view part);
  // Ends the text: true when the collection holds the document; false with
  // the details in parseError() and the collection empty.
  bool finish();
  const XmlParseError& parseError() const { return document_.parseError(); }

  // Whether the tree keeps only part of each document.
  bool projects() const { return !projection_.keepsWhole(); }
  // Whether a part kept since the last call held a binary value whose hex
  // the reader left out (kHexLeftOut): that document must be read whole.
  bool takeHexNeeded() { return std::exchange(hexNeeded_, false); }
  // Removes the last complete child of the root element (the document just
  // added), so that it can be added again.
  void dropLastDocument();

  // The whole document as XML text (see XmlNode::xml).
  std::string xml() const { return document_.xml(); }
  // Applies a loaded XSL stylesheet to the whole document.
  XsltOutput transform(const XmlDocument& stylesheet, PendingFailure& failure) const {
    return document_.transform(stylesheet, failure);
  }

 private:
  friend struct CollectionParsing;
  // The text nodes the attributes share, one per value. They belong to no
  // attribute (none has a parent: libxml2 walks up from a value to its
  // attribute, which must then end there), so they are freed here, after the
  // tree has let go of them, with the libxml2 dictionary their texts may be in.
  class SharedValues {
   public:
    SharedValues() = default;
    ~SharedValues();
    SharedValues(const SharedValues&) = delete;
    SharedValues& operator=(const SharedValues&) = delete;
    // The parser's dictionary, kept for as long as the values are.
    void useDictionary(_xmlDict* dictionary);
    // Shares the values of a new element's attributes.
    void share(_xmlNode* element);
    // No further values come: the table goes, the values stay.
    void close();

   private:
    _xmlDict* dictionary_ = nullptr;
    std::vector<_xmlNode*> nodes_;
    std::unordered_map<std::string_view, _xmlNode*> byText_;  // keyed by the text each node holds
  };

  void keep(const xmllib::ErrorScope& scope);
  void dropWhiteSpace(bool complete);

  // The projection's step of the innermost open element (nullptr: dropped).
  const DocumentProjection::Element* openStep() const { return steps_.empty() ? &projection_.document() : steps_.back(); }

  SharedValues values_;  // before the document, so that it goes after the tree
  DocumentProjection projection_;
  std::vector<const DocumentProjection::Element*> steps_;  // one per open element
  bool hexNeeded_ = false;
  XmlDocument document_;
  _xmlParserCtxt* context_ = nullptr;
  std::vector<xmllib::CollectedError> errors_;
  std::string refusal_;
  _xmlNode* unpruned_ = nullptr;  // the first child of the root element not yet rid of its white space
  bool failed_ = false;
  bool finished_ = false;
};

}  // namespace tessaly
