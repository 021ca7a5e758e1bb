/*
 * Checks canvases from layout to the vertices handed to the renderer. A scene is placed from YAML,
 * PaintCanvases builds the draw list, and the assertions read positions, colours and texels back
 * out of its onScreen and inWorld vertices, which come in threes as triangles. For canvases in the
 * world, the vertices are projected through the shown camera so that they can be compared with the
 * screen and its controls. The atlas tests also follow which patches a painting leaves to be
 * handed over, and taking those patches empties the list, so the order of painting and taking
 * matters.
 */
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Atlas.h"
#include "engine/canvas/DrawList.h"
#include "engine/canvas/Icon.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Screen.h"
#include "engine/canvas/Slider.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/UiImage.h"
#include "engine/data/AssetLibrary.h"
#include "engine/device/Application.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Mesh.h"
#include "tests/support/EngineTest.h"

#include <algorithm>
#include <array>
#include <set>
#include <string>

using namespace engine;

namespace {

using Canvases = EngineTest;

/// A camera, and a screen with one control low on its left, such as the stick.
constexpr const char* kCameraAndAControl = R"(
- {Camera: {}}
- Canvas: {}
  Raycaster: {}
  children:
    - {name: Stick, RectTransform: {anchor: bottomLeft, at: [250, 200], size: 300}, UiImage: {}, Button: {}}
)";

// Compares both corners to within 0.01, padding them with a zero because IsNear takes three
// coordinates. When the lower corner is off, its failure is the one reported and the upper corner
// is not looked at.
testing::AssertionResult Spans(SceneObject& object, Vec2 min, Vec2 max)
{
    const Rect rect = ScreenRectOf(object);
    const auto lower = IsNear({rect.min, 0}, {min, 0}, 0.01f);
    return lower ? IsNear({rect.max, 0}, {max, 0}, 0.01f) : lower;
}

/// The area of all that is painted, and its centre of gravity.
std::pair<float, Vec3> PaintedArea()
{
    // Each triangle's centre is weighted by its area, and the sum is divided by the whole area at
    // the end. When nothing is painted the division is skipped, so the centre comes back as zero
    // and not as NaN.
    const auto& vertices = PaintCanvases().onScreen;
    float area = 0;
    Vec3 moment{0};
    for (std::size_t i = 0; i < vertices.size(); i += 3) {
        const Vec3 a = vertices[i].position, b = vertices[i + 1].position, c = vertices[i + 2].position;
        const float part = glm::length(glm::cross(b - a, c - a)) / 2;
        area += part;
        moment += (a + b + c) / 3.0f * part;
    }
    return {area, area > 0 ? moment / area : moment};
}

TEST_F(Canvases, RectanglesFollowTheirAnchorsOnEveryShapeOfScreen)
{
    Place(R"(
- Canvas: {}
  children:
    - {name: Corner, RectTransform: {anchor: topRight, pivot: 1, at: [-10, -20], size: [100, 50]}}
    - children: [{name: Strip, RectTransform: {anchor: alongBottom, at: [0, 30], size: [-40, 60]}}]
)");
    // The scale is the smaller of the two ratios to 1280 by 720: 640 by 480 gives 0.5 and 0.67, so
    // 0.5, and 3360 by 1440 gives 2.625 and 2, so 2. Strip's size of -40 across means 40 less than
    // the screen is wide, which leaves 20 at each end.
    for (const auto& [screen, scale] :
         {std::pair{Vec2(1280, 720), 1.0f}, {Vec2(640, 480), 0.5f}, {Vec2(3360, 1440), 2.0f}}) {
        Device().SetScreenSize(screen);
        EXPECT_TRUE(Spans(Named("Corner"), screen - Vec2(110, 70) * scale, screen - Vec2(10, 20) * scale));
        EXPECT_TRUE(Spans(Named("Strip"), {20 * scale, 0}, {screen.x - 20 * scale, 60 * scale}));
    }
}

TEST_F(Canvases, MovingTheObjectOrAnEdgeMovesTheRectangleAndAClonesToo)
{
    SceneObject& box = Place("- {RectTransform: {anchor: bottomLeft, at: [100, 100], size: 40}}");
    RectTransform& transform = *box.Find<RectTransform>();
    // The object's position has to reflect its anchors before it is moved, so that the shift of 5
    // is read back as a change from 100 to 105 in the anchored position.
    transform.LayOut();
    box.SetLocalPosition(box.LocalPosition() + Vec3(5, 0, 0));
    EXPECT_TRUE(IsNear(transform.AnchoredPosition(), {105, 100, 0}));

    // The box is 40 wide round (105, 100), so it reaches from (85, 80) to (125, 120). Moving its
    // lower corner to (10, 20) has to leave the upper one where it was, which stretches the box.
    transform.SetOffsetMin({10, 20});
    EXPECT_TRUE(Spans(box, {10, 20}, {125, 120}));
    EXPECT_TRUE(Spans(Scenes().Clone(box), {10, 20}, {125, 120}));
}

TEST_F(Canvases, LayoutGroupsLineUpTheirActiveChildren)
{
    const struct {
        std::string fields;
        // In the first row the widths 20 and 40 and two gaps of 10 put Last at 80, and its height
        // of 10 under the top at 720 gives 710. The row with no align is 100 wide and centred, so
        // it starts at 590 and Last at 670.
        Vec2 lastCorner;
    } cases[] = {
        {"flow: row, align: [0, 1]", {80, 710}},
        {"flow: column, align: 0", {10, 0}},
        {"flow: grid, columns: 2, align: [0, 1]", {10, 690}},
        {"flow: row", {670, 355}},
    };
    // In the column and the grid, Last is 20 wide in a space as wide as the widest child, 40, and
    // is centred there, hence 10. The grid's second row lies at 720 - 10 - 10 - 10 = 690. The
    // inactive child of size 500 would upset every one of these numbers if it counted.
    for (const auto& [fields, lastCorner] : cases) {
        SceneObject& group = Place("- LayoutGroup: {spacing: 10, " + fields + R"(}
  children:
    - {RectTransform: {size: [20, 10]}}
    - {RectTransform: {size: 500}, active: false}
    - {RectTransform: {size: [40, 10], anchor: top}}
    - {name: Last, RectTransform: {size: [20, 10], pivot: 0}}
)");
        EXPECT_TRUE(Spans(*group.FindObject("Last"), lastCorner, lastCorner + Vec2(20, 10))) << fields;
    }
}

TEST_F(Canvases, GraphicsArePaintedBySortingOrderThenSceneOrderAndFadedByEveryGroupAbove)
{
    Place(R"(
- Canvas: {sortingOrder: 5}
  CanvasGroup: {alpha: 0.5}
  UiImage: {color: [0.2, 0, 0]}
  children:
    - {Canvas: {sortingOrder: 9}, UiImage: {color: [0.4, 0, 0]}}
    - {Canvas: {}, CanvasGroup: {alpha: 0.5}, UiImage: {color: [0.3, 0, 0]}}
    - {Canvas: {sortingOrder: 4}, UiImage: {color: [0.1, 0, 0]}}
    - {Canvas: {enabled: false}, children: [{Canvas: {sortingOrder: 7}, UiImage: {}}]}
    - {CanvasGroup: {alpha: 0}, UiImage: {}}
- {Camera: {}}
- {at: [0, 0, 5], size: 0.01, Canvas: {inWorld: true}, UiImage: {}}
)");
    const DrawList& list = PaintCanvases();
    std::vector<std::pair<float, float>> painted;
    // A plain image is two triangles, so every sixth vertex starts a new one. The red value serves
    // as the image's name and the alpha shows how far the groups faded it.
    for (std::size_t i = 0; i < list.onScreen.size(); i += 6)
        painted.emplace_back(list.onScreen[i].color.r, list.onScreen[i].color.a);
    // The canvas with no order of its own comes straight after its parent's image, ahead of order
    // 9, and its alpha is 0.5 * 0.5 = 0.25. The image under the disabled canvas and the one in the
    // group with alpha 0 leave no vertices at all, even though the first has an order that would
    // fit between the others.
    EXPECT_EQ(painted, (decltype(painted){{0.1f, 0.5f}, {0.2f, 0.5f}, {0.3f, 0.25f}, {0.4f, 0.5f}}));
    EXPECT_EQ(list.inWorld.size(), 6U);
}

TEST_F(Canvases, ThoseInTheWorldArePaintedFarFirstAndOnlyIfTheyCanBeMadeOut)
{
    // One metre square: a speck at 300, and so close at 1.5 that it would hide half the view.
    const char* const sign = "size: 0.01, Canvas: {inWorld: true}, RectTransform: {size: 100}, UiImage: {}";
    Place("- {Camera: {}}");
    for (const char* at :
         {"0, 0, 5", "0, 0, 20", "0, 0, 10", "0, 0, -10", "0, 90, 10", "0, 0, 300", "0, 0, 1.5"})
        Place(fmt::format("- {{at: [{}], children: [{{{}}}]}}", at, sign));
    // The camera stands at the origin and looks along z, so z is the depth. Of the seven signs,
    // one is behind, one far above the view, one too small and one too near. The remaining three
    // were placed as 5, 20, 10, so only sorting can give 20, 10, 5.
    std::vector<float> depths;
    const auto& vertices = PaintCanvases().inWorld;
    for (std::size_t i = 0; i < vertices.size(); i += 6)
        depths.push_back(vertices[i].position.z);
    EXPECT_EQ(depths, (std::vector<float>{20, 10, 5}));
}

TEST_F(Canvases, ThoseThatKeepInViewAreDrawnWhollyOnTheScreenAndOffItsControls)
{
    Place(std::string(kCameraAndAControl) + R"(
- {name: Bubble, size: 0.01, Canvas: {inWorld: true, keepsInView: true}, RectTransform: {size: [300, 110]}, UiImage: {}}
)");
    const Camera& camera = *ShownCamera();
    const Rect screen{Vec2(0), Device().ScreenSize()};
    const Rect stick = ScreenRectOf(Named("Stick"));
    const auto drawn = [&] {
        // The bounds start inside out, so that the first vertex sets both corners. If nothing is
        // drawn they stay that way and fail the check that the screen contains them, so a missing
        // bubble cannot pass for a well placed one.
        Rect bounds{Vec2(1e9f), Vec2(-1e9f)};
        for (const auto& vertex : PaintCanvases().inWorld) {
            const Vec2 pixel(camera.WorldToScreen(vertex.position));
            bounds = {glm::min(bounds.min, pixel), glm::max(bounds.max, pixel)};
        }
        return bounds;
    };

    // A little over the left edge, over the stick's top and over the top edge: it is moved clear.
    for (const Vec3& at : {Vec3(-5.2f, 0, 6), Vec3(-3.75f, 0.26f, 6), Vec3(0, 3.3f, 6)}) {
        Named("Bubble").SetPosition(at);
        const Rect bubble = drawn();
        EXPECT_TRUE(screen.Contains(bubble.min) && screen.Contains(bubble.max)) << at.x << ", " << at.y;
        // Two rectangles are apart as soon as one lies wholly to one side of the other along
        // either axis. Touching edges count as apart.
        EXPECT_TRUE(bubble.max.x <= stick.min.x || bubble.min.x >= stick.max.x ||
                    bubble.max.y <= stick.min.y || bubble.min.y >= stick.max.y)
            << at.x << ", " << at.y;
    }

    // Right on the stick, it would have to go too far from where it belongs, and with its middle off the
    // screen it is out of view: either way it is not drawn at all.
    Named("Bubble").SetPosition({-3.75f, -1.5f, 6});
    EXPECT_TRUE(PaintCanvases().inWorld.empty());
    Named("Bubble").SetPosition({-8, 0, 6});
    EXPECT_TRUE(PaintCanvases().inWorld.empty());
}

TEST_F(Canvases, ABubbleLiesSquareToTheLensFromAnySideAndASignIsSeenFromTheFrontAlone)
{
    // Red on the left of each, blue on the right.
    const char* const halves = R"(children:
    - {RectTransform: {anchor: left, at: [75, 0], size: [150, 110]}, UiImage: {color: "#ff0000"}}
    - {RectTransform: {anchor: right, at: [-75, 0], size: [150, 110]}, UiImage: {color: "#0000ff"}})";
    Place(fmt::format(R"(
- {{Camera: {{}}}}
- name: Bubble
  at: [0, 0, 6]
  size: 0.01
  Canvas: {{inWorld: true, keepsInView: true}}
  RectTransform: {{size: [300, 110]}}
  {}
- name: Board
  at: [0, 2, 6]
  size: 0.01
  Canvas: {{inWorld: true}}
  RectTransform: {{size: [300, 110]}}
  {}
)",
                      halves, halves));
    const Camera& camera = *ShownCamera();
    struct Seen {
        bool redIsLeft = false;
        float width = 0;
        bool isDrawn = false;
    };
    // How the bubble and then the board lie on the screen, turned about the upright or tipped back.
    const auto seen = [&](Vec3 turn) {
        for (const char* name : {"Bubble", "Board"})
            Named(name).SetRotation(FromEuler(turn));
        // Adds the x of the red vertices and subtracts that of the blue ones. The two halves have
        // the same number of vertices, so the sum is negative exactly when red lies further left
        // on average.
        std::array<float, 2> redLessBlue{};
        std::array<bool, 2> drawn{};
        std::array<Vec2, 2> across{Vec2(1e9f, -1e9f), Vec2(1e9f, -1e9f)}; // Leftmost and rightmost.
        for (const auto& vertex : PaintCanvases().inWorld) {
            // The bubble is 1.1 high round a height of 0 and the board 1.1 high round 2, so a
            // height of 1 separates their vertices however they are turned.
            const std::size_t which = vertex.position.y > 1 ? 1 : 0;
            const float x = camera.WorldToScreen(vertex.position).x;
            redLessBlue[which] += x * (vertex.color.r > 0.5f ? 1.0f : -1.0f);
            drawn[which] = true;
            across[which] = {std::min(across[which].x, x), std::max(across[which].y, x)};
        }
        // One that is not drawn has a sum of zero and a width of about -2e9, so it counts neither
        // as having red on the left nor as being of the right width.
        return std::array<Seen, 2>{Seen{redLessBlue[0] < 0, across[0].y - across[0].x, drawn[0]},
                                   Seen{redLessBlue[1] < 0, across[1].y - across[1].x, drawn[1]}};
    };

    const float squareWidth = seen(Vec3(0))[0].width;
    for (const Vec3& turn : {Vec3(0, 40, 0), Vec3(0, -60, 0), Vec3(0, 90, 0), Vec3(0, 130, 0),
                             Vec3(0, 180, 0), Vec3(0, -120, 0), Vec3(70, 0, 0)}) {
        const auto [bubble, board] = seen(turn);
        EXPECT_TRUE(bubble.redIsLeft) << turn.x << ", " << turn.y;
        EXPECT_NEAR(bubble.width, squareWidth, squareWidth * 0.01f) << turn.x << ", " << turn.y;
        // At exactly 90 degrees the board is edge on, and neither outcome is demanded. The turn
        // tipped back by 70 has a y of 0, so the board must still be drawn there.
        if (std::abs(turn.y) < 90) {
            EXPECT_TRUE(board.isDrawn && board.redIsLeft) << turn.y;
        } else if (std::abs(turn.y) > 90) {
            EXPECT_FALSE(board.isDrawn) << "a sign would read backwards from behind, " << turn.y;
        }
    }
}

TEST_F(Canvases, ABubbleIsDrawnAsMuchNearerAsItReachesSoThatWhatStandsJustBehindItCannotCutThroughIt)
{
    // Turned to the lens, half of it leans back past its middle, as into the bars of the cell that a speaker
    // stands in just behind it. Its corners are 1.6 from its middle.
    Place(R"(
- {Camera: {}}
- {name: Bubble, at: [1, 0, 6], turn: [0, 70, 0], size: 0.01, Canvas: {inWorld: true, keepsInView: true}, RectTransform: {size: [300, 110]}, UiImage: {}}
)");
    const Camera& camera = *ShownCamera();
    const SceneObject& lens = camera.Object();
    const auto& vertices = PaintCanvases().inWorld;
    ASSERT_FALSE(vertices.empty());
    float left = 1e9f;
    float right = -1e9f;
    for (const auto& vertex : vertices) {
        // The distance is taken along the lens's forward direction, since that is what decides
        // which surface is in front. Half the diagonal of 3 by 1.1 is about 1.598, so every vertex
        // should lie at about 4.4, just under the limit of 4.41.
        EXPECT_LT(glm::dot(vertex.position - lens.Position(), lens.Forward()), 6 - 1.59f);
        const float x = camera.WorldToScreen(vertex.position).x;
        left = std::min(left, x);
        right = std::max(right, x);
    }

    // On the screen it is as wide as it would be square to the lens at its own distance.
    const float pixelsPerUnit = Device().ScreenSize().x / (2 * camera.HalfSizeAt(6).x);
    EXPECT_NEAR(right - left, 3 * pixelsPerUnit, 0.5f);
}

TEST_F(Canvases, ThoseThatStayWhereTheyStandFadeAsTheyComeUpToAControl)
{
    Place(std::string(kCameraAndAControl) + R"(
- {name: Board, size: 0.01, Canvas: {inWorld: true}, RectTransform: {size: [300, 110]}, UiImage: {}}
)");
    // A board that has faded right out may leave no vertices, so an empty list is read as an alpha
    // of 0.
    const auto alphaAt = [&](float height) {
        Named("Board").SetPosition({-3.75f, height, 6});
        const auto& vertices = PaintCanvases().inWorld;
        return vertices.empty() ? 0.0f : vertices.front().color.a;
    };

    // Over the stick, just clear of its top, and well above it.
    EXPECT_EQ(alphaAt(-1.5f), 0);
    const float near = alphaAt(0.78f);
    EXPECT_GT(near, 0);
    EXPECT_LT(near, 1);
    EXPECT_FLOAT_EQ(alphaAt(1.5f), 1);

    // The canvas's own fade multiplies with the fading near controls: well above the stick that is
    // 1, so 0.5 is what remains.
    Named<Canvas>("Board").fade = 0.5f;
    EXPECT_FLOAT_EQ(alphaAt(1.5f), 0.5f) << "and it shows only as much as it is faded to";
}

TEST_F(Canvases, ASignThatStaysClearOfTheControlsGivesWayWholeAsItsWordsDo)
{
    Place(std::string(kCameraAndAControl) + R"(
- name: Sign
  ClearOfControls: {}
  children:
    - {name: Board, size: [3.4, 1.3, 0.1], Mesh: {}}
    - {name: Post, at: [0, -1.5, 0.1], size: [0.2, 1.8, 0.2], Mesh: {}}
    - {name: Words, at: [0, 0, -0.06], size: 0.01, Canvas: {inWorld: true}, RectTransform: {size: [300, 110]}, UiImage: {}}
)");
    const Mesh& board = Named<Mesh>("Board");
    const Mesh& post = Named<Mesh>("Post");
    // How much of its words was drawn; the board then follows at the end of the frame.
    const auto wordsAt = [&](float height) {
        // The painting has to come before the frame: it settles how far the sign gives way, and
        // the frame passes that on to the meshes. The two are compared for exact equality, so
        // board, post and words must share one value and not each work out their own.
        Named("Sign").SetPosition({-3.75f, height, 6});
        const auto& vertices = PaintCanvases().inWorld;
        const float words = vertices.empty() ? 0.0f : vertices.front().color.a;
        RunFrames(1);
        EXPECT_EQ(board.clearance, words) << "at " << height;
        EXPECT_EQ(post.clearance, words) << "at " << height;
        return words;
    };

    // Well above the stick, over it, and on the way between, where the post comes up to it first.
    EXPECT_EQ(wordsAt(3.5f), 1);
    EXPECT_EQ(wordsAt(-1.5f), 0);
    const float near = wordsAt(2.6f);
    EXPECT_GT(near, 0);
    EXPECT_LT(near, 1);
    // The post reaches 1.5 + 0.9 = 2.4 below the sign's middle, and the board only 0.65. With the
    // sign at 2.6 that puts the post's foot at 0.2, near the stick, while the board ends at 1.95,
    // so removing the post must bring the sign back to full.
    Named("Post").SetActive(false);
    EXPECT_EQ(wordsAt(2.6f), 1) << "without its post, the sign is clear there";

    // Not drawn, nothing gives way: the board keeps what the last drawing left it.
    Named("Sign").SetPosition({-3.75f, -1.5f, 6});
    RunFrames(1);
    // The last painting was at 2.6 without the post and left 1. The sign now stands over the
    // stick, but since only a frame was run and nothing painted, that value has to stay.
    EXPECT_EQ(board.clearance, 1);
}

TEST_F(Canvases, ASignWithoutWordsGivesWayByItsMeshes)
{
    Place(std::string(kCameraAndAControl) + R"(
- name: Arrow
  ClearOfControls: {}
  children:
    - {name: Shaft, size: [0.5, 0.3, 1.5], Mesh: {}}
)");
    const Mesh& shaft = Named<Mesh>("Shaft");
    RunFrames(1);
    const auto shownAt = [&](float height) {
        Named("Arrow").SetPosition({-3.75f, height, 6});
        PaintCanvases();
        // The value worked out while painting reaches the mesh during the next frame, so reading
        // it without this step would give the one from the height before.
        RunFrames(1);
        return shaft.clearance;
    };

    // Over the stick, on the way up from it, and well above it.
    EXPECT_EQ(shownAt(-1.5f), 0);
    const float near = shownAt(0.5f);
    EXPECT_GT(near, 0);
    EXPECT_LT(near, 1);
    EXPECT_EQ(shownAt(3.5f), 1);
}

// What is stocked is painted in the background, but what a picture shows is handed over with that picture.
TEST_F(Canvases, AStockedAtlasHasNothingLeftToPlaceWhenAHiddenScreenOpensAndHandsOverWhatItShows)
{
    Place(R"(
- Canvas: {}
  children:
    - {Text: {text: ""}}
    - name: Screen
      active: false
      children:
        - {template: Picture}
        - {Text: {text: "Well done!"}}
        - RectTransform: {size: 600}
          UiImage: {icon: {outline: 4, figures: [{star: [50, 50, 48, 20, 24], round: 2, color: "#ffff00"}]}}
)");
    Atlas& atlas = The<Atlas>();
    StockAtlas();
    // The count is taken while Screen is still inactive. Showing the picture, the words and the
    // icon must then leave it unchanged, which proves that stocking reached into hidden objects as
    // well.
    const std::size_t placed = atlas.Placed();
    EXPECT_GT(placed, 0U);
    Named("Screen").SetActive(true);
    const std::vector<CanvasVertex> shown = PaintCanvases().onScreen;
    EXPECT_EQ(atlas.Placed(), placed);

    const std::vector<Atlas::Patch> patches = atlas.TakePatches();
    // Corners of a picture lie right on the border of its patch, so both ends of the range are
    // included.
    const auto isHandedOver = [&patches](Vec2 texel) {
        return std::ranges::any_of(patches, [texel](const Atlas::Patch& patch) {
            const glm::ivec2 size{patch.image.width, patch.image.height};
            return glm::all(glm::lessThanEqual(Vec2(patch.corner), texel)) &&
                   glm::all(glm::lessThanEqual(texel, Vec2(patch.corner + size)));
        });
    };
    int pictured = 0;
    for (const CanvasVertex& vertex : shown)
        if (const auto kind = static_cast<CanvasVertex::Kind>(vertex.kind);
            kind == CanvasVertex::Kind::Picture || kind == CanvasVertex::Kind::Glyph) {
            ++pictured;
            EXPECT_TRUE(isHandedOver(vertex.texel)) << vertex.texel.x << ", " << vertex.texel.y;
        }
    // Without this, a painting with no pictures or glyphs would pass, as the loop above would have
    // checked nothing.
    EXPECT_GT(pictured, 0);
}

TEST_F(Canvases, FillsCutTheImageFromTheirSide)
{
    using enum UiImage::Fill;
    UiImage& image = *Place("- {Canvas: {}, RectTransform: {size: 120}, UiImage: {}}").Find<UiImage>();
    const struct {
        UiImage::Fill fill;
        float amount;
        Vec3 centre;
    } cases[] = {
        {FromLeft, 0.25f, {-45, 0, 0}}, {FromRight, 0.5f, {30, 0, 0}}, {Ring, 0.25f, {30, 30, 0}},
        {Ring, 0.5f, {30, 0, 0}},       {Ring, 0.75f, {10, -10, 0}},   {Ring, 0, {0, 0, 0}},
    };
    // The image spans -60 to 60 both ways. A quarter from the left covers -60 to -30, so its
    // centre is -45. The ring runs clockwise from the top: at 0.75 only the upper left quarter is
    // missing, whose centre is (-30, 30), and that shifts the rest to (10, -10). At 0 both the
    // area and the centre are zero.
    for (const auto& [fill, amount, centre] : cases) {
        image.fill = fill;
        image.SetFillAmount(amount);
        EXPECT_NEAR(PaintedArea().first, 120 * 120 * amount, 1) << NameOf(fill) << amount;
        EXPECT_TRUE(IsNear(PaintedArea().second, centre, 0.01f)) << NameOf(fill) << amount;
    }
}

/// One box of the screen's canvases as the shader paints it, found from its corners.
struct PaintedBox {
    Vec2 centre{0};
    // Half the width, half the height, the corner radius and the border's width, in that order, as
    // Coverage uses them.
    Vec4 shape{0};
    float softness = 0;
    // The highest alpha among the vertices of the box, whereas softness and the border's alpha are
    // taken from its first vertex.
    float faceAlpha = 0;
    float borderAlpha = 0;
    std::vector<std::array<Vec2, 3>> triangles;

    /// The shader's coverage at `point`, and that within the border.
    std::pair<float, float> Coverage(Vec2 point, float pixel) const
    {
        // The depth is the distance inwards from the rounded outline, negative outside it. For
        // half sizes of 50 and a radius of 10, the centre has beyond = (-40, -40) and a depth of
        // 10 - 0 + 40 = 50, and the point (50, 0) has beyond = (10, -40) and a depth of 0.
        const Vec2 beyond = glm::abs(point - centre) - Vec2(shape) + shape.z;
        const float depth =
            shape.z - glm::length(glm::max(beyond, 0.0f)) - std::min(std::max(beyond.x, beyond.y), 0.0f);
        const float inner = shape.w > 0 ? std::clamp((depth - shape.w) / pixel + 0.5f, 0.0f, 1.0f) : 1;
        // Coverage is one half on the outline itself and runs from 0 to 1 across one pixel, or
        // across the softness where that is wider.
        return {std::clamp(depth / std::max(pixel, softness) + 0.5f, 0.0f, 1.0f), inner};
    }

    bool Shows(Vec2 point, float pixel) const
    {
        // An inner value of 1 is all face and 0 all border, so a box with a clear face still shows
        // along its border.
        const auto [coverage, inner] = Coverage(point, pixel);
        return coverage * glm::mix(borderAlpha, faceAlpha, inner) > 0;
    }

    bool Hides(Vec2 point, float pixel) const
    {
        // A point is hidden only where the box above it is fully opaque, hard edged and wholly
        // covering. On the smoothed rim something of what lies below still comes through, so there
        // the lower box must be painted.
        return faceAlpha == 1 && (shape.w == 0 || borderAlpha == 1) && softness == 0 &&
               Coverage(point, pixel).first == 1;
    }

    bool Paints(Vec2 point) const
    {
        return std::ranges::any_of(triangles, [point](const auto& t) {
            const auto side = [point](Vec2 a, Vec2 b) {
                return (b.x - a.x) * (point.y - a.y) - (b.y - a.y) * (point.x - a.x);
            };
            // The point is inside when it lies on the same side of all three edges. Either winding
            // is accepted, and a point right on an edge counts, so seams between neighbouring
            // triangles do not show up as gaps.
            const float ab = side(t[0], t[1]), bc = side(t[1], t[2]), ca = side(t[2], t[0]);
            return (ab >= 0 && bc >= 0 && ca >= 0) || (ab <= 0 && bc <= 0 && ca <= 0);
        });
    }

    float Area() const
    {
        float area = 0;
        for (const auto& t : triangles)
            area +=
                std::abs((t[1].x - t[0].x) * (t[2].y - t[0].y) - (t[1].y - t[0].y) * (t[2].x - t[0].x)) / 2;
        return area;
    }
};

std::vector<PaintedBox> PaintedBoxes()
{
    std::vector<PaintedBox> boxes;
    const auto& vertices = PaintCanvases().onScreen;
    for (std::size_t i = 0; i < vertices.size(); i += 3) {
        const CanvasVertex& first = vertices[i];
        // Each vertex carries its offset from the middle of its box, so subtracting it gives the
        // same centre for every triangle of one box. A change of centre or shape starts a new box,
        // which relies on a box's triangles following one another in the list.
        const Vec2 centre = Vec2(first.position) - first.offset;
        if (boxes.empty() || boxes.back().shape != first.shape ||
            glm::distance(boxes.back().centre, centre) > 0.01f)
            boxes.push_back({.centre = centre,
                             .shape = first.shape,
                             .softness = first.softness,
                             .borderAlpha = first.borderColor.a});
        PaintedBox& box = boxes.back();
        for (std::size_t j = i; j < i + 3; ++j)
            box.faceAlpha = std::max(box.faceAlpha, vertices[j].color.a);
        box.triangles.push_back(
            {Vec2(vertices[i].position), Vec2(vertices[i + 1].position), Vec2(vertices[i + 2].position)});
    }
    return boxes;
}

TEST_F(Canvases, ABoxLeavesOutOnlyWhatItWouldPaintClearOrWhatTheBoxOverItHides)
{
    Place(R"(
- {Canvas: {}, RectTransform: {at: [-300, 0], size: 84}, UiImage: {face: "#63cdff", radius: 24, border: 4.5, borderColor: "#26214d", lip: 7, lipColor: "#2166c4", shadow: 4}}
- {Canvas: {}, RectTransform: {at: [-100, 0], size: 120}, UiImage: {face: "#ffdd55", radius: 999, border: 5, borderColor: "#26214d", shadow: 5}}
- {Canvas: {}, RectTransform: {at: [100, 0], size: 100}, UiImage: {face: "#00000000", radius: 999, border: 9, borderColor: "#ffe14d"}}
- {Canvas: {}, RectTransform: {at: [300, 0], size: [160, 60]}, UiImage: {face: "#26214d80", radius: 12, border: 3, borderColor: "#ffffff", shadow: 3}}
)");
    // The size of one screen pixel in canvas units, over which the edges are smoothed.
    const float pixel = 1 / PixelsPerCanvasUnit();
    const std::vector<PaintedBox> boxes = PaintedBoxes();
    // The first image gives a shadow, a lip and a face, the second a shadow and a face, the third
    // its ring alone, and the last a shadow and a face: 3 + 2 + 1 + 2 = 8, in painting order.
    ASSERT_EQ(boxes.size(), 8U);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const PaintedBox& box = boxes[i];
        const Vec2 reach = Vec2(box.shape) + box.softness + 2.0f;
        std::size_t missed = 0;
        for (float x = -reach.x; x <= reach.x; x += 0.5f)
            for (float y = -reach.y; y <= reach.y; y += 0.5f) {
                const Vec2 point = box.centre + Vec2(x, y);
                // Only boxes later in the list are painted over this one, so the search starts at
                // the next index.
                const bool hidden =
                    std::any_of(boxes.begin() + static_cast<std::ptrdiff_t>(i) + 1, boxes.end(),
                                [&](const PaintedBox& over) { return over.Hides(point, pixel); });
                missed += box.Shows(point, pixel) && !hidden && !box.Paints(point);
            }
        EXPECT_EQ(missed, 0U) << "box " << i;
    }

    // The shadows and the lip, under what covers them, and the ring keep little more than their edges.
    const auto quad = [](const PaintedBox& box) {
        // The area of the plain rectangle round the box, grown on every side by one unit and half
        // the softness to leave room for the smoothed edge.
        return 4 * (box.shape.x + 1 + box.softness / 2) * (box.shape.y + 1 + box.softness / 2);
    };
    // Box 6, the last image's shadow, is not among these: the face over it is half clear, so the
    // shadow shows through and has to be painted in full.
    for (const std::size_t thin : {0, 1, 3, 5})
        EXPECT_LT(boxes[thin].Area(), quad(boxes[thin]) / 2) << "box " << thin;
}

TEST_F(Canvases, ASlidersTweenFillsItsBar)
{
    Slider& slider = *Place("- {template: Bar, Slider: {bar: Fill}}").Find<Slider>();
    // A value below the range has to be stored as 0. If -3 were kept, the bar would be at -3 + 4 *
    // 0.5 = -1 halfway through and not at 0.5.
    slider.SetValue(-3);
    TweenValue(slider, 1, 1).WithEase(Ease::Linear);
    RunFor(0.5f);
    EXPECT_NEAR(Named<UiImage>("Fill").FillAmount(), 0.5f, 0.02f);
}

TEST_F(Canvases, TextWrapsThenShrinksToStayInItsRectangle)
{
    Text& label = *Place("- {Canvas: {}, RectTransform: {size: [200, 100]}, Text: {size: 30}}").Find<Text>();
    const struct {
        std::string text;
        std::size_t letters;
        std::size_t lines;
    } cases[] = {
        {"", 0, 0},
        {"HH HH", 4, 1},
        {"H\nH", 2, 2},
        {"HHHHHH HHHHHH", 12, 2},
        {"H\nH\nH\nH\nH\nH", 6, 6},
        {std::string(24, 'H'), 24, 1},
    };
    // Spaces and line breaks paint nothing, so only the letters count, at six vertices each. The
    // 24 letters without a space have nowhere to wrap and must shrink onto one line, while the six
    // short lines must shrink to fit a height of 100.
    for (const auto& [text, letters, lines] : cases) {
        label.SetText(text);
        const auto& vertices = PaintCanvases().onScreen;
        EXPECT_EQ(vertices.size(), letters * 6) << text;

        std::set<float> baselines;
        for (std::size_t i = 0; i < vertices.size(); i += 6) {
            // All the letters are an H, so those on one line share the height of their first
            // vertex, and the number of different heights is the number of lines.
            baselines.insert(vertices[i].position.y);
            const Vec2 middle = (vertices[i].position + vertices[i + 2].position) / 2.0f;
            EXPECT_TRUE(Rect::Around({0, 0}, {200, 100}).Contains(middle)) << text;
        }
        EXPECT_EQ(baselines.size(), lines) << text;
    }

    // One letter that takes two bytes in UTF-8 must be painted as one glyph.
    label.SetText("é");
    EXPECT_EQ(PaintCanvases().onScreen.size(), 6U);
}

TEST_F(Canvases, AnIconIsOutlinedRoundItsFiguresAndItsHoles)
{
    assets.Write("icons/test.yaml", R"(
Washer:
  outline: 5
  outlineColor: "#0000ff"
  figures: [{box: [10, 10, 90, 60], color: "#ff0000"}, {circle: [50, 35, 15], cut: true}]
Broken: {figures: [{polygon: [1, 2, 3]}]}
)");
    // An icon's y runs downwards and the image's rows upwards, so the hole's centre at 35 is row
    // 65. Column 7 is 3 outside the box, and column 37 is 13 from the centre of a hole with radius
    // 15, so 2 inside it: both are within the outline's 5.
    const Image image = Assets().Find<Icon>("Washer")->Paint(100);
    const Color blue{0, 0, 1, 1};
    EXPECT_EQ(image.At(20, 65), kRed);
    EXPECT_EQ(image.At(7, 65), blue);
    EXPECT_EQ(image.At(37, 65), blue);
    EXPECT_EQ(image.At(50, 65).a, 0);
    EXPECT_EQ(image.At(50, 20).a, 0);
    EXPECT_THROW(Assets().Find<Icon>("Broken"), DataError);
}

TEST_F(Canvases, AnAtlasThatGrowsPaintsOnlyWhatIsNew)
{
    const SceneObject& canvas = Place(R"(
- Canvas: {}
  children: [{template: Picture}, {Text: {text: "Go"}}]
)");
    Atlas& atlas = The<Atlas>();
    PaintCanvases();
    const int height = atlas.Height();
    // Taking the patches here also clears them, so that those taken after the atlas has grown are
    // only what was added since.
    ASSERT_GT(atlas.TakePatches().size(), 1U);

    // Taller than the whole atlas is now, so there cannot be room for it without growing.
    const glm::ivec2 tall{16, height + 100};
    atlas.Find(canvas, 0, tall, [tall] { return Image(tall.x, tall.y); });
    EXPECT_GT(atlas.Height(), height);
    const auto patches = atlas.TakePatches();
    ASSERT_EQ(patches.size(), 1U);
    EXPECT_EQ(patches[0].image.height, tall.y);
    EXPECT_EQ(atlas.Edition(), 0);
}

TEST_F(Canvases, AFullAtlasStartsAfreshWithAllThatIsShown)
{
    Place(R"(
- Canvas: {}
  children:
    - {template: Picture}
    - {name: Late, template: Picture, active: false, UiImage: {icon: Coin}}
)");
    Atlas& atlas = The<Atlas>();
    PaintCanvases();
    // This leaves at most 64 rows free across the full width, with the first picture placed
    // already, so that the coin shown later no longer fits.
    const glm::ivec2 huge{Atlas::kSize, Atlas::kSize - 64};
    atlas.Find(Named("Late"), 0, huge, [huge] { return Image(huge.x, huge.y); });
    atlas.TakePatches();
    ASSERT_EQ(atlas.Edition(), 0);

    Named("Late").SetActive(true);
    const auto& vertices = PaintCanvases().onScreen;
    // The two patches are the picture shown from the start, painted again, and the coin. The huge
    // image is not shown by anything and is not brought along.
    EXPECT_EQ(atlas.TakePatches().size(), 2U);
    EXPECT_NE(vertices.at(0).texel, vertices.at(6).texel);
}

TEST_F(Canvases, ALoopSwingsThroughAPauseAndLeavesThePoseAsItFoundIt)
{
    Time().SetScale(0);
    SceneObject& hint =
        Place("- {size: 2, UiLoop: {animation: {scale: {away: 1.5, duration: 1, ease: linear}}}}");
    // The swing takes 1 second out and 1 back, so at 1.5 it is halfway back at a factor of 1.25,
    // and the object's own scale of 2 makes that 2.5. It moves although the time scale is 0.
    RunFor(1.5f);
    EXPECT_NEAR(hint.LocalScale().x, 2.5f, 0.03f);
    hint.SetActive(false);
    RunFrames(5);
    EXPECT_EQ(hint.LocalScale(), Vec3(2));
}

} // namespace
