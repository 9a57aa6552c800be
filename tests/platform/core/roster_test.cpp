#include "platform/core/roster.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

namespace quenvald {
namespace {

struct Member {
    char letter;
    Roster<Member>::Place place;
};

std::string Walk(Roster<Member>& roster) {
    std::string seen;
    roster.ForEach([&](Member& member) { seen += member.letter; });
    return seen;
}

TEST(RosterTest, MembersKeepTheirOrderAndTheirPlacesAcrossClosedGaps) {
    Roster<Member> roster;
    Member members[]{{'a'}, {'b'}, {'c'}, {'d'}, {'e'}, {'f'}};
    for (Member& member : members) {
        roster.Join(member, member.place);
    }
    // More than half leave, so the next join closes the gaps and every place that is left moves.
    for (int i : {0, 1, 3, 4}) {
        roster.Leave(members[i].place);
    }
    EXPECT_FALSE(members[0].place.IsTaken());
    roster.Join(members[0], members[0].place);
    EXPECT_EQ(Walk(roster), "cfa");

    // Each moved place still names its own member: leaving takes out that one and no other.
    roster.Leave(members[5].place);
    EXPECT_EQ(Walk(roster), "ca");
    // Joining again goes to the back, and leaving twice is leaving once.
    roster.Join(members[2], members[2].place);
    roster.Leave(members[0].place);
    roster.Leave(members[0].place);
    EXPECT_EQ(Walk(roster), "c");
    EXPECT_EQ(roster.Size(), 1u);
}

TEST(RosterTest, WhoLeavesDuringAWalkIsSkippedAndWhoJoinsWaitsForTheNext) {
    Roster<Member> roster;
    Member a{'a'}, b{'b'}, c{'c'}, late{'l'};
    for (Member* member : {&a, &b, &c}) {
        roster.Join(*member, member->place);
    }
    std::string seen;
    roster.ForEach([&](Member& member) {
        seen += member.letter;
        if (&member == &a) {
            roster.Leave(b.place);
            roster.Join(late, late.place);
        }
    });
    EXPECT_EQ(seen, "ac");
    EXPECT_EQ(Walk(roster), "acl");
}

TEST(RosterTest, ASeatLeavesWhenItDiesAndOutlivesItsRosterSafely) {
    struct Seated {
        char letter;
        Roster<Seated>::Seat seat;
    };
    Roster<Seated> kept;
    auto gone = std::make_unique<Roster<Seated>>();
    Seated a{'a'};
    {
        Seated b{'b'};
        kept.Join(a, a.seat);
        kept.Join(b, b.seat);
    }
    std::string seen;
    kept.ForEach([&](Seated& member) { seen += member.letter; });
    EXPECT_EQ(seen, "a");

    // Joining another roster leaves the first; the seat then outlives the second.
    gone->Join(a, a.seat);
    EXPECT_EQ(kept.Size(), 0u);
    gone.reset();
    a.seat.Leave();
}

}  // namespace
}  // namespace quenvald
