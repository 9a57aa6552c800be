#pragma once

#include <initializer_list>
#include <string_view>

#include "playtest/tester.h"
#include "progression/gear/gear_registry.h"

namespace quenvald {

class ChapterRegistry;
class DatabaseConfig;
class PlayerRegistry;
class TalentRegistry;

// What a thrifty player does in the menu between two runs. It learns what is on offer from the registries, as a player
// does from the badges, but takes it with the finger alone, and never pays money or watches an advertisement.
class Errands final {
public:
    explicit Errands(Tester& tester);

    // Closes pop-ups, opens rewards and follows a tutorial's hand, until the menu is free or the hand has begun a run.
    void Settle();
    // Taps each in turn, and settles after each.
    void Visit(std::initializer_list<std::string_view> names);
    void ChooseDifficulty(std::string_view screen, int difficulty);
    // Claims all that is due and spends all that it can.
    void RunAll();

    int TutorialsFollowed() const { return _tutorials; }

private:
    bool AnswerPopUp();

    void ClaimMilestones(int difficulty);
    void ClaimQuests();
    void ClaimSeasonTiers();
    void OpenChests();
    bool MergeOne();
    void WearTheBest();
    bool TrainOnce();

    void OpenDetails(IGearProfile& item);
    void CloseDetails();
    int RarityOf(IGearProfile& item) const;
    // 0 for an empty slot.
    int RarityWornInPlaceOf(IGearProfile& item) const;

    Tester& _tester;
    const DatabaseConfig& _catalog;
    PlayerRegistry& _wallet;
    ChapterRegistry& _chapters;
    GearRegistry& _gear;
    TalentRegistry& _talents;
    int _tutorials = 0;
};

}  // namespace quenvald
