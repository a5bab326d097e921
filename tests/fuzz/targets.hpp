#pragma once

#include <random>
#include <stdexcept>
#include <string>
#include <string_view>

namespace fuzz {

// What a target throws when its input led neither to a clear error nor to a running game.
struct Finding : std::runtime_error {
    using runtime_error::runtime_error;
};

// One reader under test. An input names one of the project's files in its first line, and the rest
// stands in for that file: as it is, or as a list of edits (see edits.hpp).
struct Target {
    std::string_view Name;
    void (*Run)(const std::string& file, const std::string& contents);
};

const Target& TargetNamed(std::string_view name);
// An input that names no file of the project is passed over.
void Run(const Target& target, std::string_view input);
// The input with one more edit, or one fewer; empty when it names no JSON file.
std::string Mutate(std::string_view input, std::mt19937& random);

}  // namespace fuzz
