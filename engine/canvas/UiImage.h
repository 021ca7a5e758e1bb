#pragma once

#include "engine/canvas/Gradient.h"
#include "engine/canvas/Graphic.h"
#include "engine/data/EnumNames.h"

namespace engine {

class Icon;
class Texture;

/// A rounded panel, an icon or a texture, whole or filled in part. `color` tints all of it.
class UiImage final : public Graphic {
public:
    enum class Fill { FromLeft, FromRight, Ring };

    friend constexpr EnumNames<Fill, 3> NamesOf(Fill)
    {
        return {{{"fromLeft", Fill::FromLeft}, {"fromRight", Fill::FromRight}, {"ring", Fill::Ring}}};
    }

    Ref<Icon> icon;       ///< Shown in place of the panel, as large as fits.
    Ref<Texture> texture; ///< Stretched over the panel's face.
    Gradient face;
    float radius = 0; ///< Half the shorter side or more makes a pill or a disc.
    float border = 0;
    Color borderColor = kBlack;
    float lip = 0; ///< How much of the face's lower edge shows as the panel's thickness.
    Color lipColor = kBlack;
    float shadow = 0; ///< How far the soft shadow drops.
    Color shadowColor = kBlack.WithAlpha(0.35f);
    Fill fill = Fill::FromLeft; ///< A ring fills clockwise from the top.

    static void Describe(Fields<UiImage>& fields);

    float FillAmount() const { return fillAmount; }

    /// Clamped to [0, 1].
    void SetFillAmount(float amount);

    void Paint(Brush& brush, const Rect& rect) const override;

private:
    void PaintIcon(Brush& brush, const Rect& rect) const;
    void PaintPanel(Brush& brush, const Rect& rect) const;

    float fillAmount = 1;
};

Tween TweenFill(UiImage& image, float amount, float seconds);

} // namespace engine
