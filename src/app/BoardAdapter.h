// SPDX-FileCopyrightText: 2026 The Morvex 3D developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/Events.h"
#include "scene/BoardScene.h"

#include <functional>
#include <span>
#include <unordered_map>

namespace app {

// Shows what the game tells: each event, in the game's order, on the board scene, and the end of a
// game in a modal box that is closed before the next event is shown. What a piece looks like is
// decided here. Whoever follows the board (the screen reader's text) is handed the events shown
// since it was last handed any, before each box and after the last event, so that it learns of a
// move when a sighted player sees it.
class TBoardAdapter {
public:
    using TShowEnding = std::function<void(const game::TEvent& ending)>;
    using TBoardShown = std::function<void(std::span<const game::TEvent> shown)>;

    TBoardAdapter(scene::TBoardScene& boardScene, TShowEnding showEnding, TBoardShown boardShown);

    void Show(const game::TEvents& events);

    // The colour a piece of that look shows.
    static std::uint32_t ColourOf(game::TPieceLook look);
    // The sphere that shows the piece; null for a piece that is not on the board.
    scene::TSphere* SphereOf(game::TPieceId piece) const;

private:
    void Apply(const game::TEvent& event);

    scene::TBoardScene& Scene;
    TShowEnding ShowEnding;
    TBoardShown BoardShown;
    std::unordered_map<game::TPieceId, scene::TSphere*> Spheres;
};

}  // namespace app
