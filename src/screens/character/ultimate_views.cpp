/*
 * Fills the hero's ultimate panel and the card that celebrates its unlocking, both from the hero's
 * catalog data and level. The panel is redrawn through Refresh by whoever holds it, while the card
 * listens to the hero screen's level-up signal and decides by itself whether to appear. Construct
 * must run before that signal can reach the card, as the handlers use the pointers stored there.
 */
#include "screens/character/ultimate_views.h"

#include "framework/catalog/database.h"
#include "framework/localization/localization_manager.h"
#include "framework/localization/text_ids.h"
#include "platform/text/label.h"
#include "platform/ui/image.h"
#include "progression/catalog/database_config.h"
#include "progression/catalog/hero_data.h"
#include "progression/catalog/ultimate_data.h"
#include "progression/wallet/player_registry.h"
#include "screens/character/character_controller.h"

namespace quenvald {

void UltimateCharacterViewContainer::Refresh(const HeroData& hero, int level, const LocalizationManager& localizer) {
    Object().SetActive(!hero.HasNoUltimate());
    // Leaving here keeps the dereference below from running for a hero that has no ultimate to
    // look up.
    if (hero.HasNoUltimate()) return;

    const UltimateData& ultimate = *hero.GetUltimateFromHeroLevel(level);
    const bool unlocked = hero.HasUnlockedUltimate(level);
    // The ultimate's level counts from zero, so a stored 0 is shown as 1.
    levelText->SetText(localizer.TranslateWithArgs(TextIDs::LevelShortUpper, hero.GetUltimateLevel(level) + 1));
    lockedIcon->SetActive(!unlocked);
    ultimateIcon->sprite = ultimate.sprite;
    ultimateIcon->Object().SetActive(unlocked);

    const std::string subtext =
        unlocked ? Format(subtextLabel, ultimate.Description(localizer))
                 : localizer.TranslateWithArgs(TextIDs::UnlocksAtLevel, hero.GetUltimateUnlockRequiredLevel());
    ultimateName->SetText(Format(nameLabel, localizer.GetTranslation(ultimate.title)) + "\n" + subtext);
}

void UltimateCelebrationView::Construct(CharacterController& characterController, const PlayerRegistry& playerRegistry,
                                        const Database& database, const LocalizationManager& localizer) {
    _playerRegistry = &playerRegistry;
    _database = &database;
    _localizer = &localizer;
    characterController.OnHeroLevelUp.Subscribe(*this, &UltimateCelebrationView::TryDisplayCelebration);
}

void UltimateCelebrationView::TryDisplayCelebration() {
    const HeroProfile& profile = *_playerRegistry->GetSelectedHeroProfile();
    const HeroData& hero = *_database->Current().GetHeroeById(profile.heroId);
    // Equality keeps the card to the unlocking level itself: with a requirement of 5 it shows at
    // level 5 and stays away at 6.
    if (!hero.HasNoUltimate() && hero.GetUltimateUnlockRequiredLevel() == profile.level) {
        Show(*hero.GetUltimateFromHeroLevel(profile.level));
    }
}

void UltimateCelebrationView::Show(const UltimateData& ultimate) {
    nameText->SetText(_localizer->GetTranslation(ultimate.title));
    descriptionText->SetText(ultimate.Description(*_localizer));
    icon->sprite = ultimate.sprite;
    Object().SetActive(true);
}

}  // namespace quenvald
