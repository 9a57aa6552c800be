#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/signal.h"
#include "platform/graphics/sprite.h"
#include "platform/ui/rect_transform.h"

namespace quenvald {

class Button;
class GearContainer;
class GearProgressBar;
class GearTypeData;
class Label;
class NotificationController;

// The place of one gear type: filled with what is equipped there, empty, or locked until a tower is cleared.
class EquipmentSlotController final : public UiComponent {
public:
    // Only for a filled slot.
    Signal<EquipmentSlotController&> OnSlotClicked;
    Signal<> onEmptySlotClicked;

    const GearTypeData* gearTypeData = nullptr;
    GearContainer* slot = nullptr;
    Label* titleText = nullptr;
    // The first texts of these two are their formats.
    Label* levelText = nullptr;
    Label* lockedText = nullptr;
    Button* button = nullptr;
    NotificationController* notification = nullptr;
    GearProgressBar* gearProgressBar = nullptr;
    SceneObject* lockedPanel = nullptr;

    bool IsFilled() const { return _isFilled; }

    void SetIcon(Sprite icon);
    void SetProgress(int current, int required);
    void SetProgressVisible(bool visible);
    void SetLabel(std::string_view title);
    void SetLevel(int level);
    void Lock(int chapterNumber);
    void HideLock() { lockedPanel->SetActive(false); }

    void Created() override;

private:
    void OnButtonClicked();

    std::optional<std::string> _levelLabel;
    std::optional<std::string> _lockedLabel;
    bool _isFilled = false;
};

}  // namespace quenvald
