#pragma once

// The verifiers of the general coefficients of subjects: a coefficient
// outside a simulation names an existing class, and its value is not one of
// the two negative markers.

#include "foundation/erreurs/Erreur.h"
#include "storage/verificateurs/VerificateurTableMrv.h"

namespace calvane {

class TBaseXiMrv;

class TVerificateurCoefficientGeneral_Base : public TVerificateurTableMrv {
 public:
  explicit TVerificateurCoefficientGeneral_Base(TBaseXiMrv& ABase);
  const char* NomClasse() const override { return "TVerificateurCoefficientGeneral_Base"; }
  void AjouterVerificateurs() override;
};

class TVerificateurCoefficientGeneral : public TVerificateurCoefficientGeneral_Base {
 public:
  using TVerificateurCoefficientGeneral_Base::TVerificateurCoefficientGeneral_Base;
  const char* NomClasse() const override { return "TVerificateurCoefficientGeneral"; }
  void AjouterVerificateurs() override;

  static void VerifierValeurDeCoefficientGeneral(TBaseXiMrv& ABase, TRef<IErreur>& AErreurMere);
};

}  // namespace calvane
