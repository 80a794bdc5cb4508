/*
 * Checks each sea's chart image against its heightmap and against the places the game uses on it.
 * seaData decodes both images and the terrain.txt row once per sea, and the tests share that
 * cached result. Map positions become pixel indices through pixelOf, and a flood fill from a
 * mid-sea point tells which pixels belong to the open sea. The tests then ask that the sizes match
 * the fixed grid, that ports and task areas lie in that connected water, and that colour and
 * height agree on the coast at every pixel.
 */
#include <gtest/gtest.h>
#include <stb_image.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <map>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace ballast {
namespace {

constexpr int kChartWidth = 2048;
constexpr int kChartHeight = 1472;
constexpr double kMapUnitsPerPixel = 2.53906;
constexpr double kWorldUnitsPerMapUnit = 19.230768;
// Sea is strictly brighter than this. The limit falls at 0.85 * 255 = 216.75, so a grey of 217 is
// sea and 216 is land.
constexpr double kCoastGrey = 0.85;

struct MapPoint {
  const char* name;
  double x;
  double y;
};

// A port as the game's port table gives it: the terrain offset that puts it at the origin.
struct Port {
  const char* name;
  double worldX;
  double worldZ;
};

struct SeaCase {
  // Names the chart image, the row in terrain.txt and the test instance at once, so it must be
  // unique and hold only letters, digits and underscores.
  const char* key;
  MapPoint openSea;  // a point in the middle of the open sea
  std::vector<Port> ports;
  std::vector<MapPoint> taskAreas;
};

// GoogleTest finds this by argument lookup and prints the key for a failing parameter instead of
// the raw bytes of the struct.
void PrintTo(const SeaCase& sea, std::ostream* os) { *os << sea.key; }

const std::vector<SeaCase>& seaCases() {
  static const std::vector<SeaCase> cases = {
      {"black_sea",
       {"mid-sea", 2533.5, 1425.3},
       {{"Novorossiysk", -71723, -40740},
        {"Sevastopol", -42250, -40150},
        {"Odessa", -23872.6, -58410.2}},
       {{"burgas", 445, 1249},
        {"sinop", 2946, 876},
        {"constanta", 778, 1914},
        {"bosfor", 694, 632},
        {"zmei", 1129, 2274},
        {"Karkinitsky", 1726, 2699},
        {"cham", 3770, 569}}},
      {"barents_sea",
       {"mid-sea", 3141.1, 1731.5},
       {{"Murmansk", -53122, -22683},
        {"Varandey", -77293, -23650},
        {"Arkhangelsk", -59899, -9386}},
       {{"frIo", 3818, 2901},
        {"spitch", 2901, 2683},
        {"nordEarth", 4467, 3101},
        {"ianMay", 1010, 1989},
        {"medveg", 1865, 1989},
        {"norvSea", 905, 1304},
        {"karskoe", 4362, 2509}}},
  };
  return cases;
}

std::string assetPath(const std::string& relative) {
  return std::string(BALLAST_ASSET_DIR) + "/" + relative;
}

// One row of assets/terrain/terrain.txt.
struct TerrainRow {
  std::string file;
  int columns = 0;
  int rows = 0;
  double cell = 0;
  double hmin = 0;
  double hmax = 0;
  double water = 0;
};

// The first row with this key decides. False means that no row has it or that one of its fields
// did not parse, and in the second case out may be partly filled.
bool readTerrainRow(const std::string& key, TerrainRow& out) {
  std::ifstream in(assetPath("terrain/terrain.txt"));
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string name;
    fields >> name;
    if (name != key) continue;
    fields >> out.file >> out.columns >> out.rows >> out.cell >> out.hmin >> out.hmax >> out.water;
    return static_cast<bool>(fields);
  }
  return false;
}

// A decoded chart and its heightmap, rows top (north) first as stored.
struct SeaData {
  int width = 0, height = 0, heightWidth = 0, heightHeight = 0;
  std::vector<uint8_t> rgb;
  std::vector<uint16_t> samples;
  TerrainRow terrain;
  // Set last, once both images and the row are in. While it is false the other fields may be empty
  // or only partly filled.
  bool loaded = false;
};

const SeaData& seaData(const std::string& key) {
  static std::map<std::string, std::unique_ptr<SeaData>> cache;
  // The slot is filled before loading starts, so a failed load is remembered too and not tried
  // again. The data sits behind a pointer held by the static map, so returned references stay
  // valid.
  auto& slot = cache[key];
  if (slot) return *slot;
  slot = std::make_unique<SeaData>();
  SeaData& d = *slot;
  int channels = 0;
  uint8_t* rgb = stbi_load(assetPath("charts/" + key + ".png").c_str(), &d.width, &d.height,
                           &channels, 3);
  if (rgb == nullptr || !readTerrainRow(key, d.terrain)) {
    // Reached with pixels when only the terrain row is missing, and with null when the decoding
    // failed; freeing null does nothing.
    stbi_image_free(rgb);
    return d;
  }
  d.rgb.assign(rgb, rgb + static_cast<size_t>(d.width) * d.height * 3);
  stbi_image_free(rgb);
  uint16_t* h = stbi_load_16(assetPath("terrain/" + d.terrain.file).c_str(), &d.heightWidth,
                             &d.heightHeight, &channels, 1);
  if (h == nullptr) return d;
  d.samples.assign(h, h + static_cast<size_t>(d.heightWidth) * d.heightHeight);
  stbi_image_free(h);
  d.loaded = true;
  return d;
}

// The game's coast test reads the grey level as the mean (R+G+B)/3/255; the chart is also made
// so that the luminance 0.299R+0.587G+0.114B gives the same answer, which is checked below.
double meanGrey(const uint8_t* p) { return (p[0] + p[1] + p[2]) / 3.0 / 255.0; }

double luminanceGrey(const uint8_t* p) {
  return (0.299 * p[0] + 0.587 * p[1] + 0.114 * p[2]) / 255.0;
}

// Index of the pixel the game samples for a map position (texture rows count from the bottom).
size_t pixelOf(double mapX, double mapY) {
  // Both divisions cut to the pixel that holds the point. Map (3729.6, 2118.5) gives column 1468
  // and row 834 from the bottom, which is stored row 1472 - 1 - 834 = 637. The position must lie
  // on the chart, as the index is not checked.
  int col = static_cast<int>(mapX / kMapUnitsPerPixel);
  int rowFromBottom = static_cast<int>(mapY / kMapUnitsPerPixel);
  return static_cast<size_t>(kChartHeight - 1 - rowFromBottom) * kChartWidth + col;
}

// Sea pixels 4-connected to the start pixel.
std::vector<bool> connectedSea(const SeaData& d, size_t start) {
  std::vector<bool> reached(d.rgb.size() / 3, false);
  auto isSea = [&](size_t i) { return meanGrey(&d.rgb[i * 3]) > kCoastGrey; };
  if (!isSea(start)) return reached;
  std::vector<size_t> stack{start};
  reached[start] = true;
  while (!stack.empty()) {
    size_t i = stack.back();
    stack.pop_back();
    size_t col = i % kChartWidth;
    // On the border these indices may wrap around or run past the end, so each is used only after
    // its entry in inside has been checked.
    size_t next[4] = {i - kChartWidth, i + kChartWidth, i - 1, i + 1};
    bool inside[4] = {i >= static_cast<size_t>(kChartWidth), i + kChartWidth < reached.size(),
                      col > 0, col + 1 < static_cast<size_t>(kChartWidth)};
    for (int k = 0; k < 4; ++k) {
      if (inside[k] && !reached[next[k]] && isSea(next[k])) {
        reached[next[k]] = true;
        stack.push_back(next[k]);
      }
    }
  }
  return reached;
}

class ChartsTest : public ::testing::TestWithParam<SeaCase> {
 protected:
  // A fatal assertion cannot be used in a function that returns a value, so this only records the
  // failure, and each test asserts loaded itself before touching the pixels.
  const SeaData& data() {
    const SeaData& d = seaData(GetParam().key);
    EXPECT_TRUE(d.loaded) << "chart, heightmap or terrain.txt row missing for " << GetParam().key;
    return d;
  }
};

TEST_P(ChartsTest, ChartAndHeightmapHaveTheGameGrid) {
  const SeaData& d = data();
  ASSERT_TRUE(d.loaded);
  EXPECT_EQ(d.width, kChartWidth);
  EXPECT_EQ(d.height, kChartHeight);
  EXPECT_EQ(d.heightWidth, kChartWidth);
  EXPECT_EQ(d.heightHeight, kChartHeight);
  EXPECT_EQ(d.terrain.columns, kChartWidth);
  EXPECT_EQ(d.terrain.rows, kChartHeight);
  // One heightmap cell must cover the same ground as one chart pixel: 2.53906 * 19.230768 is about
  // 48.828 world units.
  EXPECT_NEAR(d.terrain.cell, kMapUnitsPerPixel * kWorldUnitsPerMapUnit, 1e-4);
  EXPECT_LT(d.terrain.hmin, d.terrain.water);
  EXPECT_GT(d.terrain.hmax, d.terrain.water);
}

TEST_P(ChartsTest, PortsAndTaskAreasLieInTheOpenSea) {
  const SeaData& d = data();
  ASSERT_TRUE(d.loaded);
  // pixelOf and connectedSea count with the fixed grid, so an image of another size would be
  // indexed wrongly; the test stops here instead.
  ASSERT_EQ(d.width, kChartWidth);
  ASSERT_EQ(d.height, kChartHeight);
  const SeaCase& sea = GetParam();
  std::vector<bool> open = connectedSea(d, pixelOf(sea.openSea.x, sea.openSea.y));
  // From a start on land nothing is reached, and every port and area below would fail as well.
  // Stopping gives the one message that matters.
  ASSERT_TRUE(open[pixelOf(sea.openSea.x, sea.openSea.y)]) << "the mid-sea point is land";
  for (const Port& port : sea.ports) {
    // The offset moves the terrain so that the port comes to the origin, hence the sign change.
    // Novorossiysk's -71723 becomes 71723 / 19.230768, about 3729.6 map units.
    double x = -port.worldX / kWorldUnitsPerMapUnit;
    double y = -port.worldZ / kWorldUnitsPerMapUnit;
    EXPECT_TRUE(open[pixelOf(x, y)]) << port.name << " at map (" << x << ", " << y
                                     << ") is land or cut off from the open sea";
  }
  for (const MapPoint& area : sea.taskAreas) {
    EXPECT_TRUE(open[pixelOf(area.x, area.y)])
        << "task area " << area.name << " is land or cut off from the open sea";
  }
}

TEST_P(ChartsTest, GreyReadingsAndHeightsAgreeOnEveryPixel) {
  const SeaData& d = data();
  ASSERT_TRUE(d.loaded);
  // Equal sizes let one index serve both the samples and the colour triples below.
  ASSERT_EQ(d.samples.size(), d.rgb.size() / 3);
  const TerrainRow& t = d.terrain;
  // Disagreements are counted and reported once per kind, as a check on each pixel could print
  // millions of failures.
  int greyDisagree = 0, wetLand = 0, drySea = 0;
  for (size_t i = 0; i < d.samples.size(); ++i) {
    const uint8_t* p = &d.rgb[i * 3];
    bool sea = meanGrey(p) > kCoastGrey;
    if (sea != (luminanceGrey(p) > kCoastGrey)) ++greyDisagree;
    // Sample 0 stands for hmin and 65535 for hmax. A height exactly at the water level counts as
    // wrong on either side of the coast.
    double h = t.hmin + d.samples[i] / 65535.0 * (t.hmax - t.hmin);
    if (sea && h >= t.water) ++drySea;
    if (!sea && h <= t.water) ++wetLand;
  }
  EXPECT_EQ(greyDisagree, 0) << "pixels whose mean grey and luminance disagree about the coast";
  EXPECT_EQ(drySea, 0) << "sea pixels whose terrain is at or above the water";
  EXPECT_EQ(wetLand, 0) << "land pixels whose terrain is at or below the water";
}

INSTANTIATE_TEST_SUITE_P(Seas, ChartsTest, ::testing::ValuesIn(seaCases()),
                         [](const ::testing::TestParamInfo<SeaCase>& info) {
                           return std::string(info.param.key);
                         });

}  // namespace
}  // namespace ballast
