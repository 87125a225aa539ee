/*
 * Parses the definitions on the first call and hands later callers the same document; the load
 * failure itself is dropped.
 */
#include "support/ProgramDefinitions.h"

#include "common/NodeAccess.h"
#include "support/TestPaths.h"

namespace tessaly::test {

const XmlDocument& ProgramDefinitions() {
  static const XmlDocument doc = [] {
    XmlDocument loaded;
    PendingFailure failure;
    LoadDocument(loaded, (binDir() / "RozeRiri.xml").string(), failure);
    return loaded;
  }();
  return doc;
}

}  // namespace tessaly::test
