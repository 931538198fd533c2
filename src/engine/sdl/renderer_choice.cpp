// renderer_choice.cpp: the renderer decision, apart from SDL so that it can be tested as a table.
#include "engine/sdl/renderer_choice.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace sq::sdl {

bool softwareGl(std::string_view glRenderer) {
    std::string lower(glRenderer);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // Mesa's CPU drivers, Google's, and the fallback of virtual machines without 3D.
    static constexpr std::array<std::string_view, 6> kCpu = {
        "llvmpipe", "softpipe", "swrast", "software rasterizer", "swiftshader", "basic render"};
    return std::any_of(kCpu.begin(), kCpu.end(),
                       [&](std::string_view name) { return lower.find(name) != std::string::npos; });
}

std::optional<RendererKind> chooseRenderer(const RendererFacts& facts) {
    if (facts.forced == "software") return RendererKind::Software;
    if (facts.forced == "accelerated") return RendererKind::Accelerated;
    if (!facts.gpuDevice) return RendererKind::Software;
    if (!facts.glRenderer) return std::nullopt;
    return softwareGl(*facts.glRenderer) ? RendererKind::Software : RendererKind::Accelerated;
}

} // namespace sq::sdl
