/*
 * Lists the supported languages, opens at the current one and hands the picked row to the
 * callback. Both a pick and the back button hide the panel, but only the back button dispatches
 * CLOSE, so an owner has to listen for both ways out.
 */
#include "game/scene/language_picker.h"

#include "framework/core/core_application.h"
#include "game/config/config.h"
#include "game/config/language.h"
#include "game/ui/scene_parts.h"
#include "game/ui/theme.h"

namespace ol {
namespace {

constexpr double LIST_TOP = 60;
constexpr double BOTTOM_MARGIN = 10;
constexpr double SCROLL_SECONDS = 0.01;

}  // namespace

void LanguagePicker::createChildren() {
    setBackgroundColor(Palette::PLANE);
    mTitleText = addSceneTitle(*this, Language::SETTING_LANGUAGE);
    listen(*addBackButton(*this), TRIGGERED, [this] {
        visible = false;
        dispatchEvent(CLOSE);
    });

    mList = add<List<LanguageItemRenderer>>();
    mList->setValues(Language::SUPPORT_LANGUAGE);
    placeList(*mList, points(LIST_TOP), stageHeight() - points(BOTTOM_MARGIN));
    listen(*mList, TRIGGERED, [this](const Event<>& press) { handleRowPress(press); });
    scrollToCurrentLanguage();
}

void LanguagePicker::update(const SceneUpdate* data) {
    // An update can come before the children exist; the list is made after the title, so this test
    // covers both.
    if (!mList) return;
    mTitleText->setText(Language::SETTING_LANGUAGE);
    mList->refreshRows();
    Scene::update(data);
}

void LanguagePicker::dispose() {
    // Lets go of whatever the callback captured.
    mCallback = nullptr;
    Scene::dispose();
}

// The offset is the height of the rows before the match: the third language lies at two cell
// heights. With no match the list stays at its top.
void LanguagePicker::scrollToCurrentLanguage() {
    double position = 0;
    for (const LanguageRow& row : Language::SUPPORT_LANGUAGE) {
        if (row.language == CoreApplication::language)
            return mList->scrollToPosition(position, SCROLL_SECONDS);
        position += Config::CELL_HEIGHT;
    }
}

void LanguagePicker::handleRowPress(const Event<>& press) {
    const auto* row = mList->rowOf(press);
    // A press while the list is still moving picks nothing.
    if (!row || mList->scrolling()) return;
    visible = false;
    mCallback(*row->data());
}

}  // namespace ol
