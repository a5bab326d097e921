/*
 * Builds one JSON object per event and appends it to the file, which is opened anew for each
 * report.
 */
#include "engine/platform/analytics.hpp"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/json.hpp"
#include "engine/core/log.hpp"

namespace engine {

void Analytics::Report(std::string_view event, const std::vector<Parameter>& parameters) {
    Json line = {{"event", event}, {"params", Json::object()}};
    for (const Parameter& parameter : parameters) {
        // Numbers and booleans keep their JSON type; a repeated name keeps its last value.
        std::visit([&](const auto& value) { line["params"][parameter.Name] = value; }, parameter.Value);
    }
    std::ofstream file(_file, std::ios::app);
    file << line.dump() << std::endl;
    if (!file) _log.Warning("Cannot write " + _file);
}

}  // namespace engine
