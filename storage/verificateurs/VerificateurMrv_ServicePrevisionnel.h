#pragma once

// The verifiers of the forecast services: the count of a father's children,
// the father a service names, the curriculum link of a root, and the hours a
// child carries. Corrections go through the forecast services.

#include "foundation/erreurs/Erreur.h"
#include "storage/verificateurs/VerificateurTableMrv.h"

namespace calvane {

class TBaseXiMrv;

class TVerificateurServicePrevisionnel_Base : public TVerificateurTableMrv {
 public:
  explicit TVerificateurServicePrevisionnel_Base(TBaseXiMrv& ABase);
  const char* NomClasse() const override { return "TVerificateurServicePrevisionnel_Base"; }
  void AjouterVerificateurs() override;
};

class TVerificateurServicePrevisionnel : public TVerificateurServicePrevisionnel_Base {
 public:
  using TVerificateurServicePrevisionnel_Base::TVerificateurServicePrevisionnel_Base;
  const char* NomClasse() const override { return "TVerificateurServicePrevisionnel"; }
  void AjouterVerificateurs() override;

  static void CorrigerServicePrevisionnelDureeNegative(TBaseXiMrv& ABase,
                                                       TRef<IErreur>& AErreurMere);
};

}  // namespace calvane
