/*
 * Picks the x at which the hero should stand, by scoring evenly spaced places across the arena.
 * Each sighting is given a slightly wrong speed and becomes a list of dangerous moments and, if it
 * is an enemy, a target. Only the most pressing dangers are kept, and a place is worth its best
 * shot less the risk and the effort of going there. Sightings are already old when they arrive, so
 * each forecast first makes up for Eyes::SecondsLate.
 */
#include "playtest/bot/tactics.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "run/arena/arena.h"

namespace quenvald {
namespace {

// An odd number puts one place exactly in the middle: index 14 of 0 to 28 gives a share of 0.5.
constexpr int Places = 29;
constexpr float WallMargin = 12;
constexpr float Foresight = 0.9f;
constexpr int ForesightSteps = 18;
// 0.9 / 18 = 0.05 s. The loops include both ends, so they test 19 moments.
constexpr float StepSeconds = Foresight / ForesightSteps;
constexpr std::size_t DangersInMind = 3;
constexpr float ChanceOfGrowingIntent = 0.08f;
constexpr int GlancesSpentIntent = 10;
// Lets through only dangers that strike at step 0 or 1.
constexpr float ForesightWhileIntent = 0.05f;
// The share by which a speed may be misjudged.
constexpr float Misjudgement = 0.25f;
constexpr float SafetyGap = 8;
constexpr float MarkedSpotRadius = 18;
constexpr float MarkedSpotSeconds = 0.3f;
constexpr float ArrowSpeed = 720;

// What a place is worth. A clear shot at an enemy is about 1.
constexpr float CollisionCost = 4;
constexpr float CostOfCrossingTheArena = 0.8f;
constexpr float CostOfChangingMind = 0.1f;
constexpr float CornerCost = 0.15f;
constexpr float AbilityBallAppeal = 1.6f;
// An enemy almost dead appeals at nearly 1.4, still less than an ability ball.
constexpr float WoundedAppeal = 0.4f;

// At that time, a hero within `reach` of x is hit.
struct Moment {
    float seconds;
    float x;
    float reach;
};

// The moments at which one thing is low enough to hit the hero, the earliest first.
using Danger = std::vector<Moment>;

struct Target {
    Sighting enemy;
    float appeal;
};

Danger DangerOf(const Sighting& thing, const Rect& hero) {
    Danger danger;
    for (int step = 0; step <= ForesightSteps; ++step) {
        const float seconds = static_cast<float>(step) * StepSeconds;
        // Brings the late sighting up to the present before looking ahead, so Moment::seconds
        // counts from now.
        const Vec2 place = thing.PositionAfter(Eyes::SecondsLate + seconds);
        const float radius = thing.radius + SafetyGap;
        const float above = std::max(place.y - hero.max.y, 0.0f);
        if (above >= radius || place.y < -radius) continue;
        // Half the width of the circle at the height of the hero's head, plus half the hero. With
        // radius 50 including the gap, 30 above the head and a hero 20 wide, that is 40 + 10 = 50.
        danger.push_back({seconds, place.x, std::sqrt(radius * radius - above * above) + hero.Width() / 2});
    }
    return danger;
}

Danger DangerOf(const MarkedSpot& spot, const Rect& hero) {
    Danger danger;
    // The spot's time counts from the glance, so the delay is taken off. It may be negative for a
    // shot that has just landed, which still threatens while within the window.
    const float arrival = spot.seconds - Eyes::SecondsLate;
    for (int step = 0; step <= ForesightSteps; ++step) {
        const float seconds = static_cast<float>(step) * StepSeconds;
        if (std::abs(seconds - arrival) > MarkedSpotSeconds) continue;
        danger.push_back({seconds, spot.x, MarkedSpotRadius + hero.Width() / 2});
    }
    return danger;
}

// Those that are soonest and nearest.
void KeepMostPressing(std::vector<Danger>& dangers, float heroX, float foresight) {
    // Empty lists must go first, because the sort reads the front of each.
    std::erase_if(dangers, [=](const Danger& danger) { return danger.empty() || danger.front().seconds > foresight; });
    // Ranks by time to strike plus the finger's time to get there: 0.4 s away and 104 units off
    // makes 0.6, ahead of one overhead in 0.7 s.
    std::ranges::stable_sort(dangers, {}, [heroX](const Danger& danger) {
        return danger.front().seconds + std::abs(danger.front().x - heroX) / FingerSpeed;
    });
    if (dangers.size() > DangersInMind) dangers.resize(DangersInMind);
}

// Of going straight there and staying. What is further off counts for less, since there is time to move again.
float RiskOf(float place, float from, const std::vector<Danger>& dangers) {
    float risk = 0;
    for (const Danger& danger : dangers) {
        float worst = 0;
        for (const Moment& moment : danger) {
            const float stride = FingerSpeed * moment.seconds;
            // Compares where the hero can have got to by then, not the goal, so a danger met on
            // the way counts too. After 0.1 s it is at most 52 units from the start.
            const float gap = std::abs(std::clamp(place, from - stride, from + stride) - moment.x);
            if (gap >= moment.reach) continue;
            // The extra step in the divisor keeps the last moment slightly above zero.
            const float urgency = 1 - moment.seconds / (Foresight + StepSeconds);
            // 2 for a hit in the middle and 1 at the edge, so even a graze has a real cost. Each
            // danger adds only its worst moment.
            worst = std::max(worst, urgency * (2 - gap / moment.reach));
        }
        risk += worst;
    }
    return risk;
}

// Arrows take time, so the place to be is under where the enemy will be.
float AimFrom(float place, const Rect& hero, const std::vector<Target>& targets) {
    const float walk = std::abs(place - hero.Centre().x) / FingerSpeed;
    float best = 0;
    for (const Target& target : targets) {
        const float height = target.enemy.PositionAfter(Eyes::SecondsLate + walk).y;
        // Two guesses: the enemy's height once the hero has walked there gives the arrow's flight,
        // 0.5 s for 360 units, and the enemy is then looked up again that much later.
        const Vec2 met = target.enemy.PositionAfter(Eyes::SecondsLate + walk + height / ArrowSpeed);
        const float miss = std::abs(met.x - place) / (target.enemy.radius + hero.Width());
        const float isOverhead = met.y > hero.max.y + target.enemy.radius ? 1 : 0.3f;
        // The best target alone counts, so a crowd does not add up. A miss as wide as enemy radius
        // and hero width together halves the worth.
        best = std::max(best, target.appeal * isOverhead / (1 + miss * miss));
    }
    return best;
}

float AppealOf(const Sighting& enemy) {
    return enemy.carriesAbility ? AbilityBallAppeal : 1 + WoundedAppeal * (1 - enemy.hpRatio);
}

}  // namespace

float Tactics::Attend() {
    if (_intentGlancesLeft > 0) {
        --_intentGlancesLeft;
        return ForesightWhileIntent;
    }
    // The glance that starts a spell still gets full foresight; the ten after it are the
    // short-sighted ones.
    if (_whim.Value() < ChanceOfGrowingIntent) _intentGlancesLeft = GlancesSpentIntent;
    return Foresight;
}

float Tactics::ChoosePlace(const Glance& glance, const Rect& hero) {
    std::vector<Danger> dangers;
    std::vector<Target> targets;
    // A copy, so that the errors stay out of the stored glance. They are drawn afresh at each
    // call, between 0.75 and 1.25 times the true speed.
    for (Sighting thing : glance.things) {
        thing.velocity.x *= 1 + _whim.Range(-Misjudgement, Misjudgement);
        thing.velocity.y *= 1 + _whim.Range(-Misjudgement, Misjudgement);
        dangers.push_back(DangerOf(thing, hero));
        if (thing.isEnemy) targets.push_back({thing, AppealOf(thing)});
    }
    for (const MarkedSpot& spot : glance.markedSpots) {
        dangers.push_back(DangerOf(spot, hero));
    }
    const float from = hero.Centre().x;
    KeepMostPressing(dangers, from, Attend());

    float bestPlace = from;
    float bestWorth = std::numeric_limits<float>::lowest();
    for (int i = 0; i < Places; ++i) {
        const float share = static_cast<float>(i) / (Places - 1);
        const float place = Lerp(WallMargin, Arena::Width - WallMargin, share);
        const float offCentre = 2 * share - 1;
        const float effort = CostOfCrossingTheArena * std::abs(place - from) / Arena::Width +
                             CostOfChangingMind * std::abs(place - _lastChoice) / Arena::Width +
                             CornerCost * offCentre * offCentre;
        // A full hit right now costs 4 * 2 = 8, beyond the worth of any shot, while a graze 0.9 s
        // off costs about 0.2 and may be accepted for a good one.
        const float worth = AimFrom(place, hero, targets) - CollisionCost * RiskOf(place, from, dangers) - effort;
        // On equal worth the place further left is kept.
        if (worth > bestWorth) {
            bestWorth = worth;
            bestPlace = place;
        }
    }
    _lastChoice = bestPlace;
    return bestPlace;
}

}  // namespace quenvald
