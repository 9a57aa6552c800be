/*
 * Start-up runs from top to bottom inside OnLocatorCreated: the error pop-up, the services, the
 * save, the experiments, the player, and then what is built on a loaded player. Steps find each
 * other's services through the locator, so a step moved ahead of the one that registers its
 * service has nothing to resolve. Start-up is over for the waiting boot scene when Pellix answers
 * and NotifyInitialized is called. After that the class reacts to signals: purchases drive the
 * overlay and the currency animation, and failures go to the one shared error pop-up.
 */
#include "app/project_context.h"

#include "framework/ads/game_ads_manager.h"
#include "framework/context/ui_canvas_camera.h"
#include "framework/events/event_dispatcher.h"
#include "framework/events/game_events.h"
#include "framework/localization/localization_manager.h"
#include "framework/localization/text_ids.h"
#include "framework/network_time/network_time_manager.h"
#include "framework/save/save_manager.h"
#include "framework/sound/sound_manager.h"
#include "framework/views/error_message_controller.h"
#include "framework/views/global_view_layouts.h"
#include "framework/views/please_wait_controller.h"
#include "platform/app/application.h"
#include "platform/core/random.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/graphics.h"
#include "platform/kit/containers.h"
#include "platform/scene/world.h"
#include "platform/sdk/sdks.h"
#include "platform/time/clock.h"
#include "platform/ui/canvas.h"
#include "progression/catalog/currency_data.h"
#include "progression/catalog/database_config.h"
#include "progression/chapters/chapter_registry.h"
#include "progression/gear/gear_registry.h"
#include "progression/profile/profile_setup.h"
#include "progression/quests/daily_quest_manager.h"
#include "progression/quests/daily_quest_registry.h"
#include "progression/refills/refill_registry.h"
#include "progression/rewards/reward_manager.h"
#include "progression/rewards/unlock_manager.h"
#include "progression/seasons/season_registry.h"
#include "progression/store/purchase_manager.h"
#include "progression/talents/talent_registry.h"
#include "progression/views/wallet_view_layouts.h"
#include "progression/wallet/player_registry.h"
#include "run/loot/owed_endless_loot.h"
#include "run/session/game_session_registry.h"
#include "services/analytics/analytics_event_manager.h"
#include "services/debug/debug_console.h"
#include "services/experiments/qel_ab_test_manager.h"

namespace quenvald {
namespace {

// The generator's own start goes into the seed too, so that a simulated machine's seed still tells its runs apart.
void SeedFromClock() {
    const auto ticks = static_cast<std::uint64_t>(Clock::LocalNow().Ticks());
    // The two are mixed by XOR and cut to the low 32 bits, which are then read as an int: ticks of
    // 0x100000005 and bits of 3 give 0x100000006, and so a seed of 6.
    Random::Seed(static_cast<int>(static_cast<std::uint32_t>(ticks ^ Random::Global().NextBits())));
}

// Views are built ahead of need and stay hidden until something calls Show. The layouts passed in
// spell out "-> auto&", because a lambda without it would return the view by value.
template <class Layout>
auto& CreateHidden(Layout layout) {
    auto& view = Assemble(layout);
    view.Hide();
    return view;
}

}  // namespace

template <class T, class... Args>
T& ProjectContext::CreateRegistry(Args&&... args) {
    T& registry = Create<T>(std::forward<Args>(args)...);
    // Needs _saveManager, which CreateServices sets before it makes the first registry.
    // Registration happens here so that no registry can be made without the save manager knowing
    // of it when OnLocatorCreated loads the save.
    _saveManager->Register(registry);
    return registry;
}

ProjectContext::~ProjectContext() {
    // Each service may use those made before it.
    while (!_services.empty()) {
        // Last made, first gone. The vector's own destructor promises no such order, and the
        // services hold references to one another. Each shared_ptr<void> still runs the right
        // destructor, because make_shared recorded the real type.
        _services.pop_back();
    }
}

void ProjectContext::OnLocatorCreated(ServiceLocator& /*services*/) {
    // Seeding comes before the services are made, so whatever they draw from the global generator
    // already follows the new seed.
    SeedFromClock();
    CreateSystemCanvas();
    CreateServices();

    SaveInfo saveInfo;
    // The registries are all registered by now. The returned answer is dropped, because
    // SetUpPlayer reads the outcome from saveInfo.
    _saveManager->TryLoad(Service<PlayerProfile>().Content(), saveInfo);
    // The draw must come before analytics counts the launch, and both before the player is set up: a migration is
    // reported, and a new player starts with what the variant's catalog gives.
    const QelAbTestManager& experiments = DrawExperiments();
    StartAnalytics(experiments);
    // Has to precede SetUpPlayer and CreateGlobalViews, which both read Current().
    Service<Database>().OverrideDatabase(experiments.GetActiveVariantValue());
    SetUpPlayer(saveInfo);

    StartDailyQuests();
    OpenStore();
    // After OpenStore, because the pop-up for a missing currency is given the PurchaseManager.
    CreateGlobalViews();
    // After CreateGlobalViews, because the handlers use _pleaseWait and _currencyFlyIn, which are
    // null until then.
    FollowPurchases();
    Service<PlayerRegistry>().StartApp();
    StartPellix();
    Service<EventDispatcher>().Dispatch(LoginEvent{});

    OfferDebugOptions();
}

void ProjectContext::CreateSystemCanvas() {
    SceneObject& canvas = kit::AddCanvas(SceneRoot(), "SystemCanvas", kit::Layer::System);
    // The views on this canvas are made once and serve every scene, so it must not go when a scene
    // does.
    canvas.KeepAcrossScenes();
    _systemCanvas = &canvas.Get<Canvas>();
    // UseSceneCamera writes to _systemCanvas, so the pointer has to be set first.
    UseSceneCamera();
    // Made ahead of all services, because NetworkTimeManager is given it in CreateServices and
    // SetUpPlayer may need it for a damaged save.
    Register(CreateHidden([&]() -> auto& { return BuildErrorPopUp(canvas); }));
}

void ProjectContext::CreateServices() {
    // The save manager, like the other components added to Object(), belongs to the scene object
    // and not to _services, so the destructor's loop does not touch it.
    _saveManager = &Object().Add<SaveManager>();
    auto& localization = Object().Add<LocalizationManager>();
    // The texts are moved out, so _content.texts must not be read after this.
    localization.translationPool = std::move(_content.texts);

    // Comes before CreateRegistries, where SeasonRegistry takes it. It is handed localization
    // directly, since the locator does not know that service until the end of this method.
    auto& networkTime = Register(Object().AddChild("NetworkTime").Add<NetworkTimeManager>());
    networkTime.Initialize(localization, Service<ErrorMessageController>());
    Create<Database>(_content.catalog);
    CreateRegistries();

    auto& events = Create<EventDispatcher>();
    Create<GameAdsManager>(events).OnAdUnavailable.Subscribe(*this, &ProjectContext::OnAdUnavailable);
    localization.Initialize();
    // ShowError resolves this service, so it can be used only from here on.
    Register(localization);
    Register(Object().Add<SoundManager>());
}

void ProjectContext::CreateRegistries() {
    const auto& database = Service<Database>();
    // All registries are given this same profile, and it is the profile's Content() that the save
    // is loaded into. It is made with plain Create, as it is not itself registered with the save
    // manager.
    auto& profile = Create<PlayerProfile>();
    auto& gear = CreateRegistry<GearRegistry>(profile, database);
    auto& wallet = CreateRegistry<PlayerRegistry>(profile, database);
    auto& chapters = CreateRegistry<ChapterRegistry>(profile, database);
    CreateRegistry<RefillRegistry>(profile, database);
    CreateRegistry<TalentRegistry>(profile, database);
    CreateRegistry<GameSessionRegistry>(profile, database);
    CreateRegistry<OwedEndlessLoot>(profile);
    CreateRegistry<DailyQuestRegistry>(profile, database);
    // Ties the wallet's payments to saving: SettlePayment runs whenever the save manager raises
    // OnSaving.
    _saveManager->OnSaving.Subscribe(wallet, &PlayerRegistry::SettlePayment);

    auto& unlocks = Create<UnlockManager>(wallet, chapters, database);
    // Stands apart from the other registries because it needs UnlockManager, which in turn needs
    // the wallet and the chapters.
    CreateRegistry<SeasonRegistry>(profile, database, Service<NetworkTimeManager>(), unlocks);
    Create<RewardManager>(wallet, gear, unlocks, database);
}

const QelAbTestManager& ProjectContext::DrawExperiments() {
    auto& manager = Object().Add<QelAbTestManager>();
    // Only the experiments are moved out, along with the catalog of each variant. StartAnalytics
    // still reads the other settings from _content.
    manager.abTestSettingsData = std::move(_content.settings.abTests);
    // The shares are changed before Initialize, which works from these settings. Without the
    // option the loaded values stand.
    for (AbExperimentData& experiment : manager.abTestSettingsData.experiments) {
        if (_options.controlGroupOnly) experiment.controlGroupPercentage = 1;
    }
    manager.Initialize();
    return manager;
}

void ProjectContext::StartAnalytics(const QelAbTestManager& experiments) {
    auto& analytics =
        Create<AnalyticsEventManager>(Service<EventDispatcher>(), Service<PlayerRegistry>(), Service<GearRegistry>(),
                                      Service<ChapterRegistry>(), experiments, Service<Database>());
    // The tokens are set before Initialize, so they are in place from the moment analytics starts.
    analytics.adjustTokens = _content.settings.adjustTokens;
    analytics.Initialize(_content.settings.analytics);
}

void ProjectContext::SetUpPlayer(const SaveInfo& saveInfo) {
    auto& profile = Service<PlayerProfile>();
    const DatabaseConfig& catalog = Service<Database>().Current();
    // BootContext reads this flag later to choose between the menu and the first chapter.
    profile.isReturningPlayer = saveInfo.IsReturningPlayer;
    profile.hasMigrated = saveInfo.HasMigrated;
    if (profile.isReturningPlayer) {
        // The saved values have to be in the profile before they can be fitted to the catalog in
        // force, which may be a variant's.
        profile.PopulateFromSave();
        FitProfileToCatalog(profile, catalog);
    } else {
        CreateNewPlayer(profile, Service<GearRegistry>(), catalog);
    }

    if (saveInfo.HasMigrated) {
        Service<EventDispatcher>().Dispatch(MigrationEvent{{}, saveInfo.PreviousVersion, saveInfo.CurrentVersion});
    }
    if (saveInfo.WasDamaged) ShowError("UI_Save_Damaged_Title", "UI_Save_Damaged_Description");

    // The game plays on, since the disk may recover, but a quit would lose what the player does meanwhile.
    _saveManager->OnWriteFailed.Subscribe(*this, &ProjectContext::OnSaveFailed);
    // A write may have failed before the subscription above existed, and that signal is gone, so
    // the state is asked for once as well.
    if (_saveManager->IsWriteFailing()) OnSaveFailed();
}

void ProjectContext::StartDailyQuests() {
    // Follows SetUpPlayer, so that the quests start from a loaded or newly created player.
    // Construct hands over the services and has to come before Initialize.
    auto& quests = Object().Add<DailyQuestManager>();
    quests.Construct(Service<PlayerRegistry>(), Service<GearRegistry>(), Service<DailyQuestRegistry>(),
                     Service<Database>(), Service<EventDispatcher>(), Service<NetworkTimeManager>());
    quests.Initialize();
}

void ProjectContext::OpenStore() {
    auto& purchases =
        Create<PurchaseManager>(Service<PlayerRegistry>(), Service<ChapterRegistry>(), Service<SeasonRegistry>(),
                                Service<Database>(), Service<EventDispatcher>(), Service<RewardManager>());
    purchases.Initialize(App().sdks->store, Service<LocalizationManager>());
}

void ProjectContext::CreateGlobalViews() {
    SceneObject& canvas = _systemCanvas->Object();
    // Kept as a pointer and not registered, since only this class shows and hides it.
    _pleaseWait = &CreateHidden([&]() -> auto& { return BuildPleaseWait(canvas); });

    auto& wallet = Service<PlayerRegistry>();
    const auto& database = Service<Database>();
    const DatabaseConfig& catalog = database.Current();
    // Behind the overlay and the error pop-up, which may be up already.
    SceneObject& walletViews = AddElement(canvas, "Wallet").Fill();
    // The wallet views share one parent, so this single move to the first place among the canvas's
    // children puts them all at the back.
    walletViews.SetSiblingIndex(0);

    auto& bar = Register(CreateHidden([&]() -> auto& { return BuildCurrencyBar(walletViews, catalog); }));
    bar.Construct(wallet, Service<RefillRegistry>(), database);
    auto& popUp = Register(CreateHidden([&]() -> auto& { return BuildNotEnoughCurrencyPopUp(walletViews, catalog); }));
    popUp.Construct(wallet, Service<PurchaseManager>(), database, Service<LocalizationManager>());
    _currencyFlyIn = &CreateHidden([&]() -> auto& { return BuildCurrencyFlyIn(walletViews); });
    // Made last of the views, because it is constructed with the currency bar.
    _currencyFlyIn->Construct(database, bar);
}

void ProjectContext::FollowPurchases() {
    auto& purchases = Service<PurchaseManager>();
    purchases.OnBuy.Subscribe(*this, &ProjectContext::OnBuy);
    purchases.OnBuyComplete.Subscribe(*this, &ProjectContext::OnBuyComplete);
    purchases.OnBuyFail.Subscribe(*this, &ProjectContext::OnBuyFail);
    purchases.OnRewardGranted.Subscribe(*this, &ProjectContext::OnRewardGranted);
}

// The boot scene waits for its answer.
void ProjectContext::StartPellix() {
    IPellix& pellix = App().sdks->pellix;
    // Subscribed before Start, so that an answer given within that call is not missed and the boot
    // scene is not left waiting.
    pellix.OnInitialized.Subscribe(*this, &ProjectContext::OnPellixInitialized);
    pellix.Start();
}

void ProjectContext::OfferDebugOptions() {
    // Comes at the end of start-up, when the locator it is given holds the other services. The
    // options are made in any case; the flag decides only whether there is a console to show them.
    auto& options = Create<DebugOptions>(*locator, *_saveManager);
    if (_options.debugConsole) BuildDebugConsole(Object()).Construct(options);
}

void ProjectContext::OnContextLoaded() {
    // The system canvas outlives the scene but the camera does not, so it is pointed at the new
    // scene's camera after each load.
    UseSceneCamera();
    Graphics& graphics = *App().graphics;
    // Only the High tier keeps its anti-aliasing samples.
    if (graphics.tier != GraphicsTier::High) graphics.antiAliasingSamples = 0;
    Service<NetworkTimeManager>().OnContextLoaded();
    // Whoever asked for a price has gone with the last scene.
    Service<NotEnoughCurrencyController>().Hide();
}

void ProjectContext::UseSceneCamera() {
    // A scene without a marker leaves worldCamera as it was.
    if (const auto* marker = FindComponent<UICanvasCamera>()) _systemCanvas->worldCamera = marker->cameraObject;
}

// Takes text keys, not finished texts: Notice is given the localization service along with them.
void ProjectContext::ShowError(const std::string& titleKey, const std::string& descriptionKey) {
    Service<ErrorMessageController>().Show(
        ErrorMessageController::Notice(Service<LocalizationManager>(), titleKey, descriptionKey));
}

void ProjectContext::OnAdUnavailable() {
    ShowError(TextIDs::AdUnavailableTitle, TextIDs::AdUnavailableDescription);
}

void ProjectContext::OnSaveFailed() {
    // It is told only once, so another message that is up, such as a damaged save's, does not drown it.
    auto& errors = Service<ErrorMessageController>();
    // With a damaged save and a failing disk, the damage notice is already up, so this one waits
    // for OnHidden and is shown when the player closes the first.
    if (errors.IsShown()) {
        // Unsubscribing first keeps it to one subscription, even if this is called again while the
        // same message is still up.
        errors.OnHidden.Unsubscribe(*this, &ProjectContext::OnErrorHiddenWhileSaveFailed);
        errors.OnHidden.Subscribe(*this, &ProjectContext::OnErrorHiddenWhileSaveFailed);
        return;
    }
    ShowError("UI_Save_Failed_Title", "UI_Save_Failed_Description");
}

void ProjectContext::OnErrorHiddenWhileSaveFailed() {
    // Serves one closing only. It has to go before OnSaveFailed, which may subscribe again if yet
    // another message is up by then.
    Service<ErrorMessageController>().OnHidden.Unsubscribe(*this, &ProjectContext::OnErrorHiddenWhileSaveFailed);
    // Writing may have recovered while the other message was up, and then there is nothing left to
    // tell.
    if (_saveManager->IsWriteFailing()) OnSaveFailed();
}

void ProjectContext::OnBuy() {
    _pleaseWait->Show();
}

void ProjectContext::OnBuyComplete() {
    _pleaseWait->Hide();
    // The player has paid real money, so this cannot wait for the next automatic save.
    _saveManager->SaveAtEndOfFrame();
}

void ProjectContext::OnBuyFail(const std::string& /*productId*/, const std::string& reason) {
    // The overlay goes first, because the next line may return without a message. It must not stay
    // up after a purchase that the player cancelled.
    _pleaseWait->Hide();
    if (reason.empty() || reason == PurchaseFailure::UserCancelled) return;
    ShowError(TextIDs::PurchaseFailTitle, TextIDs::PurchaseFailDescription);
}

void ProjectContext::OnRewardGranted(const std::vector<RewardInfo>& rewards) {
    const CurrencyConfigData& currencies = Service<Database>().Current().currencyConfigData;
    for (const RewardInfo& reward : rewards) {
        // Rewards that are no currency give null and are passed over. The first currency found
        // gets the animation and ends the search: for an item, currency A and currency B, only A
        // flies in.
        if (const CurrencyTypeData* currency = currencies.TryGetCurrency(reward.rewardId)) {
            _currencyFlyIn->Show(CurrencyAnimationController::Parameters{currency});
            return;
        }
    }
}

}  // namespace quenvald
