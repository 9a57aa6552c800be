#include <algorithm>

#include <fmt/core.h>
#include <malloc.h>

#include "endure/ordeals.h"
#include "playtest/bot/bot.h"
#include "playtest/game_service.h"
#include "playtest/players.h"
#include "playtest/shortcuts.h"
#include "progression/profile/player_profile.h"

#ifdef __SANITIZE_ADDRESS__
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace quenvald {
namespace {

constexpr int MostGrowthInPercent = 5;
constexpr float SecondsOfFighting = 20;

int HeapInKilobytes() {
#ifdef __SANITIZE_ADDRESS__
    return static_cast<int>(__sanitizer_get_current_allocated_bytes() / 1024);
#else
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<int>((heap.uordblks + heap.hblkhd) / 1024);
#endif
}

// Fights for a while, gives up, and goes back to the menu through the end screen.
void PlayRun(Trial& trial, int kind) {
    if (kind % 2 == 0) {
        EnterChapter(trial, 1 + kind / 2, 0);
    } else {
        EnterFloor(trial, Service<PlayerProfile>().LastEndlessFloorCompleted());
    }
    Autoplay(trial, {.seconds = SecondsOfFighting});
    App().Draw();
    const BotReport end = Autoplay(trial, {.style = BotStyle::Idle});
    if (end.stop != BotReport::Stop::InMenu) throw PlayError("the run does not end: " + end.ToJson());
    trial.Wait(2);
    App().Draw();
}

}  // namespace

Ordeal MemoryOrdeal(int runs) {
    const auto run = [runs](Trial& trial) {
        // Files in memory would count as growth.
        trial.UseDataFolder(trial.folder);
        StartAs(trial, Player::Middling);

        // The later runs repeat the first few, so that they need no picture or sound that is not cached by then.
        const int firstFew = std::clamp(runs / 10, 2, 10);
        int early = 0;
        for (int done = 0; done < runs;) {
            PlayRun(trial, done % firstFew);
            if (++done == firstFew) early = HeapInKilobytes();
        }
        const int late = HeapInKilobytes();
        trial.Count(fmt::format("kB of heap after {} runs", firstFew), early);
        trial.Count(fmt::format("kB of heap after {} runs", runs), late);
        if ((late - early) * 100 > early * MostGrowthInPercent) {
            throw PlayError(fmt::format("the heap grew from {} kB to {} kB", early, late));
        }
    };
    return {run, 60 + runs * 30};
}

}  // namespace quenvald
