#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/game.h"
#include "platform/host/simulation.h"

namespace quenvald {

// The game did not do what the script expected, or the script makes no sense.
class PlayError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The whole game on a simulated machine, with someone in front of it who sees only the screen and has only a finger.
// Objects are named by the end of their path: "Close", or "Refill/Frame/Close"; "Refill//Close" skips what is between.
class Tester : public Simulation {
public:
    AppSettings settings;
    GameOptions options{.controlGroupOnly = true};
    // What scripts name files relative to.
    std::string scriptFolder;
    // The tester's own whims, apart from the game's random numbers.
    RandomGenerator whim;

    void Seed(std::uint64_t seed);
    // As the simulation's, and keeps count, so that the bot can tell time played from time skipped.
    void AdvanceClocks(TimeSpan span);
    TimeSpan ClocksMovedOn() const { return _clocksMovedOn; }
    // Launches the game and runs its first frame. One that is still running crashes first.
    void Start();

    using Simulation::Tap;
    // These throw a PlayError that says what stood in the way.
    void Tap(std::string_view name);
    void Hold(std::string_view name);
    // Waits until a tutorial's hand points at something that reacts, taps there, and lets the menu answer.
    void TapHand();
    // Drags the list that holds the object until the object is in its middle, or the list is at its end.
    void ScrollTo(std::string_view name);

    // The first that is switched on, even if it is scrolled out of view; or null.
    SceneObject* FindActive(std::string_view name) const;
    bool Sees(std::string_view name) const;
    // Whether a tap would reach the object and find it enabled. Tap itself also goes to one that is disabled.
    bool CanTap(std::string_view name) const;
    // Whether any visible text contains this one.
    bool Reads(std::string_view text) const;
    // Without their tags, in drawing order, the world's first.
    std::vector<std::string> VisibleTexts() const;
    // One line of JSON: the scene, the visible texts and all that can be tapped.
    std::string Dump() const;
    // Throws the ContentError that drawing would, for a picture in use that is missing or broken.
    void CheckPictures() const;

    // From canvas units to the fractions of the screen that the finger takes.
    static Vec2 Fraction(Vec2 canvasPoint) { return canvasPoint / App().screen.CanvasSize(); }

private:
    Vec2 TapPlace(std::string_view name) const;

    TimeSpan _clocksMovedOn;
};

}  // namespace quenvald
