#pragma once

// The verifiers of the homework: homework lies within the school year.

#include "foundation/erreurs/Erreur.h"
#include "storage/verificateurs/VerificateurTableMrv.h"

namespace calvane {

class TBaseXiMrv;

class TVerificateurTravailAFaire : public TVerificateurTableMrv {
 public:
  explicit TVerificateurTravailAFaire(TBaseXiMrv& ABase);
  const char* NomClasse() const override { return "TVerificateurTravailAFaire"; }
  void AjouterVerificateurs() override;

  static void VerifierTravauxAFaireHorsAnnee(TBaseXiMrv& ABase, TRef<IErreur>& AErreurMere);
};

}  // namespace calvane
