#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace quenvald {

// An empty folder on the real disk, which is removed with all in it at the end of the test.
class TemporaryFolder final {
public:
    TemporaryFolder() {
        if (!mkdtemp(_path.data())) throw std::runtime_error("cannot create " + _path);
    }

    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }

    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& Path() const { return _path; }

private:
    std::string _path = std::filesystem::temp_directory_path() / "quenvald-XXXXXX";
};

}  // namespace quenvald
