#include <gtest/gtest.h>

#include "platform/pool/ObjectRecycler.h"
#include "platform/pool/SpawnPool.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "tests/platform/support/HeadlessFixture.h"

using namespace platform;

namespace {

// A template with a child, hidden as templates are, so that a copy is recognisable by its parts.
SceneObject* Template() {
    SceneObject* prefab = SceneObject::Create("Spark");
    SceneObject::Create("Glow", prefab)->AddComponent<Image>();
    prefab->SetActive(false);
    return prefab;
}

class ObjectRecyclerTest : public test::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        recycler = SceneObject::Create("Recycler")->AddComponent<ObjectRecycler>();
        recycler->prefab = Template();
        parent = SceneObject::Create("Board");
    }
    ObjectRecycler* recycler = nullptr;
    SceneObject* parent = nullptr;
};

TEST_F(ObjectRecyclerTest, ATakenCopyIsShownUnderItsParentWithTheTemplatesParts) {
    SceneObject* copy = recycler->Take(parent);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->parent(), parent);
    EXPECT_TRUE(copy->activeInHierarchy());
    EXPECT_NE(copy->Find("Glow"), nullptr);
    EXPECT_NE(copy, recycler->prefab.get());
}

TEST_F(ObjectRecyclerTest, ARecycledCopyIsHiddenAndTakenAgainInsteadOfANewOne) {
    SceneObject* copy = recycler->Take(parent);
    ObjectRecycler::Recycle(copy);
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_EQ(recycler->waitingCount(), 1);
    SceneObject* other = SceneObject::Create("Tray");
    EXPECT_EQ(recycler->Take(other), copy);
    EXPECT_EQ(copy->parent(), other);
    EXPECT_TRUE(copy->activeInHierarchy());
    EXPECT_EQ(recycler->waitingCount(), 0);
}

TEST_F(ObjectRecyclerTest, ACopyRecycledTwiceWaitsOnce) {
    SceneObject* copy = recycler->Take(parent);
    ObjectRecycler::Recycle(copy);
    ObjectRecycler::Recycle(copy);
    EXPECT_EQ(recycler->waitingCount(), 1);
    EXPECT_EQ(recycler->Take(parent), copy);
    SceneObject* second = recycler->Take(parent);
    EXPECT_NE(second, copy);
    EXPECT_TRUE(copy->activeSelf());
}

TEST_F(ObjectRecyclerTest, AnObjectNoRecyclerMadeIsDestroyed) {
    SceneObject* stranger = SceneObject::Create("Stranger", parent);
    ObjectRecycler::Recycle(stranger);
    EXPECT_FALSE(stranger->IsAlive());
}

TEST_F(ObjectRecyclerTest, AWaitingCopyDestroyedWithItsParentIsForgotten) {
    SceneObject* copy = recycler->Take(parent);
    ObjectRecycler::Recycle(copy);
    Destroy(parent);
    backend->AdvanceFrame();
    EXPECT_EQ(recycler->waitingCount(), 0);
    SceneObject* fresh = recycler->Take(nullptr);
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->IsAlive());
}

class SpawnPoolTest : public test::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        parent = SceneObject::Create("Board");
    }
    // A pool made the way a scene makes one: filled in while its object is inactive, woken when shown.
    SpawnPool* MakePool(int preload, int keep) {
        SceneObject* holder = SceneObject::Create("Pool");
        holder->SetActive(false);
        SpawnPool* pool = holder->AddComponent<SpawnPool>();
        pool->prefab = Template();
        pool->preloadAmount = preload;
        pool->keepAmount = keep;
        holder->SetActive(true);
        return pool;
    }
    SceneObject* parent = nullptr;
};

TEST_F(SpawnPoolTest, PreloadedCopiesWaitHiddenUnderThePoolAndAreSpawnedFirst) {
    SpawnPool* pool = MakePool(3, 16);
    EXPECT_EQ(pool->freeCount(), 3);
    ASSERT_EQ(pool->gameObject()->childCount(), 3);
    SceneObject* preloaded = pool->gameObject()->GetChild(2);
    EXPECT_FALSE(preloaded->activeSelf());

    SceneObject* spawned = pool->Spawn(parent, Vector3(40.0f, -25.0f, 0.0f));
    EXPECT_EQ(spawned, preloaded);
    EXPECT_EQ(spawned->parent(), parent);
    EXPECT_TRUE(spawned->activeInHierarchy());
    EXPECT_FLOAT_EQ(spawned->position().x, 40.0f);
    EXPECT_FLOAT_EQ(spawned->position().y, -25.0f);
    EXPECT_EQ(pool->freeCount(), 2);
}

TEST_F(SpawnPoolTest, ADespawnedCopyGoesBackUnderThePoolHiddenOnce) {
    SpawnPool* pool = MakePool(0, 16);
    SceneObject* spawned = pool->Spawn(parent, Vector3());
    ASSERT_NE(spawned, nullptr);
    SpawnPool::Despawn(spawned);
    SpawnPool::Despawn(spawned);
    EXPECT_EQ(spawned->parent(), pool->gameObject());
    EXPECT_FALSE(spawned->activeSelf());
    EXPECT_EQ(pool->freeCount(), 1);
    EXPECT_EQ(pool->Spawn(parent, Vector3()), spawned);
    EXPECT_NE(pool->Spawn(parent, Vector3()), spawned);
}

TEST_F(SpawnPoolTest, CopiesDespawnedBeyondTheKeptAmountAreDestroyed) {
    SpawnPool* pool = MakePool(0, 1);
    SceneObject* first = pool->Spawn(parent, Vector3());
    SceneObject* second = pool->Spawn(parent, Vector3());
    SpawnPool::Despawn(first);
    SpawnPool::Despawn(second);
    EXPECT_TRUE(first->IsAlive());
    EXPECT_FALSE(second->IsAlive());
    EXPECT_EQ(pool->freeCount(), 1);
}

TEST_F(SpawnPoolTest, AnObjectNoPoolMadeIsDestroyed) {
    SceneObject* stranger = SceneObject::Create("Stranger", parent);
    SpawnPool::Despawn(stranger);
    EXPECT_FALSE(stranger->IsAlive());
}

}  // namespace
