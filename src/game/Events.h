// SPDX-FileCopyrightText: 2026 The Morvex 3D developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "GameTypes.h"

#include <cstdint>
#include <vector>

namespace game {

// What a piece stands for, which is all the game says of how it looks: whose it is, whether it is
// the computer's newest, and whether it is part of the line that ended the game.
enum class TPieceLook : std::uint8_t { Human, NewestComputer, OlderComputer, HumansLine, ComputersLine };

// How a game ended.
enum class TResult : std::uint8_t { HumanWon, ComputerWon, BoardFull };

// One change that the view and the window are to show. The game makes them in the order the
// player is to see them; whoever shows them does so in that order, after the game has returned.
struct TEvent {
    enum class TKind : std::uint8_t {
        PiecePlaced,      // Piece at At, looking Look
        PieceRecoloured,  // Piece now looks Look
        PieceRemoved,     // Piece leaves the board
        CursorMade,       // a new cursor marker at (0, 0, 0) replaces the old one, if any
        CursorMoved,      // the marker now stands at At
        CameraPutBack,    // the camera is back where it starts
        CameraOrbited,    // the camera turns about the board by PitchDelta and TurnDelta degrees
        GameStarted,      // a new game begins, on a board that the events before it have emptied
        ComputerAnswered, // the computer has played At (its piece's own events come before this one)
        GameEnded,        // the game ends with Result; a completed line runs from At to LineEnd. The
                          // player is told, and closes what tells it before anything after it is shown
        GameResumed,      // the turn that ended the game is taken back: there is no result, and the
                          // game goes on
    };

    TKind Kind = TKind::GameEnded;
    TPieceId Piece = 0;
    TCellPos At;
    TPieceLook Look = TPieceLook::Human;
    float PitchDelta = 0;
    float TurnDelta = 0;
    TResult Result = TResult::BoardFull;
    TCellPos LineEnd;

    static constexpr TEvent Placed(TPieceId piece, TCellPos at, TPieceLook look) {
        TEvent e = Of(TKind::PiecePlaced, piece);
        e.At = at;
        e.Look = look;
        return e;
    }
    static constexpr TEvent Recoloured(TPieceId piece, TPieceLook look) {
        TEvent e = Of(TKind::PieceRecoloured, piece);
        e.Look = look;
        return e;
    }
    static constexpr TEvent Removed(TPieceId piece) { return Of(TKind::PieceRemoved, piece); }
    static constexpr TEvent CursorMade() { return Of(TKind::CursorMade); }
    static constexpr TEvent CursorMoved(TCellPos at) {
        TEvent e = Of(TKind::CursorMoved);
        e.At = at;
        return e;
    }
    static constexpr TEvent CameraPutBack() { return Of(TKind::CameraPutBack); }
    static constexpr TEvent CameraOrbited(float pitchDelta, float turnDelta) {
        TEvent e = Of(TKind::CameraOrbited);
        e.PitchDelta = pitchDelta;
        e.TurnDelta = turnDelta;
        return e;
    }
    static constexpr TEvent GameStarted() { return Of(TKind::GameStarted); }
    static constexpr TEvent ComputerAnswered(TCellPos at) {
        TEvent e = Of(TKind::ComputerAnswered);
        e.At = at;
        return e;
    }
    // A won game: the winner and the two ends of the line of four.
    static constexpr TEvent Won(TResult result, TCellPos lineStart, TCellPos lineEnd) {
        TEvent e = Of(TKind::GameEnded);
        e.Result = result;
        e.At = lineStart;
        e.LineEnd = lineEnd;
        return e;
    }
    static constexpr TEvent Resumed() { return Of(TKind::GameResumed); }
    static constexpr TEvent BoardFilled() {
        TEvent e = Of(TKind::GameEnded);
        e.Result = TResult::BoardFull;
        return e;
    }

    friend bool operator==(const TEvent&, const TEvent&) = default;

private:
    static constexpr TEvent Of(TKind kind, TPieceId piece = 0) {
        TEvent e;
        e.Kind = kind;
        e.Piece = piece;
        return e;
    }
};

using TEvents = std::vector<TEvent>;

}  // namespace game
