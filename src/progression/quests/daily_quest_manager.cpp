#include "progression/quests/daily_quest_manager.h"

#include <utility>

#include "framework/events/event_dispatcher.h"
#include "framework/events/game_events.h"
#include "framework/network_time/network_time_manager.h"
#include "platform/app/application.h"
#include "progression/quests/quest_observers.h"

namespace quenvald {

template <class Observer>
Observer& DailyQuestManager::AddObserver() {
    return static_cast<Observer&>(*_observers.emplace_back(std::make_unique<Observer>()));
}

DailyQuestManager::DailyQuestManager() {
    AddObserver<ChestOpenedQuestObserver>();
    AddObserver<CurrencySpentQuestObserver>();
    AddObserver<GearCollectedQuestObserver>();
    AddObserver<GearUpgradeQuestObserver>();
    AddObserver<HeroLevelUpQuestObserver>();
    _loginObserver = &AddObserver<LoginQuestObserver>();
    AddObserver<PlayQuestObserver>();
    AddObserver<TalentRollQuestObserver>();
    AddObserver<PurchaseQuestObserver>();
}

void DailyQuestManager::Construct(PlayerRegistry& playerRegistry, GearRegistry& gearRegistry,
                                  DailyQuestRegistry& dailyQuestRegistry, const Database& database,
                                  EventDispatcher& eventDispatcher, const NetworkTimeManager& networkTimeManager) {
    _services = {&playerRegistry, &gearRegistry, &dailyQuestRegistry, &database, &eventDispatcher};
    _networkTimeManager = &networkTimeManager;
}

void DailyQuestManager::Initialize() {
    _initialized = true;
    // Before the observers, so that the day is checked before a login counts in it.
    _services.eventDispatcher->Add<LoginEvent>(*this, &DailyQuestManager::OnLoginAnnounced);
    for (const auto& observer : _observers) {
        observer->Initialize(_services);
    }

    DailyQuestRegistry& registry = *_services.dailyQuestRegistry;
    if (registry.DailyQuestProfile().Timestamp().empty()) registry.ResetDailyQuest();
    _isArrivalUnchecked = !_networkTimeManager->HasNetworkTime();
    Refresh();
    registry.OnQuestComplete.Subscribe(*this, &DailyQuestManager::OnQuestComplete);
}

void DailyQuestManager::Refresh() {
    if (!_initialized || !_networkTimeManager->HasNetworkTime()) return;

    const bool isNewDay = ResetOrMoveDay();
    if (!_isArrivalUnchecked) return;
    // The login at the start was announced before the server had answered, so it went to a day that turns out to
    // have been over. A return from the background into a new day is that day's login as much as a start is, also
    // when the day turned while the game ran on behind another window.
    _hasMissedLogin = _hasMissedLogin || isNewDay;
    if (!App().IsFocused()) return;
    _isArrivalUnchecked = false;
    if (std::exchange(_hasMissedLogin, false) && !_isLoginAnnounced) _loginObserver->OnLogin();
}

// The daily-quest screen announces a login when the focus comes back, and it may hear of the return before this
// manager does: the day is checked first, and the login announced is the one that a return into a new day counts.
void DailyQuestManager::OnLoginAnnounced() {
    _isLoginAnnounced = true;
    Refresh();
    _isLoginAnnounced = false;
}

void DailyQuestManager::FocusChanged(bool focused) {
    if (!focused) {
        _isArrivalUnchecked = true;
        return;
    }
    // The server's time runs on by the device's, so the day is judged at once, before anything is counted in it.
    Refresh();
}

bool DailyQuestManager::ResetOrMoveDay() {
    DailyQuestRegistry& registry = *_services.dailyQuestRegistry;
    const DateTime serverNow = _networkTimeManager->Now();
    const TimeSpan remaining = registry.GetRemainingTime(serverNow);
    if (remaining > TimeSpan{}) {
        // Only an answer older than the one that began the day (a cached page, a late request) puts a day that the
        // server began in its future. Pulling the day back to that answer would end it early on the next good one.
        if (registry.DailyQuestProfile().IsServerTimestamp()) return false;
        // Stamped by a device clock that runs ahead, before the server had answered: by the server's clock the day
        // has not begun yet, and it would last for as long as the device is ahead. A device's stamp that is not in
        // the server's future is kept, and from now on it is as good as the server's.
        const TimeSpan dayLength = TimeSpan::FromHours(_services.database->Current().dailyQuestConfigData.duration);
        registry.MoveDayStart(remaining > dayLength ? serverNow : registry.DayStart());
        return false;
    }

    // By the server's clock, so that a device that runs behind or ahead makes the day neither shorter nor longer.
    registry.ResetDailyQuest(serverNow);
    return true;
}

void DailyQuestManager::OnQuestComplete(const std::string& objectiveId) {
    _services.eventDispatcher->Dispatch(DailyQuestCompleteEvent{{}, objectiveId});
}

}  // namespace quenvald
