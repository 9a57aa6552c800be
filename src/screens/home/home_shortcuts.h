#pragma once

#include "framework/views/ui_view_controller.h"
#include "platform/graphics/sprite.h"
#include "screens/events/countdown.h"

namespace quenvald {

class Button;
class ChapterData;
class ChapterRegistry;
class DailyQuestRegistry;
class Database;
class Image;
class Label;
class LocalizationManager;
class NetworkTimeManager;
class NotificationController;

// The chest that leads to the milestones. It names the next one of the chapter shown; its badge is for any chapter.
class MilestoneRewardChestUI final : public Component {
public:
    Image* chestImage = nullptr;
    Label* text = nullptr;
    NotificationController* notification = nullptr;
    Button* button = nullptr;
    Sprite closedChest;
    Sprite openChest;

    void Construct(const ChapterRegistry& chapterRegistry, const LocalizationManager& localizer);
    void Refresh(const ChapterData& chapter, int difficulty);

private:
    const ChapterRegistry* _chapterRegistry = nullptr;
    const LocalizationManager* _localizer = nullptr;
};

// The button that leads to the daily quests, with the day's points and the time that is left of it.
class DailyQuestButtonController final : public UIViewController {
public:
    Button* button = nullptr;
    Label* timerText = nullptr;
    Image* progressImage = nullptr;

    void Construct(DailyQuestRegistry& dailyQuestRegistry, const Database& database,
                   const NetworkTimeManager& networkTimeManager);

    void Update() override;

private:
    void OnInitialized() override;
    void OnShow(const std::any& /*param*/) override { Refresh(); }
    void OnRefresh() override;
    void OnDestroyed() override;

    DailyQuestRegistry* _dailyQuestRegistry = nullptr;
    const Database* _database = nullptr;
    const NetworkTimeManager* _networkTimeManager = nullptr;
    Countdown _countdown;
};

}  // namespace quenvald
