#include "desktop/desktop_host.h"

#include <SDL.h>
#include <fmt/core.h>

#include <cstdlib>
#include <filesystem>
#include <future>
#include <random>
#include <thread>

#include "desktop/audio/mixer.h"
#include "desktop/device_profile.h"
#include "desktop/services/local_social_network.h"
#include "desktop/system_language.h"
#include "desktop/window_input.h"
#include "platform/display/native_stage.h"
#include "platform/runtime/files.h"
#include "platform/runtime/library.h"
#include "platform/runtime/local_storage.h"
#include "platform/runtime/runtime.h"

namespace desktop {

using namespace platform;

namespace {

/// How often transfers and background work are looked after between frames.
constexpr Microseconds POLL_INTERVAL = 2ms;
/// A profile with fewer pixels than this is shown magnified.
constexpr int COMFORTABLE_HEIGHT = 960;

std::string findAssetFolder() {
    const auto folder =
        std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets";
    if (!std::filesystem::is_directory(folder))
        throw FileError("The asset folder is missing: " + folder.string());
    return folder;
}

RuntimeSettings settingsFor(const Options& options, const Application& application) {
    std::random_device entropy;
    RuntimeSettings settings{.capabilities = findDeviceProfile(options.device).capabilities(),
                             .assetFolder = findAssetFolder(),
                             .dataFolder = options.dataFolder,
                             .seed = std::uint64_t{entropy()} << 32 | entropy()};
    settings.capabilities.language = systemLanguage();
    settings.capabilities.applicationVersion = application.version;
    return settings;
}

PixelSize preferredWindowSize() {
    const PixelSize screen{capabilities().screenResolutionX, capabilities().screenResolutionY};
    const int height = std::max(screen.height, COMFORTABLE_HEIGHT);
    return {screen.width * height / screen.height, height};
}

/// Sleeps until the next input, timer or frame, and runs it.
class MainLoop {
public:
    MainLoop(Window& window, WindowInput& input) : mWindow(window), mInput(input) {}

    /// `firstTurn` is kept once the first turn has ended, which has shown the first frame unless the window
    /// is hidden.
    void run(std::promise<void>& firstTurn) {
        turn();
        firstTurn.set_value();
        while (!Runtime::current().exitRequested()) turn();
    }

private:
    static Microseconds now() { return eventLoop().clock().elapsed(); }

    void turn() {
        handleInput();
        eventLoop().turn();
        if (nativeStage().active() && now() >= mNextFrame) drawFrame();
    }

    /// In milliseconds; -1 for as long as no input comes.
    int timeToSleep() const {
        Microseconds time = eventLoop().timeToNextTimer().value_or(Microseconds::max());
        if (eventLoop().busy()) time = std::min(time, POLL_INTERVAL);
        if (nativeStage().active()) time = std::min(time, std::max(mNextFrame - now(), 0us));
        return time == Microseconds::max() ? -1
                                           : static_cast<int>(std::chrono::ceil<Milliseconds>(time).count());
    }

    /// Every event is handed on by itself, so a quick drag skips no point that the pointer reported.
    void handleInput() {
        SDL_Event event;
        for (int found = SDL_WaitEventTimeout(&event, timeToSleep()); found; found = SDL_PollEvent(&event)) {
            mInput.handle(event);
        }
    }

    void drawFrame() {
        const auto period = std::chrono::round<Microseconds>(1.0s / nativeStage().frameRate);
        mNextFrame = std::max(mNextFrame + period, now() + period / 2);
        nativeStage().advanceFrame();
        mWindow.render();
        mWindow.present();
    }

    Window& mWindow;
    WindowInput& mInput;
    Microseconds mNextFrame{};
};

/// Loading the graphics driver takes as long as the application's whole start-up, which needs no window
/// until it draws. SDL wants this thread for the window, so meanwhile the application runs on another.
std::unique_ptr<Window> openWindowWhileStarting(const Options& options, const Application& application) {
    // Started first, since the application's sound must not start SDL at the same moment.
    auto video = std::make_unique<Window::Video>(Window::Kind::OnDesktop);
    const PixelSize size = Window::fittedOnDesktop(preferredWindowSize());

    std::packaged_task start([&](const std::stop_token& windowOpen) {
        eventLoop().moveToThisThread();
        Bitmap icon = decodeImage(readFile(assetPath("icon.png")));
        application.start(options);
        // Setting the first frame's texts in type is a good part of its work, so it is done here, while the
        // driver loads; painting again costs little once they are set.
        Painter rehearsal;
        for (; !windowOpen.stop_requested(); std::this_thread::sleep_for(POLL_INTERVAL)) {
            eventLoop().turn();
            Window::rehearse(size, rehearsal);
        }
        return icon;
    });
    std::future<Bitmap> icon = start.get_future();
    std::jthread starter(std::move(start));

    auto window = std::make_unique<Window>(application.name, size, std::move(video));
    starter.request_stop();
    window->setIcon(icon.get());
    eventLoop().moveToThisThread();  // From here on only this thread turns it, and the loop checks that.
    return window;
}

void run(const Options& options, const Application& application) {
    const SystemClock clock;
    std::unique_ptr<Window> window;  // It outlasts everything that the application makes.
    Runtime runtime(clock, settingsFor(options, application));
    LocalStorage::current();  // A second game on this data folder stops here, before it has a window.
    Mixer::install();
    runtime.provide<SocialNetwork>(std::make_shared<LocalSocialNetwork>(options.dataFolder));

    // Loading the sound and transfer libraries holds up the graphics driver: beside its loading, and again
    // at the first frame, whose shaders it links while the loader is busy with them. So they open once the
    // first frame is on the screen.
    std::promise<void> firstFrame;
    Library::openAfter(firstFrame.get_future().share());
    window = openWindowWhileStarting(options, application);
    const auto input = std::make_shared<WindowInput>(*window);
    runtime.provide<TextEntry>(input);
    nativeStage().driverInfo = Renderer::driverInfo();
    nativeStage().contextRestored();
    MainLoop(*window, *input).run(firstFrame);
}

}  // namespace

int runOnDesktop(int argc, const char* const* argv, const Application& application) {
    try {
        if (const auto options = parseOptions(argc, argv, application.name)) run(*options, application);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", application.name, error.what());
        return EXIT_FAILURE;
    }
}

}  // namespace desktop
