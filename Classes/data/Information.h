#ifndef VELKOR_DATA_INFORMATION_H
#define VELKOR_DATA_INFORMATION_H

#include <cstdint>
#include <string>

// Records of the message centre, one per message of the web service's JSON
// pages, owned by pointer in the data store's message list. Kinds:
//   2-5  robbery reports       (information_robbery)
//   6-7  TongQueTai reports    (information_tongquetai)
//   11-13 friend messages      (information_friend)
//   16, 18 system messages     (information_system)
// The three state checks read the flags by kind; update copies the flags of
// a newer copy of the same message into the kept record.
namespace velkor {

// Seconds between 1970-01-01 and 2013-01-01, the epoch of "sendtime".
constexpr int32_t kSendTimeEpoch = 1356998400;

class information {
public:
    information() = default;
    information(const information&) = delete;
    information& operator=(const information&) = delete;
    virtual ~information();

    virtual bool isSameInfo(const information& other) const { return mid == other.mid; }
    // Copies done and isread; id, kind and text stay.
    virtual information& update(const information& other);
    virtual bool checkStateA() const { return done; }
    virtual bool checkStateB() const { return done; }
    virtual bool checkStateC() const { return done; }

    int32_t mid = 0;
    int32_t sendtime = 0;
    int32_t kind = 0;
    bool done = true;
    bool isread = true;
    char* msg = nullptr;  // owned; allocated with new[]
};

class information_battle : public information {
public:
    std::string nick;
    int32_t cmdparameter = 0;
    int32_t reportValue = 0;
};

class information_robbery : public information_battle {
public:
    bool checkStateA() const override;
    bool checkStateB() const override;
    bool checkStateC() const override { return isget && done; }
    bool updateWithFlag(const information& other);

    bool isget = true;
};

class information_tongquetai : public information_battle {
public:
    bool checkStateA() const override { return isread; }
    bool checkStateB() const override { return isread; }
    bool checkStateC() const override { return done; }
};

class information_system : public information {
public:
    bool checkStateA() const override;
    bool checkStateB() const override;
    bool checkStateC() const override { return isexc && done; }
    bool updateWithFlag(const information& other);

    bool isexc = true;
};

class information_friend : public information {
public:
    std::string sendernick;
    int32_t obja = 0;
    int8_t senderviplevel = 0;
    int16_t senderlevel = 0;
    bool isexc = false;
    int8_t cmd = 0;
};

}  // namespace velkor

#endif
