#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/game_object.h"
#include "platform/registry.h"
#include "platform/scene.h"
#include "scene/build_scene.h"

namespace ballast {
namespace {

// Objects of a subtree in depth-first order, so a template and its copy line up object by object.
void flatten(GameObject& o, std::vector<GameObject*>& out) {
  out.push_back(&o);
  for (Transform* child : o.transform().children()) flatten(child->gameObject(), out);
}

// Where an object lies in a flattened subtree, or -1 outside it.
int indexIn(const std::vector<GameObject*>& tree, const GameObject* o) {
  auto it = std::find(tree.begin(), tree.end(), o);
  return it == tree.end() ? -1 : static_cast<int>(it - tree.begin());
}

// The registered references of one component, in registration order.
std::vector<std::pair<std::string, GameObject*>> referencesOf(Component& c) {
  std::vector<std::pair<std::string, GameObject*>> out;
  Registry::instance().forEachReference(c, [&out](std::string_view name, RefBase& r) {
    out.emplace_back(std::string(name), r.object());
  });
  return out;
}

// Every template of the real scene, copied twice: each registered reference of each copy points into that copy
// wherever the template's pointed into the template, and at the same object wherever it pointed outside.
TEST(TemplateCopy, EveryRegisteredReferencePointsIntoItsOwnCopy) {
  const auto classes = Registry::instance().classes();
  if (std::find(classes.begin(), classes.end(), "ButtonManager") == classes.end()) registerGame(Registry::instance());
  Scene scene;
  std::string error;
  buildScene(scene, error);
  int checked = 0;
  for (const auto& t : scene.templates()) {
    std::vector<GameObject*> original;
    flatten(*t, original);
    std::vector<GameObject*> copies[2];
    for (auto& copy : copies) flatten(scene.instantiate(*t, Vec3(0.0f), Quat(1, 0, 0, 0)), copy);
    for (size_t i = 0; i < original.size(); ++i) {
      const auto& from = original[i]->components();
      for (size_t k = 0; k < from.size(); ++k) {
        const auto expected = referencesOf(*from[k]);
        for (const auto& copy : copies) {
          ASSERT_EQ(copy.size(), original.size()) << t->name();
          const auto actual = referencesOf(*copy[i]->components()[k]);
          ASSERT_EQ(actual.size(), expected.size());
          for (size_t r = 0; r < expected.size(); ++r) {
            // an empty reference is the copy's own to fill when it wakes
            if (!expected[r].second) continue;
            const int inside = indexIn(original, expected[r].second);
            GameObject* want = inside < 0 ? expected[r].second : copy[static_cast<size_t>(inside)];
            EXPECT_EQ(actual[r].second, want) << from[k]->className() << "." << expected[r].first << " of "
                                              << t->name();
            if (inside >= 0) ++checked;
          }
        }
      }
    }
  }
  // The boats' propellers and engines at least: a test that checked nothing would prove nothing.
  EXPECT_GT(checked, 0);
}

}  // namespace
}  // namespace ballast
