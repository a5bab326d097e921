#pragma once

#include <map>
#include <string>

#include "game/data/enums.hpp"
#include "playtest/playtest.hpp"

namespace test {

// The real game with a camera, for one chapter of the tour.
class Tour : public Playtest {
public:
    // Pictures are written as `prefix`, their name and ".png".
    Tour(const game::Options& options, std::string prefix) : Playtest(options), _prefix(std::move(prefix)) {}

    // Throws if an error has been logged since the last picture.
    void Shoot(std::string_view name);
    // Lets the time go by first.
    void Shoot(std::string_view name, float after);
    // Numbered pictures of something in motion.
    void ShootStrip(std::string_view name, int frames, float every);
    // One picture for each screenful of the list in this window.
    void ShootList(std::string_view name, const engine::Object& window);

    // Taps a control and waits for whatever it opens.
    void Click(std::string_view control);
    // Runs until the condition holds; throws if it never does.
    void Await(std::string_view what, const std::function<bool()>& condition);

    // Starts in the menu, with the tutorial done.
    void SkipToMenu();
    void Earn(int coins);
    // Gives the spell's next level, or its first, for nothing.
    void Upgrade(game::SpellId spell);
    // Raises every spell to this level, or as near as it goes.
    void LearnSpells(int level);

private:
    std::string _prefix;
};

void TourBattleScreen(Tour& tour);
void TourEnemies(Tour& tour);
void TourCrowds(Tour& tour);
void TourSpells(Tour& tour);

// Each chapter needs a game of its own, with a new save.
const std::map<std::string, void (*)(Tour&)>& TourChapters();
// Writes the pictures of these chapters, or of all if none is named.
void TakeTour(game::Options options, const std::string& folder, const std::vector<std::string>& chapters);

}  // namespace test
