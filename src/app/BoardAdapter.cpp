// SPDX-FileCopyrightText: 2026 The Morvex 3D developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BoardAdapter.h"

#include <utility>

namespace app {

// Turns the game's events into calls on the board scene and keeps the map from piece ids to the
// spheres made for them. Show walks a batch in order and hands everything but a game's end to
// Apply, which looks up spheres through SphereOf and picks colours through ColourOf. The scene is
// held by reference, so it must outlive the adapter.
TBoardAdapter::TBoardAdapter(scene::TBoardScene& boardScene, TShowEnding showEnding, TBoardShown boardShown)
    : Scene(boardScene), ShowEnding(std::move(showEnding)), BoardShown(std::move(boardShown)) {}

std::uint32_t TBoardAdapter::ColourOf(game::TPieceLook look) {
    switch (look) {
        case game::TPieceLook::Human:
            return scene::ColourRed;
        case game::TPieceLook::OlderComputer:
            return scene::ColourBlue;
        case game::TPieceLook::HumansLine:
            return scene::ColourPurple;
        case game::TPieceLook::NewestComputer:
        // Both looks share the aqua returned below, as would a value outside the enumerators.
        case game::TPieceLook::ComputersLine:
            break;
    }
    return scene::ColourAqua;
}

scene::TSphere* TBoardAdapter::SphereOf(game::TPieceId piece) const {
    // A find, not operator[], which would add a null entry for an unknown piece.
    const auto found = Spheres.find(piece);
    return found == Spheres.end() ? nullptr : found->second;
}

void TBoardAdapter::Show(const game::TEvents& events) {
    const std::span<const game::TEvent> all(events);
    std::size_t told = 0;  // the events the follower has been handed
    for (std::size_t i = 0; i < all.size(); ++i) {
        const game::TEvent& event = all[i];
        if (event.Kind == game::TEvent::TKind::GameEnded) {
            // The scene is up to date and repaints behind the box; the screen reader hears the
            // board first, as the eye sees it first.
            BoardShown(all.subspan(told, i + 1 - told));
            told = i + 1;
            ShowEnding(event);
        } else {
            Apply(event);
        }
    }
    // Runs even when nothing is left, so an empty batch, or one that closes with an ending, gives
    // the follower an empty span.
    BoardShown(all.subspan(told));
}

void TBoardAdapter::Apply(const game::TEvent& event) {
    using TKind = game::TEvent::TKind;
    switch (event.Kind) {
        case TKind::PiecePlaced:
            Spheres[event.Piece] = Scene.CreatePieceSphere(event.At.x, event.At.y, event.At.z, ColourOf(event.Look));
            break;
        case TKind::PieceRecoloured:
            Scene.RecolourPiece(SphereOf(event.Piece), ColourOf(event.Look));
            break;
        case TKind::PieceRemoved:
            // The sphere is looked up before the entry is erased; the other way round, SphereOf
            // would return null.
            Scene.DestroyPiece(SphereOf(event.Piece));
            Spheres.erase(event.Piece);
            break;
        case TKind::CursorMade:
            Scene.CreateCursor();
            break;
        case TKind::CursorMoved: {
            scene::TSphere* cursor = Scene.Cursor();
            cursor->SetPositionCoord(0, event.At.x);
            cursor->SetPositionCoord(1, event.At.y);
            cursor->SetPositionCoord(2, event.At.z);
            break;
        }
        case TKind::CameraPutBack:
            Scene.PutCameraBack();
            break;
        case TKind::CameraOrbited:
            Scene.OrbitCamera(event.PitchDelta, event.TurnDelta);
            break;
        case TKind::GameStarted:
        case TKind::ComputerAnswered:
        case TKind::GameEnded:
        case TKind::GameResumed:
            break;  // the pieces' own events show them
    }
}

}  // namespace app
