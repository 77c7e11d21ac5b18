#pragma once

// The verifiers of the unavailabilities of class councils: an unavailability
// stays within its council's session and does not overlap another of the
// same council.

#include "foundation/erreurs/Erreur.h"
#include "storage/verificateurs/VerificateurTableMrv.h"

namespace calvane {

class TBaseXiMrv;

class TVerificateurIndisponibiliteConseil_Base : public TVerificateurTableMrv {
 public:
  explicit TVerificateurIndisponibiliteConseil_Base(TBaseXiMrv& ABase);
  const char* NomClasse() const override { return "TVerificateurIndisponibiliteConseil_Base"; }
  void AjouterVerificateurs() override;
};

class TVerificateurIndisponibiliteConseil : public TVerificateurIndisponibiliteConseil_Base {
 public:
  using TVerificateurIndisponibiliteConseil_Base::TVerificateurIndisponibiliteConseil_Base;
  const char* NomClasse() const override { return "TVerificateurIndisponibiliteConseil"; }
  void AjouterVerificateurs() override;

  static void VerifierPlacesEtDoublonIndisponibiliteConseil(TBaseXiMrv& ABase,
                                                            TRef<IErreur>& AErreurMere);
};

}  // namespace calvane
