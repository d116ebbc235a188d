// Skill presentation queries: the battle playback's frames, sprites, run
// phases and delays. The skill scripts answer through their bound tables,
// which the queries copy into the playback's own records.
#include <algorithm>

#include "data/LocalInfo.h"
#include "data/LocalInfoQuery.h"
#include "data/bindings/clientInfo.h"

using namespace velkor::query;
using velkor::CLocalInfo;

namespace {
// The format is empty, so the delay table is asked with no arguments; the other scripts take the
// skill id as one integer.
constexpr Script kActionDelay{"skillresourcesbll.lua", "actiondelayconfig", ""};
constexpr Script kSkillAnimation{"skillbll.lua", "getSkill_animation", "%d"};
constexpr Script kResources{"skillresourcesbll.lua", "getResources", "%d"};
constexpr Script kFrame{"skillresourcesbll.lua", "getSkill_Frame", "%d"};
constexpr Script kRun{"skillresourcesbll.lua", "getSkill_Run", "%d"};
// The scripts give times in milliseconds and anchors in percent; these two constants turn them
// into seconds and fractions.
constexpr float kMillisecondsPerSecond = 1000.0f;
constexpr float kPercent = 100.0f;
// The run record's shape is six phases of five steps each, and all of them are copied whatever the
// script filled.
constexpr int kPhases = 6;
constexpr int kSteps = 5;

// Milliseconds as seconds: 1500 gives 1.5f and 0 gives 0.0f.
float seconds(int32_t milliseconds) { return static_cast<float>(milliseconds) / kMillisecondsPerSecond; }
}  // namespace

// Four delays are turned into seconds; on a failed call the array is left as it was and -1 is
// returned.
int CLocalInfo::actiondelayconfig(float delays[4]) {
    auto r = ask<4>(kActionDelay);
    if (!r) return -1;
    for (int i = 0; i < 4; ++i) delays[i] = seconds((*r)[i]);
    return 0;
}

// The script's first result, or -1 when the call fails.
int CLocalInfo::getSkill_animation(int skill) { return number(kSkillAnimation, skill); }

// The script fills the bound effect table, and only its first entry is read. Frames are appended,
// so frames already in the vector stay. A count outside the frame array is clamped: 12 against 8
// frames gives 8, and -1 gives 0.
int CLocalInfo::getResources(int skill, std::vector<SCRIPT_DATA>& frames) {
    if (!row(kResources, skill)) return -1;
    const effectAction& a = g_effectAction[0];
    const int count = clampCount(a.count, static_cast<int>(std::size(a.frames)), "effectAction.count");
    for (int i = 0; i < count; ++i) {
        const actionFrame& f = a.frames[i];
        frames.push_back({f.move_x, f.move_y, f.rotate, f.scale_x, f.scale_y, f.alpha});
    }
    return 0;
}

int CLocalInfo::getSkill_Frame(int skill, SKILL_SPRITE& sprite) {
    if (!row(kFrame, skill)) return -1;
    // Delays of the levels the record held before are zeroed first, bounded by its earlier count
    // clamped to the array. This way a skill with fewer levels leaves no stale delays behind.
    const int levels = static_cast<int>(std::size(sprite.levels));
    for (int i = 0; i < std::clamp(sprite.count, 0, levels); ++i)
        std::fill(std::begin(sprite.levels[i].delaytime), std::end(sprite.levels[i].delaytime), 0.0f);
    const effectSprite& s = g_effectSprite[0];
    sprite.type = s.type;
    // The new level count comes from the script and is clamped to the record's level array before
    // it bounds the copy below.
    sprite.count = clampCount(s.level_count, levels, "effectSprite.level_count");
    for (int i = 0; i < sprite.count; ++i) {
        const effectInfo& in = s.level_skill[i];
        SKILL_SPRITE_LEVEL& out = sprite.levels[i];
        out.wait = in.wait;
        out.action_tid = in.action_tid;
        out.frame_count = in.frame_count;
        // Frame names are cut on a character boundary to fit the record's buffer.
        copyField(out.frame_name, in.frame_name, "SKILL_SPRITE_LEVEL.frame_name");
        out.loop_count = in.loop_count;
        // Anchors arrive as percent: 50 gives 0.5f.
        out.anchor_x = static_cast<float>(in.anchor_x) / kPercent;
        out.anchor_y = static_cast<float>(in.anchor_y) / kPercent;
        out.cb_left = in.cb_left;
        out.cb_right = in.cb_right;
        out.opacity = in.opacity;
        out.direction = in.direction;
        out.isTurn = in.isTurn;
        // A first delay of 0 means the waves follow one another at once.
        for (int j = 0; j < 9; ++j) out.delaytime[j] = in.delaytime[0] != 0 ? seconds(in.delaytime[j]) : 0.0f;
    }
    return 0;
}

int CLocalInfo::getSkill_Run(int skill, SKILL_RUN_PHASE phases[6]) {
    // Cleared first, so a script that fills fewer phases leaves the rest empty.
    for (effectPlay& p : g_effectPlay) p = effectPlay{};
    // The script answers by filling the bound phase table, and its result is used only as success
    // or failure.
    if (!row(kRun, skill)) return -1;
    // All six phases are copied; phases the script left alone come through as the cleared
    // defaults.
    for (int i = 0; i < kPhases; ++i) {
        const effectPlay& in = g_effectPlay[i];
        SKILL_RUN_PHASE& out = phases[i];
        out.control = in.control;
        out.isJump = in.isJump;
        for (int j = 0; j < kSteps; ++j) {
            out.tid[j] = in.tid[j];
            out.wait[j] = in.wait[j];
            copyField(out.sound[j], in.sound[j], "SKILL_RUN_PHASE.sound");
            out.shake[j] = in.shake[j];
        }
    }
    return 0;
}
