#pragma once

#include "shared/images/CreerGraphique.h"
#include "ui/formes/I_MonsieurFiche.h"

namespace calvane {

// The help sheets: resources "<name>.dfm" of the program's resource folder, each shown by the
// help assistant. Main thread.
class TMonsieurFiche : public TObjetInterfacable, public virtual IMonsieurFiche {
  CALVANE_INTERFACES(TObjetInterfacable, IMonsieurFiche)

 public:
  explicit TMonsieurFiche(TModuleRessources AModule) : FModule(std::move(AModule)) {}

  // Never raises: a missing or malformed sheet shows nothing and answers 0.
  int32_t AfficherFiche(const std::string& ANom) override;
  void GetTitreFiche(const std::string& ANom, std::string& ATitre) override;

 private:
  TModuleRessources FModule;
};

}  // namespace calvane
