// The definitions cache gives, for every name, the definition the whole file
// gives, and nothing once the file has changed.
#include "actions/DefinitionsCache.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <utime.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "actions/TagNames.h"
#include "common/NodeAccess.h"
#include "support/TestPaths.h"

namespace tessaly {
namespace {

// Each test works on its own copy of the definitions file and with a cache folder inside its
// temporary folder, so it can change the file's time without touching the program's copy. full_
// holds the whole file, the measure for the cache's answers.
class DefinitionsCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The value is copied before setenv, which may invalidate the pointer getenv gave.
    if (const char* value = std::getenv("XDG_CACHE_HOME")) saved_ = value;
    setenv("XDG_CACHE_HOME", (dir_ / "cache").c_str(), 1);
    path_ = (dir_ / "RozeRiri.xml").string();
    std::filesystem::copy_file(test::binDir() / "RozeRiri.xml", path_);
    PendingFailure failure;
    LoadDocument(full_, path_, failure);
    ASSERT_FALSE(failure) << failure.description();
  }
  void TearDown() override {
    // An empty saved_ means the variable was unset or empty, which the XDG convention treats
    // alike.
    if (saved_.empty()) unsetenv("XDG_CACHE_HOME");
    else setenv("XDG_CACHE_HOME", saved_.c_str(), 1);
  }
  test::TempDir dir_;
  std::string path_;
  std::string saved_;
  XmlDocument full_;
};

std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

TEST_F(DefinitionsCacheTest, everyNameGivesTheDefinitionTheWholeFileGives) {
  XmlDocument small;
  EXPECT_FALSE(LoadCachedDefinition(path_, "Exif:Make", small));  // not written yet
  ASSERT_TRUE(RefreshDefinitionsCache(path_, full_));
  // Edge cases beside the names taken from the file: no name, a bare colon, an unknown name, a
  // group without a name and other letter case.
  std::vector<std::string> names = {"Make", "", ":", "nosuchname", "Exif:", "IFD0:Make", "ifde:fnumber"};
  for (XmlNode definition : NamedDefinitions(full_)) {
    const std::string name = TagName(definition);
    names.insert(names.end(), {name, Upper(name), QualifiedTagName(definition), "IFD0:" + name});
    // Where an alias holds a blank, the part before it is tried: "ab cd" gives "ab".
    for (const std::string& alias : {definition.getAttribute("alias")})
      if (!alias.empty()) names.push_back(alias.substr(0, alias.find(' ')));
  }
  std::size_t cached = 0;
  for (const std::string& name : names) {
    const std::vector<XmlNode> whole = FindTagDefinitions(full_, name);
    const bool found = LoadCachedDefinition(path_, name, small);
    // The cache answers for a name with exactly one definition; unknown and ambiguous names must
    // give false.
    EXPECT_EQ(found, whole.size() == 1) << name;
    if (!found || whole.size() != 1) continue;
    ++cached;
    const std::vector<XmlNode> fromCache = FindTagDefinitions(small, name);
    ASSERT_EQ(fromCache.size(), 1u) << name;
    EXPECT_EQ(NodePath(fromCache[0]), NodePath(whole[0])) << name;
    EXPECT_EQ(QualifiedTagName(fromCache[0]), QualifiedTagName(whole[0])) << name;
    EXPECT_EQ(fromCache[0].xml(), whole[0].xml()) << name;
  }
  // Keeps the test from passing with hardly any name found.
  EXPECT_GT(cached, 100u);
}

TEST_F(DefinitionsCacheTest, aChangedFileIsReadWholeAgain) {
  ASSERT_TRUE(RefreshDefinitionsCache(path_, full_));
  XmlDocument small;
  ASSERT_TRUE(LoadCachedDefinition(path_, "Exif:Make", small));
  // The file's time changes, not its bytes, and that alone must make the cache stale.
  struct utimbuf times {1000000000, 1000000000};
  ASSERT_EQ(utime(path_.c_str(), &times), 0);
  EXPECT_FALSE(LoadCachedDefinition(path_, "Exif:Make", small));
  ASSERT_TRUE(RefreshDefinitionsCache(path_, full_));
  EXPECT_TRUE(LoadCachedDefinition(path_, "Exif:Make", small));
  // Where no cache can be kept, nothing is built.
  setenv("XDG_CACHE_HOME", path_.c_str(), 1);
  // path_ is a regular file, so no cache folder can be made beneath it.
  EXPECT_FALSE(RefreshDefinitionsCache(path_, full_));
  EXPECT_FALSE(LoadCachedDefinition(path_, "Exif:Make", small));
}

}  // namespace
}  // namespace tessaly
