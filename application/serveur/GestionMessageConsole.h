#pragma once

#include "shared/messages/I_MessageSimple.h"

namespace calvane {

// The messages of a program without windows: written on the standard error, title first.
// Questions are answered with the first choice (yes, or OK).
class TGestionMessageConsole : public TObjetInterfacable, public virtual IGestionMessageSimple {
  CALVANE_CLASSE(TGestionMessageConsole, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IGestionMessageSimple)

 public:
  int32_t MessageSimple(int32_t AGenre, const std::string& AMessage, const std::string& ATitre,
                        int32_t ATypeMessage, uint16_t ABoutons, int32_t AValeur, bool ADrapeau1,
                        bool ADrapeau2) override;
  int32_t MessageTemporise(const std::string& AMessage, const std::string& ATitre, int32_t ADelai,
                           int32_t ATypeMessage, uint16_t ABoutons, bool ADrapeau) override;
};

}  // namespace calvane
