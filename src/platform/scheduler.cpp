#include "platform/scheduler.h"

#include <algorithm>

#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/registry.h"
#include "platform/scene.h"

namespace ballast {

namespace {
// The game time of the asking component's scene: inside a frame it is ahead of the last run().
double timeFor(const Component& owner, double lastRun) {
  const Scene* s = owner.gameObject().scene();
  return s ? s->time().time : lastRun;
}
}  // namespace

void Scheduler::invoke(Component& owner, std::string_view operation, float delay) {
  calls_.push_back({&owner, std::string(operation), timeFor(owner, now_) + std::max(0.0f, delay)});
}

void Scheduler::cancel(Component& owner, std::string_view operation) {
  std::erase_if(calls_, [&](const Call& c) { return c.owner == &owner && c.operation == operation; });
}

bool Scheduler::isPending(const Component& owner, std::string_view operation) const {
  return std::any_of(calls_.begin(), calls_.end(),
                     [&](const Call& c) { return c.owner == &owner && c.operation == operation; });
}

void Scheduler::startSequence(Component& owner, std::function<float()> step) {
  sequences_.push_back({&owner, std::move(step), timeFor(owner, now_)});
}

void Scheduler::stopSequences(const Component& owner) {
  for (auto& s : sequences_)
    if (s.owner == &owner) s.owner = nullptr;
}

void Scheduler::run(double now) {
  now_ = now;
  // Calls due now run in the order they fall due; calls they schedule wait for a later frame.
  dueCalls_.clear();
  for (auto it = calls_.begin(); it != calls_.end();) {
    if (it->due <= now) {
      dueCalls_.push_back(std::move(*it));
      it = calls_.erase(it);
    } else {
      ++it;
    }
  }
  std::stable_sort(dueCalls_.begin(), dueCalls_.end(), [](const Call& a, const Call& b) { return a.due < b.due; });
  for (size_t i = 0; i < dueCalls_.size(); ++i) {
    Component* c = dueCalls_[i].owner;
    if (!c) continue;  // dropped by an earlier call in this batch
    if (c->gameObject().isDestroyed()) continue;
    Registry::instance().call(*c, dueCalls_[i].operation);
  }
  dueCalls_.clear();
  const size_t count = sequences_.size();
  for (size_t i = 0; i < count; ++i) {
    if (!sequences_[i].owner || sequences_[i].due > now) continue;
    if (sequences_[i].owner->gameObject().isDestroyed()) {
      sequences_[i].owner = nullptr;
      continue;
    }
    // the step may start sequences, which can move the vector under it
    std::function<float()> step = std::move(sequences_[i].step);
    const float wait = step();
    Sequence& s = sequences_[i];
    s.step = std::move(step);
    if (wait < 0) s.owner = nullptr;
    else s.due = now + wait;
  }
  std::erase_if(sequences_, [](const Sequence& s) { return s.owner == nullptr; });
}

void Scheduler::drop(const Component* owner) {
  std::erase_if(calls_, [owner](const Call& c) { return c.owner == owner; });
  for (auto& c : dueCalls_)
    if (c.owner == owner) c.owner = nullptr;
  for (auto& s : sequences_)
    if (s.owner == owner) s.owner = nullptr;
}

void Scheduler::clear() {
  calls_.clear();
  dueCalls_.clear();
  sequences_.clear();
}

}  // namespace ballast
