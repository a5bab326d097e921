/*
 * Builds objects from JSON templates and checks their life cycle, ownership, loading, error
 * messages and placement. Probe writes the steps it goes through to a Trace shared through the
 * engine, and most life cycle tests compare that trace with an expected list. Make stores its text
 * as the resource "Test" and instantiates it, so each call replaces the previous template but not
 * the objects made from it. Step runs one frame, which is when updates, routines and delayed
 * destruction happen.
 */
#include <gmock/gmock.h>

#include "engine/core/clock.hpp"
#include "engine/core/event.hpp"
#include "engine/scene/component_types.hpp"
#include "engine/scene/pool.hpp"
#include "engine/scene/resources.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/tween/tweens.hpp"
#include "support/test_engine.hpp"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

using Trace = std::vector<std::string>;

// A Probe's list item.
struct Stride {
    int Size = 0;
    bool IsQuiet = false;
};
BOOST_DESCRIBE_STRUCT(Stride, (), (Size, IsQuiet))

// Writes each of its steps to the game's trace.
class Probe : public Component {
public:
    // The text is taken by value because the routine outlives the call: a reference to a temporary
    // string would dangle after the first wait.
    Routine Tick(std::string text) {
        for (;;) {
            co_await NextFrame();
            Note(text);
        }
    }
    void Hear() { Note("event"); }
    void Note(const std::string& step) { GetContext().Shared<Trace>().push_back(GetObject().Name() + " " + step); }

    Ref<Probe> Friend;
    Template<Probe> Offspring;
    int Size = 0;
    bool IsQuiet = false;
    bool Fails = false;
    std::vector<Stride> Strides;
    // The hooks start as empty functions, so the steps can call them without a check. Tests set
    // them in code, since they are not among the fields that a template can fill.
    std::function<void()> WhenEnabled = [] {};
    std::function<void()> WhenDestroyed = [] {};

private:
    void OnCreate() override { Step("create"); }
    void OnEnable() override {
        Step("enable");
        WhenEnabled();
    }
    void Start() override { Step("start"); }
    void Update() override {
        if (Fails) throw std::runtime_error("probe failed");
        Step("update");
    }
    void LateUpdate() override { Step("late"); }
    void OnDisable() override { Step("disable"); }
    void OnDestroy() override {
        // A Ref turns false once its object is destroyed, so this line also tells whether the
        // friend was still there.
        Step(Friend ? "destroy beside " + Friend->GetObject().Name() : "destroy");
        WhenDestroyed();
    }
    // IsQuiet silences the life cycle steps only. Tick and Hear call Note directly and still show
    // up.
    void Step(const std::string& step) {
        if (!IsQuiet) Note(step);
    }

    ENGINE_FIELDS(Probe, Component, Friend, Offspring, Size, IsQuiet, Fails, Strides);
};

class SceneTest : public testing::Test {
protected:
    SceneTest() { _game.Register<Probe>(); }

    void Define(const std::string& path, std::string text) { _game.Use<Resources>().Override(path, std::move(text)); }
    template <class T = Object>
    T& Make(std::string text) {
        Define("Test", std::move(text));
        return _scenes.Instantiate(Template<T>{"Test"});
    }
    // Hands over the lines so far and leaves the trace empty, so that the next check sees only new
    // ones.
    Trace TakeTrace() { return std::exchange(_trace, {}); }

    test::TestEngine _game;
    Scenes& _scenes = _game.Use<Scenes>();
    Trace& _trace = _game.Engine().Shared<Trace>();
};

TEST_F(SceneTest, StepsComeInOrderAndDestructionWaitsForTheEndOfTheFrame) {
    const Ref<Object> root = Make(R"({"components": {"Probe": {"Friend": "Off"}},
                                      "children": {"Off": {"active": false, "components": {"Probe": {}}}}})");
    EXPECT_THAT(TakeTrace(), ElementsAre("Off create", "Test create", "Test enable"));
    root->Destroy();
    EXPECT_TRUE(root);
    _game.Step();
    // Destroy only marks the object, which still gets its whole last frame. The parent is
    // destroyed before its child, as "beside Off" shows, and Off has no disable step because it
    // was never enabled.
    EXPECT_THAT(TakeTrace(), ElementsAre("Test start", "Test update", "Test late", "Test disable",
                                         "Test destroy beside Off", "Off destroy"));
    EXPECT_FALSE(root);
}

TEST_F(SceneTest, AFailingStepIsLoggedAndEndsOnlyThatStep) {
    Make(R"({"children": {"A": {"components": {"Probe": {"Fails": true}}}, "B": {"components": {"Probe": {}}}}})");
    _game.ExpectError("probe failed");
    _game.Step();
    // A's update throws and leaves no line, yet its late step and B's update still follow.
    EXPECT_THAT(_trace, testing::IsSupersetOf({"B update", "A late"}));
}

TEST_F(SceneTest, DeactivationEndsRoutinesButNotTasks) {
    Probe& probe = Make<Probe>(R"({"components": {"Probe": {"IsQuiet": true}}})");
    probe.StartRoutine(probe.Tick("routine"));
    probe.Spawn(probe.Tick("task"));
    // Switching off and on again within one frame is enough to end the routine for good, while the
    // task carries on.
    probe.GetObject().SetActive(false);
    probe.GetObject().SetActive(true);
    _game.Step();
    EXPECT_THAT(_trace, ElementsAre("Test task"));
}

TEST_F(SceneTest, AnEnableStepMayStartAChildsRoutineAndReorderItsSiblings) {
    Probe& parent = Make<Probe>(R"({"active": false, "components": {"Probe": {"IsQuiet": true}}, "children": {
        "A": {"components": {"Probe": {"IsQuiet": true}}}, "B": {"components": {"Probe": {"IsQuiet": true}}}}})");
    Probe& a = parent.GetObject().Find("A")->GetComponent<Probe>();
    Probe& b = parent.GetObject().Find("B")->GetComponent<Probe>();
    parent.WhenEnabled = [&] { a.StartRoutine(a.Tick("routine")); };
    // A moves behind B while the parent is enabling its children. A plain walk by index would then
    // meet A again in second place and pass over B, which the last check would catch.
    a.WhenEnabled = [&] { a.GetObject().SetSiblingIndex(1); };
    parent.GetObject().SetActive(true);
    _game.Step();
    EXPECT_THAT(_trace, ElementsAre("A routine"));
    EXPECT_TRUE(b.IsActive());
}

TEST_F(SceneTest, NothingMovesIntoOrOutOfADestroyedObject) {
    Object& living = Make("{}");
    Object& gone = Make(R"({"children": {"Part": {}}})");
    Object& part = *gone.Find("Part");
    gone.DestroyImmediate();
    EXPECT_THROW(living.SetParent(gone), std::logic_error);
    EXPECT_THROW(part.SetParent(living), std::logic_error);
    EXPECT_THROW(gone.AddChild("Late"), std::logic_error);
    EXPECT_EQ(living.Parent(), &_scenes.ActiveScene());
}

TEST_F(SceneTest, WhatADepartingSceneMakesIsCreatedOnce) {
    Define("scenes/Next", "{}");
    Define("Heir", R"({"components": {"Probe": {}}})");
    // The scene is already going when this makes a new object. Heir must neither get lost nor go
    // through its create and enable steps twice.
    Make<Probe>(R"({"components": {"Probe": {"IsQuiet": true}}})").WhenDestroyed = [this] {
        _scenes.Instantiate(Template<>{"Heir"});
    };
    _scenes.Open("Next");
    EXPECT_THAT(_trace, ElementsAre("Heir create", "Heir enable"));
}

TEST_F(SceneTest, AnObjectMayBeDestroyedInsideItsTweenRoutineTaskOrListener) {
    const auto destroySoon = [](Probe& probe) -> Routine {
        co_await NextFrame();
        probe.GetObject().DestroyImmediate();
        co_await probe.Tick("afterlife");
    };
    auto& tweens = _game.Use<Tweens>();
    for (const std::string culprit : {"tween", "routine", "task", "listener"}) {
        Probe& probe = Make<Probe>(R"({"components": {"Probe": {"IsQuiet": true}}})");
        const Ref<Object> object = probe.GetObject();
        const auto destroy = [object] { object->DestroyImmediate(); };
        Event<> event;
        // The second callback would use an object that the first has destroyed, so the sequence
        // has to stop between them. In the same way, "afterlife" must not be reached in the
        // routine and the task.
        if (culprit == "tween") tweens.Sequence(probe).AppendCallback(destroy).AppendCallback(destroy);
        if (culprit == "routine") probe.StartRoutine(destroySoon(probe));
        if (culprit == "task") probe.Spawn(destroySoon(probe));
        if (culprit == "listener") event.Add(&probe, destroy);
        // These four belong to the same probe as the culprit and must end with it, although they
        // did not cause its destruction.
        tweens.Scale(*object, 2, 10).OnComplete([&probe] { probe.Note("tween"); });
        probe.StartRoutine(probe.Tick("routine"));
        probe.Spawn(probe.Tick("task"));
        event.Add(&probe, &Probe::Hear);

        event();
        _game.Step();
        EXPECT_FALSE(object) << culprit;
        TakeTrace();
        event();
        // Running for 11 outlasts the scaling tween of 10, so a completion callback left behind
        // would write its line here.
        _game.Run(11);
        EXPECT_THAT(_trace, ElementsAre()) << culprit;
        // The counts are not negative, so a sum of 0 means that no tween, task or listener is
        // left.
        EXPECT_EQ(tweens.ActiveCount() + _game.Use<Scheduler>().TaskCount() + event.ListenerCount(), 0u) << culprit;
    }
}

TEST_F(SceneTest, ASingleLoadSparesKeptObjectsAndAnAddedSceneCanBeUnloaded) {
    for (const char* name : {"scenes/One", "scenes/Two", "scenes/Extra"})
        Define(name, R"({"children": {"A": {}, "B": {}}})");
    _scenes.Open("One");
    const Ref<Object> kept = _scenes.ActiveScene().Find("A");
    const Ref<Object> lost = _scenes.ActiveScene().Find("B");
    _scenes.KeepAcrossLoads(*kept);
    const auto await = [&](Task<> task) {
        // The kept object owns the task because it survives the load; an owner destroyed on the
        // way would take the task with it.
        _game.Use<Scheduler>().Start(*kept, std::move(task));
        _game.Step();
    };

    _game.ExpectError("Missing.json");
    // A load that fails must leave the current scene alone, which is why lost is still there
    // afterwards.
    await(_scenes.LoadSingle("Missing"));
    EXPECT_TRUE(lost);
    await(_scenes.LoadSingle("Two"));
    await(_scenes.LoadAdditive("Extra"));
    EXPECT_TRUE(kept && !lost && _scenes.FindScene("Extra"));
    await(_scenes.Unload("Extra"));
    EXPECT_FALSE(_scenes.FindScene("Extra"));
    EXPECT_EQ(_scenes.ActiveScene().Name(), "Two");
}

TEST_F(SceneTest, ATemplateStatesOnlyWhatDiffersFromItsBases) {
    Define("Leaf", R"({"components": {"Probe": {"Size": 1, "IsQuiet": true}}})");
    Define("Twig", R"({"children": {"A": {"base": "Leaf"}, "B": {"base": "Leaf"}}})");
    // The child A is merged with the base's A, C is added and null removes B. A stays in first
    // place although C is written before it, and it keeps IsQuiet from Leaf while its Size becomes
    // 5.
    Object& root = Make(R"({"base": "Twig",
                            "children": {"C": {}, "A": {"components": {"Probe": {"Size": 5}}}, "B": null}})");
    ASSERT_EQ(root.Children().size(), 2u);
    const Probe& first = root.Children()[0]->GetComponent<Probe>();
    EXPECT_EQ(first.Size, 5);
    EXPECT_TRUE(first.IsQuiet);
    EXPECT_EQ(_scenes.Inspect(Template<Probe>{"Leaf"}).Size, 1);
}

TEST_F(SceneTest, ABadTemplateNamesTheFileAndTheFieldAndLeavesNothingBehind) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"children": {"A": {"colour": 1}}})", "Test.json: children.A.colour: no such field"},
        {R"({"components": {"Prob": {}}})", "components.Prob: no such component"},
        {R"({"components": {"Probe": {"Sise": 1}}})", "components.Probe.Sise: no such field"},
        {R"({"components": {"Probe": {"Friend": "X"}}})", "Probe.Friend: there is no object \"X\""},
        {R"({"components": {"Probe": {"Friend": "X"}}, "children": {"X": {}}})", "\"X\" has no Probe"},
        {R"({"components": {"Probe": {"Offspring": "None"}}})", "Probe.Offspring: there is no resource"},
        {R"({"size": [1]})", "size: expected 2 numbers"},
        {R"({"base": "Test"})", "is its own base"},
        {R"({"base": "None"})", "None.json"},
    };
    // Counted before the failures so that the end can show that no half-built object stayed
    // behind. Make and Check have to report the same mistake in the same words.
    const size_t objects = _scenes.ObjectCount();
    for (const auto& test : cases) {
        EXPECT_THAT([&] { Make(test.first); }, ThrowsMessage<DataError>(HasSubstr(test.second)));
        EXPECT_THAT([&] { _scenes.Check(Template<Probe>{"Test"}); }, ThrowsMessage<DataError>(HasSubstr(test.second)));
    }
    // A check reads a good template too, and tells whether its root has what is asked for.
    Define("Test", R"({"components": {"Probe": {"Size": 2}}, "children": {"A": {"components": {"Probe": {}}}}})");
    EXPECT_TRUE(_scenes.Check(Template<Probe>{"Test"}));
    Define("Test", R"({"children": {"A": {"components": {"Probe": {}}}}})");
    // The template is sound, but its Probe sits on a child, and only the root counts.
    EXPECT_FALSE(_scenes.Check(Template<Probe>{"Test"}));
    EXPECT_EQ(_scenes.ObjectCount(), objects);
    EXPECT_THAT(_trace, ElementsAre());
}

TEST_F(SceneTest, AMistakeNamesTheFileWhereItIsWrittenAndTheFieldThere) {
    struct Case {
        std::vector<std::pair<const char*, const char*>> Bases;
        const char* Test;
        const char* File;
        const char* Error;
    };
    // The path in a message starts at the root of the blamed file: a mistake in Leaf, used as
    // Twig's child A, reads components.Probe.Fails without children.A. A base can also serve a
    // single list item, so Leaf's path there is just IsQuiet. Where Twig removes A with null,
    // Leaf's faulty A no longer counts, and the error is the one in the A that Test adds anew.
    const Case cases[] = {
        {{{"Leaf", R"({"components": {"Probe": {"Size": 1}}})"}},
         R"({"base": "Leaf", "components": {"Probe": {"Size": "big"}}})",
         "Test",
         "components.Probe.Size: expected a whole number"},
        {{{"Leaf", R"({"components": {"Probe": {"Size": "big"}}})"}},
         R"({"base": "Leaf", "components": {"Probe": {"IsQuiet": true}}})",
         "Leaf",
         "components.Probe.Size: expected a whole number"},
        {{{"Leaf", R"({"components": {"Prob": {}}})"}, {"Twig", R"({"base": "Leaf", "size": [1, 2]})"}},
         R"({"base": "Twig"})",
         "Leaf",
         "components.Prob: no such component"},
        {{{"Leaf", R"({"components": {"Probe": {"Fails": 1}}})"}, {"Twig", R"({"children": {"A": {"base": "Leaf"}}})"}},
         R"({"base": "Twig", "children": {"A": {"size": [1, 2]}}})",
         "Leaf",
         "components.Probe.Fails: expected true or false"},
        {{{"Leaf", R"({"children": {"A": {"size": [1]}}})"}, {"Twig", R"({"base": "Leaf", "children": {"A": null}})"}},
         R"({"base": "Twig", "children": {"A": {"pivot": [1]}}})",
         "Test",
         "children.A.pivot: expected 2 numbers"},
        {{{"Leaf", R"({"Size": 1, "IsQuiet": 0})"}},
         R"({"components": {"Probe": {"Strides": [{"Size": 1}, {"base": "Leaf", "Size": 2}]}}})",
         "Leaf",
         "IsQuiet: expected true or false"},
        {{{"Leaf", R"({"components": {"Probe": {"Strides": [{"Size": 1}, {"Size": true}]}}})"}},
         R"({"base": "Leaf", "components": {"Probe": {"Size": 3}}})",
         "Leaf",
         "components.Probe.Strides[1].Size: expected a whole number"},
    };
    Resources& resources = _game.Use<Resources>();
    for (const Case& test : cases) {
        for (const auto& [path, text] : test.Bases) Define(path, text);
        // Compares the whole message, unlike the test before, so a wrong file or a longer path
        // fails too.
        EXPECT_THAT([&] { Make(test.Test); }, ThrowsMessage<DataError>(resources.FileOf(test.File) + ": " + test.Error))
            << test.Test;
    }
}

TEST_F(SceneTest, RectanglesFollowTheirParentThroughAnchorsAndMargins) {
    Object& root = Make(R"({"size": [1000, 500], "pivot": [0, 0], "children": {
        "Bar": {"anchor": "top-edge", "pivot": [0.5, 1], "size": [0, 100], "position": [0, -10], "margins": [20, 0, 40, 0]},
        "Dot": {"anchor": "bottom-right", "position": [-50, 50], "size": [20, 20], "scale": 2}}})");
    // The margins take 20 from the left and 40 from the right: 20 to 1000 - 40 = 960. The upper
    // edge is 500 - 10 = 490, and a height of 100 puts the lower one at 390.
    EXPECT_EQ(root.Find("Bar")->WorldRect(), (Rect{{20, 390}, {960, 490}}));
    root.SetSize({2000, 600});
    EXPECT_EQ(root.Find("Bar")->WorldRect(), (Rect{{20, 490}, {1960, 590}}));
    // The corner is at (2000, 0), so the centre is (1950, 50). The size of 20 doubled by the scale
    // reaches 20 to each side.
    EXPECT_EQ(root.Find("Dot")->WorldRect(), (Rect{{1930, 30}, {1970, 70}}));
}

TEST_F(SceneTest, WorldPlacementSurvivesANewParentEvenOneScaledToNothing) {
    Object& root = Make(R"({"children": {"Turned": {"position": [5, 0], "rotation": 90, "scale": 2},
                                         "Flat": {"scale": 0}, "Dot": {"position": [5, 4]}}})");
    Object& dot = *root.Find("Dot");
    dot.SetParent(*root.Find("Turned"), true);
    // Dot is (0, 4) away from Turned. Turning back by 90 degrees gives (4, 0), and halving for the
    // scale gives (2, 0).
    EXPECT_LT(glm::distance(dot.LocalPosition(), Vec3(2, 0, 0)), 1e-5f);
    EXPECT_LT(glm::distance(dot.Position(), Vec3(5, 4, 0)), 1e-5f);
    dot.SetParent(*root.Find("Flat"), true);
    // With a scale of 0, each local position ends up at the parent's own, so the old place cannot
    // be kept. The result must still be a plain number rather than a division by zero.
    EXPECT_EQ(dot.Position(), Vec3(0));
    EXPECT_THROW(root.SetParent(dot), std::logic_error);
}

TEST_F(SceneTest, APoolReusesUpToItsLimitAndRefusesADoubleReturn) {
    Pool<Object> pool({.Create = [&]() -> Object& { return Make("{}"); },
                       .OnDiscard = [](Object& object) { object.DestroyImmediate(); },
                       .MaxIdle = 1});
    const Ref<Object> first = pool.Take();
    const Ref<Object> second = pool.Take();
    pool.Return(*first);
    // The pool already holds one idle object, its limit, so the second is discarded and thereby
    // destroyed. The refused double return must not add the first again.
    pool.Return(*second);
    EXPECT_THROW(pool.Return(*first), std::logic_error);
    EXPECT_FALSE(second);
    EXPECT_EQ(&pool.Take(), first.Get());
}

}  // namespace
}  // namespace engine
