/*
 * Pins down when components hear of their life, from creation to quitting, and how scenes, parents
 * and the frame clock behave. Witnesses append each hook to one shared string, so the order
 * between several objects can be compared as a whole. A witness can also act from inside a hook,
 * which lets the tests destroy, move or switch off objects while the world is busy with them.
 */
#include <functional>

#include "platform/time/time.h"
#include "support/scene_test.h"

namespace quenvald {
namespace {

// Writes down what it hears, and can be given something to do on one occasion.
struct Witness final : Component {
    Witness(std::string& sharedNotes, std::string ownName) : notes(sharedNotes), name(std::move(ownName)) {}

    void Note(const std::string& what) {
        notes += name + what + ' ';
        // Acts after writing, so hooks set off by the action appear behind the one that caused
        // them. Whoever sets actOn must set the action too, since calling an empty std::function
        // throws.
        if (what == actOn) action();
    }

    void Created() override { Note("Created"); }
    void Enabled() override { Note("Enabled"); }
    void Started() override { Note("Started"); }
    void FixedUpdate() override { Note("Fixed"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("Late"); }
    void Disabled() override { Note("Disabled"); }
    void Destroyed() override { Note("Destroyed"); }
    void Quitting() override { Note("Quitting"); }

    std::string& notes;
    std::string name;
    std::string actOn;
    std::function<void()> action;
};

class LifeCycleTest : public SceneTest {
protected:
    Witness& Watch(SceneObject& object, const std::string& name = "") { return object.Add<Witness>(notes, name); }
    std::string TakeNotes() { return std::exchange(notes, ""); }

    std::string notes;
};

TEST_F(LifeCycleTest, AComponentHearsItsLifeInOrder) {
    SceneObject& object = NewObject();
    const Handle<Witness> witness = Watch(object);
    Step(2);
    // The first frame runs no fixed step, so Fixed appears only in the second.
    EXPECT_EQ(TakeNotes(), "Created Enabled Started Update Late Fixed Update Late ");

    object.SetActive(false);
    Step();
    object.SetActive(true);
    object.Destroy();
    // Destroy only marks the object. It lives through one more whole frame, and the handle lets go
    // at the end of it.
    EXPECT_TRUE(witness);
    Step();
    // Started does not come again after the object is switched back on.
    EXPECT_EQ(TakeNotes(), "Disabled Enabled Fixed Update Late Disabled Destroyed ");
    EXPECT_FALSE(witness);
}

TEST_F(LifeCycleTest, CreatedWaitsForTheWholeTemplateAndTheFirstActivation) {
    const Template recipe{"Thing", [&](SceneObject& root) {
                              Watch(root, "a");
                              SceneObject& hidden = root.AddChild("Hidden");
                              Watch(hidden, "b");
                              hidden.SetActive(false);
                              notes += "wired ";
                          }};
    SceneObject& thing = Instantiate(recipe);
    // The builder runs to its end before any component hears of its creation. The hidden child's
    // witness hears nothing until its own first activation.
    EXPECT_EQ(TakeNotes(), "wired aCreated aEnabled ");
    thing.Child(0).SetActive(true);
    EXPECT_EQ(TakeNotes(), "bCreated bEnabled ");

    // Never activated, so its witnesses never hear Created and must not hear Destroyed either.
    InstantiateInactive(recipe).Destroy();
    thing.SetActive(false);
    TakeNotes();
    Step();
    EXPECT_EQ(TakeNotes(), "");
}

TEST_F(LifeCycleTest, AHookMayUndoTheActivationThatItHearsOf) {
    SceneObject& object = NewObject();
    object.SetActive(false);
    Witness& first = Watch(object, "a");
    Watch(object.AddChild("Child"), "b");
    first.actOn = "Enabled";
    first.action = [&] { object.SetActive(false); };
    object.SetActive(true);
    Step();
    // Switching off from inside Enabled stops the activation before it reaches the child, which
    // does not even hear Created, and nothing is started.
    EXPECT_EQ(TakeNotes(), "aCreated aEnabled aDisabled ");
}

TEST_F(LifeCycleTest, NestedAndChainedDestructionEndsEachComponentOnce) {
    SceneObject& parent = NewObject();
    SceneObject& child = parent.AddChild("Child");
    SceneObject& other = NewObject();
    Witness& witness = Watch(child, "a");
    Watch(other, "b");
    witness.actOn = "Destroyed";
    witness.action = [&] { other.Destroy(); };
    Step();

    // The witness is condemned three times over: by itself, through its parent and through its
    // object. It must still hear Destroyed once.
    witness.RemoveComponent();
    parent.Destroy();
    child.Destroy();
    // Gets the Disabled note of b out of the way, so that only the two endings are left to
    // compare.
    other.SetActive(false);
    TakeNotes();
    Step();
    // The second object is condemned from inside the first one's Destroyed, and still ends in the
    // same frame.
    EXPECT_EQ(TakeNotes(), "aDestroyed bDestroyed ");
    EXPECT_EQ(SceneRoot().ChildCount(), 0U);
}

TEST_F(LifeCycleTest, WhatIsReturnedToAnAlreadyDestroyedPoolStillHearsOfItsEnd) {
    SceneObject& pool = NewObject("Pool");
    SceneObject& holder = NewObject("Holder");
    SceneObject& borrowed = holder.AddChild("Borrowed");
    Watch(borrowed, "b");
    Witness& witness = Watch(holder, "a");
    witness.actOn = "Destroyed";
    // The borrowed object moves under the pool after the pool has been dealt with, so its end must
    // not depend on the pool's turn.
    witness.action = [&] { borrowed.SetParent(&pool); };
    TakeNotes();

    pool.Destroy();
    holder.Destroy();
    TheWorld().DestroyDoomed();
    EXPECT_EQ(TakeNotes(), "aDisabled bDisabled aDestroyed bDestroyed ");
}

TEST_F(LifeCycleTest, ASceneLoadWaitsForTheEndOfTheFrameAndSparesWhatIsKept) {
    TheWorld().DefineScene("Next", [&](SceneObject& root) { Watch(root.AddChild("New"), "new"); });
    Witness& old = Watch(NewObject(), "old");
    old.actOn = "Update";
    old.action = [] { LoadScene("Next"); };
    NewObject("Kept").KeepAcrossScenes();
    TakeNotes();

    Step();
    // The load asked for in Update lets LateUpdate run. Then the old scene ends completely before
    // the new one is built, whose objects are started only in a later frame.
    EXPECT_EQ(TakeNotes(), "oldStarted oldUpdate oldLate oldDisabled oldDestroyed newCreated newEnabled ");
    EXPECT_TRUE(FindObject("Kept"));
    EXPECT_THROW(LoadScene("Nowhere"), std::invalid_argument);
    Quit();
    EXPECT_EQ(TakeNotes(), "newQuitting newDisabled newDestroyed ");
}

TEST_F(LifeCycleTest, ReparentingKeepsThePlacementThatItIsAskedTo) {
    SceneObject& parent = NewObject();
    parent.SetPosition({10, 0, 5});
    parent.SetLocalRotation(90);
    parent.SetLocalScale(2);
    SceneObject& child = NewObject();
    child.SetPosition({10, 6, 1});

    child.SetParent(&parent);
    // The child lies {0, 6, -4} from the parent. Turned back by 90 degrees and halved in x and y
    // this gives {3, 0}, while the depth of -4 is not scaled.
    EXPECT_NEAR(glm::distance(child.LocalPosition(), Vec3(3, 0, -4)), 0, 1e-4);
    EXPECT_EQ(child.WorldScale(), Vec3(1));
    parent.SetPosition({20, 0, 5});
    EXPECT_NEAR(glm::distance(child.Position(), Vec3(20, 6, 1)), 0, 1e-4);
    // A parent must not end up beneath its own child, which would close a loop.
    EXPECT_THROW(parent.SetParent(&child), std::logic_error);
    // Now the local numbers are kept instead, so they become the world position and the object
    // jumps.
    child.SetParent(nullptr, SceneObject::Keep::LocalPlacement);
    EXPECT_NEAR(glm::distance(child.Position(), Vec3(3, 0, -4)), 0, 1e-4);
}

TEST(FrameClockTest, JitterNeitherDropsNorDoublesAStepAndAStallIsClamped) {
    FrameClock clock;
    for (int frame = 0; frame < 600; ++frame) {
        // The deviations cancel out every second frame, which puts a plain running sum right on
        // the edge of a step, where rounding could give none or two.
        ASSERT_EQ(clock.Advance(FixedStep + (frame % 2 == 0 ? 0.002f : -0.002f)), 1);
    }
    // A stall of five seconds yields six steps and is not made up for in full.
    EXPECT_EQ(clock.Advance(5), 6);
    clock.timeScale = 0;
    EXPECT_EQ(clock.Advance(FixedStep), 0);
}

}  // namespace
}  // namespace quenvald
