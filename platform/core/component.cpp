#include "platform/core/component.h"

#include <algorithm>

#include "platform/core/text.h"

namespace quelm {

Component::Component(Component* owner, std::string name) : owner_(owner), name_(std::move(name)) {}

Component::~Component() { destroyComponents(); }

Component& Component::adopt(std::unique_ptr<Component> component) {
    component->owner_ = this;
    components_.push_back(std::move(component));
    return *components_.back();
}

bool Component::free(Component& component) {
    auto it = std::find_if(components_.begin(), components_.end(),
                           [&](const auto& c) { return c.get() == &component; });
    if (it == components_.end()) return false;
    std::unique_ptr<Component> doomed = std::move(*it);
    components_.erase(it);
    doomed->beforeDestruction();
    componentFreed(*doomed);
    doomed.reset();
    return true;
}

void Component::destroyComponents() {
    while (!components_.empty()) {
        std::unique_ptr<Component> doomed = std::move(components_.back());
        components_.pop_back();
        doomed->beforeDestruction();
        componentFreed(*doomed);
        doomed.reset();
    }
}

std::vector<Component*> Component::components() const {
    std::vector<Component*> out;
    out.reserve(components_.size());
    for (const auto& c : components_) out.push_back(c.get());
    return out;
}

Component* Component::findComponent(const std::string& name) const {
    for (const auto& c : components_)
        if (SameText(c->name(), name)) return c.get();
    return nullptr;
}

}  // namespace quelm
