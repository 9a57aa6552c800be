#pragma once

#include "platform/scene/component.h"

namespace quenvald {

class Agent;
class HpBarRenderer;
class TextField;

// Shows an enemy's hit points while it is being hit. What a run of hits has cost stays as a pale stretch until the
// hits let up, then drains away, and the bar goes.
class EnemyHpBar final : public Component {
public:
    Agent* agent = nullptr;
    // Its object holds the text too, and is switched off while the bar is hidden.
    HpBarRenderer* hpBar = nullptr;
    TextField* hpText = nullptr;
    float initFlashDelay = 0.25f;

    void TakeDamage(int damage);
    void ShowBar();
    void HideBar();
    void UpdateHpBar();

    void Enabled() override;
    void Disabled() override;

private:
    Routine FlashSequence();

    float _currentFlashDelay = 0;
    bool _isInFlashSequence = false;
};

}  // namespace quenvald
