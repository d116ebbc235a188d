#ifndef VELKOR_ENGINE_CCFILEUTILS_H
#define VELKOR_ENGINE_CCFILEUTILS_H

#include <string>
#include <unordered_map>
#include <vector>

#include "CCObject.h"

namespace cocos2d {

class CCArray;
class CCDictionary;

// Finds resource files and reads them. A relative name is looked up in each
// search path in turn, and within each search path in each resolution
// directory in turn; the first existing file wins and is remembered.
// Relative search paths are taken from the resource root (the "Resources"
// folder beside or above the executable).
class CCFileUtils {
public:
    static CCFileUtils* sharedFileUtils();
    static void purgeFileUtils();
    virtual ~CCFileUtils() = default;

    void purgeCachedEntries() { m_fullPathCache.clear(); }
    // The whole file, in a buffer the caller frees with delete[]; null (and a
    // log line) when it cannot be read.
    unsigned char* getFileData(const char* pszFileName, const char* pszMode, unsigned long* pSize);
    unsigned char* getFileDataFromZip(const char* pszZipFilePath, const char* pszFileName, unsigned long* pSize);
    // The full path of the first match; the name itself when nothing matches.
    std::string fullPathForFilename(const char* pszFileName);
    const char* fullPathFromRelativeFile(const char* pszFilename, const char* pszRelativeFile);
    void setFilenameLookupDictionary(CCDictionary* pFilenameLookupDict);
    void loadFilenameLookupDictionaryFromFile(const char* filename);

    void setSearchResolutionsOrder(const std::vector<std::string>& searchResolutionsOrder);
    void addSearchResolutionsOrder(const char* order);
    const std::vector<std::string>& getSearchResolutionsOrder() { return m_searchResolutionsOrder; }
    void setSearchPaths(const std::vector<std::string>& searchPaths);
    void addSearchPath(const char* path);
    const std::vector<std::string>& getSearchPaths() { return m_searchPaths; }
    const std::string& getDefaultResourceRootPath() const { return m_defaultResRootPath; }

    // The per-user data folder ($XDG_DATA_HOME/velkor/ or ~/.local/share/velkor/),
    // created on demand and kept 0700; never the installation tree.
    std::string getWritablePath();
    bool isFileExist(const std::string& strFilePath);
    bool isAbsolutePath(const std::string& strPath) { return !strPath.empty() && strPath[0] == '/'; }
    void setPopupNotify(bool bNotify) { m_bPopupNotify = bNotify; }
    bool isPopupNotify() { return m_bPopupNotify; }

    // XML property lists: dict, array, string, integer, real, true, false,
    // date and data. Scalars become CCString (true is "1", false is "0").
    // The caller owns the returned reference.
    CCDictionary* createCCDictionaryWithContentsOfFile(const std::string& filename);
    CCArray* createCCArrayWithContentsOfFile(const std::string& filename);
    bool writeToFile(CCDictionary* dict, const std::string& fullPath);

protected:
    CCFileUtils();

private:
    std::string lookupName(const std::string& name);

    std::string m_defaultResRootPath;
    std::vector<std::string> m_searchPaths;
    std::vector<std::string> m_searchResolutionsOrder;
    std::unordered_map<std::string, std::string> m_fullPathCache;
    std::unordered_map<std::string, std::string> m_filenameLookup;
    std::string m_relativeResult;
    bool m_bPopupNotify = true;
};

} // namespace cocos2d

#endif
