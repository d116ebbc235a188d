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
constexpr int kMoviePriority = -380;
constexpr float kSkipRound = 1.0f;

std::string skipImage(int i) {
    char name[64];
    std::snprintf(name, sizeof name, "UI_button_new_tgjq0000_%d.png", i);
    return name;
}

}  // namespace

void DesktopMoviePlayer::prepare(CMoviePlayer* listener, const std::string& path, bool skipButton) {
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
    listener_ = listener;
    setTouchEnabled(true);
    if (!path.empty() && !openMovie(path)) LOGE("the movie cannot be played");
    picture_ = CCSprite::create();
    picture_->setPosition(ccp(win.width / 2, win.height / 2));
    addChild(picture_);
    if (skipButton) {
        skip_ = CCSprite::create(skipImage(0).c_str());
        CCMenuItemSprite* item = CCMenuItemSprite::create(skip_, nullptr, this, menu_selector(MoviePlayerContorl::JumpOver));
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
    if (avformat_open_input(&format_, path.c_str(), nullptr, nullptr) != 0) return false;
    if (avformat_find_stream_info(format_, nullptr) < 0) return false;
    const AVCodec* decoder = nullptr;
    stream_ = av_find_best_stream(format_, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
    if (stream_ < 0 || !decoder) return false;
    codec_ = avcodec_alloc_context3(decoder);
    if (!codec_ || avcodec_parameters_to_context(codec_, format_->streams[stream_]->codecpar) < 0 ||
        avcodec_open2(codec_, decoder, nullptr) < 0) {
        closeMovie();
        return false;
    }
    timeBase_ = av_q2d(format_->streams[stream_]->time_base);
    frame_ = av_frame_alloc();
    packet_ = av_packet_alloc();
    return frame_ && packet_;
}

void MoviePlayerContorl::closeMovie() {
    if (scaler_) sws_freeContext(scaler_);
    scaler_ = nullptr;
    if (packet_) av_packet_free(&packet_);
    if (frame_) av_frame_free(&frame_);
    if (codec_) avcodec_free_context(&codec_);
    if (format_) avformat_close_input(&format_);
}

bool MoviePlayerContorl::decodeUntil(double seconds) {
    if (!codec_) return false;
    while (frameTime_ < seconds) {
        const int got = avcodec_receive_frame(codec_, frame_);
        if (got == 0) {
            frameTime_ = frame_->best_effort_timestamp == AV_NOPTS_VALUE ? seconds
                                                                          : frame_->best_effort_timestamp * timeBase_;
            showFrame();
            continue;
        }
        if (got != AVERROR(EAGAIN)) return false;
        const int read = av_read_frame(format_, packet_);
        if (read < 0) {
            avcodec_send_packet(codec_, nullptr);  // drain what the decoder holds
            if (avcodec_receive_frame(codec_, frame_) != 0) return false;
            frameTime_ = seconds;
            showFrame();
            continue;
        }
        if (packet_->stream_index == stream_) avcodec_send_packet(codec_, packet_);
        av_packet_unref(packet_);
    }
    return true;
}

void MoviePlayerContorl::showFrame() {
    const int w = frame_->width, h = frame_->height;
    scaler_ = sws_getCachedContext(scaler_, w, h, static_cast<AVPixelFormat>(frame_->format), w, h, AV_PIX_FMT_RGBA,
                                   SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!scaler_) return;
    std::vector<unsigned char> rgba(static_cast<size_t>(w) * h * 4);
    uint8_t* planes[1] = {rgba.data()};
    const int strides[1] = {w * 4};
    sws_scale(scaler_, frame_->data, frame_->linesize, 0, h, planes, strides);
    auto* texture = new CCTexture2D();
    texture->initWithData(rgba.data(), kCCTexture2DPixelFormat_RGBA8888, w, h, CCSize(w, h));
    texture->autorelease();
    picture_->setTexture(texture);
    picture_->setTextureRect(CCRect(0, 0, w, h));
    const CCSize win = CCDirector::sharedDirector()->getWinSize();
    const float scale = std::min(win.width / w, win.height / h);
    picture_->setScale(scale);
}

void MoviePlayerContorl::update(float dt) {
    if (finished_) return;
    elapsed_ += dt;
    if (skip_) {
        skipClock_ += dt;
        const int step = static_cast<int>(skipClock_ / (kSkipRound / 4)) % 4;
        skip_->setTexture(CCSprite::create(skipImage(step).c_str())->getTexture());
    }
    if (!decodeUntil(elapsed_)) Finished();
}

void MoviePlayerContorl::JumpOver(CCObject*) { Finished(); }

void MoviePlayerContorl::Finished() {
    if (finished_) return;
    finished_ = true;
    unscheduleUpdate();
    CMoviePlayer* listener = listener_;
    retain();
    onExit();
    cleanup();
    CCDirector* director = CCDirector::sharedDirector();
    if (director->getNotificationNode() == this) director->setNotificationNode(nullptr);
    closeMovie();
    if (listener) listener->onMovieFinished();
    release();
}
