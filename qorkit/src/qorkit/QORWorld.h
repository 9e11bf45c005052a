// A scene: the top-level objects of one screen with its camera, render list, tween manager, audio
// source and world-level components (held by an object that is in the world but not among its
// objects). The game shows and updates one world at a time; screens are subclasses that build their
// content in ready() and drive it in update(). Disposing a world detaches its objects without
// disposing them.
#pragma once

#include "qorkit/QORCamera.h"
#include "qorkit/QOREntity.h"
#include "qorkit/QORGroup.h"
#include "qorkit/QORObject.h"
#include "qorkit/core/QORSignal.h"
#include "qorkit/runtime/Func.h"

namespace qorkit::audio {
class QORAudioSource;
}
namespace qorkit::components {
class QORScriptMachine;
}
namespace qorkit::display::rendering {
class QORRenderList;
}
namespace qorkit::physics {
class QORPhysicsWorld;
}
namespace qorkit::tween {
class QORTween;
}

namespace qorkit {

class QORGame;
class QORScript;

class QORWorld : public QOREntity {
public:
    Ref<QORCamera> camera;
    bool initialised = false;
    Ref<QORGroup> objects;
    QORGame* game = nullptr;
    Ref<display::rendering::QORRenderList> renderList;
    physics::QORPhysicsWorld* physics = nullptr;  // held by the world-component holder
    int backgroundColor = -1;
    Ref<tween::QORTween> tween;
    Ref<audio::QORAudioSource> audio;
    core::QORSignal0 onAdded;
    core::QORSignal0 onRemoved;
    components::QORScriptMachine* _scriptMachine = nullptr;  // held by the world-component holder
    Ref<QORObject> _worldComponents;

    QORWorld();
    ~QORWorld() override;
    void init() override;

    void update(double dt) override;
    void dispose() override;
    virtual void postUpdate(double) {}
    virtual void resize(double, double) {}
    virtual void ready() { initialised = true; }
    virtual void activate() {}
    virtual void deactivate() {}
    // Objects go to the top level, components to the world-component holder.
    virtual void add(QOREntity* entity);
    virtual void addObject(QORObject* object);
    // Objects only: out of the top level when listed, and out of the world in any case.
    virtual void remove(QOREntity* entity);
    virtual bool systemBackButtonActivated() { return true; }
    template <class It>
    void addMany(const It& entities) {
        for (const auto& e : entities) add(&*e);
    }
    template <class It>
    void removeMany(const It& entities) {
        for (const auto& e : entities) remove(&*e);
    }

    QORGame* set_game(QORGame* value);
    // Made on first read, as a world component.
    physics::QORPhysicsWorld* get_physics();
    int set_backgroundColor(int color) { return backgroundColor = color; }

    QORObject* getObjectWithId(int id) const;
    static QORObject* getObjectWithIdFromObjects(const QORGroup& group, int id);
    QORObject* getObjectByName(const std::string& name, bool recursive = false) const;
    template <class T>
    T* getComponent() const { return _worldComponents->getComponent<T>(); }
    void run(const Ref<QORScript>& script, Func<void()> onComplete = nullptr);
};

}  // namespace qorkit
