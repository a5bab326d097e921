#pragma once

#include <optional>
#include <string>
#include <vector>

namespace game {

// What a boon room asks the tutorial.
class IBoonTutorial {
public:
    // Whether offers are drawn by their tutorial chances.
    virtual bool IsTutorialRewards() const = 0;
    // The names of the offers that the next ordinary room must show, if a lesson has named any. It answers once.
    virtual std::optional<std::vector<std::string>> GetSelectedBoons() = 0;

protected:
    ~IBoonTutorial() = default;
};

}  // namespace game
