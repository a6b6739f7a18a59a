/*
 * Ties the scene classes to the names under which they are created at run time. A scene that
 * differs by device is entered once from the phone namespace and once from the tablet one, and the
 * others have a single entry. This has to run before a scene is first looked up by name.
 */
#include "game/scene/register_scenes.h"

#include "framework/core/class_registry.h"
#include "game/scene/daily_bonus.h"
#include "game/scene/loading.h"
#include "game/scene/login.h"
#include "game/scene/main.h"
#include "game/scene/multi_game_over.h"
#include "game/scene/multi_main.h"
#include "game/scene/phone/account_forms.h"
#include "game/scene/phone/multi_game.h"
#include "game/scene/phone/search_scenes.h"
#include "game/scene/setting.h"
#include "game/scene/single_game.h"
#include "game/scene/single_level_select.h"
#include "game/scene/single_only_main.h"
#include "game/scene/store.h"
#include "game/scene/tablet/account_forms.h"
#include "game/scene/tablet/multi_game.h"
#include "game/scene/tablet/search_scenes.h"
#include "game/scene/tournament.h"
#include "game/scene/tutorial.h"

namespace ol {

/// A class is named "ol.scene.Login", and a variant "ol.scene.phone.MultiGame" or
/// "ol.scene.tablet.MultiGame".
void registerScenes() {
    // The name is plain text that the compiler does not check against the class. When a class is
    // renamed or moved, the text must still match what the lookup asks for.
    ClassRegistry::add<Loading>("ol.scene.Loading");
    ClassRegistry::add<Store>("ol.scene.Store");
    ClassRegistry::add<Setting>("ol.scene.Setting");
    ClassRegistry::add<Tutorial>("ol.scene.Tutorial");
    ClassRegistry::add<DailyBonus>("ol.scene.DailyBonus");
    ClassRegistry::add<Tournament>("ol.scene.Tournament");

    ClassRegistry::add<Login>("ol.scene.Login");
    ClassRegistry::add<SingleMain>("ol.scene.SingleMain");
    ClassRegistry::add<SingleOnlyMain>("ol.scene.SingleOnlyMain");
    ClassRegistry::add<SingleLevelSelect>("ol.scene.SingleLevelSelect");
    ClassRegistry::add<SingleGame>("ol.scene.SingleGame");

    ClassRegistry::add<Main>("ol.scene.Main");
    // The phone form is an AccountFormVariant with an input 300 wide. Some tablets use it too, so
    // the name tells the variant and not strictly the device.
    ClassRegistry::add<phone::LoginCreateEmail>("ol.scene.phone.LoginCreateEmail");
    ClassRegistry::add<tablet::LoginCreateEmail>("ol.scene.tablet.LoginCreateEmail");
    ClassRegistry::add<phone::LoginCreatePassword>("ol.scene.phone.LoginCreatePassword");
    ClassRegistry::add<tablet::LoginCreatePassword>("ol.scene.tablet.LoginCreatePassword");
    ClassRegistry::add<phone::LoginCreateUsername>("ol.scene.phone.LoginCreateUsername");
    ClassRegistry::add<tablet::LoginCreateUsername>("ol.scene.tablet.LoginCreateUsername");
    // The common search classes leave their measurements pure virtual and cannot be created
    // themselves, so only the variants are entered.
    ClassRegistry::add<phone::PlayerSearchMain>("ol.scene.phone.PlayerSearchMain");
    ClassRegistry::add<tablet::PlayerSearchMain>("ol.scene.tablet.PlayerSearchMain");
    ClassRegistry::add<phone::PlayerSearch>("ol.scene.phone.PlayerSearch");
    ClassRegistry::add<tablet::PlayerSearch>("ol.scene.tablet.PlayerSearch");

    ClassRegistry::add<MultiMain>("ol.scene.MultiMain");
    // Adds nothing to the common game scene, but needs an entry of its own because the variant is
    // part of the name.
    ClassRegistry::add<phone::MultiGame>("ol.scene.phone.MultiGame");
    ClassRegistry::add<tablet::MultiGame>("ol.scene.tablet.MultiGame");
    ClassRegistry::add<MultiGameOver>("ol.scene.MultiGameOver");
}

}  // namespace ol
