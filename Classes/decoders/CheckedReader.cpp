/*
 * Wraps ac::BinaryReadStream so that every typed read passes through check, which latches the
 * first failure in m_ok. Each read is evaluated as m_ok && the stream call. After a failure the
 * stream is no longer touched, and every later check returns false without another log line or
 * message box.
 */
#include "decoders/CheckedReader.h"

#include "data/TextField.h"
#include "decoders/ScreenLinks.h"
#include "taskmanage/TaskManage.h"
#include "tcpengine/CodeConvert.h"
#include "tcpengine/ProtocolStream.h"
#include "tcpengine/util/log.h"

namespace velkor {

bool CheckedReader::check(bool read, const char* field, const SourcePlace& at) {
    if (!m_ok) return false;
    if (read) return true;
    m_ok = false;
    log_write(LOG_ERROR, at.file_name(), static_cast<int>(at.line()), at.function_name(), "read %s error", field);
    // Report mode also shows the error box and releases the busy state; LogOnly stops at the log
    // line.
    if (m_failure == Failure::Report) {
        ScreenLinks::get().messageBox("协议解析问题", "BUG");
        CTaskManage::releaseBusy();
    }
    return false;
}

bool CheckedReader::i8(const char* field, int8_t& out, SourcePlace at) {
    // The destination is zeroed before the read, so a failed or skipped read leaves 0 in it.
    out = 0;
    return check(m_ok && m_in.ReadInt8(out), field, at);
}

bool CheckedReader::i16(const char* field, int16_t& out, SourcePlace at) {
    out = 0;
    return check(m_ok && m_in.ReadInt16(out), field, at);
}

bool CheckedReader::i32(const char* field, int32_t& out, SourcePlace at) {
    out = 0;
    return check(m_ok && m_in.ReadInt32(out), field, at);
}

bool CheckedReader::text(const char* field, char* out, std::size_t cap, SourcePlace at) {
    // This fills cap + 1 bytes, so out must hold at least that many; the array overload passes N -
    // 1.
    std::fill(out, out + cap + 1, '\0');
    int length = 0;
    return check(m_ok && m_in.ReadCString(out, static_cast<uint32_t>(cap), length), field, at);
}

bool CheckedReader::utf8(const char* field, std::string& out, SourcePlace at) {
    out.clear();
    int length = 0;
    std::string raw;
    if (!check(m_ok && m_in.ReadString(raw, length), field, at)) return false;
    // The conversion runs only after a successful read; on failure out stays empty.
    out = gbkToUtf8(raw.c_str());
    return true;
}

bool CheckedReader::skip(const char* field, uint32_t bytes, SourcePlace at) {
    return check(m_ok && m_in.Skip(bytes), field, at);
}

int boundedCount(int count, int cap, const char* field) { return clampCount(count, cap, field); }

void storeText(char* field, std::size_t cap, const char* gbk, const char* name) {
    copyText(field, cap, gbkToUtf8(gbk).c_str(), name);
}

}  // namespace velkor
