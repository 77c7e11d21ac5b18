#pragma once

// Holds back the make-room cancellations for the life of a scope: a change that moves
// memberships or holidays brings them up to date once, at the last release, whatever way the
// scope is left. Without a substitute service there is nothing to hold back.

#include "foundation/base/ServiceDeBase.h"
#include "storage/tables/eleves/ServiceSubstitut.h"

namespace calvane {

class TVerrouFairePlace {
 public:
  explicit TVerrouFairePlace(TBaseXi& ABase)
      : FSubstitut(ServiceDeBase<IServiceSubstitut>(&ABase)) {
    if (FSubstitut) FSubstitut->VerrouillerMajAnnulationsPourFairePlace();
  }
  ~TVerrouFairePlace() {
    try {
      if (FSubstitut) FSubstitut->DeverrouillerMajAnnulationsPourFairePlace();
    } catch (...) {  // NOLINT(bugprone-empty-catch): a release never raises out of a scope
    }
  }
  TVerrouFairePlace(const TVerrouFairePlace&) = delete;
  TVerrouFairePlace& operator=(const TVerrouFairePlace&) = delete;
  void MettreAJour(const TypeDomaine& ADomaine) const {
    if (FSubstitut && !ADomaine.EstVide())
      FSubstitut->MettreAJourAnnulationsPourFairePlace(ADomaine);
  }

 private:
  TRef<IServiceSubstitut> FSubstitut;
};

}  // namespace calvane
