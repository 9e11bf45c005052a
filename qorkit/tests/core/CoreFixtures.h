// Small components and objects that record what the scene graph does to them.
#pragma once

#include <functional>
#include <string>

#include "qorkit/QORObject.h"
#include "qorkit/components/QORComponent.h"

namespace coretest {

struct Counting : qorkit::components::QORComponent {
    int addedCalls = 0, removedCalls = 0, updates = 0;
    std::string* log = nullptr;
    std::string tag;
    std::function<void()> onUpdate;
    void added() override { ++addedCalls; }
    void removed() override { ++removedCalls; }
    void update(double dt) override {
        QORComponent::update(dt);
        ++updates;
        if (log) *log += tag;
        if (onUpdate) onUpdate();
    }
};

struct UniqueThing : qorkit::components::QORComponent {
    UniqueThing() { unique = true; }
};

struct CountingObject : qorkit::QORObject {
    int addedCalls = 0, removedCalls = 0;
    std::string* log = nullptr;
    std::string tag;
    std::function<void()> onUpdate;
    void added() override { ++addedCalls; }
    void removed() override { ++removedCalls; }
    void update(double dt) override {
        QORObject::update(dt);
        if (log) *log += tag;
        if (onUpdate) onUpdate();
    }
};

template <class T = Counting>
qorkit::Ref<T> component(int priority = 0, std::string tag = "") {
    auto c = qorkit::make<T>();
    c->priority = priority;
    if constexpr (requires { c->tag; }) c->tag = std::move(tag);
    return c;
}

}  // namespace coretest
