// One running program's components and services. Nothing is shared between scenes unless it is
// handed to both, so a test can run a server and several phones in one process.
#pragma once

#include <QObject>
#include <map>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/random.h"

namespace engine {

class Scene : public QObject {
  Q_OBJECT

 public:
  Scene(Scheduler& scheduler, RandomSource& random);
  // Frees components and owned services in the reverse order of their making.
  ~Scene() override;

  Scheduler& scheduler() const { return scheduler_; }
  RandomSource& random() const { return random_; }
  double Now() const { return scheduler_.Now(); }

  // Makes `T(scene, args...)`. In a started scene it wakes and starts at once.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    auto component = std::make_unique<T>(*this, std::forward<Args>(args)...);
    T& added = *component;
    Adopt(std::move(component));
    return added;
  }

  // Wakes every component, then starts every component, in the order in which they were added.
  void Start();

  // Makes `service` what `Find<Role>` gives. A component is forgotten when it is destroyed;
  // anything else must outlive the scene.
  template <class Role, class T>
  void Provide(T& service) {
    const Component* owner = nullptr;
    if constexpr (std::is_polymorphic_v<T>) owner = dynamic_cast<const Component*>(&service);
    services_[typeid(Role)] = {static_cast<Role*>(&service), owner};
  }

  // Makes `T(args...)`, keeps it as long as the scene, and provides it as `Role`.
  template <class Role, class T = Role, class... Args>
  T& Own(Args&&... args) {
    auto service = std::make_shared<T>(std::forward<Args>(args)...);
    parts_[++last_serial_] = {nullptr, service};
    Provide<Role>(*service);
    return *service;
  }

  template <class Role>
  Role* Find() const {
    const auto found = services_.find(typeid(Role));
    return found == services_.end() ? nullptr : static_cast<Role*>(found->second.object);
  }

  // For what the scene is built to have: its absence is a fault in the scene's assembly.
  template <class Role>
  Role& Get() const {
    Role* service = Find<Role>();
    if (!service) qFatal("The scene has no %s.", typeid(Role).name());
    return *service;
  }

  void SetApplicationFocus(bool focused);
  // Asks whoever runs the scene to end the program.
  void Quit() { Q_EMIT QuitRequested(); }

 Q_SIGNALS:
  void QuitRequested();
  // The scene is about to free its components, the latest first, while all are still whole.
  void Closing();

 private:
  friend class Component;

  struct Part {
    Component* component;
    std::shared_ptr<void> storage;
  };
  struct Service {
    void* object;
    const Component* owner;
  };

  void Adopt(std::shared_ptr<Component> component);
  void Remove(Component& component);
  std::vector<Component*> Components() const;

  Scheduler& scheduler_;
  RandomSource& random_;
  Tasks tasks_;
  std::map<std::uint64_t, Part> parts_;
  std::unordered_map<std::type_index, Service> services_;
  std::uint64_t last_serial_ = 0;
  bool started_ = false;
};

}  // namespace engine
