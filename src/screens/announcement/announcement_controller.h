#pragma once

#include "framework/views/ui_view_controller.h"
#include "platform/scene/world.h"

namespace quenvald {

class Button;
class Database;
class Label;
class RewardManager;

// Presents the catalog's gifts along with the game's version. Every showing grants them, so whoever shows it must see
// to it that this happens once.
class AnnouncementController final : public UIViewController {
public:
    Button* continueButton = nullptr;
    Template lootItemTemplate;
    SceneObject* container = nullptr;
    // Its first text is a format for the version.
    Label* versionText = nullptr;

    void Construct(RewardManager& rewardManager, const Database& database);

private:
    void OnInitialized() override;
    void OnShow(const std::any& param) override;
    void OnRefresh() override;
    void OnContinue() { Hide(); }

    RewardManager* _rewardManager = nullptr;
    const Database* _database = nullptr;
};

}  // namespace quenvald
