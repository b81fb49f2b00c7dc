/*
 * Keeps components and owned services in one map ordered by serial number, which gives both the
 * order of starting and, read backwards, the order of freeing. A component added before the start
 * waits for it; one added later is woken and started on the spot.
 */
#include "platform/engine/scene.h"

namespace engine {

Scene::Scene(Scheduler& scheduler, RandomSource& random)
    : scheduler_(scheduler), random_(random), tasks_(scheduler) {}

Scene::~Scene() {
  Q_EMIT Closing();
  tasks_.Close();
  for (Component* component : Components()) component->tasks_.Close();
  while (!parts_.empty()) {
    // The part leaves the map first, but its storage lives in this node until the end of the pass,
    // so Remove still has a whole component to work with.
    const auto last = parts_.extract(std::prev(parts_.end()));
    if (Component* component = last.mapped().component) Remove(*component);
  }
}

void Scene::Start() {
  // Set before the first Wake: a component added during these loops is missing from the list taken
  // below, and Adopt wakes and starts it instead.
  if (std::exchange(started_, true)) return;
  const std::vector<Component*> components = Components();
  for (Component* component : components) {
    if (!component->destroyed_) component->Wake();
  }
  for (Component* component : components) {
    if (!component->destroyed_) component->Start();
  }
}

void Scene::SetApplicationFocus(bool focused) {
  for (Component* component : Components()) {
    if (component->awake_ && component->enabled_) component->OnApplicationFocus(focused);
  }
}

void Scene::Adopt(std::shared_ptr<Component> component) {
  component->serial_ = ++last_serial_;
  parts_[last_serial_] = {component.get(), component};
  component->OnAdded();
  // OnAdded may have destroyed the component already, as a second copy of a persistent
  // SceneSingleton does.
  if (!started_ || component->destroyed_) return;
  component->Wake();
  if (!component->destroyed_) component->Start();
}

void Scene::Remove(Component& component) {
  std::erase_if(services_, [&](const auto& entry) { return entry.second.owner == &component; });
  // Find stops giving its services at once, but the component stays in the map until this action
  // runs. A serial that is already gone extracts nothing.
  tasks_.Invoke(0,
                [this, serial = component.serial_] { const auto gone = parts_.extract(serial); });
}

std::vector<Component*> Scene::Components() const {
  std::vector<Component*> components;
  for (const auto& [serial, part] : parts_) {
    if (part.component) components.push_back(part.component);
  }
  return components;
}

}  // namespace engine
