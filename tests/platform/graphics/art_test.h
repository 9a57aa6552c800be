/*
 * Gives a test a content folder of its own, into which it writes SVG pictures that the application
 * then reads by name.
 */
#pragma once

#include <filesystem>
#include <fstream>

#include <fmt/format.h>
#include <unistd.h>

#include "platform/graphics/graphics.h"
#include "support/scene_test.h"

namespace quenvald {

// An application whose pictures are the ones that the test writes.
class ArtTest : public SceneTest {
protected:
    // The folder must exist before any file is written, because an output stream creates no
    // directories.
    ArtTest() {
        std::filesystem::create_directories(folder / "art" / "shapes");
        Launch({.contentFolder = folder.string()});
    }
    ~ArtTest() override { std::filesystem::remove_all(folder); }

    // The name is a path below "art" without its extension. The temporary stream closes at the end
    // of its statement, so the file is complete when the sprite is returned.
    Sprite WriteFile(const std::string& name, std::string_view text) const {
        std::ofstream(folder / "art" / (name + ".svg")) << text;
        return name;
    }

    Sprite WritePicture(const std::string& name, Vec2 size, std::string_view shapes) const {
        return WriteFile(name, fmt::format(R"(<svg width="{}" height="{}">{}</svg>)", size.x, size.y, shapes));
    }

    Sprite WriteBlock(const std::string& name, Vec2 size, std::string_view fill = "#ffffff") const {
        return WritePicture(name, size,
                            fmt::format(R"(<rect width="{}" height="{}" fill="{}"/>)", size.x, size.y, fill));
    }

    // The process id keeps test processes that run side by side out of each other's folders.
    const std::filesystem::path folder = testing::TempDir() + fmt::format("quenvald-art-{}", getpid());
};

}  // namespace quenvald
