#pragma once
// The engine's refusals of an edit (a property it will not set or delete, a
// value of the wrong form), in the windows' language. The engine says them in
// English; the window translates the ones it knows and shows any other as the
// engine gave it.
#include <QString>
#include <string>

namespace tessaly {

// A refusal of BatchRefusal or SetRefusal ("This node is Required - it can't be deleted.").
QString RefusalText(const std::string& refusal);

// Why a typed value is refused: the property's name, the text typed and the
// form the engine expected (ExpectedValueForm).
QString ValueRefusalText(const QString& property, const QString& text, const std::string& expected);

}  // namespace tessaly
