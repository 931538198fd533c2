// svg_structure.h: whether an art file is a whole SVG document. The rasterizer draws whatever it
// can make out of a half-written file, part of a picture or nothing, without a word; this says
// what is wrong with it instead, so the game and the scene checker can name the file.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace sq {

// The first fault in `text` as an SVG document (line and what is wrong), or nothing. Checks the
// shape of the markup only: one <svg> root, every element closed in order, quoted attributes,
// comments and declarations ended, nothing after the root but space and comments.
[[nodiscard]] std::optional<std::string> svgStructureError(std::string_view text);

} // namespace sq
