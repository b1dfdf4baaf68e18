#pragma once
// The set of services (store, HTTP, ads, analytics, physics world, renderer…) a game gets
// from the engine and the platform, looked up by type. The app fills it at start-up;
// tests fill it with fakes.
#include <memory>
#include <unordered_map>
#include <utility>

namespace engine {

class Services {
 public:
  /// Registers a service that someone else owns.
  template <class T>
  void Provide(T* service) {
    entries_[Key<T>()] = Entry{service, nullptr};
  }
  /// Registers a service and keeps it alive as long as the engine.
  template <class T>
  T& Own(std::unique_ptr<T> service) {
    T* raw = service.get();
    entries_[Key<T>()] = Entry{raw, std::shared_ptr<void>(std::move(service))};
    return *raw;
  }
  /// The service of type T, or null when none was registered.
  template <class T>
  T* Get() const {
    auto it = entries_.find(Key<T>());
    return it == entries_.end() ? nullptr : static_cast<T*>(it->second.service);
  }
  /// Drops every service, owned ones first destroyed in no particular order.
  void Clear() { entries_.clear(); }
  template <class T>
  void Remove() {
    entries_.erase(Key<T>());
  }

 private:
  struct Entry {
    void* service = nullptr;
    std::shared_ptr<void> owned;
  };
  template <class T>
  static const void* Key() {
    static const char tag = 0;
    return &tag;
  }
  std::unordered_map<const void*, Entry> entries_;
};

}  // namespace engine
