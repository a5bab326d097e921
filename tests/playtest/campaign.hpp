#pragma once

#include <iosfwd>
#include <map>
#include <string>
#include <vector>

#include "game/data/enums.hpp"
#include "playtest/campaign_player.hpp"

namespace test {

// What a campaign came to. Times are in seconds.
struct CampaignReport {
    struct Location {
        int Battles = 0;
        bool IsWon = false;
        // Of each common room that was cleared, from the enemies' entrance until the mage walks on.
        std::vector<float> RoomTimes;
        // Of the last fight that its boss lost.
        float BossTime = 0;
        // How often each spell was cast there, by name.
        std::map<std::string, int> Casts;
    };

    struct Battle {
        game::LocationId Location{};
        int LastRoom = 0;
        bool IsWon = false;
        // What its kills paid, and how many things were bought before the next one.
        int Coins = 0;
        int Purchases = 0;
    };

    // "won", "stuck" when nothing happened for minutes, or "gave up" after the last battle allowed.
    std::string Outcome;
    std::map<game::LocationId, Location> Locations;
    std::vector<Battle> History;
    // The level of each spell owned at the end, by name.
    std::map<std::string, int> Spells;
    int DeathsBeforeFirstLessonEnds = 0;
    int TutorialStepsDone = 0;
    // The longest that the player had to wait for the mana of one rune.
    float LongestManaWait = 0;
    // The time in battle rooms, and how much of it went by in such waits.
    double FightTime = 0;
    double ManaWaitTime = 0;
    double PlayTime = 0;
    int Errors = 0;
    // Where a save that did not win is held up, as a sentence; empty for a win.
    std::string StuckAt;

    bool IsSuccess() const { return Outcome == "won" && Errors == 0; }
    int Battles() const { return int(History.size()); }
    int LocationsWon() const;
    // The number of the first battle won, from 1; 0 if none was.
    int FirstBossBattle() const;
    int MostBattlesForOnePurchase() const;
    // As "name: value" lines, and then where a save that did not win is held up.
    void Print(std::ostream& out) const;
};

// Plays a game that has not begun until its last location is won.
CampaignReport PlayCampaign(Playtest& game, const PlayerHabits& habits, int maxBattles);

}  // namespace test
