// PersistentSingleton: found or created, kept across scene loads, duplicates removed.
#include <gmock/gmock.h>

#include "game/common/PersistentSingleton.h"
#include "platform/scene/WeakRef.h"
#include "tests/platform/support/CoreTestSupport.h"

namespace game {
namespace {

using namespace coretest;

class Store : public PersistentSingleton<Store> {
public:
    // Static, so the counts cover all instances, including those already destroyed.
    static inline int awakes = 0;
    static inline int destroys = 0;
    int value = 0;

protected:
    void Awake() override { ++awakes; }
    void OnDestroy() override { ++destroys; }
};

class CoreSingleton : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        // The counters would otherwise carry over from the test before. The scene below is only
        // registered, not loaded, so a test begins without a Store.
        Store::awakes = Store::destroys = 0;
        // The game scene carries its own Store, as a scene built for play on its own would.
        SceneManager::Register(1, "Game", [](Scene& scene) {
            // Loading the scene again builds another Store while the first still lives, which is
            // how the duplicate arises. Board is there to show that only the duplicate's object is
            // removed.
            scene.CreateObject("Store")->AddComponent<Store>();
            scene.CreateObject("Board");
        });
    }
};

TEST_F(CoreSingleton, FirstInstanceSurvivesLoadsAndDuplicatesRemoveThemselves) {
    SceneManager::LoadScene(1);
    Frames(1);
    Store* first = Store::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject()->scene(), &SceneManager::DontDestroyOnLoadScene());
    // Marks this instance: a newly made Store would read 0 after the next load.
    first->value = 42;

    SceneManager::LoadScene(1);
    Frames(1);
    WeakRef<Store> kept = first;
    ASSERT_TRUE(kept);
    EXPECT_EQ(Store::Instance(), first);
    EXPECT_EQ(Store::Instance()->value, 42);
    EXPECT_EQ(Store::awakes, 1) << "the duplicate never reaches its own Awake";
    EXPECT_EQ(Store::destroys, 0);
    // The duplicate's object is looked for after one more frame, which gives its removal time to
    // take effect.
    Frames(1);
    EXPECT_EQ(SceneManager::GetActiveScene().Find("Store"), nullptr) << "the duplicate took its object with it";
    EXPECT_NE(SceneManager::GetActiveScene().Find("Board"), nullptr);
    EXPECT_EQ(FindObjectsOfType<Store>().size(), 1u);
}

TEST_F(CoreSingleton, InstanceCreatesOneWhenNoneExistsAndAgainAfterItIsDestroyed) {
    Store* created = Store::Instance();
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(Store::Instance(), created);
    EXPECT_THAT(created->gameObject()->name, ::testing::HasSubstr("Store")) << "named after its class";
    // No frame has run yet, so Awake ran within the Instance call itself.
    EXPECT_EQ(Store::awakes, 1);
    Destroy(created->gameObject());
    Frames(1);
    EXPECT_EQ(Store::destroys, 1);
    // Asked before the next Instance call, which creates a new Store.
    EXPECT_FALSE(Store::HasInstance());
    Store* again = Store::Instance();
    EXPECT_TRUE(WeakRef<Store>(again));
    EXPECT_EQ(Store::awakes, 2);
}

}  // namespace
}  // namespace game
