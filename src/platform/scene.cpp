#include "platform/scene.h"

#include <algorithm>

#include "platform/registry.h"
#include "platform/ui/ui_system.h"

namespace ballast {

namespace {
// Half a microsecond of slack so steps that land exactly on a frame boundary are not lost to rounding.
constexpr double kStepSlack = 5e-7;

bool runnable(const Component* c) {
  return c->enabled && c->gameObject().activeInHierarchy();
}

GameObject* findPath(GameObject& at, std::string_view path) {
  const size_t slash = path.find('/');
  const std::string_view name = path.substr(0, slash);
  for (Transform* t : at.transform().children()) {
    GameObject& child = t->gameObject();
    if (child.isDestroyed() || child.name() != name) continue;
    if (slash == std::string_view::npos) {
      if (child.activeInHierarchy()) return &child;
    } else if (GameObject* found = findPath(child, path.substr(slash + 1))) {
      return found;
    }
  }
  return nullptr;
}

void collectTagged(GameObject& at, std::string_view tag, std::vector<GameObject*>* out, GameObject** first) {
  for (Transform* t : at.transform().children()) {
    GameObject& child = t->gameObject();
    if (!child.activeSelf() || child.isDestroyed()) continue;  // a hidden parent hides its children
    if (child.tag() == tag) {
      if (first) {
        *first = &child;
        return;
      }
      out->push_back(&child);
    }
    collectTagged(child, tag, out, first);
    if (first && *first) return;
  }
}
}  // namespace

Scene::Scene() : root_(std::make_unique<GameObject>("")), ui_(std::make_unique<UiSystem>(*this)) {
  root_->scene_ = this;
}

Scene::~Scene() {
  // Bodies and calls go first so nothing points into freed objects while the tree is torn down.
  physics_.clear();
  scheduler_.clear();
  live_.clear();
  updaters_.clear();
  steppers_.clear();
  root_.reset();
  templates_.clear();
}

GameObject& Scene::create(std::string name, GameObject* parent) {
  return (parent ? *parent : *root_).addChild(std::move(name));
}

GameObject& Scene::createTemplate(std::string name) {
  templates_.push_back(std::make_unique<GameObject>(std::move(name)));
  return *templates_.back();
}

GameObject* Scene::findTemplate(std::string_view name) const {
  for (const auto& t : templates_)
    if (t->name() == name) return t.get();
  return nullptr;
}

GameObject& Scene::cloneInto(const GameObject& src, GameObject& parent, ObjectMap& map,
                             std::vector<Component*>& made) {
  GameObject& o = parent.addChild(src.name());
  o.setTag(src.tag());
  o.setLayer(src.layer());
  o.setActive(src.activeSelf());
  o.transform().setLocalPosition(src.transform().localPosition());
  o.transform().setLocalRotation(src.transform().localRotation());
  o.transform().setLocalScale(src.transform().localScale());
  map.add(&src, &o);
  for (const auto& c : src.components()) {
    std::unique_ptr<Component> copy = c->clone();
    copy->started_ = false;
    copy->awoken_ = false;
    made.push_back(copy.get());
    o.attach(std::move(copy));
  }
  for (const Transform* child : src.transform().children())
    if (!child->gameObject().isDestroyed()) cloneInto(child->gameObject(), o, map, made);
  return o;
}

namespace {
// References inside a copy point into it: the controllers' registered ones and the platform parts' own.
void remapCopies(const std::vector<Component*>& made, const ObjectMap& map) {
  const Registry& registry = Registry::instance();
  for (Component* c : made) {
    registry.remapReferences(*c, map);
    c->remapReferences(map);
  }
}
}  // namespace

GameObject& Scene::instantiate(const GameObject& original, Vec3 position, Quat rotation, GameObject* parent) {
  beginLoad();
  ObjectMap map;
  std::vector<Component*> made;
  GameObject& o = cloneInto(original, parent ? *parent : *root_, map, made);
  o.setName(original.name() + "(Clone)");
  o.transform().setPosition(position);
  o.transform().setRotation(rotation);
  remapCopies(made, map);
  endLoad();
  return o;
}

GameObject& Scene::instantiateChild(const GameObject& original, GameObject& parent) {
  beginLoad();
  ObjectMap map;
  std::vector<Component*> made;
  GameObject& o = cloneInto(original, parent, map, made);
  o.setName(original.name() + "(Clone)");
  remapCopies(made, map);
  endLoad();
  return o;
}

GameObject* Scene::find(std::string_view path) const {
  if (path.empty()) return nullptr;
  if (path.find('/') != std::string_view::npos) return findPath(*root_, path);
  // A bare name is found at any depth, nearest the top first (the camera hangs under its rig).
  std::vector<GameObject*>& level = findQueue_;
  level.assign(1, root_.get());
  for (size_t i = 0; i < level.size(); ++i) {
    for (Transform* t : level[i]->transform().children()) {
      GameObject& o = t->gameObject();
      if (o.isDestroyed() || !o.activeSelf()) continue;  // look-ups find only active objects
      if (o.name() == path) return &o;
      level.push_back(&o);
    }
  }
  return nullptr;
}

GameObject* Scene::findWithTag(std::string_view tag) const {
  GameObject* first = nullptr;
  collectTagged(*root_, tag, nullptr, &first);
  return first;
}

void Scene::findAllWithTag(std::string_view tag, std::vector<GameObject*>& out) const {
  out.clear();
  collectTagged(*root_, tag, &out, nullptr);
}

void Scene::destroy(GameObject& o, float delay) {
  if (o.isDestroyed() || &o == root_.get() || o.scene_ != this) return;
  if (delay > 0) {
    delayed_.push_back({o.id(), time_.time + delay});
    return;
  }
  collectDestroyed(o);
  toFree_.push_back(&o);
}

void Scene::collectDestroyed(GameObject& o) {
  o.destroyed_ = true;
  for (Transform* t : o.transform().children()) collectDestroyed(t->gameObject());
}

void Scene::noteMessage(std::string text) {
  constexpr size_t kKeptMessages = 256;
  if (messages_.size() == kKeptMessages) messages_.erase(messages_.begin());
  messages_.push_back(std::move(text));
}

void Scene::beginLoad() { ++loading_; }

void Scene::endLoad() {
  if (--loading_ > 0) return;
  // Awake may create objects (and so queue more), so the queue is walked by index.
  for (size_t i = 0; i < unawoken_.size(); ++i) {
    Component* c = unawoken_[i];
    if (c && !c->awoken_ && c->gameObject().activeInHierarchy()) {
      unawoken_[i] = nullptr;
      awaken(*c);
    }
  }
  std::erase(unawoken_, nullptr);
}

void Scene::adopt(Component& c) {
  if (loading_ > 0 || !c.gameObject().activeInHierarchy()) {
    unawoken_.push_back(&c);
    startScanDue_ = true;
    return;
  }
  awaken(c);
}

void Scene::awaken(Component& c) {
  c.awoken_ = true;
  live_.push_back(&c);
  if (c.hasUpdate()) updaters_.push_back(&c);
  if (c.hasFixedUpdate()) steppers_.push_back(&c);
  unstarted_.push_back(&c);
  startScanDue_ = true;
  c.awake();
}

void Scene::startPending() {
  if (!startScanDue_) return;
  startScanDue_ = false;
  // Components whose objects were activated since they were made wake now.
  if (!unawoken_.empty() && loading_ == 0) {
    beginLoad();
    endLoad();
  }
  for (size_t i = 0; i < unstarted_.size(); ++i) {
    Component* c = unstarted_[i];
    if (!c || c->started_ || c->gameObject().isDestroyed()) continue;
    if (!runnable(c)) {
      // a disabled component on a shown object may be enabled by a plain write: keep looking for it
      if (!c->enabled && c->gameObject().activeInHierarchy()) startScanDue_ = true;
      continue;
    }
    c->started_ = true;
    unstarted_[i] = nullptr;
    c->start();
  }
  std::erase_if(unstarted_, [](Component* c) { return c == nullptr || c->started_ || c->gameObject().isDestroyed(); });
}

void Scene::fixedStep() {
  time_.inFixedStep = true;
  physics_.beforeStep();
  const size_t count = steppers_.size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = steppers_[i];
    if (c->started_ && !c->gameObject().isDestroyed() && runnable(c)) c->fixedUpdate(time_.fixedDeltaTime);
  }
  physics_.beforeStep();  // what the step's work moved or created
  physics_.step(time_.fixedDeltaTime);
  ++time_.stepCount;
  time_.inFixedStep = false;
}

void Scene::frame(float realDt) {
  startPending();
  const float dt = realDt * time_.timeScale;
  time_.realTime += realDt;
  time_.deltaTime = dt;
  const double frameEnd = time_.time + dt;
  accumulator_ += dt;
  while (accumulator_ + kStepSlack >= time_.fixedDeltaTime && time_.fixedDeltaTime > 0) {
    accumulator_ -= time_.fixedDeltaTime;
    time_.time += time_.fixedDeltaTime;  // a step sees the game time at its end
    fixedStep();
  }
  time_.time = frameEnd;
  const size_t count = updaters_.size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = updaters_[i];
    if (c->started_ && !c->gameObject().isDestroyed() && runnable(c)) c->update(dt);
  }
  scheduler_.run(time_.time);
  runDelayedDestroys();
  flushDestroyed();
  ++time_.frameCount;
}

void Scene::runDelayedDestroys() {
  for (size_t i = 0; i < delayed_.size();) {
    if (delayed_[i].due <= time_.time) {
      GameObject* o = ObjectTable::resolve(delayed_[i].id);
      delayed_.erase(delayed_.begin() + static_cast<long>(i));
      if (o) destroy(*o);
    } else {
      ++i;
    }
  }
}

void Scene::flushDestroyed() {
  if (toFree_.empty()) return;
  std::vector<GameObject*> batch;
  batch.swap(toFree_);
  // Only roots of destroyed subtrees are handled; their children go with them.
  std::erase_if(batch, [](GameObject* o) {
    const Transform* parent = o->transform().parent();
    return parent && parent->gameObject().isDestroyed();
  });
  // onDestroy of every component below each root, deepest objects last like the tree order; an object moved under
  // a root since its destroy is freed with it, so it is marked too and leaves the lists below
  std::vector<GameObject*> stack;
  for (GameObject* o : batch) {
    stack.push_back(o);
    while (!stack.empty()) {
      GameObject* g = stack.back();
      stack.pop_back();
      g->destroyed_ = true;
      for (const auto& c : g->components()) {
        if (c->awoken_) c->onDestroy();
        scheduler_.drop(c.get());
      }
      for (Transform* t : g->transform().children()) stack.push_back(&t->gameObject());
    }
  }
  auto gone = [](Component* c) { return c->gameObject().isDestroyed(); };
  std::erase_if(live_, gone);
  std::erase_if(updaters_, gone);
  std::erase_if(steppers_, gone);
  std::erase_if(unstarted_, [](Component* c) { return c && c->gameObject().isDestroyed(); });
  std::erase_if(unawoken_, [](Component* c) { return c && c->gameObject().isDestroyed(); });
  for (GameObject* o : batch) {
    Transform* parent = o->transform().parent();
    if (!parent) continue;
    GameObject& p = parent->gameObject();
    auto& sib = parent->children_;
    sib.erase(std::find(sib.begin(), sib.end(), &o->transform()));
    std::erase_if(p.owned_, [o](const std::unique_ptr<GameObject>& u) { return u.get() == o; });
  }
}

}  // namespace ballast

