// tessaly-cli delete: deletes one property from every given file.
#include "cli/BatchVerb.h"
#include "cli/CliVerb.h"

namespace tessaly::cli {

namespace {

// Printed for --help and after a wrong command line. An unknown NAME or a refused property also
// ends with status 2 but prints just its own message, without this text.
constexpr const char* kUsage =
    "Usage: tessaly-cli delete (--tag NAME | --path XPATH) [--definitions FILE] [--] FILE...\n"
    "\n"
    "Deletes one property, with everything inside it, from every JPEG file, as the\n"
    "Batch Action dialog does. NAME is the property's name as 'tessaly-cli tags'\n"
    "lists it (ThumbnailImage, MakerNote, GPS, UserComment...), letter case\n"
    "ignored; where a name is used in two directories, DIRECTORY:NAME tells which.\n"
    "XPATH selects the property's definition in the definitions file instead, for\n"
    "example \"/JPEG/Exif[@id='FFE1']/IFD1/THUM\" for the thumbnail. What would point\n"
    "to nothing goes too: the pointer entry of a deleted directory, the maker note\n"
    "entry, the thumbnail's directory. A file without the property is not\n"
    "rewritten.\n"
    "\n"
    "  --tag NAME          the property by name\n"
    "  --path XPATH        the property by its definition's XPath\n"
    "  --definitions FILE  another definitions file than the program's own RozeRiri.xml\n"
    "  --help              show this text\n"
    "  --version           show the program's version\n"
    "  --                  the arguments after it are files\n"
    "\n"
    "Exit status: 0 when no file holds the property any more; 1 when a file failed:\n"
    "the batch stops there, the files before it are rewritten, the ones after it\n"
    "untouched; 2 for a wrong command line, an unknown or ambiguous NAME (the close\n"
    "names are listed), an XPATH that selects no definition or a property that is\n"
    "required (the file cannot do without it), always before any file is touched;\n"
    "130 when stopped with Ctrl+C, after the file in hand.\n";

// Shares its whole course with set. With BatchKind::Delete, --value is an unknown option, the
// check of the value's form is skipped and the action carries an empty value. A property that may
// not be deleted is refused by BatchRefusal before the batch starts.
int runDelete(const std::vector<std::string>& args) { return RunBatchVerb(BatchKind::Delete, args, kUsage); }

// Constructing this object puts the verb into the registry before main runs; main reaches
// runDelete through that entry alone.
const CliVerbRegistration registration{CliVerb{"delete", "delete one property from JPEG files", runDelete}};

}  // namespace

}  // namespace tessaly::cli
