#pragma once

#include "engine/canvas/Graphic.h"
#include "engine/data/EnumNames.h"

#include <string>
#include <string_view>

namespace engine {

class Font;

/// A label, wrapped to its rectangle and shrunk where that is not enough. `color` is the letters' own.
class Text final : public Graphic {
public:
    enum class Align { Left, Centre, Right };

    friend constexpr EnumNames<Align, 3> NamesOf(Align)
    {
        return {{{"left", Align::Left}, {"centre", Align::Centre}, {"right", Align::Right}}};
    }

    Ref<Font> font; ///< Without one, the font called "Default".
    float size = 32;
    Align align = Align::Centre;
    float outline = 0;
    Color outlineColor = kBlack;
    float shadow = 0; ///< How far the outline is drawn out downwards.

    static void Describe(Fields<Text>& fields);

    const std::string& Content() const { return text; }
    void SetText(std::string_view value) { text = value; }

    void Paint(Brush& brush, const Rect& rect) const override;

private:
    void OnWake() override;

    std::string text;
};

} // namespace engine
