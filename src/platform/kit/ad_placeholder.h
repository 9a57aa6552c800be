#pragma once

#include <vector>

#include "platform/kit/meters.h"
#include "platform/sdk/pellix_stand_in.h"

namespace quenvald::kit {

// What plays in place of an advertisement: the game's treasures circling its emblem for a few real seconds. It ends by
// itself as watched, or by its close button as skipped.
class AdPlaceholder final : public Component {
public:
    static constexpr float Duration = 5;

    explicit AdPlaceholder(PellixStandIn& pellix) : _pellix(&pellix) {}

    Image* progress = nullptr;
    Label* countdown = nullptr;
    SceneObject* rewardHint = nullptr;
    std::vector<RectTransform*> treasures;
    // Kept below any notch.
    std::vector<RectTransform*> topControls;

    void Show(AdKind kind);
    void Skip() { Finish(false); }

    void Update() override;

private:
    void ShowMoment();
    void Finish(bool watchedToEnd);

    PellixStandIn* _pellix;
    float _elapsed = 0;
};

AdPlaceholder& BuildAdPlaceholder(SceneObject& canvas, PellixStandIn& pellix);

}  // namespace quenvald::kit
