#ifndef VELKOR_ENGINE_PRIVATEFILES_H
#define VELKOR_ENGINE_PRIVATEFILES_H

// The player's data (settings, logs, downloaded packages) is for the player
// alone: folders 0700 and files 0600 whatever the process's umask, which
// only ever takes bits away and could leave them readable by others.

#include <cstdio>
#include <string>

namespace cocos2d {

// Creates the folder and any missing parents; the folder itself (new or
// not) ends as 0700, new parents as 0700 too. False when it cannot be made.
bool makePrivateFolder(const std::string& path);

// fopen for writing ("w", "wb", "a", "ab"): a new file is made 0600 and an
// existing one is set to 0600; a link is not followed. Null on failure, with
// errno set.
FILE* openPrivateFile(const std::string& path, const char* mode);

// open(2) with O_CREAT in its flags: the same modes for the descriptor.
int openPrivateDescriptor(const std::string& path, int flags);

} // namespace cocos2d

#endif
