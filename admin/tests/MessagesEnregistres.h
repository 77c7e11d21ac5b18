#pragma once

#include <string>
#include <vector>

#include "shared/messages/I_MessageSimple.h"

namespace calvane {

// The program's messages kept instead of shown, each answered FReponse (timed ones 0). A
// message asked not to be shown is not kept, as the program's dialogs show nothing for it.
class TMessagesEnregistres : public TObjetInterfacable, public virtual IGestionMessageSimple {
  CALVANE_INTERFACES(TObjetInterfacable, IGestionMessageSimple)

 public:
  int32_t MessageSimple(int32_t AAfficher, const std::string& AMessage, const std::string& ATitre,
                        int32_t AGenre, uint16_t, int32_t, bool, bool AModal) override {
    if (AAfficher == 0) return FReponse;
    FMessages.push_back(AMessage);
    FTitres.push_back(ATitre);
    FTypes.push_back(AGenre);
    FModaux.push_back(AModal);
    return FReponse;
  }
  int32_t MessageTemporise(const std::string& AMessage, const std::string&, int32_t, int32_t,
                           uint16_t, bool) override {
    FMessages.push_back(AMessage);
    return 0;
  }

  int32_t FReponse = KReponseOK;
  std::vector<std::string> FMessages;
  // The title and kind of each plain message (not the timed ones), in their order.
  std::vector<std::string> FTitres;
  std::vector<int32_t> FTypes;
  std::vector<bool> FModaux;
};

}  // namespace calvane
