#include "game/scene/register_scenes.h"

#include "framework/core/class_registry.h"
#include "game/ol.h"

namespace ol {

/// A class is named "ol.scene.Login", and a variant "ol.scene.phone.MultiGame" or
/// "ol.scene.tablet.MultiGame".
void registerScenes() {}

}  // namespace ol
