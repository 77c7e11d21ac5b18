#pragma once

#include <string>

#include "foundation/objet/Interface.h"

namespace calvane {

// Where the data-client module shows what happened to the connection.
struct IGestionMessagesEvenementsReseau : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{8D2F4A61-0C3B-4E7D-A915-6B0E2C48D7F3}");
  virtual void AfficherMessage(const std::string& AMessage, const std::string& ATitre) = 0;
};

}  // namespace calvane
