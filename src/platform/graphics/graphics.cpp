#include "platform/graphics/graphics.h"

#include <algorithm>
#include <tuple>

#include "platform/app/screen.h"
#include "platform/graphics/renderer.h"
#include "platform/scene/scene_object.h"

namespace quenvald {

Graphics::Graphics(const std::filesystem::path& artFolder) : pictures(artFolder) {}

void Graphics::BeginFrame(const Screen& screen) {
    atlas.BeginFrame(screen);
    drawList.Reset(screen.size);
}

void Graphics::DrawWorld() {
    const Camera* camera = MainCamera();
    if (!camera) return;

    _turns.clear();
    _renderers.ForEach([this](Renderer& renderer) {
        const float z = renderer.Object().Position().z;
        // A NaN cannot be sorted.
        if (std::isnan(z)) return;
        _turns.push_back({renderer.sortingLayer, renderer.sortingOrder, z, _turns.size(), &renderer});
    });
    // The arrival number keeps equals in order; a stable sort would allocate.
    if (!std::is_sorted(_turns.begin(), _turns.end())) std::sort(_turns.begin(), _turns.end());

    // Sorted, the renderers lie all over memory. In a crowded scene the draw waits on each one's arrival unless it is
    // sent for a few turns ahead.
    constexpr std::size_t Ahead = 8;
    const DrawContext context{drawList, atlas, camera->View()};
    for (std::size_t i = 0; i < _turns.size(); ++i) {
        if (i + Ahead < _turns.size()) __builtin_prefetch(_turns[i + Ahead].renderer);
        _turns[i].renderer->Draw(context);
    }
}

void Graphics::EndFrame() {
    atlas.EndFrame();
}

Camera* Graphics::MainCamera() {
    Camera* first = nullptr;
    _cameras.ForEach([&first](Camera& camera) {
        if (!first && camera.drawsWorld) first = &camera;
    });
    return first;
}

Color Graphics::BackgroundColor() {
    const Camera* camera = MainCamera();
    return camera ? camera->backgroundColor : Black;
}

}  // namespace quenvald
