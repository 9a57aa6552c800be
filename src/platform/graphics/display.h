#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/graphics/window.h"

struct SDL_Texture;

namespace quenvald {

class AtlasPages;
class DrawList;
class Graphics;

// The largest picture between 9:16 and 9:21 that fits the middle of a window, on whole pixels.
Rect FitPicture(Vec2 windowPixels);

// Shows the frames that Graphics makes, in a window or offscreen. A host's frame goes:
//
//     application.screen.size = display.PictureSize();
//     application.RunFrame(elapsed);
//     application.Draw();
//     display.Paint(*application.graphics);
//     display.Present();
class Display final {
public:
    explicit Display(const WindowSettings& settings);

    // In pixels, without the bars. Offscreen there are none, whatever the shape.
    Vec2 PictureSize() const { return PictureArea().Size(); }
    // From a point of the window as the mouse reports it, to pixels from the picture's lower left.
    Vec2 WindowToPicture(Vec2 point) const;

    void Paint(Graphics& graphics);
    void Present();

    // What was painted and is not yet presented, without the bars.
    Bitmap Capture() const;
    // The same as a PNG file. Throws if it cannot be written.
    void SaveScreenshot(const std::filesystem::path& file) const;

    Window window;

private:
    struct PageTexture {
        std::uint64_t serial = 0;
        std::shared_ptr<SDL_Texture> texture;
    };

    Rect PictureArea() const;
    void UpdateTextures(AtlasPages& pages);
    void PaintTriangles(const DrawList& list);
    void PaintBars();

    bool _hasBars;
    std::vector<PageTexture> _textures;
    // The frame's vertices in the window's pixels, y down.
    std::vector<Vec2> _positions;
};

}  // namespace quenvald
