#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {

class UiImage;

/// Shows a value from 0 to 1 as the fill of a bar.
class Slider final : public Component {
public:
    static void Describe(Fields<Slider>& fields);

    float Value() const;
    void SetValue(float value);

private:
    Ref<UiImage> bar;
};

Tween TweenValue(Slider& slider, float value, float seconds);

} // namespace engine
