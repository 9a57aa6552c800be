/*
 * Plays the game as someone would who finds things by name, reads the screen and has one finger. A
 * name is first matched against the active objects, then a survey of the UI tells where one of
 * them can be touched, and that point goes to the gestures as a fraction of the screen. Surveys
 * are taken anew for each question, so an answer holds only until the next step.
 */
#include "playtest/tester.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "platform/graphics/camera.h"
#include "platform/graphics/picture_library.h"
#include "platform/graphics/sprite_renderer.h"
#include "platform/scene/world.h"
#include "platform/storage/json.h"
#include "platform/text/label.h"
#include "platform/text/world_label.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/ui.h"
#include "screens/tutorials/hand_pointer.h"

namespace quenvald {
namespace {

// Matches a path from its end upwards. "Menu/Play" needs a Play whose direct parent is Menu;
// "Menu//Play" allows any number of levels in between. For the latter, the cut at the last slash
// leaves "Menu/", and the slash at its end is the sign to try every ancestor.
bool IsNamed(const SceneObject* object, std::string_view name) {
    // The path still has names left, but there is no parent above to carry them.
    if (!object) return false;
    const std::size_t slash = name.rfind('/');
    if (slash == std::string_view::npos) return object->name == name;
    if (object->name != name.substr(slash + 1)) return false;

    const std::string_view above = name.substr(0, slash);
    if (!above.ends_with('/')) return IsNamed(object->Parent(), above);
    for (const SceneObject* ancestor = object->Parent(); ancestor; ancestor = ancestor->Parent()) {
        if (IsNamed(ancestor, above.substr(0, above.size() - 1))) return true;
    }
    return false;
}

void CollectActive(const SceneObject& parent, std::string_view name, std::vector<SceneObject*>& found) {
    for (const auto& child : parent.Children()) {
        // Leaves out everything below an inactive object too, so what is found is active all the
        // way up. Parents come before their children, and this order decides which of several
        // namesakes is used.
        if (!child->IsActiveSelf()) continue;
        if (IsNamed(child.get(), name)) found.push_back(child.get());
        CollectActive(*child, name, found);
    }
}

std::vector<SceneObject*> ActiveObjectsNamed(std::string_view name) {
    std::vector<SceneObject*> found;
    // The current scene's objects come ahead of the lasting ones, so they win when names are
    // equal.
    CollectActive(SceneRoot(), name, found);
    CollectActive(TheWorld().LastingRoot(), name, found);
    return found;
}

bool IsSeenInWorld(const Renderer* renderer) {
    const Camera* camera = Camera::Main();
    if (!camera || !renderer->IsActiveAndEnabled()) return false;
    const Vec3 position = renderer->Object().Position();
    // Only the object's position counts, at its own depth: a wide sprite whose position lies just
    // outside the view is not seen, even if its edge is.
    return camera->VisibleArea(position.z).Contains(position);
}

std::optional<Vec2> FindTapPoint(std::string_view name) {
    const UiSurvey survey = App().ui->Survey();
    for (const SceneObject* object : ActiveObjectsNamed(name)) {
        // A namesake that cannot be touched is passed over, so the point may belong to a later
        // object than the one FindActive returns.
        if (const auto point = survey.TapPoint(*object)) return point;
    }
    return std::nullopt;
}

const Selectable* ControlAt(Vec2 point) {
    const SceneObject* touched = App().ui->Survey().HitTest(point);
    // The topmost thing at a point may be a part of a control, such as the label on a button, so
    // the control is looked for among its parents.
    return touched ? touched->FindInParents<Selectable>() : nullptr;
}

std::optional<Vec2> FindHandPoint() {
    const auto* hand = FindComponent<HandPointer>();
    if (!hand || !hand->IsActiveAndEnabled()) return std::nullopt;
    const Selectable* control = ControlAt(hand->Fingertip());
    // A hand over something that does not react yet counts as no hand, which keeps TapHand
    // waiting.
    return control && control->IsInteractable() ? std::optional(hand->Fingertip()) : std::nullopt;
}

template <class Holder>
void ReadPicturesOf() {
    for (const Holder* holder : FindComponents<Holder>()) {
        if (holder->sprite && holder->IsActiveAndEnabled()) Pictures().Info(holder->sprite);
    }
}

}  // namespace

void Tester::CheckPictures() const {
    ReadPicturesOf<Image>();
    ReadPicturesOf<SpriteRenderer>();
}

void Tester::Seed(std::uint64_t seed) {
    entropy = RandomGenerator(seed);
    // Gestures draw from a generator of their own, so the number of draws they make does not shift
    // the sequence of `entropy`. The same seed still fixes both.
    whim = RandomGenerator(entropy.NextBits());
}

void Tester::AdvanceClocks(TimeSpan span) {
    _clocksMovedOn = _clocksMovedOn + span;
    Simulation::AdvanceClocks(span);
}

void Tester::Start() {
    Launch(settings);
    StartGame(options);
    Step();
}

void Tester::Tap(std::string_view name) {
    TapAt(TapPlace(name));
}

void Tester::Hold(std::string_view name) {
    Press(TapPlace(name));
}

void Tester::TapHand() {
    // Ten seconds at 60 frames a second. The hand is looked for before each step, so one that is
    // already there is tapped at once.
    constexpr int MostFrames = 600;
    for (int frame = 0; frame < MostFrames; ++frame) {
        if (const auto point = FindHandPoint()) {
            TapAt(Fraction(*point));
            return Wait(0.5f);
        }
        Step();
    }
    throw PlayError("no hand points at anything that reacts: " + Dump());
}

void Tester::ScrollTo(std::string_view name) {
    const Handle<SceneObject> object = FindActive(name);
    const Handle<ScrollView> list = object ? object->FindInParents<ScrollView>() : nullptr;
    if (!list) throw PlayError(fmt::format("no list holds {}", name));

    const Rect window = list->Viewport().WorldRect();
    // A drag starts at the window's centre and goes at most 40% of its size either way, so the
    // finger stays inside the list.
    const Vec2 reach = window.Size() * 0.4f;
    const Vec2 along = list->AcceptsDrag(Axis::Vertical) ? Vec2(0, 1) : Vec2(1, 0);
    const auto centre = [&] { return object->Get<RectTransform>().WorldRect().Centre(); };
    constexpr float CloseEnough = 60;
    // Drags again and again by what is still missing. With a window 1000 high, an object 900 from
    // the centre needs drags of 400, 400 and 100, if the list follows the finger exactly.
    while (true) {
        const Vec2 before = centre();
        // Points from the object to the window's centre, the direction in which the content has to
        // move. Multiplying by `along` drops the axis that the list does not scroll on.
        const Vec2 way = glm::clamp(window.Centre() - before, -reach, reach) * along;
        if (glm::length(way) < CloseEnough) return;

        Press(Fraction(window.Centre()));
        for (int step = 1; step <= 10; ++step) {
            Move(Fraction(window.Centre() + way * (static_cast<float>(step) / 10)));
        }
        // A finger that rests before it lifts leaves the list no speed.
        Wait(0.3f);
        Release();
        // Lets the list come to rest, since the next line measures how far it has moved.
        Wait(0.6f);
        // Less than 15 units of movement means that the list is at its end. The object may then be
        // off centre, and that is no failure.
        if (glm::distance(centre(), before) < CloseEnough / 4) return;
    }
}

SceneObject* Tester::FindActive(std::string_view name) const {
    const std::vector<SceneObject*> found = ActiveObjectsNamed(name);
    return found.empty() ? nullptr : found.front();
}

bool Tester::Sees(std::string_view name) const {
    const UiSurvey survey = App().ui->Survey();
    const std::vector<SceneObject*> found = ActiveObjectsNamed(name);
    return std::any_of(found.begin(), found.end(), [&](const SceneObject* object) {
        const std::vector<Renderer*> renderers = object->FindAllInChildren<Renderer>();
        // Being on screen in the UI is enough, and so is one renderer in view, whether on the
        // object or below it.
        return survey.IsOnScreen(*object) || std::any_of(renderers.begin(), renderers.end(), IsSeenInWorld);
    });
}

// A point with no control under it counts as tappable, but one on a control that is not
// interactable does not.
bool Tester::CanTap(std::string_view name) const {
    const std::optional<Vec2> point = FindTapPoint(name);
    if (!point) return false;
    const Selectable* control = ControlAt(*point);
    return !control || control->IsInteractable();
}

bool Tester::Reads(std::string_view text) const {
    const std::vector<std::string> texts = VisibleTexts();
    // The text has to lie within a single label; words spread over two labels are not found.
    return std::any_of(texts.begin(), texts.end(), [&](const auto& seen) { return seen.find(text) != seen.npos; });
}

std::vector<std::string> Tester::VisibleTexts() const {
    std::vector<std::string> texts;
    for (const WorldLabel* label : FindComponents<WorldLabel>()) {
        // A fully transparent label in the world is in view but cannot be read, so its alpha is
        // checked as well.
        if (IsSeenInWorld(label) && label->color.a > 0) texts.push_back(label->PlainText());
    }
    for (const Graphic* graphic : App().ui->Survey().VisibleGraphics()) {
        if (const auto* label = dynamic_cast<const Label*>(graphic)) texts.push_back(label->PlainText());
    }
    std::erase(texts, "");
    return texts;
}

std::string Tester::Dump() const {
    Json targets = Json::array();
    for (const TapTarget& target : App().ui->Survey().TapTargets()) {
        targets.push_back({{"name", target.object->Path()},
                           {"x", RoundToInt(target.rect.min.x)},
                           {"y", RoundToInt(target.rect.min.y)},
                           {"w", RoundToInt(target.rect.Width())},
                           {"h", RoundToInt(target.rect.Height())}});
    }
    return DumpJson({{"scene", TheWorld().SceneName()}, {"texts", VisibleTexts()}, {"targets", targets}});
}

Vec2 Tester::TapPlace(std::string_view name) const {
    if (const auto point = FindTapPoint(name)) return Fraction(*point);
    // Tells apart an object that is seen but offers no point from one that is not seen at all.
    // Whether a control is interactable is not asked here, only in CanTap.
    throw PlayError(fmt::format("{} is {}", name, Sees(name) ? "covered, or takes no taps" : "not on screen"));
}

}  // namespace quenvald
