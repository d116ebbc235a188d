#ifndef VELKOR_CARDS_CARDCONTENTS_H
#define VELKOR_CARDS_CARDCONTENTS_H

// The card screens the main layers hold: the formation screen and its button
// layer (formation scene), the team screen and its back (team scene), the
// general information layers (general scene) and the handbook. Filled into
// the main layers' content table once, when the client starts.

namespace velkor {

void installCardContents();

}  // namespace velkor

#endif
