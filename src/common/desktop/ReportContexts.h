#pragma once
// The context texts the engine reports its failures under ("Exif write
// failed", "Create file /photos/Report.htm"), in the windows' language. The
// engine says them in English; a context that starts with a text it knows
// keeps the name or number after it, and any other stays as it is.
#include <QString>
#include <string>

namespace tessaly {

QString ReportContextText(const std::string& context);

}  // namespace tessaly
