#pragma once

#include <string>

#include "platform/scene/scene_object.h"

namespace quenvald {

class CharacterController;
class Database;
class HeroData;
class Image;
class Label;
class LocalizationManager;
class PlayerRegistry;
class UltimateData;

// The panel on the hero's screen that says what the ultimate does, or at which level it unlocks.
class UltimateCharacterViewContainer final : public Component {
public:
    SceneObject* lockedIcon = nullptr;
    Image* ultimateIcon = nullptr;
    // The name, and the description below it.
    Label* ultimateName = nullptr;
    Label* levelText = nullptr;
    // The formats of those two.
    std::string nameLabel = "<color=#75fffa><size=75%>{0}</size></color>";
    std::string subtextLabel = "<color=#75fffa><size=75%>{0}</size></color>";

    void Refresh(const HeroData& hero, int level, const LocalizationManager& localizer);
};

// The card that presents the ultimate, when the hero reaches the very level that unlocks it.
class UltimateCelebrationView final : public Component {
public:
    Label* nameText = nullptr;
    Label* descriptionText = nullptr;
    Image* icon = nullptr;

    void Construct(CharacterController& characterController, const PlayerRegistry& playerRegistry,
                   const Database& database, const LocalizationManager& localizer);
    void TryDisplayCelebration();
    void Show(const UltimateData& ultimate);

private:
    const PlayerRegistry* _playerRegistry = nullptr;
    const Database* _database = nullptr;
    const LocalizationManager* _localizer = nullptr;
};

}  // namespace quenvald
