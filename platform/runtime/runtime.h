#pragma once

#include <string>
#include <tuple>
#include <typeindex>
#include <vector>

#include "platform/runtime/capabilities.h"
#include "platform/runtime/event_loop.h"
#include "platform/runtime/random.h"

namespace platform {

struct RuntimeSettings {
    Capabilities capabilities;
    /// Where the files that ship with the application lie.
    std::string assetFolder;
    /// Where this user's stored objects lie.
    std::string dataFolder;
    std::uint64_t seed = 0;
};

/// One run of the application. The host makes it first and destroys it last; there is one at a time.
///
/// Besides the loop, time and chance it holds one object of any type that is asked of it: the services
/// that the host provides, and the state behind static interfaces. They end with the run, the newest
/// first, so a process can start the application afresh.
class Runtime {
public:
    Runtime(const Clock& clock, RuntimeSettings settings);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    static Runtime& current();

    const RuntimeSettings& settings() const { return mSettings; }
    EventLoop& loop() { return mLoop; }
    Random& random() { return mRandom; }

    /// Makes `object` the run's one `T`, where `T` is usually an interface.
    template <class T>
    T& provide(std::type_identity_t<std::shared_ptr<T>> object) {
        T& provided = *object;
        store(typeid(T), std::move(object));
        return provided;
    }

    /// The run's one `T`; null when none was provided.
    template <class T>
    T* find() const {
        return static_cast<T*>(lookUp(typeid(T)));
    }

    /// Asks the host to end the run.
    void exit() { mExitRequested = true; }
    bool exitRequested() const { return mExitRequested; }

private:
    struct Slot {
        std::type_index type;
        std::shared_ptr<void> object;
    };

    void store(std::type_index type, std::shared_ptr<void> object);
    void* lookUp(std::type_index type) const;

    RuntimeSettings mSettings;
    EventLoop mLoop;
    Random mRandom;
    std::vector<Slot> mSlots;
    bool mExitRequested = false;
};

/// The run's one `T`, made on first use.
template <class T>
T& perRun() {
    Runtime& runtime = Runtime::current();
    if (T* object = runtime.find<T>()) return *object;
    return runtime.provide<T>(std::make_shared<T>());
}

/// The service that the host provides under the interface `T`; null where there is none.
template <class T>
T* findService() {
    return Runtime::current().find<T>();
}

/// Gives static variables their initial values back whenever a run ends. Define one after them:
///
///     bool Config::STANDALONE = true;
///     const ResetAfterRun RESET{Config::STANDALONE};
class ResetAfterRun {
public:
    template <class... Variables>
    explicit ResetAfterRun(Variables&... variables) {
        add([&variables..., initial = std::tuple(variables...)] { std::tie(variables...) = initial; });
    }

private:
    static void add(Callback reset);
};

inline EventLoop& eventLoop() {
    return Runtime::current().loop();
}

inline Random& rng() {
    return Runtime::current().random();
}

inline const Capabilities& capabilities() {
    return Runtime::current().settings().capabilities;
}

/// The time since the run began.
Milliseconds runTime();
/// The calendar time, since 1970.
Milliseconds calendarTime();

TimerId setTimeout(const Owner& owner, Milliseconds delay, Callback callback);
TimerId setInterval(const Owner& owner, Milliseconds interval, Callback callback);
void clearTimer(TimerId timer);

/// Calls `callback` in the next turn of the loop.
void post(const Owner& owner, Callback callback);

}  // namespace platform
