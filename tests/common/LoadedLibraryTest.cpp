/*
 * Binds C library functions through LoadedLibrary into a struct of function pointers, and checks
 * that a missing function or library makes it unusable and is named in the reason.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "common/LoadedLibrary.h"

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
  // Binding an existing function after the failed one must neither make the library usable again
  // nor wipe the missing name from the reason.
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

}  // namespace
}  // namespace tessaly
