#ifndef VELKOR_CARDS_GENERALCARDDLG_H
#define VELKOR_CARDS_GENERALCARDDLG_H

// The detail dialog of a general: the big card, the attribute sheet and the
// skills, fates and introduction, scrolling in one view, with the buttons of
// its mode. The dialog shows a copy of the card; the lock reply refreshes it
// by opening the dialog anew.

#include "cards/CardDlgBase.h"
#include "data/Card.h"

class CScrollView;

namespace velkor {

class CGameCardInfo;
class CMackInfo;

class CGeneralCardDlg : public CCardDlgBase {
public:
    // Mode bits, one button each, in row order; tags of the buttons.
    enum Mode {
        kModeChange = 0x01,
        kModeAdvance = 0x02,
        kModeStrengthen = 0x04,
        kModeLock = 0x10,
        kModeTakeOff = 0x20,  // with kModeChange only
        kModeAvatar = 0x40,
        kModeAvatarRefused = 0x80,
    };
    enum Tag { kTagChange = 1, kTagAdvance = 2, kTagStrengthen = 3, kTagLock = 4, kTagAvatar = 5, kTagAvatarRefused = 6, kTagTakeOff = 32 };

    static CGeneralCardDlg* create(int mode);
    bool initWithType(int mode);

    void setGeneralCard(const GeneralCardEx& card);
    void initMenu(int mode, const GeneralCardEx& card);
    void onMenu(cocos2d::CCObject* sender);

    const GeneralCardEx& getCard() const { return m_card; }
    CScrollView* getScrollView() const { return m_view; }
    cocos2d::CCNode* getContent() const { return m_content; }

private:
    GeneralCardEx m_card;
    CGameCardInfo* m_info = nullptr;
    CMackInfo* m_mack = nullptr;
    CScrollView* m_view = nullptr;
    cocos2d::CCNode* m_content = nullptr;
};

}  // namespace velkor

#endif
