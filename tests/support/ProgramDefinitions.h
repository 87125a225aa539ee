#pragma once
// The definitions file the build puts beside the program, loaded once for the
// tests of one program (an empty document when it does not load).
#include "common/Dom.h"

namespace tessaly::test {

const XmlDocument& ProgramDefinitions();

}  // namespace tessaly::test
