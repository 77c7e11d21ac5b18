#pragma once

// The verifiers of the subject–curriculum links: their mother/daughter
// families, plausible durations, and the forecast structures and services
// that only an active link without daughters may carry.

#include "foundation/erreurs/Erreur.h"
#include "storage/verificateurs/VerificateurTableMrv.h"

namespace calvane {

class TBaseXiMrv;

class TVerificateurRelationMatiereMEF_Base : public TVerificateurTableMrv {
 public:
  explicit TVerificateurRelationMatiereMEF_Base(TBaseXiMrv& ABase);
  const char* NomClasse() const override { return "TVerificateurRelationMatiereMEF_Base"; }
  void AjouterVerificateurs() override;
};

class TVerificateurRelationMatiereMEF : public TVerificateurRelationMatiereMEF_Base {
 public:
  using TVerificateurRelationMatiereMEF_Base::TVerificateurRelationMatiereMEF_Base;
  const char* NomClasse() const override { return "TVerificateurRelationMatiereMEF"; }
  void AjouterVerificateurs() override;

  static void VerifierCoherenceRelationStructureMatiereMEF(TBaseXiMrv& ABase,
                                                           TRef<IErreur>& AErreurMere);
};

}  // namespace calvane
