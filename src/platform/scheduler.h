#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ballast {

class Component;

// Deferred calls of operations by name and timed sequences, on game time.
class Scheduler {
 public:
  // Runs the named operation of the component after delay game seconds.
  void invoke(Component& owner, std::string_view operation, float delay);
  // Drops the pending calls of that operation on the component.
  void cancel(Component& owner, std::string_view operation);
  // Whether a call of that operation on the component is pending.
  bool isPending(const Component& owner, std::string_view operation) const;
  // Starts a sequence: the step runs now and again after the seconds it returns, until it returns less than 0.
  void startSequence(Component& owner, std::function<float()> step);
  // Stops every sequence the component started.
  void stopSequences(const Component& owner);
  // Runs what is due at game time now.
  void run(double now);
  // Forgets everything a component scheduled (its object is gone).
  void drop(const Component* owner);
  // Forgets everything.
  void clear();
  // The game time that run() was last given.
  double now() const { return now_; }

 private:
  struct Call {
    Component* owner;
    std::string operation;
    double due;
  };
  struct Sequence {
    Component* owner;
    std::function<float()> step;
    double due;
  };
  std::vector<Call> calls_;
  std::vector<Sequence> sequences_;
  std::vector<Call> dueCalls_;
  double now_ = 0;
};

}  // namespace ballast
