/*
 * Bundles references to the services, so that the context can resolve them once and pass them
 * about as one argument. As references cannot be reseated, the struct cannot be
 * default-constructed or assigned, so MainContext holds it in an optional and fills that with
 * emplace.
 */
#pragma once

namespace quenvald {

class ChapterRegistry;
class CurrencyController;
class DailyQuestRegistry;
class Database;
class EventDispatcher;
class GameAdsManager;
class GearRegistry;
class LocalizationManager;
class NetworkTimeManager;
class NotEnoughCurrencyController;
class PlayerRegistry;
class PurchaseManager;
class RefillRegistry;
class RewardManager;
class SeasonRegistry;
class SoundManager;
class TalentRegistry;
class UnlockManager;

// The services that the main menu hands out to its screens. All of them outlast the scene.
struct MenuServices {
    // ResolveServices names the members in this order, so reordering them here means reordering
    // them there.
    PlayerRegistry& player;
    RefillRegistry& refills;
    GearRegistry& gear;
    ChapterRegistry& chapters;
    TalentRegistry& talents;
    DailyQuestRegistry& quests;
    SeasonRegistry& seasons;
    Database& database;
    SoundManager& sound;
    CurrencyController& currencyBar;
    NotEnoughCurrencyController& notEnoughCurrency;
    UnlockManager& unlocks;
    RewardManager& rewards;
    EventDispatcher& events;
    PurchaseManager& purchases;
    LocalizationManager& localizer;
    NetworkTimeManager& networkTime;
    GameAdsManager& ads;
};

}  // namespace quenvald
