/*
 * Gives the string names of screens and overlays as compile-time constants, so that a misspelt
 * constant fails to compile where a misspelt literal would not.
 */
#pragma once

namespace ol {

/// The names under which the screens and overlays are registered.
struct SceneName {
    static constexpr const char* LOADING = "loading";
    // This name is also the beginning of "main_multi" and "main_single", so names have to be
    // compared whole. They are plain character pointers: `==` between two of them compares
    // addresses, not text, unless one side is a `std::string` or `std::string_view`.
    static constexpr const char* MAIN = "main";
    static constexpr const char* SETTING = "setting";
    static constexpr const char* LOGIN = "login";
    static constexpr const char* LOGIN_CREATE_USERNAME = "login_create_username";
    static constexpr const char* LOGIN_CREATE_EMAIL = "login_create_email";
    static constexpr const char* LOGIN_CREATE_PASSWORD = "login_create_password";
    static constexpr const char* TOURNAMENT = "tournament";
    static constexpr const char* STORE = "store";
    static constexpr const char* DAILY_BONUS = "daily_bonus";
    static constexpr const char* TUTORIAL = "tutorial";
    static constexpr const char* MAIN_MULTI = "main_multi";
    static constexpr const char* GAME_MULTI = "game_multi";
    static constexpr const char* GAMEOVER_MULTI = "gameover_multi";
    static constexpr const char* MAIN_SINGLE_ONLY = "main_single_only";
    static constexpr const char* MAIN_SINGLE = "main_single";
    static constexpr const char* LEVELSELECT_SINGLE = "levelselect_single";
    static constexpr const char* LEVELSELECT_SINGLE_ONLY = "levelselect_single_only";
    static constexpr const char* GAME_SINGLE = "game_single";
    static constexpr const char* PLAYER_SEARCH_MAIN = "player_search_main";
    static constexpr const char* PLAYER_SEARCH = "player_search";
};

}  // namespace ol
