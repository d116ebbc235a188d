/*
 * Implements the recycled-row list. CMove is the scrolled content node holding a fixed pool of
 * rows, and CGameList is the clipping frame that turns forwarded touches into calls on it.
 * m_endIndex is one past the last data index held by the pool, so the pool covers firstIndex() up
 * to m_endIndex. rowFor finds a row's node as index mod pool size, and placeRow puts it at -(index
 * * row height). moveBy recycles rows as the content scrolls, and stays frozen while expand has a
 * panel open.
 */
#include "framework/GameList.h"

#include <algorithm>

#include "CCDirector.h"
#include "CCTouch.h"
#include "CCTouchDispatcher.h"
#include "framework/CreateNode.h"

using namespace cocos2d;

namespace velkor {

namespace {

int truncated(float v) { return static_cast<int>(v); }

}  // namespace

// ---- content node ----

CGameList::CMove* CGameList::CMove::create(IListItem** rows, unsigned int count, int rowHeight) {
    return createNode<CMove>(rows, count, rowHeight);
}

// Rejects a null or empty pool or a row height below 1. Row i starts at y = -(i * row height), and
// m_endIndex stays 0 until load runs.
bool CGameList::CMove::init(IListItem** rows, unsigned int count, int rowHeight) {
    if (!CCNode::init() || !rows || count == 0 || rowHeight <= 0) return false;
    m_endIndex = 0;
    m_rowHeight = static_cast<unsigned int>(rowHeight);
    for (unsigned int i = 0; i < count; ++i) {
        rows[i]->setPositionY(-static_cast<float>(i * m_rowHeight));
        addChild(rows[i]);
        m_rows.push_back(rows[i]);
    }
    IListItem::setLockFlag(true);
    return true;
}

// With 6 rows and m_endIndex 10 the pool holds indices 4 to 9; the result never drops below 0.
int CGameList::CMove::firstIndex() const { return std::max(m_endIndex - poolSize(), 0); }

void CGameList::CMove::placeRow(IListItem* row, int index) const {
    row->setPositionY(-static_cast<float>(index) * static_cast<float>(m_rowHeight));
}

void CGameList::CMove::moveBy(int dy) {
    if (m_expanded) return;
    const int y = truncated(getPositionY()) + dy;
    if (y < 0) {
        setPositionY(static_cast<float>(y));
        return;
    }
    const int n = poolSize();
    // Rows 100 high, 6 in the pool, y = 250: rows 2 to 7 are needed and newEnd is 8.
    int newEnd = static_cast<int>(static_cast<unsigned int>(y) / m_rowHeight) + n;
    // Scrolling back reloads the rows that reappear at the top. From end 10 to 8, k = 10 and 9
    // reload indices 3 and 2; these loads are not checked.
    if (newEnd < m_endIndex) {
        for (int k = m_endIndex; k >= newEnd + 1; --k) {
            const int index = k - n - 1;
            IListItem* row = rowFor(index);
            row->load(index);
            placeRow(row, index);
        }
    } else {
        for (int j = m_endIndex; j < newEnd; ++j) {
            IListItem* row = rowFor(j);
            // The first failing load marks the end of the data and stops m_endIndex there.
            if (!row->load(j)) {
                newEnd = j;
                break;
            }
            placeRow(row, j);
        }
    }
    m_endIndex = newEnd;
    setPositionY(static_cast<float>(y));
}

void CGameList::CMove::load() {
    const int n = poolSize();
    if (m_endIndex < n) m_endIndex = n;
    // A failing load hides the slot and lowers the end while i stays, so the next pass tries one
    // index lower. With 6 rows and 4 items, indices 5 and 4 fail, m_endIndex becomes 4, and
    // indices 3 to 0 load.
    for (int i = 1; i <= n;) {
        const int index = m_endIndex - i;
        if (index < 0) break;
        IListItem* row = rowFor(index);
        if (row->load(index)) {
            placeRow(row, index);
            row->setVisible(true);
            ++i;
        } else {
            --m_endIndex;
            row->setVisible(false);
        }
    }
}

// Reloads each slot in place starting from firstIndex and shows only the rows whose load succeeds;
// the end becomes firstIndex plus their count.
void CGameList::CMove::refresh() {
    const int first = firstIndex();
    int loaded = 0;
    for (int i = 0; i < poolSize(); ++i) {
        IListItem* row = rowFor(first + i);
        const bool has = row->load(first + i);
        row->setVisible(has);
        if (has) ++loaded;
    }
    m_endIndex = first + loaded;
}

void CGameList::CMove::touchItem(int x, int y) {
    // x and y are relative to the list's top-left corner. Minus the content position they become
    // content coordinates, where a row spans from its y down one row height.
    const int yy = truncated(static_cast<float>(y) - getPositionY());
    const int xx = truncated(static_cast<float>(x) - getPositionX());
    const int first = firstIndex();
    const int rh = static_cast<int>(m_rowHeight);
    for (int i = 0; i < poolSize() && i <= m_endIndex; ++i) {
        IListItem* row = rowFor(first + i);
        const int top = truncated(row->getPositionY());
        // Edges are exclusive and hidden rows are skipped. Rows 100 high, content at 250 and a
        // touch at -300 give yy = -550, inside row 5 (-500 to -600).
        if (top > yy && top - rh < yy && row->isVisible()) {
            row->onTouch(first + i, truncated(static_cast<float>(xx) - row->getPositionX()),
                         truncated(static_cast<float>(yy) - row->getPositionY()));
            return;
        }
    }
}

void CGameList::CMove::expand(int y, int height) {
    const int yy = truncated(static_cast<float>(y) - getPositionY());
    const int first = firstIndex();
    const int rh = static_cast<int>(m_rowHeight);
    bool collapsing = false;
    bool found = false;
    for (int i = 0; i < poolSize() && i <= m_endIndex; ++i) {
        // A tap while a panel is open closes it, and the content drops back by the shift taken
        // when it opened.
        if (m_expanded) {
            if (m_shift < 0) {
                setPositionY(getPositionY() + static_cast<float>(m_shift));
                m_shift = 0;
            }
            if (m_pExpansion) m_pExpansion->removeFromParentAndCleanup(true);
            m_pExpansion = nullptr;
            collapsing = true;
            found = true;
            break;
        }
        IListItem* row = rowFor(first + i);
        const int top = truncated(row->getPositionY());
        if (!(top > yy && top - rh < yy)) continue;
        CCNode* panel = CCNode::create();
        if (!row->expand(first + i, panel)) return;
        // This is the panel's bottom in list coordinates plus m_height; when negative, the content
        // rises by that much. m_height 500, content 0, row top -300, rows 100, panel 200: bottom
        // -600, shift -100, content moves to 100.
        m_shift = m_height < 0 ? 0 : truncated(getPositionY()) + m_height + top - rh - height;
        if (m_shift < 0) setPositionY(getPositionY() - static_cast<float>(m_shift));
        m_expandedIndex = first + i;
        panel->setPosition(ccp(0, -static_cast<float>(rh)));
        row->addChild(panel);
        m_pExpansion = panel;
        found = true;
        break;
    }
    if (!found) return;
    // Later rows move down by the panel height on opening and back up on closing. moveBy is frozen
    // in between, so the pool and firstIndex are the same both times.
    for (int j = 0; j < poolSize() && j <= m_endIndex; ++j) {
        if (first + j <= m_expandedIndex) continue;
        IListItem* row = rowFor(first + j);
        row->setPositionY(row->getPositionY() + static_cast<float>(collapsing ? height : -height));
    }
    m_expanded = !m_expanded;
}

// Clears the flag and drops the panel, but moves no rows and does not undo the shift.
void CGameList::CMove::unexpand() {
    m_expanded = false;
    if (!m_pExpansion) return;
    m_pExpansion->removeFromParentAndCleanup(true);
    m_pExpansion = nullptr;
}

// ---- list ----

bool CGameList::initWithSize(int width, int height) {
    if (!CGameMask::initWithSize(width, height)) return false;
    m_clipWidth = width;
    m_clipHeight = height;
    m_inertia = kInertia;
    m_moveLock = false;
    setAnchorPoint(ccp(0, 1));
    return true;
}

void CGameList::onEnter() {
    CGameMask::onEnter();
    CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, 0, false);
}

void CGameList::onExit() {
    CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
    CGameMask::onExit();
}

bool CGameList::ccTouchBegan(CCTouch*, CCEvent*) { return true; }

void CGameList::ccTouchEnded(CCTouch* touch, CCEvent*) {
    if (m_expansionHeight != 0) expandAt(touch->getLocation(), static_cast<int>(m_expansionHeight));
}

void CGameList::onTouchBegan(const CCPoint& location) {
    const CCPoint anchor = getAnchorPoint();
    const CCRect rect(getPositionX() - anchor.x * static_cast<float>(m_clipWidth),
                      getPositionY() - anchor.y * static_cast<float>(m_clipHeight), static_cast<float>(m_clipWidth),
                      static_cast<float>(m_clipHeight));
    const bool inside = location.x >= rect.getMinX() && location.x <= rect.getMaxX() &&
                        location.y >= rect.getMinY() && location.y <= rect.getMaxY();
    // The item lock flag is set when a touch begins outside the clip rectangle and cleared when it
    // begins inside.
    IListItem::setLockFlag(!inside);
}

bool CGameList::onTouchMoved(int dy) {
    if (!m_moveLock && m_pMove) m_pMove->moveBy(dy);
    return false;
}

bool CGameList::insideList(const CCPoint& location) {
    const float x = getPositionX(), y = getPositionY();
    return !(location.x < x || location.x > x + static_cast<float>(m_clipWidth) || location.y > y ||
             location.y < y - static_cast<float>(m_clipHeight));
}

bool CGameList::onTouchEnded(const CCPoint& location) {
    if (!insideList(location) || !m_pMove) return false;
    m_pMove->touchItem(truncated(location.x - getPositionX()), truncated(location.y - getPositionY()));
    return true;
}

bool CGameList::expandAt(const CCPoint& location, int height) {
    if (!insideList(location) || !m_pMove) return false;
    m_pMove->expand(truncated(location.y - getPositionY()), height);
    return true;
}

int CGameList::getScrollY() { return m_pMove ? truncated(m_pMove->getPositionY()) : 0; }

void CGameList::getListRect(CCRect& out) {
    out = CCRect(getPositionX(), getPositionY() - static_cast<float>(m_clipHeight), static_cast<float>(m_clipWidth),
                 static_cast<float>(m_clipHeight));
}

void CGameList::load() {
    if (m_pMove) m_pMove->load();
}

void CGameList::unexpand() {
    if (m_pMove) m_pMove->unexpand();
}

void CGameList::setLocked(bool lock) {
    if (lock) {
        m_moveLock = true;
        return;
    }
    if (!m_moveLock) return;
    // Zero inertia stops the host's coasting at once; kUnlockDelay seconds later, unlock lifts the
    // move lock and restores the inertia.
    m_inertia = 0;
    scheduleOnce(schedule_selector(CGameList::unlock), kUnlockDelay);
}

void CGameList::unlock(float) {
    m_inertia = kInertia;
    m_moveLock = false;
}

}  // namespace velkor
