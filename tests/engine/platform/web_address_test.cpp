/*
 * Checks WebAddressProblem against tables of addresses. Its result is empty for an accepted
 * address and otherwise gives the reason for the refusal. The reasons have no subject, so a caller
 * can put one in front, as in "it is empty". One parameterised test compares the exact text, and
 * the groups below supply accepted addresses, wrong schemes, forbidden characters and malformed
 * parts.
 */
#include "engine/platform/web_address.h"

#include <gtest/gtest.h>

#include <string>

namespace tessaro::engine {
namespace {

struct AddressCase {
  std::string address;
  std::string problem;  // empty: accepted
};

class WebAddresses : public testing::TestWithParam<AddressCase> {};

TEST_P(WebAddresses, AcceptedOrRefusedWithTheReason) {
  EXPECT_EQ(WebAddressProblem(GetParam().address), GetParam().problem) << GetParam().address;
}

const std::string kNotWeb = "is not an http or https address";

// The scheme may be in capitals, and a host may be a name, an IPv4 address or an IPv6 address in
// brackets, with or without a port. An @ after the first slash belongs to the path and does not
// mark a user name. Letters outside ASCII pass when percent-encoded.
INSTANTIATE_TEST_SUITE_P(
    Accepted, WebAddresses,
    testing::Values(AddressCase{"https://larkmoor.example", ""},
                    AddressCase{"http://larkmoor.example/", ""},
                    AddressCase{"HTTPS://Larkmoor.Example/Games", ""},
                    AddressCase{"https://larkmoor.example:8443/a/b?x=1#top", ""},
                    AddressCase{"https://larkmoor.example/caf%C3%A9?q=a+b,c", ""},
                    AddressCase{"https://medium.example/@larkmoor/mills-1", ""},
                    AddressCase{"http://[2001:db8::1]:80/", ""},
                    AddressCase{"http://192.168.0.1", ""}));

// The scheme must stand at the very start and be followed by two slashes; nothing is trimmed. The
// address with a leading space is refused for its scheme although a space is also a forbidden
// character, so the scheme is judged before the characters. The same slashes do not help another
// scheme, as the JavaScript case shows.
INSTANTIATE_TEST_SUITE_P(
    OtherSchemes, WebAddresses,
    testing::Values(AddressCase{"", "is empty"}, AddressCase{"file:///etc/passwd", kNotWeb},
                    AddressCase{"javascript:alert(1)", kNotWeb},
                    AddressCase{"JavaScript://larkmoor.example/%0Aalert(1)", kNotWeb},
                    AddressCase{"ftp://larkmoor.example", kNotWeb},
                    AddressCase{"larkmoor.example", kNotWeb},
                    AddressCase{"https:/larkmoor.example", kNotWeb},
                    AddressCase{"-https://larkmoor.example", kNotWeb},
                    AddressCase{" https://larkmoor.example", kNotWeb}));

// An ampersand is refused even between query parameters, so an accepted address cannot hold
// a=1&b=2. Printable characters are quoted in the reason, while control characters and bytes
// beyond ASCII appear as \x and two capital hexadecimal digits. The check goes byte by byte: an
// unencoded é is the two bytes C3 A9 in UTF-8, and the first is reported.
INSTANTIATE_TEST_SUITE_P(
    ShellCharacters, WebAddresses,
    testing::Values(AddressCase{"https://larkmoor.example/;reboot",
                                "contains the character ';', which is not allowed"},
                    AddressCase{"https://larkmoor.example/$(reboot)",
                                "contains the character '$', which is not allowed"},
                    AddressCase{"https://larkmoor.example/`reboot`",
                                "contains the character '`', which is not allowed"},
                    AddressCase{"https://larkmoor.example/?a=1&reboot",
                                "contains the character '&', which is not allowed"},
                    AddressCase{"https://larkmoor.example/|sh",
                                "contains the character '|', which is not allowed"},
                    AddressCase{"https://larkmoor.example/'x'",
                                "contains the character ''', which is not allowed"},
                    AddressCase{"https://larkmoor.example/ x",
                                "contains the character ' ', which is not allowed"},
                    AddressCase{"https://larkmoor.example/\nreboot",
                                "contains the character \\x0A, which is not allowed"},
                    AddressCase{"https://larkmoor.example/>out",
                                "contains the character '>', which is not allowed"},
                    AddressCase{"https://larkmoor.example/\\",
                                "contains the character '\\', which is not allowed"},
                    AddressCase{"https://larkmoor.example/caf\xC3\xA9",
                                "contains the character \\xC3, which is not allowed"}));

// A user name or a port does not make up for a missing host. A colon must be followed by a number,
// so an empty port is refused too. The last address has 25 characters before its 2100 letters,
// 2125 in all, which is above the limit of 2048.
INSTANTIATE_TEST_SUITE_P(
    Malformed, WebAddresses,
    testing::Values(AddressCase{"https://", "has no host"},
                    AddressCase{"https:///path", "has no host"},
                    AddressCase{"https://user@/path", "has no host"},
                    AddressCase{"https://:80", "has no host"},
                    AddressCase{"https://larkmoor.example:http", "has a malformed port"},
                    AddressCase{"https://larkmoor.example:/", "has a malformed port"},
                    AddressCase{"https://lark_moor.example", "has a malformed host"},
                    AddressCase{"https://[zz::1]/", "has a malformed host"},
                    AddressCase{"https://larkmoor.example/%4",
                                "has a '%' that is not followed by two hexadecimal digits"},
                    AddressCase{"https://larkmoor.example/%zz",
                                "has a '%' that is not followed by two hexadecimal digits"},
                    AddressCase{"https://larkmoor.example/" + std::string(2100, 'a'),
                                "is longer than 2048 characters"}));

}  // namespace
}  // namespace tessaro::engine
