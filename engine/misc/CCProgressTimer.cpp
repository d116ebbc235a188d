/*
 * Draws a sprite partly revealed by a percentage, either as a rectangle around a midpoint or as a
 * fan swept around it. Each setter that changes the shape calls updateProgress, which rebuilds
 * m_shape as triangles in sprite-relative coordinates. draw maps each of those points through the
 * sprite's quad to a vertex and a texture coordinate, then sends all triangles to the renderer in
 * one call. The two actions drive setPercentage every frame by linear interpolation.
 */
#include "CCProgressTimer.h"

#include "CCRenderer.h"
#include "CCSprite.h"
#include "CCTexture2D.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace cocos2d {

namespace {

// The four corners a radial sweep passes, clockwise from the top right
// (counter-clockwise from the top left when reversed).
constexpr float kCorners[4][2] = {{1, 1}, {1, 0}, {0, 0}, {0, 1}};
// Each table lists the corners in sweep order, starting after twelve o'clock. The corner lambda
// indexes modulo 4, so index 4 returns to the first corner.
constexpr float kCornersReversed[4][2] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};

CCPoint lerp(const CCPoint& a, const CCPoint& b, float t) { return a * (1 - t) + b * t; }

CCPoint rotateAround(const CCPoint& p, const CCPoint& pivot, float angle) {
    CCPoint r = p - pivot;
    float c = std::cos(angle), s = std::sin(angle);
    return ccp(pivot.x + r.x * c - r.y * s, pivot.y + r.x * s + r.y * c);
}

// Where the lines A-B and C-D cross: A + s (B - A) = C + t (D - C).
bool lineIntersect(const CCPoint& A, const CCPoint& B, const CCPoint& C, const CCPoint& D, float& s, float& t) {
    // Zero when the lines are parallel; the caller then skips that edge.
    float denom = (D.y - C.y) * (B.x - A.x) - (D.x - C.x) * (B.y - A.y);
    if (denom == 0) return false;
    // s places the crossing along A-B and t along C-D, each as a fraction of its segment; neither
    // is limited to 0..1 here.
    s = ((D.x - C.x) * (A.y - C.y) - (D.y - C.y) * (A.x - C.x)) / denom;
    t = ((B.x - A.x) * (A.y - C.y) - (B.y - A.y) * (A.x - C.x)) / denom;
    return true;
}

void pushQuad(std::vector<CCPoint>& out, CCPoint tl, CCPoint bl, CCPoint tr, CCPoint br) {
    // Two triangles, tl-bl-tr and bl-br-tr, that share the bl-tr diagonal.
    out.insert(out.end(), {tl, bl, tr, bl, br, tr});
}

} // namespace

CCProgressTimer::CCProgressTimer() = default;

CCProgressTimer::~CCProgressTimer() { CC_SAFE_RELEASE(m_pSprite); }

CCProgressTimer* CCProgressTimer::create(CCSprite* sprite) {
    auto* timer = new CCProgressTimer();
    if (!timer->initWithSprite(sprite)) {
        delete timer;
        return nullptr;
    }
    timer->autorelease();
    return timer;
}

bool CCProgressTimer::initWithSprite(CCSprite* sprite) {
    if (!CCNodeRGBA::init()) return false;
    m_fPercentage = 0;
    setAnchorPoint(ccp(0.5f, 0.5f));
    m_eType = kCCProgressTimerTypeRadial;
    m_bReverseDirection = false;
    m_tMidpoint = ccp(0.5f, 0.5f);
    m_tBarChangeRate = ccp(1, 1);
    setSprite(sprite);
    setShaderProgram(CCShaderCache::sharedShaderCache()->programForKey(kCCShader_PositionTextureColor));
    return true;
}

void CCProgressTimer::setPercentage(float percentage) {
    // Clamping comes before the equality test, so setting 150 on a timer already at 100 changes
    // nothing and rebuilds nothing.
    percentage = std::clamp(percentage, 0.0f, 100.0f);
    if (m_fPercentage == percentage) return;
    m_fPercentage = percentage;
    updateProgress();
}

void CCProgressTimer::setSprite(CCSprite* sprite) {
    if (m_pSprite == sprite) return;
    // The new sprite is retained before the old one is released; the timer holds one reference,
    // which the destructor drops.
    CC_SAFE_RETAIN(sprite);
    CC_SAFE_RELEASE(m_pSprite);
    m_pSprite = sprite;
    if (m_pSprite) setContentSize(m_pSprite->getContentSize());
    updateProgress();
}

void CCProgressTimer::setType(CCProgressTimerType type) {
    if (type == m_eType) return;
    m_eType = type;
    updateProgress();
}

void CCProgressTimer::setReverseProgress(bool reverse) {
    if (m_bReverseDirection == reverse) return;
    m_bReverseDirection = reverse;
    updateProgress();
}

void CCProgressTimer::setMidpoint(CCPoint midpoint) {
    m_tMidpoint = ccp(std::clamp(midpoint.x, 0.0f, 1.0f), std::clamp(midpoint.y, 0.0f, 1.0f));
    updateProgress();
}

void CCProgressTimer::setAnchorPoint(const CCPoint& anchor) { CCNodeRGBA::setAnchorPoint(anchor); }

void CCProgressTimer::setColor(const ccColor3B& color) {
    // Colour and opacity live on the sprite, and draw reads the colour from the sprite's top-left
    // quad vertex.
    if (m_pSprite) m_pSprite->setColor(color);
}

const ccColor3B& CCProgressTimer::getColor() { return m_pSprite ? m_pSprite->getColor() : ccWHITE; }

GLubyte CCProgressTimer::getOpacity() { return m_pSprite ? m_pSprite->getOpacity() : 255; }

void CCProgressTimer::setOpacity(GLubyte opacity) {
    if (m_pSprite) m_pSprite->setOpacity(opacity);
}

void CCProgressTimer::updateProgress() {
    // Cleared first, so with no sprite the shape stays empty and draw returns early.
    m_shape.clear();
    if (!m_pSprite) return;
    if (m_eType == kCCProgressTimerTypeRadial) updateRadial();
    else updateBar();
}

void CCProgressTimer::updateBar() {
    float alpha = m_fPercentage / 100.0f;
    // Each half-extent is half of (1 - rate) + alpha * rate, so at rate 1 a side grows with the
    // percentage and at rate 0 it stays whole. Example: at 40% with rate (1, 0), half is (0.2,
    // 0.5), so around midpoint (0.5, 0.5) the bar spans x 0.3 to 0.7 over the full height.
    CCPoint half = ccp((1 - m_tBarChangeRate.x) + alpha * m_tBarChangeRate.x,
                       (1 - m_tBarChangeRate.y) + alpha * m_tBarChangeRate.y) * 0.5f;
    CCPoint lo = m_tMidpoint - half, hi = m_tMidpoint + half;
    // A bar that would leave the sprite is pushed back inside from that edge.
    if (lo.x < 0) { hi.x += -lo.x; lo.x = 0; }
    // Example: a midpoint with x 0 at 40% gives lo.x -0.2 and hi.x 0.2, which shift to 0 and 0.4,
    // so the bar grows from the left edge.
    if (hi.x > 1) { lo.x -= hi.x - 1; hi.x = 1; }
    if (lo.y < 0) { hi.y += -lo.y; lo.y = 0; }
    if (hi.y > 1) { lo.y -= hi.y - 1; hi.y = 1; }
    if (!m_bReverseDirection) {
        // Corners are passed in pushQuad's order: tl, bl, tr, br.
        pushQuad(m_shape, ccp(lo.x, hi.y), lo, hi, ccp(hi.x, lo.y));
    } else {
        // Reversed: what lies outside the bar shows, left and right of it.
        pushQuad(m_shape, ccp(0, 1), ccp(0, 0), ccp(lo.x, hi.y), lo);
        // The right-hand piece; together with the left piece it covers x outside lo.x..hi.x,
        // between lo.y and hi.y.
        pushQuad(m_shape, hi, ccp(hi.x, lo.y), ccp(1, 1), ccp(1, 0));
    }
}

void CCProgressTimer::updateRadial() {
    float alpha = m_fPercentage / 100.0f;
    // At zero percent m_shape stays empty as left by updateProgress, so nothing is drawn.
    if (alpha == 0) return;
    const auto& corners = m_bReverseDirection ? kCornersReversed : kCorners;
    auto corner = [&](int i) { return ccp(corners[i % 4][0], corners[i % 4][1]); };
    // rotateAround turns counter-clockwise with y up. The forward angle 2pi(1 - alpha) therefore
    // equals a clockwise turn of 2pi * alpha. Example: 25% forward gives 1.5pi, which puts the
    // sweep point due right of the midpoint, at three o'clock.
    float angle = 2.0f * static_cast<float>(M_PI) * (m_bReverseDirection ? alpha : 1.0f - alpha);
    CCPoint topMid = ccp(m_tMidpoint.x, 1);
    CCPoint sweep = rotateAround(topMid, m_tMidpoint, angle);

    // Which edge the sweep's ray leaves the sprite through: edge i runs from
    // corner i-1 to corner i; the top edge is split at twelve o'clock.
    int index = 4;
    // At 100% the search is skipped, and the fan runs through all four corners and back to twelve
    // o'clock.
    CCPoint hit = topMid;
    if (alpha < 1) {
        float minT = FLT_MAX;
        // Edges 0 and 4 are the two pieces of the top edge, cut at lerp(a, b, 1 - midpoint.x);
        // going forward, that cut falls at the midpoint's x. Only these two edges require the
        // crossing to lie within the segment. For the full sides, the nearest crossing ahead of
        // the midpoint decides.
        for (int i = 0; i <= 4; ++i) {
            CCPoint a = corner(i), b = corner(i + 3);
            if (i == 0) b = lerp(a, b, 1 - m_tMidpoint.x);
            else if (i == 4) a = lerp(a, b, 1 - m_tMidpoint.x);
            float s = 0, t = 0;
            if (!lineIntersect(a, b, m_tMidpoint, sweep, s, t)) continue;
            if ((i == 0 || i == 4) && !(s >= 0 && s <= 1)) continue;
            // t >= 0 keeps only crossings ahead of the midpoint. minT is measured in lengths of
            // the midpoint-to-sweep vector, and the edge with the smallest t is where the ray
            // leaves the sprite.
            if (t >= 0 && t < minT) {
                minT = t;
                index = i;
            }
        }
        // The exit point on the sprite border, reached by scaling the midpoint-to-sweep vector by
        // minT.
        hit = m_tMidpoint + (sweep - m_tMidpoint) * minT;
    }
    std::vector<CCPoint> fan{topMid};
    // Example: at 25% forward with a centred midpoint, the ray to (1, 0.5) exits only through edge
    // 1 at t 1. The fan is then (0.5, 1), (1, 1), (1, 0.5), which covers the top-right quadrant.
    for (int i = 0; i < index; ++i) fan.push_back(corner(i));
    fan.push_back(hit);
    // Each pair of consecutive fan points forms one triangle with the midpoint, three points per
    // triangle.
    for (size_t i = 0; i + 1 < fan.size(); ++i) m_shape.insert(m_shape.end(), {m_tMidpoint, fan[i], fan[i + 1]});
}

ccTex2F CCProgressTimer::textureCoordFromAlphaPoint(CCPoint alpha) {
    const ccV3F_C4B_T2F_Quad& quad = m_pSprite->getQuad();
    CCPoint lo(quad.bl.texCoords.u, quad.bl.texCoords.v), hi(quad.tr.texCoords.u, quad.tr.texCoords.v);
    // When the sprite's texture rect is rotated, the two fractions are swapped before mapping.
    if (m_pSprite->isTextureRectRotated()) std::swap(alpha.x, alpha.y);
    // A linear map between the quad's bottom-left and top-right texture coordinates: fraction 0
    // gives bl and fraction 1 gives tr.
    return tex2(lo.x * (1 - alpha.x) + hi.x * alpha.x, lo.y * (1 - alpha.y) + hi.y * alpha.y);
}

ccVertex2F CCProgressTimer::vertexFromAlphaPoint(CCPoint alpha) {
    const ccV3F_C4B_T2F_Quad& quad = m_pSprite->getQuad();
    CCPoint lo(quad.bl.vertices.x, quad.bl.vertices.y), hi(quad.tr.vertices.x, quad.tr.vertices.y);
    // The same map over the quad's vertex positions, so alpha (0.5, 0.5) lands in the middle of
    // the sprite's quad.
    return vertex2(lo.x * (1 - alpha.x) + hi.x * alpha.x, lo.y * (1 - alpha.y) + hi.y * alpha.y);
}

void CCProgressTimer::draw() {
    // Nothing is drawn without a sprite or a texture, or while the shape is empty, as it is at
    // zero percent.
    if (!m_pSprite || m_shape.empty() || !m_pSprite->getTexture()) return;
    // Every vertex uses this one colour, taken from the sprite's top-left quad corner.
    ccColor4B color = m_pSprite->getQuad().tl.colors;
    std::vector<ccV3F_C4B_T2F> vertices;
    vertices.reserve(m_shape.size());
    for (const CCPoint& p : m_shape) {
        ccVertex2F v = vertexFromAlphaPoint(p);
        vertices.push_back(ccV3F_C4B_T2F{vertex3(v.x, v.y, 0), color, textureCoordFromAlphaPoint(p)});
    }
    CCRenderer::sharedRenderer()->drawTriangles(vertices.data(), static_cast<unsigned int>(vertices.size()),
                                                m_pSprite->getTexture()->getName(), m_pSprite->getBlendFunc(),
                                                getShaderProgram());
}

// ---- progress actions

CCProgressTo* CCProgressTo::create(float duration, float percent) {
    auto* a = new CCProgressTo();
    a->initWithDuration(duration, percent);
    return ccAutorelease(a);
}

bool CCProgressTo::initWithDuration(float duration, float percent) {
    if (!CCActionInterval::initWithDuration(duration)) return false;
    m_fTo = percent;
    return true;
}

CCObject* CCProgressTo::copyWithZone(CCZone* zone) {
    auto* copy = ccActionCopy<CCProgressTo>(this, zone);
    copy->initWithDuration(m_fDuration, m_fTo);
    return copy;
}

void CCProgressTo::startWithTarget(CCNode* target) {
    CCActionInterval::startWithTarget(target);
    m_fFrom = static_cast<CCProgressTimer*>(target)->getPercentage();
    // Only exactly 100 is reset; since setPercentage clamps, a timer never stands above 100.
    if (m_fFrom == 100) m_fFrom = 0;
}

void CCProgressTo::update(float time) {
    // time runs from 0 to 1. Example: from 20 to 80 at time 0.5 sets 50. Results outside 0..100
    // are clamped by setPercentage.
    static_cast<CCProgressTimer*>(m_pTarget)->setPercentage(m_fFrom + (m_fTo - m_fFrom) * time);
}

CCProgressFromTo* CCProgressFromTo::create(float duration, float fromPercentage, float toPercentage) {
    auto* a = new CCProgressFromTo();
    a->initWithDuration(duration, fromPercentage, toPercentage);
    return ccAutorelease(a);
}

bool CCProgressFromTo::initWithDuration(float duration, float fromPercentage, float toPercentage) {
    if (!CCActionInterval::initWithDuration(duration)) return false;
    m_fFrom = fromPercentage;
    m_fTo = toPercentage;
    return true;
}

CCObject* CCProgressFromTo::copyWithZone(CCZone* zone) {
    auto* copy = ccActionCopy<CCProgressFromTo>(this, zone);
    copy->initWithDuration(m_fDuration, m_fFrom, m_fTo);
    return copy;
}

// Swaps the from and to values and keeps the same duration.
CCActionInterval* CCProgressFromTo::reverse() { return create(m_fDuration, m_fTo, m_fFrom); }

void CCProgressFromTo::startWithTarget(CCNode* target) { CCActionInterval::startWithTarget(target); }

void CCProgressFromTo::update(float time) {
    static_cast<CCProgressTimer*>(m_pTarget)->setPercentage(m_fFrom + (m_fTo - m_fFrom) * time);
}

} // namespace cocos2d
