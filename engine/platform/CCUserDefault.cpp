/*
 * Keeps key-value settings in one XML document held in memory by the process-wide CCUserDefault,
 * and rewrites the file after every set. Getters read an element's text and convert it, falling
 * back to the caller's default when the key is absent or invalid. Setters format the value as
 * text, store it in the key's element and save. The file is read only in the constructor, so
 * changes made to it by another process while running are not seen, and the next set overwrites
 * them.
 */
#include "CCUserDefault.h"

#include <tinyxml2.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>

#include "CCFileUtils.h"
#include "PrivateFiles.h"

namespace cocos2d {

static const char* kRoot = "userDefaultRoot";
static CCUserDefault* s_sharedUserDefault = 0;

CCUserDefault* CCUserDefault::sharedUserDefault() {
    if (!s_sharedUserDefault) s_sharedUserDefault = new CCUserDefault();
    return s_sharedUserDefault;
}

void CCUserDefault::purgeSharedUserDefault() { CC_SAFE_DELETE(s_sharedUserDefault); }

const std::string& CCUserDefault::getXMLFilePath() {
    // A function-local static reassigned on every call, so the reference shows the latest path.
    // Each call also runs getWritablePath, which creates the folder.
    static std::string path;
    path = CCFileUtils::sharedFileUtils()->getWritablePath() + "UserDefault.xml";
    return path;
}

bool CCUserDefault::isXMLFileExist() {
    FILE* f = std::fopen(getXMLFilePath().c_str(), "r");
    if (f) std::fclose(f);
    return f != 0;
}

// Loads the file once; a missing or damaged file starts an empty store.
CCUserDefault::CCUserDefault() : m_doc(new tinyxml2::XMLDocument()) {
    // Fails both on a missing file and on XML without the root element. The log line appears only
    // when a file exists, so a first run is silent.
    if (m_doc->LoadFile(getXMLFilePath().c_str()) != tinyxml2::XML_SUCCESS || !m_doc->FirstChildElement(kRoot)) {
        if (isXMLFileExist()) CCLog("cocos2d: UserDefault.xml is damaged; starting with empty settings");
        m_doc->Clear();
        m_doc->InsertEndChild(m_doc->NewDeclaration());
        m_doc->InsertEndChild(m_doc->NewElement(kRoot));
    }
}

CCUserDefault::~CCUserDefault() = default;

// The settings hold the player's accounts: the file is the user's alone,
// whatever the process's file-creation mask (a wider file is narrowed).
bool CCUserDefault::save() {
    // Opening truncates, so the file always receives the complete document rather than a change
    // list.
    FILE* out = openPrivateFile(getXMLFilePath(), "w");
    if (!out) return false;
    const bool saved = m_doc->SaveFile(out) == tinyxml2::XML_SUCCESS;
    // Buffered data is written out at fclose, so both the save result and the close result must
    // succeed.
    return std::fclose(out) == 0 && saved;
}

// Example: "player.name" and "_x-1" pass, while "1st", "-a" and "a b" fail. The casts to unsigned
// char keep isalpha and isalnum defined for bytes above 127.
static bool validKey(const char* key) {
    if (!key || !*key) return false;
    const unsigned char first = (unsigned char)key[0];
    if (!(std::isalpha(first) || first == '_')) return false;
    for (const char* p = key; *p; ++p) {
        const unsigned char c = (unsigned char)*p;
        if (!(std::isalnum(c) || c == '_' || c == '-' || c == '.')) return false;
    }
    return true;
}

const char* CCUserDefault::valueFor(const char* key) {
    if (!validKey(key)) return 0;
    const tinyxml2::XMLElement* e = m_doc->FirstChildElement(kRoot)->FirstChildElement(key);
    // Null when the key is invalid or absent, so getters use their default. A present but empty
    // element gives "", not null.
    return e ? (e->GetText() ? e->GetText() : "") : 0;
}

void CCUserDefault::setValueFor(const char* key, const std::string& value) {
    if (!validKey(key)) {
        CCLog("cocos2d: CCUserDefault: key \"%s\" is not a valid name; value not stored", key ? key : "");
        return;
    }
    tinyxml2::XMLElement* root = m_doc->FirstChildElement(kRoot);
    tinyxml2::XMLElement* e = root->FirstChildElement(key);
    if (!e) e = root->InsertNewChildElement(key);
    e->SetText(value.c_str());
    if (!save()) CCLog("cocos2d: CCUserDefault: cannot write %s", getXMLFilePath().c_str());
}

bool CCUserDefault::getBoolForKey(const char* pKey, bool defaultValue) {
    const char* v = valueFor(pKey);
    // Only the exact text "true" is true; "1" or "TRUE" read as false.
    return v ? std::string(v) == "true" : defaultValue;
}

int CCUserDefault::getIntegerForKey(const char* pKey, int defaultValue) {
    const char* v = valueFor(pKey);
    // Text that does not start with a number gives 0, not the default.
    return v ? std::atoi(v) : defaultValue;
}

float CCUserDefault::getFloatForKey(const char* pKey, float defaultValue) {
    const char* v = valueFor(pKey);
    return v ? (float)std::atof(v) : defaultValue;
}

double CCUserDefault::getDoubleForKey(const char* pKey, double defaultValue) {
    const char* v = valueFor(pKey);
    return v ? std::atof(v) : defaultValue;
}

std::string CCUserDefault::getStringForKey(const char* pKey, const std::string& defaultValue) {
    const char* v = valueFor(pKey);
    return v ? std::string(v) : defaultValue;
}

void CCUserDefault::setBoolForKey(const char* pKey, bool value) { setValueFor(pKey, value ? "true" : "false"); }
void CCUserDefault::setIntegerForKey(const char* pKey, int value) { setValueFor(pKey, std::to_string(value)); }

void CCUserDefault::setFloatForKey(const char* pKey, float value) {
    char buf[64];
    // Nine significant digits let a float read back unchanged. setDoubleForKey uses 17 for the
    // same reason.
    std::snprintf(buf, sizeof buf, "%.9g", value);
    setValueFor(pKey, buf);
}

void CCUserDefault::setDoubleForKey(const char* pKey, double value) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.17g", value);
    setValueFor(pKey, buf);
}

void CCUserDefault::setStringForKey(const char* pKey, const std::string& value) { setValueFor(pKey, value); }

} // namespace cocos2d
