#pragma once

// The verifiers of the progression folders: a root folder has its order.

#include "foundation/erreurs/Erreur.h"
#include "storage/verificateurs/VerificateurTableMrv.h"

namespace calvane {

class TBaseXiMrv;

class TVerificateurDossierProgression : public TVerificateurTableMrv {
 public:
  explicit TVerificateurDossierProgression(TBaseXiMrv& ABase);
  const char* NomClasse() const override { return "TVerificateurDossierProgression"; }
  void AjouterVerificateurs() override;

  static void VerifierDossierProgressionRacineOrdreNonAssigne(TBaseXiMrv& ABase,
                                                              TRef<IErreur>& AErreurMere);
};

}  // namespace calvane
