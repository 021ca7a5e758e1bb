#pragma once

#include "engine/canvas/UiAnimation.h"
#include "engine/data/BoundEvent.h"
#include "engine/scene/Behaviour.h"
#include "ui/IUiManager.h"

#include <array>

namespace engine {
class Canvas;
class CanvasGroup;
class LayoutGroup;
class Raycaster;
class RectTransform;
class UiAnimator;
} // namespace engine

namespace Zorvik::UI {

/// A piece of interface that shows and hides itself with animations, in real time.
class UIElement : public engine::Behaviour {
public:
    static constexpr std::string_view LOOP_ANIMATIONS_ID = "UIElementLoopAnimations";

    engine::Ref<IUiManager> UIManager;
    bool disableWhenHidden = false;
    bool dontDisableCanvasWhenHidden = false;
    bool disableGraphicRaycaster = false;
    bool useCustomStartAnchoredPosition = false;
    engine::Vec3 customStartAnchoredPosition{0};
    bool executeLayoutFix = false;
    bool autoRegister = true;
    bool isVisible = true; ///< Shown or being shown.
    bool containsChildUIElements = false;

    engine::UiAnimation inAnimations;
    engine::BoundEvent OnInAnimationsStart;
    engine::BoundEvent OnInAnimationsFinish;
    std::string inAnimationsPresetCategoryName = "Uncategorized";
    std::string inAnimationsPresetName = "DefaultPreset";
    bool loadInAnimationsPresetAtRuntime = false;

    engine::UiAnimation outAnimations;
    engine::BoundEvent OnOutAnimationsStart;
    engine::BoundEvent OnOutAnimationsFinish;
    std::string outAnimationsPresetCategoryName = "Uncategorized";
    std::string outAnimationsPresetName = "DefaultPreset";
    bool loadOutAnimationsPresetAtRuntime = false;

    static void Describe(engine::Fields<UIElement>& fields);

    /// Each is added to the object if it has none.
    engine::RectTransform& RectTransform();
    engine::Canvas& Canvas();
    engine::Raycaster& Raycaster();
    engine::CanvasGroup& CanvasGroup();

    bool InAnimationsEnabled() const { return inAnimations.IsEnabled(); }
    bool OutAnimationsEnabled() const { return outAnimations.IsEnabled(); }

    /// Does not activate the object; `ShowUiElement` does.
    virtual void Show(bool instantAction);
    virtual void Hide(bool instantAction, bool shouldDisable);
    void Hide(bool instantAction) { Hide(instantAction, disableWhenHidden); }

    void ShowUiElement() { ShowUiElement(false); }
    void ShowUiElement(bool instantAction);
    void HideUiElement() { Hide(false); }
    void HideUiElement(bool instantAction) { Hide(instantAction); }

    /// Fires `event`, one of this element's own, after `wait`. With no wait or no delay it never fires.
    void InvokeEvent(engine::BoundEvent& event, std::optional<engine::Wait> wait, bool useDelay);

    /// For a clone made while `source` was hidden or on its way: it comes to rest as `source` does.
    void CopyStartStateFrom(UIElement& source);

    void RegisterToUIManager() {}
    void UnregisterFromUIManager() {}

protected:
    virtual void SetupElement();

    void OnWake() override { Prepare(); }
    void OnEnabled() override;
    void OnFirstFrame() override;
    void OnDestroyed() override;

    /// Runs once: on waking, or sooner when something that woke earlier shows or hides the element.
    void Prepare();

private:
    std::array<engine::BoundEvent*, 4> Events();
    engine::UiAnimator& Animator();
    engine::UiPose StartPose() const;
    void LoadPresets();
    void ExecuteLayoutFix();
    void SwitchCanvas(bool on);
    void ResetBeforeShow();

    engine::Routine ShowRoutine(bool instantAction);
    engine::Routine ShowAgainRoutine(bool instantAction);
    engine::Routine HideRoutine(bool instantAction, bool shouldDisable);

    engine::Ref<engine::RectTransform> m_rectTransform;
    engine::Ref<engine::Canvas> m_canvas;
    engine::Ref<engine::Raycaster> m_graphicRaycaster;
    engine::Ref<engine::CanvasGroup> m_canvasGroup;
    engine::Vec3 startPosition{0};
    engine::Vec3 startRotation{0};
    engine::Vec3 startScale{1};
    float startAlpha = 1;
    float disableTimeBuffer = 0.05f;
    engine::RoutineHandle cShow;
    engine::RoutineHandle cHide;
    engine::RoutineHandle cAutoHide;
    engine::RoutineHandle cDisableButtonClicks;
    std::vector<engine::Ref<engine::Canvas>> childCanvas;
    std::vector<engine::Ref<engine::LayoutGroup>> layoutGroups;
    std::optional<engine::Wait> waitDelay;
    std::optional<engine::Wait> waitDuration;
    bool isPrepared = false;
};

} // namespace Zorvik::UI
