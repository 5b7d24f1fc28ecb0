// Materials, shaders and Blit: named parameters, the per-engine shader registry, and drawing
// through a shader or copying without one.
#include <gtest/gtest.h>

#include "platform/render/Graphics.h"
#include "platform/render/Material.h"
#include "platform/render/Shader.h"
#include "platform/render/SystemInfo.h"
#include "tests/support/Harness.h"

using platform::Color;
using platform::Material;
using platform::RenderTexture;
using platform::Shader;

namespace {

// Multiplies the image by "_Tint" and writes "_Amount" into the red channel of the first pixel.
void TintShader(const RenderTexture& src, RenderTexture& dest, const Material& m) {
    // The source is read at the destination's coordinates without scaling, so this shader expects
    // both images to have the same size.
    Color tint = m.GetColor("_Tint");
    for (int y = 0; y < dest.height; ++y) {
        for (int x = 0; x < dest.width; ++x) {
            Color c = src.GetPixel(x, y);
            dest.SetPixel(x, y, {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a});
        }
    }
    // Done after the loop, since the loop writes this pixel too and would overwrite the red value.
    Color first = dest.GetPixel(0, 0);
    first.r = m.GetFloat("_Amount");
    dest.SetPixel(0, 0, first);
}

RenderTexture Filled(int w, int h, Color c) {
    RenderTexture t(w, h);
    t.Fill(c);
    return t;
}

class MaterialTest : public ::testing::Test {
protected:
    harness::Harness h;
};

struct FloatCase {
    const char* property;
    float value;
};

TEST_F(MaterialTest, FloatParametersAreKeptByName) {
    Material m(Shader::Register("Test/Tint", TintShader));
    EXPECT_EQ(m.name, "Test/Tint");
    // "_BlurAmount" appears twice on purpose: the second value must replace the first. Zero is
    // included as a value that was really set.
    for (FloatCase c : {FloatCase{"_BlurAmount", 0.5f}, FloatCase{"_BlurAmount", 0.1f}, FloatCase{"_Brightness", 1.0f},
                        FloatCase{"_Saturation", 0.0f}, FloatCase{"_Contrast", 2.5f}}) {
        m.SetFloat(c.property, c.value);
        EXPECT_FLOAT_EQ(m.GetFloat(c.property), c.value) << c.property;
    }
    // A parameter that was never set reads as 0, just like "_Saturation" above, so HasProperty is
    // the way to tell the two apart.
    EXPECT_FLOAT_EQ(m.GetFloat("_Never"), 0.0f);
    EXPECT_FALSE(m.HasProperty("_Never"));
    EXPECT_TRUE(m.HasProperty("_Contrast"));
}

TEST_F(MaterialTest, ColourAndTextureParameters) {
    // Parameters live in the material and not in its shader, so a material without a shader still
    // stores and returns them.
    Material m(nullptr);
    m.SetColor("_Tint", {1, 0.5f, 0, 1});
    EXPECT_EQ(m.GetColor("_Tint"), (Color{1, 0.5f, 0, 1}));
    EXPECT_EQ(m.GetColor("_Other"), Color::Clear());
    auto tex = std::make_shared<RenderTexture>(2, 2);
    m.SetTexture("_MainTex", tex);
    EXPECT_EQ(m.GetTexture("_MainTex"), tex);
    EXPECT_EQ(m.GetTexture("_None"), nullptr);
}

TEST_F(MaterialTest, ShadersAreFoundByNameInTheRunningEngine) {
    // Other tests register the same name. Finding nothing here shows that the registry belongs to
    // the engine this fixture's harness runs and doesn't carry over from test to test.
    EXPECT_EQ(Shader::Find("Test/Tint"), nullptr) << "each engine starts with none";
    auto s = Shader::Register("Test/Tint", TintShader);
    EXPECT_EQ(Shader::Find("Test/Tint"), s);
    EXPECT_TRUE(s->isSupported);
    EXPECT_EQ(Shader::Find("Missing"), nullptr);
}

TEST_F(MaterialTest, BlitRunsTheMaterialsShader) {
    auto m = std::make_shared<Material>(Shader::Register("Test/Tint", TintShader));
    // The tint removes all red from a white image, so the red in pixel (0, 0) can only come from
    // "_Amount", while pixel (2, 2) shows the tint alone.
    m->SetColor("_Tint", {0, 1, 1, 1});
    m->SetFloat("_Amount", 1.0f);
    RenderTexture src = Filled(4, 4, {1, 1, 1, 1});
    RenderTexture dest(4, 4);
    platform::Graphics::Blit(src, dest, m);
    EXPECT_EQ(dest.GetPixel(2, 2), (Color{0, 1, 1, 1}));
    EXPECT_EQ(dest.GetPixel(0, 0).r, 1.0f) << "the shader read _Amount";
}

TEST_F(MaterialTest, BlitCopiesWithoutAUsableShader) {
    auto unsupported = Shader::Register("Test/Unsupported", TintShader, false);
    Material noShader(nullptr);
    Material cannotRun(unsupported);
    // With a black tint, running the shader by mistake would give a black image, which the
    // comparison with src would catch.
    cannotRun.SetColor("_Tint", {0, 0, 0, 1});
    RenderTexture src = Filled(4, 4, {0.2f, 0.4f, 0.6f, 1});
    // The three ways of having nothing to run: no material, a material without a shader, and a
    // shader registered as unsupported.
    const Material* cases[] = {nullptr, &noShader, &cannotRun};
    for (const Material* m : cases) {
        RenderTexture dest(4, 4);
        platform::Graphics::Blit(src, dest, m);
        EXPECT_EQ(dest.pixels, src.pixels);
    }
}

TEST_F(MaterialTest, BlitScalesToTheDestinationSize) {
    RenderTexture src(2, 1);
    src.SetPixel(0, 0, {1, 0, 0, 1});
    src.SetPixel(1, 0, {0, 0, 1, 1});
    RenderTexture dest(4, 2);
    platform::Graphics::Blit(src, dest);
    // Each source pixel covers a 2 x 2 block: columns 0 and 1 read source column 0, columns 2 and
    // 3 read column 1, and both rows read the single source row. The colours must match exactly,
    // so nothing may be blended at the border between columns 1 and 2.
    EXPECT_EQ(dest.GetPixel(1, 1), (Color{1, 0, 0, 1}));
    EXPECT_EQ(dest.GetPixel(2, 0), (Color{0, 0, 1, 1}));
    RenderTexture never(3, 3);
    platform::Graphics::Blit(never, dest);
    // This pixel was red after the previous Blit, so a clear value shows that an uncreated source
    // overwrites the destination rather than leaving it as it was.
    EXPECT_EQ(dest.GetPixel(1, 1), Color::Clear()) << "an uncreated source reads as transparent";
}

TEST_F(MaterialTest, DeviceSupportIsSettablePerEngine) {
    EXPECT_TRUE(platform::SystemInfo::supportsImageEffects());
    platform::SystemInfo::supportsImageEffects(false);
    EXPECT_FALSE(platform::SystemInfo::supportsImageEffects());
    // Switching off image effects must leave the flag for render textures alone.
    EXPECT_TRUE(platform::SystemInfo::supportsRenderTextures());
}

}  // namespace
