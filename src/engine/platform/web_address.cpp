/*
 * Decides whether a web address may be opened and, if not, says why in words that follow "it".
 * WebAddressProblem runs its checks in order and returns the first problem: scheme, length,
 * characters, then host and port. The character check covers the whole address, so the host check
 * works on text that holds only permitted characters.
 */
#include "engine/platform/web_address.h"

#include <array>
#include <cctype>
#include <cstdio>
#include <optional>

namespace tessaro::engine {
namespace {

constexpr std::size_t kLongestAddress = 2048;
constexpr std::string_view kPunctuation = "-._~:/?#[]@+,=%";

bool IsHexDigit(char c) {
  return std::isxdigit(static_cast<unsigned char>(c)) != 0;
}
bool IsLetterOrDigit(char c) {
  const auto u = static_cast<unsigned char>(c);
  // The limit of 0x80 keeps out bytes of non-ASCII text, whatever the current locale counts as a
  // letter.
  return u < 0x80 && std::isalnum(u) != 0;
}

bool IsPrintable(char c) {
  const auto u = static_cast<unsigned char>(c);
  return u >= 0x20 && u < 0x7f;
}

std::string Escaped(char c) {
  std::array<char, 8> code{};
  // Always four characters, such as \xC3 for the byte 0xC3, so it fits the buffer with its
  // terminator.
  std::snprintf(code.data(), code.size(), "\\x%02X", static_cast<unsigned char>(c));
  return code.data();
}

std::string Describe(char c) {
  return IsPrintable(c) ? std::string("'") + c + "'" : Escaped(c);
}

// The part after "scheme://", when the scheme is http or https (in any case).
std::optional<std::string_view> AfterWebScheme(std::string_view address) {
  for (const std::string_view scheme : {"http://", "https://"}) {
    if (address.size() < scheme.size()) continue;
    bool same = true;
    for (std::size_t i = 0; i < scheme.size(); ++i) {
      // Only the address is lowered, so the schemes in the list must be written in lower case.
      same = same && std::tolower(static_cast<unsigned char>(address[i])) == scheme[i];
    }
    if (same) return address.substr(scheme.size());
  }
  return std::nullopt;
}

std::string CharacterProblem(std::string_view address) {
  for (std::size_t i = 0; i < address.size(); ++i) {
    const char c = address[i];
    // The length is tested before the digits are read: "%2F" at the end passes, while "%2" at the
    // end fails without reading past it.
    if (c == '%' &&
        !(i + 2 < address.size() && IsHexDigit(address[i + 1]) && IsHexDigit(address[i + 2]))) {
      return "has a '%' that is not followed by two hexadecimal digits";
    }
    if (!IsLetterOrDigit(c) && kPunctuation.find(c) == std::string_view::npos) {
      return "contains the character " + Describe(c) + ", which is not allowed";
    }
  }
  return {};
}

bool IsHostName(std::string_view host) {
  if (host.empty()) return false;
  for (const char c : host) {
    if (!IsLetterOrDigit(c) && c != '-' && c != '.') return false;
  }
  return true;
}

bool IsBracketedAddress(std::string_view host) {
  // At least three characters, so that something stands between the brackets.
  if (host.size() < 3 || host.front() != '[' || host.back() != ']') return false;
  for (const char c : host.substr(1, host.size() - 2)) {
    if (!IsHexDigit(c) && c != ':' && c != '.') return false;
  }
  return true;
}

bool IsPort(std::string_view port) {
  if (port.empty() || port.size() > 5) return false;
  for (const char c : port) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

// `rest` is the address after "scheme://": host, optional port, then path, query or fragment.
std::string HostProblem(std::string_view rest) {
  // Without a path, query or fragment, find_first_of gives npos and substr keeps the whole rest.
  std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
  // Drops user information, so "user@host:80" is judged as "host:80".
  if (const auto at = authority.rfind('@'); at != std::string_view::npos) {
    authority.remove_prefix(at + 1);
  }
  const std::size_t closing = authority.rfind(']');
  const std::size_t colon = authority.rfind(':');
  // Colons inside brackets belong to the host. In "[a::b]:80" the last colon comes after the
  // bracket and starts a port; in "[a::b]" it comes before, so there is no port.
  const bool hasPort =
      colon != std::string_view::npos && (closing == std::string_view::npos || colon > closing);
  const std::string_view host = hasPort ? authority.substr(0, colon) : authority;
  if (host.empty()) return "has no host";
  if (!IsHostName(host) && !IsBracketedAddress(host)) return "has a malformed host";
  if (hasPort && !IsPort(authority.substr(colon + 1))) return "has a malformed port";
  return {};
}

}  // namespace

std::string WebAddressProblem(std::string_view address) {
  if (address.empty()) return "is empty";
  const std::optional<std::string_view> rest = AfterWebScheme(address);
  if (!rest) return "is not an http or https address";
  // The message repeats the value of kLongestAddress, so the two must change together.
  if (address.size() > kLongestAddress) return "is longer than 2048 characters";
  if (std::string problem = CharacterProblem(address); !problem.empty()) return problem;
  return HostProblem(*rest);
}

}  // namespace tessaro::engine
