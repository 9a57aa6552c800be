/*
 * Answers what can be seen and tapped from the entries a survey has collected. HitTest is the
 * base: TapPoint proposes points and accepts one only if HitTest there leads to the wanted object,
 * and TapTargets asks TapPoint about each handler it meets. Covered controls thus drop out without
 * a separate test for covering.
 */
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"
#include "platform/ui/handler_search.h"
#include "platform/ui/ui_survey.h"

namespace quenvald {
namespace {

using Entry = UiSurvey::Entry;

constexpr float Faintest = 1.0f / 255;

Rect HitRect(const Entry& entry) {
    const Rect& rect = entry.element->LocalRect();
    return entry.graphic ? entry.graphic->hitPadding.Grow(rect) : rect;
}

bool IsInView(const Entry& entry) {
    return entry.alpha >= Faintest && entry.element->WorldRect().Overlaps(entry.clip);
}

// The two alphas count as a product: 0.05 on the groups and 0.05 on the graphic give 0.0025, below
// 1/255, though each alone would pass.
bool IsVisible(const Entry& entry) {
    return entry.graphic && entry.alpha * entry.graphic->color.a >= Faintest && IsInView(entry);
}

bool ReactsToPress(const SceneObject& object) {
    bool reacts = false;
    ForEachRunning<PressHandler>(object, [&](PressHandler& handler) {
        const auto* selectable = dynamic_cast<Selectable*>(&handler);
        // A handler that is not a Selectable has no interactable state to ask, so it counts as
        // reacting.
        reacts |= !selectable || selectable->IsInteractable();
    });
    return reacts;
}

// Tries the middle of an area, then a lattice of points from there out to its edges.
template <class Predicate>
std::optional<Vec2> FindPoint(const Rect& area, Predicate accepts) {
    // Seven stops on each axis make at most 49 tries. In an area 100 wide, x runs through 50, 30,
    // 70, 15, 85, 2 and 98.
    constexpr std::array Stops{0.5f, 0.3f, 0.7f, 0.15f, 0.85f, 0.02f, 0.98f};
    if (area.IsEmpty()) return {};
    for (const float y : Stops) {
        for (const float x : Stops) {
            const Vec2 point = area.min + area.Size() * Vec2(x, y);
            if (accepts(point)) return point;
        }
    }
    return {};
}

}  // namespace

SceneObject* UiSurvey::HitTest(Vec2 point) const {
    // Entries lie from back to front, so the walk runs backwards and the first hit is the
    // frontmost.
    for (auto entry = _entries.rbegin(); entry != _entries.rend(); ++entry) {
        if (!entry->takesTaps || !entry->clip.Contains(point)) continue;
        SceneObject& object = entry->element->Object();
        const Affine toLocal = object.ToWorld().Inverse();
        // Tests in the element's own space, so a rotated element is hit by its true shape and not
        // by its bounds.
        if (toLocal.Determinant() != 0 && HitRect(*entry).Contains(toLocal.MapPoint(point))) return &object;
    }
    return nullptr;
}

bool UiSurvey::IsOnScreen(const SceneObject& object) const {
    return std::ranges::any_of(_entries, [&](const Entry& entry) {
        return entry.element->Object().IsInside(object) && (IsVisible(entry) || (entry.takesTaps && IsInView(entry)));
    });
}

std::vector<Graphic*> UiSurvey::VisibleGraphics() const {
    std::vector<Graphic*> graphics;
    for (const Entry& entry : _entries) {
        if (IsVisible(entry)) graphics.push_back(entry.graphic);
    }
    return graphics;
}

std::optional<Vec2> UiSurvey::TapPoint(const SceneObject& object) const {
    const bool handlesPresses = HasRunning<PressHandler>(object);
    const auto reaches = [&](Vec2 point) {
        SceneObject* hit = HitTest(point);
        const SceneObject* target = NearestWith<PressHandler>(hit);
        // An object that handles presses must be the nearest handler itself; a button nested in it
        // does not count.
        if (handlesPresses) return target == &object;
        // Otherwise the hit may lie inside the object, as with a holder, or share the nearest
        // handler above it, as with a label on a button.
        return (hit && hit->IsInside(object)) || (target && target == NearestWith<PressHandler>(object.Parent()));
    };
    // What takes taps comes first, so that a holder's button is preferred to its decoration.
    for (const bool takesTaps : {true, false}) {
        for (const Entry& entry : _entries) {
            const SceneObject& part = entry.element->Object();
            if (entry.takesTaps != takesTaps || !part.IsInside(object)) continue;
            // These bounds may be larger than a rotated element, which is why each point still has
            // to pass the test.
            const Rect area = part.ToWorld().MapBounds(HitRect(entry)).Intersection(entry.clip);
            if (const std::optional<Vec2> point = FindPoint(area, reaches)) return point;
        }
    }
    return {};
}

std::vector<TapTarget> UiSurvey::TapTargets() const {
    std::vector<TapTarget> targets;
    std::vector<const SceneObject*> tried;
    for (const Entry& entry : _entries) {
        SceneObject* object = entry.takesTaps ? NearestWith<PressHandler>(&entry.element->Object()) : nullptr;
        if (!object || std::ranges::find(tried, object) != tried.end()) continue;
        // Noted before the outcome is known, so that a handler with many parts is searched for
        // once, even if in vain.
        tried.push_back(object);
        const std::optional<Vec2> point = ReactsToPress(*object) ? TapPoint(*object) : std::nullopt;
        // The rectangle is that of the backmost part that led to this handler, which need not be
        // the handler's own.
        if (point) targets.push_back({object, entry.element->Object().ToWorld().MapBounds(HitRect(entry)), *point});
    }
    return targets;
}

}  // namespace quenvald
