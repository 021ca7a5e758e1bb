/*
 * Holds the GLSL text of the one vertex and one fragment shader that draw solid shapes. Both need
 * the switches, LAMPS and the shared uniforms put ahead of them, with the same switches for each
 * stage, since an output of the first is an input of the second under the same condition. Without
 * LIT the pair writes no colour and places shapes as the sun sees them, for the shadow map.
 * Switches build on one another: GLOSSY reads `sunshine`, which SHADOWED computes, and LAMPLIT
 * reads the `normal` and `fromEye` of GLOSSY, so neither compiles without the one it leans on.
 */
#pragma once

// One pair of shaders serves every `Shading`, cut down by switches. Colours are lit as they are written,
// without going to linear light and back: it is cheaper, and it keeps shadows as saturated as a toy's.
// What is the same for every pixel comes as a flat input: a processor pays dearly for each uniform that it
// reads.

namespace host {

// The radius scales `inset` apart from the size, so rounded edges keep their shape when a shape is
// stretched. With a radius of 0 the normal is divided by the size instead, which keeps it square
// to the stretched surface. `poseRows` holds matrix rows, hence the vector on its left. `lowness`
// grows downwards: one unit below the middle of an upright shape 2 high it is 0.5 + 1 / 2 = 1. The
// shift along the normal and the 0.4999 in `seenBySun` keep a surface from shadowing itself.
inline constexpr const char* kSolidVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 inset;
layout(location = 2) in vec3 shapeNormal;
layout(location = 3) in vec2 facingAndAround;
layout(location = 4) in mat3x4 poseRows;
layout(location = 7) in vec4 sizeAndRadius;
layout(location = 8) in vec4 color;
layout(location = 9) in vec4 finish;
layout(location = 10) in vec4 textureScale;
layout(location = 11) in vec3 textureOrigin;
layout(location = 12) in vec2 textureOffset;
layout(location = 13) in vec3 lampColor;
layout(location = 14) in vec3 toLamp;
layout(location = 15) in vec3 underglow;

#if LIT
out vec4 shaded; // The colour without the sun, then the haze.
flat out vec3 hazeColor;
#endif
#if TEXTURED
out vec2 uv;
#endif
#if BLENDED
out vec2 opacity; // How much the surface shows, and how much it hides.
#endif
#if SHADOWED
out vec3 sunlit;
out vec3 seenBySun;
#endif
#if GLOSSY
out vec4 normalAndGloss;
out vec3 fromEye;
flat out vec4 sunAndGlint;
#endif
#if LAMPLIT
out vec3 paint;
#endif
#if LAMPLIT && !HAS_GPU // A GPU may not have this many inputs.
flat out vec4 lampPlaces[LAMPS];
flat out vec3 lampColors[LAMPS];
#endif

void main()
{
    vec3 local = position * sizeAndRadius.xyz + inset * sizeAndRadius.w;
    vec4 place = vec4(vec4(local, 1.0) * poseRows, 1.0);
#if !LIT
    gl_Position = sunProjection * place;
#else
    gl_Position = viewProjection * place;

    vec3 normal = sizeAndRadius.w > 0.0 ? shapeNormal : shapeNormal / sizeAndRadius.xyz;
    normal = normalize(vec4(normal, 0.0) * poseRows);
    float lowness = 0.5 - (place.y - poseRows[1].w) / dot(abs(poseRows[1].xyz), sizeAndRadius.xyz);
    lowness *= 1.0 - max(normal.y, 0.0);
    vec3 lit = color.rgb * (1.0 - finish.x) * (1.0 - finish.z * lowness);

    // A little light from one side tells apart the walls that the sun misses.
    vec3 ambient = mix(groundLight, skyLight, normal.y * 0.5 + 0.5) * (1.0 + 0.06 * normal.x - 0.04 * normal.z);
    ambient += lampColor * clamp(dot(toLamp, normal) * 0.75 + 0.35, 0.0, 1.0);
    float sunward = max(dot(normal, toSun), 0.0);
    vec3 sun = lit * sunlight * sunward * (1.5 - 0.5 * sunward);
    shaded = vec4(lit * ambient + color.rgb * finish.x, (dot(place.xyz - eye, forward) - hazeStart) * hazeRate);
    shaded.rgb += underglow * lowness;
    hazeColor = horizon;
#endif

#if TEXTURED
    vec3 repeats = (local + textureOrigin) * textureScale.xyz;
    float facing = facingAndAround.x;
    uv = textureOffset + (facing < 0.5 ? repeats.zy : facing < 1.5 ? repeats.xz : facing < 2.5 ? repeats.xy
                                       : vec2(facingAndAround.y * textureScale.w, repeats.y));
#endif
#if BLENDED
    opacity = color.a * vec2(1.0, finish.w);
#endif
#if SHADOWED
    sunlit = sun;
    seenBySun = (sunProjection * vec4(place.xyz + normal * shadowOffset, 1.0)).xyz * 0.5 + vec3(0.5, 0.5, 0.4999);
#elif LIT
    shaded.rgb += sun;
#endif
#if GLOSSY
    normalAndGloss = vec4(normal, finish.y);
    fromEye = place.xyz - eye;
    sunAndGlint = vec4(toSun, sunlight.g * 1.5);
#endif
#if LAMPLIT
    paint = lit;
#endif
#if LAMPLIT && !HAS_GPU
    for (int i = 0; i < LAMPS; ++i) {
        lampPlaces[i] = lamps[i].place;
        lampColors[i] = lamps[i].color.rgb;
    }
#endif
}
)";

// Sun and lamps are added before the picture multiplies the colour and gloss after it, so
// highlights are not tinted. Shadows fade near the map's edge: 14 * d - 6 passes 0 at 3/7 from the
// middle and reaches 1 at 0.5, so beyond the map all is sunlit. A lamp's `w` scales distance so
// that its light ends at 1; halfway there `reach` is 0.75, squared 0.5625. The glint begins where
// the cosine passes 13/14. Haze turns a solid pixel into `hazeColor` but fades a blended one out,
// colour and cover together.
inline constexpr const char* kSolidFragmentShader = R"(
#if !LIT
void main() {}
#else
in vec4 shaded;
flat in vec3 hazeColor;
out vec4 pixel;

#if TEXTURED
uniform sampler2D mainTexture;
in vec2 uv;
#endif
#if BLENDED
in vec2 opacity;
#endif
#if GLOSSY
in vec4 normalAndGloss;
in vec3 fromEye;
flat in vec4 sunAndGlint;
#endif

#if SHADOWED
uniform highp sampler2DShadow shadowMap;
in vec3 sunlit;
in vec3 seenBySun;

float Sunshine()
{
#if HAS_GPU
    vec3 step = vec3(0.7, -0.7, 0.0) * shadowTexel;
    float open = (texture(shadowMap, seenBySun + step.xxz) + texture(shadowMap, seenBySun + step.xyz) +
                  texture(shadowMap, seenBySun + step.yxz) + texture(shadowMap, seenBySun + step.yyz)) / 4.0;
#else
    float open = texture(shadowMap, seenBySun);
#endif
    vec2 fromMiddle = abs(seenBySun.xy - 0.5);
    return min(open + max(max(fromMiddle.x, fromMiddle.y) * 14.0 - 6.0, 0.0), 1.0);
}
#endif

#if LAMPLIT
in vec3 paint;
#if HAS_GPU
#define LAMP_PLACE(i) lamps[i].place
#define LAMP_COLOR(i) lamps[i].color.rgb
#else
flat in vec4 lampPlaces[LAMPS];
flat in vec3 lampColors[LAMPS];
#define LAMP_PLACE(i) lampPlaces[i]
#define LAMP_COLOR(i) lampColors[i]
#endif

vec3 Lamplight(vec3 normal)
{
    vec3 sum = vec3(0.0);
    for (int i = 0; i < LAMPS; ++i) {
        vec3 way = (LAMP_PLACE(i).xyz - fromEye) * LAMP_PLACE(i).w;
        float reach = max(1.0 - dot(way, way), 0.0);
        float facing = clamp(dot(way, normal) * 2.0 + 0.3, 0.0, 1.0);
        sum += LAMP_COLOR(i) * (reach * reach * facing);
    }
    return sum;
}
#endif

void main()
{
    vec4 color = vec4(shaded.rgb, 1.0);
#if SHADOWED
    float sunshine = Sunshine();
    color.rgb += sunlit * sunshine;
#endif
#if GLOSSY
    vec3 normal = normalize(normalAndGloss.xyz);
#endif
#if LAMPLIT
    color.rgb += paint * Lamplight(normal);
#endif
#if TEXTURED
    color *= texture(mainTexture, uv);
#endif
#if GLOSSY
    vec3 toEye = -normalize(fromEye);
    float glint = max(dot(normal, normalize(toEye + sunAndGlint.xyz)) * 14.0 - 13.0, 0.0);
    float rim = 1.0 - abs(dot(normal, toEye));
    color.rgb += normalAndGloss.w * (glint * glint * sunshine * sunAndGlint.w + rim * rim * rim * 0.35 * hazeColor);
#endif

    float clearness = 1.0 - clamp(shaded.a, 0.0, 1.0);
    clearness *= clearness;
#if BLENDED
    vec2 cover = opacity * color.a * clearness;
    pixel = vec4(color.rgb * cover.x, cover.y);
#else
    pixel = vec4(mix(hazeColor, color.rgb, clearness), 1.0);
#endif
}
#endif
)";

} // namespace host
