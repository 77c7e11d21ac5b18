#pragma once

// The verifiers of course cancellations: a cancellation stands on a course
// that may be cancelled, and one caused by an absence only while the absent
// resource attends the course on those weeks.

#include "foundation/erreurs/Erreur.h"
#include "storage/verificateurs/VerificateurTableMrv.h"

namespace calvane {

class TBaseXiMrv;

class TVerificateurAnnulationCours_Base : public TVerificateurTableMrv {
 public:
  explicit TVerificateurAnnulationCours_Base(TBaseXiMrv& ABase);
  const char* NomClasse() const override { return "TVerificateurAnnulationCours_Base"; }
  void AjouterVerificateurs() override;
};

class TVerificateurAnnulationCours : public TVerificateurAnnulationCours_Base {
 public:
  using TVerificateurAnnulationCours_Base::TVerificateurAnnulationCours_Base;
  const char* NomClasse() const override { return "TVerificateurAnnulationCours"; }
  void AjouterVerificateurs() override;

  static void VerifierSiAnnulationsInvalides(TBaseXiMrv& ABase, TRef<IErreur>& AErreurMere);
};

}  // namespace calvane
