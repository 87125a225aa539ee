// tessaly-cli delete: deletes one property from every given file.
#include "cli/BatchVerb.h"
#include "cli/CliVerb.h"

namespace tessaly::cli {

namespace {

constexpr const char* kUsage =
    "Usage: tessaly-cli delete --path XPATH [--definitions FILE] FILE...\n"
    "\n"
    "Deletes the property at XPATH, with everything inside it, from every JPEG\n"
    "file, as the Batch Action dialog does. XPATH selects the property's\n"
    "definition in the definitions file (RozeRiri.xml beside the program unless\n"
    "--definitions names another), for example \"/JPEG/Exif[@id='FFE1']/IFD1/THUM\"\n"
    "for the thumbnail. What would point to nothing goes too: the pointer entry of\n"
    "a deleted directory, the maker note entry, the thumbnail's directory. A file\n"
    "without the property is not rewritten.\n"
    "\n"
    "  --path XPATH        the property's definition\n"
    "  --definitions FILE  another definitions file\n"
    "  --help              show this text\n"
    "\n"
    "An unknown XPATH is an error before any file is touched (exit status 2). At\n"
    "the first file that fails the batch stops: the files before it are rewritten,\n"
    "the ones after it untouched, and the exit status is 1. Ctrl+C stops after the\n"
    "file in hand (exit status 130).\n";

int runDelete(const std::vector<std::string>& args) { return RunBatchVerb(BatchKind::Delete, args, kUsage); }

const CliVerbRegistration registration{CliVerb{"delete", "delete one property from JPEG files", runDelete}};

}  // namespace

}  // namespace tessaly::cli
