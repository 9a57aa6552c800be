#pragma once

#include <span>
#include <string_view>

#include "platform/core/signal.h"

namespace quenvald {

class ChapterRegistry;
class Database;
class SaveManager;
class ServiceLocator;

// The cheats that testers use, and the list of them that the debug console and play-through scripts go by. Those that
// concern a run do nothing outside one.
class DebugOptions final {
public:
    struct Action {
        std::string_view name;
        std::string_view displayName;
        void (DebugOptions::*run)();
    };

    struct Number {
        std::string_view name;
        std::string_view displayName;
        int (DebugOptions::*get)() const;
        void (DebugOptions::*set)(int);
        // How far the console's buttons move it, and between which ends.
        int increment;
        int min;
        int max;
    };

    DebugOptions(const ServiceLocator& locator, SaveManager& saveManager)
        : _locator(locator), _saveManager(saveManager) {}

    // The running game's.
    static DebugOptions& Current();
    // Both in the console's order.
    static std::span<const Action> Actions();
    static std::span<const Number> Numbers();

    // With the name of the number that was set.
    Signal<std::string_view> PropertyChanged;
    void OnPropertyChanged(std::string_view name) { PropertyChanged.Raise(name); }

    void OneOfEach() { CreateGears(1); }
    void TwoOfEach() { CreateGears(2); }
    void ThreeOfEach() { CreateGears(3); }
    void UnlockAllChapters();
    // Beats the chapter at every difficulty.
    static void UnlockChapter(int index, const Database& database, ChapterRegistry& chapterRegistry);
    // Also beats the chapters that stand before the talents screen.
    void UnlockAllTalents();
    void MaxCurrency();

    void SkipStage();
    void SkipChapter();
    void MaxHp();
    void MaxAttack();
    int BulletCount() const;
    void SetBulletCount(int count);
    void ActivateUltimate();
    void FullChargeUltimate();
    // It is a hit like any other, so a hero who is immune or dodges survives it.
    void KillHero();

    void TestLanguage();
    void TestMandarin();
    // Clears the preferences instead when no save could be deleted.
    void ClearSave();
    void ClearPrefs();
    void AddLag();

private:
    template <class T>
    T& Service() const;

    void CreateGears(int quantity);

    const ServiceLocator& _locator;
    SaveManager& _saveManager;
};

}  // namespace quenvald
