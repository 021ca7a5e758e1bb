/*
 * Clones an advertisement's template on first need and keeps that one object for later use.
 */
#include "sdk/local/Placeholder.h"

#include "engine/data/AssetLibrary.h"
#include "engine/scene/World.h"

#include <fmt/core.h>

namespace sdk {

engine::SceneObject& Placeholder::Object()
{
    if (!object) {
        const auto source = engine::Assets().FindTemplate(templateName);
        if (!source)
            ThrowMissing("template");
        object = engine::Scenes().Clone(*source);
        // It starts hidden, so Part can reach into it without showing it.
        object->SetActive(false);
        engine::Scenes().KeepAcrossScenes(*object);
    }
    return *object;
}

void Placeholder::SetShown(bool shown)
{
    // Hiding a picture that was never placed stops here and clones nothing.
    if (shown != IsShown())
        Object().SetActive(shown);
}

void Placeholder::ThrowMissing(std::string_view what) const
{
    throw engine::DataError(
        fmt::format("templates/advertisements.yaml: {} lacks its {}", templateName, what));
}

} // namespace sdk
