#pragma once

#include <memory>
#include <vector>

#include "app/game.h"
#include "app/game_content.h"
#include "framework/context/base_project_context.h"
#include "platform/scene/scene_object.h"

namespace quenvald {

class Canvas;
class CurrencyAnimationController;
class PleaseWaitController;
class QelAbTestManager;
class SaveManager;
struct RewardInfo;
struct SaveInfo;

// The composition root: it builds every process-wide service in a fixed order, loads the player, creates the pop-ups
// that every scene shares, and owns all of that until the game ends.
class ProjectContext final : public BaseProjectContext {
public:
    ProjectContext(GameContent content, GameOptions options) : _content(std::move(content)), _options(options) {}
    ~ProjectContext() override;

private:
    void OnLocatorCreated(ServiceLocator& services) override;
    void OnContextLoaded() override;

    // The steps of start-up, in their order.
    void CreateSystemCanvas();
    void CreateServices();
    void CreateRegistries();
    const QelAbTestManager& DrawExperiments();
    void StartAnalytics(const QelAbTestManager& experiments);
    void SetUpPlayer(const SaveInfo& saveInfo);
    void StartDailyQuests();
    void OpenStore();
    void CreateGlobalViews();
    void FollowPurchases();
    void StartPellix();
    void OfferDebugOptions();

    void UseSceneCamera();
    void ShowError(const std::string& titleKey, const std::string& descriptionKey);
    void OnPellixInitialized() { NotifyInitialized(); }
    void OnAdUnavailable();
    void OnSaveFailed();
    void OnErrorHiddenWhileSaveFailed();
    void OnBuy();
    void OnBuyComplete();
    void OnBuyFail(const std::string& productId, const std::string& reason);
    void OnRewardGranted(const std::vector<RewardInfo>& rewards);

    // Makes a plain service that lives as long as this context, and registers it.
    template <class T, class... Args>
    T& Create(Args&&... args) {
        auto service = std::make_shared<T>(std::forward<Args>(args)...);
        _services.push_back(service);
        return Register(*service);
    }

    // The same for a service whose changes are saved.
    template <class T, class... Args>
    T& CreateRegistry(Args&&... args);

    template <class T>
    T& Register(T& service) {
        locator->Register(service);
        return service;
    }

    template <class T>
    T& Service() const {
        return *locator->Resolve<T>();
    }

    GameContent _content;
    GameOptions _options;
    std::vector<std::shared_ptr<void>> _services;
    SaveManager* _saveManager = nullptr;
    Canvas* _systemCanvas = nullptr;
    PleaseWaitController* _pleaseWait = nullptr;
    CurrencyAnimationController* _currencyFlyIn = nullptr;
};

}  // namespace quenvald
