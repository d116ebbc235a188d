#ifndef VELKOR_ENGINE_CCAPPLICATION_H
#define VELKOR_ENGINE_CCAPPLICATION_H

#include <string>

namespace cocos2d {

enum ccLanguageType {
    kLanguageEnglish = 0, kLanguageChinese, kLanguageFrench, kLanguageItalian, kLanguageGerman,
    kLanguageSpanish, kLanguageRussian, kLanguageKorean, kLanguageJapanese, kLanguageHungarian,
    kLanguagePortuguese, kLanguageArabic,
};

enum TargetPlatform {
    kTargetWindows, kTargetLinux, kTargetMacOS, kTargetAndroid, kTargetIphone, kTargetIpad,
    kTargetBlackBerry, kTargetNaCl, kTargetEmscripten, kTargetTizen,
};

// The application the game's AppDelegate derives from. Constructing it makes
// it the shared instance; run() launches it and drives the frame loop until
// the director ends.
class CCApplication {
public:
    CCApplication();
    virtual ~CCApplication();

    static CCApplication* sharedApplication();

    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;

    int run();
    void setAnimationInterval(double interval);
    ccLanguageType getCurrentLanguage();
    TargetPlatform getTargetPlatform() { return kTargetLinux; }
    void setResourceRootPath(const std::string& rootResDir);
    const std::string& getResourceRootPath() { return m_resourceRootPath; }

private:
    double m_animationInterval = 1.0 / 60;
    std::string m_resourceRootPath;
};

} // namespace cocos2d

#endif
