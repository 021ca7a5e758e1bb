/*
 * Keeps no value of its own: reading, setting and tweening go through the bar's fill amount, which
 * clamps what is set to [0, 1].
 */
#include "engine/canvas/Slider.h"

#include "engine/canvas/UiImage.h"
#include "engine/data/Fields.h"

namespace engine {

void Slider::Describe(Fields<Slider>& fields)
{
    fields.Required("bar", &Slider::bar);
}

float Slider::Value() const
{
    return bar->FillAmount();
}

void Slider::SetValue(float value)
{
    bar->SetFillAmount(value);
}

Tween TweenValue(Slider& slider, float value, float seconds)
{
    return TweenNumber<&Slider::Value, &Slider::SetValue>(slider, value, seconds);
}

} // namespace engine
