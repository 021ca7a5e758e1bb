/*
 * Reads animations and presets from data and works out when an animation begins and ends. Parts
 * that the data leaves out stay empty and do not count towards either time.
 */
#include "engine/canvas/UiAnimation.h"

#include "engine/data/AssetLibrary.h"

#include <algorithm>

namespace engine {

void UiAnimationPart::Describe(Fields<UiAnimationPart>& fields)
{
    fields.Optional("away", &UiAnimationPart::away);
    fields.Optional("delay", &UiAnimationPart::delay);
    fields.Optional("duration", &UiAnimationPart::duration);
    fields.Optional("ease", &UiAnimationPart::ease);
}

void UiAnimation::Describe(Fields<UiAnimation>& fields)
{
    fields.Optional("move", &UiAnimation::move);
    fields.Optional("rotate", &UiAnimation::rotate);
    fields.Optional("scale", &UiAnimation::scale);
    fields.Optional("fade", &UiAnimation::fade);
}

float UiAnimation::StartDelay() const
{
    std::optional<float> earliest;
    // Begins with no value instead of 0, which would win against any later start: delays of 0.2
    // and 0.5 give 0.2.
    for (const auto& part : {move, rotate, scale, fade})
        if (part)
            earliest = std::min(earliest.value_or(part->delay), part->delay);
    return earliest.value_or(0);
}

float UiAnimation::TotalDuration() const
{
    float latest = 0;
    // The part that starts last need not end last: 0.1 + 0.9 outlasts 0.5 + 0.3, so the total is
    // 1.
    for (const auto& part : {move, rotate, scale, fade})
        if (part)
            latest = std::max(latest, part->delay + part->duration);
    return latest;
}

void UiAnimationPreset::Describe(Fields<UiAnimationPreset>& fields)
{
    fields.Optional("in", &UiAnimationPreset::in);
    fields.Optional("out", &UiAnimationPreset::out);
}

Ref<UiAnimationPreset> UiAnimationPreset::Find(std::string_view category, std::string_view name)
{
    return Assets().Find<UiAnimationPreset>(std::string(category).append("/").append(name));
}

} // namespace engine
