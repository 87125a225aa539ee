#include <gtest/gtest.h>

#include <cstring>

#include "common/LoadedLibrary.h"

#include <libxml/parser.h>

namespace tessaly {
namespace {

struct StringFunctions {
  decltype(&std::strlen) length = nullptr;
  decltype(&std::strlen) missing = nullptr;
};

TEST(LoadedLibrary, bindsTheFunctionsItHasAndNamesWhatIsMissing) {
  LoadedLibrary c("libc.so.6");
  StringFunctions f;
  TESSALY_BIND(c, f, length, strlen);
  ASSERT_TRUE(c.usable()) << c.reason();
  EXPECT_EQ(f.length("tessaly"), 7u);

  c.bind(f.missing, "tessaly_no_such_function");
  TESSALY_BIND(c, f, length, strlen);
  EXPECT_FALSE(c.usable());
  EXPECT_EQ(f.missing, nullptr);
  EXPECT_NE(c.reason().find("tessaly_no_such_function"), std::string::npos) << c.reason();
}

TEST(LoadedLibrary, aLibraryThatIsNotThereIsNamedAndBindsNothing) {
  LoadedLibrary absent("libtessaly-absent.so.9");
  StringFunctions f;
  TESSALY_BIND(absent, f, length, strlen);
  EXPECT_FALSE(absent.usable());
  EXPECT_EQ(f.length, nullptr);
  EXPECT_NE(absent.reason().find("libtessaly-absent.so.9"), std::string::npos) << absent.reason();
}

// libxslt takes its libxml2 from the copy this program calls; held to another
// object's copy (libc holds none), it names an import that would stray.
TEST(LoadedLibrary, importsThatWouldComeFromAnotherCopyOfALibraryMakeItUnusable) {
  LoadedLibrary xslt("libxslt.so.1");
  xslt.requireImportsFrom("libxml2.so.2", reinterpret_cast<const void*>(&xmlInitParser));
  EXPECT_TRUE(xslt.usable()) << xslt.reason();

  LoadedLibrary strayed("libxslt.so.1");
  strayed.requireImportsFrom("libxml2.so.2", reinterpret_cast<const void*>(&std::strlen));
  EXPECT_FALSE(strayed.usable());
  EXPECT_NE(strayed.reason().find("libxslt.so.1 would take xml"), std::string::npos) << strayed.reason();

  // A library that brings no such provider in has nothing to check.
  LoadedLibrary c("libc.so.6");
  c.requireImportsFrom("libtessaly-absent.so.9", reinterpret_cast<const void*>(&std::strlen));
  EXPECT_TRUE(c.usable()) << c.reason();
}

}  // namespace
}  // namespace tessaly
