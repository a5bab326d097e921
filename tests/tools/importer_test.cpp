/*
 * Runs the spreadsheet importer and checks that good sheets become the expected JSON and that a
 * bad one is refused with a message naming its place. The tests on real data copy the shipped
 * sheets to a temporary folder, change one thing, import, and require that the output file still
 * reads "old". Others hand short CSV texts straight to the parser through the fixture's Parse.
 * Downloads are answered by a small HTTP server on a thread of its own. The sheets are found by
 * relative paths, so the tests must run from the directory that holds the assets folder.
 */
#include "importer/importer.hpp"

#include <filesystem>
#include <sstream>
#include <thread>

#include <arpa/inet.h>
#include <fmt/core.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/core/files.hpp"
#include "engine/core/log.hpp"
#include "importer/parse_helper.hpp"
#include "support/temp_folder.hpp"

namespace importer {
namespace {

using game::ElementType;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr char Sheets[] = "assets/sheets";
constexpr char ShippedData[] = "assets/GameData/GameData.json";

// Serves the shipped sheets on loopback: /NAME is the page, /moved/NAME redirects to it, all else is not found.
class SheetServer {
public:
    SheetServer() {
        // The port is left at 0, which lets the system choose a free one; getsockname below writes
        // the choice back into the address.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        auto* name = reinterpret_cast<sockaddr*>(&address);
        // Each of these calls returns 0 on success, so the chain goes on only while they succeed.
        if (bind(_socket, name, size) || listen(_socket, 1) || getsockname(_socket, name, &size)) {
            throw std::runtime_error("Cannot listen on loopback");
        }
        _port = ntohs(address.sin_port);
        // HTTP clients commonly read this variable to learn which hosts to reach directly; without
        // it, a proxy set on the machine could take the loopback requests. It is set before the
        // thread starts, as setenv must not run beside a reader of the environment, and it stays
        // set for the rest of the process.
        setenv("no_proxy", "127.0.0.1", 1);
        _thread = std::thread([this] {
            // One client is answered at a time. Closing its socket marks the end of the reply,
            // which carries no Content-Length. The loop ends when accept fails, which the
            // destructor brings about.
            for (int client; (client = accept(_socket, nullptr, nullptr)) >= 0; close(client)) Answer(client);
        });
    }

    ~SheetServer() {
        // Shutting down the listening socket makes the waiting accept fail on Linux, and only then
        // can the join return. The descriptor is closed last, so its number cannot be reused while
        // the thread may still call accept on it.
        shutdown(_socket, SHUT_RDWR);
        _thread.join();
        close(_socket);
    }

    // The text of an address file, in which the enemies page has the given path.
    std::string Addresses(std::string_view enemiesPath) const {
        // One address a line, in the order of PageNames. With moved/enemies as the argument, the
        // enemies line ends in /moved/enemies and the other lines in their page's own name.
        std::string lines;
        for (const std::string_view page : PageNames) {
            lines += fmt::format("http://127.0.0.1:{}/{}\n", _port, page == "enemies" ? enemiesPath : page);
        }
        return lines;
    }

private:
    static void Answer(int client) {
        std::string request;
        // Reads byte by byte up to the blank line that ends the headers, so it never waits for
        // more than the client sends. A client that hangs up early ends the loop too, with
        // whatever has arrived.
        for (char letter; !request.ends_with("\r\n\r\n") && read(client, &letter, 1) == 1;) request += letter;
        // From GET /moved/enemies HTTP/1.1 this takes moved/enemies: the text after the first
        // slash, up to the next space.
        const size_t start = request.find('/') + 1;
        const std::string path = request.substr(start, request.find(' ', start) - start);
        const std::string file = fmt::format("{}/{}.csv", Sheets, path);

        // The body of the not-found reply is itself a tiny page with a section and a header, so an
        // import that overlooked the status would be reading a sheet. The lines below may replace
        // this reply, and a file that exists has the last word.
        std::string reply = "HTTP/1.0 404 Not Found\r\n\r\n--> BaseStat\nKEY\n";
        // substr(5) drops the word moved but keeps the slash after it, so moved/enemies redirects
        // to /enemies.
        if (path.starts_with("moved/")) reply = "HTTP/1.0 302 Found\r\nLocation: " + path.substr(5) + "\r\n\r\n";
        if (std::filesystem::exists(file)) reply = "HTTP/1.0 200 OK\r\n\r\n" + engine::ReadFile(file);
        // MSG_NOSIGNAL turns a client that has already hung up into a failed send; otherwise
        // SIGPIPE would end the whole test run.
        send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
    }

    // Member initializers run before the constructor's body, so the socket is there when bind
    // needs it.
    int _socket = socket(AF_INET, SOCK_STREAM, 0);
    int _port = 0;
    // Stays empty until the socket listens and the port is known, so a constructor that throws
    // leaves no running thread behind.
    std::thread _thread;
};

// A copy of the shipped sheets in `sheets` in which one line of a page is replaced; an empty line keeps the numbering.
void CopySheetsWithEdit(const std::filesystem::path& sheets, const std::string& page, std::string_view line,
                        std::string_view edited) {
    // The edit made before must not linger, and copy, given no options, fails on files that
    // already exist.
    std::filesystem::remove_all(sheets);
    std::filesystem::copy(Sheets, sheets);
    const std::string file = sheets / (page + ".csv");
    std::string text = engine::ReadFile(file);
    // Only the first match on the page is replaced, so the text must be long enough to meet the
    // wanted row first. It may be a piece of a line or several lines.
    const size_t start = text.find(line);
    // An edit that matches nothing is a mistake in the test itself. ExpectRefused calls this
    // outside its matcher, so the exception fails the test before unchanged sheets are imported.
    if (start == std::string::npos) throw std::logic_error("No line " + std::string(line) + " on " + page);
    engine::ReplaceFile(file, text.replace(start, line.size(), edited));
}

// One line of a page of the shipped sheets replaced, and what the import must say; an empty line keeps the
// numbering.
struct SheetEdit {
    // The file's name without .csv. The message may name another page, where the edit is noticed.
    const char* Page;
    // Must match the file exactly, with any commas and line breaks it holds.
    const char* Line;
    const char* Edited;
    // The message, or its start.
    std::string Error;
};

// A fresh fixture is made for each test: a temporary folder, an output file that already reads
// "old", and a log whose warnings and errors are kept. A test that expects a refusal can then
// check that the failed import left the old file alone.
class Importer : public testing::Test {
protected:
    Importer() {
        engine::ReplaceFile(_output, "old");
        _log.AddSink([this](engine::LogLevel level, std::string_view text) {
            // Info lines are passed over and the other levels kept, so a test can require that
            // nothing but the exception was said.
            if (level != engine::LogLevel::Info) _warnings.emplace_back(text);
        });
    }

    // The source is either a folder of CSV pages or a file that lists web addresses, one a line. A
    // new reader is made for each call, so what it holds does not carry over to the next import.
    void Import(const std::string& source) { SpreadsheetReader(source, _log).LoadData(_output); }
    void ImportAddresses(const std::string& lines) {
        engine::ReplaceFile(_folder / "addresses", lines);
        Import(_folder / "addresses");
    }
    std::string Output() const { return engine::ReadFile(_output); }

    // Each edit of a copy of the shipped sheets fails the import with its message and leaves the old file.
    void ExpectRefused(std::initializer_list<SheetEdit> edits) {
        // The whole round repeats for each edit: sheets copied afresh, output put back to "old",
        // warnings emptied. An edit that is wrongly accepted thus fails alone and does not spoil
        // the checks of those after it.
        for (const SheetEdit& edit : edits) {
            // Tells in a failure which edit it was. For an edit that blanks a line this text is
            // empty, and the expected message has to tell.
            SCOPED_TRACE(edit.Edited);
            const std::filesystem::path sheets = _folder / "sheets";
            CopySheetsWithEdit(sheets, edit.Page, edit.Line, edit.Edited);
            engine::ReplaceFile(_output, "old");
            // The start of the message is enough, so an entry may stop before details that it does
            // not test, such as an upper limit.
            EXPECT_THAT([&] { Import(sheets); }, ThrowsMessage<std::runtime_error>(testing::StartsWith(edit.Error)));
            EXPECT_EQ(Output(), "old");
            // The refusal says it all.
            EXPECT_THAT(_warnings, testing::IsEmpty());
            _warnings.clear();
        }
    }

    template <class Record>
    std::vector<Record> Parse(const std::string& csv) {
        // The page is called test, so messages begin with "Page test", and the list is called
        // List, so recorded cells have paths such as List[0].Name.
        return ParseHelper(Page("test", csv), _cells).ParseList<Record>("List");
    }

    test::TempFolder _folder;
    // Initialised from _folder, which must therefore be declared first.
    std::string _output = _folder / "out.json";
    engine::Log _log;
    std::vector<std::string> _warnings;
    // Filled by ParseHelper: the cells that fields were read from, keyed by the field's path.
    CellsByPath _cells;
};

// Compares the output byte for byte, so a changed figure in a sheet, or a change in how the JSON
// is written, fails it until the shipped file is made again.
TEST_F(Importer, TheShippedDataIsWhatTheSheetsSay) {
    std::vector<std::string> lines;
    // A second sink beside the fixture's. It takes every level, so a warning would show as an
    // extra line in the list below.
    _log.AddSink([&lines](engine::LogLevel, std::string_view text) { lines.emplace_back(text); });
    Import(Sheets);
    // Comparing inside EXPECT_TRUE keeps a failure short: it prints the command to run rather than
    // both files in full.
    EXPECT_TRUE(Output() == engine::ReadFile(ShippedData)) << "Run: runewalk-import " << Sheets << " " << ShippedData;
    // Each page in turn, and nothing else.
    EXPECT_THAT(lines, ElementsAre("parse PlayerDto successfully", "parse ShopDTO successfully",
                                   "parse SpellsList successfully", "parse EnemyList successfully",
                                   "parse LocationsList successfully", "parse BoonRoomDTO successfully"));
}

TEST_F(Importer, DownloadedPagesGiveTheSameDataAsAFolder) {
    Import(Sheets);
    const std::string fromFolder = Output();
    // With the file still there, a download that wrote nothing would pass the comparison below.
    std::filesystem::remove(_output);
    const SheetServer server;
    // The enemies page alone is asked for under moved/, so the test passes only if the importer
    // follows a redirect.
    ImportAddresses(server.Addresses("moved/enemies"));
    EXPECT_TRUE(Output() == fromFolder);
}

TEST_F(Importer, AFailedDownloadWritesNothing) {
    const SheetServer server;
    // The path gone is neither a shipped page nor under moved/, so the server answers 404; the
    // message must give both the page and the status.
    EXPECT_THAT([&] { ImportAddresses(server.Addresses("gone")); },
                ThrowsMessage<std::runtime_error>(testing::AllOf(HasSubstr("Page enemies"), HasSubstr("404"))));
    // One address is too few for the set of pages, so the message is about the list and not about
    // a download.
    EXPECT_THAT([&] { ImportAddresses("http://127.0.0.1/one\n"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("must list the addresses")));
    EXPECT_EQ(Output(), "old");
}

// A place is given as a spreadsheet shows it: rows count from 1, columns run from A. On the player
// page a row is a field and its value, so a broken value is in column B. The number cases go past
// a limit: 2147483648 is one more than a 32-bit int holds, 1e39 is above the largest float, about
// 3.4e38, and 1e-50 would round to 0.
TEST_F(Importer, ABrokenCellOrDataThatTheGameRefusesIsNamedAndLeavesTheOldFile) {
    // A mistake may show away from the edit. With the row of Mushroom2 blanked on the enemies
    // page, the refusal falls on the levels page, where a battle still lists it. Turning fireball2
    // into MakeDamage clashes with fireball1, which already states a DamageMultiplier for
    // MakeDamage, hence "twice".
    ExpectRefused({
        {"player", "MaxSpellLength,3", "MaxSpellLength,three",
         "Page player, row 3, column B (MaxSpellLength): \"three\" is not a whole number"},
        {"player", "MaxSpellLength,3", "MaxSpellLength,2147483648",
         "Page player, row 3, column B (MaxSpellLength): \"2147483648\" is out of range: the field takes "
         "-2147483648 to 2147483647"},
        {"player", "MaxMana,20", "MaxMana,1e39",
         "Page player, row 5, column B (MaxMana): \"1e39\" is out of range: the field takes -3.4028235e+38 to "
         "3.4028235e+38"},
        // A float holds no number this near 0 but 0 itself.
        {"player", "MaxMana,20", "MaxMana,1e-50",
         "Page player, row 5, column B (MaxMana): \"1e-50\" is too near 0: the field holds no number between -1e-45 "
         "and 1e-45 but 0"},
        {"enemies", "Thief,Thief,Magpie Pilferer,32,50,", "Thief,Thief,Magpie Pilferer,32,,",
         "Page enemies, row 21, column E (Health): the cell is empty, and must hold a number"},
        {"levels", "4,4,Mushroom2,Mushroom1,Mushroom1", "4,4,Mushroom2,Mushroom1,Mushroom1,Skaven1",
         "Page levels, row 58, column F: a battle has only 3 places for enemies"},
        {"enemies", "Mushroom2,Mushroom2,Inkcap Hexer,12,55,13,1,3.6,1,1,0,0.1,10,Resists,Weaknesses", "",
         "Page levels, row 58, column C (ListIndex_0): there is no enemy Mushroom2"},
        {"player", "mana,ManaRegen,Mana Flow,2.6,0.2,40,7", "",
         "Page player, row 15, column B (UpgradableStats): the mage's stat ManaRegen has no row"},
        {"spells", "fireball2,fireball,PeriodicDamage,DamageMultiplier",
         "fireball2,fireball,MakeDamage,DamageMultiplier",
         "Page spells, row 82, column D (Type): the spell states the DamageMultiplier of MakeDamage twice"},
        // In a nested list, and in a list of plain values.
        {"shop", "epic,EPIC,5,Soft,300", "epic,EPIC,5,Soft,3OO",
         "Page shop, row 22, column E (PriceValue): \"3OO\" is not a whole number"},
        {"spells", "bubbles,bubbles,Air,Air,Water", "bubbles,bubbles,Air,Air,Watre",
         "Page spells, row 36, column E (ListIndex_2): \"Watre\" is not a member of ElementType"},
    });
}

// The content check names the cell that a designer would mend: the field's own, else its row's.
TEST_F(Importer, DataThatWouldMisleadPlayIsNamedByTheCellThatMadeIt) {
    // Most of these values parse well and are refused for what they mean beside other data.
    // MaxSpellLength 2 is too small for the 3 runes of WaterBubbles, and the message names the
    // first rune too many: on the spells page column A is the key, B the owner and C to E the
    // runes 0 to 2. StartMana 25 is refused against MaxMana 20. The last edit adds a row by
    // putting a line break in its replacement.
    ExpectRefused({
        // The level moved to the location before.
        {"levels", "Marsh,Marsh,FALSE,Difficulties,MarshRooms", "Marsh,Wood,FALSE,Difficulties,MarshRooms",
         "Page levels, row 4, column E (Levels): the location has no level"},
        {"levels", "1,1,Boon,Default,0,0,0", "1,1,SpellBoon,Default,0,0,0",
         "Page levels, row 37, column D (SpellId): there is no spell Default for the mage"},
        {"shop", "gust,DispelDebuffRecipe,Common,FromShop,1,120,Soft",
         "gust,DispelDebuffRecipe,Common,FromShop,-1,120,Soft",
         "Page shop, row 10, column E (Count): -1 is out of range: the field takes a whole number from 1 to "},
        {"shop", "epic,EPIC,5,Soft,300", "epic,EPIC,-5,Soft,300",
         "Page shop, row 22, column C (RewardsCount): -5 is out of range: the field takes 1 to "},
        {"enemies", "Mushroom1,Mushroom1,Grumpcap,10,70,6,1,3,0.8,1,0,0.1,8,Resists,Weaknesses",
         "Mushroom1,Mushroom1,Grumpcap,10,70,6,1,3,0.8,0,0,0.1,8,Resists,Weaknesses",
         "Page enemies, row 5, column J (MaxRage): 0 is out of range: the field takes more than 0, "},
        {"enemies", "Mushroom1,Mushroom1,Grumpcap,10,70,6,1,3,0.8,1,0,0.1,8,Resists,Weaknesses", "",
         "Page enemies, row 4, column B (Id): there is no enemy Mushroom1"},
        {"player", "legendary,Legendary,2,400,2", "",
         "Page spells, row 19, column E (Rarity): there is no price row for the rarity Legendary"},
        {"boons", "2,SoftBonus,Value,Take {0} coins", "",
         "Page boons, row 35, column C (Type): there is no text for the boon SoftBonus"},
        {"player", "MaxSpellLength,3", "MaxSpellLength,2",
         "Page spells, row 36, column E (ListIndex_2): the recipe of WaterBubbles has 3 runes, and MaxSpellLength is "
         "2"},
        {"levels", "1,1,Boon,Default,0,0,0", "1,1,SpellBoon,FakeSpell_1,0,0,0",
         "Page levels, row 37, column D (SpellId): the spell FakeSpell_1 is a placeholder"},
        {"boons", "13,NewRecipe,Value,Learn a recipe", "",
         "Page boons, row 3, column B (Boons): there is no text for the boon NewRecipe"},
        {"spells", "fireball,FireBall,Fireball,FromCore,", "fireball,FireBall,Fireball,Fake,",
         "Page spells, row 4, column D (AvailableType): the spell FireBall is a placeholder, and TutorialCoreStep_1 "
         "teaches it"},
        {"shop", "spring,SelfHealingRecipe,Common,FromShop,1,60,Soft", "",
         "Page shop, row 3, column B (CurrencyShopDTO): there is no shop offer of SelfHealingRecipe"},
        {"boons", "2,SoftBonus,Value,Take {0} coins", "2,SoftBonus,Value,Take {1} coins",
         "Page boons, row 44, column D (Description): a card of the boon SoftBonus cannot fill the text: it fills {0} "
         "with the amount, and nothing else"},
        {"spells", "fireball1,fireball,MakeDamage,DamageMultiplier", "fireball1,fireball,MakeDamage,Duration",
         "Page spells, row 55, column C (ListIndex_0): the spell states neither the Damage nor the DamageMultiplier of "
         "MakeDamage"},
        {"enemies", "Mushroom1,Mushroom1,Grumpcap,10,", "Mushroom1,Mushroom1,Grumpcap,-10,",
         "Page enemies, row 5, column D (Reward): -10 is out of range: the field takes 0 to "},
        {"levels", "2,2,Battle,Default,1,0.6,1,WoodEnemies", "2,2,Battle,Default,1,0.6,-1,WoodEnemies",
         "Page levels, row 38, column G (GoldMultiplier): -1 is out of range: the field takes 0 to "},
        {"boons", "13,gold,SoftBonus,120", "13,gold,SoftBonus,-120",
         "Page boons, row 36, column D (Amount): -120 is out of range: the field takes a whole number from 1 to "},
        {"player", "NoRecipesInLootBoxCompensation,50", "NoRecipesInLootBoxCompensation,-50",
         "Page player, row 10, column B (NoRecipesInLootBoxCompensation): -50 is out of range: the field takes 0 to "},
        // Figures that play cannot use, though they are not below 0.
        {"shop", "spring,SelfHealingRecipe,Common,FromShop,1,60,Soft",
         "spring,SelfHealingRecipe,Common,FromShop,0,60,Soft",
         "Page shop, row 9, column E (Count): 0 is out of range: the field takes a whole number from 1 to "},
        {"enemies", "Mushroom1,Mushroom1,Grumpcap,10,70,", "Mushroom1,Mushroom1,Grumpcap,10,0,",
         "Page enemies, row 5, column E (Health): 0 is out of range: the field takes 1 to "},
        // Each end of a range says why, and so does a fraction where play pays in whole numbers.
        {"enemies", "Mushroom1,Mushroom1,Grumpcap,10,70,", "Mushroom1,Mushroom1,Grumpcap,10,1000000000,",
         "Page enemies, row 5, column E (Health): 1000000000 is out of range: the field takes 1 to 1000000, as play "
         "counts with nothing past a million, which an int holds with room to spare"},
        {"player", "DefaultTickTime,1", "DefaultTickTime,0.001",
         "Page player, row 8, column B (DefaultTickTime): 0.001 is out of range: the field takes 0.1 to 3600, as a "
         "frame may last that long, and a shorter timer still ends only once a frame"},
        {"player", "common,Common,1,80,1", "common,Common,1,80.5,1",
         "Page player, row 30, column D (SoftUpgradeLvlCoeff): 80.5 is out of range: the field takes a whole number "
         "from 0 to 1000000, as a level costs this many coins times the spell's level, in whole coins, so a fraction "
         "is rounded away"},
        {"player", "StartMana,20", "StartMana,25",
         "Page player, row 4, column B (StartMana): 25 is more than MaxMana 20"},
        {"levels", "Wood,First,Whispering Wood,TRUE,", "Wood,First,Whispering Wood,FALSE,",
         "Page levels, row 3, column D (AvailableFromStart): a new game begins in First, so it must be open from "
         "the start"},
        // A page of one record names a field on each row.
        {"player", "MaxMana,20", "",
         "Page player, row 1, column A: there is no row MaxMana, so the field is 0: 0 is out of range"},
        // The enemies' casts find their spell by its id.
        {"spells",
         "foe_stun,StoneStun,Stony Gaze,Enemy,Common,Soft,0,Enemy,1,0.15,0.9,FALSE,Descriptions,Actions,Stats,Recipes",
         "foe_stun,StoneStun,Stony Gaze,Enemy,Common,Soft,0,Enemy,1,0.15,0.9,FALSE,Descriptions,Actions,Stats,Recipes\n"
         "foe_fire2,FireBall,Fire Spit,Enemy,Common,Soft,0,Enemy,1,0.15,0.9,FALSE,,,,",
         "Page spells, row 30, column B (Id): a second row is for the enemies' spell FireBall"},
    });
}

// A battle room is won when its last enemy falls, so one that brings in none is refused at its list's cell, however
// the list came to be empty.
TEST_F(Importer, ABattleRoomThatBringsInNoEnemyIsNamedByItsCell) {
    // The ten rows of enemy lists for the Marsh's rooms. Their line breaks are included, so
    // replacing them by nothing takes the rows out instead of leaving blank ones.
    constexpr char Marsh[] =
        "0,0,Mushroom1,Skaven1\n2,2,Mushroom2,MediumEnemy\n4,4,Mushroom1_AirRes,Mushroom1_WaterRes\n"
        "6,6,Mushroom2,Thief,Skaven1_WaterRes\n8,8,Skaven1_WaterRes,Mushroom1_WaterRes\n"
        "10,10,Skaven1_WaterRes,Skaven3,Skaven1_WaterRes\n11,11,Mushroom2,Mushroom2,WallEnemy\n"
        "13,13,RageEnemy,Mushroom1_WaterRes\n14,14,Skaven1_WaterRes,Skaven3,Skaven2\n"
        "16,16,Default,Vraska_WaterRes\n";
    // MarshRooms begins at row 69 with room 0, so room 2 is refused at row 71. Two cells of
    // Default bring in no enemy, while Default beside Vraska_WaterRes, as in the list of room 16,
    // is accepted in the shipped sheets.
    ExpectRefused({
        {"levels", Marsh, "",
         "Page levels, row 69, column H (EnemiesTypes): the battle room brings in no enemy, and would be won "
         "unfought"},
        {"levels", "2,2,Mushroom2,MediumEnemy", "2,2,Default,Default",
         "Page levels, row 71, column H (EnemiesTypes): the battle room brings in no enemy, and would be won "
         "unfought"},
    });
    // The cell left empty, and the row of its list, which would name no room, taken out.
    const std::filesystem::path sheets = _folder / "sheets";
    CopySheetsWithEdit(sheets, "levels", "4,4,Mushroom1_AirRes,Mushroom1_WaterRes\n", "");
    const std::string file = sheets / "levels.csv";
    std::string text = engine::ReadFile(file);
    constexpr std::string_view Room = "4,4,Battle,Default,1,0.7,1.25,MarshEnemies";
    // This second edit is made by hand, as CopySheetsWithEdit would copy the sheets afresh and
    // undo the first. The last comma stays, so the cell in column H is there but empty. If Room
    // were not on the page, replace would throw out_of_range and fail the test.
    engine::ReplaceFile(file, text.replace(text.find(Room), Room.size(), "4,4,Battle,Default,1,0.7,1.25,"));
    // Given a plain string, the matcher wants the whole message, unlike the table above, where its
    // start is enough. Room 4 is at row 69 + 4 = 73.
    EXPECT_THAT([&] { Import(sheets); }, ThrowsMessage<std::runtime_error>(
                                             "Page levels, row 73, column H (EnemiesTypes): the battle room brings "
                                             "in no enemy, and would be won unfought"));
    EXPECT_EQ(Output(), "old");
}

// A copy of the shipped sheets in `sheets` without one column of one section of a page.
void CopySheetsWithoutColumn(const std::filesystem::path& sheets, const std::string& page, std::string_view tag,
                             std::string_view column) {
    std::filesystem::remove_all(sheets);
    std::filesystem::copy(Sheets, sheets);
    const std::string file = sheets / (page + ".csv");
    std::istringstream lines(engine::ReadFile(file));
    std::string text;
    // True from the wanted tag to the next one, so a column of the same name in another section is
    // kept.
    bool inSection = false;
    // Stays npos until the section's header is met, which keeps the tag line itself whole.
    size_t index = std::string::npos;
    for (std::string line; std::getline(lines, line);) {
        // The tag must fill its line exactly, with one space after the arrow; a tag padded with
        // commas would not count as the wanted section.
        if (line.starts_with("-->")) inSection = line == "--> " + std::string(tag);
        std::vector<std::string> cells;
        std::istringstream row(line);
        // Splits at every comma with no regard to quotation marks, so the column to remove must
        // stand left of any cell that quotes a comma. An empty cell at the end of a line is not
        // returned by getline.
        for (std::string cell; std::getline(row, cell, ',');) cells.push_back(cell);
        // In the header KEY,RoomType,GoldMultiplier the column RoomType has index 1, and the row
        // a,Boon,1 then becomes a,1. If the header lacks the column, find gives the end, so the
        // index equals the number of cells and the header stays whole.
        if (inSection && line.starts_with("KEY,")) index = size_t(std::ranges::find(cells, column) - cells.begin());
        // Notes are kept as they are, since their commas separate no cells. The size check passes
        // over blank and short rows, where erase would be out of bounds.
        if (inSection && !line.starts_with("#") && index < cells.size()) {
            cells.erase(cells.begin() + ptrdiff_t(index));
            line = fmt::format("{}", fmt::join(cells, ","));
        }
        // Every line is written back, changed or not, so the rows in the messages are those of the
        // shipped page.
        text += line + "\n";
    }
    engine::ReplaceFile(file, text);
}

// A member or a figure that the data must state is refused where its column was left out, as it would be 0.
TEST_F(Importer, AColumnThatPlayNeedsIsNamedWhenItIsLeftOut) {
    // With the column gone there is no cell to point at, so the messages name column A, the row's
    // key. The 0 left in the field is refused for one of three reasons: it is no member of the
    // type, it is out of range, or the field must be stated.
    const struct {
        const char* Page;
        const char* Tag;
        const char* Column;
        const char* Error;
    } cases[] = {
        {"levels", "MarshRooms", "RoomType",
         "Page levels, row 69, column A: there is no column RoomType, so the field is 0: 0 is none of the members of "
         "RoomType: Transition, Battle, Boon, SpellBoon"},
        {"shop", "Recipes", "Rare",
         "Page shop, row 9, column A: there is no column Rare, so the field is 0: 0 is none of the members of Rarity"},
        {"shop", "Chests", "LootBoxType",
         "Page shop, row 21, column A: there is no column LootBoxType, so the field is 0: 0 is none of the members "
         "of LootBoxType"},
        {"enemies", "BaseStat", "MaxRage",
         "Page enemies, row 5, column A: there is no column MaxRage, so the field is 0: 0 is out of range"},
        {"enemies", "BaseStat", "Id",
         "Page enemies, row 5, column A: there is no column Id, so the field is 0: the EnemyId must be stated"},
        {"spells", "BaseStat", "TargetType",
         "Page spells, row 4, column A: there is no column TargetType, so the field is 0: the TargetType must be "
         "stated"},
    };
    for (const auto& [page, tag, column, error] : cases) {
        SCOPED_TRACE(column);
        const std::filesystem::path sheets = _folder / "sheets";
        CopySheetsWithoutColumn(sheets, page, tag, column);
        EXPECT_THAT([&] { Import(sheets); }, ThrowsMessage<std::runtime_error>(testing::StartsWith(error)));
        // The output is not put back between cases, as none may write it; one that does fails the
        // later cases as well.
        EXPECT_EQ(Output(), "old");
    }
}

// However deep the cell, the refusal names it by its column, and nothing else is said.
TEST_F(Importer, ABrokenCellOfANestedListIsNamedByItsColumnAlone) {
    // Parse takes the record as a template parameter, so these two lambdas give it one signature
    // that the table can hold. The records are dropped, as only the exception matters.
    const auto enemies = [this](const std::string& csv) { Parse<game::EnemyDTO>(csv); };
    const auto spells = [this](const std::string& csv) { Parse<game::SpellDTO>(csv); };
    const struct {
        std::function<void(const std::string&)> Parse;
        const char* Csv;
        const char* Error;
    } cases[] = {
        {enemies, "--> BaseStat\nKEY,RuneResists\na,Resists\n--> Resists\nKEY,Value\nx,half",
         "Page test, row 6, column B (Value): \"half\" is not a number"},
        {spells,
         "--> BaseStat\nKEY,Descriptions,ActionTypes,Stats,ElementsRecipe\na,,,,Recipes\n--> "
         "Recipes\nKEY,Owner,ListIndex_0,ListIndex_1\na,a,Fire,Fiire",
         "Page test, row 6, column D (ListIndex_1): \"Fiire\" is not a member of ElementType"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Csv);
        // StrEq wants the whole message, so mention of an outer list would fail it. In the first
        // case BaseStat takes rows 1 to 3, the tag and header of Resists rows 4 and 5, and the
        // broken cell is in row 6.
        EXPECT_THAT([&] { test.Parse(test.Csv); }, ThrowsMessage<std::runtime_error>(testing::StrEq(test.Error)));
        EXPECT_THAT(_warnings, testing::IsEmpty());
    }
}

// The text gathers what an export may hold: a byte order mark, CRLF line ends, commas that pad
// short rows, a quoted cell with doubled quotation marks, a note and a blank row. One tag also
// lacks the space after its arrow. Owner cells decide the nesting: row b names both Fire and
// Fire2, with a space between, while row a names Fire2 alone.
TEST_F(Importer, NestsListsByOwnerInAPageAsASpreadsheetExportsIt) {
    const auto spells = Parse<game::SpellDTO>(
        "\xEF\xBB\xBF--> BaseStat,,,,,,,\r\n"
        "KEY,Id,Name,ChannelSpell,Descriptions,ActionTypes,Stats,ElementsRecipe\r\n"
        "Fire,FireBall,\"Fire, \"\"hot\"\"\",true,,,Stats,Recipes\r\n"
        "# A note, with a comma\r\n"
        "Fire2,400,,FALSE,,,Stats,Recipes\r\n"
        ",,,,,,,\r\n"
        "-->Stats,,,,,,,\r\n"
        "KEY,Owner,Value,,,,,\r\n"
        "a,Fire2,1.5,,,,,\r\n"
        "b,Fire Fire2,-2,,,,,\r\n"
        "--> Recipes,,,,,,,\r\n"
        "KEY,Owner,ListIndex_0,ListIndex_1,ListIndex_2,,,\r\n"
        "Fire,Fire,Fire,Water,Fire,,,");

    // An ASSERT, as the lines below index both spells.
    ASSERT_EQ(spells.size(), 2u);
    // Matches an ActionStat by its Value alone; its other fields are not compared.
    const auto worth = [](float value) { return testing::Field(&game::ActionStat::Value, value); };
    EXPECT_EQ(spells[0].Name, "Fire, \"hot\"");
    EXPECT_TRUE(spells[0].ChannelSpell);
    // The cell under ActionTypes is empty, so it names no section and the list stays empty.
    EXPECT_TRUE(spells[0].ActionTypes.empty());
    // Row a does not name Fire as an owner, so -2 from row b is all that arrives here.
    EXPECT_THAT(spells[0].Stats, ElementsAre(worth(-2)));
    // Cells that equal the row's key count like any other.
    EXPECT_THAT(spells[0].ElementsRecipe, ElementsAre(ElementType::Fire, ElementType::Water, ElementType::Fire));
    // The cell holds 400, so a member may be given by its number as well as by its name.
    EXPECT_EQ(spells[1].Id, game::SpellId::WaterBubbles);
    // Both rows arrive, in the order of the page. The recipe checked next is empty although its
    // cell names Recipes: no row there has Fire2 as its owner, and that is no error.
    EXPECT_THAT(spells[1].Stats, ElementsAre(worth(1.5), worth(-2)));
    EXPECT_TRUE(spells[1].ElementsRecipe.empty());
    // The cell that filled a field is where the spreadsheet shows it, notes and blank rows counted.
    const auto placed = [&](const std::string& path) {
        // at throws for a path with no recorded cell, which fails the test.
        const Cell& cell = _cells.at(path).Cell;
        return fmt::format("row {}, column {}: {}", cell.Row, cell.Column, cell.Text);
    };
    EXPECT_EQ(placed("List[0].Name"), "row 3, column 3: Fire, \"hot\"");
    // Rows 1 to 6 are the tag, the header, Fire, the note, Fire2 and the blank row; the tag and
    // header of Stats follow, then a at row 9 and b at row 10. The second stat of Fire2 is
    // therefore at row 10.
    EXPECT_EQ(placed("List[1].Stats[1].Value"), "row 10, column 3: -2");
    EXPECT_EQ(placed("List[0].ElementsRecipe[2]"), "row 13, column 5: Fire");
}

TEST_F(Importer, SaysWhereAPageIsWrong) {
    // These are rows 1 and 2 of a page, so what a case adds begins at row 3.
    const std::string head = "--> BaseStat\nKEY,RoomType,GoldMultiplier,EnemiesTypes\n";
    // Some mistakes show only against other rows: a key used twice is refused at its second row,
    // and a fifth cell under four headings at column E. Others have no cell of their own: a
    // section without a header is refused at its tag, and a list whose column is missing at the
    // key of the row.
    const std::pair<std::string, const char*> cases[] = {
        {head + "a,Party,1", "row 3, column B (RoomType): \"Party\" is not a member of RoomType"},
        {head + "a,Boon", "row 3, column C (GoldMultiplier): the cell is empty, and must hold a number"},
        {head + "a,,1", "row 3, column B (RoomType): the cell is empty, and must hold a member of RoomType"},
        {head + "a,Boon,1.5x", "row 3, column C (GoldMultiplier): \"1.5x\" is not a number"},
        {head + "a,Boon,nan", "row 3, column C"},
        {head + "a,Boon,1,,5", "row 3, column E: the cell is in no column"},
        {head + "a,Bo\"on", "row 3, column B: a quotation mark"},
        {head + "a\na", "row 4, column A: a second row has the key a"},
        {head + ",Boon", "row 3, column A: the row has no key"},
        {head + "--> BaseStat", "row 3, column A: a second section"},
        {head + "a,Boon,1,Foes\n--> Foes\nKEY,ListIndex_0\nx,Dragon", "row 6, column B (ListIndex_0): \"Dragon\""},
        {head + "a,Boon,1,Foes\n--> Foes\nKEY,Foe\nx,Ent", "row 5, column A: a list of plain values needs"},
        {head + "a,Boon,1,Foes\n--> Foes\nx,Ent", "row 4, column A: the section has no header"},
        {"--> BaseStat\nKEY,Id\na,1", "row 3, column A: nothing names the section of the list EnemiesTypes"},
        {"<html>Sign in</html>", "Page test has no section BaseStat"},
    };
    for (const auto& wrong : cases) {
        // HasSubstr lets a case leave out the page, or give the place alone, as the one with nan
        // does.
        EXPECT_THAT([&] { Parse<game::RoomDTO>(wrong.first); },
                    ThrowsMessage<std::runtime_error>(HasSubstr(wrong.second)));
    }
}

// What would import with a mistake: a column or a row that names no field, a list that names no section, and rows
// whose parent is gone.
TEST_F(Importer, ASheetThatWouldImportWithAMistakeIsRefusedAndLeavesTheOldFile) {
    // Misspelt names are refused at the heading: AttackDuratio is the ninth, so column I. On the
    // player page names run down column A, so MaxMan is refused there. Blanking a parent row puts
    // the message on the Owner cell of a row left behind. The text 0,0,Mushroom1 includes its line
    // break so that 0b can follow it: the header is row 55, the list of 0 row 56, and its second
    // list row 57.
    ExpectRefused({
        {"enemies", "AttackCooldown,AttackDuration", "AttackCooldown,AttackDuratio",
         "Page enemies, row 4, column I: no field is called AttackDuratio; those of the section BaseStat are Id, Name, "
         "Description, Reward, Health, Damage, RageDamage, AttackCooldown, AttackDuration, MaxRage, RagePerHit, "
         "AttackFlyTime, DropManaAmount, RuneResists, RuneWeakness"},
        {"enemies", "KEY,Id,Name,Reward,Health,", "KEY,Id,Name,Reward,Healt,",
         "Page enemies, row 4, column E: no field is called Healt; those of the section BaseStat are Id, Name, "},
        {"boons", "KEY,Owner,Type,Amount", "KEY,Owner,Kind,Amount",
         "Page boons, row 23, column C: no field is called Kind; those of the section Effects are Type, Amount"},
        {"player", "MaxMana,20", "MaxMan,20",
         "Page player, row 5, column A: no field is called MaxMan; those of the section BaseStat are MaxSpellLength, "},
        {"levels", "KEY,Owner,ListIndex_0,ListIndex_1,ListIndex_2", "KEY,Owner,ListIndex_0,ListIndex_1,Third",
         "Page levels, row 55, column E: a list of plain values takes only Owner and ListIndex_ columns, not Third"},
        {"spells", "FALSE,Descriptions,Actions,Stats,Recipes", "FALSE,Descriptions,Actions,Stat,Recipes",
         "Page spells, row 4, column O (Stats): no section is tagged Stat"},
        {"levels", "Ruins,Fifth,Moonlit Ruins,FALSE,Levels,Foes of every element guard the Hollow King.", "",
         "Page levels, row 16, column B (Owner): \"Ruins\" names no row that reads the section Levels; those are "
         "Wood, Marsh, Hollow, Peaks"},
        {"enemies", "Thief,Thief,Magpie Pilferer,32,50,3,1,1,0.7,1,0,0.07,8,Resists,Weaknesses", "",
         "Page enemies, row 55, column B (Owner): \"Thief\" names no row that reads the section Weaknesses; "},
        {"enemies", "KEY,Id,Name,Reward,Health,Damage,", "KEY,Id,Name,Reward,Health,Health,",
         "Page enemies, row 4, column F: a second column is called Health"},
        {"player", "MaxMana,20", "MaxMana,20,30",
         "Page player, row 5, column C: a row of this page holds a field and its value, and nothing more"},
        {"levels", "0,0,Mushroom1\n", "0,0,Mushroom1\n0b,0,Mushroom2\n",
         "Page levels, row 57, column A: a second row holds the list of 0, which is one row"},
        {"boons", "1,siphon,IncreaseSpellDamage", "1,,IncreaseSpellDamage",
         "Page boons, row 24, column B (Owner): the cell is empty, and must hold the keys of the rows that this row "
         "belongs to"},
    });
}

TEST_F(Importer, RefusesAColumnOrAnOwnerThatNamesNothing) {
    const std::string head = "--> BaseStat\nKEY,RoomType,GoldMultiplier,EnemiesTypes\n";
    // An Owner cell may hold several keys, and each must be found: in "a c" the key a passes and c
    // is refused. A missing cell counts as empty, so the lone y fails for its Owner. No cell names
    // the section Other, yet its column Owner makes its row claim a parent, which is refused at
    // row 9: three rows of BaseStat, three of Foes, then the tag, the header and y.
    const std::pair<std::string, const char*> cases[] = {
        {"--> BaseStat\nKEY,Id,,EnemiesTypes\na,1,2,",
         "row 2, column C: the column has no name; those of the section "
         "BaseStat are Id, HealthMultiplier, DamageMultiplier, "
         "GoldMultiplier, RoomType, SpellId, EnemiesTypes"},
        {"--> BaseStat\nKEY,ListIndex_0,EnemiesTypes\na,1,", "row 2, column B: no field is called ListIndex_0"},
        {head + "a,Boon,1,Foes\n--> Foes\nKEY,Owner,ListIndex_0,\nx,a,Ent\n--> Other\nKEY,Owner\ny,a",
         "row 9, column B (Owner): \"a\" names no row: no row reads the section Other"},
        {head + "a,Boon,1,Foes\nb,Boon,1,Foes\n--> Foes\nKEY,Owner,ListIndex_0\nx,a c,Ent",
         "row 7, column B (Owner): \"c\" names no row that reads the section Foes; those are a, b"},
        {head + "a,Boon,1,Foes\n--> Foes\nKEY,Owner,ListIndex_0\nx,a,Ent\ny",
         "row 7, column B (Owner): the cell is empty"},
        {head + "a,Boon,1,Foes\n--> Foes\nKEY,Owner,ListIndex_0,Note\nx,a,Ent",
         "row 5, column D: a list of plain "
         "values takes only Owner and ListIndex_ "
         "columns, not Note"},
    };
    for (const auto& wrong : cases) {
        EXPECT_THAT([&] { Parse<game::RoomDTO>(wrong.first); },
                    ThrowsMessage<std::runtime_error>(HasSubstr(wrong.second)));
    }
}

// A section that no cell names and that has no column Owner may hold rows put aside. A record without a key, as on
// a page of one record, takes all the rows of its list, whatever they say as their owner.
TEST_F(Importer, AcceptsASectionPutAsideAndAnOwnerOfARecordWithoutAKey) {
    // Spare has a heading that is no field and Idle has no header, either of which is refused in a
    // section that a cell names. Here the cell under EnemiesTypes is empty, so both sections are
    // left alone.
    const auto rooms = Parse<game::RoomDTO>(
        "--> BaseStat\nKEY,RoomType,Owner,EnemiesTypes\na,Boon,,\n--> Spare\nKEY,Anything\nx,y\n--> Idle\nx,y");
    ASSERT_EQ(rooms.size(), 1u);
    EXPECT_TRUE(rooms[0].EnemiesTypes.empty());

    // The fixture's Parse handles lists only, so the helper is made here. On this page each row is
    // a field: Boons names the section Texts, and CombineBoons is left empty.
    const auto boons = ParseHelper(Page("test",
                                        "--> BaseStat\nKEY,Value\nBoons,Texts\nCombineBoons,\n"
                                        "--> Texts\nKEY,Owner,Type\n1,anyone,HealthRegen\n2,,SoftBonus"),
                                   _cells)
                           .ParseSingle<game::BoonRoomDTO>("BoonRoomDto");
    std::vector<game::BoonType> types;
    for (const game::BoonDTO& boon : boons.Boons) types.push_back(boon.Type);
    // Neither "anyone" nor an empty cell is the key of a record, yet both rows are taken, in the
    // order of the page.
    EXPECT_THAT(types, ElementsAre(game::BoonType::HealthRegen, game::BoonType::SoftBonus));
}

}  // namespace
}  // namespace importer
