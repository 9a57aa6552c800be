#include "platform/graphics/graphics.h"

#include <algorithm>
#include <bit>
#include <cmath>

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
        _turns.emplace_back(renderer.sortingLayer, renderer.sortingOrder, z, renderer);
    });
    SortTurns();

    // Sorted, the renderers lie all over memory. In a crowded scene the draw waits on each one's arrival unless it is
    // sent for a few turns ahead.
    constexpr std::size_t Ahead = 8;
    const DrawContext context{drawList, atlas, camera->View()};
    for (std::size_t i = 0; i < _turns.size(); ++i) {
        if (i + Ahead < _turns.size()) __builtin_prefetch(_turns[i + Ahead].renderer);
        _turns[i].renderer->Draw(context);
    }
}

namespace {

// The order of signed numbers, and of floats, in unsigned ones.
std::uint32_t Ascending(int value) {
    return static_cast<std::uint32_t>(value) ^ 0x8000'0000u;
}

std::uint32_t Ascending(float value) {
    // -0 and 0 are one depth.
    const auto bits = std::bit_cast<std::uint32_t>(value == 0 ? 0.0f : value);
    return bits & 0x8000'0000u ? ~bits : bits | 0x8000'0000u;
}

}  // namespace

Graphics::Turn::Turn(int layer, int order, float z, Renderer& drawn)
    : keys{Ascending(layer), Ascending(order), ~Ascending(z)}, renderer(&drawn) {}

// A radix sort, least significant byte first, over only the bytes that the turns need: each key counts from the
// least of its values, and in a frame the layers span a few, the orders a few dozen, and the depths often one.
void Graphics::SortTurns() {
    const auto inOrder = [](const Turn& a, const Turn& b) { return a.keys < b.keys; };
    if (std::is_sorted(_turns.begin(), _turns.end(), inOrder)) return;

    _sorted.resize(_turns.size(), _turns.front());
    for (std::size_t key = 3; key-- > 0;) {
        std::uint32_t least = _turns.front().keys[key];
        std::uint32_t most = least;
        for (const Turn& turn : _turns) {
            least = std::min(least, turn.keys[key]);
            most = std::max(most, turn.keys[key]);
        }
        const std::uint32_t span = most - least;
        for (int shift = 0; shift < 32 && (span >> shift) != 0; shift += 8) {
            const auto digit = [least, key, shift](const Turn& turn) {
                return ((turn.keys[key] - least) >> shift) & 0xff;
            };
            std::array<std::size_t, 257> starts{};
            for (const Turn& turn : _turns) {
                ++starts[digit(turn) + 1];
            }
            for (std::size_t i = 1; i < starts.size(); ++i) {
                starts[i] += starts[i - 1];
            }
            for (const Turn& turn : _turns) {
                _sorted[starts[digit(turn)]++] = turn;
            }
            _turns.swap(_sorted);
        }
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
