#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>

namespace tessaro {

// How much of a name or token from outside a message shows, and of a file's path.
inline constexpr std::size_t kShownLength = 60;
inline constexpr std::size_t kShownPathLength = 300;

namespace detail {

inline std::string Escaped(std::string_view text, std::size_t shownLength, char quote) {
  std::string shown;
  const std::string_view kept = text.substr(0, shownLength);
  for (const unsigned char c : kept) {
    if (c == '\\' || (quote != '\0' && c == static_cast<unsigned char>(quote))) {
      shown += '\\';
      shown += static_cast<char>(c);
    } else if (c >= 0x20 && c < 0x7f) {
      shown += static_cast<char>(c);
    } else {
      char code[5];
      std::snprintf(code, sizeof code, "\\x%02x", c);
      shown += code;
    }
  }
  if (kept.size() < text.size()) shown += "...";
  return shown;
}

}  // namespace detail

// Text from outside (a name, a key, a token, a path) as a message shows it: cut after
// `shownLength` bytes (marked "..."), with every byte that is not printable ASCII, and the
// backslash, escaped ("\x1b", "\\"), so that nothing from the input can split the line or steer
// the terminal.
inline std::string Escaped(std::string_view text, std::size_t shownLength = kShownLength) {
  return detail::Escaped(text, shownLength, '\0');
}

// The same between double quotes, a quote inside escaped too: "Board/Centre".
inline std::string Quoted(std::string_view text, std::size_t shownLength = kShownLength) {
  return "\"" + detail::Escaped(text, shownLength, '"') + "\"";
}

}  // namespace tessaro
