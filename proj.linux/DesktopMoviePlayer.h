#ifndef VELKOR_PLATFORM_DESKTOPMOVIEPLAYER_H
#define VELKOR_PLATFORM_DESKTOPMOVIEPLAYER_H

// The movie player on the desktop: libavformat and libavcodec decode the
// file's video stream, frame by frame as the engine's clock reaches each
// frame's time, into a picture over the whole window (aspect kept), shown
// apart from the scenes so that a scene switch does not take it along. The skip button "UI_button_new_tgjq0000_%d.png"
// (0 to 3, a second round) sits in the lower right corner. The listener
// hears the end once; a file that cannot be opened or decoded ends on the
// next frame. The sound track is not played.

#include <string>

#include "CCLayer.h"
#include "CCSprite.h"
#include "login/MoviePlayer.h"

struct AVFormatContext;
struct AVCodecContext;
struct AVFrame;
struct AVPacket;
struct SwsContext;

class DesktopMoviePlayer : public MoviePlayerBackend {
public:
    void prepare(CMoviePlayer* listener, const std::string& path, bool skipButton) override;
    void play() override;
};

// The layer that shows one movie.
class MoviePlayerContorl : public cocos2d::CCLayerColor {
public:
    static MoviePlayerContorl* create(CMoviePlayer* listener, const std::string& path, bool skipButton);
    ~MoviePlayerContorl() override;
    void update(float dt) override;
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(cocos2d::CCTouch*, cocos2d::CCEvent*) override { return true; }
    void JumpOver(cocos2d::CCObject*);
    bool isDecoding() const { return m_codec != nullptr; }
    bool init(CMoviePlayer* listener, const std::string& path, bool skipButton);

private:
    bool openMovie(const std::string& path);
    void closeMovie();
    // Decodes up to the frame due at `seconds`; false at the end or on error.
    bool decodeUntil(double seconds);
    void showFrame();
    void Finished();

    CMoviePlayer* m_listener = nullptr;
    AVFormatContext* m_format = nullptr;
    AVCodecContext* m_codec = nullptr;
    AVFrame* m_frame = nullptr;
    AVPacket* m_packet = nullptr;
    SwsContext* m_scaler = nullptr;
    int m_stream = -1;
    double m_timeBase = 0;
    double m_elapsed = 0;
    double m_frameTime = -1;
    cocos2d::CCSprite* m_picture = nullptr;
    cocos2d::CCSprite* m_skip = nullptr;
    float m_skipClock = 0;
    bool m_finished = false;
};

#endif
