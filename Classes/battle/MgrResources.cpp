/*
 * Keeps the battle's skill-effect sheets in a singleton made on first use. initSkillResources
 * lists the built-in sheet names, addSkillResource maps a skill to its animation's sheet and
 * queues that sheet's file names once, and loadResource loads one queued entry into the frame
 * helper and gives its sheet a retained batch node. A sheet is found by matching the animation id
 * against the "_"-separated pieces of each name, and the first match wins. attachTo and detachAll
 * move only queued, loaded batch nodes in and out of a parent, and the destructor releases them
 * and unloads all frames. CSkillSheetLoader forwards to the manager, starting each loading from a
 * fresh one.
 */
#include "battle/MgrResources.h"

#include <cstdio>
#include <cstring>
#include <string_view>

#include "CCSpriteBatchNode.h"
#include "data/GameInfo.h"
#include "tcpengine/util/log.h"

using namespace cocos2d;

namespace velkor {

namespace {

// The one manager; null until getInstance, and null again after destroyInstance.
CMgrResources* s_manager = nullptr;

// Base names of the sheets, in lookup order; each name is also the stem of its ".plist" and
// ".pvr.ccz" files.
constexpr char kSheetNames[][64] = {
    "6001_6002",      "6016_6017",      "6009_6019_6025", "6020_6024",      "6013_6022",      "6018_6021",
    "6006_6023",      "6003_6007",      "6004_6005",      "6014_6026",      "6012_6015",      "6008_6027",
    "6800_6801_6803", "6802_6804_6011", "6805_6806_6807", "6811_6812",
};

// Whether one of the "_"-separated pieces of the name equals the id as a
// whole, so 601 is not found in "6001_6002".
bool sheetHolds(std::string_view name, std::string_view id) {
    // Each pass compares the piece before the next "_" (or the whole rest when none is left), then
    // drops that piece and its separator. For "6800_6801_6803" and "6801": "6800" fails, the rest
    // becomes "6801_6803", and "6801" matches.
    while (true) {
        const std::size_t cut = name.find('_');
        if (name.substr(0, cut) == id) return true;
        // Checked after the comparison, so the last piece, which has no "_" after it, is still
        // compared; substr with npos gives the whole rest.
        if (cut == std::string_view::npos) return false;
        name.remove_prefix(cut + 1);
    }
}

}  // namespace

CMgrResources* CMgrResources::getInstance() {
    if (!s_manager) s_manager = new CMgrResources();
    return s_manager;
}

void CMgrResources::destroyInstance() {
    delete s_manager;
    s_manager = nullptr;
}

CMgrResources::~CMgrResources() {
    // Only queued sheets can hold a batch node retained by loadResource, so each is released here
    // once.
    for (SKILL_RESOURCES& sheet : m_sheets) {
        if (sheet.queued && sheet.batch) sheet.batch->release();
    }
    m_frames.unloadAll(true);
}

bool CMgrResources::initSkillResources() {
    for (const char* name : kSheetNames) {
        SKILL_RESOURCES sheet;
        // snprintf cuts an over-long name to the buffer rather than writing past it.
        std::snprintf(sheet.name, sizeof sheet.name, "%s", name);
        m_sheets.push_back(sheet);
    }
    return true;
}

int CMgrResources::findSheet(int animationId) const {
    char id[64];
    // The id as decimal text, so it can be compared piece by piece with the sheet names.
    std::snprintf(id, sizeof id, "%d", animationId);
    for (std::size_t i = 0; i < m_sheets.size(); ++i) {
        if (sheetHolds(m_sheets[i].name, id)) return static_cast<int>(i);
    }
    return -1;
}

bool CMgrResources::addSkillResource(int skillId) {
    const int i = findSheet(GameInfo::getInstance()->getSkill_animation(skillId));
    if (i < 0) return false;
    SKILL_RESOURCES& sheet = m_sheets[static_cast<std::size_t>(i)];
    // The queued flag keeps a sheet wanted by several skills to one queue entry, so size() counts
    // each sheet once.
    if (!sheet.queued) {
        sheet.queued = true;
        NAME_RESOURCES entry;
        std::snprintf(entry.texture, sizeof entry.texture, "%s.pvr.ccz", sheet.name);
        std::snprintf(entry.plist, sizeof entry.plist, "%s.plist", sheet.name);
        // The sheet's index lets loadResource hand the batch node back to the right sheet.
        entry.sheet = i;
        m_queue.push_back(entry);
    }
    return true;
}

bool CMgrResources::loadResource(unsigned i) {
    if (i >= m_queue.size()) return false;
    const NAME_RESOURCES& entry = m_queue[i];
    m_frames.addFrames(entry.plist, entry.texture);
    m_frames.loadAll();
    CCSpriteBatchNode* batch = CCSpriteBatchNode::create(entry.texture);
    // A missing batch node is only logged; the entry still counts as loaded and the call returns
    // true.
    if (!batch) LOGE("skill sheet %s: no batch node", entry.texture);
    ccAssignRetained(m_sheets[static_cast<std::size_t>(entry.sheet)].batch, batch);
    return true;
}

void CMgrResources::attachTo(CCNode* parent, int z) {
    if (!parent) return;
    for (SKILL_RESOURCES& sheet : m_sheets) {
        // Sheets never queued or not yet loaded have no batch node and are left out.
        if (sheet.queued && sheet.batch) parent->addChild(sheet.batch, z);
    }
}

void CMgrResources::detachAll() {
    for (SKILL_RESOURCES& sheet : m_sheets) {
        if (sheet.queued && sheet.batch) sheet.batch->removeFromParent();
    }
}

CCSpriteBatchNode* CMgrResources::getBatchNode(int animationId) const {
    const int i = findSheet(animationId);
    return i < 0 ? nullptr : m_sheets[static_cast<std::size_t>(i)].batch;
}

void CSkillSheetLoader::initSkillResources() {
    // The old manager is destroyed first, so the new battle's queue starts empty, and the replay
    // flag is cleared before the sheets are listed again.
    CMgrResources::destroyInstance();
    GameInfo::getInstance()->setReplayFlag(false);
    CMgrResources::getInstance()->initSkillResources();
}

bool CSkillSheetLoader::addSkillResource(int skillId) { return CMgrResources::getInstance()->addSkillResource(skillId); }
bool CSkillSheetLoader::loadResource(unsigned index) { return CMgrResources::getInstance()->loadResource(index); }
unsigned CSkillSheetLoader::size() { return CMgrResources::getInstance()->size(); }

}  // namespace velkor
