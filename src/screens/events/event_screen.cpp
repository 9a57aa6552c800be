/*
 * Decides which cover lies over an event screen: the lock while its requirement is unmet,
 * otherwise the connection error while there is no network time. Each RefreshCovers remembers
 * whether there was time, and the time signal triggers a new refresh just when that answer has
 * changed. Construct has to come before OnInitialized, which subscribes through the stored
 * manager.
 */
#include "screens/events/event_screen.h"

#include "framework/localization/localization_manager.h"
#include "framework/network_time/network_time_manager.h"
#include "framework/views/connection_error_controller.h"
#include "framework/widgets/locked_overlay_controller.h"
#include "progression/catalog/unlock_data.h"
#include "progression/chapters/chapter_registry.h"
#include "progression/rewards/unlock_manager.h"

namespace quenvald {

void EventScreen::Construct(const ChapterRegistry& chapterRegistry, const LocalizationManager& localizer,
                            NetworkTimeManager& networkTimeManager, const UnlockManager& unlockManager) {
    _chapterRegistry = &chapterRegistry;
    _localizer = &localizer;
    _networkTimeManager = &networkTimeManager;
    _unlockManager = &unlockManager;
    connectionErrorController->Construct(localizer);
}

void EventScreen::OnInitialized() {
    _networkTimeManager->OnDateTimeReceived.Subscribe(*this, &EventScreen::OnDateTimeReceived);
}

void EventScreen::OnDestroyed() {
    _networkTimeManager->OnDateTimeReceived.UnsubscribeAll(*this);
}

void EventScreen::OnDateTimeReceived() {
    // Signals that leave the state as it was cost no redraw.
    if (_networkTimeManager->HasNetworkTime() != _hadNetworkTime) Refresh();
}

bool EventScreen::RefreshCovers(const UnlockRequirement& requirement, const std::string& unlocksAtKey) {
    const bool isLocked = !_unlockManager->HasRequirements(requirement);
    lockedOverlayController->Object().SetActive(isLocked);
    if (isLocked) {
        const ChapterData* chapter = requirement.unlockedAfterChapter;
        // The index counts from zero and players count from one, so index 2 reads as 3. Without a
        // chapter the number is 0.
        const int number = chapter ? _chapterRegistry->GetChapterIndex(*chapter) + 1 : 0;
        lockedOverlayController->SetText(_localizer->TranslateWithArgs(unlocksAtKey, number));
    }

    // Going online would not open a locked screen, so there the lock speaks alone.
    _hadNetworkTime = _networkTimeManager->HasNetworkTime();
    if (_hadNetworkTime || isLocked) {
        connectionErrorController->Hide();
    } else {
        connectionErrorController->Show();
    }
    // True on a locked screen too when there is time, so the caller can draw it beneath the lock.
    return _hadNetworkTime;
}

}  // namespace quenvald
