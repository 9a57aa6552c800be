/*
 * Keeps the game's network time by polling an internet time handler and passing on its results.
 * Scene loads and the frame timer go through RefreshTime, which a run blocks, while the pause and
 * focus callbacks reach the handler directly. Results come back through DateTimeReceived, which
 * updates the flag that HasNetworkConnection reads. Initialize must come first, since it creates
 * the handler that the rest call.
 */
#include "framework/network_time/network_time_manager.h"

#include "framework/localization/text_ids.h"
#include "framework/network_time/internet_time_request.h"
#include "framework/network_time/run_scene_marker.h"
#include "framework/views/error_message_controller.h"
#include "platform/app/application.h"
#include "platform/core/log.h"
#include "platform/scene/world.h"

namespace quenvald {

void NetworkTimeManager::Initialize(const LocalizationManager& localizationManager,
                                    ErrorMessageController& errorMessageController) {
    _networkTimeHandler = std::make_unique<InternetTimeRequest>(App().settings.timeUrl);
    _networkTimeHandler->OnDateTimeReceived.Subscribe(*this, &NetworkTimeManager::DateTimeReceived);
    _localizationManager = &localizationManager;
    _errorMessageController = &errorMessageController;
}

void NetworkTimeManager::OnContextLoaded() {
    _isEnabled = !FindComponent<RunSceneMarker>();
    if (logsEnabled) Log::Info("Network manager is enabled: {}", _isEnabled ? "True" : "False");
    RefreshTime();
}

void NetworkTimeManager::RefreshTime() {
    if (!_isEnabled) return;
    _networkTimeHandler->RefreshTimeAsync();
    if (logsEnabled) Log::Info("Refreshing time...");
}

bool NetworkTimeManager::HasNetworkConnection() {
    if (!_hasNetworkTime) {
        _errorMessageController->Show(ErrorMessageController::Notice(
            *_localizationManager, TextIDs::NetworkConnectionError, TextIDs::NetworkConnectionErrorDescription));
    }
    return _hasNetworkTime;
}

void NetworkTimeManager::Update() {
    _timer += Time::DeltaTime();
    if (_timer < timeBetweenRefresh) return;
    RefreshTime();
    // Reset during runs too, where RefreshTime did nothing. With the default of 2 seconds and a
    // request timeout of 3, a new request can start before the last one ends.
    _timer = 0;
}

void NetworkTimeManager::DateTimeReceived(bool success) {
    // Set before the signal goes out, so a listener that asks HasNetworkTime gets the new answer.
    _hasNetworkTime = success;
    OnDateTimeReceived.Raise(success);
    if (!logsEnabled) return;
    if (success) {
        Log::Info("<color=green>Server time : </color>{}", Now().ToIso());
    } else {
        Log::Info("<color=red>Failed to get time from server</color>. Using Device time : {}", Now().ToIso());
    }
}

}  // namespace quenvald
