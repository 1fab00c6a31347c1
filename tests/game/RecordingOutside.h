/*
 * Implements the game's outward interface in memory: calls that change something update a stored
 * piece, the cursor or the camera and add a line to one shared log, so a test can check their
 * order across all of them. The references handed to the game point into this object, and later
 * calls cast them back, so it must outlive the game's use of them.
 */
#pragma once

// A stand-in for the view and the window that records what the game asks of them, so the game
// can be played and checked without either.

#include "game/Game.h"

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

struct TRecordedPiece {
    game::TCellPos Pos;
    std::uint8_t Player = 0;
    std::uint32_t Colour = 0;  // 24-bit value, as the view would show it
    bool Alive = true;
};

class TRecordingOutside : public game::IGameOutside {
public:
    game::TPieceRef CreatePiece(std::uint8_t x, std::uint8_t y, std::uint8_t z, std::uint8_t player) override {
        Pieces.push_back({{x, y, z}, player, player == game::Human ? 0x0000FFu : game::ColourAqua, true});
        Log.push_back("create " + Name(Pieces.back().Pos));
        return &Pieces.back();
    }
    void RecolourPiece(game::TPieceRef piece, std::uint32_t colour24) override {
        // The cast checks nothing, so the reference must be one that CreatePiece returned.
        auto* p = static_cast<TRecordedPiece*>(piece);
        p->Colour = colour24;
        Log.push_back("recolour " + Name(p->Pos));
    }
    void DestroyPiece(game::TPieceRef piece) override {
        auto* p = static_cast<TRecordedPiece*>(piece);
        // The piece stays in the deque, so its position and colour can still be read; AlivePieces
        // leaves it out.
        p->Alive = false;
        Log.push_back("destroy " + Name(p->Pos));
    }
    game::TCursorRef CreateCursor() override {
        ++CursorsCreated;
        // There is one cursor object, so a second call resets it and returns the same address.
        CursorAt = {};
        Log.push_back("cursor");
        return &CursorAt;
    }
    game::TCursorPos CursorPosition(game::TCursorRef cursor) const override { return *static_cast<game::TCursorPos*>(cursor); }
    void SetCursorCoord(game::TCursorRef cursor, int axis, float value) override {
        auto* c = static_cast<game::TCursorPos*>(cursor);
        (axis == 0 ? c->X : axis == 1 ? c->Y : c->Z) = value;
        // The axis must be 0 to 2. std::to_string writes a float with six decimals, so the entry
        // reads like "cursor X 1.000000".
        Log.push_back(std::string("cursor ") + "XYZ"[axis] + " " + std::to_string(value));
    }
    void SetCameraCoord(int axis, float value) override {
        Camera[axis] = value;
        Log.push_back("camera " + std::to_string(axis));
    }
    void ShowMessage(std::string_view text) override {
        // Copies the text, since a string_view does not keep its characters alive after the call.
        Messages.emplace_back(text);
        Log.push_back("message " + std::string(text));
        // Runs last, so the callback already finds the message recorded.
        if (OnMessage) OnMessage();
    }

    // Lists the pieces in order of creation. The pointers lead to the stored pieces, so later
    // recolouring shows through them.
    std::vector<const TRecordedPiece*> AlivePieces() const {
        std::vector<const TRecordedPiece*> alive;
        for (const auto& p : Pieces)
            if (p.Alive) alive.push_back(&p);
        return alive;
    }
    // Empties only the log and the messages; pieces, cursor, cursor count and camera keep their
    // state.
    void ClearRecords() {
        Log.clear();
        Messages.clear();
    }

    static std::string Name(game::TCellPos p) {
        return "(" + std::to_string(p.x) + "," + std::to_string(p.y) + "," + std::to_string(p.z) + ")";
    }

    std::deque<TRecordedPiece> Pieces;  // a deque keeps the handed-out addresses stable
    game::TCursorPos CursorAt;
    int CursorsCreated = 0;
    std::array<float, 3> Camera{-10, 10, -25};
    std::vector<std::string> Messages;
    std::vector<std::string> Log;
    std::function<void()> OnMessage;
};
