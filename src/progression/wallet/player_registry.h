#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/save/i_registry.h"
#include "progression/profile/player_profile.h"
#include "progression/wallet/payment_request.h"

namespace quenvald {

class ChestData;
class Database;
struct HeroProgressionDataElement;

// The wallet: every balance of the player changes through it. It also levels the hero up, keeps the shop's free timers
// and counts starts and runs.
//
//     wallet.TryConsume(row.currency, row.cost, {*this, &TalentScreen::OnPaid}, {*this, &TalentScreen::OnCancelled});
class PlayerRegistry final : public IRegistry, public Trackable {
public:
    PlayerRegistry(quenvald::PlayerProfile& profile, const Database& database)
        : _playerProfile(profile), _database(database) {}

    Signal<const CurrencyInfo&> OnCurrencyConsumed;
    // Raised by GrantCurrency, not by GrantCurrencies.
    Signal<const CurrencyInfo&> OnCurrencyGranted;
    Signal<const std::string&> OnCurrencyChanged;
    Signal<const PaymentRequest&> OnNotEnoughCurrency;

    // The costs of the latest payment.
    CostResult costResult;

    IPlayerProfile& PlayerProfile() const { return _playerProfile; }

    // Paying

    bool CanConsume(std::string_view currencyId, int quantity) const;
    bool CanConsumeOrConvert(std::string_view currencyId, int quantity) const;
    // Pays without asking. A shortfall is an error, and leaves 0.
    void Consume(std::string currencyId, int quantity);
    // An affordable price calls `success` and is removed right after it; a `result` is appended to in place of the
    // wallet's own. Any other price goes to OnNotEnoughCurrency, and `failure` is called if the player cancels it
    // there.
    void TryConsume(std::string currencyId, int quantity, PaymentCallback success = {}, Delegate<> failure = {},
                    CostResult* result = nullptr);
    // All of the costs or none. Here `success` is called after they are removed.
    void TryConsume(const std::vector<CostInfo>& costs, PaymentCallback success = {}, Delegate<> failure = {});
    // Removes at once a price whose success callback is still running. A save must, or it would hold the goods for
    // free.
    void SettlePayment();

    // For the not-enough-currency pop-up (see PaymentRequest). All four go by the balances of the moment.

    int GetShortfall(const PaymentRequest& request) const;
    // The hard currency that buys the shortfall.
    int GetExchangeCost(const PaymentRequest& request) const;
    // The hard currency covers this exchange, on top of what the request needs of it already.
    bool CanAffordExchange(const PaymentRequest& request) const;
    // After the last shortfall this pays everything and calls the payer, or nothing if the payer has died meanwhile.
    bool AgreeToExchange(PaymentRequest& request);

    // Granting

    void GrantCurrency(std::string currencyId, int quantity);
    void GrantCurrencies(const std::vector<CurrencyInfo>& amounts);

    // The hero

    // Never null once start-up is over.
    HeroProfile* GetSelectedHeroProfile() const;
    int GetSelectedHeroLevel() const;
    int GetSelectedHeroMaxLevel() const;
    const HeroProgressionDataElement& GetCurrentHeroProgression() const;
    // Null at the highest level.
    const HeroProgressionDataElement* GetNextHeroProgression() const;
    int GetHeroHp() const;
    int GetHeroAttack() const;
    bool CanUpgradeHero() const;
    bool CanAffordLevelUpWithConversion() const;
    void TryLevelUpHero(PaymentCallback onSuccess);
    void LevelUpHero();

    // The shop's free timers. One that is asked about for the first time starts then.

    bool CanOpenChests();
    bool IsFreeChestReadyToCollect(const ChestData& chest);
    IChestProfile& GetOrCreateChestProfile(const ChestData& chest);
    void StartChestTimer(const ChestData& chest);

    bool IsFreeReward(std::string_view id, float intervalInHours, int maxCount);
    IFreeRewardProfile& GetFreeRewardProfile(std::string_view id);
    void ConsumeFreeReward(std::string_view id);
    bool HasFreeBundleRewards();

    // Counters and flags

    void StartApp();
    void StartGame();
    void CompleteEndlessFloor();
    void SetHasUnlockedAdventure(bool value);
    void SetHasVisitedAdventure(bool value);
    void SetHasDonePlayerTutorial(bool value);
    // Empty once it is over.
    void SetTutorialInProgress(std::string_view tutorial);

private:
    static PaymentRequest MakeRequest(const std::vector<CostInfo>& costs, PaymentCallback success, Delegate<> failure);
    void PayOrAsk(PaymentRequest request);
    bool TurnToNextShortfall(PaymentRequest& request) const;
    void Pay(PaymentRequest request);
    void AnnounceSpending(const CostInfo& cost);
    int GetShortfall(std::string_view currencyId, int quantity) const;
    float GetExchangeRate(std::string_view currencyId) const;
    int GetExchangeCost(std::string_view currencyId, int quantity) const;
    int GetHardCurrencyNeeded(const PaymentRequest& request, std::size_t lastExchange) const;
    const std::string& HardCurrencyId() const;

    HeroProfile& SelectedHero() const;
    FreeRewardProfile& FreeReward(std::string_view id);
    void Increment(int& counter);
    void SetFlag(bool& flag, bool value);

    quenvald::PlayerProfile& _playerProfile;
    const Database& _database;
    // The price whose success callback is running.
    std::optional<CostInfo> _due;
};

}  // namespace quenvald
