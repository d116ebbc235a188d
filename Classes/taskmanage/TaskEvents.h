#ifndef VELKOR_TASKMANAGE_TASKEVENTS_H
#define VELKOR_TASKMANAGE_TASKEVENTS_H

// Every task event id, the one place they are written. An id means a step of
// one exchange; the tasks that wait for it say what they do on it. Several
// task families share an id (68 starts every friend-list task), and a few ids
// are posted with data items, named beside them.

#include <cstdint>

using TASK_EVENT = int32_t;

// Every task that may end on a lost connection ends.
constexpr TASK_EVENT kEventEndRequestTasks = 2;

// ---- sign-in ----
constexpr TASK_EVENT kEventLoginAccount = 7;        // items: text, text, int* login kind
constexpr TASK_EVENT kEventLoginServer = 8;         // remember the server, resolve its host
constexpr TASK_EVENT kEventLoginResolved = 9;       // the lookup ended: connect or report
constexpr TASK_EVENT kEventLoginNewPlayer = 10;     // nickname scene
constexpr TASK_EVENT kEventLoginNicknameDone = 11;  // role choice, then as 13
constexpr TASK_EVENT kEventLoginAwaitServer = 13;   // busy layer and time-out while the server answers
constexpr TASK_EVENT kEventLoginEnter = 14;         // loading scene of home
constexpr TASK_EVENT kEventLoginReady = 15;         // as 14, after the busy state ends

// ---- card lists: count, first page, next page, shown ----
constexpr TASK_EVENT kEventGeneralCount = 16;
constexpr TASK_EVENT kEventGeneralFirstPage = 17;
constexpr TASK_EVENT kEventGeneralNextPage = 18;
constexpr TASK_EVENT kEventGeneralShown = 19;
constexpr TASK_EVENT kEventEffectListsStored = 20;  // no task waits for 20, 27, 29, 30
constexpr TASK_EVENT kEventEquipCount = 21;
constexpr TASK_EVENT kEventEquipFirstPage = 22;
constexpr TASK_EVENT kEventEquipNextPage = 23;
constexpr TASK_EVENT kEventEquipWornPass = 24;
constexpr TASK_EVENT kEventEquipStatusShown = 25;
constexpr TASK_EVENT kEventSkillCountStored = 27;
constexpr TASK_EVENT kEventSkillPageStored = 29;
constexpr TASK_EVENT kEventSkillStatusStored = 30;
constexpr TASK_EVENT kEventFormationCount = 31;
constexpr TASK_EVENT kEventFormationFirstPage = 32;
constexpr TASK_EVENT kEventFormationNextPage = 33;
constexpr TASK_EVENT kEventFormationShown = 34;

// ---- line-up, star-up and evolution ----
constexpr TASK_EVENT kEventChangeGeneralSend = 35;
constexpr TASK_EVENT kEventChangeGeneralDone = 36;
constexpr TASK_EVENT kEventUpstarRequest = 44;
constexpr TASK_EVENT kEventUpstarDone = 45;
constexpr TASK_EVENT kEventEvolutionRequest = 46;
constexpr TASK_EVENT kEventEvolutionNewCards = 47;
constexpr TASK_EVENT kEventEvolutionDone = 48;

// ---- chapters ----
constexpr TASK_EVENT kEventChapterOpen = 37;
constexpr TASK_EVENT kEventChapterStars = 38;
constexpr TASK_EVENT kEventChapterStarsStored = 39;
constexpr TASK_EVENT kEventChapterLevels = 40;
constexpr TASK_EVENT kEventChapterLevelsStored = 41;
constexpr TASK_EVENT kEventChapterRewardsStored = 42;
constexpr TASK_EVENT kEventChapterSwept = 43;

// ---- materials and rivals ----
constexpr TASK_EVENT kEventMaterialList = 49;
constexpr TASK_EVENT kEventMaterialHolders = 51;   // item: material template id
constexpr TASK_EVENT kEventMaterialRob = 53;       // items: player id, nickname, material id
constexpr TASK_EVENT kEventMaterialCombine = 55;   // items: two values
constexpr TASK_EVENT kEventRivalShown = 57;        // item: the rival's power figure
constexpr TASK_EVENT kEventRivalChallenge = 58;    // item: the rival's id (a rival list dialog)
constexpr TASK_EVENT kEventRivalFightNow = 100004;       // item: the rival's id (cool-down bought)
constexpr TASK_EVENT kEventRivalChallengeRow = 100005;   // item: the rival's id (an arena row)

// ---- items, reload, badges ----
constexpr TASK_EVENT kEventItemsRequest = 60;
constexpr TASK_EVENT kEventItemsStored = 61;
constexpr TASK_EVENT kEventReloadStart = 62;       // item: int* ticks before the first reload
constexpr TASK_EVENT kEventReloadPoll = 63;
constexpr TASK_EVENT kEventReloadCompare = 64;
constexpr TASK_EVENT kEventReloadStop = 65;
constexpr TASK_EVENT kEventBadge = 66;             // item: the badge entry id
constexpr TASK_EVENT kEventBadgeScreenGone = 67;

// ---- friend lists, server time, month card ----
constexpr TASK_EVENT kEventFriendPage = 68;
constexpr TASK_EVENT kEventFriendListStored = 69;
constexpr TASK_EVENT kEventGiftStateStored = 70;
constexpr TASK_EVENT kEventServerTimeAsked = 71;
constexpr TASK_EVENT kEventServerTimeArrived = 72;
constexpr TASK_EVENT kEventMonthCardAsked = 73;
constexpr TASK_EVENT kEventMonthCardStored = 74;

// ---- the busy state ----
constexpr TASK_EVENT kEventBusyLock = 100000;      // item: the scene to cover
constexpr TASK_EVENT kEventRequestTimeout = 100001;
constexpr TASK_EVENT kEventSignOut = 100002;
constexpr TASK_EVENT kEventReplySeen = 100003;

#endif
