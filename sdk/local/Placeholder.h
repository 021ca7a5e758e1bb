#pragma once

#include "engine/scene/SceneObject.h"

namespace sdk {

/// The picture of an advertisement: a template that is placed on first use and outlasts scene changes.
class Placeholder {
public:
    explicit Placeholder(std::string templateName) : templateName(std::move(templateName)) {}

    /// Throws `DataError` when the template or the part is missing.
    engine::SceneObject& Object();

    template <class T>
    T& Part(std::string_view name)
    {
        const auto part = Object().FindObject(name);
        if (!part || !part->Find<T>())
            ThrowMissing(name);
        return *part->Find<T>();
    }

    bool IsShown() const { return object && object->IsActive(); }
    void SetShown(bool shown);

private:
    [[noreturn]] void ThrowMissing(std::string_view what) const;

    std::string templateName;
    engine::Ref<engine::SceneObject> object;
};

} // namespace sdk
