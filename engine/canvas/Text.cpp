#include "engine/canvas/Text.h"

#include "engine/canvas/Brush.h"
#include "engine/canvas/Font.h"
#include "engine/data/AssetLibrary.h"

#include <unicode/utf8.h>

#include <algorithm>

namespace engine {
namespace {

constexpr float kShrinkStep = 0.94f;
constexpr float kSmallestSize = 8;

/// Takes the first letter off `text`; 0 when there is none.
char32_t TakeLetter(std::string_view& text)
{
    UChar32 letter = 0;
    std::size_t length = 0;
    if (!text.empty())
        U8_NEXT_OR_FFFD(text.data(), length, text.size(), letter);
    text.remove_prefix(length);
    return static_cast<char32_t>(letter);
}

/// Calls `visit` with each letter and the pen's place, and gives the width of the line, all in ems.
template <class Visit>
float ForEachLetter(const Font& font, std::string_view line, Visit visit)
{
    float pen = 0;
    for (char32_t letter = TakeLetter(line); letter != 0;) {
        const char32_t next = TakeLetter(line);
        visit(letter, pen);
        pen += font.Advance(letter, next);
        letter = next;
    }
    return pen;
}

float WidthOf(const Font& font, std::string_view line)
{
    return ForEachLetter(font, line, [](char32_t, float) {});
}

/// Takes as many words off `text` as fit in `width` ems, and at least one.
std::string_view TakeLine(const Font& font, std::string_view& text, float width)
{
    std::string_view line = text.substr(0, text.find('\n'));
    for (std::size_t gap; (gap = line.rfind(' ')) != line.npos && WidthOf(font, line) > width;)
        line = line.substr(0, gap);
    text.remove_prefix(std::min(line.size() + 1, text.size()));
    return line;
}

/// A text wrapped at one size.
struct Block {
    const Font& font;
    std::string_view text;
    float width = 0;
    float size = 0;

    template <class Visit>
    void ForEachLine(Visit visit) const
    {
        for (std::string_view rest = text; !rest.empty();) {
            const std::string_view line = TakeLine(font, rest, width / size);
            visit(line, WidthOf(font, line) * size);
        }
    }

    /// The widest line, and the height from the top of the first line's capitals to the last baseline.
    Vec2 Extent() const
    {
        Vec2 extent{0, (font.CapitalHeight() - font.lineHeight) * size};
        ForEachLine([&](std::string_view, float lineWidth) {
            extent = {std::max(extent.x, lineWidth), extent.y + font.lineHeight * size};
        });
        return extent;
    }
};

/// `across` is 0 for lines that begin at the left and 1 for lines that end at the right.
void PaintBlock(Brush& brush, const Block& block, const Rect& rect, float across, float swell, Color color)
{
    const Font& font = block.font;
    const float texels =
        std::min((font.weight + swell / block.size) * Font::kTexelsPerEm, Font::kFieldReach - 2.0f);
    float baseline = rect.Centre().y + block.Extent().y / 2 - font.CapitalHeight() * block.size;
    block.ForEachLine([&](std::string_view line, float width) {
        const float left = rect.min.x + (block.width - width) * across;
        ForEachLetter(font, line, [&](char32_t letter, float pen) {
            const Font::Glyph glyph = font.GlyphOf(letter);
            const Rect place{glyph.rect.min * block.size, glyph.rect.max * block.size};
            if (place != Rect{})
                brush.Glyph(place.Shifted({left + pen * block.size, baseline}), glyph.texels, texels, color);
        });
        baseline -= font.lineHeight * block.size;
    });
}

} // namespace

void Text::Describe(Fields<Text>& fields)
{
    fields.Base<Graphic>();
    fields.Optional("text", &Text::text);
    fields.Optional("font", &Text::font);
    fields.Optional("size", &Text::size);
    fields.Optional("align", &Text::align);
    fields.Optional("outline", &Text::outline);
    fields.Optional("outlineColor", &Text::outlineColor);
    fields.Optional("shadow", &Text::shadow);
    fields.Check("a text's size must be above 0", [](const Text& label) { return label.size > 0; });
}

void Text::OnWake()
{
    if (!font)
        font = Assets().Find<Font>("Default");
}

void Text::Paint(Brush& brush, const Rect& rect) const
{
    Block block{*font, text, rect.Size().x, size};
    while (block.size > kSmallestSize && glm::any(glm::greaterThan(block.Extent(), rect.Size())))
        block.size *= kShrinkStep;

    const float shrunk = block.size / size;
    const float across = align == Align::Left ? 0 : align == Align::Centre ? 0.5f : 1;
    brush.Tint(kWhite.WithAlpha(color.a));
    if (shadow > 0)
        PaintBlock(brush, block, rect.Shifted({0, -shadow * shrunk}), across, outline * shrunk, outlineColor);
    if (outline > 0)
        PaintBlock(brush, block, rect, across, outline * shrunk, outlineColor);
    PaintBlock(brush, block, rect, across, 0, color.WithAlpha(1));
}

} // namespace engine
