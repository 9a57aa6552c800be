#pragma once

#include <memory>

#include "framework/network_time/network_time_handler.h"
#include "platform/scene/component.h"

namespace quenvald {

class ErrorMessageController;
class LocalizationManager;

// The time that daily quests and seasons go by, since the player can set the device's clock. Outside runs it asks the
// server every few seconds, and everywhere when the game is paused or resumed or gets the focus back. Check
// HasNetworkTime before acting on Now.
class NetworkTimeManager final : public Component {
public:
    // After every request that ended with a result, with whether it brought a time.
    Signal<bool> OnDateTimeReceived;

    float timeBetweenRefresh = 2;
    bool logsEnabled = false;

    // Before its first frame. The server is the application's `timeUrl`.
    void Initialize(const LocalizationManager& localizationManager, ErrorMessageController& errorMessageController);
    // At every scene load; see RunSceneMarker.
    void OnContextLoaded();
    // Does nothing during a run.
    void RefreshTime();

    DateTime Now() const { return _networkTimeHandler->Now(); }
    // Whether the last request that ended brought a time.
    bool HasNetworkTime() const { return _hasNetworkTime; }
    // The same, but a no also shows the player the error pop-up.
    bool HasNetworkConnection();

    void Update() override;
    void PauseChanged(bool paused) override { _networkTimeHandler->PauseChanged(paused); }
    void FocusChanged(bool focused) override {
        if (focused) _networkTimeHandler->RefreshTimeAsync();
    }

private:
    void DateTimeReceived(bool success);

    std::unique_ptr<INetworkTimeHandler> _networkTimeHandler;
    const LocalizationManager* _localizationManager = nullptr;
    ErrorMessageController* _errorMessageController = nullptr;
    bool _hasNetworkTime = false;
    bool _isEnabled = true;
    float _timer = 0;
};

}  // namespace quenvald
