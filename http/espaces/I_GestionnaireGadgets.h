#pragma once

#include <string>

#include "foundation/objet/Interface.h"
#include "http/echanges/I_ConnexionHttp.h"

namespace calvane {

// The manager of the desktop gadgets, registered in the interface registry.
struct IGestionnaireGadgets : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{C4B07E29-5D1A-4F86-9E3B-1A7D62F0C845}");
  // The reply text of a gadget call.
  virtual std::string ReponseAppelGadget(IConnexionHttp& AConnexion,
                                         const std::string& AParametresGadget) = 0;

 protected:
  ~IGestionnaireGadgets() = default;
};

}  // namespace calvane
