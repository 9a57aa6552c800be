#pragma once

#include <vector>

#include "framework/views/ui_view_controller.h"
#include "platform/audio/audio_clip.h"
#include "platform/scene/world.h"
#include "progression/rewards/chest_drop.h"
#include "progression/rewards/reward_info.h"

namespace quenvald {

class Animator;
class AudioSource;
class CanvasGroup;
class Database;
class Label;
class RectTransform;

// Presents rewards that the player has been granted already: a chest waits for a tap, opens, and drops one line for
// each reward into a list. It changes no progression, so quitting in the middle of it loses nothing.
class ChestOpeningController final : public UIViewController {
public:
    struct Parameters {
        // Null for the default model.
        const TemplateAsset* ChestTemplate = nullptr;
        std::vector<quenvald::RewardInfo> RewardInfo;
    };

    RectTransform* chestVisualParent = nullptr;
    RectTransform* chestStartPositionTarget = nullptr;
    RectTransform* chestEndPositionTarget = nullptr;
    float chestMoveDuration = 0.25f;
    float rewardFlashDuration = 0.8f;
    float rewardBackerAlpha = 0.2f;
    Label* tapToOpenText = nullptr;
    CanvasGroup* contentCanvasGroup = nullptr;
    RectTransform* rewardListContainer = nullptr;
    Template rewardLineTemplate;
    // It takes no taps until the screen may be closed.
    CanvasGroup* exitButton = nullptr;
    SceneObject* fullscreenButton = nullptr;
    const TemplateAsset* defaultChestTemplate = nullptr;
    AudioSource* audioSource = nullptr;
    AudioClip SFX_OpenChest;
    AudioClip SFX_RewardSimple;
    AudioClip SFX_RewardGood;
    AudioClip SFX_Whoosh;

    void Construct(const GearRegistry& gearRegistry, const Database& database, const LocalizationManager& localizer);

    void OnScreenTap();
    void OnExitButtonTap() { Hide(); }

private:
    void OnInitialized() override { Reset(); }
    void OnShow(const std::any& param) override;
    void OnHide() override { Reset(); }

    void Reset();
    void ListElements(const std::vector<RewardInfo>& rewards);
    Routine OpenChest();
    void DropLine(const ChestDropElement& element);

    Handle<SceneObject> _chestVisualObject;
    Handle<Animator> _chestAnimator;
    bool _hasOpenChest = false;

    const GearRegistry* _gearRegistry = nullptr;
    const Database* _database = nullptr;
    const LocalizationManager* _localizer = nullptr;
    std::vector<ChestDropElement> _chestDropElements;
};

}  // namespace quenvald
