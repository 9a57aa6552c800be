/*
 * Offers the playtest commands that check the game or show its state. A check says nothing when it
 * holds and throws PlayError when it does not, usually with what was found instead. Two things
 * last from one command to the next: the tester's tally of sounds, which the sounds command
 * empties, and the remembered hero sheet. Scripts therefore depend on the order in which they use
 * these commands.
 */
#include <cstdio>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "platform/app/application.h"
#include "platform/graphics/display.h"
#include "platform/scene/world.h"
#include "platform/text/label.h"
#include "platform/ui/ui.h"
#include "playtest/audit.h"
#include "playtest/commands.h"
#include "playtest/hero_sheet.h"

namespace quenvald {
namespace {

// In seconds. The help text of await states the same number, so change both together.
constexpr float Patience = 30;

// The error lists the visible texts, so that a failed script shows which screen it was really on.
void Expect(bool holds, const Tester& tester) {
    if (!holds) throw PlayError(fmt::format("not so; the screen reads: {}", fmt::join(tester.VisibleTexts(), " | ")));
}

void Await(Tester& tester, Words& words) {
    const std::string name = words.Rest();
    constexpr float Glance = 0.1f;
    // Looks ten times a second and adds up the time it asked for, about 300 waits at most. An
    // object that can be tapped already costs no wait.
    for (float waited = 0; !tester.CanTap(name) && waited < Patience; waited += Glance) {
        tester.Wait(Glance);
    }
    // The loop ends on success and on running out of patience alike, so this second look tells
    // them apart.
    Expect(tester.CanTap(name), tester);
}

// What an object and all that it holds show on screen, in drawing order, one blank between two texts.
std::string TextOf(const SceneObject& object) {
    std::vector<std::string> texts;
    // Goes through all visible graphics and climbs from each label to its parents, instead of
    // descending from the object, because this keeps the drawing order.
    for (const Graphic* graphic : App().ui->Survey().VisibleGraphics()) {
        const auto* label = dynamic_cast<const Label*>(graphic);
        // Empty labels are left out, as they would put two blanks in a row into the result.
        if (!label || label->PlainText().empty()) continue;
        // The climb starts at the label's own object, so naming a label directly works as well.
        for (const SceneObject* holder = &label->Object(); holder; holder = holder->Parent()) {
            if (holder != &object) continue;
            texts.push_back(label->PlainText());
            break;
        }
    }
    return fmt::to_string(fmt::join(texts, " "));
}

void ExpectTextOf(Tester& tester, Words& words) {
    const std::string name = words.Word();
    const std::string text = words.Rest();
    // Looked up only if it is seen, so an object that is active but not on screen is reported as
    // missing.
    const SceneObject* object = tester.Sees(name) ? tester.FindActive(name) : nullptr;
    if (!object) throw PlayError(fmt::format("{} is not on screen", name));
    const std::string shown = TextOf(*object);
    // The whole text must match, unlike expect-text, which is content with a part. An object
    // holding the labels Level and 3 reads "Level 3", and "Level" alone fails.
    if (shown != text) throw PlayError(fmt::format("{} reads \"{}\"", name, shown));
}

void Audit(Tester& /*tester*/, Words& /*words*/) {
    const std::vector<std::string> faults = AuditScreen();
    // All faults go into one error, a line for each, so one run shows the complete list.
    if (!faults.empty()) throw PlayError(fmt::to_string(fmt::join(faults, "\n")));
}

void ExpectSound(Tester& tester, Words& words) {
    const std::string clip = words.Rest();
    // Being in the tally is enough, however often the sound began. Run this before sounds, which
    // clears it.
    if (!tester.audio.tally.contains(clip)) throw PlayError(fmt::format("{} has not sounded", clip));
}

// Since the last time, or the start.
void Sounds(Tester& tester, Words& /*words*/) {
    std::vector<std::string> counts;
    for (const auto& [path, times] : tester.audio.tally)
        counts.push_back(fmt::format("\"{}\": {}", path, times));
    // Doubled braces print as single ones, so two taps give {"ui/tap": 2} and an empty tally gives
    // {}.
    fmt::print("{{{}}}\n", fmt::join(counts, ", "));
    std::fflush(stdout);
    // Cleared only after printing, so the next count starts from here.
    tester.audio.tally.clear();
}

// Outlives restarts, so that a resumed run can be held against the one that was closed.
std::string& RememberedSheet() {
    // Built at the first call and kept until the process ends. The function returns a reference so
    // that remember-sheet can assign through it.
    static std::string sheet;
    return sheet;
}

void ExpectSameSheet(Tester& /*tester*/, Words& /*words*/) {
    // Taken once, so that the sheet in the error is the very one that was compared. It means
    // something only after remember-sheet has run.
    const std::string sheet = HeroSheet();
    if (sheet != RememberedSheet()) {
        throw PlayError(fmt::format("the hero was\n    {}\nand is\n    {}", RememberedSheet(), sheet));
    }
}

void Dump(Tester& tester, Words& /*words*/) {
    fmt::print("{}\n", tester.Dump());
    // Whoever drives the game through a pipe is waiting for this line.
    std::fflush(stdout);
}

}  // namespace

// The expect commands look once, at the moment they run; await is the one that gives the game
// time. After an action that takes a while, await should come first.
std::vector<Command> CheckCommands() {
    return {
        {"expect", "NAME", "fails unless the object is on screen",
         [](Tester& tester, Words& words) { Expect(tester.Sees(words.Rest()), tester); }},
        {"expect-no", "NAME", "fails if the object is on screen",
         [](Tester& tester, Words& words) { Expect(!tester.Sees(words.Rest()), tester); }},
        {"expect-text", "TEXT", "fails unless a visible text contains this one",
         [](Tester& tester, Words& words) { Expect(tester.Reads(words.Rest()), tester); }},
        {"expect-text-of", "NAME TEXT",
         "fails unless what the object shows, its parts' texts joined by blanks, is this", ExpectTextOf},
        {"expect-no-text", "TEXT", "fails if a visible text contains this one",
         [](Tester& tester, Words& words) { Expect(!tester.Reads(words.Rest()), tester); }},
        {"expect-scene", "NAME", "fails unless this scene is loaded",
         [](Tester& tester, Words& words) { Expect(TheWorld().SceneName() == words.Word(), tester); }},
        {"await", "NAME", "waits up to 30 s until the object can be tapped and is not disabled", Await},
        {"remember-sheet", "", "notes the hero's stat sheet, abilities, bank and stage in the run that is on",
         [](Tester& /*tester*/, Words& /*words*/) { RememberedSheet() = HeroSheet(); }},
        {"expect-same-sheet", "", "fails unless the run that is on has the sheet that remember-sheet noted",
         ExpectSameSheet},
        {"audit", "", "fails on small targets, small or overflowing texts and raw text keys", Audit},
        {"expect-sound", "NAME", "fails unless the sound, like ui/tap, began since the last sounds command",
         ExpectSound},
        {"sounds", "", "prints how often each sound began since the last time, as one line of JSON", Sounds},
        {"dump", "", "prints the scene, its texts and its targets as one line of JSON", Dump},
        {"paint", "", "draws the screen as a window would, and keeps nothing",
         [](Tester& tester, Words&) { tester.Paint().Capture(); }},
        {"screenshot", "FILE", "writes a PNG", [](Tester& tester, Words& words) { tester.Screenshot(words.Rest()); }},
    };
}

}  // namespace quenvald
