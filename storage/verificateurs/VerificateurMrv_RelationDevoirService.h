#pragma once

// The verifiers of the links of assessments to services: a link's service
// agrees with its assessment's service.

#include "foundation/erreurs/Erreur.h"
#include "storage/verificateurs/VerificateurTableMrv.h"

namespace calvane {

class TBaseXiMrv;

class TVerificateurRelationDevoirService_Base : public TVerificateurTableMrv {
 public:
  explicit TVerificateurRelationDevoirService_Base(TBaseXiMrv& ABase);
  const char* NomClasse() const override { return "TVerificateurRelationDevoirService_Base"; }
  void AjouterVerificateurs() override;
};

class TVerificateurRelationDevoirService : public TVerificateurRelationDevoirService_Base {
 public:
  using TVerificateurRelationDevoirService_Base::TVerificateurRelationDevoirService_Base;
  const char* NomClasse() const override { return "TVerificateurRelationDevoirService"; }
  void AjouterVerificateurs() override;

  // Moves the assessments of subject services graded through sub-services.
  static void VerifierCoeherenceServiceDeRelation(TBaseXiMrv& ABase, TRef<IErreur>& AErreurMere);
};

}  // namespace calvane
