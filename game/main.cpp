/*
 * Starts the game on a desktop: `main` passes the name, version and `start` to `runOnDesktop`, and
 * `start` sets up the services, server and scenes before it launches the application.
 */
#include "desktop/desktop_host.h"
#include "desktop/services/stand_ins.h"
#include "game/app/vantrel_android.h"
#include "game/config/build_settings.h"
#include "game/config/config.h"
#include "game/scene/register_scenes.h"

namespace {

void start(const desktop::Options& options) {
    desktop::provideStandIns(desktop::StandInSettings::ofUser(ol::BUILD_SETTINGS.storeLink));
    // Without this option `Config` keeps the server it has.
    if (!options.server.empty()) ol::Config::useServer(options.server);
    ol::registerScenes();
    kelvane::CoreApplication::launch<ol::VantrelAndroid>();
}

}  // namespace

int main(int argc, char** argv) {
    return desktop::runOnDesktop(argc, argv,
                                 {.name = "Vantrel", .version = ol::BUILD_SETTINGS.version, .start = start});
}
