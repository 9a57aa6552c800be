/*
 * Walks the tree below each root canvas and lists the elements that show something or want taps,
 * then sorts them into drawing order. On the way down, Enter narrows the inherited clip, alpha and
 * tap permissions, and Record files the element with the state that results. Branches out of sight
 * are left early. The entries hold plain pointers to elements and graphics and own nothing.
 */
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
    Collector(std::vector<Entry>& entries, const Rect& screen) : _entries(entries), _screen(screen) {}

    // The root gets its layer here; handing it on keeps Enter from treating it as a nested canvas.
    void AddRoot(const Canvas& root) { Visit(root.Object(), {NewLayer(root), _screen}, &root); }

private:
    struct Inherited {
        UiSurvey::Turn turn;
        Rect clip;
        float alpha = 1;
        bool groupsBlockTaps = true;
        bool canvasTakesTaps = true;
    };

    // Of two canvases with equal sorting order, the one met later gets the higher layer and lies
    // wholly in front.
    UiSurvey::Turn NewLayer(const Canvas& canvas) { return {canvas.sortingOrder, _layerCount++}; }

    // The state is passed by value, so what one child changes does not reach its siblings.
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
            // A nested canvas decides by its own raycaster, whatever the canvas above it allows.
            state.canvasTakesTaps = raycaster && raycaster->IsActiveAndEnabled();
            if (canvas->overrideSorting) {
                state.turn = NewLayer(*canvas);
                // A canvas that sorts itself also escapes the clips above it, but still inherits
                // alpha and the groups' blocking.
                state.clip = _screen;
            }
        }
        if (const CanvasGroup* group = IfRunning(parts.group)) {
            // Nested groups multiply: 0.5 within 0.5 gives 0.25.
            state.alpha *= Clamp01(group->alpha);
            state.groupsBlockTaps &= group->blocksTaps;
        }
        if (IfRunning(parts.clip)) {
            state.clip = state.clip.Intersection(element.WorldRect());
            // A false answer also drops nested canvases further down, even those that would have
            // reset the clip.
            return state.clip.Width() > Thinnest && state.clip.Height() > Thinnest;
        }
        // The rows of a list keep to their slots, which cannot be said of just any element's children.
        return !parts.slot || Overhang.Grow(element.WorldRect()).Overlaps(state.clip);
    }

    void Record(RectTransform& element, const Inherited& state) {
        Graphic* graphic = IfRunning(element.parts.graphic);
        const bool wantsTaps = (graphic && graphic->takesTaps) || IfRunning(element.parts.control);
        if (!graphic && !wantsTaps) return;
        // An element scaled to nothing has no area to draw or tap.
        if (element.Object().ToWorld().Determinant() == 0) return;
        if (!Overhang.Grow(element.WorldRect()).Overlaps(state.clip)) return;
        const bool takesTaps = wantsTaps && state.groupsBlockTaps && state.canvasTakesTaps;
        // The count of entries so far serves as the place in the tree. It makes each turn unique,
        // so the sort, which is not stable, cannot swap equals.
        const UiSurvey::Turn turn{state.turn.order, state.turn.layer, _entries.size()};
        _entries.push_back({&element, graphic, state.clip, state.alpha, takesTaps, turn});
    }

    std::vector<Entry>& _entries;
    Rect _screen;
    int _layerCount = 0;
};

}  // namespace

void UiSurvey::Take(std::span<Canvas* const> rootCanvases, const Rect& screen) {
    _entries.clear();
    Collector collector(_entries, screen);
    for (const Canvas* root : rootCanvases) {
        collector.AddRoot(*root);
    }
    std::ranges::sort(_entries, {}, &Entry::turn);
}

}  // namespace quenvald
