#pragma once
// Component: a named object with an owner. The owner keeps its components in
// creation order and frees them, in reverse creation order, when it is freed
// itself. A component may also be freed early through its owner.
#include <memory>
#include <string>
#include <vector>

namespace quelm {

class Component {
public:
    explicit Component(Component* owner = nullptr, std::string name = {});
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    Component* owner() const { return owner_; }

    // Creates a component owned by this one and returns it; the owner frees it.
    template <class T, class... Args>
    T& make(Args&&... args) {
        auto object = std::make_unique<T>(this, std::forward<Args>(args)...);
        T& ref = *object;
        adopt(std::move(object));
        return ref;
    }
    // Takes ownership of a component created elsewhere (its owner becomes this).
    Component& adopt(std::unique_ptr<Component> component);
    // Frees an owned component now; false when it is not owned by this one.
    bool free(Component& component);
    // Frees every owned component, last created first.
    void destroyComponents();

    // Owned components in creation order.
    int componentCount() const { return static_cast<int>(components_.size()); }
    Component& component(int index) const { return *components_.at(index); }
    std::vector<Component*> components() const;
    // The owned component with this name (case-insensitive), or nullptr.
    Component* findComponent(const std::string& name) const;

    // Integer tag for the application's own use.
    long tag = 0;

    // Called on a component just before its owner frees it (it is still whole):
    // the place for a component's own destroy notification.
    virtual void beforeDestruction() {}

protected:
    // Called on an owner when a component it owns is being freed: it has left
    // the owned list and is destroyed right after the call returns.
    virtual void componentFreed(Component& component) {}

private:
    Component* owner_;
    std::string name_;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace quelm
