#ifndef VELKOR_TCPENGINE_HTTP_INFORMATIONGETTER_H
#define VELKOR_TCPENGINE_HTTP_INFORMATIONGETTER_H

// The message pages of the web service:
//   GET /api/message?sid=<server>&idx=<player>&kind=<-1 all, 0 system,
//       1 battle, 2 friend>&s=<unix seconds>&act=<1 message centre, 0 home>
// The reply is untrusted input: a JSON array of message objects (an object
// reply is walked over its members; anything else is no page). Keys match
// without regard to case; numbers are read as 32-bit values; a flag is a
// number or boolean. Every item has "kind", "mid", "sendtime" (seconds since
// 2013-01-01 UTC), "isread", "msg", "cmd", "isexc" and "cmdparameter"; an
// item that lacks what its kind needs is dropped.
//
// On the home screen (the history ends on 400) the page only counts unread
// messages: one makes the page "rejected", so the poll reports -1 and the
// data store's new-message flag is set. On every other screen the records go
// to the data store's message list (a known id only refreshes its flags).

#include <nlohmann/json_fwd.hpp>

#include <string>

#include "tcpengine/http/GameNetwork.h"

namespace velkor {

class information;

class InformationGetter : public CGameNetwork {
public:
    // Seconds from the Unix epoch to the page's time origin.
    static constexpr int32_t kTimeOrigin = 1356998400;

    bool onGetPage(const std::string* page, int index) override;

    // A new record for the item of that kind (0 system, 1 battle, 2 friend),
    // owned by the caller; null for another kind or an item it cannot read.
    static information* get_information_format_by_type(int kind, const nlohmann::json& item);
    static information* create_system_information_by_json(const nlohmann::json& item);
    static information* create_battle_information_by_json(const nlohmann::json& item);
    static information* create_friend_information_by_json(const nlohmann::json& item);

    // The field of a "|"-separated text that starts at `start` (before `end`):
    // false when there is none; else [fieldStart, fieldEnd).
    static bool get_next_field(const std::string& text, size_t start, size_t end, size_t& fieldStart,
                               size_t& fieldEnd);
    // The decimal number of text[start, end); -1 when empty, out of the text
    // or not all digits.
    static int get_int_from_string(const std::string& text, size_t start, size_t end);
};

}  // namespace velkor

#endif
