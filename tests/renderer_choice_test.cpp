// Which renderer a window gets: OpenGL drawn by the CPU gives way to the software renderer, a real
// GPU keeps the accelerated one, and SQUEAKY_RENDERER overrides both.
#include "engine/sdl/renderer_choice.h"

#include <gtest/gtest.h>

namespace sq::sdl {
namespace {

TEST(RendererChoice, FollowsTheGlRendererAndTheOverride) {
    using K = RendererKind;
    const struct {
        std::string_view forced;
        bool gpu;
        std::optional<std::string_view> gl;
        std::optional<K> choice;
    } cases[] = {
        {"", true, "llvmpipe (LLVM 15.0.6, 256 bits)", K::Software},
        {"", true, "softpipe", K::Software},
        {"", true, "Mesa DRI swrast", K::Software},
        {"", true, "Software Rasterizer", K::Software},
        {"", true, "Google SwiftShader", K::Software},
        {"", true, "Microsoft Basic Render Driver", K::Software},
        {"", true, "AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49)", K::Accelerated},
        {"", true, "Mesa Intel(R) UHD Graphics 620 (KBL GT2)", K::Accelerated},
        {"", true, "NVIDIA GeForce GTX 1060/PCIe/SSE2", K::Accelerated},
        {"", true, "not OpenGL", K::Accelerated},
        {"", true, std::nullopt, std::nullopt}, // the string must be read first
        {"", false, std::nullopt, K::Software}, // no graphics device: nothing to ask
        {"software", true, "AMD Radeon RX 6600", K::Software},
        {"software", true, std::nullopt, K::Software},
        {"accelerated", true, "llvmpipe (LLVM 15.0.6, 256 bits)", K::Accelerated},
        {"accelerated", false, std::nullopt, K::Accelerated},
        {"fastest", true, "llvmpipe", K::Software}, // an unknown value chooses as if unset
        {"Software", true, "AMD Radeon RX 6600", K::Accelerated},
    };
    for (const auto& c : cases) {
        const auto got = chooseRenderer({c.forced, c.gpu, c.gl});
        EXPECT_EQ(got, c.choice) << "forced '" << c.forced << "', gpu " << c.gpu << ", GL '"
                                 << c.gl.value_or("(unread)") << "'";
    }
}

} // namespace
} // namespace sq::sdl
