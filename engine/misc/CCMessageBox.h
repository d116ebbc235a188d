#ifndef VELKOR_ENGINE_CCMESSAGEBOX_H
#define VELKOR_ENGINE_CCMESSAGEBOX_H

namespace cocos2d {

// A modal alert with the message, the title and one "OK" button. It is
// always logged; without a real display (headless runs) it is only logged.
void CCMessageBox(const char* message, const char* title);

} // namespace cocos2d

#endif
