/*
 * Checks that a free chest's wait carries over restarts and a clock set back, with the network off
 * throughout.
 */
#include "progression/catalog/store_data.h"
#include "support/bare_menu_test.h"

namespace quenvald {
namespace {

using FreeChestTest = BareMenuTest;

TEST_F(FreeChestTest, TheWaitOutlastsRestartsAndAClockSetBackAndNeedsNoNetwork) {
    const auto chest = []() -> const ChestData& { return *Catalog().storeConfigData.chests.front(); };
    const auto isReady = [&] { return Wallet().IsFreeChestReadyToCollect(chest()); };
    http.online = false;
    StartInMenu();
    const TimeSpan wait = TimeSpan::FromHours(chest().freeDurationInHour);
    const TimeSpan minute = TimeSpan::FromMinutes(1);
    EXPECT_FALSE(isReady());

    ComeBackAfter(TimeSpan{} - wait);
    EXPECT_FALSE(isReady());
    // The clock stood one wait before the start, so two waits less a minute end a minute short of
    // the due time.
    ComeBackAfter(wait + wait - minute);
    EXPECT_FALSE(isReady());
    ComeBackAfter(minute);
    EXPECT_TRUE(isReady());

    Wallet().StartChestTimer(chest());
    ComeBackAfter(minute);
    EXPECT_FALSE(isReady());
}

}  // namespace
}  // namespace quenvald
