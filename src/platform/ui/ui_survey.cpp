#include "platform/ui/ui_survey.h"

#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"

namespace quenvald {
namespace {

using Entry = UiSurvey::Entry;

// How far badges, glows and outlines may stick out of a rectangle that is culled.
constexpr Insets Overhang = Insets::All(120);
constexpr float Thinnest = 0.01f;

template <class T>
T* IfRunning(const Handle<T>& handle) {
    T* component = handle.Get();
    return component && component->IsActiveAndEnabled() ? component : nullptr;
}

// Walks the canvases and files each element under the canvas that sorts it.
class Collector final {
public:
    explicit Collector(const Rect& screen) : _screen(screen) {}

    void AddRoot(const Canvas& root) { Visit(root.Object(), {NewLayer(root), _screen}, &root); }

    std::vector<Entry> InDrawingOrder() {
        std::ranges::stable_sort(_layers, {}, &Layer::order);
        std::vector<Entry> entries;
        for (const Layer& layer : _layers) {
            entries.insert(entries.end(), layer.entries.begin(), layer.entries.end());
        }
        return entries;
    }

private:
    struct Layer {
        int order = 0;
        std::vector<Entry> entries;
    };

    struct Inherited {
        std::size_t layer = 0;
        Rect clip;
        float alpha = 1;
        bool groupsBlockTaps = true;
        bool canvasTakesTaps = true;
    };

    std::size_t NewLayer(const Canvas& canvas) {
        _layers.push_back({canvas.sortingOrder});
        return _layers.size() - 1;
    }

    void Visit(const SceneObject& object, Inherited state, const Canvas* root) {
        if (auto* element = object.Find<RectTransform>()) {
            if (!Enter(*element, state, root)) return;
            Record(*element, state);
        }
        for (const auto& child : object.Children()) {
            if (child->IsActiveSelf()) Visit(*child, state, root);
        }
    }

    // Answers false for a branch that is out of sight as a whole.
    bool Enter(const RectTransform& element, Inherited& state, const Canvas* root) {
        const RectTransform::Parts& parts = element.parts;
        if (const Canvas* canvas = IfRunning(parts.canvas); canvas && canvas != root) {
            const auto* raycaster = element.Object().Find<Raycaster>();
            state.canvasTakesTaps = raycaster && raycaster->IsActiveAndEnabled();
            if (canvas->overrideSorting) {
                state.layer = NewLayer(*canvas);
                state.clip = _screen;
            }
        }
        if (const CanvasGroup* group = IfRunning(parts.group)) {
            state.alpha *= Clamp01(group->alpha);
            state.groupsBlockTaps &= group->blocksTaps;
        }
        if (IfRunning(parts.clip)) {
            state.clip = state.clip.Intersection(element.WorldRect());
            return state.clip.Width() > Thinnest && state.clip.Height() > Thinnest;
        }
        // The rows of a list keep to their slots, which cannot be said of just any element's children.
        return !parts.slot || Overhang.Grow(element.WorldRect()).Overlaps(state.clip);
    }

    void Record(RectTransform& element, const Inherited& state) {
        Graphic* graphic = IfRunning(element.parts.graphic);
        const bool wantsTaps = (graphic && graphic->takesTaps) || IfRunning(element.parts.control);
        if (!graphic && !wantsTaps) return;
        if (element.Object().ToWorld().Determinant() == 0) return;
        if (!Overhang.Grow(element.WorldRect()).Overlaps(state.clip)) return;
        const bool takesTaps = wantsTaps && state.groupsBlockTaps && state.canvasTakesTaps;
        _layers[state.layer].entries.push_back({&element, graphic, state.clip, state.alpha, takesTaps});
    }

    Rect _screen;
    std::vector<Layer> _layers;
};

}  // namespace

UiSurvey::UiSurvey(std::span<Canvas* const> rootCanvases, const Rect& screen) {
    Collector collector(screen);
    for (const Canvas* root : rootCanvases) {
        collector.AddRoot(*root);
    }
    _entries = collector.InDrawingOrder();
}

}  // namespace quenvald
