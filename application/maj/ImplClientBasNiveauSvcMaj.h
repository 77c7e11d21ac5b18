#pragma once

#include "shared/maj/ClientBasNiveauSvcMaj.h"

namespace calvane {

// Refuses the stop while the server is in exclusive mode.
class TClientBasNiveauSvcMajNonGraphiqueAvecBase : public TClientBasNiveauSvcMajNonGraphique {
  CALVANE_CLASSE(TClientBasNiveauSvcMajNonGraphiqueAvecBase, TClientBasNiveauSvcMajNonGraphique)

 public:
  using TClientBasNiveauSvcMajNonGraphique::TClientBasNiveauSvcMajNonGraphique;
  bool ArretPossible(std::string& ARaisonRefus) override;
};

// Declares the tables of the update channel and of this unit's companions. Called once at
// start-up.
void EnregistrerClientBasNiveauSvcMaj();

}  // namespace calvane
