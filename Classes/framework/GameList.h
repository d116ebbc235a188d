#ifndef VELKOR_FRAMEWORK_GAMELIST_H
#define VELKOR_FRAMEWORK_GAMELIST_H

// The vertical list of every list screen: a long series of equal rows shown
// through a small pool of row nodes (height / row height + 2) that are
// recycled as the content scrolls. Row i always sits in pool slot i mod N,
// at y = -(i * row height) inside the content node, whose y is the scroll
// position (0 shows row 0 at the top). The list clips to its rectangle and
// is placed by its top-left corner (anchor (0, 1)).
//
// The list does not scroll by itself. Its host forwards touches: a drag
// sets a speed, and every frame the host moves the list by the speed
// (onTouchMoved), clamps it between 0 and its maximum scroll position, and
// multiplies the speed by the inertia factor. There is no rubber band.
//
// A list built with a non-zero expansion height opens a panel of that
// height under a tapped row (when the row agrees) and closes it at the next
// tap inside the list; the content cannot scroll while a panel is open.

#include <vector>

#include "CCTouchDelegateProtocol.h"
#include "framework/GameMask.h"
#include "framework/ListItem.h"

namespace velkor {

class CGameList : public CGameMask, public cocos2d::CCTouchDelegate {
public:
    static constexpr float kInertia = 0.98f;
    static constexpr float kUnlockDelay = 0.05f;

    class CMove : public cocos2d::CCNode {
    public:
        static CMove* create(IListItem** rows, unsigned int count, int rowHeight);
        virtual bool init(IListItem** rows, unsigned int count, int rowHeight);

        void refresh();
        void load();
        void moveBy(int dy);
        void touchItem(int x, int y);
        void expand(int y, int height);
        void unexpand();
        void setHeight(unsigned int height) { m_height = static_cast<int>(height); }

        int getEndIndex() const { return m_endIndex; }
        bool isExpanded() const { return m_expanded; }
        const std::vector<IListItem*>& getRows() const { return m_rows; }

    private:
        int poolSize() const { return static_cast<int>(m_rows.size()); }
        int firstIndex() const;
        IListItem* rowFor(int index) const { return m_rows[static_cast<size_t>(index % poolSize())]; }
        void placeRow(IListItem* row, int index) const;

        std::vector<IListItem*> m_rows;
        cocos2d::CCNode* m_pExpansion = nullptr;
        bool m_expanded = false;
        unsigned int m_rowHeight = 0;
        int m_endIndex = 0;
        int m_height = -1;  // -1: never set; an opening panel then moves nothing
        int m_shift = 0;
        int m_expandedIndex = 0;
    };

    explicit CGameList(unsigned int expansionHeight) : m_expansionHeight(expansionHeight) {}

    bool initWithSize(int width, int height) override;
    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(cocos2d::CCTouch* touch, cocos2d::CCEvent* event) override;
    void ccTouchEnded(cocos2d::CCTouch* touch, cocos2d::CCEvent* event) override;

    void onTouchBegan(const cocos2d::CCPoint& location);
    bool onTouchMoved(int dy);
    bool onTouchEnded(const cocos2d::CCPoint& location);
    bool expandAt(const cocos2d::CCPoint& location, int height);
    int getScrollY();
    void getListRect(cocos2d::CCRect& out);
    void load();
    void unexpand();
    void setLocked(bool lock);
    float getInertia() const { return m_inertia; }
    bool isMoveLocked() const { return m_moveLock; }
    CMove* getContent() const { return m_pMove; }

protected:
    // Subclasses build the pool of their row class and the content node.
    CMove* m_pMove = nullptr;

private:
    bool insideList(const cocos2d::CCPoint& location);
    void unlock(float dt);

    unsigned int m_expansionHeight;
    bool m_moveLock = false;
    float m_inertia = kInertia;
    int m_clipWidth = 0;
    int m_clipHeight = 0;
};

}  // namespace velkor

#endif
