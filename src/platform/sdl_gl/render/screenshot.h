#pragma once

#include <string>

namespace ballast::render {

// Reads the bound framebuffer's pixels and writes them as an opaque PNG; false with a reason.
bool writeFramebufferPng(int width, int height, const std::string& path, std::string& error);

}  // namespace ballast::render
