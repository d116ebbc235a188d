/*
 * Resolves resource names to paths and reads files, zip entries and XML property lists for one
 * process-wide CCFileUtils. fullPathForFilename is the hub: it maps a name through the lookup
 * dictionary, tries each search path crossed with each resolution directory, and caches a hit
 * under the name as asked. getFileData and the plist readers both resolve through it. Each setter
 * of search paths, resolutions or lookup names clears that cache, so a changed setup never returns
 * a stale path. The constructor seeds each list with one entry, and the add methods insert before
 * the last entry.
 */
#include "CCFileUtils.h"

#include <tinyxml2.h>
#include <unzip.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "CCArray.h"
#include "CCDictionary.h"
#include "CCString.h"
#include "PrivateFiles.h"

namespace fs = std::filesystem;

namespace cocos2d {

// Created on first use by sharedFileUtils and deleted by purgeFileUtils. After a purge, the next
// call builds a fresh instance with an empty cache, no lookup names and the default search setup.
static CCFileUtils* s_sharedFileUtils = 0;

CCFileUtils* CCFileUtils::sharedFileUtils() {
    if (!s_sharedFileUtils) s_sharedFileUtils = new CCFileUtils();
    return s_sharedFileUtils;
}

void CCFileUtils::purgeFileUtils() { CC_SAFE_DELETE(s_sharedFileUtils); }

// An empty string stays empty, so the empty resolution entry adds no directory level when it is
// joined into a path.
static std::string withSlash(std::string p) {
    if (!p.empty() && p.back() != '/') p += '/';
    return p;
}

// The "Resources" folder beside the executable or up to two levels above it,
// else the one in the working directory.
static std::string findResourceRoot() {
    std::error_code ec;
    // On Linux this link names the running executable. If it cannot be read, ec is set and only
    // the working directory is tried.
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    std::vector<fs::path> candidates;
    if (!ec) {
        fs::path dir = exe.parent_path();
        // Example: an executable at /opt/game/bin/game gives /opt/game/bin/Resources,
        // /opt/game/Resources and /opt/Resources, in that order, before the working directory.
        for (int up = 0; up < 3 && !dir.empty(); ++up, dir = dir.parent_path()) candidates.push_back(dir / "Resources");
    }
    candidates.push_back(fs::current_path(ec) / "Resources");
    for (const fs::path& c : candidates)
        if (fs::is_directory(c, ec)) return withSlash(c.lexically_normal().string());
    // With no root, relative names are joined to nothing and so resolve against the working
    // directory.
    return "";
}

CCFileUtils::CCFileUtils() {
    // Seeding both lists means end() - 1 in addSearchPath and addSearchResolutionsOrder is valid
    // from the start.
    m_defaultResRootPath = findResourceRoot();
    m_searchPaths.push_back(m_defaultResRootPath);
    m_searchResolutionsOrder.push_back("");
}

// Names not in the lookup dictionary pass through unchanged.
std::string CCFileUtils::lookupName(const std::string& name) {
    auto it = m_filenameLookup.find(name);
    return it == m_filenameLookup.end() ? name : it->second;
}

// Checks only the resource root, not the search paths or resolutions, and ignores the lookup
// dictionary. Any filesystem error counts as not found.
bool CCFileUtils::isFileExist(const std::string& strFilePath) {
    if (strFilePath.empty()) return false;
    std::error_code ec;
    const std::string path = isAbsolutePath(strFilePath) ? strFilePath : m_defaultResRootPath + strFilePath;
    return fs::is_regular_file(path, ec);
}

// Example: "ui/ok.png" with search paths ["/g/mods/", "/g/Resources/"] and resolutions ["hd/", ""]
// tries /g/mods/ui/hd/ok.png, /g/mods/ui/ok.png, /g/Resources/ui/hd/ok.png, then
// /g/Resources/ui/ok.png. Because search paths form the outer loop, an earlier path beats a better
// resolution in a later one.
std::string CCFileUtils::fullPathForFilename(const char* pszFileName) {
    if (!pszFileName || !*pszFileName) return "";
    const std::string name(pszFileName);
    if (isAbsolutePath(name)) return name;
    auto cached = m_fullPathCache.find(name);
    // The cache is keyed by the name before the lookup dictionary is applied, which is why
    // setFilenameLookupDictionary also clears it.
    if (cached != m_fullPathCache.end()) return cached->second;

    const std::string file = lookupName(name);
    const size_t slash = file.find_last_of('/');
    // The resolution directory goes between the name's own directory part and its base name, not
    // in front of the whole name.
    const std::string dir = slash == std::string::npos ? "" : file.substr(0, slash + 1);
    const std::string base = slash == std::string::npos ? file : file.substr(slash + 1);
    std::error_code ec;
    for (const std::string& searchPath : m_searchPaths) {
        for (const std::string& resolution : m_searchResolutionsOrder) {
            const std::string full = searchPath + dir + resolution + base;
            if (fs::is_regular_file(full, ec)) {
                m_fullPathCache[name] = full;
                return full;
            }
        }
    }
    // Misses are not cached, so a later call searches again and can find a file created meanwhile.
    return name;
}

// The result lives in m_relativeResult and is overwritten by the next call, so callers must copy
// it before calling again.
const char* CCFileUtils::fullPathFromRelativeFile(const char* pszFilename, const char* pszRelativeFile) {
    const std::string relative(pszRelativeFile ? pszRelativeFile : "");
    // Keeps the relative file's directory including its slash. With no slash, npos + 1 wraps to 0
    // and only pszFilename remains. Example: ("b.png", "maps/a.tmx") gives "maps/b.png".
    m_relativeResult = relative.substr(0, relative.find_last_of('/') + 1) + (pszFilename ? pszFilename : "");
    return m_relativeResult.c_str();
}

// Replaces the whole mapping rather than merging into it. Entries whose value is not a CCString
// are dropped.
void CCFileUtils::setFilenameLookupDictionary(CCDictionary* dict) {
    m_fullPathCache.clear();
    m_filenameLookup.clear();
    CCDictElement* e = 0;
    CCDICT_FOREACH(dict, e) {
        if (CCString* s = dynamic_cast<CCString*>(e->getObject())) m_filenameLookup[e->getStrKey()] = s->m_sString;
    }
}

void CCFileUtils::loadFilenameLookupDictionaryFromFile(const char* filename) {
    CCDictionary* dict = createCCDictionaryWithContentsOfFile(fullPathForFilename(filename));
    if (!dict) return;
    CCDictionary* metadata = dynamic_cast<CCDictionary*>(dict->objectForKey("metadata"));
    // Only a metadata dictionary with version 1 is accepted, and the mappings are then read from
    // its "filenames" entry.
    if (metadata && metadata->valueForKey("version")->intValue() == 1)
        setFilenameLookupDictionary(dynamic_cast<CCDictionary*>(dict->objectForKey("filenames")));
    else CCLog("cocos2d: ERROR: Invalid filenameLookup dictionary version in %s", filename);
    // This method owns the created dictionary, so it is released on both branches.
    dict->release();
}

// Each entry gains a trailing slash. An empty entry is appended unless the list has one, so a file
// outside any resolution directory is still found. Example: ["hd", "sd"] becomes ["hd/", "sd/",
// ""].
void CCFileUtils::setSearchResolutionsOrder(const std::vector<std::string>& order) {
    m_fullPathCache.clear();
    m_searchResolutionsOrder.clear();
    bool hasEmpty = false;
    for (const std::string& o : order) {
        m_searchResolutionsOrder.push_back(withSlash(o));
        hasEmpty = hasEmpty || o.empty();
    }
    if (!hasEmpty) m_searchResolutionsOrder.push_back("");
}

void CCFileUtils::addSearchResolutionsOrder(const char* order) {
    m_fullPathCache.clear();
    // Inserted just before the last entry, so whatever was searched last stays last.
    m_searchResolutionsOrder.insert(m_searchResolutionsOrder.end() - 1, withSlash(order ? order : ""));
}

// The resource root stays the last place searched unless the list names it.
void CCFileUtils::setSearchPaths(const std::vector<std::string>& searchPaths) {
    m_fullPathCache.clear();
    m_searchPaths.clear();
    bool hasRoot = false;
    for (const std::string& p : searchPaths) {
        // Relative entries are taken under the resource root, and each entry ends in '/'. Example:
        // ["mods"] with root "/g/Resources/" gives ["/g/Resources/mods/", "/g/Resources/"].
        const std::string full = withSlash(isAbsolutePath(p) ? p : m_defaultResRootPath + p);
        hasRoot = hasRoot || full == withSlash(m_defaultResRootPath) || full == m_defaultResRootPath;
        m_searchPaths.push_back(full);
    }
    if (!hasRoot) m_searchPaths.push_back(m_defaultResRootPath);
}

void CCFileUtils::addSearchPath(const char* path) {
    m_fullPathCache.clear();
    const std::string p(path ? path : "");
    const std::string full = withSlash(isAbsolutePath(p) ? p : m_defaultResRootPath + p);
    // Inserted before the last entry, so the entry searched last keeps that place; after the
    // constructor, that entry is the resource root.
    m_searchPaths.insert(m_searchPaths.end() - 1, full);
}

std::string CCFileUtils::getWritablePath() {
    // XDG_DATA_HOME is used only when it is an absolute path. Otherwise HOME's .local/share is
    // used, and with neither, the system temporary folder.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    fs::path dir;
    if (xdg && *xdg == '/') dir = fs::path(xdg) / "velkor";
    else if (home && *home) dir = fs::path(home) / ".local" / "share" / "velkor";
    else dir = fs::temp_directory_path() / "velkor";
    // Runs on every call, so a folder removed while running is recreated before its path is
    // returned.
    makePrivateFolder(dir.string());
    return withSlash(dir.string());
}

unsigned char* CCFileUtils::getFileData(const char* pszFileName, const char* pszMode, unsigned long* pSize) {
    if (pSize) *pSize = 0;
    if (!pszFileName || !*pszFileName) return 0;
    const std::string path = fullPathForFilename(pszFileName);
    // The name is resolved first, so the data comes from the same file that lookup picks. The mode
    // defaults to "rb".
    FILE* f = std::fopen(path.c_str(), pszMode ? pszMode : "rb");
    if (!f) {
        CCLog("cocos2d: Get data from file(%s) failed!", pszFileName);
        return 0;
    }
    std::fseek(f, 0, SEEK_END);
    // The size is found by seeking to the end. *pSize reports the bytes actually read, which can
    // be fewer.
    const long size = std::ftell(f);
    std::fseek(f, 0, SEEK_SET);
    // At least one byte is allocated, so an empty file still yields a non-null buffer for
    // delete[]. The buffer has no terminating NUL.
    unsigned char* buffer = new unsigned char[size > 0 ? size : 1];
    const size_t read = size > 0 ? std::fread(buffer, 1, (size_t)size, f) : 0;
    std::fclose(f);
    if (pSize) *pSize = (unsigned long)read;
    return buffer;
}

unsigned char* CCFileUtils::getFileDataFromZip(const char* pszZipFilePath, const char* pszFileName,
                                               unsigned long* pSize) {
    if (pSize) *pSize = 0;
    if (!pszZipFilePath || !pszFileName) return 0;
    unzFile zip = unzOpen(pszZipFilePath);
    if (!zip) return 0;
    unsigned char* buffer = 0;
    unz_file_info info;
    // The entry name is matched case-sensitively. All three steps must succeed before a buffer is
    // allocated.
    if (unzLocateFile(zip, pszFileName, 1) == UNZ_OK &&
        unzGetCurrentFileInfo(zip, &info, 0, 0, 0, 0, 0, 0) == UNZ_OK && unzOpenCurrentFile(zip) == UNZ_OK) {
        buffer = new unsigned char[info.uncompressed_size ? info.uncompressed_size : 1];
        const int n = unzReadCurrentFile(zip, buffer, (unsigned)info.uncompressed_size);
        // A read error or a short read discards the buffer, so the caller gets either the whole
        // entry or null.
        if (n < 0 || (uLong)n != info.uncompressed_size) {
            delete[] buffer;
            buffer = 0;
        } else if (pSize) {
            *pSize = info.uncompressed_size;
        }
        unzCloseCurrentFile(zip);
    }
    unzClose(zip);
    return buffer;
}

// ---- property lists --------------------------------------------------------------

static CCObject* plistValue(const tinyxml2::XMLElement* e);

// Pairs each key element with the element right after it. A key followed directly by another key
// yields no entry, because plistValue returns null for keys. A trailing key with no value ends the
// loop.
static CCDictionary* plistDict(const tinyxml2::XMLElement* e) {
    CCDictionary* dict = new CCDictionary();
    for (const tinyxml2::XMLElement* k = e->FirstChildElement("key"); k; k = k->NextSiblingElement("key")) {
        const tinyxml2::XMLElement* v = k->NextSiblingElement();
        if (!v) break;
        if (CCObject* o = plistValue(v)) {
            dict->setObject(o, std::string(k->GetText() ? k->GetText() : ""));
            o->release();
        }
    }
    return dict;
}

static CCArray* plistArray(const tinyxml2::XMLElement* e) {
    CCArray* array = new CCArray();
    // Each child element becomes an item, in document order. Key elements are skipped.
    for (const tinyxml2::XMLElement* c = e->FirstChildElement(); c; c = c->NextSiblingElement()) {
        if (CCObject* o = plistValue(c)) {
            array->addObject(o);
            o->release();
        }
    }
    return array;
}

// Returns a new object (one reference owned by the caller).
static CCObject* plistValue(const tinyxml2::XMLElement* e) {
    const std::string name = e->Name();
    if (name == "dict") return plistDict(e);
    if (name == "array") return plistArray(e);
    if (name == "true") return new CCString("1");
    if (name == "false") return new CCString("0");
    if (name == "key") return 0;
    // Integer, real, date, data and any other element become their text as a CCString. An element
    // with no text gives an empty string.
    return new CCString(e->GetText() ? e->GetText() : "");
}

// The returned element points into doc, so the caller's XMLDocument must outlive it. Parse takes
// the byte count because the file buffer is not NUL-terminated.
static const tinyxml2::XMLElement* plistRoot(tinyxml2::XMLDocument& doc, const std::string& path) {
    unsigned long size = 0;
    unsigned char* data = CCFileUtils::sharedFileUtils()->getFileData(path.c_str(), "rb", &size);
    if (!data) return 0;
    const tinyxml2::XMLError err = doc.Parse((const char*)data, size);
    delete[] data;
    if (err != tinyxml2::XML_SUCCESS) {
        CCLog("cocos2d: cannot parse the property list %s", path.c_str());
        return 0;
    }
    const tinyxml2::XMLElement* plist = doc.FirstChildElement("plist");
    // Accepts both a plist wrapper, whose first child is the root value, and a bare root element.
    return plist ? plist->FirstChildElement() : doc.FirstChildElement();
}

CCDictionary* CCFileUtils::createCCDictionaryWithContentsOfFile(const std::string& filename) {
    tinyxml2::XMLDocument doc;
    const tinyxml2::XMLElement* root = plistRoot(doc, fullPathForFilename(filename.c_str()));
    // Null when the file is missing, unparsable or its root is not a dict.
    return root && std::string(root->Name()) == "dict" ? plistDict(root) : 0;
}

CCArray* CCFileUtils::createCCArrayWithContentsOfFile(const std::string& filename) {
    tinyxml2::XMLDocument doc;
    const tinyxml2::XMLElement* root = plistRoot(doc, fullPathForFilename(filename.c_str()));
    return root && std::string(root->Name()) == "array" ? plistArray(root) : 0;
}

static void writeValue(tinyxml2::XMLDocument& doc, tinyxml2::XMLElement* parent, CCObject* o);

static void writeDict(tinyxml2::XMLDocument& doc, tinyxml2::XMLElement* parent, CCDictionary* dict) {
    tinyxml2::XMLElement* d = doc.NewElement("dict");
    parent->InsertEndChild(d);
    CCDictElement* e = 0;
    CCDICT_FOREACH(dict, e) {
        tinyxml2::XMLElement* k = doc.NewElement("key");
        k->SetText(e->getStrKey());
        d->InsertEndChild(k);
        writeValue(doc, d, e->getObject());
    }
}

// Only dictionaries, arrays and strings are written. Values read by this class are all CCStrings,
// so numbers and booleans come back as string elements.
static void writeValue(tinyxml2::XMLDocument& doc, tinyxml2::XMLElement* parent, CCObject* o) {
    if (CCDictionary* d = dynamic_cast<CCDictionary*>(o)) {
        writeDict(doc, parent, d);
    } else if (CCArray* a = dynamic_cast<CCArray*>(o)) {
        tinyxml2::XMLElement* arr = doc.NewElement("array");
        parent->InsertEndChild(arr);
        CCObject* item = 0;
        CCARRAY_FOREACH(a, item) writeValue(doc, arr, item);
    } else if (CCString* s = dynamic_cast<CCString*>(o)) {
        tinyxml2::XMLElement* str = doc.NewElement("string");
        str->SetText(s->getCString());
        parent->InsertEndChild(str);
    }
}

// Writes to fullPath as given, with no search-path resolution and no private file mode. Returns
// true only when tinyxml2 saved the file.
bool CCFileUtils::writeToFile(CCDictionary* dict, const std::string& fullPath) {
    tinyxml2::XMLDocument doc;
    doc.InsertEndChild(doc.NewDeclaration("xml version=\"1.0\" encoding=\"UTF-8\""));
    doc.InsertEndChild(doc.NewUnknown(
        "DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\""));
    tinyxml2::XMLElement* plist = doc.NewElement("plist");
    plist->SetAttribute("version", "1.0");
    doc.InsertEndChild(plist);
    writeDict(doc, plist, dict);
    return doc.SaveFile(fullPath.c_str()) == tinyxml2::XML_SUCCESS;
}

} // namespace cocos2d
