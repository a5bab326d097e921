/*
 * Turns an enumeration's values into text and back by scanning its table of members in order, so
 * the first match wins.
 */
#include "engine/core/describe.hpp"

namespace engine::detail {

std::string EnumName(std::span<const EnumMember> members, int value) {
    for (const EnumMember& member : members) {
        if (member.Value == value) return std::string(member.Name);
    }
    return std::to_string(value);
}

std::optional<int> ParseEnum(std::span<const EnumMember> members, std::string_view text) {
    for (const EnumMember& member : members) {
        // Digits must match exactly: "01" does not find 1.
        if (member.Name == text || std::to_string(member.Value) == text) return member.Value;
    }
    return std::nullopt;
}

}  // namespace engine::detail
