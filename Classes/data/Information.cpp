/*
 * Gives the message records their kind-dependent state checks and flag merging. Subclasses choose
 * which flags each check reads by kind. The updateWithFlag methods merge a newer copy of the same
 * message, including the subclass's own flag.
 */
#include "data/Information.h"

namespace velkor {

// The record owns msg, which was allocated with new[], so it is freed with delete[].
information::~information() {
    delete[] msg;
    msg = nullptr;
}

information& information::update(const information& other) {
    done = other.done;
    isread = other.isread;
    return *this;
}

// Kinds outside 2 to 5 are never true here.
bool information_robbery::checkStateA() const {
    switch (kind) {
        case 2: return done;
        case 3: return done || isget;
        case 4: return isread;
        case 5: return isget;
        default: return false;
    }
}

bool information_robbery::checkStateB() const {
    switch (kind) {
        case 2:
        case 3:
        case 5: return done && isget;
        default: return isread;
    }
}

bool information_robbery::updateWithFlag(const information& other) {
    update(other);
    // The subclass flag is copied only when the other record is also a robbery report; otherwise
    // the kept isget stays.
    if (auto* same = dynamic_cast<const information_robbery*>(&other)) isget = same->isget;
    return isget;
}

bool information_system::checkStateA() const {
    switch (kind) {
        case 16: return isexc;
        case 18: return isread;
        default: return false;
    }
}

bool information_system::checkStateB() const {
    return kind == 16 ? done && isexc : isread;
}

bool information_system::updateWithFlag(const information& other) {
    update(other);
    if (auto* same = dynamic_cast<const information_system*>(&other)) isexc = same->isexc;
    return isexc;
}

}  // namespace velkor
