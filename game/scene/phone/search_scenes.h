/*
 * Gives the two search scenes their phone measurements by answering the layout hooks of the common
 * classes, with points converted to stage units. Behaviour is inherited unchanged.
 */
#pragma once

#include "game/scene/player_search.h"
#include "game/scene/player_search_main.h"
#include "game/ui/scene_parts.h"
#include "game/ui/theme.h"

namespace ol::phone {

class PlayerSearchMain : public ol::PlayerSearchMain {
public:
    using ol::PlayerSearchMain::PlayerSearchMain;

protected:
    double backButtonMargin() const override { return points(SCREEN_EDGE); }
};

class PlayerSearch : public ol::PlayerSearch {
public:
    using ol::PlayerSearch::PlayerSearch;

protected:
    Tops tops() const override { return {.title = points(100), .input = points(140), .button = points(220)}; }
};

}  // namespace ol::phone
