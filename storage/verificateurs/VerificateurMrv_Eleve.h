#pragma once

// The verifiers of pupils: a pupil belongs to at most one class on any day.

#include "foundation/erreurs/Erreur.h"
#include "storage/verificateurs/VerificateurTableMrv.h"

namespace calvane {

class TBaseXiMrv;

class TVerificateurEleve_Base : public TVerificateurTableMrv {
 public:
  explicit TVerificateurEleve_Base(TBaseXiMrv& ABase);
  const char* NomClasse() const override { return "TVerificateurEleve_Base"; }
  void AjouterVerificateurs() override;
};

class TVerificateurEleve : public TVerificateurEleve_Base {
 public:
  using TVerificateurEleve_Base::TVerificateurEleve_Base;
  const char* NomClasse() const override { return "TVerificateurEleve"; }
  void AjouterVerificateurs() override;

  static void VerifierPresenceJournaliereEleveDansPlusieursClasses(TBaseXiMrv& ABase,
                                                                   TRef<IErreur>& AErreurMere);
};

}  // namespace calvane
