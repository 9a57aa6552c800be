#pragma once

#include "framework/views/ui_view_controller.h"
#include "screens/events/countdown.h"

namespace quenvald {

class Button;
class Database;
class Image;
class Label;
class SeasonRegistry;

// The home's banner that leads to the season: the tier reached, the way to the next and the time that is left.
class SeasonButtonController final : public UIViewController {
public:
    Button* button = nullptr;
    Label* timerText = nullptr;
    Image* progressImage = nullptr;
    Label* levelText = nullptr;

    void Construct(SeasonRegistry& seasonRegistry, const Database& database);

    void Update() override;

private:
    void OnInitialized() override;
    void OnShow(const std::any& /*param*/) override { Refresh(); }
    void OnRefresh() override;
    void OnDestroyed() override;

    SeasonRegistry* _seasonRegistry = nullptr;
    const Database* _database = nullptr;
    Countdown _countdown;
};

}  // namespace quenvald
