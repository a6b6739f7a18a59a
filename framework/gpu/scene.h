#pragma once

#include "framework/core/i_scene.h"
#include "framework/events/scene_event.h"
#include "framework/gpu/basic_sprite.h"

namespace platform {
class Quad;
}

namespace kelvane {

/// The base of every screen, overlay, panel and dialog.
///
/// When it is first on the stage it loads its resources, builds its children and reports that it is ready;
/// without resources it does all that at once. Overrides of `show`, `hide` and `destroy` end in the base
/// operation. `update`, `pause`, `resume` and an overlay's `hide` may come before `createChildren`.
class Scene : public BasicSprite, public IScene {
public:
    /// From the end of a show until the next show or hide begins.
    bool ready = false;
    /// The UI scale; unlike `scale`, it is valid in the constructor.
    double ui_scale;
    /// What is loaded before `createChildren` and unloaded by `destroy`.
    std::optional<Resources> resources;

    explicit Scene(SceneDataPtr data = nullptr);

    /// Disposes of the scene and unloads its resources. An overlay that is replaced is only disposed of, so
    /// what must happen in either case belongs in `dispose`.
    void destroy() override;

    /// These four are heard only from the current scene or the overlay, never from a panel inside them.
    virtual void switchScene(const std::string& name, SceneDataPtr data = nullptr);
    virtual void showOverlayScene(const std::string& name, SceneDataPtr data = nullptr,
                                  OverlayCallback callback = {});
    virtual void removeOverlayScene(SceneDataPtr data = nullptr);
    virtual void backScene();

    void prepareShow() override;
    void layout(bool /*animated*/ = false) override {}
    void show() override;
    void hide() override;
    void pause() override {}
    void resume() override {}
    void update(const SceneUpdate* /*data*/ = nullptr) override {}

    /// Setting either puts a plane of the stage's size behind the children.
    Color backgroundColor() const { return mBackgroundColor; }
    void setBackgroundColor(Color color);
    double backgroundAlpha() const { return mBackgroundAlpha; }
    void setBackgroundAlpha(double opacity);

    bool activated() const final { return mActivated; }
    /// A change resumes or pauses the scene, and every call updates it.
    void setActivated(bool activated) override;

    const SceneDataPtr& data() const final { return mData; }
    void setData(SceneDataPtr data) final { mData = std::move(data); }

    /// The scene's own kind of data. A scene that was given none, or another kind, gets a default one.
    template <std::derived_from<SceneData> T>
    T& dataAs() {
        if (!dynamic_cast<T*>(mData.get())) replaceData(std::make_shared<T>());
        return static_cast<T&>(*mData);
    }

    const std::string& name() const final { return mName; }
    void setName(std::string name) final { mName = std::move(name); }
    const std::string& lastSceneName() const final { return mLastSceneName; }
    void setLastSceneName(std::string name) final { mLastSceneName = std::move(name); }

    DisplayObject& view() final { return *this; }
    bool hasChildren() const final { return mHasChildren; }

protected:
    virtual void handleShowAnimationComplete();
    virtual void handleHideAnimationComplete();

    /// Copies the resources of the scene's index entry. An override adds its own after calling this.
    virtual void initResources();
    void addResource(Resource file);

    void init() final;
    virtual void createChildren() {}
    virtual void updateBackground();
    virtual void updateProgress(double progress);

    std::shared_ptr<Quad> mBackgroundQuad;

private:
    void replaceData(SceneDataPtr data);
    void handleFilesLoaded();
    void handleTextureReady();
    void prepare();

    std::string mName;
    std::string mLastSceneName;
    SceneDataPtr mData;
    bool mActivated = true;
    bool mHasChildren = false;
    Color mBackgroundColor = BLACK;
    double mBackgroundAlpha = 1;
    std::size_t mTextureCount = 0;
    std::size_t mTextureTotalCount = 0;
};

}  // namespace kelvane
