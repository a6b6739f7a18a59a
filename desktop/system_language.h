#pragma once

#include <string>
#include <string_view>

namespace desktop {

/// The game's code for the language of a POSIX locale name such as "sv_SE.UTF-8".
std::string languageOfLocale(std::string_view locale);

/// The same for the locale that the user's messages are in.
std::string systemLanguage();

}  // namespace desktop
