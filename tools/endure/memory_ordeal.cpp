#include <algorithm>
#include <string>

#include <fmt/core.h>
#include <malloc.h>

#include "endure/ordeals.h"
#include "platform/app/application.h"
#include "platform/graphics/graphics.h"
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
// Drawing each frame would show little more, and make the ordeal several times slower.
constexpr int FramesPerDrawing = 4;

int HeapInKilobytes() {
#ifdef __SANITIZE_ADDRESS__
    return static_cast<int>(__sanitizer_get_current_allocated_bytes() / 1024);
#else
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<int>((heap.uordblks + heap.hblkhd) / 1024);
#endif
}

// What a display would hold for the atlas's pages.
int TexturesInKilobytes() {
    return static_cast<int>(App().graphics->atlas.Pages().ByteCount() / 1024);
}

// Draws as a host does, only less often, so that the pictures of a fight are prewarmed in its first seconds, as in a
// game, and not a few a run. A display takes the atlas's new pixels into its textures in the frame that made them. Left
// to wait for one here, they would count as heap that the game does not hold; the textures are counted by themselves.
void DrawLikeAHost() {
    App().Draw();
    App().graphics->atlas.Pages().TakeUploads();
}

void CheckGrowth(const std::string& what, int early, int late) {
    if ((late - early) * 100 > early * MostGrowthInPercent) {
        throw PlayError(fmt::format("the {} grew from {} kB to {} kB", what, early, late));
    }
}

// Fights for a while, gives up, and goes back to the menu through the end screen.
void PlayRun(Trial& trial, int kind) {
    if (kind % 2 == 0) {
        EnterChapter(trial, 1 + kind / 2, 0);
    } else {
        EnterFloor(trial, Service<PlayerProfile>().LastEndlessFloorCompleted());
    }
    Autoplay(trial, {.seconds = SecondsOfFighting});
    const BotReport end = Autoplay(trial, {.style = BotStyle::Idle});
    if (end.stop != BotReport::Stop::InMenu) throw PlayError("the run does not end: " + end.ToJson());
    trial.Wait(2);
}

}  // namespace

Ordeal MemoryOrdeal(int runs) {
    const auto run = [runs](Trial& trial) {
        // Files in memory would count as growth.
        trial.UseDataFolder(trial.folder);
        StartAs(trial, Player::Middling);
        trial.afterEachFrame = [frame = 0]() mutable {
            if (++frame % FramesPerDrawing == 0) DrawLikeAHost();
        };

        // The later runs repeat the first few, so that they need no picture or sound that is not cached by then.
        const int firstFew = std::clamp(runs / 10, 2, 10);
        int earlyHeap = 0;
        int earlyTextures = 0;
        for (int done = 0; done < runs;) {
            PlayRun(trial, done % firstFew);
            if (++done == firstFew) {
                earlyHeap = HeapInKilobytes();
                earlyTextures = TexturesInKilobytes();
            }
        }
        const int lateHeap = HeapInKilobytes();
        const int lateTextures = TexturesInKilobytes();
        trial.Count(fmt::format("kB of heap after {} runs", firstFew), earlyHeap);
        trial.Count(fmt::format("kB of heap after {} runs", runs), lateHeap);
        trial.Count(fmt::format("kB of textures after {} runs", firstFew), earlyTextures);
        trial.Count(fmt::format("kB of textures after {} runs", runs), lateTextures);
        CheckGrowth("heap", earlyHeap, lateHeap);
        CheckGrowth("textures", earlyTextures, lateTextures);
    };
    return {run, 60 + runs * 30};
}

}  // namespace quenvald
