#pragma once

#include <string>

namespace ballast::render {

// What the frame-time overlay shows: a line of figures and the recent frame times as a graph.
struct FrameOverlay {
  std::string text;
  const float* frameMs = nullptr;  // a ring of recent frame times, milliseconds
  int ringSize = 0;
  int kept = 0;     // how many slots hold a frame
  int newest = 0;   // the slot of the last frame
  float budgetMs = 1000.0f / 60;  // drawn as the graph's guide line
};

}  // namespace ballast::render
