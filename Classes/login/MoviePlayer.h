#ifndef VELKOR_LOGIN_MOVIEPLAYER_H
#define VELKOR_LOGIN_MOVIEPLAYER_H

// A full-screen movie over the game with an optional skip button in the
// lower right corner. Call `playMovie` with the listener, the resource's
// name and type (such as "title", "mp4") and whether to offer the skip
// button, then `startMovie`; the listener hears `onMovieFinished` exactly
// once, when the movie ran to its end or was skipped. A movie that cannot
// be found or read finishes on the next frame.
//
// The shell installs the device's player (on the desktop one over
// libavformat and libavcodec); tests install a fake. Without one the movie
// finishes at once on `startMovie`.

#include <string>

class CMoviePlayer {
public:
    virtual ~CMoviePlayer() = default;
    virtual void onMovieFinished() = 0;
};

class MoviePlayerBackend {
public:
    virtual ~MoviePlayerBackend() = default;

    // Not owned; null removes it.
    static void install(MoviePlayerBackend* backend);
    static MoviePlayerBackend* get();

    // `path` is the movie's full path, empty when the resource is missing.
    virtual void prepare(CMoviePlayer* listener, const std::string& path, bool skipButton) = 0;
    virtual void play() = 0;
};

void playMovie(CMoviePlayer* listener, const char* name, const char* type, bool skipButton);
void startMovie();

#endif
