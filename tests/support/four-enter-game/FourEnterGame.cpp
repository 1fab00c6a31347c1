// SPDX-FileCopyrightText: 2026 The Morvex 3D developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FourEnterGame.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

namespace {

// Turns a tab-separated table into the names and steps of one language's game. The first line that
// is neither empty nor a # comment is the header and fixes the language's column; each later row,
// split by Fields, either fills a name or appends a step. A row that breaks the table's rules
// throws with its file and line.
std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> fields;
    std::istringstream in(line);
    for (std::string field; std::getline(in, field, '\t');) fields.push_back(field);
    return fields;
}

}  // namespace

TFourEnterGame FourEnterGame(const std::string& language) {
    const std::string path = MORVEX_FOUR_ENTER_GAME_FILE;
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read " + path);
    TFourEnterGame game;
    std::string* const named[] = {&game.BoardName, &game.NoGame, &game.ResultBox, &game.BoxButton};
    const std::map<std::string, std::string*> names = {
        {"board name", named[0]}, {"no game", named[1]}, {"result box", named[2]}, {"box button", named[3]}};
    const std::map<std::string, TBoardTold> kinds = {
        {"told", TBoardTold::Told}, {"same", TBoardTold::Same}, {"box", TBoardTold::Box}, {"back", TBoardTold::Back}};
    // Zero also means that the header has not been read: a language's column is at least 2, after
    // the keys and the kind.
    std::size_t column = 0;
    std::string text;  // what the board tells after the row before
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        if (line.empty() || line[0] == '#') continue;
        const std::vector<std::string> fields = Fields(line);
        const std::string where = path + ":" + std::to_string(number);
        if (column == 0) {
            const auto found = std::find(fields.begin(), fields.end(), language);
            if (found == fields.end() || found - fields.begin() < 2) throw std::runtime_error(where + ": no column " + language);
            column = std::size_t(found - fields.begin());
            continue;
        }
        if (fields.size() < 2) throw std::runtime_error(where + ": a row needs its keys and what it is");
        // Fields yields no empty last field: "Return", tab, "same", tab gives two fields, so with
        // column 2 the text is missing and counts as empty.
        const std::string said = column < fields.size() ? fields[column] : std::string();
        if (fields[0] == "-") {
            const auto name = names.find(fields[1]);
            if (name == names.end() || said.empty()) throw std::runtime_error(where + ": unknown name or no text");
            *name->second = said;
            continue;
        }
        const auto kind = kinds.find(fields[1]);
        if (kind == kinds.end()) throw std::runtime_error(where + ": unknown row " + fields[1]);
        const bool changes = kind->second == TBoardTold::Told || kind->second == TBoardTold::Box;
        // Throws both for a change without a text and for a text on a row that changes nothing.
        if (changes == said.empty()) throw std::runtime_error(where + ": a text where it changes, and only there");
        if (changes) text = said;
        // For Same and Back, text still holds what the last Told or Box row set.
        game.Steps.push_back({fields[0], kind->second, text, where});
    }
    // A file without a header or steps ends here too, as Steps is then empty.
    if (std::any_of(std::begin(named), std::end(named), [](const std::string* s) { return s->empty(); }) || game.Steps.empty())
        throw std::runtime_error(path + ": a name or the steps are missing");
    return game;
}
