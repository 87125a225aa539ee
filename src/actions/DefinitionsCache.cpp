// The definitions cache: a header that identifies the definitions file, a
// table from every lower-case name to its definition's small document, then
// the documents.
//
//   tessaly-definitions 1
//   PATH
//   DEVICE INODE SIZE SECONDS NANOSECONDS
//   NAME OFFSET LENGTH        (one line per name; offsets count from the end of the table)
//   .
//   DOCUMENT TEXTS
#include "actions/DefinitionsCache.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <vector>

#include <libxml/tree.h>

#include "actions/TagNames.h"

namespace tessaly {

namespace {

constexpr const char* kFormat = "tessaly-definitions 1";

// Names are matched as TagNames matches them.
std::string Lower(std::string_view text) { return LowerTagName(text); }

std::vector<std::string> NamesOf(XmlNode definition) { return DefinitionNames(definition); }

// What identifies the definitions file's content: "" when it cannot be read.
std::string Identity(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return "";
  return std::to_string(info.st_dev) + " " + std::to_string(info.st_ino) + " " + std::to_string(info.st_size) + " " +
         std::to_string(info.st_mtim.tv_sec) + " " + std::to_string(info.st_mtim.tv_nsec);
}

std::string Header(const std::string& path, const std::string& identity) {
  return std::string(kFormat) + "\n" + path + "\n" + identity + "\n";
}

// The definition with its ancestors (each with its attributes, without its
// other children) as a document text of its own.
std::string SmallDocument(XmlNode definition) {
  xmlDocPtr doc = xmlNewDoc(reinterpret_cast<const xmlChar*>("1.0"));
  std::vector<xmlNodePtr> chain;
  for (xmlNodePtr node = definition.raw()->parent; node != nullptr && node->type == XML_ELEMENT_NODE; node = node->parent)
    chain.insert(chain.begin(), node);
  xmlNodePtr parent = nullptr;
  for (xmlNodePtr ancestor : chain) {
    xmlNodePtr copy = xmlDocCopyNode(ancestor, doc, 2);
    if (parent == nullptr) xmlDocSetRootElement(doc, copy);
    else xmlAddChild(parent, copy);
    parent = copy;
  }
  xmlNodePtr copy = xmlDocCopyNode(definition.raw(), doc, 1);
  if (parent == nullptr) xmlDocSetRootElement(doc, copy);
  else xmlAddChild(parent, copy);
  xmlChar* text = nullptr;
  int size = 0;
  xmlDocDumpMemoryEnc(doc, &text, &size, "UTF-8");
  std::string out(reinterpret_cast<const char*>(text), static_cast<std::size_t>(size));
  xmlFree(text);
  xmlFreeDoc(doc);
  return out;
}

}  // namespace

std::string DefinitionsCachePath(const std::string& path) {
  std::string folder;
  if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache != nullptr && cache[0] == '/') {
    folder = std::string(cache) + "/tessaly";
  } else if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/') {
    folder = std::string(home) + "/.cache/tessaly";
  } else {
    return "";
  }
  // One cache per definitions file, named after its path (FNV-1a).
  std::uint64_t hash = 14695981039346656037ull;
  for (unsigned char c : path) hash = (hash ^ c) * 1099511628211ull;
  char name[40];
  std::snprintf(name, sizeof name, "definitions-%016llx", static_cast<unsigned long long>(hash));
  return folder + "/" + name;
}

bool LoadCachedDefinition(const std::string& path, std::string_view tagName, XmlDocument& definitions) {
  const std::string cachePath = DefinitionsCachePath(path);
  const std::string identity = Identity(path);
  if (cachePath.empty() || identity.empty()) return false;
  const int fd = ::open(cachePath.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  // The header and the table first, then only the one document.
  // Every line of the table starts with a line break, and a get runs this
  // once per start: the searches look for what is rare in the table (the end
  // mark's "." and the whole name with a skip table) instead of stopping at
  // every line break.
  const std::string header = Header(path, identity);
  std::string bytes;
  std::size_t tableEnd = std::string::npos;
  char buffer[1 << 14];
  for (std::size_t searched = header.size() - 1; tableEnd == std::string::npos;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got <= 0) break;
    bytes.append(buffer, static_cast<std::size_t>(got));
    if (bytes.size() < header.size()) continue;
    if (bytes.compare(0, header.size(), header) != 0) break;
    for (std::size_t dot = searched; (dot = bytes.find('.', dot)) != std::string::npos && dot + 1 < bytes.size();
         ++dot) {
      if (bytes[dot - 1] == '\n' && bytes[dot + 1] == '\n') {
        tableEnd = dot - 1;
        break;
      }
    }
    searched = bytes.size() - 1;  // a "." at the very end is looked at again with what follows
  }
  const std::string wanted = "\n" + Lower(tagName) + " ";
  std::string text;
  if (tableEnd != std::string::npos) {
    const auto tableStart = bytes.begin() + static_cast<std::ptrdiff_t>(header.size() - 1);
    const auto tableStop = bytes.begin() + static_cast<std::ptrdiff_t>(tableEnd + 1);
    const auto found =
        std::search(tableStart, tableStop, std::boyer_moore_horspool_searcher(wanted.begin(), wanted.end()));
    const std::size_t line = found == tableStop ? std::string::npos : static_cast<std::size_t>(found - bytes.begin());
    unsigned long long offset = 0, length = 0;
    if (line != std::string::npos && line < tableEnd &&
        std::sscanf(bytes.c_str() + line + wanted.size(), "%llu %llu", &offset, &length) == 2 && length < (1u << 24)) {
      text.resize(length);
      const off_t at = static_cast<off_t>(tableEnd + 3 + offset);
      if (::pread(fd, text.data(), length, at) != static_cast<ssize_t>(length)) text.clear();
    }
  }
  ::close(fd);
  if (text.empty()) return false;
  XmlDocument small;
  small.setValidateOnParse(true);
  if (!small.loadXML(text)) return false;
  definitions = std::move(small);
  return true;
}

bool RefreshDefinitionsCache(const std::string& path, const XmlDocument& definitions) {
  const std::string cachePath = DefinitionsCachePath(path);
  const std::string identity = Identity(path);
  if (cachePath.empty() || identity.empty()) return false;
  const std::string header = Header(path, identity);
  {
    std::ifstream in(cachePath, std::ios::binary);
    std::string start(header.size(), '\0');
    if (in && in.read(start.data(), static_cast<std::streamsize>(start.size())) && start == header) return true;
  }
  // Without a folder to keep it in, building the table would only cost every run.
  std::error_code ignored;
  const std::filesystem::path target(cachePath);
  std::filesystem::create_directories(target.parent_path(), ignored);
  if (::access(target.parent_path().c_str(), W_OK | X_OK) != 0) return false;
  // Every name a definition answers to, and the definitions it names, in document order.
  std::map<std::string, std::vector<XmlNode>> named;
  const XmlNodeList all = definitions.selectNodes("//*[@name]");
  for (XmlNode definition : all.nodes()) {
    const std::vector<std::string> names = NamesOf(definition);
    std::vector<std::string> directories;
    if (XmlNode parent = definition.parentNode(); parent && parent.isElement()) {
      directories = NamesOf(parent);
      directories.push_back(Lower(parent.nodeName()));
    }
    for (const std::string& name : names) {
      std::vector<std::string> keys = {name};
      for (const std::string& directory : directories) keys.push_back(directory + ":" + name);
      for (const std::string& key : keys) {
        std::vector<XmlNode>& found = named[key];
        if (found.empty() || !(found.back() == definition)) found.push_back(definition);
      }
    }
  }
  std::string table, texts;
  std::map<xmlNodePtr, std::pair<std::size_t, std::size_t>> placed;  // each document once
  for (auto& [key, found] : named) {
    // A plain name means the main image, as for FindTagDefinitions.
    if (key.find(':') == std::string::npos) found = MainImageDefinitions(std::move(found));
    if (found.size() != 1 || key.find_first_of(" \n") != std::string::npos) continue;
    auto at = placed.find(found.front().raw());
    if (at == placed.end()) {
      const std::string text = SmallDocument(found.front());
      at = placed.emplace(found.front().raw(), std::make_pair(texts.size(), text.size())).first;
      texts += text;
    }
    table += key + " " + std::to_string(at->second.first) + " " + std::to_string(at->second.second) + "\n";
  }
  // A new file renamed over the old one, so that a run at the same time reads either.
  const std::string temporary = cachePath + "." + std::to_string(::getpid()) + ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << header << table << ".\n" << texts;
    out.close();
    if (!out) {
      std::filesystem::remove(temporary, ignored);
      return false;
    }
  }
  std::filesystem::rename(temporary, target, ignored);
  if (ignored) std::filesystem::remove(temporary, ignored);
  return !ignored;
}

}  // namespace tessaly
