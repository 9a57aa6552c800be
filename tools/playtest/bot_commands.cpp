/*
 * Offers the bot's skills as playtest commands. Each entry pairs a name and its help with a
 * handler that takes its arguments from the words and passes them to the bot, the climber, the
 * errands or the shortcuts. Handlers consume words as they read, so they must read in the order
 * that the usage text gives. Chapters, floors and difficulties are typed from 1 and passed on from
 * 0.
 */
#include <fmt/core.h>

#include "playtest/bot/bot.h"
#include "playtest/bot/career.h"
#include "playtest/bot/climber.h"
#include "playtest/bot/errands.h"
#include "playtest/commands.h"
#include "playtest/shortcuts.h"

namespace quenvald {
namespace {

// The style is optional and comes last, so having no words left means normal play. Any word but
// the two known ones is an error.
BotStyle ReadStyle(Words& words) {
    if (words.AtEnd()) return BotStyle::Plays;
    const std::string style = words.Word();
    if (style == "still") return BotStyle::Still;
    if (style == "idle") return BotStyle::Idle;
    throw PlayError("expected still or idle");
}

BotReport PlayForSeconds(Tester& tester, Words& words) {
    const float seconds = words.Amount();
    return Autoplay(tester, {.seconds = seconds, .style = ReadStyle(words)});
}

void PlayUntil(Tester& tester, Words& words) {
    const std::string name = words.Word();
    const BotReport report = Autoplay(tester, {.until = name, .style = ReadStyle(words)});
    // The bot may stop without having met the object, so the screen decides, and the report goes
    // into the error to show how the play went.
    if (!tester.Sees(name)) throw PlayError(fmt::format("{} never showed: {}", name, report.ToJson()));
}

int ReadInt(Words& words) {
    return TruncateToInt(words.Amount());
}

void ReadOutfit(Tester& /*tester*/, Words& words) {
    const int level = ReadInt(words);
    std::vector<std::string> gearAndTalents;
    // Takes everything to the end of the line; with no names, only the level is passed on with an
    // empty list.
    while (!words.AtEnd()) {
        gearAndTalents.push_back(words.Word());
    }
    Outfit(level, gearAndTalents);
}

void ReadChapter(Tester& tester, Words& words) {
    // Read in a statement of its own because C++ does not fix the order in which arguments are
    // evaluated; two reads inside the call could swap chapter and difficulty. Typed 3 2 becomes 2,
    // 1.
    const int chapter = ReadInt(words);
    EnterChapter(tester, chapter - 1, ReadInt(words) - 1);
}

void PlayCareer(Tester& tester, Words& words) {
    const int first = ReadInt(words);
    const int last = ReadInt(words);
    const int difficulty = words.AtEnd() ? 1 : ReadInt(words);
    // Both ends are included, and a first chapter beyond the last plays nothing.
    for (int chapter = first; chapter <= last; ++chapter) {
        fmt::print("{}\n", WinChapter(tester, chapter - 1, difficulty - 1).ToJson());
        // Flushed after each chapter, so that a reader on a pipe gets each result as it comes and
        // keeps the earlier ones if a later chapter throws.
        std::fflush(stdout);
    }
}

}  // namespace

// autoplay and autoplay-report share PlayForSeconds and differ only in whether the report is
// printed.
std::vector<Command> BotCommands() {
    return {
        {"autoplay", "S [still|idle]",
         "the bot plays until the menu is up or S seconds have passed; still never moves, idle never shoots either",
         [](Tester& tester, Words& words) { PlayForSeconds(tester, words); }},
        {"autoplay-until", "NAME [still|idle]", "the same until an object is on screen; fails if it never is",
         PlayUntil},
        {"autoplay-report", "S [still|idle]", "as autoplay, and prints one JSON line on how each fight went",
         [](Tester& tester, Words& words) { fmt::print("{}\n", PlayForSeconds(tester, words).ToJson()); }},
        {"climb-until", "NAME", "from the menu, levels up, dresses and climbs again until it comes back to that object",
         [](Tester& tester, Words& words) { ClimbUntil(tester, words.Rest()); }},
        {"outfit", "LEVEL [GEAR|TALENT]...", "sets the hero's level, equips gear and raises talents, for the next run",
         ReadOutfit},
        {"enter-chapter", "N DIFFICULTY", "starts a fresh run, free and without tutorials; both count from 1",
         ReadChapter},
        {"errands", "", "in the menu, claims all that is due and spends all that it can",
         [](Tester& tester, Words&) { Errands(tester).RunAll(); }},
        {"career", "FIRST LAST [DIFFICULTY]",
         "wins these chapters as a player who spends only what is earned, and prints one JSON line for each",
         PlayCareer},
        {"enter-floor", "N", "the same for an endless floor",
         [](Tester& tester, Words& words) { EnterFloor(tester, ReadInt(words) - 1); }},
    };
}

}  // namespace quenvald
