// Throughput of the network core's per-frame work: the mode-T cipher both
// ways, and reading frames field by field with ac::BinaryReadStream.

#include "tcpengine/PacketCipher.h"
#include "tcpengine/ProtocolStream.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

const char kKey[17] = "0123456789abcdef";

// A request as built: length, marker, then `len - 3` body bytes.
std::vector<char> builtFrame(uint32_t len) {
    std::vector<char> f(len);
    f[0] = static_cast<char>(len >> 8);
    f[1] = static_cast<char>(len);
    f[2] = static_cast<char>(kRequestMarker);
    for (uint32_t i = 3; i < len; ++i) f[i] = static_cast<char>(i * 13);
    return f;
}

// Frames of up to 65,000 bytes: a larger body no longer fits the 16-bit
// length once padded and prefixed.
void BM_EncryptModeT(benchmark::State& state) {
    CipherKey key;
    cipherKeyFromText(kKey, key);
    const auto frame = builtFrame(static_cast<uint32_t>(state.range(0)));
    std::vector<char> out(65535);
    for (auto _ : state) {
        uint32_t len = static_cast<uint32_t>(out.size());
        benchmark::DoNotOptimize(encryptPacket(frame.data(), frame.size(), out.data(), len, key, kCipherModeT));
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}

void BM_DecryptModeT(benchmark::State& state) {
    CipherKey key;
    cipherKeyFromText(kKey, key);
    const auto frame = builtFrame(static_cast<uint32_t>(state.range(0)));
    std::vector<char> wire(65535), out(65535);
    uint32_t wireLen = static_cast<uint32_t>(wire.size());
    encryptPacket(frame.data(), frame.size(), wire.data(), wireLen, key, kCipherModeT);
    for (auto _ : state) {
        uint32_t len = static_cast<uint32_t>(out.size());
        benchmark::DoNotOptimize(decryptPacket(wire.data(), wireLen, out.data(), len, key, kCipherModeT));
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * wireLen);
}

// A typical reply: mode place, command, sequence, result, then a list of
// `rows` records of two ints, a short and a name.
std::vector<char> replyFrame(int rows) {
    std::vector<char> buf(65535);
    ac::BinaryWriteStream w(buf.data(), static_cast<uint32_t>(buf.size()));
    w.WriteInt8('T');
    w.WriteInt16(10006);
    w.WriteInt32(0);
    w.WriteInt16(0);
    w.WriteInt16(static_cast<uint16_t>(rows));
    for (int i = 0; i < rows; ++i) {
        w.WriteInt32(static_cast<uint32_t>(i));
        w.WriteInt32(1000 + static_cast<uint32_t>(i));
        w.WriteInt16(5);
        w.WriteCString("card-name", 9);
    }
    w.Flush();
    buf.resize(w.GetSize());
    return buf;
}

void BM_ReadStreamFrames(benchmark::State& state) {
    const auto frame = replyFrame(static_cast<int>(state.range(0)));
    char name[32];
    for (auto _ : state) {
        ac::BinaryReadStream r(frame.data(), static_cast<uint32_t>(frame.size()));
        char mode;
        int16_t cmd, ret, rows;
        int32_t seq;
        bool ok = r.ReadInt8(mode) && r.ReadInt16(cmd) && r.ReadInt32(seq) && r.ReadInt16(ret) && r.ReadInt16(rows);
        for (int i = 0; ok && i < rows; ++i) {
            int32_t gid, tid;
            int16_t star;
            int len;
            ok = r.ReadInt32(gid) && r.ReadInt32(tid) && r.ReadInt16(star) && r.ReadCString(name, sizeof name, len);
            benchmark::DoNotOptimize(gid + tid + star + len);
        }
        benchmark::DoNotOptimize(ok && r.IsEnd());
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}

}  // namespace

BENCHMARK(BM_EncryptModeT)->Arg(64)->Arg(1024)->Arg(65000);
BENCHMARK(BM_DecryptModeT)->Arg(64)->Arg(1024)->Arg(65000);
BENCHMARK(BM_ReadStreamFrames)->Arg(1)->Arg(20)->Arg(200);
