/*
 * Moves a UI element between shown and hidden, and keeps its animations, events and canvas in
 * step. `Prepare` records the pose that the element starts with; `Show` and `Hide` call it first,
 * so they can be used before the first frame. Each of them stops the other's running routine, sets
 * `isVisible` at once and leaves the canvas to a routine that may go on over later frames. The
 * events run on timers apart from those routines, with waits that `SetupElement` takes from the in
 * animation.
 */
#include "ui/UIElement.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/LayoutGroup.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UiAnimator.h"
#include "engine/data/Fields.h"
#include "engine/device/Log.h"

namespace Zorvik::UI {
namespace {

// Adds the component if the object lacks it, so the getters can hand out a reference without a
// check.
template <class T>
T& Cached(engine::Ref<T>& cache, engine::SceneObject& object)
{
    if (!cache)
        cache = object.FindOrAdd<T>();
    return *cache;
}

// The second call reads the state that the first one left, so an enabled component goes off and
// on, a disabled one on and off, and either ends as it began.
void SwitchTwice(engine::Component& component)
{
    component.SetEnabled(!component.IsEnabled());
    component.SetEnabled(!component.IsEnabled());
}

// The wait is taken by value because the coroutine outlives the call that starts it; a reference
// to the caller's optional would dangle.
engine::Routine FireAfter(engine::BoundEvent* event, engine::Wait wait)
{
    co_await wait;
    (*event)();
}

} // namespace

void UIElement::Describe(engine::Fields<UIElement>& fields)
{
    fields.Optional("disableWhenHidden", &UIElement::disableWhenHidden);
    fields.Optional("dontDisableCanvasWhenHidden", &UIElement::dontDisableCanvasWhenHidden);
    fields.Optional("disableGraphicRaycaster", &UIElement::disableGraphicRaycaster);
    fields.Optional("useCustomStartAnchoredPosition", &UIElement::useCustomStartAnchoredPosition);
    fields.Optional("customStartAnchoredPosition", &UIElement::customStartAnchoredPosition);
    fields.Optional("executeLayoutFix", &UIElement::executeLayoutFix);
    fields.Optional("autoRegister", &UIElement::autoRegister);
    fields.Optional("isVisible", &UIElement::isVisible);
    fields.Optional("inAnimations", &UIElement::inAnimations);
    fields.Optional("OnInAnimationsStart", &UIElement::OnInAnimationsStart);
    fields.Optional("OnInAnimationsFinish", &UIElement::OnInAnimationsFinish);
    fields.Optional("inAnimationsPresetCategoryName", &UIElement::inAnimationsPresetCategoryName);
    fields.Optional("inAnimationsPresetName", &UIElement::inAnimationsPresetName);
    fields.Optional("loadInAnimationsPresetAtRuntime", &UIElement::loadInAnimationsPresetAtRuntime);
    fields.Optional("outAnimations", &UIElement::outAnimations);
    fields.Optional("OnOutAnimationsStart", &UIElement::OnOutAnimationsStart);
    fields.Optional("OnOutAnimationsFinish", &UIElement::OnOutAnimationsFinish);
    fields.Optional("outAnimationsPresetCategoryName", &UIElement::outAnimationsPresetCategoryName);
    fields.Optional("outAnimationsPresetName", &UIElement::outAnimationsPresetName);
    fields.Optional("loadOutAnimationsPresetAtRuntime", &UIElement::loadOutAnimationsPresetAtRuntime);
    // The casts pick one overload each. Both are registered under the same name, without and with
    // the flag.
    fields.Operation("ShowUiElement", static_cast<void (UIElement::*)()>(&UIElement::ShowUiElement));
    fields.Operation("ShowUiElement", static_cast<void (UIElement::*)(bool)>(&UIElement::ShowUiElement));
    fields.Operation("HideUiElement", static_cast<void (UIElement::*)()>(&UIElement::HideUiElement));
    fields.Operation("HideUiElement", static_cast<void (UIElement::*)(bool)>(&UIElement::HideUiElement));
}

engine::RectTransform& UIElement::RectTransform()
{
    return Cached(m_rectTransform, Object());
}

engine::Canvas& UIElement::Canvas()
{
    return Cached(m_canvas, Object());
}

engine::Raycaster& UIElement::Raycaster()
{
    return Cached(m_graphicRaycaster, Object());
}

engine::CanvasGroup& UIElement::CanvasGroup()
{
    return Cached(m_canvasGroup, Object());
}

engine::UiAnimator& UIElement::Animator()
{
    return Object().FindOrAdd<engine::UiAnimator>();
}

void UIElement::Prepare()
{
    // The flag is set on the first call, so later calls return here and cannot record a pose from
    // the middle of an animation as the start.
    if (std::exchange(isPrepared, true))
        return;

    startPosition =
        useCustomStartAnchoredPosition ? customStartAnchoredPosition : RectTransform().AnchoredPosition();
    startRotation = Object().LocalAngles();
    startScale = Object().LocalScale();
    startAlpha = CanvasGroup().alpha;
    // Called for its side effect: it adds a canvas where there is none.
    Canvas();
    // This can switch the raycaster off but not on; one that is already off stays off here.
    Raycaster().SetEnabled(Raycaster().IsEnabled() && !disableGraphicRaycaster);

    childCanvas = Object().FindAllBelow<engine::Canvas>();
    layoutGroups = Object().FindAllBelow<engine::LayoutGroup>();
    UIManager = Object().FindAbove<IUiManager>();
    LoadPresets();
}

void UIElement::LoadPresets()
{
    using engine::UiAnimationPreset;
    // If the preset is not found, or has no part for this direction, the element keeps its own
    // animations.
    if (loadInAnimationsPresetAtRuntime)
        if (const auto preset =
                UiAnimationPreset::Find(inAnimationsPresetCategoryName, inAnimationsPresetName))
            inAnimations = preset->in.value_or(inAnimations);
    if (loadOutAnimationsPresetAtRuntime)
        if (const auto preset =
                UiAnimationPreset::Find(outAnimationsPresetCategoryName, outAnimationsPresetName))
            outAnimations = preset->out.value_or(outAnimations);
}

void UIElement::OnEnabled()
{
    ExecuteLayoutFix();
    if (useCustomStartAnchoredPosition)
        RectTransform().SetAnchoredPosition(customStartAnchoredPosition);
}

void UIElement::OnFirstFrame()
{
    for (engine::BoundEvent* event : Events())
        event->Add(*this, [] {});
    SetupElement();
}

void UIElement::OnDestroyed()
{
    for (engine::BoundEvent* event : Events())
        event->Remove(*this);
}

std::array<engine::BoundEvent*, 4> UIElement::Events()
{
    return {&OnInAnimationsStart, &OnInAnimationsFinish, &OnOutAnimationsStart, &OnOutAnimationsFinish};
}

void UIElement::SetupElement()
{
    containsChildUIElements = Object().FindAllBelow<UIElement>().size() >= 2;
    // A wait that is set already is kept, even if `inAnimations` has changed since.
    if (!waitDelay)
        waitDelay = engine::RealSeconds(inAnimations.StartDelay());
    if (!waitDuration)
        waitDuration = engine::RealSeconds(inAnimations.TotalDuration());
}

void UIElement::CopyStartStateFrom(UIElement& source)
{
    // The source must have recorded its state before it is read. Preparing this element first
    // keeps its own later `Prepare` from overwriting the copied values.
    source.Prepare();
    Prepare();
    startPosition = source.startPosition;
    startRotation = source.startRotation;
    startScale = source.startScale;
    startAlpha = source.startAlpha;
}

void UIElement::ShowUiElement(bool instantAction)
{
    // A hide with `shouldDisable` leaves the object inactive. `Show` alone does not wake it.
    if (!Object().IsActive())
        Object().SetActive(true);
    Show(instantAction);
}

void UIElement::Show(bool instantAction)
{
    Prepare();
    // A hide left running would go on to switch the canvas, and perhaps the object, off under the
    // element now being shown.
    if (cHide.IsRunning()) {
        isVisible = false;
        cHide.Stop();
    }
    if (!InAnimationsEnabled()) {
        engine::LogWarning("[UI] [{}] You are trying to SHOW the  UIElement, but you didn't enable any IN "
                           "animations. To fix this warning you should enable at least one IN animation.",
                           Object().Name());
        return;
    }
    if (isVisible)
        return;

    InvokeEvent(OnInAnimationsStart, waitDelay, true);
    InvokeEvent(OnInAnimationsFinish, waitDuration, true);
    Animator().StopOut();
    cShow = StartRoutine(ShowRoutine(instantAction));
    isVisible = true;
    if (disableWhenHidden && containsChildUIElements)
        StartRoutine(ShowAgainRoutine(instantAction));
    ExecuteLayoutFix();
}

void UIElement::Hide(bool instantAction, bool shouldDisable)
{
    Prepare();
    // A show left running would later set the start pose in the midst of the out animation.
    if (cShow.IsRunning()) {
        isVisible = true;
        cShow.Stop();
    }
    if (!OutAnimationsEnabled()) {
        engine::LogWarning("[UI] [{}] You are trying to HIDE the UIElement, but you didn't enable any OUT "
                           "animations. To fix this warning you should enable at least one OUT animation.",
                           Object().Name());
        return;
    }
    if (!isVisible)
        return;

    // The out events keep the in animation's times.
    InvokeEvent(OnOutAnimationsStart, waitDelay, !instantAction);
    InvokeEvent(OnOutAnimationsFinish, waitDuration, !instantAction);
    Animator().StopIn();
    cHide = StartRoutine(HideRoutine(instantAction, shouldDisable));
    isVisible = false;
}

void UIElement::InvokeEvent(engine::BoundEvent& event, std::optional<engine::Wait> wait, bool useDelay)
{
    // With no wait set yet, or with `useDelay` false, no timer is started and the event is not
    // raised from here.
    if (useDelay && wait)
        StartRoutine(FireAfter(&event, *wait));
}

engine::Routine UIElement::ShowRoutine(bool instantAction)
{
    // The rest runs a frame after `Show`. The canvas comes on and the pose is reset before the
    // animation starts, so that the reset does not undo its first step.
    co_await engine::NextFrame();
    SwitchCanvas(true);
    ResetBeforeShow();
    Animator().PlayIn(inAnimations, StartPose(), instantAction);
    // Until `SetupElement` has set the duration, a single frame stands in for it.
    if (!instantAction)
        co_await waitDuration.value_or(engine::NextFrame());

    // Whatever the animation has reached, the element ends exactly in its start pose.
    Animator().SetPose(StartPose());
    // Groups destroyed since `Prepare` leave empty references, which have to go before the loop
    // dereferences them.
    std::erase_if(layoutGroups, [](const auto& group) { return !group; });
    for (const auto& group : layoutGroups)
        SwitchTwice(*group);
}

engine::Routine UIElement::ShowAgainRoutine(bool instantAction)
{
    co_await engine::NextFrame();
    Show(instantAction);
}

engine::Routine UIElement::HideRoutine(bool instantAction, bool shouldDisable)
{
    Animator().StopLoops(LOOP_ANIMATIONS_ID);
    Animator().PlayOut(outAnimations, StartPose(), instantAction);
    // An animated hide waits for the out animation and a buffer, so an animation of 0.5 s keeps
    // the canvas for 0.5 s plus `disableTimeBuffer`. An instant one waits for the buffer alone,
    // and only if the object is to be deactivated.
    if (!instantAction)
        co_await engine::RealSeconds(outAnimations.TotalDuration() + disableTimeBuffer);
    else if (shouldDisable)
        co_await engine::RealSeconds(disableTimeBuffer);

    // The flag itself is the new state: true switches the canvas on, false switches it off.
    SwitchCanvas(dontDisableCanvasWhenHidden);
    if (shouldDisable)
        Object().SetActive(false);
}

engine::UiPose UIElement::StartPose() const
{
    // The custom position wins over `startPosition`, even over one taken by `CopyStartStateFrom`.
    return {useCustomStartAnchoredPosition ? customStartAnchoredPosition : startPosition, startRotation,
            startScale, startAlpha};
}

void UIElement::ResetBeforeShow()
{
    // The position is left alone when the in animation includes a move.
    if (!inAnimations.move)
        RectTransform().SetAnchoredPosition(StartPose().position);
    Object().SetAngles(startRotation);
    Object().SetLocalScale(startScale);
    if (!inAnimations.fade)
        CanvasGroup().alpha = 1;
}

void UIElement::SwitchCanvas(bool on)
{
    Canvas().SetEnabled(on);
    // With `disableGraphicRaycaster` set, the raycaster stays off as `Prepare` left it, even while
    // the canvas is on.
    if (!disableGraphicRaycaster)
        Raycaster().SetEnabled(on);
}

void UIElement::ExecuteLayoutFix()
{
    if (!executeLayoutFix)
        return;
    // Searched afresh each time, so canvases added below since `Prepare` are switched too.
    childCanvas = Object().FindAllBelow<engine::Canvas>();
    for (const auto& canvas : childCanvas)
        SwitchTwice(*canvas);
}

} // namespace Zorvik::UI
