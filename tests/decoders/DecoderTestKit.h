#ifndef VELKOR_TESTS_DECODERS_DECODERTESTKIT_H
#define VELKOR_TESTS_DECODERS_DECODERTESTKIT_H

// Reply frames for the decoder tests, in the wire format of the loopback game
// server after the cipher: u16 length (counting itself), the mode byte 'T',
// i16 command, i32 sequence, i16 result, then the fields; integers
// big-endian, texts a u16 byte count and the bytes.
//
// A test builds the fields with Fields, wraps them with reply(), and runs
// them through the real dispatch with Harness::deliver; the harness records
// the protocol box and the task events. Fields::cut drops bytes from the end
// to make the truncated variant of a frame.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "decoders/DecoderSupport.h"
#include "msgqueue.h"
#include "taskmanage/TaskManage.h"

namespace decoder_test {

using Bytes = std::vector<char>;

class Fields {
public:
    Fields& i8(int v) {
        bytes_.push_back(static_cast<char>(v));
        return *this;
    }
    Fields& i16(int v) {
        bytes_.push_back(static_cast<char>((v >> 8) & 0xFF));
        bytes_.push_back(static_cast<char>(v & 0xFF));
        return *this;
    }
    Fields& i32(int64_t v) {
        const auto u = static_cast<uint32_t>(v);
        for (int shift = 24; shift >= 0; shift -= 8) bytes_.push_back(static_cast<char>((u >> shift) & 0xFF));
        return *this;
    }
    // A text as the server sends it (GBK bytes; ASCII is the same).
    Fields& str(const std::string& s) {
        i16(static_cast<int>(s.size()));
        bytes_.insert(bytes_.end(), s.begin(), s.end());
        return *this;
    }
    Fields& zeros(size_t n) {
        bytes_.insert(bytes_.end(), n, '\0');
        return *this;
    }
    Fields& add(const Fields& more) {
        bytes_.insert(bytes_.end(), more.bytes_.begin(), more.bytes_.end());
        return *this;
    }
    // The goods entry: kind, template id, star, level, count, equipment type, owner.
    Fields& goods(int kind, int tid, int star, int level, int count, int equiptype = 0, int owner = 0) {
        return i16(kind).i16(tid).i16(star).i16(level).i32(count).i16(equiptype).i16(owner);
    }
    // The same fields without their last n bytes.
    Fields cut(size_t n) const {
        Fields f = *this;
        f.bytes_.resize(n > bytes_.size() ? 0 : bytes_.size() - n);
        return f;
    }
    const Bytes& bytes() const { return bytes_; }
    size_t size() const { return bytes_.size(); }

private:
    Bytes bytes_;
};

inline Bytes reply(int command, const Fields& fields, int result = 0) {
    Fields head;
    head.i8('T').i16(command).i32(7).i16(result).add(fields);
    Fields framed;
    framed.i16(static_cast<int>(head.size() + 2)).add(head);
    return framed.bytes();
}

// Every task event posted while it is installed, in order.
class EventLog : public CTaskHandle {
public:
    EventLog() { finishOnEvent2_ = false; }
    void upData(CTaskEvent& event) override {
        Entry e{event.getEventId(), {}};
        while (void* item = event.popData()) e.items.push_back(item);
        entries().push_back(e);
    }
    struct Entry {
        int id;
        std::vector<void*> items;
    };
    static std::vector<Entry>& entries() {
        static std::vector<Entry> seen;
        return seen;
    }
    static std::vector<int> ids() {
        std::vector<int> out;
        for (const auto& e : entries()) out.push_back(e.id);
        return out;
    }
    static void install() {
        static bool installed = false;
        if (!installed) CTaskManage::getInstance()->addHandle(new EventLog());
        installed = true;
        entries().clear();
    }
};

// Installs the recorders; each test starts with none of them holding anything.
class Harness {
public:
    Harness() {
        EventLog::install();
        boxes().clear();
        velkor::setProtocolBoxPresenter([](const char* message, const char* title) {
            boxes().push_back(std::string(title) + ": " + message);
        });
    }
    ~Harness() { velkor::setProtocolBoxPresenter(nullptr); }

    static std::vector<std::string>& boxes() {
        static std::vector<std::string> shown;
        return shown;
    }
    static int protocolBoxes() { return static_cast<int>(boxes().size()); }
    static int eventCount(int id) {
        int n = 0;
        for (int e : EventLog::ids()) n += e == id;
        return n;
    }

    // Runs one reply through the dispatch, as the scene's scan does.
    static void deliver(const Bytes& frame) {
        Bytes copy = frame;
        msgQueue::getInstance()->parsePKG(copy.data(), static_cast<int>(copy.size()), true);
    }
    static void deliver(int command, const Fields& fields) { deliver(reply(command, fields)); }
};

}  // namespace decoder_test

#endif
