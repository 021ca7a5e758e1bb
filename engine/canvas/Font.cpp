#include "engine/canvas/Font.h"

#include "engine/Engine.h"
#include "engine/canvas/Atlas.h"
#include "engine/data/Fields.h"

#include <stb/stb_truetype.h>

#include <fstream>
#include <iterator>

namespace engine {
namespace {

constexpr unsigned char kOnEdge = 128;

Image PaintField(const stbtt_fontinfo& info, float scale, int glyph)
{
    int width = 0;
    int height = 0;
    const auto free = [](unsigned char* bitmap) { stbtt_FreeSDF(bitmap, nullptr); };
    const std::unique_ptr<unsigned char[], decltype(free)> field(
        stbtt_GetGlyphSDF(&info, scale, glyph, Font::kFieldReach, kOnEdge, float{kOnEdge} / Font::kFieldReach,
                          &width, &height, nullptr, nullptr));

    Image image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.pixels[(height - 1 - y) * width + x] = {255, 255, 255, field[y * width + x]};
    return image;
}

} // namespace

struct Font::Face {
    explicit Face(const std::string& path)
    {
        std::ifstream stream(path, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(stream), {});
        if (bytes.empty() || !stbtt_InitFont(&info, bytes.data(), 0))
            throw DataError(path + " is not a font");
        emsPerUnit = stbtt_ScaleForMappingEmToPixels(&info, 1);
    }

    int IndexOf(char32_t letter) const { return stbtt_FindGlyphIndex(&info, static_cast<int>(letter)); }

    std::vector<unsigned char> bytes;
    stbtt_fontinfo info;
    float emsPerUnit;
};

Font::Font() = default;
Font::~Font() = default;

void Font::Describe(Fields<Font>& fields)
{
    fields.Required("file", &Font::file);
    fields.Optional("weight", &Font::weight);
    fields.Optional("lineHeight", &Font::lineHeight);
    fields.Check("the font's file cannot be read",
                 [](const Font& font) { return std::ifstream(font.file).good(); });
}

float Font::CapitalHeight() const
{
    int top = 0;
    stbtt_GetCodepointBox(&Loaded().info, 'H', nullptr, nullptr, nullptr, &top);
    return top * Loaded().emsPerUnit;
}

float Font::Advance(char32_t letter, char32_t next) const
{
    const Face& loaded = Loaded();
    const int glyph = loaded.IndexOf(letter);
    int advance = 0;
    stbtt_GetGlyphHMetrics(&loaded.info, glyph, &advance, nullptr);
    if (next == 0)
        return advance * loaded.emsPerUnit;
    advance += stbtt_GetGlyphKernAdvance(&loaded.info, glyph, loaded.IndexOf(next));
    return advance * loaded.emsPerUnit + 2 * weight;
}

Font::Glyph Font::GlyphOf(char32_t letter) const
{
    const Face& loaded = Loaded();
    const int glyph = loaded.IndexOf(letter);
    const float scale = loaded.emsPerUnit * kTexelsPerEm;
    int left = 0, top = 0, right = 0, bottom = 0;
    stbtt_GetGlyphBitmapBox(&loaded.info, glyph, scale, scale, &left, &top, &right, &bottom);
    if (left == right || top == bottom)
        return {};

    const Rect field = Rect{{left, -bottom}, {right, -top}}.Grown(kFieldReach - 0.5f);
    const glm::ivec2 size = glm::ivec2(right - left, bottom - top) + 2 * kFieldReach;
    const auto paint = [&loaded, scale, glyph] { return PaintField(loaded.info, scale, glyph); };
    return {{field.min / kTexelsPerEm, field.max / kTexelsPerEm},
            The<Atlas>().Find(*this, glyph, size, paint)};
}

const Font::Face& Font::Loaded() const
{
    if (!face)
        face = std::make_unique<Face>(file);
    return *face;
}

} // namespace engine
