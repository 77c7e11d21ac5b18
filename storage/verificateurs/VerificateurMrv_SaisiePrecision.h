#pragma once

// The verifiers of the group precisions of course resources: a precision of
// an index stands only where a teacher of its course holds a primary one of
// that index.

#include "foundation/erreurs/Erreur.h"
#include "storage/verificateurs/VerificateurTableMrv.h"

namespace calvane {

class TBaseXiMrv;

class TVerificateurSaisiePrecision_Base : public TVerificateurTableMrv {
 public:
  explicit TVerificateurSaisiePrecision_Base(TBaseXiMrv& ABase);
  const char* NomClasse() const override { return "TVerificateurSaisiePrecision_Base"; }
  void AjouterVerificateurs() override;
};

class TVerificateurSaisiePrecision : public TVerificateurSaisiePrecision_Base {
 public:
  using TVerificateurSaisiePrecision_Base::TVerificateurSaisiePrecision_Base;
  const char* NomClasse() const override { return "TVerificateurSaisiePrecision"; }
  void AjouterVerificateurs() override;

  static void VerifierSaisiesSansProfPrimaire(TBaseXiMrv& ABase, TRef<IErreur>& AErreurMere);
};

}  // namespace calvane
