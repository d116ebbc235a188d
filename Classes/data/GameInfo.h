#ifndef VELKOR_DATA_GAMEINFO_H
#define VELKOR_DATA_GAMEINFO_H

// The client's single store of session data: one instance from first use
// until sign-out, then thrown away whole.
class GameInfo {
public:
    static GameInfo* getInstance();
    static void destroyInstance();

private:
    GameInfo() = default;
};

#endif
