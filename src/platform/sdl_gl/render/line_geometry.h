#pragma once

#include <vector>

#include "platform/sdl_gl/render/billboard_vertex.h"
#include "platform/sdl_gl/render/frame_view.h"
#include "platform/sdl_gl/render/scene_gather.h"

namespace ballast::render {

// Appends a ribbon of the line's width facing the eye, one quad per segment.
void buildLineRibbon(const LineDraw& line, const FrameView& view, std::vector<BillboardVertex>& out);

}  // namespace ballast::render
