#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/platform/preferences.hpp"
#include "engine/scene/resources.hpp"
#include "game/data/game_const.hpp"
#include "game/data/messages.hpp"
#include "game/toolkit/messenger.hpp"
#include "game/tutorial/hand_ui.hpp"
#include "playtest/campaign_player.hpp"
#include "playtest/test_game.hpp"

namespace test {

// One step of the tutorial, and the analytics steps that it sends, in order.
struct Lesson {
    std::string_view Step;
    // The step after which it comes, if any.
    std::string_view After;
    std::vector<std::string> Names;
};

inline const Lesson Lessons[] = {
    {"TutorialCoreStep_1",
     "",
     {"start", "FirstMessage", "FirstInputRune", "FirstInputMainButton", "EndFirstRoom", "FireballFirstRune",
      "FireballSecondRune", "FireballMainButton", "EndRoomAfterFireball", "SaveRoom", "EndRoomAfterSaveRoom",
      "TwoDropsFirstRune", "TwoDropsSecondRune", "TwoDropsThirdRune", "TwoDropsMainButton", "EndRoomAfterTwoDroops"}},
    {"TutorialMetaStep_2",
     "TutorialCoreStep_1",
     {"MetaUpgradeGoToUpgradeLobby", "MetaUpgradeFirstUpgrade", "MetaUpgradeSecondUpgrade", "MetaUpgradeThirdUpgrade",
      "MetaUpgradeGotToMain", "MetaUpgradePlayButton"}},
    {"TutorialCoreStep_3",
     "TutorialMetaStep_2",
     {"ShieldFirstRune", "ShieldSecondRune", "ShieldThirdRune", "ShieldMainButton", "EndRoomAfterShield",
      "SaveRoomUniqueCard", "EndRoomAfterSaveRoomUniqueCard", "ShowRageEnemy"}},
    {"TutorialMetaStep_4",
     "TutorialCoreStep_3",
     {"MetaShopOpenShop", "MetaShopBuyHeal", "MetaShopGoToSpellBook", "MetaShopGoToSpellInfo", "MetaShopPlayButton"}},
    {"TutorialCoreStep_5",
     "TutorialMetaStep_4",
     {"SpellBookButton", "SpellBookActivateHeal", "SpellBookWaterRuneFirst", "SpellBookWaterRuneSecond",
      "SpellBookMainButton"}},
    {"TutorialCoreStep_6", "TutorialCoreStep_5", {"ShowResist"}},
};

// The real game, from a new save or a given one, with the automatic player and a record of the
// tutorial's analytics steps. Given its game data as JSON, it plays that in place of the shipped data.
class TutorialGame : public TestGame, public engine::Tracked {
public:
    explicit TutorialGame(const std::string& save = {}, const game::Options& options = {}, PlayerHabits habits = {},
                          std::string gameData = {})
        : TestGame(options), Player(*this, habits), _gameData(std::move(gameData)) {
        if (!save.empty()) Use<engine::Preferences>().SetString(game::GameConst::PersistentKey, save);
        // Few frames keep these long games quick.
        SetFrameRate(10);
        Listen();
    }

    void Restart() override {
        TestGame::Restart();
        Listen();
    }

    std::string Save() const { return Use<engine::Preferences>().GetString(game::GameConst::PersistentKey); }
    bool HasSent(std::string_view name) const { return std::ranges::count(Sent, name) > 0; }
    bool IsDone(std::string_view step) const { return std::ranges::count(StepsDone(*this), step) > 0; }

    [[nodiscard]] bool PlayUntilSent(std::string_view name) {
        return Player.PlayUntil([&] { return HasSent(name); });
    }
    [[nodiscard]] bool PlayUntilDone(std::string_view step) {
        return Player.PlayUntil([&] { return IsDone(step); }, 1800);
    }

    // What the hand points at, or null.
    const engine::Object* Pointed() const { return game::HandUI::Instance(*this)->Followed().Get(); }
    // Plays until the hand points at the control of that name.
    [[nodiscard]] bool PlayUntilPointed(std::string_view name) {
        return Player.PlayUntil([&] { return Pointed() && Pointed()->Path().find(name) != std::string::npos; });
    }

    CampaignPlayer Player;
    std::vector<std::string> Sent;

private:
    void Listen() {
        if (!_gameData.empty()) Use<engine::Resources>().Override(game::GameConst::GameDataFilePath, _gameData);
        if (!RunUntil([this] { return State() != nullptr; })) throw std::runtime_error("The game did not start");
        Service<game::Messenger>().Sub<game::EventAnalyticStruct>(this, [this](const auto& event) {
            // The first boss reports itself the same way.
            if (!event.TutorialName.empty() && !event.TutorialName.ends_with("Boss"))
                Sent.push_back(event.TutorialName);
        });
    }

    std::string _gameData;
};

// The save of a player who has just completed that step; none for no step.
inline std::string SaveAfter(std::string_view step) {
    if (step.empty()) return {};
    TutorialGame game;
    if (!game.PlayUntilDone(step)) throw std::runtime_error("The tutorial did not get past " + std::string(step));
    return game.Save();
}

}  // namespace test
