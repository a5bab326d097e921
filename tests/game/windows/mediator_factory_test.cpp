/*
 * Checks how the factory makes windows, hides others when one is shown, goes back to an earlier
 * one and copes with failures, and then where a tab page comes to rest. Small recording windows
 * add their Show and Hide calls to one string shared through the engine, so a whole exchange can
 * be compared as text such as "-A+A". The fixture writes a resource for the windows it needs,
 * starts the factory's tasks on the scheduler, steps a few frames, and takes the string, leaving
 * it empty for the next check.
 */
#include "game/windows/framework/mediator_factory.hpp"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/ui/canvas.hpp"
#include "game/toolkit/messenger.hpp"
#include "game/widgets/ui_roots.hpp"
#include "support/game_engine.hpp"

namespace game {
namespace {

using engine::Ref;
using engine::Task;

// What the windows were told, in order: "+A" for Show and "-A" for Hide.
struct Calls {
    std::string Text;
};

class Recorder : public Mediator {
public:
    void Show() override { GetContext().Shared<Calls>().Text += "+" + GetObject().Name(); }
    void Hide() override { GetContext().Shared<Calls>().Text += "-" + GetObject().Name(); }
    ENGINE_FIELDS(Recorder, Mediator);
};

// Makes a separate type for each window, because the factory is asked for windows by type. The
// semicolon is left to the place of use.
#define WINDOW(Name)                   \
    class Name : public Recorder {     \
        ENGINE_FIELDS(Name, Recorder); \
    }
WINDOW(A);
WINDOW(B);
WINDOW(C);
WINDOW(Pop);
WINDOW(Stop);
WINDOW(Bar);
WINDOW(Top);
WINDOW(Absent);
WINDOW(Wrong);

// Keeps the arguments of each Construct call, so a second construction would show as a second
// entry. It also asks for the camera-space root, which the other windows here don't.
class Served : public Recorder {
public:
    void Construct(Messenger& messenger, bool flag) { Arguments.emplace_back(&messenger, flag); }
    bool IsCameraSpace() const override { return true; }
    std::vector<std::pair<Messenger*, bool>> Arguments;
    ENGINE_FIELDS(Served, Recorder);
};

class MediatorFactoryTest : public testing::Test {
protected:
    MediatorFactoryTest() {
        Game.Register<A, B, C, Pop, Stop, Bar, Top, Served>();
        Game.Make("App/Screen");
        Game.Build(R"({"components": {"Camera": {"main": true}}})");
        for (const char* name : {"A", "B", "C", "Served"}) Define(name, name, "Default");
        Define("Pop", "Pop", "PopUp");
        Define("Stop", "Stop", "Interrupt");
        Define("Bar", "Bar", "Root");
        Define("Top", "Top", "PopUpRoot");
        // The resource exists but carries an A, so a request for the type Wrong finds no component
        // of its own.
        Define("Wrong", "A", "Default");
        Factory.Inject(&Served::Construct);
    }

    void Define(const std::string& name, const char* controller, const char* type) {
        // Doubled braces are fmt's way to write a single one. Define("Pop", "Pop", "PopUp") gives
        // {"components": {"Pop": {"mediatorType": "PopUp"}}}.
        Game.Use<engine::Resources>().Override(
            "GameData/GUI/" + name,
            fmt::format(R"({{"components": {{"{}": {{"mediatorType": "{}"}}}}}})", controller, type));
    }

    // Drops the window that Get returns, so that requests for all types are plain tasks that Start
    // can take.
    template <class T>
    Task<> Fetch(DoOnGet action) {
        co_await Factory.Get<T>(action);
    }

    void Start(Task<> task) { Game.Use<engine::Scheduler>().Start(Factory, std::move(task)); }
    std::string TakeCalls() { return std::exchange(Game.Engine().Shared<Calls>().Text, {}); }

    // Five frames are allowed for the task, and nothing here checks that it has ended. Calling
    // this and ignoring the result still empties the record.
    std::string Finish(Task<> task) {
        Start(std::move(task));
        Game.Step(5);
        return TakeCalls();
    }

    // The factory is built from the two members above it, so it must stay below them; it's then
    // also destroyed first.
    test::GameEngine Game;
    ServiceLocator Services;
    MediatorFactory Factory{Game, Game.Assets, Services, true};
};

TEST_F(MediatorFactoryTest, AWindowsKindDecidesWhatShowingItHides) {
    // Fetching with None creates the windows without a Show or Hide, so the record starts empty
    // and all five exist.
    Finish(Fetch<A>(DoOnGet::None));
    Finish(Fetch<Pop>(DoOnGet::None));
    Finish(Fetch<Stop>(DoOnGet::None));
    Finish(Fetch<Bar>(DoOnGet::None));
    Finish(Fetch<Top>(DoOnGet::None));

    // A default window hides default, pop-up and interrupt windows, itself included, before it's
    // shown. Interrupt and root windows hide Bar as well, while the two pop-up kinds hide nothing.
    // No window here hides Top.
    EXPECT_EQ(Finish(Factory.Show<A>()), "-A-Pop-Stop+A");
    EXPECT_EQ(Finish(Factory.Show<Pop>()), "+Pop");
    EXPECT_EQ(Finish(Factory.Show<Stop>()), "-A-Pop-Stop-Bar+Stop");
    EXPECT_EQ(Finish(Factory.Show<Bar>()), "-A-Pop-Stop-Bar+Bar");
    EXPECT_EQ(Finish(Factory.Show<Top>()), "+Top");
}

TEST_F(MediatorFactoryTest, GetActsOnlyOnANewWindow) {
    EXPECT_EQ(Finish(Fetch<A>(DoOnGet::Hide)), "-A");
    // B is new, so it's shown and first hides A and itself. The requests below find their windows
    // already made, and their action is ignored.
    EXPECT_EQ(Finish(Fetch<B>(DoOnGet::Show)), "-A-B+B");
    EXPECT_EQ(Finish(Fetch<A>(DoOnGet::Show)), "");
    EXPECT_EQ(Finish(Fetch<B>(DoOnGet::Hide)), "");
}

TEST_F(MediatorFactoryTest, OverlappingRequestsMakeOneWindowUnderItsRootAndConstructItOnce) {
    Messenger& messenger = Services.Make<Messenger>();
    // Started but not stepped, so the second request arrives before the first has finished. One
    // "-Served" for both shows that they shared a window.
    Start(Fetch<Served>(DoOnGet::Hide));
    EXPECT_EQ(Finish(Fetch<Served>(DoOnGet::Hide)), "-Served");

    const Ref<Served> window = Factory.Find<Served>();
    EXPECT_THAT(window->Arguments, testing::ElementsAre(std::pair(&messenger, true)));
    EXPECT_EQ(window->GetObject().Parent(), &Services.Get<UiCameraSpaceRoot>().GetObject());

    // A destroyed window must be forgotten, so that the next request makes a new one and
    // constructs it afresh.
    window->GetObject().DestroyImmediate();
    EXPECT_FALSE(Factory.Find<Served>());
    EXPECT_EQ(Finish(Fetch<Served>(DoOnGet::Hide)), "-Served");
    EXPECT_EQ(Factory.Find<Served>()->Arguments.size(), 1u);
}

TEST_F(MediatorFactoryTest, ShowPreviousGoesBackOneWindowAndPassesOverOnesThatAreGone) {
    Finish(Factory.Show<Top>());
    Factory.ShowPrevious();
    EXPECT_EQ(TakeCalls(), "");

    Finish(Factory.Show<A>());
    Finish(Factory.Show<B>());
    Finish(Factory.Show<C>());
    Factory.ShowPrevious();
    // ShowPrevious acts at once, so no frames are stepped. Top comes back too, although it isn't
    // the window before C.
    EXPECT_EQ(TakeCalls(), "+Top-A-B-C+B+B");

    // With C and Top gone, neither gets a call, and going back lands on B again.
    Factory.Find<C>()->GetObject().DestroyImmediate();
    Factory.Find<Top>()->GetObject().DestroyImmediate();
    Factory.ShowPrevious();
    EXPECT_EQ(TakeCalls(), "-A-B+B+B");
}

TEST_F(MediatorFactoryTest, AWindowThatCannotBeMadeLeavesNothingBehind) {
    // Makes the roots beforehand, so they don't count as objects left behind.
    Finish(Factory.CreateUIRoot());
    const size_t objects = Game.Use<engine::Scenes>().ObjectCount();
    // One error for each way to fail: no resource, a resource without the wanted component, and a
    // Construct argument that no service provides.
    for (const char* error : {"GameData/GUI/Absent", "Wrong", "Messenger"}) Game.ExpectError(error);

    EXPECT_EQ(Finish(Factory.Show<Absent>()) + Finish(Factory.Show<Wrong>()) + Finish(Factory.Show<Served>()), "");
    EXPECT_FALSE(Factory.Find<Served>());
    EXPECT_EQ(Game.Use<engine::Scenes>().ObjectCount(), objects);
}

class Page : public TabMediator {
    ENGINE_FIELDS(Page, TabMediator);
};

TEST(TabMediator, ComesToRestAtItsAnchorWhenTheScreenIsResizedBeforeOrDuringItsEntrance) {
    test::TestEngine engine;
    engine.Register<Page>();
    engine::Object& canvas = engine.Build(R"({"components": {"Canvas": {}}})");
    Page& page = engine.Build<Page>(R"({"anchor": "top", "position": [0, -100], "components": {"CanvasGroup": {},
        "Page": {"canvasGroup": ".", "rectTransform": ".", "animationType": "MoveLeft"}}})",
                                    &canvas);

    // The page rests at the middle of the width, 540 here. Being left of 500 after 0.1 seconds
    // shows that it's still on its way in.
    engine.Resize({1080, 2400});
    page.Show();
    engine.Run(0.1f);
    EXPECT_LT(page.GetObject().Position().x, 500);
    EXPECT_GT(page.GetObject().Position().y, 1200);

    engine.Resize({1440, 1920});
    engine.Run(0.3f);
    // The target follows the new size: half of 1440 is 720, and 100 below the top of 1920 is 1820.
    EXPECT_EQ(page.GetObject().Position(), engine::Vec3(720, 1820, 0));
}

}  // namespace
}  // namespace game
