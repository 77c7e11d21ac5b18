#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/objet/Interface.h"
#include "foundation/serialisation/Flux.h"
#include "http/echanges/I_ConnexionHttp.h"

namespace calvane {

// The manager of the desktop gadgets, registered in the interface registry.
struct IGestionnaireGadgets : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{C4B07E29-5D1A-4F86-9E3B-1A7D62F0C845}");
  // The reply text of a gadget call.
  virtual std::string ReponseAppelGadget(IConnexionHttp& AConnexion,
                                         const std::string& AParametresGadget) = 0;
  // The file name of a gadget package for the pupil's row (0: none), the space and the kind
  // of gadget; empty when there is no such package.
  virtual std::string NomFichierGadget(uint32_t ANumeroEleve, uint32_t AGenreEspace,
                                       uint32_t AGenreGadget) = 0;
  // The package itself; nothing when it cannot be made.
  virtual std::unique_ptr<TStream> FluxGadget(IConnexionHttp& AConnexion, uint32_t ANumeroEleve,
                                              const std::string& ANomFichier, uint32_t AGenreGadget,
                                              uint32_t AGenreEspace) = 0;

 protected:
  ~IGestionnaireGadgets() = default;
};

// The pupils of the current school base as the gadget downloads find them: the row number of
// the pupil whose key is given, 0 when none. Registered by the layer that holds the base.
struct IElevesBaseCouranteGadgets : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{1F6B3A82-D94E-4C07-8A25-E3B0C7D5916A}");
  virtual uint32_t NumeroEleveDeCle(int64_t ACle) = 0;

 protected:
  ~IElevesBaseCouranteGadgets() = default;
};

}  // namespace calvane
