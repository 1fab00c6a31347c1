// SPDX-FileCopyrightText: 2026 The Morvex 3D developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/Events.h"
#include "scene/BoardScene.h"

#include <functional>
#include <string_view>
#include <unordered_map>

namespace app {

// Shows what the game tells: each event, in the game's order, on the board scene, and each message
// in a modal box that is closed before the next event is shown. What a piece looks like is decided
// here. Whoever follows the board (the screen reader's text) hears of it before each box and after
// the last event, so that it learns of a move when a sighted player sees it.
class TBoardAdapter {
public:
    using TShowMessage = std::function<void(std::string_view text)>;
    using TBoardShown = std::function<void()>;

    TBoardAdapter(scene::TBoardScene& boardScene, TShowMessage showMessage, TBoardShown boardShown);

    void Show(const game::TEvents& events);

    // The colour a piece of that look shows.
    static std::uint32_t ColourOf(game::TPieceLook look);
    // The sphere that shows the piece; null for a piece that is not on the board.
    scene::TSphere* SphereOf(game::TPieceId piece) const;

private:
    void Apply(const game::TEvent& event);

    scene::TBoardScene& Scene;
    TShowMessage ShowMessage;
    TBoardShown BoardShown;
    std::unordered_map<game::TPieceId, scene::TSphere*> Spheres;
};

}  // namespace app
