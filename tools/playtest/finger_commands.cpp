/*
 * Ties the script's words for touch input to the tester's gestures. The functions in the table
 * take their arguments from the line in the order it gives them and pass them on, so a wrong
 * argument shows up while the command runs. Press, move and release are separate commands on one
 * finger, which lets a script put waits between them.
 */
#include "playtest/commands.h"
#include "playtest/monkey.h"

namespace quenvald {

std::vector<Command> FingerCommands() {
    return {
        {"wait", "S", "lets S seconds pass", [](Tester& tester, Words& words) { tester.Wait(words.Amount()); }},
        {"press", "X Y", "puts the finger down, in fractions of the screen from its lower left",
         [](Tester& tester, Words& words) { tester.Press(words.Place()); }},
        {"move", "X Y", "moves the finger", [](Tester& tester, Words& words) { tester.Move(words.Place()); }},
        {"release", "", "lifts the finger", [](Tester& tester, Words&) { tester.Release(); }},
        {"drag", "X Y X Y", "swipes from one place to another",
         [](Tester& tester, Words& words) {
             // Read in a statement of its own, because C++ leaves open in which order a call's
             // arguments are evaluated. With both reads inside the call, "drag 0.1 0.2 0.8 0.9"
             // could swipe from 0.8 0.9 to 0.1 0.2.
             const Vec2 from = words.Place();
             tester.Drag(from, words.Place());
         }},
        {"tap", "NAME", "taps an object, named by the end of its path; fails when it is hidden or covered",
         [](Tester& tester, Words& words) { tester.Tap(words.Rest()); }},
        {"tap-hand", "", "waits up to 10 s until a tutorial's hand points at something, and taps there",
         [](Tester& tester, Words&) { tester.TapHand(); }},
        {"hold", "NAME", "puts the finger on an object and leaves it there",
         [](Tester& tester, Words& words) { tester.Hold(words.Rest()); }},
        {"scroll-to", "NAME", "drags the list that holds an object until that is in view",
         [](Tester& tester, Words& words) { tester.ScrollTo(words.Rest()); }},
        {"monkey", "N", "makes N random gestures, mostly on things that react",
         [](Tester& tester, Words& words) { Monkey(tester).Play(TruncateToInt(words.Amount())); }},
    };
}

}  // namespace quenvald
