#ifndef VELKOR_TASKMANAGE_TASKCARDS_H
#define VELKOR_TASKMANAGE_TASKCARDS_H

// The card-list exchanges: a count, then pages of 50 cards, filtered by the
// bag's filter values, then the bag page. Started with the count event
// (16, 21, 31) they begin at page 1; started with the page event (18, 23,
// 33) they fetch the next page.
//
//   generals    16 count, 17 first page, 18 next page, 19 shown
//   equipment   21 count, 22 first page, 23 next page, 24 worn pass and
//               shown, 25 shown
//   formations  31 count, 32 first page, 33 next page, 34 shown

#include "taskmanage/TaskManage.h"

namespace velkor {

class CTaskFatherGetGeneralCards : public CTaskHandle {
public:
    void upData(CTaskEvent& event) override;
    virtual void onSubEvent(CTaskEvent&) {}
};

class CTaskGetGeneralCards : public CTaskFatherGetGeneralCards {
public:
    static CTaskGetGeneralCards* autoSetup();
    void onSubEvent(CTaskEvent& event) override;
};

class CTaskFatherGetEquipCards : public CTaskHandle {
public:
    void upData(CTaskEvent& event) override;
    virtual void onSubEvent(CTaskEvent&) {}
};

class CTaskGetEquipCards : public CTaskFatherGetEquipCards {
public:
    static CTaskGetEquipCards* autoSetup();
    void onSubEvent(CTaskEvent& event) override;
};

class CTaskFatherGetFormationCards : public CTaskHandle {
public:
    void upData(CTaskEvent& event) override;
    virtual void onSubEvent(CTaskEvent&) {}
};

class CTaskGetFormationCards : public CTaskFatherGetFormationCards {
public:
    static CTaskGetFormationCards* autoSetup();
    void onSubEvent(CTaskEvent& event) override;
};

// 35 sends the line-up the running scene holds; 36 ends it.
class CTaskChangGeneral : public CTaskHandle {
public:
    static CTaskChangGeneral* autoSetup();
    void upData(CTaskEvent& event) override;
};

// 44 asks for the generals that can be starred up and ends at once.
class CTaskGetUpstarCard : public CTaskHandle {
public:
    static CTaskGetUpstarCard* autoSetup();
    void upData(CTaskEvent& event) override;
};

// 46 asks for the equipment that can evolve; 47 for the state of new cards.
class CTaskGetEvolutionEquipCard : public CTaskHandle {
public:
    static CTaskGetEvolutionEquipCard* autoSetup();
    void upData(CTaskEvent& event) override;
};

}  // namespace velkor

#endif
