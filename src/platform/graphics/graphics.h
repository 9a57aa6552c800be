#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/core/roster.h"
#include "platform/graphics/atlas.h"
#include "platform/graphics/draw_list.h"
#include "platform/graphics/picture_library.h"
#include "platform/graphics/property_block.h"
#include "platform/graphics/quality.h"

namespace quenvald {

class Camera;
class Renderer;

// Turns the scene into a list of triangles, which a Display can then show. It touches no device itself.
class Graphics final {
public:
    explicit Graphics(const std::filesystem::path& artFolder);

    void BeginFrame(const Screen& screen);
    void DrawWorld();
    void EndFrame();

    Camera* MainCamera();
    Color BackgroundColor();

    PictureLibrary pictures;
    Atlas atlas{pictures};
    DrawList drawList;
    PropertyBlock globals;

    // The host sets it from its display.
    GraphicsTier tier = GraphicsTier::High;
    // Smooths the edges of bare triangles, where the display can; 0 is off. Pictures are smooth either way.
    int antiAliasingSamples = DefaultAntiAliasingSamples;

private:
    friend class Camera;
    friend class Renderer;

    // Layer, then order, then back to front, then arrival: the order of a renderer's turn in a frame. The three keys
    // are unsigned numbers in that order, so that a sort by their bytes needs no comparison.
    struct Turn {
        std::array<std::uint32_t, 3> keys;
        Renderer* renderer;

        Turn(int layer, int order, float z, Renderer& drawn);
    };

    // Stable, so arrival keeps equals in order; its room is kept from frame to frame.
    void SortTurns();

    Roster<Camera> _cameras;
    Roster<Renderer> _renderers;
    std::vector<Turn> _turns;
    std::vector<Turn> _sorted;
};

}  // namespace quenvald
