#pragma once

#include <string>

#include "foundation/objet/Interface.h"

namespace calvane {

// The product options of the HTTP server, read by name at each use ("ActiverControleNavigateur",
// "ActiverChiffrementAES", "AccueilENT", "debug"...); an unknown option is off.
struct IOptionsProduitEspaces : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{E6C0A394-1B7F-4D25-8A63-3F9D07B5C128}");
  virtual bool Option(const std::string& ANom) = 0;
  // A one-shot option: answers it and switches it off.
  virtual bool PrendreOption(const std::string& ANom) = 0;
  // A text setting ("AdresseSiteProduit", "CleGadget", "CleJetonEnt"...); empty when unknown.
  virtual std::string Reglage(const std::string& ANom) = 0;

 protected:
  ~IOptionsProduitEspaces() = default;
};

}  // namespace calvane
