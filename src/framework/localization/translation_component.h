#pragma once

#include <string>

#include "platform/scene/component.h"

namespace quenvald {

// Names the key of the text on its object. Every fixed caption of the kit carries one.
class TranslationComponent final : public Component {
public:
    explicit TranslationComponent(std::string key = {}) : _translationKey(std::move(key)) {}

    const std::string& TranslationKey() const { return _translationKey; }
    // Translates at once.
    void SetTranslationKey(std::string key);
    void UpdateTranslation();

    void Started() override;

private:
    std::string _translationKey;
    bool _isHandedOver = false;
};

}  // namespace quenvald
