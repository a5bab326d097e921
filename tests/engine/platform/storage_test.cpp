/*
 * Checks what the engine keeps on disk: preferences, the file replacement under them, and the
 * analytics log. Preferences change in memory and reach the file after a frame, on a flush or at
 * exit. The tests disturb that path with broken files, blocked writes and leftovers of a cut-off
 * write, and check that the save survives. The files are then read straight from disk, not through
 * the engine alone.
 */
#include <filesystem>
#include <future>
#include <optional>
#include <thread>

#include <gmock/gmock.h>

#include "engine/core/files.hpp"
#include "engine/platform/analytics.hpp"
#include "engine/platform/preferences.hpp"
#include "support/temp_folder.hpp"
#include "support/test_engine.hpp"

namespace engine {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The writer has a thread of its own, so this waits in real time.
bool Eventually(const std::function<bool()>& condition) {
    // Waits at most about 2000 x 5 ms, or 10 seconds. The condition is called many times over, so
    // it must bear repetition.
    for (int tries = 0; tries < 2000 && !condition(); ++tries) std::this_thread::sleep_for(5ms);
    return condition();
}

TEST(Preferences, AreWrittenAfterTheFrameAndAtExit) {
    test::TestEngine engine;
    const std::string file = engine.Use<Preferences>().File();
    // The line break, the quotes and the accented letter have to survive being packed into a JSON
    // string.
    engine.Use<Preferences>().SetString("Save", "{\n \"é\": 1}");
    engine.Use<Preferences>().SetInt("Gone", 3);
    EXPECT_FALSE(fs::exists(file));
    engine.Step();
    ASSERT_TRUE(Eventually([&] { return fs::exists(file); }));
    EXPECT_THAT(ReadFile(file), testing::AllOf(HasSubstr("Save"), HasSubstr("Gone")));

    // No frame is run after these two changes, so the exit within Restart has to write them.
    engine.Use<Preferences>().DeleteKey("Gone");
    engine.Use<Preferences>().SetInt("Vibration", 0);
    engine.Restart();
    auto& preferences = engine.Use<Preferences>();
    EXPECT_EQ(preferences.GetString("Save"), "{\n \"é\": 1}");
    // A stored 0 wins over the default of 1, whereas the deleted key gives its default of 9.
    EXPECT_EQ(preferences.GetInt("Vibration", 1), 0);
    EXPECT_EQ(preferences.GetInt("Gone", 9), 9);
    // The key holds a number; asking for a string is an error that names the key, not a fallback
    // to a default.
    EXPECT_THAT([&] { preferences.GetString("Vibration"); }, ThrowsMessage<DataError>(HasSubstr("Vibration")));
}

TEST(Preferences, AnUnreadableFileThrowsAndIsNeverOverwritten) {
    // A text cut short, an empty file, and valid JSON that is not an object.
    for (const char* contents : {"{\"Save\": ", "", "[1]"}) {
        test::TestEngine engine;
        auto& preferences = engine.Use<Preferences>();
        const std::string file = preferences.File();
        // Put in place before any value is asked for, so the first access below is what reads it.
        ReplaceFile(file, contents);
        EXPECT_THAT([&] { preferences.HasKey("Save"); }, ThrowsMessage<DataError>(HasSubstr("prefs.json")));
        EXPECT_THROW(preferences.SetInt("Save", 1), DataError);
        EXPECT_THROW(preferences.DeleteAll(), DataError);
        // A frame and the exit are both moments at which preferences get written; neither may
        // touch a file that couldn't be read.
        engine.Step();
        engine.Stop();
        EXPECT_EQ(ReadFile(file), contents);
    }
}

TEST(Preferences, AFailedWriteIsLoggedOnceKeepsTheOldFileAndIsTriedAgain) {
    test::TestEngine engine;
    auto& preferences = engine.Use<Preferences>();
    preferences.SetInt("Coins", 1);
    preferences.Flush();
    const std::string old = ReadFile(preferences.File());

    const std::string obstacle = preferences.File() + ".tmp";
    // A folder where the temporary file should go makes the write fail.
    fs::create_directory(obstacle);
    preferences.SetInt("Coins", 2);
    preferences.Flush();
    // The second flush fails just as the first did, but a single error is expected for both.
    preferences.Flush();
    EXPECT_THAT(engine.TakeErrors(), testing::ElementsAre(HasSubstr("prefs.json")));
    EXPECT_EQ(ReadFile(preferences.File()), old);

    fs::remove(obstacle);
    // Nothing is set or flushed after the obstacle has gone, so the writer has to try again by
    // itself.
    EXPECT_TRUE(Eventually([&] { return ReadFile(preferences.File()).find("\"Coins\": 2") != std::string::npos; }));
}

// A kill in the middle of a write leaves its temporary file beside the save; the next start removes it, and keeps
// the save as it was.
TEST(Preferences, AStartRemovesWhatAWriteCutShortLeftAndKeepsTheSave) {
    const struct {
        const char* Case;
        // Empty means that there is no save file at all, which is a different case from a file
        // without contents.
        std::optional<std::string> Save;
        int Coins;
    } cases[] = {
        {"beside a save", R"({"Coins": 5})", 5},
        {"before the first save was written", std::nullopt, 0},
    };
    for (const auto& killed : cases) {
        SCOPED_TRACE(killed.Case);
        test::TestEngine engine;
        const std::string file = engine.Use<Preferences>().File();
        if (killed.Save) ReplaceFile(file, *killed.Save);
        // Holds a 4 and lacks its closing brace, so taking it for the save would show as an error
        // or a wrong count.
        ReplaceFile(file + ".tmp", R"({"Coins": 4)");
        engine.Restart();
        EXPECT_FALSE(fs::exists(file + ".tmp"));
        EXPECT_EQ(engine.Use<Preferences>().GetInt("Coins"), killed.Coins);
        // Compares existence along with contents: where there was no save, the start must not have
        // made one.
        EXPECT_EQ(fs::exists(file) ? std::optional(ReadFile(file)) : std::nullopt, killed.Save);
    }
}

TEST(ReplaceFile, RemovesOnlyAFileThatAReplacementLeft) {
    const test::TempFolder folder;
    const std::string file = folder / "prefs.json";
    ReplaceFile(file, "old");
    EXPECT_FALSE(RemoveUnfinishedReplacement(file));
    fs::create_directory(file + ".tmp");
    EXPECT_FALSE(RemoveUnfinishedReplacement(file)) << "a folder of that name is none of the game's";
    EXPECT_TRUE(fs::exists(file + ".tmp"));
    EXPECT_EQ(ReadFile(file), "old");
}

TEST(ReplaceFile, TwoGamesOnOneFolderNeverMixTheirWrites) {
    const test::TempFolder folder;
    const std::string file = folder / "prefs.json";
    // Different in letter and in length, so a blend of the two, or a part of the long one, equals
    // neither.
    const std::string first(100'000, 'a'), second(10, 'b');
    const auto keepWriting = [&](const std::string& contents) {
        for (int i = 0; i < 30; ++i) {
            ReplaceFile(file, contents);
            const std::string stored = ReadFile(file);
            ASSERT_TRUE(stored == first || stored == second);
        }
    };
    // Asks for a thread of its own; otherwise the call could be put off until get() and the two
    // writers would take turns.
    auto other = std::async(std::launch::async, keepWriting, first);
    keepWriting(second);
    // Waits for the other writer, and passes on an exception thrown there.
    other.get();
}

TEST(Analytics, AppendsOneLineAnEventWithTypedParametersInOrder) {
    test::TestEngine engine;
    engine.Use<Analytics>().Report("level_finish", {{"name", "First"}, {"count", 2}, {"result", true}});
    // The second event comes from a restarted engine, so the log must be continued and not begun
    // anew.
    engine.Restart();
    engine.Use<Analytics>().Report("tutorial", {});
    EXPECT_EQ(ReadFile(engine.DataFolder() + "/analytics.jsonl"),
              R"({"event":"level_finish","params":{"name":"First","count":2,"result":true}})"
              "\n"
              R"({"event":"tutorial","params":{}})"
              "\n");
}

}  // namespace
}  // namespace engine
