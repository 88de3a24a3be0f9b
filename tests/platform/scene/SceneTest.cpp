// Scenes and the object tree: loading, kept objects, cloning, templates, hierarchy and transforms.
#include <memory>
#include <vector>

#include <gmock/gmock.h>

#include "platform/scene/CloneMap.h"
#include "platform/scene/Templates.h"
#include "platform/scene/WeakRef.h"
#include "platform/services/LogCapture.h"
#include "tests/platform/support/CoreTestSupport.h"

namespace coretest {
namespace {

using ::testing::ElementsAre;
using ::testing::FloatEq;

// Registers two scenes built by code: index 0 with one root object, index 1 with a component one
// level down. Before a load the active scene reports index -1, which the tests use to show that
// nothing was switched. The registrations outlive Runtime::Reset, and the async test relies on
// that.
class CoreSceneLoading : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        SceneManager::Register(0, "Loading",
                               [](Scene& scene) { scene.CreateObject("Splash")->AddComponent<Recorder>("splash"); });
        SceneManager::Register(1, "Game", [](Scene& scene) {
            SceneObject* canvas = scene.CreateObject("Canvas");
            scene.CreateObject("Board", canvas)->AddComponent<Recorder>("board");
        });
    }
};

TEST_F(CoreSceneLoading, LoadSwitchesAtTheEndOfTheFrameAndKeepsDontDestroyOnLoadObjects) {
    ASSERT_TRUE(SceneManager::LoadScene(0));
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), -1) << "nothing happens before the frame ends";
    Frames(1);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Loading");
    SceneObject* kept = Make("Music");
    kept->AddComponent<Recorder>("music");
    SceneObject* keptChild = Make("Track", kept);
    // Called on the child on purpose: the root "Music" has to be kept along with it, or the path
    // "Music/Track" would not be found in the kept scene.
    keptChild->DontDestroyOnLoad();  // keeps the whole tree it belongs to
    // Gets the Start calls of splash and music out of the way before the journal is cleared.
    Frames(1);
    TakeJournal();

    ASSERT_TRUE(SceneManager::LoadScene("Game"));
    Frames(1);
    // The old scene still gets its full update in the frame of the request. Then it is torn down
    // and the new scene is built, in that order, so the board wakes after the splash is gone. The
    // kept music component sees neither OnDisable nor a second Awake.
    EXPECT_THAT(TakeJournal(), ElementsAre("splash:Update", "music:Update", "splash:OnDisable", "splash:OnDestroy",
                                           "board:Awake", "board:OnEnable"));
    Scene& game = SceneManager::GetActiveScene();
    EXPECT_EQ(game.buildIndex(), 1);
    EXPECT_EQ(game.Find("Splash"), nullptr);
    ASSERT_NE(game.Find("Canvas/Board"), nullptr);
    // Compared by pointer: the kept tree is the same one as before the load, not a copy.
    EXPECT_EQ(SceneManager::DontDestroyOnLoadScene().Find("Music/Track"), keptChild);
    EXPECT_EQ(FindObjectOfType<Recorder>()->tag, "board") << "the active scene is searched first";
    Frames(1);
    // The board starts one frame after it woke. Updates follow the age of the components here, so
    // music goes ahead of board although the board is in the active scene.
    EXPECT_THAT(TakeJournal(), ElementsAre("board:Start", "music:Update", "board:Update"));
}

TEST_F(CoreSceneLoading, UnknownSceneIsAnErrorAndChangesNothing) {
    LogCapture log;
    EXPECT_FALSE(SceneManager::LoadScene(7));
    EXPECT_FALSE(SceneManager::LoadScene("Shop"));
    // An async load reports an unknown scene with a null operation, so callers have to check the
    // result before using it.
    EXPECT_EQ(SceneManager::LoadSceneAsync(7), nullptr);
    Frames(1);
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), -1);
    EXPECT_EQ(log.Count(LogCapture::Level::Error, "Shop"), 1);
}

TEST_F(CoreSceneLoading, AsyncLoadReportsProgressAndWaitsForActivation) {
    for (bool allowAtOnce : {true, false}) {
        Runtime::Reset();
        std::shared_ptr<AsyncOperation> op = SceneManager::LoadSceneAsync(1);
        ASSERT_NE(op, nullptr);
        // Set before the first frame, as the operation would otherwise be free to activate with
        // its initial setting.
        op->allowSceneActivation = allowAtOnce;
        std::vector<float> progress;
        // The limit of five frames ends the loop in the pass where activation is held back and
        // isDone stays false.
        for (int i = 0; i < 5 && !op->isDone; ++i) {
            Frames(1);
            progress.push_back(op->progress);
        }
        if (allowAtOnce) {
            // The load takes three frames. With activation allowed, the third one also switches
            // the scene, so progress reads 1.0 and a value of 0.9 is never seen from outside.
            EXPECT_THAT(progress, ElementsAre(FloatEq(0.3f), FloatEq(0.6f), 1.0f));
        } else {
            // Held back, progress stops at 0.9 from the third frame on and the old scene stays
            // active. Allowing activation afterwards takes one more frame to finish.
            EXPECT_THAT(progress, ElementsAre(FloatEq(0.3f), FloatEq(0.6f), 0.9f, 0.9f, 0.9f));
            EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), -1);
            op->allowSceneActivation = true;
            Frames(1);
        }
        EXPECT_TRUE(op->isDone);
        EXPECT_EQ(op->progress, 1.0f);
        EXPECT_EQ(SceneManager::GetActiveScene().name(), "Game");
    }
}

// A piece with a highlight child: the piece points at its own child and at something outside it.
class Piece : public Component {
public:
    // A raw pointer, so copying the component copies the address and the clone would point at the
    // original's child until RemapReferences corrects it.
    SceneObject* highlight = nullptr;
    WeakRef<SceneObject> board;
    Component* sibling = nullptr;
    int colour = 0;
    bool sawHighlightInAwake = false;

    // Called on the clone to redirect what it copied. Remap gives the copy for a target inside the
    // cloned tree and returns a target outside it unchanged, so all references can go through it
    // without asking first where they lead.
    void RemapReferences(const CloneMap& map) override {
        highlight = map.Remap(highlight);
        board = map.Remap(board);
        sibling = map.Remap(sibling);
    }

protected:
    // Searches inactive children as well, because the highlight is switched off. Finding its
    // Recorder shows that the children and their components are already in place when Awake runs.
    void Awake() override { sawHighlightInAwake = GetComponentInChildren<Recorder>(true) != nullptr; }
};

// The unique_ptr member removes the implicit copy constructor, which makes this a component that
// cannot be cloned.
class Unclonable : public Component {
public:
    std::unique_ptr<int> resource = std::make_unique<int>(1);
};

TEST_F(CoreTest, InstantiateCopiesTheTreeAndRemapsReferencesInsideIt) {
    SceneObject* board = Make("Board");
    SceneObject* prefab = Make("Piece");
    prefab->localPosition = {3.0f, 4.0f, 0.0f};
    prefab->localScale = {0.5f, 0.5f, 1.0f};
    SceneObject* highlight = Make("Highlight", prefab);
    // Switched off before its Recorder is added, so neither the original nor the copy of that
    // Recorder should write to the journal.
    highlight->SetActive(false);
    highlight->AddComponent<Recorder>("highlight");
    Piece* piece = prefab->AddComponent<Piece>();
    piece->highlight = highlight;
    piece->board = board;
    piece->sibling = highlight->GetComponent<Recorder>();
    piece->colour = 5;
    prefab->AddComponent<Unclonable>();
    TakeJournal();

    LogCapture log;
    // Given a component, Instantiate clones the whole object it sits on and returns the matching
    // component of the copy, already placed under the board.
    Piece* copy = Instantiate(piece, board);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, piece);
    SceneObject* root = copy->gameObject();
    EXPECT_EQ(root->parent(), board);
    EXPECT_EQ(root->name, "Piece");
    // The copy takes over the local values as they are, whatever parent it is put under.
    EXPECT_EQ(root->localPosition, prefab->localPosition);
    EXPECT_EQ(root->localScale, prefab->localScale);
    EXPECT_EQ(copy->colour, 5);
    EXPECT_TRUE(copy->sawHighlightInAwake) << "Awake runs once the whole copy exists";
    ASSERT_EQ(root->childCount(), 1);
    SceneObject* copiedHighlight = root->GetChild(0);
    EXPECT_EQ(copy->highlight, copiedHighlight);
    EXPECT_EQ(copy->sibling, copiedHighlight->GetComponent<Recorder>());
    EXPECT_EQ(copy->board.get(), board) << "references outside the tree stay";
    EXPECT_FALSE(copiedHighlight->activeSelf());
    EXPECT_TRUE(TakeJournal().empty()) << "the inactive child is not awoken";
    // A component that cannot be copied is left out and logged as an error, while the rest of the
    // object is still cloned.
    EXPECT_EQ(root->GetComponent<Unclonable>(), nullptr);
    EXPECT_EQ(log.Count(LogCapture::Level::Error, "cannot be copied"), 1);
    EXPECT_NE(copy->GetInstanceID(), piece->GetInstanceID());
    Destroy(prefab);
    Frames(1);
    EXPECT_TRUE(WeakRef<Piece>(copy)) << "the copy is independent of its original";
}

// A piece that knows its parts only through handles, with no remapping code of its own. Its copy
// constructor also makes handles that do not live on (a local and a scratch list on the heap), as
// copying code may: the clone must forget them rather than write to them once they are gone.
class Linked : public Component {
public:
    WeakRef<SceneObject> part;  // a child of the piece
    WeakRef<Recorder> partRecorder;  // a component on that child
    WeakRef<SceneObject> board;  // outside the piece
    std::vector<WeakRef<SceneObject>> parts;
    // Points at the piece itself. In a clone it has to name the clone, so the component being
    // copied counts as part of the tree too.
    WeakRef<Linked> self;

    Linked() = default;
    // Written by hand to add the short-lived handles in the body. A new member must be added to
    // the list here as well, or clones will have it default-initialized.
    Linked(const Linked& other)
        : Component(other),
          part(other.part),
          partRecorder(other.partRecorder),
          board(other.board),
          parts(other.parts),
          self(other.self) {
        WeakRef<SceneObject> local = other.part;
        auto scratch = std::make_unique<std::vector<WeakRef<SceneObject>>>(other.parts);
        scratch->push_back(local);  // grows: the elements move, the old ones are destroyed
    }
};

TEST_F(CoreTest, CloneHandlesIntoTheTreePointAtTheCopiesAndOthersStay) {
    SceneObject* board = Make("Board");
    SceneObject* prefab = Make("Piece");
    SceneObject* left = Make("Left", prefab);
    SceneObject* right = Make("Right", prefab);
    Linked* piece = prefab->AddComponent<Linked>();
    piece->part = left;
    piece->partRecorder = left->AddComponent<Recorder>("left");
    piece->board = board;
    // Mixes two children with an outside object, so the elements of one list have to be treated
    // differently.
    piece->parts = {left, right, board};
    piece->self = piece;

    Linked* copy = Instantiate(piece, board);
    ASSERT_NE(copy, nullptr);
    SceneObject* root = copy->gameObject();
    ASSERT_EQ(root->childCount(), 2);
    EXPECT_EQ(copy->part.get(), root->GetChild(0));
    EXPECT_EQ(copy->partRecorder.get(), root->GetChild(0)->GetComponent<Recorder>());
    EXPECT_EQ(copy->board.get(), board) << "a handle outside the tree keeps its target";
    // The first two elements moved to the copied children and the third kept its target, with the
    // order of the list unchanged.
    EXPECT_THAT(copy->parts, ElementsAre(root->GetChild(0), root->GetChild(1), board)) << "elements of a list too";
    EXPECT_EQ(copy->self.get(), copy);
    EXPECT_EQ(piece->part.get(), left) << "the original is untouched";
    EXPECT_EQ(piece->self.get(), piece);

    // Outside Instantiate, a copy is a plain copy.
    WeakRef<SceneObject> plain = piece->part;
    // Redirection is tied to a running Instantiate. A handle copied at any other time names the
    // same object as its source.
    EXPECT_EQ(plain.get(), left);
}

TEST_F(CoreTest, TemplatesBuildByPathAndUnknownPathsAreErrors) {
    // The builder puts its object under the parent it is given and returns the root of what it
    // made, which Instantiate passes on to the caller.
    Templates::Register("Popup/ConfirmPopup", [](SceneObject* parent) {
        SceneObject* popup = SceneObject::Create("ConfirmPopup", parent);
        SceneObject::Create("Title", popup);
        return popup;
    });
    SceneObject* canvas = Make("Canvas");
    SceneObject* popup = Templates::Instantiate("Popup/ConfirmPopup", canvas);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(canvas->Find("ConfirmPopup/Title"), popup->GetChild(0));
    // Created after the successful call, so the count covers the unknown path alone. The error
    // names that path and the result is null.
    LogCapture log;
    EXPECT_EQ(Templates::Instantiate("Popup/Missing", canvas), nullptr);
    EXPECT_EQ(log.Count(LogCapture::Level::Error, "Popup/Missing"), 1);
}

TEST_F(CoreTest, SiblingOrderAndFind) {
    SceneObject* parent = Make("p");
    SceneObject* a = Make("a", parent);
    SceneObject* b = Make("b", parent);
    SceneObject* c = Make("c", parent);
    Make("deep", b);
    // Joins the child names into one word, so that a whole sibling order can be compared at once.
    auto names = [parent] {
        std::string out;
        for (int i = 0; i < parent->childCount(); ++i) out += parent->GetChild(i)->name;
        return out;
    };
    a->SetAsLastSibling();
    EXPECT_EQ(names(), "bca");
    // The index is the place the object has after the move. From "bca", a at 0 gives "abc"; then c
    // at 1 gives "acb" and b at the front gives "bac".
    a->SetSiblingIndex(0);
    EXPECT_EQ(names(), "abc");
    c->SetSiblingIndex(1);
    EXPECT_EQ(names(), "acb");
    b->SetAsFirstSibling();
    EXPECT_EQ(names(), "bac");
    EXPECT_EQ(c->GetSiblingIndex(), 2);
    // An index past the last child gives null and is not an error for the caller to prevent.
    EXPECT_EQ(parent->GetChild(3), nullptr);
    EXPECT_EQ(parent->Find("b/deep")->parent(), b);
    EXPECT_EQ(parent->Find("b/none"), nullptr);
    // A search from the scene begins with the name of a root object, while a search from an object
    // begins with its children.
    EXPECT_EQ(SceneManager::GetActiveScene().Find("p/b/deep"), parent->Find("b/deep"));
}

TEST_F(CoreTest, WorldTransformAppliesParentsScaleRotationAndPosition) {
    SceneObject* parent = Make("p");
    parent->localPosition = {10.0f, 0.0f, 0.0f};
    parent->localScale = {2.0f, 2.0f, 1.0f};
    parent->localEulerAngles = {0.0f, 0.0f, 90.0f};
    SceneObject* child = Make("c", parent);
    child->localPosition = {1.0f, 0.0f, 0.0f};
    child->localScale = {3.0f, 1.0f, 1.0f};
    const Vector3 world = child->position();
    // The parent's scale applies first, then its rotation, then its position: (1, 0) is doubled to
    // (2, 0), turned by 90 degrees to (0, 2) and moved by 10 to (10, 2). The tolerance absorbs the
    // rounding of the rotation.
    EXPECT_NEAR(world.x, 10.0f, 1e-5f);
    EXPECT_NEAR(world.y, 2.0f, 1e-5f);
    // Scales multiply along the chain, 3 * 2 = 6 and 1 * 2 = 2. The rotation of the parent does
    // not swap the axes.
    EXPECT_EQ(child->lossyScale(), Vector3(6.0f, 2.0f, 1.0f));
    EXPECT_EQ(child->worldRotationZ(), 90.0f);

    // Goes the opposite way and stores a local position. (4, -6) less (10, 0) is (-6, -6), turned
    // back by 90 degrees it is (-6, 6), and divided by the scale of 2 it is (-3, 3).
    child->SetPosition({4.0f, -6.0f, 0.0f});
    EXPECT_NEAR(child->position().x, 4.0f, 1e-5f);
    EXPECT_NEAR(child->position().y, -6.0f, 1e-5f);
    EXPECT_NEAR(child->localPosition.x, -3.0f, 1e-5f);
    EXPECT_NEAR(child->localPosition.y, 3.0f, 1e-5f);
}

TEST_F(CoreTest, SetParentKeepsTheWorldPlacementOrTheLocalOne) {
    SceneObject* holder = Make("holder");
    holder->localPosition = {100.0f, 50.0f, 0.0f};
    holder->localScale = {2.0f, 2.0f, 1.0f};
    for (bool worldStays : {true, false}) {
        SceneObject* o = Make(worldStays ? "world" : "local");
        o->localPosition = {10.0f, 10.0f, 0.0f};
        // Keeping the world placement means rewriting the local values: (10 - 100) / 2 = -45 and
        // (10 - 50) / 2 = -20, with the local scale halved to cancel the holder's. Otherwise the
        // local values stay and the object moves, to 100 + 2 * 10 = 120 and 50 + 2 * 10 = 70.
        o->SetParent(holder, worldStays);
        EXPECT_EQ(o->parent(), holder);
        if (worldStays) {
            EXPECT_EQ(o->position(), Vector3(10.0f, 10.0f, 0.0f));
            EXPECT_EQ(o->lossyScale(), Vector3::one());
        } else {
            EXPECT_EQ(o->localPosition, Vector3(10.0f, 10.0f, 0.0f));
            EXPECT_EQ(o->position(), Vector3(120.0f, 70.0f, 0.0f));
        }
    }
    LogCapture log;
    // Would close a loop in the tree. The request is refused with an error and the holder remains
    // a root.
    holder->SetParent(holder->GetChild(0));
    EXPECT_EQ(holder->parent(), nullptr) << "an object cannot go under its own descendant";
    EXPECT_EQ(log.Count(LogCapture::Level::Error, "SetParent"), 1);
}

TEST_F(CoreTest, ReparentingUnderAnInactiveObjectDisablesAndBack) {
    SceneObject* hidden = Make("hidden");
    hidden->SetActive(false);
    SceneObject* o = Make("o");
    o->AddComponent<Recorder>();
    TakeJournal();
    o->SetParent(hidden);
    EXPECT_FALSE(o->activeInHierarchy());
    o->SetParent(nullptr);
    EXPECT_TRUE(o->activeInHierarchy());
    // Moving under an inactive parent acts like a deactivation and moving out like an activation.
    // Awake is not repeated, since the component had already been awake.
    EXPECT_THAT(TakeJournal(), ElementsAre("r:OnDisable", "r:OnEnable"));
}

TEST_F(CoreTest, ComponentSearches) {
    SceneObject* root = Make("root");
    SceneObject* shown = Make("shown", root);
    SceneObject* hidden = Make("hidden", root);
    hidden->SetActive(false);
    // Added first although its object is the second child, so the results below show that searches
    // follow the tree and not the order of creation.
    Recorder* inHidden = hidden->AddComponent<Recorder>("hidden");
    Recorder* inShown = shown->AddComponent<Recorder>("shown");
    // GetComponent looks at the object itself and leaves the children alone.
    EXPECT_EQ(root->GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), inShown);
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(true), inShown);
    EXPECT_THAT(root->GetComponentsInChildren<Recorder>(), ElementsAre(inShown));
    // With true, inactive objects are included. The hidden Recorder is found even though it has
    // not been awake yet.
    EXPECT_THAT(root->GetComponentsInChildren<Recorder>(true), ElementsAre(inShown, inHidden));
    // Called on a component, the search covers the object it belongs to, and asking for a base
    // class matches derived components.
    EXPECT_EQ(inShown->GetComponent<Component>(), inShown);
    EXPECT_THAT(FindObjectsOfType<Recorder>(true), ElementsAre(inShown, inHidden));
}

}  // namespace
}  // namespace coretest
