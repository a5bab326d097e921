#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/data_error.hpp"
#include "engine/core/describe.hpp"
#include "engine/core/lookup.hpp"
#include "engine/core/math.hpp"

// Described types to and from JSON. The JSON library stays behind JsonReader and JsonWriter, which
// keeps it out of every other file's build. A further type becomes readable through an overload of
// ReadJson(const JsonReader&, T&) in its own namespace.

namespace engine {

class Context;
class Tracked;
using Json = nlohmann::ordered_json;

// One step into a document: the key of an object's entry, or the index of a list's item.
using JsonStep = std::variant<std::string_view, size_t>;

// Where a value was written: the name of that document, and how many steps of the way to the value
// lead to that document's root.
struct JsonOrigin {
    std::string Name;
    size_t Start = 0;
};

// Parsed JSON and the name by which errors call it.
struct JsonDocument {
    std::string Name;
    std::shared_ptr<const Json> Root;
    // For a document put together from others: where the value at the end of a way into Root was
    // written. Only a failure asks. Without it, all of Root was written under Name.
    std::function<JsonOrigin(std::span<const JsonStep> way)> WrittenAt;

    static JsonDocument Parse(std::string_view text, std::string name);
};

// A place in a document, which must outlive it. Asking for what is not there throws a DataError.
class JsonReader {
public:
    // With a context, values may name resources, and a key that matches no field is an error.
    explicit JsonReader(const JsonDocument& document, Context* context = nullptr);

    bool IsNull() const;
    bool IsNumber() const;
    bool IsText() const;
    bool IsArray() const;
    bool IsObject() const;

    bool Bool() const;
    int Int() const;
    float Float() const;
    const std::string& Text() const;

    // Arrays.
    size_t Size() const;
    JsonReader Item(size_t index) const;

    // Objects; their entries keep the order written.
    size_t EntryCount() const;
    const std::string& KeyAt(size_t index) const;
    JsonReader ValueAt(size_t index) const;
    std::optional<JsonReader> Find(std::string_view key) const;
    JsonReader Field(std::string_view key) const;
    // Fails on any other key.
    void AllowOnly(std::span<const std::string_view> keys) const;
    void AllowOnly(std::initializer_list<std::string_view> keys) const { AllowOnly(std::span(keys)); }

    template <class T>
    T As() const {
        T value{};
        ReadJson(*this, value);
        return value;
    }

    // Reads the field when it is there.
    template <class T>
    void Read(std::string_view key, T& value) const {
        if (const auto field = Find(key)) ReadJson(*field, value);
    }

    // Throws a DataError that names the file and the way to this value, each key quoted.
    [[noreturn]] void Fail(const DataMessage& problem) const;

    bool HasContext() const { return _context != nullptr; }
    Context& GetContext() const;
    // The scene object from which references in this value are looked up.
    Tracked* Scope() const { return _scope; }
    JsonReader WithScope(Tracked& scope) const;

private:
    JsonReader Inner(const Json& value) const;
    // For a number beyond what a Number holds.
    template <class Number>
    [[noreturn]] void FailOutOfRange() const;

    const JsonDocument* _document;
    const Json* _value;
    Context* _context;
    Tracked* _scope = nullptr;
};

// Calls visit(name, value) for each entry of the object in this field, when it is there.
template <class Visit>
void ForEachEntry(const JsonReader& json, std::string_view key, Visit visit) {
    const std::optional<JsonReader> field = json.Find(key);
    for (size_t i = 0; field && i < field->EntryCount(); ++i) visit(field->KeyAt(i), field->ValueAt(i));
}

// Calls visit(item) for each item of the array in this field, when it is there.
template <class Visit>
void ForEachItem(const JsonReader& json, std::string_view key, Visit visit) {
    const std::optional<JsonReader> field = json.Find(key);
    for (size_t i = 0; field && i < field->Size(); ++i) visit(field->Item(i));
}

enum class EnumForm { Names, Numbers };

// Writes JSON text, indented by two spaces with one key a line.
class JsonWriter {
public:
    explicit JsonWriter(EnumForm enums) : _enums(enums) {}

    void Value(bool value);
    void Value(int value);
    void Value(float value);
    void Value(std::string_view value);
    void Open(char bracket);
    void Close(char bracket);
    void Key(std::string_view key);

    EnumForm Enums() const { return _enums; }
    const std::string& Text() const { return _text; }

private:
    void BeginValue();
    void NewLine();

    std::string _text;
    EnumForm _enums;
    int _depth = 0;
    bool _isFirst = true;
    bool _followsKey = false;
};

template <class T>
concept MapType = requires {
    typename T::mapped_type;
};

void ReadJson(const JsonReader& json, bool& value);
void ReadJson(const JsonReader& json, int& value);
void ReadJson(const JsonReader& json, float& value);
void ReadJson(const JsonReader& json, std::string& value);
// [x, y], or one number for both.
void ReadJson(const JsonReader& json, Vec2& value);
// [x, y, z], or [x, y], which leaves z as it is.
void ReadJson(const JsonReader& json, Vec3& value);
// Four numbers, or one for all.
void ReadJson(const JsonReader& json, Vec4& value);
// "#RRGGBB" or "#RRGGBBAA".
void ReadJson(const JsonReader& json, Color& value);

namespace detail {
int ReadEnum(const JsonReader& json, std::span<const EnumMember> members, std::string_view type);
int ReadEnumKey(const JsonReader& entry, std::string_view key, std::span<const EnumMember> members,
                std::string_view type);
int ReadIntKey(const JsonReader& entry, std::string_view key);
}  // namespace detail

// By name or by number.
template <DescribedEnum E>
void ReadJson(const JsonReader& json, E& value) {
    value = E(detail::ReadEnum(json, EnumMembers<E>(), TypeName<E>()));
}

template <class T>
void ReadJson(const JsonReader& json, std::optional<T>& value) {
    if (!json.IsNull()) ReadJson(json, value.emplace());
}

template <class T>
void ReadJson(const JsonReader& json, std::vector<T>& list) {
    list.clear();
    if (json.IsNull()) return;
    list.resize(json.Size());
    for (size_t i = 0; i < list.size(); ++i) ReadJson(json.Item(i), list[i]);
}

template <MapType Map>
void ReadJson(const JsonReader& json, Map& map) {
    using Key = typename Map::key_type;
    map.clear();
    if (json.IsNull()) return;
    for (size_t i = 0; i < json.EntryCount(); ++i) {
        const JsonReader entry = json.ValueAt(i);
        if constexpr (DescribedEnum<Key>) {
            ReadJson(entry, map[Key(detail::ReadEnumKey(entry, json.KeyAt(i), EnumMembers<Key>(), TypeName<Key>()))]);
        } else if constexpr (std::is_integral_v<Key>) {
            ReadJson(entry, map[detail::ReadIntKey(entry, json.KeyAt(i))]);
        } else {
            ReadJson(entry, map[json.KeyAt(i)]);
        }
    }
}

// An absent field keeps its value.
template <DescribedRecord T>
void ReadJson(const JsonReader& json, T& record) {
    size_t found = 0;
    ForEachField(record, [&](std::string_view key, auto& field) {
        if (const auto value = json.Find(key)) {
            ReadJson(*value, field);
            ++found;
        }
    });
    if (found == json.EntryCount() || !json.HasContext()) return;
    std::vector<std::string_view> keys;
    ForEachField(record, [&](std::string_view key, auto&) { keys.push_back(key); });
    json.AllowOnly(keys);
}

template <class T>
void WriteJson(JsonWriter& json, const T& value) {
    if constexpr (DescribedEnum<T>) {
        json.Enums() == EnumForm::Names ? json.Value(EnumName(value)) : json.Value(int(value));
    } else if constexpr (DescribedRecord<T> || MapType<T>) {
        const auto write = [&json](std::string_view key, const auto& field) {
            json.Key(key);
            WriteJson(json, field);
        };
        json.Open('{');
        if constexpr (MapType<T>) {
            for (const auto& [key, entry] : value) write(KeyText(key), entry);
        } else {
            ForEachField(value, write);
        }
        json.Close('}');
    } else if constexpr (requires { json.Value(value); }) {
        json.Value(value);
    } else {
        json.Open('[');
        for (const auto& item : value) WriteJson(json, item);
        json.Close(']');
    }
}

// Reads a value from text; keys that match no field are ignored. Errors call the text `name`.
template <class T>
T FromJson(std::string_view text, std::string name) {
    const JsonDocument document = JsonDocument::Parse(text, std::move(name));
    return JsonReader(document).As<T>();
}

// Enumerations that are map keys are always written as names.
template <class T>
std::string ToJson(const T& value, EnumForm enums) {
    JsonWriter json(enums);
    WriteJson(json, value);
    return json.Text();
}

}  // namespace engine
