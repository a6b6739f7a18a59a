#pragma once

#include "framework/gpu/scene.h"
#include "game/ui/renderer/language_item_renderer.h"
#include "platform/controls/list.h"

namespace ol {

/// The panel of languages that covers the settings. It hides itself after a pick, and on its back button.
class LanguagePicker : public Scene {
public:
    using PickCallback = std::function<void(const LanguageRow& picked)>;

    /// The back button was pressed; it does not bubble.
    static constexpr EventType<> CLOSE{"close"};

    explicit LanguagePicker(PickCallback callback) : mCallback(std::move(callback)) {}

    /// Moves the mark to the current language.
    void update(const SceneUpdate* data = nullptr) override;
    void dispose() override;

protected:
    void createChildren() override;

private:
    void scrollToCurrentLanguage();
    void handleRowPress(const Event<>& press);

    PickCallback mCallback;
    std::shared_ptr<TextField> mTitleText;
    std::shared_ptr<List<LanguageItemRenderer>> mList;
};

}  // namespace ol
