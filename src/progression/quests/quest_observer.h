#pragma once

#include "platform/core/handle.h"

namespace quenvald {

class DailyQuestRegistry;
class Database;
class EventDispatcher;
class GearRegistry;
class PlayerRegistry;

// What the observers listen to and count in. All of it lives as long as the game.
struct QuestServices {
    PlayerRegistry* playerRegistry = nullptr;
    GearRegistry* gearRegistry = nullptr;
    DailyQuestRegistry* dailyQuestRegistry = nullptr;
    const Database* database = nullptr;
    EventDispatcher* eventDispatcher = nullptr;
};

// Listens for whatever proves progress in one kind of daily objective. It holds no state: the counts are the day's.
class QuestObserver : public Trackable {
public:
    virtual ~QuestObserver() = default;

    void Initialize(const QuestServices& questServices) {
        services = questServices;
        OnInitialized();
    }

protected:
    // Subscribes to the source.
    virtual void OnInitialized() = 0;

    QuestServices services;
};

}  // namespace quenvald
