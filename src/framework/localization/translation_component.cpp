#include "framework/localization/translation_component.h"

#include "framework/localization/translator.h"
#include "platform/scene/scene_object.h"

namespace quenvald {

void TranslationComponent::SetTranslationKey(std::string key) {
    _translationKey = std::move(key);
    UpdateTranslation();
}

void TranslationComponent::UpdateTranslation() {
    auto& translator = Object().FindOrAdd<Translator>();
    translator.key = _translationKey;
    translator.Translate();
    _isHandedOver = true;
}

// A translator that has the key already sees to its own start.
void TranslationComponent::Started() {
    if (!_isHandedOver && !_translationKey.empty()) UpdateTranslation();
}

}  // namespace quenvald
