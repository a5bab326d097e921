/*
 * Finds texts and controls by what a test calls them, in lists taken from the engine anew at each
 * call. FindControl goes from the strictest way of matching to the loosest, and tapping by name
 * turns its result into a touch at the control's position.
 */
#include <algorithm>

#include <fmt/core.h>

#include "support/simulation.hpp"

namespace test {

using engine::UiItem;

namespace {

// Whether the names are all in the path, in this order, and the last of them at its end.
bool MatchesPath(const std::string& path, std::string_view names) {
    // Slashes at both ends make whole names match: "Buy" is found in "ShopMediator/Buy" but not in
    // "ShopMediator/BuyAll".
    const std::string steps = "/" + path + "/";
    size_t from = 0;
    for (size_t slash; (slash = names.find('/')) != names.npos; names.remove_prefix(slash + 1)) {
        from = steps.find(fmt::format("/{}/", names.substr(0, slash)), from);
        if (from == steps.npos) return false;
        // Moves to the slash that closes the matched name, since it also opens the next one. For
        // "ShopMediator/Buy" in "/Ui/ShopMediator/Panel/Buy/", from goes from 3 to 16, and other
        // names may lie between the two.
        from += slash + 1;
    }
    return std::string_view(steps).substr(from).ends_with(fmt::format("/{}/", names));
}

}  // namespace

bool Simulation::Shows(std::string_view text) const {
    // A line may break within a word, or at a blank that it then leaves out.
    const auto letters = [](std::string_view line) {
        std::string kept;
        std::ranges::copy_if(line, std::back_inserter(kept), [](char c) { return c != ' ' && c != '\n'; });
        return kept;
    };
    const std::string wanted = letters(text);
    return std::ranges::any_of(Texts(),
                               [&](const UiItem& item) { return letters(item.Shown).find(wanted) != wanted.npos; });
}

std::optional<UiItem> Simulation::FindControl(std::string_view name) const {
    const std::vector<UiItem> controls = Controls();
    // Tried in order over all controls: the path, the whole label, then whole words within the
    // label. So "Play" picks a control labelled "Play" even when one labelled "Play again" is
    // listed before it.
    const std::function<bool(const UiItem&)> ways[] = {
        [name](const UiItem& item) { return MatchesPath(item.Path, name); },
        [name](const UiItem& item) { return item.Label == name; },
        [name](const UiItem& item) { return (" " + item.Label + " ").find(fmt::format(" {} ", name)) != name.npos; },
    };
    for (const auto& matches : ways) {
        if (const auto found = std::ranges::find_if(controls, matches); found != controls.end()) return *found;
    }
    return std::nullopt;
}

void Simulation::Tap(std::string_view name) {
    if (const auto control = FindControl(name)) return Tap(control->Position);
    std::string others;
    for (const UiItem& control : Controls()) others += " " + control.Name;
    throw std::out_of_range(fmt::format("No control \"{}\" can be tapped. These can:{}", name, others));
}

}  // namespace test
