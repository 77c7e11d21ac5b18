#pragma once

#include <string>

#include "foundation/objet/ObjetInterfacable.h"
#include "http/espaces/I_OptionsProduitEspaces.h"

namespace calvane {

// The product options of the server's web spaces, by name, as the page, call and file handlers
// ask them: the switches of the common HTTP-server options of the products, read at each use.
// Any other name is off; the only text setting is "FenetreDebug". Main thread only.
class TOptionsProduitEspacesServeur : public TObjetInterfacable,
                                      public virtual IOptionsProduitEspaces {
  CALVANE_CLASSE(TOptionsProduitEspacesServeur, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IOptionsProduitEspaces)

 public:
  bool Option(const std::string& ANom) override;
  bool PrendreOption(const std::string&) override { return false; }
  std::string Reglage(const std::string& ANom) override;
};

}  // namespace calvane
