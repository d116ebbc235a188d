#ifndef VELKOR_TASKMANAGE_TASKNETEVENT_H
#define VELKOR_TASKMANAGE_TASKNETEVENT_H

// What the player sees of a pending request: task event 100000 puts the
// full-screen busy layer over the asking scene, 100003 (a reply was seen)
// takes it away and cancels the time-out, 100001 (the time-out) closes the
// session, ends the request tasks and reports the failure, 100002 (sign-out)
// ends the request tasks and reports it. The task never finishes.

#include "taskmanage/TaskManage.h"

class gameScene;

// The busy layer as the busy task drives it; one for the whole process.
class BusyLayer {
public:
    virtual ~BusyLayer() = default;
    virtual bool hasParent() const = 0;
    // Adds the layer to the scene (z-order 3) and starts the busy indicator.
    virtual void showOn(gameScene* scene) = 0;
    // Stops the indicator and removes the layer from its parent, if any.
    virtual void hide() = 0;
};

// Until the scene framework supplies the real layer, one that only
// remembers the scene it covers.
class SceneBusyLayer : public BusyLayer {
public:
    bool hasParent() const override { return m_parent != nullptr; }
    void showOn(gameScene* scene) override { m_parent = scene; }
    void hide() override { m_parent = nullptr; }
    gameScene* parent() const { return m_parent; }

private:
    gameScene* m_parent = nullptr;
};

class CTaskNetEvent : public CTaskHandle {
public:
    ~CTaskNetEvent() override;
    // Registers the task unless one is registered already; returns it.
    static CTaskNetEvent* autoSetup();
    // The process's busy layer (created with the first task).
    static BusyLayer* busyLayer();
    // Replaces the busy layer; the task does not own it.
    static void setBusyLayer(BusyLayer* layer);

    void upData(CTaskEvent& event) override;

private:
    CTaskNetEvent();

    gameScene* m_scene = nullptr;  // the scene of the last busy lock
};

#endif
