/*
 * Builds the index that gives each scene name its class, back target, resources and loading flag.
 * Classes come either from the registry under the "ol.scene." prefix or from `getClass`, and the
 * tutorial and the two game scenes also name the atlas they need.
 */
#include "framework/core/class_registry.h"
#include "game/app/vantrel.h"
#include "game/config/asset_names.h"
#include "game/config/scene_names.h"

namespace ol {

void Vantrel::fillSceneIndex() {
    // The class is looked up by text, so a scene must be registered under exactly this name:
    // "Main" asks for "ol.scene.Main".
    const auto scene = [](const std::string& name) { return ClassRegistry::get("ol.scene." + name); };
    // An atlas is two resources from one file stem, the texture under the plain name and its
    // description under that name plus "-XML". Both files must therefore share the stem.
    const auto atlas = [this](const std::string& name, const std::string& stem) {
        return Resources{{name, assetFile(stem, ".atf")}, {name + "-XML", assetFile(stem, ".xml")}};
    };
    const Resources game = atlas(GAME_ATLAS, "game");

    using Name = SceneName;
    // The second positional value is the back target, either a `BackAction` or the name of another
    // scene. Both level-select entries use one class and differ only in where Back leads, which is
    // why they need separate names.
    sceneIndex = {
        {Name::LOADING, {scene("Loading")}},
        {Name::MAIN, {scene("Main"), BackAction::EXIT}},
        {Name::SETTING, {scene("Setting")}},
        {Name::LOGIN, {scene("Login"), BackAction::EXIT}},
        {Name::LOGIN_CREATE_USERNAME, {getClass("LoginCreateUsername"), Name::LOGIN}},
        {Name::LOGIN_CREATE_EMAIL, {getClass("LoginCreateEmail"), Name::LOGIN}},
        {Name::LOGIN_CREATE_PASSWORD, {getClass("LoginCreatePassword"), Name::LOGIN}},
        {Name::TOURNAMENT, {.sceneClass = scene("Tournament"), .loading = false}},
        {Name::STORE, {.sceneClass = scene("Store"), .loading = false}},
        {Name::DAILY_BONUS, {.sceneClass = scene("DailyBonus"), .loading = false}},
        {Name::TUTORIAL, {.sceneClass = scene("Tutorial"), .resources = atlas(HELP_ATLAS, "help")}},
        {Name::MAIN_MULTI, {.sceneClass = scene("MultiMain"), .backAction = Name::MAIN, .loading = false}},
        {Name::GAME_MULTI,
         {.sceneClass = getClass("MultiGame"), .backAction = Name::MAIN, .resources = game}},
        {Name::GAMEOVER_MULTI,
         {.sceneClass = scene("MultiGameOver"), .backAction = Name::MAIN, .loading = false}},
        {Name::MAIN_SINGLE_ONLY, {scene("SingleOnlyMain"), Name::LOGIN}},
        {Name::MAIN_SINGLE, {scene("SingleMain"), Name::MAIN}},
        {Name::LEVELSELECT_SINGLE, {scene("SingleLevelSelect"), Name::MAIN_SINGLE}},
        {Name::LEVELSELECT_SINGLE_ONLY, {scene("SingleLevelSelect"), Name::MAIN_SINGLE_ONLY}},
        {Name::GAME_SINGLE, {.sceneClass = scene("SingleGame"), .resources = game}},
        // Not the scene before, which may be a search that leads back here, or a round that is over.
        {Name::PLAYER_SEARCH_MAIN,
         {.sceneClass = getClass("PlayerSearchMain"), .backAction = Name::MAIN, .loading = false}},
        {Name::PLAYER_SEARCH, {.sceneClass = getClass("PlayerSearch"), .loading = false}},
    };
}

}  // namespace ol
