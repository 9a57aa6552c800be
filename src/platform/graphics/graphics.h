#pragma once

#include <filesystem>
#include <tuple>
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

    struct Turn {
        int layer;
        int order;
        float z;
        std::size_t arrival;
        Renderer* renderer;

        // Back to front within a layer and an order. Inline, as a frame's sort asks it some hundred thousand times.
        bool operator<(const Turn& other) const {
            return std::tie(layer, order, other.z, arrival) < std::tie(other.layer, other.order, z, other.arrival);
        }
    };

    Roster<Camera> _cameras;
    Roster<Renderer> _renderers;
    std::vector<Turn> _turns;
};

}  // namespace quenvald
