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
        // Of each battle room that was cleared, from the enemies' entrance until the mage walks on.
        std::vector<float> RoomTimes;
    };

    // "won", "stuck" when nothing happened for minutes, or "gave up" after the last battle allowed.
    std::string Outcome;
    std::map<game::LocationId, Location> Locations;
    int DeathsBeforeFirstLessonEnds = 0;
    int TutorialStepsDone = 0;
    // The longest that the player had to wait for the mana of one rune.
    float LongestManaWait = 0;
    double PlayTime = 0;
    int Errors = 0;

    bool IsSuccess() const { return Outcome == "won" && Errors == 0; }
    int Battles() const;
    // As "name: value" lines.
    void Print(std::ostream& out) const;
};

// Plays a game that has not begun until its last location is won.
CampaignReport PlayCampaign(Playtest& game, const PlayerHabits& habits, int maxBattles);

}  // namespace test
