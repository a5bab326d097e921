/*
 * Bakes small sources in a temporary folder and checks the sprite index, atlases, sounds and cache
 * that come out. Each test starts from a new folder that holds only a palette, adds its own SVG
 * drawings, sound recipes or tunes, and calls Bake. Results are read back from the output files,
 * pixels by unpacking an atlas and sounds by having sox measure them. The number that Bake returns
 * serves to check how much work was redone.
 */
#include "baker/baker.hpp"

#include <cstdlib>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <lz4.h>
#include <nlohmann/json.hpp>

#include "baker/image.hpp"
#include "baker/system.hpp"

namespace baker {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using Pixel = Image::Pixel;

constexpr Pixel Red{255, 0, 0, 255};
constexpr Pixel Blue{0, 0, 255, 255};
constexpr Pixel Clear{};

class BakerTest : public testing::Test {
protected:
    void SetUp() override {
        // A shell would trip over this name.
        std::string folder = testing::TempDir() + "baker 'test' $XXXXXX";
        ASSERT_NE(mkdtemp(folder.data()), nullptr);
        _root = folder;
        // The shared cache is left unset; a test that wants one fills it in.
        _folders = {_root / "assets", _root / "out", {}};
        // Every test has this palette, so its drawings can use url(#fire) without defining it.
        WriteSvg("palette.svg", Paint("fire", "red"));
    }

    void TearDown() override { fs::remove_all(_root); }

    static std::string Paint(std::string_view id, std::string_view color) {
        return fmt::format(R"(<linearGradient id="{}"><stop stop-color="{}"/></linearGradient>)", id, color);
    }

    static std::string Square(std::string_view id, int side, std::string_view fill) {
        // The path covers the whole viewBox, so every pixel of the sprite has the fill's colour.
        return fmt::format(R"(<symbol id="{0}" viewBox="0 0 {1} {1}"><path d="M0 0H{1}V{1}H0z" fill="{2}"/></symbol>)",
                           id, side, fill);
    }

    void WriteSvg(const std::string& file, const std::string& content) const {
        WriteFile(_folders.Assets / "art" / file, R"(<svg xmlns="http://www.w3.org/2000/svg">)" + content + "</svg>");
    }

    Json Index() const { return Json::parse(ReadFile(_folders.Output / "sprites.json")); }

    /// A pixel of one of the sprite's copies, counted from the corner within its rim.
    Pixel PixelOf(const std::string& name, int x, int y, std::size_t halvings = 0) const {
        const Json sprite = Index().at("sprites").at(name);
        // Each halving rounds up, and the rim adds a pixel on both sides. A side of 101 halved
        // three times is (100 >> 3) + 3 = 15: 13 pixels and the rim.
        const auto side = [&](std::size_t axis) { return ((sprite["pixels"][axis].get<int>() - 1) >> halvings) + 3; };
        // A copy's packed bytes run from its own offset to the next one, so the list holds one
        // more offset than there are copies.
        const int start = sprite["offsets"][halvings], end = sprite["offsets"][halvings + 1];
        const int bytes = side(0) * side(1) * int(sizeof(Pixel));
        std::vector<Pixel> pixels(side(0) * side(1));
        const std::string atlas = ReadFile(_folders.Output / sprite["atlas"]);
        // LZ4 returns the number of bytes it unpacked, or a negative number on failure, so
        // equality also confirms the sides worked out above.
        EXPECT_EQ(LZ4_decompress_safe(&atlas.at(start), reinterpret_cast<char*>(pixels.data()), end - start, bytes),
                  bytes);
        // The added ones step over the rim, so -1 reads the rim itself. A position past the end of
        // the buffer throws.
        return pixels.at((y + 1) * side(0) + x + 1);
    }

    /// The figure that `sox stat` prints after `label`, for a stretch of a baked sound.
    double Measure(const std::string& sound, const std::string& label, const std::string& from,
                   const std::string& length) const {
        const std::string report =
            RunTool({"sox", _folders.Output / "sound" / sound, "-n", "trim", from, length, "stat"});
        return std::stod(report.substr(report.find(label) + label.size()));
    }

    Path _root;
    Folders _folders;
};

TEST_F(BakerTest, TrimsScalesAndExtrudesSprites) {
    WriteSvg("ui/things.svg", R"svg(<!-- <symbol id="sketch"/> -->
        <defs><rect id="block" x="-8" y="4" width="16" height="8"/></defs>
        <symbol id="fire" viewBox="-40 -40 80 80" data-scale="0.5" fill="url(#fire)"><use href="#block"/></symbol>
        <symbol id="panel" viewBox="0 0 20 20" data-border="1 2 3 4">
          <rect width="5" height="5" fill="blue"/><rect x="8" width="2" height="2" fill="red" opacity="0.2"/>
        </symbol>)svg");
    Bake(_folders);

    const Json sprites = Index()["sprites"];
    // These are fire, panel and the white sprite that the baker adds; the symbol inside the XML
    // comment must not count.
    EXPECT_EQ(sprites.size(), 3U);
    EXPECT_EQ(PixelOf("white", 0, 0), (Pixel{255, 255, 255, 255}));

    EXPECT_EQ(sprites["ui/things/fire"]["box"], Json({-40, -40, 80, 80}));
    // The block spans -8 to 8 and 4 to 12. At scale 0.5 a pixel is two units, and one clear pixel
    // is kept on each side, so 16 x 8 grows to 20 x 12.
    EXPECT_EQ(sprites["ui/things/fire"]["quad"], Json({-10, 2, 20, 12}));
    EXPECT_FALSE(sprites["ui/things/fire"].contains("border"));
    EXPECT_EQ(PixelOf("ui/things/fire", 0, 0), Clear);
    // The sprite is 10 x 6 pixels with its margin, so this is the block's last pixel, and 0, 0
    // above lies in the margin.
    EXPECT_EQ(PixelOf("ui/things/fire", 8, 4), Red) << "the palette's gradient, though the symbol has its name";

    EXPECT_EQ(sprites["ui/things/panel"]["quad"], Json({0, 0, 20, 20})) << "a nine-slice is not trimmed";
    EXPECT_EQ(sprites["ui/things/panel"]["border"], Json({1, 2, 3, 4}));
    // The rim repeats the pixel at the sprite's corner.
    EXPECT_EQ(PixelOf("ui/things/panel", -1, -1), Blue);
    // An opacity of 0.2 gives an alpha of 51 out of 255, and the red is multiplied by it.
    EXPECT_EQ(PixelOf("ui/things/panel", 8, 0), (Pixel{51, 0, 0, 51})) << "premultiplied";
    // This pixel averages columns 4 and 5 of the full copy. The blue ends after column 4, so half
    // of 255 remains, rounded to 128.
    EXPECT_EQ(PixelOf("ui/things/panel", 2, 0, 1), (Pixel{0, 0, 128, 128})) << "the half copy, across the edge";
}

TEST_F(BakerTest, KeepsEachAtlasInAFileAndLeavesNothingStale) {
    WriteSvg("world/big.svg", Square("a", 101, "red") + Square("b", 101, "blue"));
    WriteFile(_folders.Output / "notes.txt", "not the baker's");
    Bake(_folders);
    EXPECT_TRUE(fs::exists(_folders.Output / "world.atlas"));
    // The square's own pixels end at 100, so this one is in the rim at the far corner.
    EXPECT_EQ(PixelOf("world/big/a", 101, 101), Red);
    EXPECT_EQ(PixelOf("world/big/a", 13, 13, 3), Red) << "odd sizes are rounded up, and do not fade";
    EXPECT_EQ(PixelOf("world/big/b", 0, 0), Blue);

    fs::remove_all(_folders.Assets / "art/world");
    Bake(_folders);
    EXPECT_EQ(Index()["sprites"].size(), 1U);
    EXPECT_FALSE(fs::exists(_folders.Output / "world.atlas"));
    // Without a shared cache the entries lie in the output folder, and those of the removed
    // sprites must go.
    EXPECT_EQ(ListFolder(_folders.Output / "cache").size(), 2U) << "the white sprite and its atlas";
    EXPECT_TRUE(fs::exists(_folders.Output / "notes.txt"));
}

TEST_F(BakerTest, RedoesOnlyWhatChangedAndSharesItsCache) {
    WriteSvg("ui/things.svg", Square("painted", 8, "url(#fire)") + Square("plain", 8, "red"));
    _folders.SharedCache = _root / "cache";
    // Bakes 0 and 1 write to the same output, 2 and 3 to folders of their own, and all four use
    // one cache. They must not spoil each other's files.
    ParallelFor(4, [&](std::size_t index) {
        Bake({_folders.Assets, index < 2 ? _folders.Output : _root / std::to_string(index), _folders.SharedCache});
    });
    const std::size_t entries = ListFolder(_folders.SharedCache).size();
    EXPECT_EQ(Bake(_folders), 0);

    fs::remove(_folders.Output / "ui.atlas");
    // The missing atlas is the only thing to be redone.
    EXPECT_EQ(Bake(_folders), 1);

    WriteSvg("palette.svg", Paint("fire", "blue"));
    Bake(_folders);
    EXPECT_EQ(PixelOf("ui/things/painted", 0, 0), Blue);
    // Only the painted square depends on the palette; the plain one keeps its entry. The old
    // entries stay as well, unlike those of a cache in the output folder.
    EXPECT_EQ(ListFolder(_folders.SharedCache).size(), entries + 2) << "one sprite and its atlas";
}

TEST_F(BakerTest, MixesRecipesAndWrapsALoopsTailRound) {
    // The second note is padded with 0.2 s of silence, so the notes sound from 0 to 0.1 s and from
    // 0.2 to 0.3 s. The first stretch measured below lies in the second note, the other in the
    // gap.
    WriteFile(_folders.Assets / "sound/ping.sox",
              "# Two notes.\nlayer 0.1 sine 440 gain -3\nlayer 0.1 sine 660 gain -3 pad 0.2\nmix norm -6\n");
    // The loop opens with a rest, so whatever is heard there has come round from its end.
    WriteFile(_folders.Assets / "sound/tune.abc",
              "X:1\nM:4/4\nL:1/4\nQ:1/4=240\n%%loop 4\n%%mix reverb 80 norm -6\nK:C\nz3 c |\n");
    Bake(_folders);

    // A peak of -6 dB is 10^(-6/20), about 0.5 of full scale.
    EXPECT_NEAR(Measure("ping.ogg", "Maximum amplitude:", "0.22", "0.05"), 0.5, 0.05);
    EXPECT_LT(Measure("ping.ogg", "Maximum amplitude:", "0.13", "0.04"), 0.01);
    // Four beats at 240 a minute last one second, and sox counts the samples of both channels. The
    // reverb's tail must not make the loop longer.
    EXPECT_EQ(Measure("tune.ogg", "Samples read:", "0", "-0"), 2 * 44100);
    EXPECT_GT(Measure("tune.ogg", "Maximum amplitude:", "0", "0.1"), 0.05);
}

TEST_F(BakerTest, NamesTheFaultySourceAndKeepsTheOldOutput) {
    struct Case {
        std::string File;
        std::string Content;
        std::string Message;
    };
    const std::vector<Case> cases{
        {"bad.svg", "\n<symbol id='a'><g></symbol>", "line 2: expected </g>"},
        {"bad.svg", "<symbol id='a'/>", "symbol a: it has no viewBox"},
        {"bad.svg", "<symbol id='a' viewBox='0 0 8'/>", "symbol a: viewBox should be 4"},
        {"bad.svg", "<symbol id='a' viewBox='0 0 8 8' data-border='5 0 5 0'/>", "symbol a: data-border"},
        {"bad.svg", "<symbol id='a' viewBox='0 0 8 8'>&oops;</symbol>", "symbol a: rsvg-convert failed"},
        {"bad.svg", Square("a", 8, "url(#fier)"), "symbol a: #fier is not defined"},
        {"bad.svg", Square("a", 8, "red") + Square("a", 8, "red"), "symbol a: the id is used twice"},
        {"bad.svg", Square("a", 2047, "red"), "symbol a: 2047 x 2047 pixels do not fit"},
        {"bad.sox", "\nlayer sine 440", "line 2: a layer starts with its length"},
        {"bad.sox", "layer 0.1 sine 440 gain 6", "line 1: sox WARN gain: gain clipped"},
        {"bad.abc", "X:1\nM:4/4\nL:1/4\nK:C\nc4 | c4 | c5 | c4 |\n", "abc2midi"},
    };
    // Gives the failing bakes below a good output that they could damage.
    Bake(_folders);
    for (const auto& [file, content, message] : cases) {
        const Path source = _folders.Assets / (file.ends_with(".svg") ? "art/ui" : "sound") / file;
        if (file.ends_with(".svg")) {
            WriteSvg("ui/" + file, content);
        } else {
            WriteFile(source, content);
        }
        try {
            Bake(_folders);
            // Does not end the test, so the remaining cases still run.
            ADD_FAILURE() << "baked " << content;
        } catch (const std::exception& error) {
            // The message must name the full path of the source before the fault.
            EXPECT_PRED_FORMAT2(testing::IsSubstring, source.string() + ": " + message, error.what());
        }
        // Otherwise this fault would still be there to fail the next case's bake.
        fs::remove(source);
    }
    // With the faulty sources gone, nothing needs redoing, so the failed bakes have left the first
    // output whole.
    EXPECT_EQ(Bake(_folders), 0);
}

}  // namespace
}  // namespace baker
