#pragma once

#include <string>
#include <string_view>

namespace tessaro::engine {

// Checks an address before it is handed to the system's browser. Only http and https addresses
// with a host are opened, made of the plain characters of an address: letters, digits and
// - . _ ~ : / ? # [ ] @ + , = and %-escapes. Characters that a shell treats specially
// ($ ` ' " ; & | < > ( ) * ! \ and spaces) are refused even though no shell is involved, since
// the system's opener may itself be a shell script; they can always be %-escaped.
// Returns what is wrong with the address, or an empty text when it may be opened.
std::string WebAddressProblem(std::string_view address);

}  // namespace tessaro::engine
