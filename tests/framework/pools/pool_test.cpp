/*
 * Checks that pools hand returned items out again before they make new ones: first a pool of scene
 * objects, then a group with a pool for each template, then a pool of plain values. The last test
 * turns to a list that raises events when its content changes. The scene tests share two templates
 * whose build functions do nothing, so that only the pooling itself shows.
 */
#include "framework/pools/object_pool.h"
#include "framework/pools/scene_object_pool_group.h"
#include "framework/pools/scriptable_list.h"
#include "support/scene_test.h"

namespace quenvald {
namespace {

class PoolTest : public SceneTest {
protected:
    const Template coin{"Coin", [](SceneObject&) {}};
    const Template gem{"Gem", [](SceneObject&) {}};
};

TEST_F(PoolTest, ACopyThatIsPutBackComesHomeAndIsHandedOutAgain) {
    SceneObjectPool pool(coin, nullptr, 0);
    SceneObject& first = pool.GetObject();
    first.SetParent(&NewObject());
    pool.PutObject(first);
    EXPECT_EQ(first.Parent(), &pool.ParentTransform());
    EXPECT_FALSE(first.IsActiveSelf());
    EXPECT_EQ(&pool.GetObject(), &first);
    EXPECT_TRUE(first.IsActiveSelf());

    pool.PutObject(first);
    // A copy destroyed while it lies in the pool must not be handed out, so the next request gets
    // a second one.
    first.Destroy();
    EXPECT_EQ(pool.GetObject().name, "Coin_2");
}

TEST_F(PoolTest, AGroupReturnsEachCopyToItsOwnPoolOnce) {
    SceneObjectPoolGroup group("Group");
    group.AddInactiveInstances(coin);
    SceneObject& firstCoin = group.GetInstance(coin);
    SceneObject& firstGem = group.GetInstance(gem);
    EXPECT_EQ(firstGem.name, "Gem_2");

    group.PutInstance(firstCoin);
    // The refused return must leave the pool as it was, with one coin and not two.
    EXPECT_THROW(group.PutInstance(firstCoin), std::logic_error);
    EXPECT_EQ(group.PoolSize(coin), 1);
    EXPECT_EQ(group.PoolSize(gem), 0);
}

TEST(ObjectPoolTest, MakesMoreOnlyWhenEmpty) {
    // The values are numbered as they are made, so a 1 below proves reuse and a 2 a new one.
    ObjectPool<int> pool([made = 0]() mutable { return ++made; });
    pool.PutObject(pool.GetObject());
    EXPECT_EQ(pool.GetObject(), 1);
    EXPECT_EQ(pool.GetObject(), 2);
    EXPECT_THROW(ObjectPool<int>(nullptr), std::invalid_argument);
}

TEST_F(PoolTest, AListAnnouncesOnlyRealChanges) {
    std::string notes;
    ScriptableList<char> list;
    list.OnItemAdded.Subscribe(SceneRoot(), [&](char item) { notes += {'+', item}; });
    list.OnItemRemoved.Subscribe(SceneRoot(), [&](char item) { notes += {'-', item}; });
    list.Add('a');
    // Neither a duplicate nor the removal of an absent item leaves a note.
    list.Add('a');
    list.Remove('b');
    list.Remove(list[0]);
    EXPECT_EQ(notes, "+a-a");
}

}  // namespace
}  // namespace quenvald
