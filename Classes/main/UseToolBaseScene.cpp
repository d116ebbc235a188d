/*
 * Handles using an item from the bag. A tap either opens the item at once, when the player owns at
 * most one, or asks the current scene for a count dialog. Opening asks the item script for the
 * item's kind and matches boxes with keys through the key's second extra value. For single-use
 * items and boxes, the template id and owned count of what the server will consume are stored as
 * the pending use before the request goes out. m_useCount keeps the count of the last opening,
 * even a refused one.
 */
#include "main/UseToolBaseScene.h"

#include "data/GameInfo.h"
#include "tcpengine/session.h"

namespace velkor {

namespace {

constexpr int kUnknownItem = -1;
constexpr int kBox = 6;
constexpr int kKey = 7;
constexpr int kSingleUseA = 9, kSingleUseB = 10;
// The extra value that pairs a key with its box.
constexpr int kPairedItem = 1;
// The key template ids begin this far after their box's.
constexpr int kFirstKeyOffset = 3;

}  // namespace

void CUseToolBaseScene::onUseTool(int index) {
    GameInfo* info = GameInfo::getInstance();
    // Any earlier pending use is cleared first, so a refused use or an untracked kind leaves
    // nothing recorded.
    info->setPendingUseTool(0, 0);
    ToolInfo item;
    info->getToolInfoByIndex(item, index, false);
    // With one or none owned there is no count to choose, so the item goes straight to onOpenBox
    // with a count of 1.
    if (item.ownedCount <= 1) {
        onOpenBox(item, 1);
        return;
    }
    if (gameScene* scene = gameScene::getCurrentScene()) scene->showUseToolDlg(&item);
}

bool CUseToolBaseScene::onOpenBox(ToolInfo item, int count) {
    m_useCount = count;
    GameInfo* info = GameInfo::getInstance();
    ToolOtherInfo extra;
    const int kind = info->getpropsbytid(item.tool_tid, extra);
    ToolInfo sent = item;
    switch (kind) {
        case kUnknownItem: return false;
        case kSingleUseA:
        case kSingleUseB: info->setPendingUseTool(item.tool_tid, item.ownedCount); break;
        case kKey: {
            ToolInfo key;
            info->getToolInfoByTid(key, item.tool_tid);
            if (key.ownedCount < 1) {
                showNotice("请确认是否拥有钥匙！");
                return false;
            }
            ToolInfo box;
            ToolOtherInfo boxExtra;
            // The key's extra value 1 names its box's template id.
            const int boxId = extra.values[kPairedItem];
            if (info->getToolInfoByTid(box, boxId) == -1 || info->getpropsbytid(boxId, boxExtra) != kBox) {
                showNotice("数据有误！");
                return false;
            }
            if (box.ownedCount < count) {
                showNotice("请确认是否拥有足够宝箱！");
                return false;
            }
            // The pending use names the box and its owned count, though the request sends the
            // key's template id.
            info->setPendingUseTool(box.tool_tid, box.ownedCount);
            break;
        }
        case kBox: {
            if (item.ownedCount < 1) {
                showNotice("请确认是否拥有宝箱！");
                return false;
            }
            // The key is the first template after the box that names it; the
            // search ends at the first unknown template or the limit.
            int keyId = 0;
            // For example, a box with template 500 tries templates 503 up to 566 and takes the
            // first whose extra value 1 is 500; it stops early at a template the script does not
            // know.
            for (int offset = kFirstKeyOffset; offset < kFirstKeyOffset + kKeySearchLimit; ++offset) {
                ToolOtherInfo candidate;
                if (info->getpropsbytid(item.tool_tid + offset, candidate) == kUnknownItem) break;
                if (candidate.values[kPairedItem] == item.tool_tid) {
                    keyId = item.tool_tid + offset;
                    break;
                }
            }
            if (keyId == 0) {
                showNotice("数据有误！");
                return false;
            }
            ToolInfo key;
            info->getToolInfoByTid(key, keyId);
            if (key.ownedCount < count) {
                showNotice("请确认是否拥有足够钥匙！");
                return false;
            }
            info->setPendingUseTool(item.tool_tid, item.ownedCount);
            // The request goes out with the key's template id, not the box's.
            sent = key;
            break;
        }
        default: break;
    }
    // The count is narrowed to a short for the request.
    gameScene::beginRequest()->snToUseProps(sent.tool_tid, static_cast<short>(count));
    return true;
}

}  // namespace velkor
