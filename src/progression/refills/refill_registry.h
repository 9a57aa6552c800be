#pragma once

#include "framework/save/i_registry.h"
#include "platform/time/date_time.h"
#include "progression/profile/player_profile.h"

namespace quenvald {

class CurrencyConfigData;
class Database;

// The clocks of the currencies that come back by themselves. A clock holds the device's time of its last step, and is
// empty while it is stopped. One whose currency does not refill in this catalog stays as it is.
class RefillRegistry final : public IRegistry {
public:
    RefillRegistry(quenvald::PlayerProfile& playerProfile, const Database& database)
        : _playerProfile(playerProfile), _database(database) {}

    IPlayerProfile& PlayerProfile() const { return _playerProfile; }
    const quenvald::CurrencyConfigData& CurrencyConfigData() const;

    // The balance is below its maximum and the clock runs.
    bool IsRefilling(const IRefillableProfile& clock) const;
    bool IsRefilling() const;
    // Until the next step. Negative when steps are overdue, and zero for a clock that is not refilling.
    TimeSpan GetRemainingTime(const IRefillableProfile& clock) const;

    // Applies that many steps to a clock that is refilling. The wallet raises nothing for them.
    void Refill(IRefillableProfile& clock, int cycles);
    // Starts the clock.
    void RefreshTimestampNow(IRefillableProfile& clock);

private:
    quenvald::PlayerProfile& _playerProfile;
    const Database& _database;
};

}  // namespace quenvald
