/*
 * Reads the parts of a voice from data and evaluates its frequency sweeps. The checks turn away
 * values that would later be divided by or index an empty list, so that the renderer can do
 * without tests of its own. `Sweep::At` relies on `ReadPlain` in this way.
 */
#include "engine/audio/Recipe.h"

#include "engine/data/Fields.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Sweep::At(float progress) const
{
    // Position along the points, whose gaps count as equally long. With three points, progress
    // 0.75 gives 1.5, halfway from the second to the third.
    const float place = std::clamp(progress, 0.0f, 1.0f) * static_cast<float>(points.size() - 1);
    const auto index = static_cast<std::size_t>(place);
    // At the end, or with a single point, there is no next point to glide to.
    if (index + 1 == points.size())
        return points.back();
    // Moves by equal ratios and not equal steps in hertz, so a glide sounds even: halfway from 200
    // to 800 is 400, one octave from either. Needs points above 0.
    return points[index] * std::pow(points[index + 1] / points[index], place - static_cast<float>(index));
}

void ReadPlain(const Node& node, Sweep& sweep)
{
    sweep.points = node.IsText() ? std::vector{ReadValue<float>(node)} : ReadValue<std::vector<float>>(node);
    // The empty list must be tested first, as `min` needs at least one element.
    if (sweep.points.empty() || std::ranges::min(sweep.points) <= 0)
        node.Refuse("expected one or more frequencies above 0");
}

void Wobble::Describe(Fields<Wobble>& fields)
{
    fields.Required("rate", &Wobble::rate);
    fields.Required("depth", &Wobble::depth);
}

void Overtone::Describe(Fields<Overtone>& fields)
{
    fields.Required("ratio", &Overtone::ratio);
    fields.Required("depth", &Overtone::depth);
    fields.Optional("decay", &Overtone::decay);
    // `Decayed` divides by it.
    fields.Check("decay must be above 0", [](const Overtone& overtone) { return overtone.decay > 0; });
}

void Echo::Describe(Fields<Echo>& fields)
{
    fields.Required("delay", &Echo::delay);
    fields.Required("gain", &Echo::gain);
    fields.Check("an echo needs a delay above 0 and a gain below 1",
                 [](const Echo& echo) { return echo.delay > 0 && echo.gain < 1; });
}

// The fields belong to the base `Voice`. All are optional, so one that the data leaves out keeps
// its default, and an instrument with no fields is a plain sine at 440 Hz.
void Instrument::Describe(Fields<Instrument>& fields)
{
    fields.Optional("wave", &Voice::wave);
    fields.Optional("level", &Voice::level);
    fields.Optional("pitch", &Voice::pitch);
    fields.Optional("detune", &Voice::detune);
    fields.Optional("overtone", &Voice::overtone);
    fields.Optional("lowPass", &Voice::lowPass);
    fields.Optional("highPass", &Voice::highPass);
    fields.Optional("resonance", &Voice::resonance);
    fields.Optional("glide", &Voice::glide);
    fields.Optional("vibrato", &Voice::vibrato);
    fields.Optional("tremolo", &Voice::tremolo);
    fields.Optional("attack", &Voice::attack);
    fields.Optional("decay", &Voice::decay);
    fields.Optional("sustain", &Voice::sustain);
    fields.Optional("release", &Voice::release);
    fields.Optional("notes", &Voice::notes);
    fields.Optional("step", &Voice::step);
    fields.Optional("start", &Voice::start);
    fields.Optional("end", &Voice::end);
    fields.Optional("repeat", &Voice::repeat);
    fields.Optional("echo", &Voice::echo);
    fields.Check("resonance, glide, attack, decay, release and step must be above 0",
                 [](const Instrument& voice) {
                     // The smallest is above 0 exactly when all are. A `glide` or `decay` that is
                     // not given counts as 1 and passes, while the rendering divides by the ones
                     // that are.
                     return std::min({voice.resonance, voice.glide.value_or(1), voice.attack,
                                      voice.decay.value_or(1), voice.release, voice.step}) > 0;
                 });
    fields.Check("a voice starts at 0 or later, and before its end", [](const Instrument& voice) {
        // A voice without an `end` needs only a valid start. One that ends where it starts is
        // refused.
        return voice.start >= 0 && (!voice.end || voice.start < *voice.end);
    });
}

} // namespace engine
