/*
 * Looks up response headers and tells web addresses from other text, both by comparing without
 * regard to case.
 */
#include "platform/network/http.h"

#include <algorithm>
#include <cctype>

namespace quenvald {
namespace {

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    // The bytes are taken as unsigned because std::tolower is undefined for negative values other
    // than EOF.
    return std::ranges::equal(a, b,
                              [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

}  // namespace

std::optional<std::string> HttpResponse::Header(std::string_view name) const {
    for (const HttpHeader& header : headers) {
        if (EqualIgnoringCase(header.name, name)) return header.value;
    }
    return std::nullopt;
}

bool IsWebAddress(std::string_view url) {
    if (std::ranges::any_of(url, [](unsigned char c) { return c == ' ' || std::iscntrl(c); })) return false;
    for (const std::string_view scheme : {"http://", "https://"}) {
        if (url.size() > scheme.size() && EqualIgnoringCase(url.substr(0, scheme.size()), scheme)) {
            return url.find_first_of("/?#", scheme.size()) != scheme.size();
        }
    }
    return false;
}

}  // namespace quenvald
