/*
 * Runs the reward reveal, from a waiting chest to a list that can be dismissed. OnShow turns the
 * rewards into list elements and sets up a new chest; the first tap starts OpenChest, a coroutine
 * that times the opening, the chest's move, the lines and the exit button. Reset restores the
 * closed state on initialization and on each hide, and OnShow relies on that. Construct has to
 * come before OnShow, which reads the database while listing.
 */
#include "screens/reward_reveal/chest_opening_controller.h"

#include "framework/catalog/asset_manager.h"
#include "framework/catalog/database.h"
#include "framework/catalog/template_asset.h"
#include "framework/localization/localization_manager.h"
#include "framework/utilities/transform_utils.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/core/random.h"
#include "platform/text/label.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_tweens.h"
#include "progression/catalog/database_config.h"
#include "progression/catalog/gear_data.h"
#include "progression/catalog/loot_data.h"
#include "screens/reward_reveal/chest_model_data.h"
#include "screens/reward_reveal/chest_opening_line_ui.h"

namespace quenvald {
namespace {

constexpr float PromptFadeSeconds = 0.2f;
constexpr float SecondsBeforeSound = 0.09f;
// With the wait before the sound, the chest starts to move 1.09 seconds after Open is played, just
// past that clip's last key at 1.0.
constexpr float OpeningSeconds = 1;
// Of the chest's move.
constexpr float ContentDelayShare = 0.25f;
constexpr float SecondsPerReward = 0.5f;
// A finger that is still tapping the chest must not dismiss the list.
constexpr float SecondsBeforeClosing = 0.25f;

}  // namespace

void ChestOpeningController::Construct(const GearRegistry& gearRegistry, const Database& database,
                                       const LocalizationManager& localizer) {
    _gearRegistry = &gearRegistry;
    _database = &database;
    _localizer = &localizer;
}

void ChestOpeningController::OnScreenTap() {
    // Sets the flag and tests its old value in one step, so a second tap cannot start a second
    // routine.
    if (std::exchange(_hasOpenChest, true)) return;
    fullscreenButton->SetActive(false);
    StartRoutine(OpenChest());
}

void ChestOpeningController::OnShow(const std::any& param) {
    const auto& parameters = std::any_cast<const Parameters&>(param);
    ListElements(parameters.RewardInfo);

    contentCanvasGroup->alpha = 0;
    // A fade left over from an earlier showing would otherwise compete with the new one for the
    // label's alpha.
    KillTweens(*tapToOpenText);
    TweenAlpha(*tapToOpenText, 1, PromptFadeSeconds).From(0.0f);
    audioSource->PlayOneShot(SFX_Whoosh);

    const TemplateAsset* model = parameters.ChestTemplate ? parameters.ChestTemplate : defaultChestTemplate;
    SceneObject& chest = Instantiate(model->Recipe(), &chestVisualParent->Object());
    // Placed by world position, since the target is a separate element from the chest's parent.
    chest.SetPosition(chestStartPositionTarget->Object().Position());
    _chestVisualObject = chest;
    _chestAnimator = chest.Get<Animator>();
}

void ChestOpeningController::Reset() {
    // The handles are let go before the chest they refer to is removed.
    _chestVisualObject = {};
    _chestAnimator = {};
    _hasOpenChest = false;
    TransformUtils::RemoveAllChildren(*chestVisualParent);
    TransformUtils::RemoveAllChildren(*rewardListContainer);
    fullscreenButton->SetActive(true);
    exitButton->Object().SetActive(false);
    exitButton->blocksTaps = false;
}

void ChestOpeningController::ListElements(const std::vector<RewardInfo>& rewards) {
    ChestDrop drop;
    for (const RewardInfo& reward : rewards) {
        const DataAsset* item = _database->Current().assetManager.GetAsset(reward.rewardId);
        // Rewards that are not reward items get no line.
        if (IsRewardItem(item)) drop.AddElement({item, reward.quantity}, *_gearRegistry, *_localizer);
    }
    _chestDropElements = std::move(drop.elements);
}

Routine ChestOpeningController::OpenChest() {
    // A tap within 0.2 seconds of showing finds the prompt still fading in; that tween has to end
    // before the fade out begins.
    KillTweens(*tapToOpenText);
    TweenAlpha(*tapToOpenText, 0, PromptFadeSeconds);
    _chestAnimator->Play(ChestClip::Open);
    co_await Seconds(SecondsBeforeSound);

    audioSource->PlayOneShot(SFX_OpenChest);
    co_await Seconds(OpeningSeconds);

    // Not awaited, so it overlaps the move: at 0.25 seconds the fade starts after 0.0625 and ends
    // at 0.3125, when the first line has already dropped.
    TweenAlpha(*contentCanvasGroup, 1, chestMoveDuration).SetDelay(chestMoveDuration * ContentDelayShare);
    // Where the chest goes beside its parent does not change when the window is resized during the move.
    const Vec3 end = chestVisualParent->Object().WorldToLocal(chestEndPositionTarget->Object().Position());
    co_await TweenLocalPosition(*_chestVisualObject, end, chestMoveDuration);

    // The loop holds its place in the vector across each wait, so the elements must not be
    // replaced while the routine runs. ListElements is where they are assigned.
    for (const ChestDropElement& element : _chestDropElements) {
        // The hop's last key is at 0.38 seconds, so it is over before the next reward restarts it
        // at 0.5.
        _chestAnimator->Play(ChestClip::Drop);
        DropLine(element);
        // An even random choice for variety; it does not reflect the reward's rarity.
        audioSource->PlayOneShot(Random::Cosmetic().Value() > 0.5f ? SFX_RewardGood : SFX_RewardSimple);
        co_await Seconds(SecondsPerReward);
    }

    exitButton->Object().SetActive(true);
    co_await Seconds(SecondsBeforeClosing);
    exitButton->blocksTaps = true;
}

void ChestOpeningController::DropLine(const ChestDropElement& element) {
    SceneObject& object = Instantiate(rewardLineTemplate, &rewardListContainer->Object());
    // The newest line goes to the front of the list.
    object.SetSiblingIndex(0);

    const auto& line = object.Get<ChestOpeningLineUI>();
    line.gearIcon->sprite = element.icon;
    line.rewardText->SetText(element.title + " x " + std::to_string(element.quantity));
    line.rarityFrame->SetComponentEnabled(element.rarity != nullptr);
    line.rarityText->Object().SetActive(element.rarity != nullptr);

    // Without a rarity the line settles on the tint it was built with, so this has to be read
    // before the tween starts from white.
    Color settled = line.backer->color;
    if (const RarityData* rarity = element.rarity) {
        line.rarityFrame->sprite = rarity->gearFrame;
        line.rarityText->SetText(_localizer->GetTranslation(rarity->title));
        line.rarityText->color = rarity->color;
        settled = rarity->color.WithAlpha(rewardBackerAlpha);
    }
    TweenColor(*line.backer, settled, rewardFlashDuration).From(White).SetEase(Ease::InQuad);
}

}  // namespace quenvald
