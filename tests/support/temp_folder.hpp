/*
 * Ties a uniquely named folder on disk to the lifetime of an object.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace test {

// A new, empty folder that goes with this object.
class TempFolder {
public:
    TempFolder() : _path(std::filesystem::temp_directory_path() / "runewalk-XXXXXX") {
        // mkdtemp replaces the X's in place, so from here on _path holds the real name.
        if (!mkdtemp(_path.data())) throw std::runtime_error("Cannot make " + _path);
    }
    // A copy would remove the same folder a second time, while the other object still uses it.
    TempFolder(const TempFolder&) = delete;
    ~TempFolder() {
        // With an error code remove_all reports failure without throwing, which in a destructor
        // would end the process.
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }

    const std::string& Path() const { return _path; }
    std::string operator/(const std::string& name) const { return _path + "/" + name; }

private:
    std::string _path;
};

}  // namespace test
