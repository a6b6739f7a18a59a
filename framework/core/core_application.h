#pragma once

#include "framework/core/scene_data.h"
#include "framework/display/progress_bar.h"
#include "framework/storage/property_groups.h"
#include "framework/utils/device.h"

namespace platform {
class Image;
struct KeyPress;
}  // namespace platform

namespace kelvane {

/// The root of the application's class chain: it detects the device, shows the splash, keeps the property
/// store, and drives the start-up through hooks that each level overrides and passes on.
class CoreApplication : public Sprite {
public:
    /// A test run on a developer's computer, which leaves the outside services alone.
    static bool isEmulator;
    static bool isTablet;
    /// Sizes are given in phone points and multiplied by this.
    static double UI_Scale;
    /// Among other things, it resets the store at every start.
    static bool debug;
    /// One of the words of `System`.
    static std::string system;
    /// The device type's code for the game server.
    static int deviceIndex;
    static bool forceKindle;
    static std::string language;
    static bool isPortrait;
    static std::string deviceID;

    /// The version that a fresh store is marked with.
    double version = 100;
    /// The prefix of the stored objects' names.
    std::string appName;
    std::string deviceType;
    /// The groups that are read back at start, with their defaults. The levels add theirs in `init`.
    PropertyGroups defaultData;
    /// In device pixels.
    double appWidth = 0;
    double appHeight = 0;
    BarColors loadingColor = ProgressBar::DEFAULT_BAR_COLORS;
    Color loadingBackgroundColor = BLACK;
    /// The start-up files; the application does not start without every one of them.
    Resources resources;
    std::string splashScreenImageURL;
    /// Built-in splash images, which take the place of the file.
    std::function<TexturePtr()> splashScreenImageClass;
    std::function<TexturePtr()> splashScreenImageLandscapeClass;
    /// The package that `getClass` looks in.
    std::string classsPath;
    /// From `applicationReady` on, while the application is in the foreground.
    bool activated = false;

    /// Makes the run's one application, puts it on the native stage and so sets its start-up going.
    template <std::derived_from<CoreApplication> Application, class... Arguments>
    static std::shared_ptr<Application> launch(Arguments&&... arguments) {
        auto application = std::make_shared<Application>(std::forward<Arguments>(arguments)...);
        application->CoreApplication::construct();
        return application;
    }

    ~CoreApplication() override;

    static std::string getAppVersion();

    /// The group's live value, or null. A change to it reaches storage with the next write of the group.
    template <class T>
    static std::shared_ptr<T> getProperties(PropertyGroup<T> group) {
        return properties().get(group);
    }

    /// Replaces the group with a `T`, a shared `T` or null, and stores it at once. With `update`, the
    /// visible scenes are laid out and refreshed afterwards.
    template <class T, class Values = T>
    static void setProperties(PropertyGroup<T> group, Values&& values, bool update = false) {
        if constexpr (std::is_convertible_v<Values, std::shared_ptr<T>>) {
            properties().set(group, std::shared_ptr<T>(std::forward<Values>(values)));
        } else {
            properties().set(group, std::make_shared<T>(std::forward<Values>(values)));
        }
        commit(group.name, update);
    }

    /// Lets `change` work on the group's value, an empty one when it holds nothing, and stores it at once.
    template <class T, class Change>
    static void changeProperties(PropertyGroup<T> group, Change change, bool update = false) {
        std::shared_ptr<T> values = getProperties(group);
        if (!values) values = std::make_shared<T>();
        change(*values);
        setProperties(group, std::move(values), update);
    }

    /// Whether the group's last write reached the disk. One that did not keeps its value, and is written
    /// again with every write of any group until the disk takes it.
    template <class T>
    static bool isStored(PropertyGroup<T> group) {
        return properties().isStored(group.name);
    }
    /// Whether every group's last write reached the disk.
    static bool isEverythingStored() { return properties().allStored(); }

    /// The live member of a group that is a map; null when there is none.
    template <class Map = Value::Members>
    static typename Map::mapped_type* getProperty(const std::string& name,
                                                  PropertyGroup<Map> group = DEFAULT_GROUP) {
        const std::shared_ptr<Map> members = getProperties(group);
        return members && members->contains(name) ? &members->at(name) : nullptr;
    }

    template <class Map = Value::Members>
    static void setProperty(const std::string& name, typename Map::mapped_type value,
                            PropertyGroup<Map> group = DEFAULT_GROUP, bool update = false) {
        changeProperties(
            group, [&](Map& members) { members[name] = std::move(value); }, update);
    }

protected:
    static CoreApplication* sInstance;

    /// Throws when the run has an application already.
    CoreApplication();

    /// The qualified name of the most derived class, for the log.
    virtual std::string_view className() const;
    /// The class registered as `classsPath` + "." + `name`. Throws when there is none.
    SceneClass getClass(const std::string& name) const;

    virtual void init() {}
    virtual void initAssets();
    virtual void applicationReady();
    virtual void applicationAppear();

    virtual void showSplashScreen();
    virtual void removeSplashScreen();
    virtual void updateSplashScreen();
    virtual void showProgressBar(double progress);
    virtual void hideProgressBar();
    virtual void orientationChanged(const std::string& /*beforeOrientation*/,
                                    const std::string& /*afterOrientation*/) {}

    /// Every write to the store ends here, once the group has its new value.
    virtual void updateProperty(std::string_view group, bool update);
    /// A write to the device failed while every group was stored: this is called once for each time in
    /// which writes fail, until all groups are stored again.
    virtual void handleSaveFailure();

    virtual void handleAddToStage();
    virtual void handleStageResize();
    virtual void handleActivate();
    virtual void handleDeactivate();
    virtual void handleKeyDown(const KeyPress& /*press*/) {}

    /// The start-up files fill this much of the loading bar, and the atlases the rest.
    static constexpr double PRELOAD_SHARE = 0.5;

    ProgressBar::Class mLoadingProgressBarClass;
    std::optional<ProgressBarOptions> mLoadingProgressBarOptions;
    std::shared_ptr<ProgressBar> mLoadingProgressBar;

private:
    static PropertyGroups& properties();
    static void commit(std::string_view group, bool update);

    /// The steps of construction that call hooks, which a constructor cannot.
    void construct();
    void detectScreen();
    void logDevice(double diagonal) const;
    void startLaunch();
    void initData();
    /// Runs `write`, and tells of a failure that it begins.
    void store(const std::function<void()>& write);

    void makeSplashFromClass();
    void loadSplashFile();
    void layOutSplashImages();
    void placeProgressBar();

    std::unique_ptr<Storage> mStorage;
    /// Holds the one listener that the launch waits for.
    Owner mLaunchTrigger;
    std::shared_ptr<Image> mSplashImage;
    std::shared_ptr<Image> mSplashLandscapeImage;
};

}  // namespace kelvane
