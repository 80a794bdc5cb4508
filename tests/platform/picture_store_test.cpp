#include <gtest/gtest.h>

#include "platform/picture_store.h"

namespace ballast {
namespace {

TEST(PictureStore, DrawsOncePicturesOfBothKindsAndRefusesWhatItCannotMake) {
  PictureStore& store = PictureStore::instance();
  int drawn = 0;
  store.define("test_dot", [&drawn](Texture2D& t) {
    ++drawn;
    t.width = t.height = 2;
    t.pixels.assign(4, Color32{10, 20, 30, 255});
  });
  // a second definition of a name keeps the first
  store.define("test_dot", [](Texture2D& t) { t.width = t.height = 1; });
  const Texture2D* dot = store.find("test_dot");
  ASSERT_NE(dot, nullptr);
  EXPECT_EQ(dot->width, 2);
  EXPECT_EQ(store.find("test_dot"), dot);
  EXPECT_EQ(drawn, 1);

  store.define("test_broken", [](Texture2D& t) { t.width = 4; });  // no pixels
  EXPECT_EQ(store.find("test_broken"), nullptr);
  store.defineFile("test_missing", "charts/no_such_chart.png");
  EXPECT_EQ(store.find("test_missing"), nullptr);
  EXPECT_EQ(store.find("never_defined"), nullptr);

  // the chart is read from the asset folder, light sea and dark land as the coast test reads them
  store.defineFile("test_chart", "charts/black_sea.png");
  const Texture2D* chart = store.find("test_chart");
  ASSERT_NE(chart, nullptr);
  EXPECT_EQ(chart->width, 2048);
  EXPECT_GT(chart->grayscale(1000, 500), 0.85f);   // mid-sea
  EXPECT_LE(chart->grayscale(945, 945), 0.85f);    // the Crimea
}

}  // namespace
}  // namespace ballast
