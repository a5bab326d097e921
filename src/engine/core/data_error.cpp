#include "engine/core/data_error.hpp"

#include <cstdint>

namespace engine {
namespace {

// Characters kept of each end of a long quote.
constexpr size_t KeptAtEachEnd = 30;

bool StartsCharacter(char byte) {
    return (uint8_t(byte) & 0xc0) != 0x80;
}

}  // namespace

std::string Shortened(Quote quote) {
    const std::string_view text = quote.Text;
    // Where each character begins, as far as the quote is cut.
    size_t characters = 0, startEnd = text.size();
    for (size_t i = 0; i < text.size(); ++i) {
        if (!StartsCharacter(text[i])) continue;
        if (characters++ == KeptAtEachEnd) startEnd = i;
    }
    // Shorter than what it would be cut to, with the ellipsis.
    if (characters <= 2 * KeptAtEachEnd + 1) return std::string(text);
    size_t endStart = text.size(), kept = 0;
    while (kept < KeptAtEachEnd) kept += StartsCharacter(text[--endStart]);
    return std::string(text.substr(0, startEnd)) + "\u2026" + std::string(text.substr(endStart));
}

DataMessage ReasonOf(const std::exception& error) {
    if (const auto* data = dynamic_cast<const DataError*>(&error)) return {data->what(), std::string(data->Brief())};
    return std::string(error.what());
}

}  // namespace engine
