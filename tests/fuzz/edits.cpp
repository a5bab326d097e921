/*
 * Applies lists of edits to a JSON document and makes up new ones. Edited reads the text line by
 * line and hands each path to Edit, which goes down one step per call and rebuilds the nodes on
 * its way. RandomEdit goes the other way: it walks to a random place, picks a value likely to
 * upset a reader, and writes both as one line that Edited can read back.
 */
#include "fuzz/edits.hpp"

#include <optional>
#include <sstream>
#include <vector>

#include <nlohmann/json.hpp>

namespace fuzz {
namespace {

using engine::Json;

// `path` has no leading slash.
void Edit(Json& node, std::string_view path, const std::optional<Json>& value) {
    if (!node.is_structured()) return;
    const size_t slash = path.find('/');
    const std::string step(path.substr(0, slash));
    const bool isLast = slash == path.npos;
    // Adds a missing key so that the loop below finds it and sets it. A * is never added as a key,
    // and lists do not grow.
    if (isLast && value && node.is_object() && step != "*") node[step] = nullptr;

    // An item is removed by not carrying it over. The keys compared are the old positions, so
    // removing 1 from a list of three drops only the second item, and the third then moves up.
    Json kept(node.type());
    for (auto& item : node.items()) {
        if (step == "*" || step == item.key()) {
            if (isLast && !value) continue;
            isLast ? void(item.value() = *value) : Edit(item.value(), path.substr(slash + 1), value);
        }
        (kept.is_array() ? kept.emplace_back() : kept[item.key()]) = std::move(item.value());
    }
    node = std::move(kept);
}

struct Place {
    std::string Path;
    std::string Key;
    const Json* Value;
};

// Walks down at random, mostly to a leaf.
Place RandomPlace(const Json& document, std::mt19937& random) {
    Place place{.Value = &document};
    // The first step is always taken, so the whole document is chosen only when it is empty or a
    // plain value. Further down, each container ends the walk one time in twelve.
    while (place.Value->is_structured() && !place.Value->empty() && (place.Path.empty() || random() % 12 != 0)) {
        const auto item = std::next(place.Value->begin(), long(random() % place.Value->size()));
        const bool isList = place.Value->is_array();
        // Items of a list keep the key of the object entry around them, which lets Borrowed match
        // them with items of other lists under that key.
        if (!isList) place.Key = item.key();
        const std::string step = isList ? std::to_string(item - place.Value->begin()) : item.key();
        // A list position turns into * two times in three, an object key one time in four. Value
        // still points at the single item that was picked, as a sample for the rest.
        place.Path += "/" + (random() % (isList ? 3 : 8) < 2 ? "*" : step);
        place.Value = &*item;
    }
    return place;
}

// What the document holds elsewhere under the same key, or else anything of the same type.
Json Borrowed(const Json& document, const Place& place, std::mt19937& random) {
    Json found = *place.Value;
    // A value under another key is only held until a later try replaces it, while one under the
    // same key ends the search. If nothing fits, the old value comes back.
    for (int tries = 0; tries < 200; ++tries) {
        const Place other = RandomPlace(document, random);
        if (other.Value->type() != found.type() || *other.Value == *place.Value) continue;
        found = *other.Value;
        if (other.Key == place.Key) break;
    }
    return found;
}

std::string AwkwardValue(const Json& document, const Place& place, std::mt19937& random) {
    const auto oneOf = [&random](const std::vector<std::string>& values) { return values[random() % values.size()]; };
    const Json& old = *place.Value;
    // Empty text makes RandomEdit write the path alone, which removes the place.
    if (random() % 10 == 0) return "";
    if (random() % 40 == 0) return oneOf({"null", "true", "7", "\"x\"", "[]", "{}", "[[]]"});
    if (old.is_boolean()) return Json(!old.get<bool>()).dump();
    if (old.is_number()) {
        if (random() % 3 == 0) return oneOf({"0.5", "-0.5", "1e-9", "1e-38", "1e10", "3e38", "-3e38"});
        return oneOf({"0", "0", "-1", "1", "2", "3", "4", "10", "99", "100000", "2147483647", "-2147483648"});
    }
    if (random() % 2 == 0) return TextOf(Borrowed(document, place, random));
    if (old.is_string()) {
        return oneOf({"0", "0", "-1", "1", "77", "2147483647", "\"\"", "\".\"", "\"..\"", "\"None\"", "\"{} {9} {\"",
                      R"("<color=#12><sprite=\"\", index=9>\n\u0000\ud83d\ude00</color></color><")"});
    }
    Json longer(old.type());
    // The count is 0 or 4, so [1,2] becomes either [] or a list of eight items. An object always
    // becomes {}.
    for (int copy = random() % 2 * 4; copy > 0 && old.is_array(); --copy) {
        longer.insert(longer.end(), old.begin(), old.end());
    }
    return TextOf(longer);
}

}  // namespace

std::string TextOf(const Json& value) {
    // The default handler throws on invalid UTF-8; this one puts a replacement character there.
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Json Edited(Json document, const std::string& edits) {
    std::istringstream lines(edits);
    for (std::string line; std::getline(lines, line);) {
        if (!line.starts_with('/')) continue;
        const size_t blank = line.find(' ');
        // A value that raises DataError costs only its own line, and the edits after it still
        // apply.
        try {
            std::optional<Json> value;
            if (blank != line.npos) value = *engine::JsonDocument::Parse(line.substr(blank), "edit").Root;
            // In "/a/b 5" the blank is at 4, so three characters from 1 give "a/b". Without a
            // blank the count is huge and substr stops at the end of the line.
            Edit(document, line.substr(1, blank - 1), value);
        } catch (const engine::DataError&) {
            continue;
        }
    }
    return document;
}

std::string RandomEdit(const Json& document, std::mt19937& random) {
    const Place place = RandomPlace(document, random);
    const std::string value = AwkwardValue(document, place, random);
    return place.Path + (value.empty() ? "" : " " + value) + "\n";
}

}  // namespace fuzz
