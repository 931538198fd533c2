// renderer_choice.h: which SDL renderer a window gets. On a machine without a graphics card the
// accelerated renderer is OpenGL drawn by the CPU: slower to start, heavier and slower per frame
// than SDL's own software renderer on a plain window surface, so the game takes that one there.
// A real GPU keeps the accelerated renderer. SQUEAKY_RENDERER=software|accelerated forces either.
#pragma once

#include <optional>
#include <string_view>

namespace sq::sdl {

enum class RendererKind { Software, Accelerated };

// What is known when the choice is made. `gpuDevice`: the machine has a graphics device node at
// all; without one OpenGL could only run on the CPU, so there is no need to start it to ask.
// `glRenderer`: the GL_RENDERER string of the accelerated renderer, once it has been read.
struct RendererFacts {
    std::string_view forced; // SQUEAKY_RENDERER, empty when unset
    bool gpuDevice = true;
    std::optional<std::string_view> glRenderer;
};

// The renderer to use, or nothing while the GL renderer string must still be read to tell.
// An unknown SQUEAKY_RENDERER value is ignored (the game chooses as if it were unset).
[[nodiscard]] std::optional<RendererKind> chooseRenderer(const RendererFacts& facts);

// A GL renderer string naming a rasterizer that runs on the CPU (llvmpipe, softpipe, swrast...).
[[nodiscard]] bool softwareGl(std::string_view glRenderer);

} // namespace sq::sdl
