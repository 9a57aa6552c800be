#pragma once

#include "platform/core/signal.h"
#include "platform/scene/component.h"
#include "screens/season/tier_progress.h"

namespace quenvald {

class Button;
class Database;
class Label;
class LocalizationManager;
class PlayerRegistry;
class PurchaseConfirmationController;

// Sells the points that the next tier lacks. The season may end, or server time be lost, while the player is being
// asked: then the offer lapses and costs nothing.
class SeasonSkipController final : public Component {
public:
    Signal<> onSkipped;
    Signal<> onLapsed;

    Button* skipButton = nullptr;
    // Its first text is the format of the price.
    Label* skipCostText = nullptr;

    void Construct(PlayerRegistry& playerRegistry, const SeasonRegistry& seasonRegistry, const Database& database,
                   PurchaseConfirmationController& purchaseConfirmationController,
                   const LocalizationManager& localizer);

    // Writes the price, or hides the button at the top of the track.
    void Refresh(const TierProgress& progress);

private:
    void Offer();
    void Pay();
    void OnPaid();
    bool OfferStands() const;
    float PriceOf(const TierProgress& progress) const;
    const SeasonConfigData& Config() const;

    PlayerRegistry* _playerRegistry = nullptr;
    const SeasonRegistry* _seasonRegistry = nullptr;
    const Database* _database = nullptr;
    PurchaseConfirmationController* _purchaseConfirmationController = nullptr;
    const LocalizationManager* _localizer = nullptr;
    std::string _skipCostLabel;

    // The latest offer.
    int _seasonId = 0;
    TierProgress _progress;
    int _price = 0;
};

}  // namespace quenvald
