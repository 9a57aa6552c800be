#pragma once

#include "framework/views/ui_view_controller.h"

namespace quenvald {

class Button;
class CurrencyTypeData;
class PlayerRegistry;
class StatInfoController;

// The currency bar's counter of a currency that is bought. Where the shop can be reached it wears a plus, and a tap
// asks for more.
class CurrencyInfoController final : public UIViewController {
public:
    Signal<const CurrencyTypeData&> OnAddMore;

    const CurrencyTypeData* currencyType = nullptr;
    StatInfoController* statInfoController = nullptr;
    Button* addMoreButton = nullptr;
    SceneObject* icon = nullptr;
    SceneObject* plusIcon = nullptr;

    void Construct(PlayerRegistry& playerRegistry) { _playerRegistry = &playerRegistry; }
    void CanAddMore(bool value);

private:
    void OnInitialized() override;
    void OnShow(const std::any& /*param*/) override { Redraw(); }
    void OnDestroyed() override;

    void Redraw();
    void OnClick();

    PlayerRegistry* _playerRegistry = nullptr;
    bool _canAddMore = false;
};

}  // namespace quenvald
