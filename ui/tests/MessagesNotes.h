/*
 * Test double for the program's message service: it answers at once, without a window, and leaves
 * the texts for a test to read in Notes.
 */
#pragma once

#include <string>
#include <vector>

#include "shared/messages/I_MessageSimple.h"

namespace calvane::essai {

// Keeps the messages the program shows, each as "title: message", answered OK.
class TMessagesNotes : public TObjetInterfacable, public virtual IGestionMessageSimple {
  CALVANE_CLASSE(TMessagesNotes, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IGestionMessageSimple)

 public:
  int32_t MessageSimple(int32_t, const std::string& AMessage, const std::string& ATitre, int32_t,
                        uint16_t, int32_t, bool, bool) override {
    Notes.push_back(ATitre + ": " + AMessage);
    return KReponseOK;
  }
  // Timed messages are answered OK too, but leave no note.
  int32_t MessageTemporise(const std::string&, const std::string&, int32_t, int32_t, uint16_t,
                           bool) override {
    return KReponseOK;
  }
  // In call order; nothing in this class empties it.
  std::vector<std::string> Notes;
};

}  // namespace calvane::essai
