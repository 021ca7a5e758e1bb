/*
 * Measures a font's letters and hands their glyphs to the atlas as distance fields. The file is
 * read by the first call that needs it, into a Face that is then kept, with the common letters
 * measured at once and kerning looked up as pairs turn up. Advances and heights go from the file's
 * units to ems, while glyphs are worked out in the field's texels and turned into ems last. A
 * field is painted only when the atlas calls for it.
 */
#include "engine/canvas/Font.h"

#include "engine/Engine.h"
#include "engine/canvas/Atlas.h"
#include "engine/data/Fields.h"

#include <stb/stb_truetype.h>

#include <array>
#include <fstream>
#include <iterator>
#include <limits>

namespace engine {
namespace {

constexpr unsigned char kOnEdge = 128;

Image PaintField(const stbtt_fontinfo& info, float scale, int glyph)
{
    int width = 0;
    int height = 0;
    const auto free = [](unsigned char* bitmap) { stbtt_FreeSDF(bitmap, nullptr); };
    // The value is 128 on the outline and falls by 128 / kFieldReach for each texel outwards, so
    // it reaches 0 just where the padding ends.
    const std::unique_ptr<unsigned char[], decltype(free)> field(
        stbtt_GetGlyphSDF(&info, scale, glyph, Font::kFieldReach, kOnEdge, float{kOnEdge} / Font::kFieldReach,
                          &width, &height, nullptr, nullptr));

    Image image(width, height);
    // The library's rows run from the top down and the image's from the bottom up: of 10 rows, row
    // 0 goes to row 9.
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
        // `info` keeps a pointer into `bytes`, so these must not change or move while the face is
        // in use.
        if (bytes.empty() || !stbtt_InitFont(&info, bytes.data(), 0))
            throw DataError(path + " is not a font");
        emsPerUnit = stbtt_ScaleForMappingEmToPixels(&info, 1);
        // Measuring needs both `info` and `emsPerUnit`, so it comes after them.
        for (char32_t letter = 0; letter < kCommon; ++letter)
            common[letter] = Measured(letter);
        kerning.fill(kUnknownKerning);
    }

    /// What a letter's glyph is and how it sits, read from the file.
    struct Letter {
        int glyph = 0;
        int advance = 0;
        glm::ivec4 box{0}; ///< Of its field's texels: left, top, right and bottom.
    };

    Letter Measured(char32_t letter) const
    {
        Letter measured{.glyph = stbtt_FindGlyphIndex(&info, static_cast<int>(letter))};
        stbtt_GetGlyphHMetrics(&info, measured.glyph, &measured.advance, nullptr);
        const float scale = emsPerUnit * kTexelsPerEm;
        glm::ivec4& box = measured.box;
        stbtt_GetGlyphBitmapBox(&info, measured.glyph, scale, scale, &box.x, &box.y, &box.z, &box.w);
        return measured;
    }

    /// Labels are laid out anew in every picture, and looking letters up in the file would take most of that.
    Letter LetterOf(char32_t letter) const { return letter < kCommon ? common[letter] : Measured(letter); }

    /// How much closer `next` comes after `letter`, in the file's units.
    int KerningOf(char32_t letter, int glyph, char32_t next) const
    {
        if (letter >= kCommon || next >= kCommon)
            return stbtt_GetGlyphKernAdvance(&info, glyph, LetterOf(next).glyph);
        // One row of 128 for each first letter: 'A' (65) before 'V' (86) is at 65 * 128 + 86 =
        // 8406.
        int& known = kerning[letter * kCommon + next];
        if (known == kUnknownKerning)
            known = stbtt_GetGlyphKernAdvance(&info, glyph, common[next].glyph);
        return known;
    }

    static constexpr char32_t kCommon = 128;
    // Not 0, which is a true answer for the many pairs without kerning.
    static constexpr int kUnknownKerning = std::numeric_limits<int>::min();

    std::vector<unsigned char> bytes;
    stbtt_fontinfo info;
    float emsPerUnit;
    std::array<Letter, kCommon> common;
    mutable std::array<int, kCommon * kCommon> kerning; ///< Between two common letters, once known.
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
    // The box is in the file's units, with y upwards from the baseline.
    int top = 0;
    stbtt_GetCodepointBox(&Loaded().info, 'H', nullptr, nullptr, nullptr, &top);
    return top * Loaded().emsPerUnit;
}

float Font::Advance(char32_t letter, char32_t next) const
{
    const Face& loaded = Loaded();
    const Face::Letter measured = loaded.LetterOf(letter);
    int advance = measured.advance;
    // The last letter of a run has no neighbour, so it gets neither kerning nor the room for
    // weight.
    if (next == 0)
        return advance * loaded.emsPerUnit;
    // Kerning that draws letters together is negative. With 2048 units to the em, 1024 - 64 gives
    // 0.46875 em, before twice the weight is added.
    advance += loaded.KerningOf(letter, measured.glyph, next);
    return advance * loaded.emsPerUnit + 2 * weight;
}

Font::Glyph Font::GlyphOf(char32_t letter) const
{
    const Face& loaded = Loaded();
    const Face::Letter measured = loaded.LetterOf(letter);
    const int glyph = measured.glyph;
    const float scale = loaded.emsPerUnit * kTexelsPerEm;
    const int left = measured.box.x;
    const int top = measured.box.y;
    const int right = measured.box.z;
    const int bottom = measured.box.w;
    // A letter without ink, such as a space, has no field to paint.
    if (left == right || top == bottom)
        return {};

    // The library's y points down, hence the swapped signs. The rectangle ends half a texel short
    // of the field on each side, in the middle of its outermost texels: with a reach of 4, a box
    // 10 wide has 18 texels and a rectangle 17 wide.
    const Rect field = Rect{{left, -bottom}, {right, -top}}.Grown(kFieldReach - 0.5f);
    const glm::ivec2 size = glm::ivec2(right - left, bottom - top) + 2 * kFieldReach;
    const auto paint = [&loaded, scale, glyph] { return PaintField(loaded.info, scale, glyph); };
    return {{field.min / kTexelsPerEm, field.max / kTexelsPerEm},
            The<Atlas>().Find(*this, glyph, size, paint)};
}

const Font::Face& Font::Loaded() const
{
    // If the file is no font, the constructor throws and `face` stays empty, so the next call
    // tries again.
    if (!face)
        face = std::make_unique<Face>(file);
    return *face;
}

} // namespace engine
