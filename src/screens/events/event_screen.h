#pragma once

#include <string>

#include "framework/views/ui_view_controller.h"

namespace quenvald {

class ChapterRegistry;
class ConnectionErrorController;
class LocalizationManager;
class LockedOverlayController;
class NetworkTimeManager;
class UnlockManager;
struct UnlockRequirement;

// What the tabs of the events page share: they open after a certain tower, and they need the server's time. A screen
// refreshes whenever that time is lost or comes back.
class EventScreen : public UIViewController {
public:
    LockedOverlayController* lockedOverlayController = nullptr;
    ConnectionErrorController* connectionErrorController = nullptr;

protected:
    void Construct(const ChapterRegistry& chapterRegistry, const LocalizationManager& localizer,
                   NetworkTimeManager& networkTimeManager, const UnlockManager& unlockManager);

    // Shows the cover that is due, if any, and answers whether there is server time to draw the screen by.
    bool RefreshCovers(const UnlockRequirement& requirement, const std::string& unlocksAtKey);

    void OnInitialized() override;
    void OnDestroyed() override;

    const LocalizationManager* _localizer = nullptr;
    NetworkTimeManager* _networkTimeManager = nullptr;

private:
    void OnDateTimeReceived();

    const ChapterRegistry* _chapterRegistry = nullptr;
    const UnlockManager* _unlockManager = nullptr;
    bool _hadNetworkTime = false;
};

}  // namespace quenvald
