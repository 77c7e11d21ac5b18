#pragma once

#include <cstdint>
#include <string>

#include "foundation/objet/Interface.h"

namespace calvane {

// Where the data-client module shows what happened to the connection. The server has no
// window: its relay hands the message to the administrators' programs.
struct IGestionMessagesEvenementsReseau : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{910CBCC9-ADA6-425A-A00B-62D1128F87E4}");
  virtual void ViderMessages() = 0;
  virtual bool MessageEnCours() = 0;
  // AGenre is one of the message kinds of I_MessageSimple.h.
  virtual void AfficherMessage(int32_t AGenre, const std::string& AMessage,
                               const std::string& ATitre) = 0;
  virtual int32_t NombreMessagesEnAttente() = 0;
};

}  // namespace calvane
