/*
 * Runs one fuzz input against the game or the importer. Run splits the input into a project file
 * and a rest, turns an edit list into the edited document, and passes the contents to the function
 * of the chosen target. That function plays them as a save or as static data, builds them as a
 * template, or parses them as a sheet. Errors that count as clear are absorbed there, while a
 * Finding or an unexpected exception leaves Run. Mutate produces inputs in the same form, so its
 * output can go straight back into Run.
 */
#include "fuzz/targets.hpp"

#include <algorithm>
#include <array>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/animation/skeleton.hpp"
#include "engine/core/files.hpp"
#include "engine/platform/exit_status.hpp"
#include "engine/scene/component_types.hpp"
#include "engine/scene/resources.hpp"
#include "engine/scene/scenes.hpp"
#include "fuzz/edits.hpp"
#include "game/app/start_game.hpp"
#include "game/data/game_const.hpp"
#include "game/data/records.hpp"
#include "game/services/screen/loading_curtain.hpp"
#include "importer/parse_helper.hpp"
#include "playtest/playtest.hpp"

namespace fuzz {
namespace {

namespace GameConst = game::GameConst;
using engine::Json;

// Frames as long as the engine allows, which get furthest for their cost.
constexpr int FrameRate = 10;

std::string ProjectFile(const std::string& file) {
    return engine::Folders::BesideExecutable("").Assets + "/../" + file;
}

Json ReadJson(const std::string& file) {
    return *engine::JsonDocument::Parse(engine::ReadFile(ProjectFile(file)), file).Root;
}

// An input's first line and its rest.
std::pair<std::string, std::string> Split(std::string_view input) {
    // Without a line break the whole input is the first line. For an input of 6 characters, end is
    // 6 and end + 1 is cut back to 6, since substr throws on a start beyond the size.
    const size_t end = std::min(input.find('\n'), input.size());
    return {std::string(input.substr(0, end)), std::string(input.substr(std::min(end + 1, input.size())))};
}

bool IsProjectFile(const std::string& file) {
    std::error_code ignored;
    // A zero byte is refused because the system would end the path there and open another file
    // than the one whose ending was checked. The error code keeps is_regular_file from throwing on
    // odd paths.
    return (file.starts_with("assets/") || file.starts_with("tests/saves/")) &&
           (file.ends_with(".json") || file.ends_with(".csv")) && file.find('\0') == file.npos &&
           std::filesystem::is_regular_file(ProjectFile(file), ignored);
}

// Looks at every page of the menu, buys what comes first there, and fights for a while.
void Tour(test::Playtest& game) {
    // A control that is not on screen is skipped without waiting, so the tour goes on when the
    // input has removed a page, a spell or an offer.
    const auto tap = [&game](std::string_view name, float seconds) {
        const auto control = game.FindControl(name);
        if (control) game.Tap(control->Position);
        if (control) game.Run(seconds);
    };
    for (const char* name : {"StatsTab", "Damage/Buy", "SpellsTab", "FireBall/Buy", "Star"}) tap(name, 0.3f);
    tap("FireBall", 1.5f);
    for (const char* name : {"ShopTab", "SelfHealingRecipe/Buy", "BattleTab", "Next", "Previous"}) tap(name, 0.3f);
    tap("Play", 3);
    for (const char* name : {"OpenBook", "CloseBook"}) tap(name, 0.3f);
    for (const char* name : {"Fire", "Fire", "Cast", "Water", "Earth", "Air", "Cast", "Earth", "Earth", "Cast"}) {
        tap(name, 0.1f);
    }
    game.Run(2);
    for (const char* name : {"OpenSettings", "Leave", "ConfirmLeave", "End", "ShopTab", "RARE/Buy"}) tap(name, 0.5f);
}

// True for a running game, false for one that says why it cannot run.
bool Plays(test::Playtest& game) {
    const auto hasFailed = [&game] { return game.Use<engine::ExitStatus>().Code() != 0; };
    // Settled means failed with an exit code, or in some state with the curtain down. Running out
    // of time with neither is a finding.
    const auto isSettled = [&] {
        return hasFailed() || (game.State() && !game.Service<game::LoadingCurtain>().IsActive());
    };
    const auto settle = [&] {
        if (game.RunUntil(isSettled)) return;
        const std::vector<std::string> errors = game.TakeErrors();
        throw Finding("The curtain stays up and gives no reason. " + (errors.empty() ? "" : errors.front()));
    };
    game.SetFrameRate(FrameRate);
    settle();
    if (!hasFailed()) Tour(game);
    // The last taps may have started another load, so the result is read only once that has ended
    // or failed.
    settle();
    return !hasFailed();
}

// A save is refused at the start or plays without any error, and then what the game made of it does so too.
void RunSave(const std::string&, const std::string& contents) {
    test::Playtest game;
    game.SetSave(contents);
    const bool plays = Plays(game);
    // A refusal passes only if the game has no state and the screen names prefs.json. Any other
    // failure goes on to the check of the log.
    if (!plays && !game.State() && game.Shows("prefs.json")) return;
    if (plays) {
        // The second start reads what the first run saved, no longer the contents set above.
        game.Restart();
        std::ignore = game.RunUntil([&game] { return game.State(); });
    }
    if (game.Log().ErrorCount() > 0) throw Finding(game.TakeErrors().front());
}

// Data that lacks what a later moment needs may fail at that moment, with a logged error.
void RunStaticData(const std::string&, const std::string& contents) {
    test::Playtest game;
    game.SetSave(ReadJson("tests/saves/rich.json").dump());
    game.Use<engine::Resources>().Override(GameConst::GameDataFilePath, contents);
    // The result is dropped, so stopping with an error code is accepted here. What escapes from
    // Plays still counts, such as the Finding for a curtain that stays up.
    Plays(game);
}

void RunTemplate(const std::string& file, const std::string& contents) {
    // Kept from input to input, since reading the atlases takes a hundred times as long as the rest.
    static const auto stage = [] {
        auto made = std::make_unique<test::Simulation>();
        game::RegisterGameComponents(made->Use<engine::ComponentTypes>());
        made->SetFrameRate(FrameRate);
        made->Host().SetWantsPicture(true);
        made->Host().StopRecording();
        return made;
    }();
    auto& resources = stage->Use<engine::Resources>();
    auto& scenes = stage->Use<engine::Scenes>();
    resources.Override("Fuzzed", contents);
    stage->Log().Guard([&] {
        // A skeleton is data and no template, so it is shown through the small Figure template
        // below, and every animation it lists is played in turn. Other files are instantiated
        // directly.
        if (file.find("/Skeletons/") == file.npos) {
            scenes.Instantiate(engine::Template<>{"Fuzzed"});
            stage->Drag({540, 700}, {540, 1200}, 0.5f);
            return stage->Step(3);
        }
        resources.Override("Figure", R"({"components": {"Camera": {"main": true}, "Skeleton": {"data": "Fuzzed"}}})");
        auto& skeleton = scenes.Instantiate(engine::Template<engine::Skeleton>{"Figure"});
        ForEachEntry(engine::JsonReader(resources.Document("Fuzzed")), "animations", [&](const auto& name, auto) {
            skeleton.SetAnimation(0, name, true);
            stage->Step(3);
        });
    });
    // The stage outlives this input, so objects or logged errors left on it would carry over into
    // the next one.
    scenes.Clear();
    stage->TakeErrors();
}

// What the importer accepts, the game can read.
template <class Data>
void Import(const importer::ParseHelper& parser, const std::string& name) {
    Data data;
    // A described record is parsed as a single value, and a vector as a list of its value type.
    if constexpr (engine::DescribedRecord<Data>) {
        data = parser.ParseSingle<Data>(name);
    } else {
        data = parser.ParseList<typename Data::value_type>(name);
    }
    try {
        // Writes the parsed data as JSON with enum names and reads it back, as a check that the
        // reader accepts what the parser let through.
        engine::FromJson<Data>(engine::ToJson(data, engine::EnumForm::Names), "The import");
    } catch (const engine::DataError& error) {
        // Finding is no DataError, so it passes the handler in RunSheet, which would otherwise
        // judge this message by its first word.
        throw Finding(error.what());
    }
}

// The file name without its ending selects the type to import. A name that matches none is still
// parsed as a page. The try block covers the whole body, including the construction of the page.
void RunSheet(const std::string& file, const std::string& contents) try {
    const std::string name = std::filesystem::path(file).stem();
    const importer::Page page(name, contents);
    importer::CellsByPath cells;
    const importer::ParseHelper parser(page, cells);
    if (name == GameConst::PlayerDTO) Import<game::PlayerDTO>(parser, name);
    if (name == GameConst::ShopDTO) Import<game::ShopDTO>(parser, name);
    if (name == GameConst::SpellsDTO) Import<std::vector<game::SpellDTO>>(parser, name);
    if (name == GameConst::EnemiesDTO) Import<std::vector<game::EnemyDTO>>(parser, name);
    if (name == GameConst::LevelsDTO) Import<std::vector<game::LocationDTO>>(parser, name);
    if (name == GameConst::BoonRoomDTO) Import<game::BoonRoomDTO>(parser, name);
} catch (const engine::DataError& error) {
    // A message that starts with "Page " counts as a clear refusal of the sheet. Any other
    // DataError becomes a finding.
    if (!std::string_view(error.what()).starts_with("Page ")) throw Finding(error.what());
}

// These names are also the folders of stored cases, which the replay test passes to TargetNamed.
constexpr std::array<Target, 4> Targets{
    {{"save", RunSave}, {"static_data", RunStaticData}, {"template", RunTemplate}, {"sheet", RunSheet}}};

}  // namespace

const Target& TargetNamed(std::string_view name) {
    const auto found = std::ranges::find(Targets, name, &Target::Name);
    if (found == Targets.end()) throw std::out_of_range("There is no fuzz target " + std::string(name));
    return *found;
}

void Run(const Target& target, std::string_view input) {
    const auto [file, rest] = Split(input);
    if (!IsProjectFile(file)) return;
    // An empty rest counts as an edit list, so a JSON file named alone runs with its own contents.
    // For a CSV file the rest always replaces the contents as it stands.
    const bool isEdited = file.ends_with(".json") && IsEditList(rest);
    target.Run(file, isEdited ? TextOf(Edited(ReadJson(file), rest)) : rest);
}

std::string Mutate(std::string_view input, std::mt19937& random) {
    auto [file, edits] = Split(input);
    // An empty result makes the custom mutator fall back on libFuzzer's own change of bytes.
    if (!IsProjectFile(file) || !file.ends_with(".json")) return {};
    // The oldest edit goes often enough that an input which is refused outright does not stay so.
    if (!IsEditList(edits) || !edits.ends_with('\n')) edits.clear();
    // Drops the first line, so "/a 1" followed by "/b 2" leaves only "/b 2". An empty list stays
    // empty.
    if (random() % 2 == 0) edits = Split(edits).second;
    // The new edit is chosen from the document as the kept edits leave it, so its path leads
    // somewhere when it is applied after them.
    return file + "\n" + edits + RandomEdit(Edited(ReadJson(file), edits), random);
}

}  // namespace fuzz
