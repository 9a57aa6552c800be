#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "progression/quests/quest_observer.h"

namespace quenvald {

class LoginQuestObserver;
class NetworkTimeManager;

// The clock of the daily quests, and the owner of the observers that count their objectives in every scene. A day ends
// by the server's time alone, so a player who never reaches the server keeps the same day.
class DailyQuestManager final : public Component {
public:
    DailyQuestManager();

    void Construct(PlayerRegistry& playerRegistry, GearRegistry& gearRegistry, DailyQuestRegistry& dailyQuestRegistry,
                   const Database& database, EventDispatcher& eventDispatcher,
                   const NetworkTimeManager& networkTimeManager);
    void Initialize();
    // Starts a new day when the old one is over.
    void Refresh();

    void Update() override { Refresh(); }
    void FocusChanged(bool focused) override;

private:
    template <class Observer>
    Observer& AddObserver();

    // Starts a new day when the old one is over. A day that the device began is moved to the server's now when it
    // is ahead of the server, and else taken as the server's. Answers whether a new day began.
    bool ResetOrMoveDay();
    void OnLoginAnnounced();
    void OnQuestComplete(const std::string& objectiveId);

    QuestServices _services;
    const NetworkTimeManager* _networkTimeManager = nullptr;
    std::vector<std::unique_ptr<QuestObserver>> _observers;
    LoginQuestObserver* _loginObserver = nullptr;
    bool _initialized = false;
    // The player is here, but the day has not been checked by the server's time since they came: at the start, before
    // the server has answered, and after a return from the background.
    bool _isArrivalUnchecked = true;
    // A new day began while the player was away or before the server had answered.
    bool _hasMissedLogin = false;
    // A login is being announced, and will count in whichever day the check leaves.
    bool _isLoginAnnounced = false;
};

}  // namespace quenvald
