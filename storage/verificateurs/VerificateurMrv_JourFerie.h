#pragma once

// The verifiers of the bank holidays: a holiday starts and ends within the
// school year's 365 days, starts no later than it ends, and has no
// week-by-week arrangement under it.

#include "foundation/erreurs/Erreur.h"
#include "storage/verificateurs/VerificateurTableMrv.h"

namespace calvane {

class TBaseXiMrv;

class TVerificateurJourFerie_Base : public TVerificateurTableMrv {
 public:
  explicit TVerificateurJourFerie_Base(TBaseXiMrv& ABase);
  const char* NomClasse() const override { return "TVerificateurJourFerie_Base"; }
  void AjouterVerificateurs() override {}
};

class TVerificateurJourFerie : public TVerificateurJourFerie_Base {
 public:
  using TVerificateurJourFerie_Base::TVerificateurJourFerie_Base;
  const char* NomClasse() const override { return "TVerificateurJourFerie"; }
  void AjouterVerificateurs() override;

  // The arrangements under each holiday removed, the holiday itself when they stay.
  static void VerifierAnnulationsSousFerie(TBaseXiMrv& ABase, TRef<IErreur>& AErreurMere);
};

}  // namespace calvane
