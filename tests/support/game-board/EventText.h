// SPDX-FileCopyrightText: 2026 The Morvex 3D developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The game's events read back: in words, so that a failing comparison prints what happened, and
// folded into what they leave shown (the look of each piece).

#include "game/Events.h"

#include <optional>
#include <string>
#include <vector>

inline std::string PointName(game::TCellPos p) {
    return "(" + std::to_string(p.x) + "," + std::to_string(p.y) + "," + std::to_string(p.z) + ")";
}

// Where the piece was placed, found in the history; a piece never placed is "(?)".
inline std::string PieceName(const game::TEvents& history, game::TPieceId piece) {
    for (const game::TEvent& e : history)
        if (e.Kind == game::TEvent::TKind::PiecePlaced && e.Piece == piece) return PointName(e.At);
    return "(?)";
}

// How a game ended, in words: "human won", "computer won", "board full".
inline std::string EndingWords(const game::TEvent& ending) {
    switch (ending.Result) {
        case game::TResult::HumanWon:
            return "human won";
        case game::TResult::ComputerWon:
            return "computer won";
        case game::TResult::BoardFull:
            break;
    }
    return "board full";
}

// The events from `from` on, one line each: "place P", "recolour P", "remove P" (a piece named by
// its point), "new cursor", "cursor P", "camera back", "orbit PITCH TURN", "new game",
// "computer at P", "end human won P-Q" (the line's two ends), "end computer won P-Q",
// "end board full", "resumed".
inline std::vector<std::string> EventWords(const game::TEvents& history, std::size_t from = 0) {
    using TKind = game::TEvent::TKind;
    std::vector<std::string> words;
    for (std::size_t i = from; i < history.size(); ++i) {
        const game::TEvent& e = history[i];
        switch (e.Kind) {
            case TKind::PiecePlaced:
                words.push_back("place " + PointName(e.At));
                break;
            case TKind::PieceRecoloured:
                words.push_back("recolour " + PieceName(history, e.Piece));
                break;
            case TKind::PieceRemoved:
                words.push_back("remove " + PieceName(history, e.Piece));
                break;
            case TKind::CursorMade:
                words.push_back("new cursor");
                break;
            case TKind::CursorMoved:
                words.push_back("cursor " + PointName(e.At));
                break;
            case TKind::CameraPutBack:
                words.push_back("camera back");
                break;
            case TKind::CameraOrbited:
                words.push_back("orbit " + std::to_string(int(e.PitchDelta)) + " " + std::to_string(int(e.TurnDelta)));
                break;
            case TKind::GameStarted:
                words.push_back("new game");
                break;
            case TKind::ComputerAnswered:
                words.push_back("computer at " + PointName(e.At));
                break;
            case TKind::GameEnded:
                words.push_back("end " + EndingWords(e) +
                                (e.Result == game::TResult::BoardFull ? "" : " " + PointName(e.At) + "-" + PointName(e.LineEnd)));
                break;
            case TKind::GameResumed:
                words.push_back("resumed");
                break;
        }
    }
    return words;
}

// The ends of games among the events, in order, in words (EndingWords).
inline std::vector<std::string> Endings(const game::TEvents& history, std::size_t from = 0) {
    std::vector<std::string> endings;
    for (std::size_t i = from; i < history.size(); ++i)
        if (history[i].Kind == game::TEvent::TKind::GameEnded) endings.push_back(EndingWords(history[i]));
    return endings;
}

// The look the piece shows after the history: the last one it was given; none for a piece never
// placed or already removed.
inline std::optional<game::TPieceLook> LookOf(const game::TEvents& history, game::TPieceId piece) {
    std::optional<game::TPieceLook> look;
    for (const game::TEvent& e : history) {
        if (e.Piece != piece) continue;
        if (e.Kind == game::TEvent::TKind::PieceRemoved)
            look.reset();
        else if (e.Kind == game::TEvent::TKind::PiecePlaced || e.Kind == game::TEvent::TKind::PieceRecoloured)
            look = e.Look;
    }
    return look;
}
