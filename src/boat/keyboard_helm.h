#pragma once

#include "platform/component.h"

namespace ballast {

// Desktop shortcuts for the helm and the view: telegraph orders, course changes, view turning.
class KeyboardHelm : public ComponentOf<KeyboardHelm> {
 public:
  std::string_view className() const override { return "KeyboardHelm"; }
  void update(float dt) override;

 private:
  void stepTelegraph(int steps);
  void turnCourse(float degrees);
};

}  // namespace ballast
