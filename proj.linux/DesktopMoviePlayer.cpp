/*
 * Plays one movie as a layer outside the scene tree. prepare builds the layer and holds it; play
 * hands it to the director as notification node and starts its per-frame update. Each update
 * advances the movie clock and decodes up to the frame due, turning each decoded frame into a new
 * RGBA texture on the picture sprite. The end of the stream, a decode error or the skip button all
 * lead to Finished, which detaches the layer, frees the decoder and tells the listener.
 */
#include "DesktopMoviePlayer.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <cstdio>
#include <vector>

#include "CCDirector.h"
#include "CCMenu.h"
#include "CCScene.h"
#include <algorithm>
#include "CCMenuItem.h"
#include "CCSprite.h"
#include "CCTexture2D.h"
#include "CCTouchDispatcher.h"
#include "framework/CreateNode.h"
#include "tcpengine/util/log.h"

using namespace cocos2d;

namespace {

MoviePlayerContorl* s_prepared = nullptr;  // retained between prepare and play
// Lower priorities get touches first, so the skip menu, one below this, sees a touch before the
// layer, which claims and swallows every other touch so that nothing under the movie reacts.
constexpr int kMoviePriority = -380;
constexpr float kSkipRound = 1.0f;

std::string skipImage(int i) {
    char name[64];
    std::snprintf(name, sizeof name, "UI_button_new_tgjq0000_%d.png", i);
    return name;
}

}  // namespace

void DesktopMoviePlayer::prepare(CMoviePlayer* listener, const std::string& path, bool skipButton) {
    // A movie prepared and never played is released when the next one is prepared.
    if (s_prepared) s_prepared->release();
    s_prepared = MoviePlayerContorl::create(listener, path, skipButton);
    if (s_prepared) s_prepared->retain();
}

void DesktopMoviePlayer::play() {
    MoviePlayerContorl* movie = s_prepared;
    s_prepared = nullptr;
    if (!movie) return;
    // Like the phone's movie window, the movie stands over the screen apart
    // from the scenes: the nickname scene starts it while it is being built,
    // before it replaces the running scene, which would take it along.
    CCDirector::sharedDirector()->setNotificationNode(movie);
    // A node outside any scene gets no enter calls from a parent, so they are made here to start
    // its touch handling and its children.
    movie->onEnter();
    movie->onEnterTransitionDidFinish();
    movie->scheduleUpdate();
    movie->release();
}

MoviePlayerContorl* MoviePlayerContorl::create(CMoviePlayer* listener, const std::string& path, bool skipButton) {
    return velkor::createNode<MoviePlayerContorl>(listener, path, skipButton);
}

MoviePlayerContorl::~MoviePlayerContorl() { closeMovie(); }

bool MoviePlayerContorl::init(CMoviePlayer* listener, const std::string& path, bool skipButton) {
    const CCSize win = CCDirector::sharedDirector()->getWinSize();
    if (!initWithColor(ccc4(0, 0, 0, 255), win.width, win.height)) return false;
    m_listener = listener;
    setTouchEnabled(true);
    // An empty path or a failed open still builds the layer; with no decoder, the first update
    // ends the movie.
    if (!path.empty() && !openMovie(path)) LOGE("the movie cannot be played");
    m_picture = CCSprite::create();
    m_picture->setPosition(ccp(win.width / 2, win.height / 2));
    addChild(m_picture);
    if (skipButton) {
        m_skip = CCSprite::create(skipImage(0).c_str());
        CCMenuItemSprite* item = CCMenuItemSprite::create(m_skip, nullptr, this, menu_selector(MoviePlayerContorl::JumpOver));
        item->setAnchorPoint(ccp(1, 0));
        item->setPosition(ccp(win.width - 10, 10));
        CCMenu* menu = CCMenu::createWithItem(item);
        menu->setTouchPriority(kMoviePriority - 1);
        menu->setPosition(ccp(0, 0));
        addChild(menu, 1);
    }
    return true;
}

void MoviePlayerContorl::registerWithTouchDispatcher() {
    CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, kMoviePriority, true);
}

bool MoviePlayerContorl::openMovie(const std::string& path) {
    if (avformat_open_input(&m_format, path.c_str(), nullptr, nullptr) != 0) return false;
    if (avformat_find_stream_info(m_format, nullptr) < 0) return false;
    const AVCodec* decoder = nullptr;
    m_stream = av_find_best_stream(m_format, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
    if (m_stream < 0 || !decoder) return false;
    m_codec = avcodec_alloc_context3(decoder);
    if (!m_codec || avcodec_parameters_to_context(m_codec, m_format->streams[m_stream]->codecpar) < 0 ||
        avcodec_open2(m_codec, decoder, nullptr) < 0) {
        closeMovie();
        return false;
    }
    m_timeBase = av_q2d(m_format->streams[m_stream]->time_base);
    m_frame = av_frame_alloc();
    m_packet = av_packet_alloc();
    return m_frame && m_packet;
}

void MoviePlayerContorl::closeMovie() {
    if (m_scaler) sws_freeContext(m_scaler);
    m_scaler = nullptr;
    if (m_packet) av_packet_free(&m_packet);
    if (m_frame) av_frame_free(&m_frame);
    if (m_codec) avcodec_free_context(&m_codec);
    if (m_format) avformat_close_input(&m_format);
}

bool MoviePlayerContorl::decodeUntil(double seconds) {
    if (!m_codec) return false;
    // m_frameTime starts at -1, so the first call decodes at least one frame. The loop stops at
    // the first frame whose time reaches seconds, and that frame is the one shown last: at 25
    // frames a second and 0.1 s, frames at 0, 0.04 and 0.08 are shown in turn, and the loop ends
    // after the one at 0.12.
    while (m_frameTime < seconds) {
        const int got = avcodec_receive_frame(m_codec, m_frame);
        if (got == 0) {
            m_frameTime = m_frame->best_effort_timestamp == AV_NOPTS_VALUE ? seconds
                                                                          : m_frame->best_effort_timestamp * m_timeBase;
            showFrame();
            continue;
        }
        // EAGAIN means the decoder needs another packet; any other result, including its end after
        // draining, ends the movie.
        if (got != AVERROR(EAGAIN)) return false;
        const int read = av_read_frame(m_format, m_packet);
        if (read < 0) {
            avcodec_send_packet(m_codec, nullptr);  // drain what the decoder holds
            // Once the file is read out, each call takes back one frame the decoder still holds;
            // when none is left, the movie ends.
            if (avcodec_receive_frame(m_codec, m_frame) != 0) return false;
            m_frameTime = seconds;
            showFrame();
            continue;
        }
        if (m_packet->stream_index == m_stream) avcodec_send_packet(m_codec, m_packet);
        av_packet_unref(m_packet);
    }
    return true;
}

void MoviePlayerContorl::showFrame() {
    const int w = m_frame->width, h = m_frame->height;
    m_scaler = sws_getCachedContext(m_scaler, w, h, static_cast<AVPixelFormat>(m_frame->format), w, h, AV_PIX_FMT_RGBA,
                                   SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!m_scaler) return;
    std::vector<unsigned char> rgba(static_cast<size_t>(w) * h * 4);
    uint8_t* planes[1] = {rgba.data()};
    const int strides[1] = {w * 4};
    sws_scale(m_scaler, m_frame->data, m_frame->linesize, 0, h, planes, strides);
    auto* texture = new CCTexture2D();
    texture->initWithData(rgba.data(), kCCTexture2DPixelFormat_RGBA8888, w, h, CCSize(w, h));
    texture->autorelease();
    m_picture->setTexture(texture);
    m_picture->setTextureRect(CCRect(0, 0, w, h));
    const CCSize win = CCDirector::sharedDirector()->getWinSize();
    // The smaller ratio fits the whole frame in the window: a 1280 by 720 frame in a 960 by 640
    // window is scaled by 0.75 to 960 by 540.
    const float scale = std::min(win.width / w, win.height / h);
    m_picture->setScale(scale);
}

void MoviePlayerContorl::update(float dt) {
    if (m_finished) return;
    m_elapsed += dt;
    if (m_skip) {
        m_skipClock += dt;
        // The images change every quarter second: at 0.6 s the step is 0.6 / 0.25 = 2.4, which
        // gives image 2; at 1.1 s the step is 4 % 4 = 0, which starts a new round.
        const int step = static_cast<int>(m_skipClock / (kSkipRound / 4)) % 4;
        m_skip->setTexture(CCSprite::create(skipImage(step).c_str())->getTexture());
    }
    if (!decodeUntil(m_elapsed)) Finished();
}

void MoviePlayerContorl::JumpOver(CCObject*) { Finished(); }

void MoviePlayerContorl::Finished() {
    if (m_finished) return;
    m_finished = true;
    unscheduleUpdate();
    CMoviePlayer* listener = m_listener;
    // This reference keeps the object alive until the method ends, while the director lets go of
    // it and the listener runs.
    retain();
    onExit();
    cleanup();
    CCDirector* director = CCDirector::sharedDirector();
    // The layer is cleared as notification node only while it still is that node, so a node set in
    // its place is left alone.
    if (director->getNotificationNode() == this) director->setNotificationNode(nullptr);
    closeMovie();
    if (listener) listener->onMovieFinished();
    release();
}
