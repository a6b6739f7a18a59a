#include "game/scene/register_scenes.h"

#include "framework/core/class_registry.h"
#include "game/scene/loading.h"

namespace ol {

/// A class is named "ol.scene.Login", and a variant "ol.scene.phone.MultiGame" or
/// "ol.scene.tablet.MultiGame".
void registerScenes() {
    ClassRegistry::add<Loading>("ol.scene.Loading");
}

}  // namespace ol
