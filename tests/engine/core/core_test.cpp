/*
 * Checks the engine's core: tracked references, events, the random generator, number casts and the
 * JSON reader and writer. The reference and event tests share one small listener, and destroy
 * owners at awkward moments to see who still hears a call. The JSON tests share one record that
 * holds enum keys, whole-number keys, a list and a string, so that a single type reaches the
 * reader's many paths. Text is compared letter for letter, so a change to spacing, number format
 * or error wording shows up here.
 */
#include <limits>
#include <map>

#include <gmock/gmock.h>

#include "engine/core/event.hpp"
#include "engine/core/json.hpp"
#include "engine/core/ordered_map.hpp"
#include "engine/core/random.hpp"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Serves both as the target of a Ref and as an owner in an Event. It keeps what it hears in order,
// so that a test can tell a missed call from a repeated one.
struct Listener : Tracked {
    void Hear(int value) { Heard.push_back(value); }
    std::vector<int> Heard;
};

TEST(Ref, KnowsThatItsTargetIsGoneAndThrowsWithItsType) {
    auto listener = std::make_unique<Listener>();
    const Ref<Listener> ref = *listener;
    EXPECT_EQ(ref.Get(), listener.get());
    // The reference itself is const and untouched; it must notice from the target's destruction
    // alone that it now points at nothing.
    listener.reset();
    EXPECT_FALSE(ref);
    EXPECT_THAT([&] { ref->Hear(1); },
                ThrowsMessage<std::logic_error>(HasSubstr("Listener is used but has been destroyed")));
}

TEST(Event, RemovesOneEqualListenerAndForgetsDestroyedOwners) {
    Event<int> event;
    Listener stays;
    auto goes = std::make_unique<Listener>();
    event.Add(&stays, &Listener::Hear);
    event.Add(goes.get(), &Listener::Hear);
    event.Add(&stays, &Listener::Hear);
    event(1);
    // `stays` is listed twice and so hears 1 twice. Remove takes away one of its two equal
    // entries, and the reset drops the other owner's, so the next call reaches `stays` once: 1, 1,
    // 2.
    event.Remove(&stays, &Listener::Hear);
    goes.reset();
    event(2);
    EXPECT_THAT(stays.Heard, ElementsAre(1, 1, 2));
    EXPECT_EQ(event.ListenerCount(), 1u);
}

TEST(Event, AListenerMayChangeTheListOrDestroyTheEventOrALaterOwner) {
    auto event = std::make_unique<Event<int>>();
    auto doomed = std::make_unique<Listener>();
    Listener first, added, last;
    // All three changes happen while the event is being called. Resetting the event comes last,
    // because the line that adds a listener still needs it. The call must then go on to `last`
    // without touching the destroyed event, and skip `doomed`, which dies before its turn.
    event->Add(&first, [&](int) {
        event->Add(&added, &Listener::Hear);
        doomed.reset();
        event.reset();
    });
    event->Add(doomed.get(), &Listener::Hear);
    event->Add(&last, &Listener::Hear);
    (*event)(7);
    // A listener added during a call is not part of that call, so it hears nothing of the 7.
    EXPECT_THAT(added.Heard, ElementsAre());
    EXPECT_THAT(last.Heard, ElementsAre(7));
}

TEST(Random, RepeatsBySeedAndKeepsToItsRanges) {
    Random random(5), same(5), other(6);
    std::map<int, int> counts;
    int differences = 0;
    for (int i = 0; i < 3000; ++i) {
        // The upper end is excluded: Range(-1, 2) gives -1, 0 or 1, which is why three different
        // values are counted below.
        const int value = random.Range(-1, 2);
        ASSERT_EQ(value, same.Range(-1, 2));
        // A difference counts as 1. Two unrelated sequences over three values differ about two
        // times in three, some 2000 of 3000, so the limit of 1000 leaves ample room.
        differences += value != other.Range(-1, 2);
        ++counts[value];
    }
    EXPECT_GT(differences, 1000);
    ASSERT_EQ(counts.size(), 3u);
    // 3000 draws over three values make 1000 apiece, with a standard deviation near 26. A margin
    // of 100 is almost four of those, and the fixed seed makes the outcome repeat.
    for (const int value : {-1, 0, 1}) EXPECT_NEAR(counts[value], 1000, 100);
}

// A plain C++ cast of NaN or infinity to int is undefined. These helpers turn NaN into 0 and hold
// infinity at the largest int. Halves round to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
TEST(Math, CastsSurviveWhatBarsAndFlightsDivideByZero) {
    EXPECT_EQ(ToInt(std::nan("")), 0);
    EXPECT_EQ(FloorToInt(INFINITY), INT_MAX);
    EXPECT_EQ(Clamp01(std::nanf("")), 0);
    EXPECT_EQ(RoundToInt(2.5f), 2);
    EXPECT_EQ(RoundToInt(3.5f), 4);
}

// The values differ from the positions 0 and 1, so a writer that put out an entry's position
// instead of its value would be noticed.
enum class Metal { Tin = 10, Gold = 20 };
BOOST_DESCRIBE_ENUM(Metal, Tin, Gold)

struct Coin {
    Metal Kind = Metal::Tin;
    float Weight = 0;
};
BOOST_DESCRIBE_STRUCT(Coin, (), (Kind, Weight))

struct Purse {
    // Enum keys are written by name even when enum values are written as numbers.
    OrderedMap<Metal, int> Counts;
    std::vector<Coin> Coins;
    // JSON keys are text, so these have to be parsed back into whole numbers, with errors of their
    // own.
    OrderedMap<int, bool> Pockets;
    std::string Owner;
};
BOOST_DESCRIBE_STRUCT(Purse, (), (Counts, Coins, Pockets, Owner))

TEST(Json, WritesRecordsInOrderAndReadsBothFormsBack) {
    // Gold comes before Tin, against the order of their values, so a map that sorted its keys
    // would fail. The 0.1f has to come out as 0.1, without the digits a double would add.
    const Purse purse{{{Metal::Gold, 2}, {Metal::Tin, 1}}, {{Metal::Gold, 0.1f}}, {}, "A \"B\""};
    const std::string text = ToJson(purse, EnumForm::Numbers);
    EXPECT_EQ(text, R"({
  "Counts": {
    "Gold": 2,
    "Tin": 1
  },
  "Coins": [
    {
      "Kind": 20,
      "Weight": 0.1
    }
  ],
  "Pockets": {},
  "Owner": "A \"B\""
})");
    for (const EnumForm form : {EnumForm::Names, EnumForm::Numbers}) {
        // Whichever form was written, reading it and writing numbers again must give the same
        // text, so nothing is lost on the way.
        EXPECT_EQ(ToJson(FromJson<Purse>(ToJson(purse, form), "purse"), EnumForm::Numbers), text);
    }
    // An unknown field is passed over, and fields that the text leaves out are no error.
    EXPECT_EQ(FromJson<Purse>(R"({"Unknown": 1, "Owner": "me"})", "purse").Owner, "me");
}

// Written in its shortest form, the largest float reads as a double a little beyond it; the smallest is no 0.
TEST(Json, ReadsBackTheFloatsAtTheEndsOfTheirRange) {
    for (const float weight : {std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest(),
                               std::numeric_limits<float>::denorm_min(), -std::numeric_limits<float>::denorm_min()}) {
        SCOPED_TRACE(weight);
        Purse purse;
        purse.Coins.push_back({.Weight = weight});
        EXPECT_EQ(FromJson<Purse>(ToJson(purse, EnumForm::Names), "purse").Coins.at(0).Weight, weight);
    }
    // The float limit is about 3.4028235e38. This value lies too far beyond it to be a rounding of
    // the limit, so it is refused, while the limit's own shortest form is accepted.
    EXPECT_THAT([] { FromJson<Purse>(R"({"Coins": [{"Weight": -3.402824e38}]})", "purse"); },
                ThrowsMessage<DataError>(HasSubstr("-3.402824e+38 is out of range")));
}

TEST(Json, ErrorsNameTheFileAndTheField) {
    // Pairs a text with a part of the message it must cause. Paths are built from field names, map
    // keys and indexes from 0: the empty first coin is accepted, so the bad one is Coins[1]. The
    // 100000 brackets must end in an ordinary error instead of exhausting the stack.
    const std::pair<std::string, const char*> cases[] = {
        {R"({"Coins": [{}, {"Kind": "Lead"}]})", "purse.json: Coins[1].Kind: \"Lead\" is no Metal"},
        {R"({"Coins": [{"Weight": "heavy"}]})", "Coins[0].Weight: expected a number"},
        {R"({"Coins": [{"Weight": 1e300}]})",
         "Coins[0].Weight: 1e+300 is out of range: the field takes -3.4028235e+38 to 3.4028235e+38"},
        {R"({"Coins": [{"Weight": 1e-50}]})",
         "Coins[0].Weight: 1e-50 is too near 0: the field holds no number between -1e-45 and 1e-45 but 0"},
        {R"({"Counts": {"Tin": 1.5}})", "Counts.Tin: expected a whole number"},
        {R"({"Counts": {"Tin": 2147483648}})",
         "Counts.Tin: 2147483648 is out of range: the field takes -2147483648 to 2147483647"},
        {R"({"Counts": {"Tin": -2147483649}})", "Counts.Tin: -2147483649 is out of range"},
        {R"({"Counts": {"Tin": 1e300}})", "Counts.Tin: 1e+300 is out of range"},
        {R"({"Counts": {"Lead": 1}})", "Counts.Lead: \"Lead\" is no Metal"},
        {R"({"Pockets": {"1x": true}})", "Pockets.1x: the key is not a whole number"},
        {R"({"Pockets": {"3000000000": true}})", "Pockets.3000000000: the key is out of range"},
        {"[]", "purse.json: expected an object"},
        {"{", "purse.json: not valid JSON"},
        {std::string(100000, '['), "nested too deeply"},
    };
    for (const auto& test : cases) {
        EXPECT_THAT([&] { FromJson<Purse>(test.first, "purse.json"); },
                    ThrowsMessage<DataError>(HasSubstr(test.second)));
    }
}

// The message has all of it; its brief, for a screen, quotes what is long by its ends.
TEST(Json, AQuoteIsWholeInTheMessageAndALongOneIsShortenedInTheBrief) {
    // A shortened quote is 30 letters, an ellipsis and 30 letters, 61 in all. A quote of 61
    // therefore stays whole, and 62 is the first length to be cut.
    const std::string keys(3000, 'K'), name(100000, 'N'), longest(61, 'S'), tooLong(62, 'T');
    // Two bytes to a letter, so that a cut could fall within one.
    std::string accented;
    // Makes 4000 bytes. With 11 bytes before them and "abc" after, the input ends after byte 4014,
    // hence column 4015 in the parser's message.
    for (int i = 0; i < 2000; ++i) accented += "\u00e9";
    const std::string e30 =
        "\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9"
        "\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9"
        "\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9";
    const std::string k30 = "KKKKKKKKKKKKKKKKKKKKKKKKKKKKKK", n30 = "NNNNNNNNNNNNNNNNNNNNNNNNNNNNNN",
                      t30 = "TTTTTTTTTTTTTTTTTTTTTTTTTTTTTT";
    // Whole is compared with what(), Brief with Brief(). In the last case the opening quote mark
    // counts as a letter, so 29 accented letters (58 bytes) follow it, and the end is 27 of them
    // (54 bytes) plus "abc".
    const struct {
        const char* Name;
        std::string Text, Whole, Brief;
    } cases[] = {
        {"a key", R"({"Counts": {")" + keys + R"(": 1}})",
         "purse.json: Counts." + keys + ": \"" + keys + "\" is no Metal",
         "purse.json: Counts." + k30 + "\u2026" + k30 + ": \"" + k30 + "\u2026" + k30 + "\" is no Metal"},
        {"a key of numbers", R"({"Pockets": {")" + keys + R"(": true}})",
         "purse.json: Pockets." + keys + ": the key is not a whole number",
         "purse.json: Pockets." + k30 + "\u2026" + k30 + ": the key is not a whole number"},
        {"a value", R"({"Coins": [{"Kind": ")" + name + R"("}]})",
         "purse.json: Coins[0].Kind: \"" + name + "\" is no Metal",
         "purse.json: Coins[0].Kind: \"" + n30 + "\u2026" + n30 + "\" is no Metal"},
        {"as long as it may be whole", R"({"Coins": [{"Kind": ")" + longest + R"("}]})",
         "purse.json: Coins[0].Kind: \"" + longest + "\" is no Metal",
         "purse.json: Coins[0].Kind: \"" + longest + "\" is no Metal"},
        {"just too long", R"({"Coins": [{"Kind": ")" + tooLong + R"("}]})",
         "purse.json: Coins[0].Kind: \"" + tooLong + "\" is no Metal",
         "purse.json: Coins[0].Kind: \"" + t30 + "\u2026" + t30 + "\" is no Metal"},
        {"what the parser read", R"({"Owner": ")" + accented + "abc",
         "purse.json: not valid JSON: parse error at line 1, column 4015: syntax error while parsing value - invalid "
         "string: missing closing quote; last read: '\"" +
             accented + "abc'",
         "purse.json: not valid JSON: parse error at line 1, column 4015: syntax error while parsing value - invalid "
         "string: missing closing quote; last read: '\"" +
             e30.substr(0, 58) + "\u2026" + e30.substr(0, 54) + "abc'"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Name);
        try {
            FromJson<Purse>(test.Text, "purse.json");
            // Without this, a text that was read without any error would pass the test unnoticed.
            ADD_FAILURE() << "no error";
        } catch (const DataError& error) {
            EXPECT_EQ(error.what(), test.Whole);
            EXPECT_EQ(error.Brief(), test.Brief);
        }
    }
}

}  // namespace
}  // namespace engine
