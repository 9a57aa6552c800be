#pragma once

#include "framework/views/ui_view_controller.h"

namespace quenvald {

class Label;
class LocalizationManager;

// Covers a page that needs server time for as long as there is none.
class ConnectionErrorController final : public UIViewController {
public:
    Label* text = nullptr;

    void Construct(const LocalizationManager& localizationManager) { _localizationManager = &localizationManager; }

private:
    void OnShow(const std::any& param) override;

    const LocalizationManager* _localizationManager = nullptr;
};

}  // namespace quenvald
