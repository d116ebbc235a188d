/*
 * Implements the notice strip's two-label relay. update moves both runner slots one unit left.
 * advance parks a label that has left the strip as the spare. Once the runner's right end passes
 * m_startThreshold, advance sends the spare in through startNext into the other slot. startNext
 * renders the front of the queue, keeps that text while it is the only one, and drops it at the
 * first start after a newer text is queued.
 */
#include "framework/GameMoveStringLayerPlus.h"

#include "framework/GameLabel.h"
#include "framework/UIConstants.h"

using namespace cocos2d;

// Releases the two labels retained in newLabel.
CGameMoveStringLayerPlus::~CGameMoveStringLayerPlus() {
    for (CGameLabel* label : m_labels)
        if (label) label->release();
}

CGameLabel* CGameMoveStringLayerPlus::newLabel() {
    CGameLabel* label = CGameLabel::create();
    label->retain();
    label->setAnchorPoint(ccp(0, 0));
    // New labels wait one unit past the strip's right edge.
    label->setPosition(ccp(static_cast<float>(m_width + 1), 0));
    addChild(label);
    return label;
}

bool CGameMoveStringLayerPlus::init(unsigned width, int height) {
    m_width = static_cast<int>(width);
    m_height = height;
    m_startThreshold = m_width - kStartGap;
    if (!CGameMask::initWithSize(m_width, height)) return false;
    m_pFirst = m_labels[0] = newLabel();
    m_pSpare = m_labels[1] = newLabel();
    m_pSecond = nullptr;
    return true;
}

void CGameMoveStringLayerPlus::addString(const char* text) {
    if (text && *text) m_queue.emplace_back(text);
}

void CGameMoveStringLayerPlus::update(float) {
    advance(m_pFirst, m_pSecond);
    advance(m_pSecond, m_pFirst);
}

void CGameMoveStringLayerPlus::advance(CGameLabel*& runner, CGameLabel*& handOver) {
    if (!runner) return;
    const int x = static_cast<int>(runner->getPositionX());
    const int right = x + runner->getWidth();
    if (right < 0) {
        runner->setPositionX(static_cast<float>(m_width + 1));
        m_pSpare = runner;
        runner = nullptr;
        return;
    }
    // The hand-over goes to the other slot, so a runner in the first slot starts the next text in
    // the second.
    if (m_pSpare && right < m_startThreshold) {
        startNext(m_pSpare);
        handOver = m_pSpare;
        m_pSpare = nullptr;
    }
    runner->setPositionX(static_cast<float>(x - 1));
}

// Before the first text arrives the spare runs empty.
void CGameMoveStringLayerPlus::startNext(CGameLabel* label) {
    if (m_queue.empty()) return;
    if (m_repeat && m_queue.size() >= 2) {
        m_repeat = false;
        m_queue.erase(m_queue.begin());
    }
    label->clear();
    static constexpr ccColor3B kHighlight{255, 0, 0};
    const std::string& text = m_queue.front();
    bool highlight = false;
    // Each $ ends a piece and flips the colour, so "a$b$c" gives a and c in the normal colour and
    // b in red; empty pieces are skipped.
    for (std::size_t start = 0;; highlight = !highlight) {
        const std::size_t end = text.find('$', start);
        const std::string piece = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!piece.empty()) label->addText(piece.c_str(), kDefaultFont, kFontSize, highlight ? &kHighlight : &kColor48);
        if (end == std::string::npos) break;
        start = end + 1;
    }
    if (m_queue.size() == 1)
        m_repeat = true;
    else
        m_queue.erase(m_queue.begin());
}
