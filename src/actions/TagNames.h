#pragma once
// Properties by name: every definition in the definitions file carries a
// stable name (the standard Exif tag name for directory entries) and may carry
// aliases, the other usual names ("ModifyDate" for DateTime, "Title" for
// XPTitle). A name is unique within its directory, the definition's parent;
// the same tag in two directories (IFD0 and the thumbnail's IFD1) has the same
// name there, and "IFD1:Orientation" tells them apart. Letter case never
// matters.
#include <string>
#include <string_view>
#include <vector>

#include "common/Dom.h"

namespace tessaly {

// A name as names are compared: in lower case.
std::string LowerTagName(std::string_view text);

// The name and the aliases of a definition, in lower case.
std::vector<std::string> DefinitionNames(XmlNode definition);

// The name of a definition ("" when it has none).
std::string TagName(XmlNode definition);

// The directory a definition belongs to: the element name of its parent
// ("Exif" for IFD0, "IFDE", "IFDG", "IFD1", "JPEG" for the segments); "" for
// the root.
std::string TagDirectory(XmlNode definition);

// "DIRECTORY:NAME", the form that names one definition in every case.
std::string QualifiedTagName(XmlNode definition);

// The group a definition is listed under as other tools write it: IFD0 for
// the main directory, ExifIFD, InteropIFD, GPS, IFD1, JPEG for the segments
// (the directory definition's name, else its element name).
std::string TagGroup(XmlNode definition);

// "GROUP:NAME" (IFD0:Make, ExifIFD:FNumber), the key of a property in JSON.
std::string GroupedTagName(XmlNode definition);

// The definitions a name stands for, in document order. tagName is NAME or
// DIRECTORY:NAME; NAME matches a definition's name or one of its aliases,
// DIRECTORY matches the directory's element name, name or aliases (so IFD0,
// Exif, ExifIFD and IFDE all work). A plain NAME means the main image: where
// it is used both there and in the thumbnail's directory, IFD1:NAME names the
// thumbnail's copy. XMP-dc: and IPTC: name the file properties whose copies
// follow the Exif value (XMP-dc:Title is XPTitle). Empty when nothing
// matches; more than one when the name is still used in several directories.
std::vector<XmlNode> FindTagDefinitions(const XmlDocument& definitions, std::string_view tagName);

// Of the definitions a plain name matches, those of the main image: the
// thumbnail's copies (IFD1) are left out unless nothing else is left.
std::vector<XmlNode> MainImageDefinitions(std::vector<XmlNode> found);

// Up to max qualified names close to tagName, closest first, for the message
// about a name that matches nothing: names that contain it or that differ from
// it by a few letters.
std::vector<std::string> CloseTagNames(const XmlDocument& definitions, std::string_view tagName, std::size_t max = 5);

// Every definition that has a name, in document order (the list the tags verb
// prints); only those of the directory given when directory is not empty
// (matched as in FindTagDefinitions).
std::vector<XmlNode> NamedDefinitions(const XmlDocument& definitions, std::string_view directory = {});

}  // namespace tessaly
