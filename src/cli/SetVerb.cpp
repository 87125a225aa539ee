// tessaly-cli set: sets one property to a value in every given file.
#include "cli/BatchVerb.h"
#include "cli/CliVerb.h"

namespace tessaly::cli {

namespace {

// Only the wording lives here. The options and exit statuses it promises are carried out by
// RunBatchVerb, so a change to either side has to be matched on the other.
constexpr const char* kUsage =
    "Usage: tessaly-cli set (--tag NAME | --path XPATH) --value TEXT [--definitions FILE]\n"
    "                       [--] FILE...\n"
    "\n"
    "Sets one property to TEXT in every JPEG file, as the Batch Action dialog does.\n"
    "NAME is the property's name as 'tessaly-cli tags' lists it (XPTitle, Artist,\n"
    "DateTimeOriginal, or another usual name such as Title), letter case ignored;\n"
    "where a name is used in two directories, DIRECTORY:NAME tells which\n"
    "(IFD0:Orientation, IFD1:Orientation). XPATH selects the property's definition\n"
    "in the definitions file instead, for example \"/JPEG/Exif/IFD[@id='9C9B']\" for\n"
    "the title. A file without the property gets it (with the entries that point\n"
    "to it); a file where it already holds TEXT is not rewritten. Each file is read\n"
    "with maker notes, thumbnails and other FF E1 segments kept.\n"
    "\n"
    "  --tag NAME          the property by name\n"
    "  --path XPATH        the property by its definition's XPath\n"
    "  --value TEXT        the value, stored as given\n"
    "  --definitions FILE  another definitions file than the program's own RozeRiri.xml\n"
    "  --help              show this text\n"
    "  --version           show the program's version\n"
    "  --                  the arguments after it are files\n"
    "\n"
    "Exit status: 0 when every file has the value; 1 when a file failed: the batch\n"
    "stops there, the files before it are rewritten, the ones after it untouched;\n"
    "2 for a wrong command line, an unknown or ambiguous NAME (the close names are\n"
    "listed), an XPATH that selects no definition, a definition that has no data\n"
    "type, holds other definitions or is required, or a TEXT the property cannot\n"
    "hold (the form expected is named), always before any file is touched; 130\n"
    "when stopped with Ctrl+C, after the file in hand.\n";

// Hands over the whole run, from parsing the arguments to the exit status; BatchKind::Set is what
// tells this verb from others that share the function, and the usage text goes along because the
// parsing happens there.
int runSet(const std::vector<std::string>& args) { return RunBatchVerb(BatchKind::Set, args, kUsage); }

// Its constructor runs at program start and enters the verb. Nothing in this file refers to the
// object by name, so the object file must really be linked in: a linker may leave it out of a
// static library. Being const at namespace scope it has internal linkage, so other verb files can
// use the same name.
const CliVerbRegistration registration{CliVerb{"set", "set one property to a value in JPEG files", runSet}};

}  // namespace

}  // namespace tessaly::cli
