/*
 * Hands an address to the browser service if it is a web address, and otherwise does nothing, as
 * also when no such service is found.
 */
#include "platform/services/browser.h"

#include <algorithm>
#include <cctype>

#include "platform/runtime/runtime.h"

namespace platform {
namespace {

bool hasScheme(std::string_view address, std::string_view scheme) {
    return address.size() > scheme.size() &&
           std::ranges::equal(address.substr(0, scheme.size()), scheme,
                              [](unsigned char given, char wanted) { return std::tolower(given) == wanted; });
}

bool isWebAddress(std::string_view address) {
    // Taken as unsigned, since `iscntrl` does not accept the negative values that bytes above 127
    // can have as char.
    const auto isBlankOrControl = [](unsigned char byte) { return byte == ' ' || std::iscntrl(byte); };
    return (hasScheme(address, "http://") || hasScheme(address, "https://")) &&
           std::ranges::none_of(address, isBlankOrControl);
}

}  // namespace

void openInBrowser(const std::string& address) {
    Browser* browser = findService<Browser>();
    if (browser && isWebAddress(address)) browser->open(address);
}

}  // namespace platform
