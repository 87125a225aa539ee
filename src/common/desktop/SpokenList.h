#pragma once
// A list said as a sentence says it, in the windows' language: "a", "a and b",
// "a, b and c".
#include <QStringList>

namespace tessaly {

QString SpokenList(const QStringList& items);

}  // namespace tessaly
