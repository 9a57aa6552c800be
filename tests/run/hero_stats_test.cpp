/*
 * Checks how a hero's stats are put together from level, gear and talents when a run begins. Begin
 * rewrites the records in memory and then loads the campaign scene, and only after that do the
 * tests read the sheet, so equipment has to be changed before Begin. Several expected values are
 * written as sums, so that each part shows how it was rounded.
 */
#include "progression/catalog/talent_data.h"
#include "progression/catalog/weapon_data.h"
#include "progression/talents/talent_registry.h"
#include "support/fight_test.h"

namespace quenvald {
namespace {

class HeroSheetTest : public FightTest {
protected:
    using Numbers = std::vector<std::pair<std::string, float>>;

    // Gives the starting bow these stats alone and the player these boosts, and begins a run.
    void Begin(const Numbers& stats, const Numbers& talents) {
        // The registry hands out const records, so the cast is what lets the test replace the
        // numbers.
        auto& row = const_cast<GearProgressionDataElement&>(
            Service<GearRegistry>().GetGearProgression(Record<GearData>("shortbow_wpn_1")));
        row.baseStats = {};
        row.attributes = {};
        for (const auto& [stat, value] : stats) {
            row.baseStats.push_back({stat, value});
        }
        for (const auto& [id, boost] : talents) {
            // Set before the level-up, so that the first level is worth this boost.
            const_cast<TalentData&>(Record<TalentData>(id)).startValue = boost;
            Service<TalentRegistry>().LevelUpTalent(Record<TalentData>(id));
        }
        LoadScene(SceneNames::Campaign);
        Step();
    }

    static int LevelAttack() { return Service<PlayerRegistry>().GetHeroAttack(); }
};

TEST_F(HeroSheetTest, GearAndTalentsAddUpEachWithItsOwnRounding) {
    StartRun();
    Begin({{"stat_hp", 7},
           {"stat_attack", 5.9f},
           {"stat_attack_speed", 3.9f},
           {"stat_haste", 0.2f},
           {"stat_extra_bullet", 0.9f},
           {"stat_crit_chance", 0.1f},
           {"stat_crit_power", 1.2f},
           {"stat_defense", 0.2f},
           {"stat_gold", 0.2f},
           {"stat_dodge", 0.1f},
           {"stat_pierce", 1},
           {"stat_flame", 1}},
          {{"talent_equipment", 0.5f},
           {"talent_max_hp", 10.9f},
           {"talent_attack", 3.9f},
           {"talent_attack_speed", 0.3f},
           {"talent_extra_bullet", 1},
           {"talent_critical", 0.25f},
           {"talent_defense", 0.05f},
           {"talent_gold", 0.1f}});

    // Whole parts count for hit points, attack and attack speed: 7, 5 and 3. The equipment boost
    // of a half adds 3.5, 2.5 and 1.5, rounded to 4, 2 and 2. Speed is 3 * (1 + 0.2 + 0.3) = 4.5
    // before its 2 is added. The bullet stat of 0.9 counts as none, so the second bullet is the
    // talent's.
    const HeroStats& sheet = Stats();
    EXPECT_EQ(sheet.maxHp, Service<PlayerRegistry>().GetHeroHp() + 10 + 7 + 4);
    EXPECT_EQ(sheet.hp, sheet.maxHp);
    EXPECT_EQ(sheet.attackPower, LevelAttack() + 5 + 2 + 3);
    EXPECT_FLOAT_EQ(sheet.attackSpeed, 4.5f + 2);
    EXPECT_EQ(sheet.bulletCount, 2);
    EXPECT_FLOAT_EQ(sheet.criticalHitChance, 0.15f);
    EXPECT_FLOAT_EQ(sheet.criticalHitDamage, 1.2f + 1 + 0.25f);
    EXPECT_FLOAT_EQ(sheet.defense, 0.25f);
    // This is 1 + 0.2 * 1.5 + 0.1. Gold and dodge, like the critical chance, take the equipment
    // boost unrounded, while defense does not take it.
    EXPECT_FLOAT_EQ(sheet.softCurrencyMultiplier, 1.4f);
    EXPECT_FLOAT_EQ(sheet.dodgeChance, 0.15f);
    EXPECT_TRUE(sheet.hasPierce);
    EXPECT_EQ(sheet.GetAbilityCount(Record<AbilityData>("ability_flame")), 1);
    // Flame counts as an acquired ability, pierce only as a flag.
    EXPECT_EQ(sheet.AcquiredAbilityCount(), 1);
}

TEST_F(HeroSheetTest, AnUnarmedHeroBorrowsTheDefaultWeaponWithoutItsExtras) {
    StartRun();
    auto& gear = Service<GearRegistry>();
    gear.UnEquip(*gear.GetGearProfileById("shortbow_wpn_1"));
    Begin({{"stat_attack", 7.5f}, {"stat_attack_speed", 4}, {"stat_extra_bullet", 1}, {"stat_dodge", 0.5f}}, {});

    // With nothing equipped, the attack, speed and extra bullet of the default bow still count,
    // but its dodge does not.
    EXPECT_EQ(TheHero().weaponData->gearData->id, "shortbow_wpn_1");
    EXPECT_EQ(Stats().attackPower, LevelAttack() + 7);
    EXPECT_EQ(Stats().attackSpeed, 4);
    EXPECT_EQ(Stats().bulletCount, 2);
    EXPECT_EQ(Stats().dodgeChance, 0);
}

TEST_F(HeroSheetTest, HugeNumbersSaturate) {
    StartRun();
    // A boost of 1 doubles 2e9 to 4e9, past the largest int of about 2.147e9.
    Begin({{"stat_attack", 2e9f}, {"stat_attack_speed", 4}, {"stat_hp", 2e9f}}, {{"talent_equipment", 1}});
    EXPECT_EQ(Stats().attackPower, std::numeric_limits<int>::max());
    EXPECT_EQ(Stats().hp, std::numeric_limits<int>::max());
}

}  // namespace
}  // namespace quenvald
