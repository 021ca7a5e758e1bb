#pragma once

#include "engine/data/DataAsset.h"
#include "engine/math/Rect.h"

#include <memory>

namespace engine {

/// A TrueType file, whose glyphs are kept as distance fields so that they stay crisp at any size.
/// Lengths are in ems.
class Font final : public DataAsset {
public:
    static constexpr float kTexelsPerEm = 48;

    /// How many texels a glyph's distance field reaches to either side of its edge.
    static constexpr int kFieldReach = 10;

    struct Glyph {
        Rect rect; ///< From the pen on the baseline; empty for a blank.
        Rect texels;
    };

    std::string file;
    float weight = 0; ///< How much fatter all round the letters are drawn.
    float lineHeight = 1.2f;

    static void Describe(Fields<Font>& fields);

    Font();
    ~Font() override;

    float CapitalHeight() const;

    /// How far the pen moves from `letter` to the `next` one, which is 0 at the end of a line.
    float Advance(char32_t letter, char32_t next) const;

    Glyph GlyphOf(char32_t letter) const;

private:
    struct Face;

    const Face& Loaded() const;

    mutable std::unique_ptr<Face> face;
};

} // namespace engine
