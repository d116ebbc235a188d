#ifndef VELKOR_ENGINE_CCUSERDEFAULT_H
#define VELKOR_ENGINE_CCUSERDEFAULT_H

#include <memory>
#include <string>

namespace tinyxml2 {
class XMLDocument;
}

namespace cocos2d {

// Small settings kept across runs in "UserDefault.xml" in the writable
// folder: a root element "userDefaultRoot" with one child element per key
// holding the value as text. Every set writes the file. Keys must be valid
// XML element names (letters, digits, '_', '-', '.'; not starting with a
// digit, '-' or '.'); other keys are refused with a log line, as they would
// make the whole file unreadable. The file is kept 0600.
class CCUserDefault {
public:
    static CCUserDefault* sharedUserDefault();
    static void purgeSharedUserDefault();
    static const std::string& getXMLFilePath();
    static bool isXMLFileExist();
    ~CCUserDefault();

    bool getBoolForKey(const char* pKey, bool defaultValue = false);
    int getIntegerForKey(const char* pKey, int defaultValue = 0);
    float getFloatForKey(const char* pKey, float defaultValue = 0.0f);
    double getDoubleForKey(const char* pKey, double defaultValue = 0.0);
    std::string getStringForKey(const char* pKey, const std::string& defaultValue = "");

    void setBoolForKey(const char* pKey, bool value);
    void setIntegerForKey(const char* pKey, int value);
    void setFloatForKey(const char* pKey, float value);
    void setDoubleForKey(const char* pKey, double value);
    void setStringForKey(const char* pKey, const std::string& value);
    // Every set is already on disk; kept for code written for platforms that batch writes.
    void flush() {}

private:
    CCUserDefault();
    const char* valueFor(const char* key);
    void setValueFor(const char* key, const std::string& value);
    bool save();

    std::unique_ptr<tinyxml2::XMLDocument> m_doc;
};

} // namespace cocos2d

#endif
