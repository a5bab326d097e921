#pragma once

#include <random>
#include <string>
#include <string_view>

#include "engine/core/json.hpp"

// Changing bytes seldom leaves JSON that parses, and never finds the one figure among thousands that the game is
// about to use. So an input may be a list of edits instead, which also makes a finding short enough to read:
//
//     /EnemyList/*/Health 0
//     /PlayerDto/UpgradableStats/1
//
// A line is a path, in which * stands for every item, and a value. Without a value it removes what is there.

namespace fuzz {

inline bool IsEditList(std::string_view text) {
    return text.empty() || text.starts_with('/');
}

// Whatever bytes an edit has put into it.
std::string TextOf(const engine::Json& value);
// A line that is no edit, or leads nowhere, changes nothing.
engine::Json Edited(engine::Json document, const std::string& edits);
// A line that gives some part of the document an awkward value.
std::string RandomEdit(const engine::Json& document, std::mt19937& random);

}  // namespace fuzz
