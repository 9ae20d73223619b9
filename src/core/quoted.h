#pragma once

#include <string>
#include <string_view>

namespace tessaro {

// A name as log lines and error messages show it: between double quotes, as it stands.
inline std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

}  // namespace tessaro
