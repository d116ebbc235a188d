/*
 * Routes movies to the installed backend, kept in a file static. Without a backend it parks the
 * listener so that startMovie can finish it at once.
 */
#include "login/MoviePlayer.h"

#include "CCFileUtils.h"

namespace {
MoviePlayerBackend* s_backend = nullptr;
CMoviePlayer* s_pending = nullptr;  // the listener while no backend plays
}  // namespace

void MoviePlayerBackend::install(MoviePlayerBackend* backend) { s_backend = backend; }
MoviePlayerBackend* MoviePlayerBackend::get() { return s_backend; }

void playMovie(CMoviePlayer* listener, const char* name, const char* type, bool skipButton) {
    const std::string file = std::string(name ? name : "") + "." + (type ? type : "");
    cocos2d::CCFileUtils* files = cocos2d::CCFileUtils::sharedFileUtils();
    const std::string path = files->fullPathForFilename(file.c_str());
    // A missing resource reaches the backend as an empty path.
    const std::string found = files->isFileExist(path) ? path : std::string();
    if (s_backend) s_backend->prepare(listener, found, skipButton);
    else s_pending = listener;
}

void startMovie() {
    if (s_backend) {
        s_backend->play();
        return;
    }
    CMoviePlayer* listener = s_pending;
    // Cleared before the call, so a listener that starts another movie from onMovieFinished is
    // kept.
    s_pending = nullptr;
    if (listener) listener->onMovieFinished();
}
