#pragma once

#include "framework/vo/replies.h"
#include "game/scene/round.h"
#include "game/scene/scene_with_background.h"
#include "game/ui/menu.h"
#include "game/ui/renderer/match_item_renderer.h"
#include "game/ui/results_panel.h"
#include "game/ui/statistic_panel.h"
#include "platform/controls/list.h"

namespace ol {

/// The online hub: the ways into every mode, the tournament's countdown, and the player's matches.
class Main : public SceneWithAds {
public:
    using SceneWithAds::SceneWithAds;

    void layout(bool animated = false) override;
    void show() override;
    /// Without data it fetches the match list, if it can; with data it only goes offline.
    void update(const SceneUpdate* data = nullptr) override;

protected:
    void createChildren() override;

private:
    std::shared_ptr<MainButton> addMainButton(std::string_view type, Callback action);
    std::shared_ptr<CustomButton> addButton(std::string_view type, Callback action);
    void setCaptions();

    void showOffline();
    void refresh();
    void watchLogin(bool retried);
    void fetchMatches(bool force);
    void handleMatches(const MatchListPtr& reply);
    void showMatches(std::vector<MatchPtr>& matches);

    void handleRowPress(const MatchItemRenderer* row);
    void startBestMatch();
    void showResults(const MatchPtr& match);
    void startMatch(const MatchPtr& match);
    void playRound(const MatchPtr& match, const Round& round);
    /// While a match is being set up, nothing else can be started.
    void setWaiting(bool waiting);
    void restoreControls();

    /// Everything but the results panel, so that a refresh cannot bring a control back beneath that.
    std::shared_ptr<Sprite> mControls;
    std::shared_ptr<Menu> mMenu;
    std::shared_ptr<MainButton> mButtonA;
    std::shared_ptr<MainButton> mButtonB;
    std::shared_ptr<MainButton> mButtonC;
    std::shared_ptr<MainButton> mButtonD;
    std::shared_ptr<MainButton> mButtonE;
    std::shared_ptr<StatisticPanel> mStatistic;
    std::shared_ptr<CustomButton> mAddButton;
    std::shared_ptr<CustomButton> mRefreshButton;
    std::shared_ptr<List<MatchItemRenderer>> mList;
    /// Takes the list's place while the player has no match.
    std::shared_ptr<CustomButton> mNewMatchButton;
    std::shared_ptr<ResultsPanel> mResultPanel;
    PlayerPtr mCurrentPlayer;
    Owner mLoginWatch;
};

}  // namespace ol
