/*
 * Sells the points missing to the next tier for a currency. Offer notes the season, the progress
 * and the price, then asks the player to confirm, or goes straight to Pay when the wallet is
 * short. Pay and OnPaid each check that the noted offer still stands, since time may pass before
 * either runs. The outcome is raised as onSkipped or onLapsed.
 */
#include "screens/season/season_skip_controller.h"

#include "framework/catalog/database.h"
#include "framework/localization/localization_manager.h"
#include "framework/localization/text_ids.h"
#include "platform/core/math.h"
#include "platform/text/label.h"
#include "platform/ui/button.h"
#include "progression/catalog/currency_data.h"
#include "progression/catalog/database_config.h"
#include "progression/catalog/season_data.h"
#include "progression/seasons/season_registry.h"
#include "progression/wallet/player_registry.h"
#include "screens/shop/purchase_confirmation_controller.h"

namespace quenvald {

void SeasonSkipController::Construct(PlayerRegistry& playerRegistry, const SeasonRegistry& seasonRegistry,
                                     const Database& database,
                                     PurchaseConfirmationController& purchaseConfirmationController,
                                     const LocalizationManager& localizer) {
    _playerRegistry = &playerRegistry;
    _seasonRegistry = &seasonRegistry;
    _database = &database;
    _purchaseConfirmationController = &purchaseConfirmationController;
    _localizer = &localizer;
    // Refresh writes the price over this text, so the format has to be taken before the first
    // Refresh.
    _skipCostLabel = skipCostText->Text();
    skipButton->onClick.Subscribe(*this, &SeasonSkipController::Offer);
}

void SeasonSkipController::Refresh(const TierProgress& progress) {
    Object().SetActive(!progress.isAtTop);
    skipCostText->SetFormatted(_skipCostLabel, PriceOf(progress));
}

void SeasonSkipController::Offer() {
    _seasonId = _seasonRegistry->SeasonProfile().SeasonId();
    _progress = TierProgress::Of(*_seasonRegistry, Config());
    // The fraction is dropped: 25 missing points at a rate of 0.5 come to 12.5, and the price is
    // 12. Everything after this uses the noted price, so what is asked, paid and given back is the
    // same amount.
    _price = TruncateToInt(PriceOf(_progress));

    const CurrencyTypeData& currency = *Config().skipCurrencyType;
    // The wallet tells the player what is missing.
    if (!_playerRegistry->CanConsume(currency.id, _price)) return Pay();
    _purchaseConfirmationController->Show(PurchaseConfirmationController::Parameters{
        .Title = _localizer->GetTranslation(TextIDs::SkipLabel),
        .Icon = currency.icon,
        .Description = _localizer->GetTranslation(TextIDs::SkipDescription),
        .PriceText = Format("<sprite name={0}>{1}", currency.id, _price),
        .ConfirmCallback = {*this, &SeasonSkipController::Pay},
    });
}

void SeasonSkipController::Pay() {
    // The confirmation may be answered long after Offer ran. Checked here, a lapsed offer ends
    // before anything is taken.
    if (!OfferStands()) return onLapsed.Raise();
    _playerRegistry->TryConsume(Config().skipCurrencyType->id, _price, {*this, &SeasonSkipController::OnPaid});
}

void SeasonSkipController::OnPaid() {
    // An exchange that makes up a shortfall pays whenever the player agrees to it.
    if (!OfferStands()) {
        // The price has been taken by now, so it is returned before the offer is reported as
        // lapsed.
        _playerRegistry->GrantCurrencies({{Config().skipCurrencyType->id, _price}});
        return onLapsed.Raise();
    }
    // OfferStands has just found the progress unchanged, so the noted remainder is still what the
    // tier lacks.
    _playerRegistry->GrantCurrency(Config().progressionCurrencyType->id, _progress.Remaining());
    onSkipped.Raise();
}

bool SeasonSkipController::OfferStands() const {
    // Any change of progress ends the offer, even within the same season: points earned meanwhile
    // would make both the price and the number of points to grant wrong.
    return _seasonRegistry->CanCountPoints() && _seasonRegistry->SeasonProfile().SeasonId() == _seasonId &&
           TierProgress::Of(*_seasonRegistry, Config()) == _progress;
}

float SeasonSkipController::PriceOf(const TierProgress& progress) const {
    return Config().progressionCurrencyType->conversionFromHard * static_cast<float>(progress.Remaining());
}

const SeasonConfigData& SeasonSkipController::Config() const {
    return _database->Current().seasonConfigData;
}

}  // namespace quenvald
