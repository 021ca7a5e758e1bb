/*
 * Checks how panels take dimming backgrounds from a manager's pool, order and colour them, and
 * give them back. `PlaceScreens` builds a manager, a background and three popup screens; a test
 * then opens and closes screens and looks at the background that each panel holds in `bg`. The
 * panels of one scene share the pool, so the order in which screens open and close decides which
 * background each one gets.
 */
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Screen.h"
#include "engine/canvas/UiImage.h"
#include "engine/data/TypeRegistry.h"
#include "tests/support/EngineTest.h"
#include "ui/BaseUI.h"
#include "ui/UIManagerSingleton.h"
#include "ui/UiTypes.h"

using namespace engine;
using namespace Zorvik::UI;

namespace {

// A concrete manager for the tests. Passing on the base class's fields is what lets the YAML set
// `background` and `isUseBackground`.
class Registry final : public UIManagerSingleton<Registry> {
public:
    static void Describe(Fields<Registry>& fields) { fields.Base<UIManagerSingleton>(); }
};

class Panels : public EngineTest {
protected:
    Panels()
    {
        RegisterUiTypes(Types());
        Types().AddComponent<Registry>("Registry");
    }

    // `registry` is the first line of the root object, so a plain name there makes a scene without
    // a manager. Just B has a colour of its own; the others take the blue of Dim.
    static void PlaceScreens(const std::string& registry = "Registry: {background: Dim}")
    {
        Place("- " + registry + R"(
  children:
    - {name: Dim, template: DimBackground, UiImage: {color: "#0000ff"}}
    - {name: A, template: PopupScreen, Canvas: {sortingOrder: 10}, BaseUI: {}}
    - name: B
      template: PopupScreen
      Canvas: {sortingOrder: 20}
      UIPanel: {newColorBackground: true, backgroundColor: "#ff0000"}
      BaseUI: {}
    - {name: C, template: PopupScreen, Canvas: {sortingOrder: 30}, BaseUI: {}}
)");
        RunFrames(2);
    }

    // Relies on `Show` attaching the background within the call; a panel without one would leave
    // `bg` null here.
    static UIBackground& Open(std::string_view screen)
    {
        Named<BaseUI>(screen).Show();
        return *Named<UIPanel>(screen).bg;
    }

    static std::size_t BackgroundCount() { return Scenes().FindAll<UIBackground>().size(); }

    static constexpr Color kBlue{0, 0, 1, 1};
};

TEST_F(Panels, EachShownPanelHasItsOwnBackgroundJustBeneathIt)
{
    PlaceScreens();
    EXPECT_EQ(BackgroundCount(), 2U);
    EXPECT_FALSE(PointerTargetAt({5, 5}));

    // The third is cloned while the template is still clear, and in another panel's colour.
    UIBackground* const taken[] = {&Open("A"), &Open("B"), &Open("C")};
    // Opening a screen that is already shown must not take a fourth background.
    Open("C");
    RunFor(0.5f);
    EXPECT_EQ(BackgroundCount(), 3U);
    EXPECT_EQ(taken[1], &Named<UIBackground>("Dim"));
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(taken[i]->canvas->IsRunning());
        // One below the screen's own order: 9, 19 and 29 beneath 10, 20 and 30.
        EXPECT_EQ(taken[i]->canvas->SortingOrder(), 10 * i + 9);
        EXPECT_EQ(taken[i]->bgImg->color, i == 1 ? kRed : kBlue);
        EXPECT_EQ(taken[i]->uiElement->CanvasGroup().alpha, 1);
    }
    EXPECT_EQ(PointerTargetAt({5, 5}).Get(), &taken[2]->Object());
}

TEST_F(Panels, BackgroundsAreReusedOldestFirstEvenWhileFadingOut)
{
    PlaceScreens();
    UIBackground& first = Open("B");
    UIBackground& second = Open("A");
    RunFor(0.5f);
    Named<BaseUI>("B").Hide();
    Named<BaseUI>("A").CloseUIElement();
    EXPECT_FALSE(Named<BaseUI>("A").IsVisible());
    // Three frames are too few for the fade-out to finish, so C takes over a background that is
    // still fading.
    RunFrames(3);

    EXPECT_EQ(&Open("C"), &first);
    RunFor(0.5f);
    EXPECT_EQ(BackgroundCount(), 2U);
    // The interrupted fade must not switch the canvas off later, and B's red has to give way to
    // blue.
    EXPECT_TRUE(first.canvas->IsRunning());
    EXPECT_EQ(first.bgImg->color, kBlue);
    EXPECT_FALSE(second.canvas->IsRunning());
}

TEST_F(Panels, WithoutAPoolAPanelComesAndGoesAlone)
{
    // A pool switched off is silent, while a missing background or manager logs one error for the
    // show and none for the hide.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"Registry: {isUseBackground: false}", {}},
        {"Registry: {}", {"No background attached"}},
        {"name: NoManager", {"Cannot find UiManager"}},
    };
    for (const auto& [registry, errors] : cases) {
        PlaceScreens(registry);
        Named<BaseUI>("A").Show();
        RunFor(0.5f);
        EXPECT_TRUE(Named<Canvas>("A").IsRunning());
        EXPECT_FALSE(Named<UIPanel>("A").bg);

        Named<BaseUI>("A").Hide();
        RunFor(0.5f);
        EXPECT_FALSE(Named<Canvas>("A").IsRunning());
        EXPECT_EQ(log.TakeErrors(), errors);
        // Removes the whole root, so that the next round finds its own "A".
        Scenes().DestroyNow(*Named("A").Parent());
    }
}

TEST_F(Panels, APanelStartsShownOrAnimatesInAfterItsDelay)
{
    Place(R"(
- Registry: {background: DimBackground}
  children:
    - {template: DimBackground}
    - {name: Shown, template: Screen}
    - name: Late
      UIPanel:
        animateAtStart: true
        disableWhenHidden: true
        inAnimations: {fade: {delay: 0.3, duration: 0.1}}
        outAnimations: {fade: {}}
)");
    RunFor(0.2f);
    EXPECT_TRUE(Named<UIPanel>("Shown").bg->canvas->IsRunning());
    // Late's object is still inactive during the delay of 0.3 s, so the wait has to go on without
    // it being active.
    EXPECT_FALSE(Named("Late").IsActive());

    RunFor(0.7f);
    EXPECT_TRUE(Named<Canvas>("Late").IsRunning());
    EXPECT_EQ(Named<CanvasGroup>("Late").alpha, 1);
    EXPECT_TRUE(Named<UIPanel>("Late").bg);
}

} // namespace
