/*
 * Parses JSON text into a document, reads typed values out of it and writes values back as
 * indented text. A reader is a light handle on one node of the document; stepping to an item or
 * entry goes through Inner, which hands on the document, context and scope. Failed checks end in
 * Fail, which searches the tree for the reader's node to name its place in the error. The writer
 * appends to one string and tracks depth, first item and pending key to place commas and line
 * breaks.
 */
#include "engine/core/json.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

// Deeper text is refused, so that nothing that walks a document can exhaust the stack.
constexpr int MaxDepth = 64;

// Appends the way from `node` to `target`. Only a failure needs it, so readers don't carry their path.
bool FindWay(const Json& node, const Json* target, std::vector<JsonStep>& way) {
    // Compares addresses, not contents, so an equal value elsewhere is no match, and neither is a
    // copy of the target.
    if (&node == target) return true;
    if (node.is_array()) {
        for (size_t i = 0; i < node.size(); ++i) {
            way.emplace_back(i);
            if (FindWay(node[i], target, way)) return true;
            way.pop_back();
        }
    } else if (node.is_object()) {
        for (const auto& [key, value] : node.get_ref<const Json::object_t&>()) {
            way.emplace_back(std::string_view(key));
            if (FindWay(value, target, way)) return true;
            way.pop_back();
        }
    }
    return false;
}

// The way as errors write it: "children.Buy.size[1]".
DataMessage PathOf(std::span<const JsonStep> way) {
    DataMessage path("");
    for (const JsonStep& step : way) {
        if (const size_t* index = std::get_if<size_t>(&step)) {
            path = Say("{}[{}]", path, *index);
        } else {
            path = Say("{}{}{}", path, path.Whole.empty() ? "" : ".", Quote{std::get<std::string_view>(step)});
        }
    }
    return path;
}

const Json::object_t::value_type& EntryOf(const Json& object, size_t index) {
    // The library's ordered object derives from a vector, and its own at() takes a key. Naming
    // Container picks the vector's, which takes a position.
    return object.get_ref<const Json::object_t&>().Container::at(index);
}

// The parser quotes the token that it was reading, and a string that was never closed runs to the end of
// the text.
DataMessage ParseReason(std::string_view reason) {
    constexpr std::string_view Opening = "; last read: '";
    const size_t first = reason.find(Opening);
    if (first == std::string_view::npos) return reason;
    const size_t start = first + Opening.size();
    // The last such ending counts, since the token itself may contain the same words. Without one,
    // the token ends before the closing quote: in "x; last read: 'ab'" start is 15 and end 17,
    // which leaves ab.
    size_t end = reason.rfind("'; expected ");
    if (end == std::string_view::npos || end < start) end = reason.size() - 1;
    if (end < start) return reason;
    return Say("{}{}{}", reason.substr(0, start), Quote{reason.substr(start, end - start)}, reason.substr(end));
}

// The shared way of saying that a text names no member of an enumeration.
[[noreturn]] void FailNoMember(const JsonReader& json, std::string_view text, std::string_view type) {
    json.Fail(Say("\"{}\" is no {}", Quote{text}, type));
}

template <class Vector>
void ReadNumbers(const JsonReader& json, Vector& value, size_t fewest) {
    // Components past the end of a shorter list keep their values: [4, 5] read into (1, 2, 3)
    // gives (4, 5, 3).
    if (json.Size() < fewest || json.Size() > size_t(Vector::length())) {
        json.Fail(fmt::format("expected {} numbers", Vector::length()));
    }
    for (size_t i = 0; i < json.Size(); ++i) value[int(i)] = json.Item(i).Float();
}

}  // namespace

JsonDocument JsonDocument::Parse(std::string_view text, std::string name) {
    const auto limitDepth = [&name](int depth, Json::parse_event_t, Json&) {
        if (depth > MaxDepth) throw DataError(name + ": nested too deeply");
        return true;
    };
    try {
        // Copies of the document share this tree, so the node addresses that readers hold and
        // FindWay compares stay the same.
        auto root = std::make_shared<const Json>(Json::parse(text, limitDepth));
        return {std::move(name), std::move(root)};
    } catch (const Json::exception& error) {
        const std::string_view reason = error.what();
        throw DataError(Say("{}: not valid JSON: {}", name, ParseReason(reason.substr(reason.find("] ") + 2))));
    }
}

JsonReader::JsonReader(const JsonDocument& document, Context* context)
    : _document(&document), _value(document.Root.get()), _context(context) {}

bool JsonReader::IsNull() const {
    return _value->is_null();
}

bool JsonReader::IsNumber() const {
    return _value->is_number();
}

bool JsonReader::IsText() const {
    return _value->is_string();
}

bool JsonReader::IsArray() const {
    return _value->is_array();
}

bool JsonReader::IsObject() const {
    return _value->is_object();
}

bool JsonReader::Bool() const {
    if (!_value->is_boolean()) Fail("expected true or false");
    return _value->get<bool>();
}

int JsonReader::Int() const {
    // Goes by the value and not by how it is written: 3.0 and 1e2 pass, 2.5 fails.
    if (!IsNumber() || std::trunc(_value->get<double>()) != _value->get<double>()) Fail("expected a whole number");
    const double number = _value->get<double>();
    // Checked before the cast, because converting a double outside the range of int is undefined.
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) FailOutOfRange<int>();
    return int(number);
}

float JsonReader::Float() const {
    if (!IsNumber()) Fail("expected a number");
    // The largest float is written in its shortest form, which as a double lies a little above it, and rounds to it.
    constexpr double Most = std::numeric_limits<float>::max();
    // The largest float is 2^128 - 2^104 and the next one down lies 2^104 below it, so adding half
    // a step, 2^103, gives the point from which a number no longer rounds to it.
    constexpr double Rounded = Most + 0x1p103;
    const double number = _value->get<double>();
    if (std::abs(number) >= Rounded) FailOutOfRange<float>();
    // Numbers between Most and Rounded come down to Most here, so the cast stays in range. At the
    // other end 1e-45 still rounds to the smallest float, while 1e-46 becomes 0 and is refused.
    const float value = float(std::clamp(number, -Most, Most));
    // A float holds no number this near 0 but 0 itself, which the field would quietly take.
    if (value == 0 && number != 0) {
        Fail(Say("{0} is too near 0: the field holds no number between -{1} and {1} but 0", Quote{_value->dump()},
                 std::numeric_limits<float>::denorm_min()));
    }
    return value;
}

template <class Number>
void JsonReader::FailOutOfRange() const {
    Fail(Say("{} is out of range: the field takes {} to {}", Quote{_value->dump()},
             std::numeric_limits<Number>::lowest(), std::numeric_limits<Number>::max()));
}

const std::string& JsonReader::Text() const {
    if (!IsText()) Fail("expected a text");
    return _value->get_ref<const std::string&>();
}

size_t JsonReader::Size() const {
    if (!IsArray()) Fail("expected a list");
    return _value->size();
}

JsonReader JsonReader::Item(size_t index) const {
    if (index >= Size()) Fail(fmt::format("expected at least {} items", index + 1));
    return Inner((*_value)[index]);
}

size_t JsonReader::EntryCount() const {
    if (!IsObject()) Fail("expected an object");
    return _value->size();
}

const std::string& JsonReader::KeyAt(size_t index) const {
    return EntryOf(*_value, index).first;
}

JsonReader JsonReader::ValueAt(size_t index) const {
    return Inner(EntryOf(*_value, index).second);
}

std::optional<JsonReader> JsonReader::Find(std::string_view key) const {
    if (!IsObject()) Fail("expected an object");
    // Entries are compared one by one in their stored order. A key whose value is null counts as
    // found; nullopt means that the key is absent.
    for (const auto& [name, value] : _value->get_ref<const Json::object_t&>()) {
        if (name == key) return Inner(value);
    }
    return std::nullopt;
}

JsonReader JsonReader::Field(std::string_view key) const {
    const std::optional<JsonReader> field = Find(key);
    if (!field) Fail(Say("the field \"{}\" is missing", Quote{key}));
    return *field;
}

void JsonReader::AllowOnly(std::span<const std::string_view> keys) const {
    for (size_t i = 0; i < EntryCount(); ++i) {
        if (std::ranges::find(keys, KeyAt(i)) != keys.end()) continue;
        ValueAt(i).Fail(fmt::format("no such field; there are: {}", fmt::join(keys, ", ")));
    }
}

void JsonReader::Fail(const DataMessage& problem) const {
    std::vector<JsonStep> way;
    FindWay(*_document->Root, _value, way);
    const JsonOrigin origin = _document->WrittenAt ? _document->WrittenAt(way) : JsonOrigin{_document->Name};
    // Steps that lead to the origin's root are dropped: with Start 2, children.Buy.size is
    // reported as size. The min keeps subspan within the way, which is empty when the root itself
    // fails.
    const DataMessage path = PathOf(std::span(way).subspan(std::min(origin.Start, way.size())));
    throw DataError(Say("{}: {}{}{}", origin.Name, path, path.Whole.empty() ? "" : ": ", problem));
}

Context& JsonReader::GetContext() const {
    if (!_context) Fail("a resource cannot be named here");
    return *_context;
}

JsonReader JsonReader::WithScope(Tracked& scope) const {
    JsonReader scoped = *this;
    scoped._scope = &scope;
    return scoped;
}

JsonReader JsonReader::Inner(const Json& value) const {
    JsonReader inner = *this;
    inner._value = &value;
    return inner;
}

void JsonWriter::Value(bool value) {
    BeginValue();
    _text += value ? "true" : "false";
}

void JsonWriter::Value(int value) {
    BeginValue();
    _text += std::to_string(value);
}

void JsonWriter::Value(float value) {
    // Refused before BeginValue, so a failure leaves the text and the flags as they were.
    if (!std::isfinite(value)) throw DataError(fmt::format("JSON cannot hold the number {}", value));
    BeginValue();
    _text += fmt::format("{}", value);
}

void JsonWriter::Value(std::string_view value) {
    BeginValue();
    _text += Json(value).dump(-1, ' ', false, Json::error_handler_t::replace);
}

void JsonWriter::Open(char bracket) {
    BeginValue();
    _text += bracket;
    ++_depth;
    _isFirst = true;
}

void JsonWriter::Close(char bracket) {
    // Leaving the level first lines the bracket up with the line that opened it. If _isFirst is
    // still true, nothing was written and the pair stays on one line, as []. Clearing the flag
    // gives the parent's next item its comma.
    --_depth;
    if (!std::exchange(_isFirst, false)) NewLine();
    _text += bracket;
}

void JsonWriter::Key(std::string_view key) {
    Value(key);
    _text += ": ";
    // Set after Value, which would use it up; the value that follows then stays on the key's line.
    _followsKey = true;
}

void JsonWriter::BeginValue() {
    // A value after a key, or at the root, needs no separator. In an object with the keys a and b,
    // a gets a line break alone and b a comma first.
    if (std::exchange(_followsKey, false) || _depth == 0) return;
    if (!std::exchange(_isFirst, false)) _text += ',';
    NewLine();
}

void JsonWriter::NewLine() {
    _text += '\n';
    _text.append(2 * size_t(_depth), ' ');
}

void ReadJson(const JsonReader& json, bool& value) {
    value = json.Bool();
}

void ReadJson(const JsonReader& json, int& value) {
    value = json.Int();
}

void ReadJson(const JsonReader& json, float& value) {
    value = json.Float();
}

void ReadJson(const JsonReader& json, std::string& value) {
    value = json.IsNull() ? "" : json.Text();
}

void ReadJson(const JsonReader& json, Vec2& value) {
    json.IsNumber() ? void(value = Vec2(json.Float())) : ReadNumbers(json, value, 2);
}

void ReadJson(const JsonReader& json, Vec3& value) {
    ReadNumbers(json, value, 2);
}

void ReadJson(const JsonReader& json, Vec4& value) {
    json.IsNumber() ? void(value = Vec4(json.Float())) : ReadNumbers(json, value, 4);
}

void ReadJson(const JsonReader& json, Color& value) {
    const std::optional<Color> color = Color::Parse(json.Text());
    if (!color) json.Fail("expected a colour such as \"#ffc53d\"");
    value = *color;
}

int detail::ReadEnum(const JsonReader& json, std::span<const EnumMember> members, std::string_view type) {
    // A number becomes its digits, so 2, 2.0 and "2" all find the same member.
    const std::string text = json.IsNumber() ? std::to_string(json.Int()) : json.Text();
    // A field left at 0 is written as 0 also where no member has that value.
    if (text == "0") return 0;
    const std::optional<int> value = ParseEnum(members, text);
    if (!value) FailNoMember(json, text, type);
    return *value;
}

int detail::ReadEnumKey(const JsonReader& entry, std::string_view key, std::span<const EnumMember> members,
                        std::string_view type) {
    // Unlike ReadEnum, this takes "0" only if a member matches it. The entry serves to place the
    // error.
    const std::optional<int> value = ParseEnum(members, key);
    if (!value) FailNoMember(entry, key, type);
    return *value;
}

int detail::ReadIntKey(const JsonReader& entry, std::string_view key) {
    int value = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), value);
    if (error == std::errc::result_out_of_range) {
        entry.Fail(fmt::format("the key is out of range: it takes {} to {}", std::numeric_limits<int>::min(),
                               std::numeric_limits<int>::max()));
    }
    // from_chars stops at the first character that is no digit, so "12a" gives 12 without an
    // error; comparing end catches it. An empty key fails through error.
    if (error != std::errc{} || end != key.data() + key.size()) entry.Fail("the key is not a whole number");
    return value;
}

}  // namespace engine
