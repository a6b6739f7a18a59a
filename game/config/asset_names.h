#pragma once

namespace ol {

/// The texture atlases. The common one is always loaded; the others only with the scenes that use them.
inline constexpr const char* COMMON_ATLAS = "COMMON";
inline constexpr const char* GAME_ATLAS = "GAME";
inline constexpr const char* HELP_ATLAS = "HELP";

/// The bitmap fonts that start-up registers.
inline constexpr const char* FONT_NUMBER = "font-number";
inline constexpr const char* FONT_A = "font-A";
inline constexpr const char* FONT_B = "font-B";

/// The board's font, which the play scenes register with their atlas, and its description.
inline constexpr const char* FONT_GAME = "font-game";
inline constexpr const char* GAME_FONT_XML = "GAME-FONT-XML";

}  // namespace ol
