#pragma once
// The command line speaks the user's language through gettext: the messages
// and --help texts are English in the source and looked up in the catalogue
// "tessaly-cli" (share/locale/<language>/LC_MESSAGES/tessaly-cli.mo once
// installed, locale/ beside the program in a build folder). A text the
// catalogue lacks stays English. Property names, JSON keys and values, file
// names and what the engine stores are never translated.
//
//   std::cerr << Fill(Tr("the file list %1 cannot be read"), {list}) << "\n";
//   std::cerr << Fill(TrN("%1 file updated", "%1 files updated", n), {std::to_string(n)});
#include <initializer_list>
#include <string>
#include <string_view>

// Mark a text, or the singular and plural of a counted text, for the
// catalogue where it is written, for a Tr() or TrN() later.
#define N_(text) text
#define NN_(one, many) one, many

namespace tessaly::cli {

// Takes the language of the messages from the environment (LANGUAGE, LC_ALL,
// LC_MESSAGES, LANG); everything else keeps the C locale, so values are read
// and written alike whatever the language. Call once, first thing in main.
void UseUserLocale();

// The text in the user's language.
std::string Tr(const char* english);
// The form of the text for count: English has one for 1 and one for the rest;
// other languages have their own rules, given by their catalogues.
std::string TrN(const char* one, const char* many, unsigned long count);

// pattern with %1 ... %9 replaced by the texts given (in the order a
// translation needs); "%%" is a percent sign.
std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> texts);

// Where the catalogues are looked for: locale/ beside the program when the
// build placed them there, else the installed share/locale beside it; empty
// when neither is there, and gettext looks in the system's folder.
std::string CatalogueFolder(const std::string& executableFolder);

}  // namespace tessaly::cli
