/*
 * Holds the one shared application pointer, puts the resource root first in the file search paths,
 * reads the locale into a language, and runs the frame loop. run() calls the launch hook once. It
 * then drains window events and runs the director's main loop no more often than the longer of the
 * two animation intervals, sleeping in between.
 */
#include "CCApplication.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "CCDirector.h"
#include "CCEGLView.h"
#include "CCFileUtils.h"

namespace cocos2d {

static CCApplication* s_sharedApplication = 0;

CCApplication::CCApplication() { s_sharedApplication = this; }

CCApplication::~CCApplication() {
    // Cleared only while this instance is still the shared one, so destroying an older application
    // does not unset a newer one.
    if (s_sharedApplication == this) s_sharedApplication = 0;
}

CCApplication* CCApplication::sharedApplication() { return s_sharedApplication; }

void CCApplication::setAnimationInterval(double interval) { m_animationInterval = interval; }

void CCApplication::setResourceRootPath(const std::string& rootResDir) {
    m_resourceRootPath = rootResDir;
    // A slash is appended so file names join directly: "res" becomes "res/". An empty root stays
    // empty but is still inserted.
    if (!m_resourceRootPath.empty() && m_resourceRootPath.back() != '/') m_resourceRootPath += '/';
    CCFileUtils* fu = CCFileUtils::sharedFileUtils();
    std::vector<std::string> paths = fu->getSearchPaths();
    paths.insert(paths.begin(), m_resourceRootPath);
    fu->setSearchPaths(paths);
}

// The language of the user's locale (LANGUAGE, LC_ALL, LC_MESSAGES, then LANG).
ccLanguageType CCApplication::getCurrentLanguage() {
    const char* lang = 0;
    for (const char* var : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        lang = std::getenv(var);
        // An empty value falls through to the next variable.
        if (lang && *lang) break;
    }
    if (!lang) return kLanguageEnglish;
    static const struct { const char* prefix; ccLanguageType type; } kLanguages[] = {
        {"zh", kLanguageChinese}, {"fr", kLanguageFrench}, {"it", kLanguageItalian}, {"de", kLanguageGerman},
        {"es", kLanguageSpanish}, {"ru", kLanguageRussian}, {"ko", kLanguageKorean}, {"ja", kLanguageJapanese},
        {"hu", kLanguageHungarian}, {"pt", kLanguagePortuguese}, {"ar", kLanguageArabic},
    };
    // Only two characters are compared, so "fr_CA.UTF-8" gives French, while "C" matches nothing
    // and falls back to English.
    for (const auto& l : kLanguages)
        if (std::strncmp(lang, l.prefix, 2) == 0) return l.type;
    return kLanguageEnglish;
}

int CCApplication::run() {
    if (!applicationDidFinishLaunching()) return 0;
    CCEGLView* view = CCEGLView::sharedOpenGLView();
    CCDirector* director = CCDirector::sharedDirector();
    const double freq = (double)SDL_GetPerformanceFrequency();
    double next = SDL_GetPerformanceCounter() / freq;
    while (view->pollEvents()) {
        const double now = SDL_GetPerformanceCounter() / freq;
        // The longer interval wins: an application interval of 1/60 with a director interval of
        // 1/30 runs at 30 frames per second.
        const double interval = std::max(m_animationInterval, director->getAnimationInterval());
        if (now < next) {
            // Sleeps a millisecond short of the deadline but at least one millisecond, so a frame
            // due in 10 ms sleeps 9 ms before checking again.
            SDL_Delay((Uint32)std::max(1.0, (next - now) * 1000 - 1));
            continue;
        }
        // A late frame does not cause a burst of catch-up frames.
        next = std::max(next + interval, now);
        director->mainLoop();
        if (director->isEnded()) break;
    }
    return 0;
}

} // namespace cocos2d
