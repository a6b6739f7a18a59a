/*
 * Fits the two player search scenes to a tablet by overriding layout numbers alone; all other
 * behaviour is inherited from the common scenes.
 */
#pragma once

#include "game/scene/player_search.h"
#include "game/scene/player_search_main.h"

namespace ol::tablet {

class PlayerSearchMain : public ol::PlayerSearchMain {
public:
    using ol::PlayerSearchMain::PlayerSearchMain;

protected:
    double backButtonMargin() const override { return 10; }
};

class PlayerSearch : public ol::PlayerSearch {
public:
    using ol::PlayerSearch::PlayerSearch;

protected:
    Tops tops() const override { return {.title = 200, .input = 280, .button = 440}; }
};

}  // namespace ol::tablet
