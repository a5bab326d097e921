/*
 * Runs a text script against the game, one command per line, and prints what is on the screen when
 * asked. Each line is split into a command and the rest, which the command reads as numbers, a
 * key, a control's name or plain text. Positions in scripts and listings are in screen pixels and
 * are converted to and from the game's units here. The first failing line ends the script with an
 * error that names it.
 */
#include "playtest/drive.hpp"

#include <algorithm>
#include <cctype>
#include <sstream>

#include <fmt/core.h>

#include "engine/platform/screen.hpp"
#include "playtest/auto_player.hpp"
#include "playtest/playtest.hpp"
#include "support/simulation.hpp"

namespace test {
namespace {

// The text's numbers, if it is just that many of them.
std::optional<std::vector<float>> ParseNumbers(const std::string& text, size_t count) {
    std::istringstream stream(text);
    std::vector<float> numbers(count);
    for (float& number : numbers) stream >> number;
    // The end must be reached exactly. For two numbers "10 20" passes, while "10" fails to read
    // the second and "10 20 x" leaves something over. Trailing blanks would fail too, which is why
    // Drive strips them.
    return stream && stream.eof() ? std::optional(numbers) : std::nullopt;
}

// In either case: "space", "Q".
std::optional<engine::Key> ParseKey(const std::string& name) {
    const auto isSame = [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); };
    for (const engine::EnumMember& key : engine::EnumMembers<engine::Key>()) {
        // Names of different lengths never match, so a mere beginning of a key's name is not
        // enough.
        if (std::ranges::equal(key.Name, name, isSame)) return engine::Key(key.Value);
    }
    return std::nullopt;
}

template <class T>
T Expect(std::optional<T> value, const char* what) {
    if (!value) throw std::invalid_argument(fmt::format("expected {}", what));
    return *value;
}

void List(const Simulation& game, std::ostream& output) {
    const auto print = [&](const char* kind, const std::vector<engine::UiItem>& items) {
        for (engine::UiItem item : items) {
            // Gives the position in the pixels that "tap" and "drag" take, so a script can use the
            // listed numbers as they are.
            const engine::Vec2 pixels = game.Use<engine::Screen>().ToPixels(item.Position);
            // Keeps each item on one line of output.
            std::ranges::replace(item.Label, '\n', ' ');
            output << fmt::format("{:<7} {:4.0f} {:4.0f}  {}  \"{}\"\n", kind, pixels.x, pixels.y, item.Path,
                                  item.Label);
        }
    };
    print("text", game.Texts());
    print("control", game.Controls());
    // Lets a program that reads the output through a pipe see the list before the next command
    // runs.
    output.flush();
}

void Execute(Simulation& game, const std::string& command, const std::string& argument, std::ostream& output) {
    const auto place = [&game](float x, float y) { return game.Use<engine::Screen>().ToUnits({x, y}); };

    if (command == "wait") {
        game.Run(Expect(ParseNumbers(argument, 1), "SECONDS")[0]);
    } else if (command == "tap") {
        const auto at = ParseNumbers(argument, 2);
        // Two numbers are a place, anything else is a control's name: "120 300" against "Play".
        at ? game.Tap(place(at->front(), at->back())) : game.Tap(argument);
    } else if (command == "drag") {
        const std::vector<float> numbers = Expect(ParseNumbers(argument, 5), "X Y X Y SECONDS");
        game.Drag(place(numbers[0], numbers[1]), place(numbers[2], numbers[3]), numbers[4]);
    } else if (command == "auto") {
        // Needs a Playtest; for another kind of Simulation the cast throws, and Drive reports it
        // with the line.
        AutoPlayer(dynamic_cast<Playtest&>(game)).Play(Expect(ParseNumbers(argument, 1), "SECONDS")[0]);
    } else if (command == "key") {
        game.Press(Expect(ParseKey(argument), "a key's name"));
    } else if (command == "type") {
        game.Type(argument);
    } else if (command == "shot") {
        game.Screenshot(argument);
    } else if (command == "list") {
        List(game, output);
    } else {
        throw std::invalid_argument(fmt::format("the commands are\n{}", DriveCommands));
    }
}

}  // namespace

void Drive(Simulation& game, std::istream& script, std::ostream& output) {
    int number = 0;
    for (std::string line; std::getline(script, line);) {
        ++number;
        // On a line of blanks nothing is found, and adding 1 to npos wraps to 0, so the whole line
        // is erased.
        line.erase(line.find_last_not_of(" \t\r") + 1);
        std::istringstream words(line);
        std::string command, argument;
        // Blank lines and comments are skipped but still counted, so reported numbers match the
        // script.
        if (!(words >> command) || command.starts_with('#')) continue;
        // Takes the rest of the line with its inner spaces, for names and typed text; a command on
        // its own leaves it empty.
        std::getline(words >> std::ws, argument);
        try {
            Execute(game, command, argument, output);
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("line {} ({}): {}", number, line, error.what()));
        }
    }
}

}  // namespace test
