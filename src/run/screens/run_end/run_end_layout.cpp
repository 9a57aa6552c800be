/*
 * Builds the two screens that end a run, lost or cleared. AddResult lays out what they share, from
 * the emblem to the way out, and fills the pointers that RunEndController uses later; each builder
 * then adds its own title, picture, light and sound. Wiring comes first and showing later: the
 * roots start hidden, and the controller's signals reach the effects and sounds that were
 * subscribed here.
 */
#include "framework/ads/ad_button_layout.h"
#include "framework/sound/feedback.h"
#include "platform/app/screen.h"
#include "platform/effects/ui_particles.h"
#include "platform/kit/kit.h"
#include "run/loot/acquired_loot_controller.h"
#include "run/loot/loot_layouts.h"
#include "run/screens/run_end/chapter_complete_controller.h"
#include "run/screens/run_end/game_over_controller.h"
#include "run/screens/screen_layouts.h"
#include "run/screens/view_root.h"

namespace quenvald {
namespace {

constexpr float ColumnWidth = 620;
constexpr float EmblemSize = 240;
constexpr float TileSize = 108;
constexpr Vec2 OfferSize{440, 104};
constexpr Vec2 ContinueSize{440, 120};

struct EndLook {
    Sprite emblem;
    Color light;
    const char* titleKey;
};

// Starts by itself when the screen is shown, and its rate keeps more coming after the first burst.
ParticleSettings Confetti() {
    using namespace kit::Palette;
    return {.sprite = "fx/confetti",
            .playOnEnable = true,
            .burst = 40,
            .rate = 16,
            .lifetime = {4, 6},
            .area = {ReferenceSize.x, 40},
            .direction = -90,
            .spread = 50,
            .speed = {120, 420},
            .gravity = 120,
            .drag = 0.5f,
            .size = {16, 28},
            .rotation = {0, 360},
            .spin = {-300, 300},
            .colors = {Gold, Sky, Green, Red, Cream}};
}

// With neither playOnEnable nor a rate, it waits for Play and gives a single burst of 28.
ParticleSettings CoinShower() {
    return {.sprite = "currency/soft",
            .burst = 28,
            .lifetime = {0.9f, 1.4f},
            .spread = 110,
            .speed = {450, 950},
            .gravity = 1700,
            .size = {40, 64},
            .spin = {-200, 200}};
}

// Must run before the view is shown, as OnInitialized subscribes to both buttons.
void AddResult(RunEndController& view, const EndLook& look, const HeroStats& heroStats, const Database& database) {
    RectTransform& column = AddCentreColumn(view.Object(), kit::Gap::Large, ColumnWidth);
    AddEmblem(column, look.emblem, look.light, EmblemSize);
    kit::AddRibbon(column, "Ribbon", look.titleKey, ColumnWidth);
    view.acquiredLootController = &AddAcquiredLoot(column, heroStats, database, TileSize);

    view.adButton = &AddAdButton(column, "DoubleCoins", "UI_Run_Double_Coins", OfferSize);
    // The button is its own group, so ShowResult hides the whole offer by switching this one
    // object off.
    view.adGroup = &view.adButton->Object();
    view.continueButton = &kit::AddButton(column, "Continue", "UI_Run_Continue", kit::Tone::Gold, ContinueSize).button;

    // Comes after the column among the view's children, so the coins fly over it.
    auto& shower = AddElement(view.Object(), "CoinShower").Add<UiParticles>(CoinShower());
    view.onCoinsDoubled.Subscribe(shower, [&shower] { shower.Play(); });
    BindFeedback(view.onCoinsDoubled, "ui/reward_good", HapticPattern::Success);
}

}  // namespace

GameOverController& BuildGameOver(SceneObject& canvas, const HeroStats& heroStats, const Database& database) {
    auto& view = AddDimmedViewRoot(canvas, "GameOver").Add<GameOverController>();
    const EndLook look{"run/heart_broken", kit::Palette::Lilac.WithAlpha(0.4f), "UI_Run_Game_Over"};
    AddResult(view, look, heroStats, database);
    view.heroStats = &heroStats;
    // Exists only once AddResult has made the loot list; OnShow writes the coins to it.
    view.rewardCurrency = view.acquiredLootController->softCurrencyText;
    BindFeedback(view.onFirstShow, "run/defeat", HapticPattern::Failure);
    return view;
}

ChapterCompleteController& BuildChapterComplete(SceneObject& canvas, const HeroStats& heroStats,
                                                const Database& database, GameMode mode) {
    SceneObject& root = AddDimmedViewRoot(canvas, "ChapterComplete");
    // Added ahead of AddResult's column, so the confetti falls behind it.
    AddElement(root, "Confetti").PlaceCentre(Anchor::Top, {0, 40}, Vec2(0)).Add<UiParticles>(Confetti());

    auto& view = root.Add<ChapterCompleteController>();
    // Any mode but the campaign gets the floor's title.
    const char* title = mode == GameMode::CAMPAIGN ? "UI_Run_Chapter_Complete" : "UI_Run_Floor_Complete";
    AddResult(view, {"nav/milestones", kit::Palette::Gold, title}, heroStats, database);
    BindFeedback(view.onFirstShow, "run/victory", HapticPattern::Success);
    return view;
}

}  // namespace quenvald
