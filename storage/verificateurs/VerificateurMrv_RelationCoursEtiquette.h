#pragma once

// The verifiers of the weekly labels of courses: a label stands on a week in
// which its course is not given as planned.

#include "foundation/erreurs/Erreur.h"
#include "storage/verificateurs/VerificateurTableMrv.h"

namespace calvane {

class TBaseXiMrv;

class TVerificateurRelationCoursEtiquette_Base : public TVerificateurTableMrv {
 public:
  explicit TVerificateurRelationCoursEtiquette_Base(TBaseXiMrv& ABase);
  const char* NomClasse() const override { return "TVerificateurRelationCoursEtiquette_Base"; }
  void AjouterVerificateurs() override;
};

class TVerificateurRelationCoursEtiquette : public TVerificateurRelationCoursEtiquette_Base {
 public:
  using TVerificateurRelationCoursEtiquette_Base::TVerificateurRelationCoursEtiquette_Base;
  const char* NomClasse() const override { return "TVerificateurRelationCoursEtiquette"; }
  void AjouterVerificateurs() override;

  static void VerifierSemaineDeRelationCoursEtiquette(TBaseXiMrv& ABase,
                                                      TRef<IErreur>& AErreurMere);
};

}  // namespace calvane
