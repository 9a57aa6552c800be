#include "progression/quests/daily_quest_manager.h"

#include <utility>

#include "framework/events/event_dispatcher.h"
#include "framework/events/game_events.h"
#include "framework/network_time/network_time_manager.h"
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
    for (const auto& observer : _observers) {
        observer->Initialize(_services);
    }

    DailyQuestRegistry& registry = *_services.dailyQuestRegistry;
    if (registry.DailyQuestProfile().Timestamp().empty()) registry.ResetDailyQuest();
    _hasSeenServerTime = _networkTimeManager->HasNetworkTime();
    Refresh();
    registry.OnQuestComplete.Subscribe(*this, &DailyQuestManager::OnQuestComplete);
}

void DailyQuestManager::Refresh() {
    if (!_initialized || !_networkTimeManager->HasNetworkTime()) return;

    const bool isFirstCheck = !std::exchange(_hasSeenServerTime, true);
    // The login was announced before the server had answered, so it went to a day that turns out to have been over.
    if (ResetIfOver() && isFirstCheck) _loginObserver->OnLogin();
}

void DailyQuestManager::FocusChanged(bool focused) {
    if (focused) Refresh();
}

bool DailyQuestManager::ResetIfOver() {
    DailyQuestRegistry& registry = *_services.dailyQuestRegistry;
    const DateTime serverNow = _networkTimeManager->Now();
    const TimeSpan remaining = registry.GetRemainingTime(serverNow);
    if (remaining > TimeSpan{}) {
        // Stamped by a device clock that runs ahead, before the server had answered: by the server's clock the day
        // has not begun yet, and it would last for as long as the device is ahead.
        const TimeSpan dayLength = TimeSpan::FromHours(_services.database->Current().dailyQuestConfigData.duration);
        if (remaining > dayLength) registry.MoveDayStart(serverNow);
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
