// tessaly-cli set: sets one property to a value in every given file.
#include "cli/BatchVerb.h"
#include "cli/CliVerb.h"

namespace tessaly::cli {

namespace {

constexpr const char* kUsage =
    "Usage: tessaly-cli set --path XPATH --value TEXT [--definitions FILE] FILE...\n"
    "\n"
    "Sets the property at XPATH to TEXT in every JPEG file, as the Batch Action\n"
    "dialog does. XPATH selects the property's definition in the definitions file\n"
    "(RozeRiri.xml beside the program unless --definitions names another), for\n"
    "example \"/JPEG/Exif/IFD[@id='9C9B']\" for the title. A file without the\n"
    "property gets it (with the entries that point to it); a file where it already\n"
    "holds TEXT is not rewritten. Each file is read with maker notes, thumbnails\n"
    "and other FF E1 segments kept.\n"
    "\n"
    "  --path XPATH        the property's definition\n"
    "  --value TEXT        the value, stored as given\n"
    "  --definitions FILE  another definitions file\n"
    "  --help              show this text\n"
    "\n"
    "An unknown XPATH, or a definition that has no data type or holds other\n"
    "definitions, is an error before any file is touched (exit status 2). At the\n"
    "first file that fails the batch stops: the files before it are rewritten, the\n"
    "ones after it untouched, and the exit status is 1. Ctrl+C stops after the file\n"
    "in hand (exit status 130).\n";

int runSet(const std::vector<std::string>& args) { return RunBatchVerb(BatchKind::Set, args, kUsage); }

const CliVerbRegistration registration{CliVerb{"set", "set one property to a value in JPEG files", runSet}};

}  // namespace

}  // namespace tessaly::cli
