#pragma once

// The verifiers of the audiences of web events: an audience row whose item or
// audience is gone is deleted.

#include "foundation/erreurs/Erreur.h"
#include "storage/verificateurs/VerificateurTableMrv.h"

namespace calvane {

class TBaseXiMrv;

class TVerificateurInternetRelationEvenementPublic_Base : public TVerificateurTableMrv {
 public:
  explicit TVerificateurInternetRelationEvenementPublic_Base(TBaseXiMrv& ABase);
  const char* NomClasse() const override {
    return "TVerificateurInternetRelationEvenementPublic_Base";
  }
  void AjouterVerificateurs() override;
};

class TVerificateurInternetRelationEvenementPublic
    : public TVerificateurInternetRelationEvenementPublic_Base {
 public:
  using TVerificateurInternetRelationEvenementPublic_Base::
      TVerificateurInternetRelationEvenementPublic_Base;
  const char* NomClasse() const override { return "TVerificateurInternetRelationEvenementPublic"; }
  // The table declares no references: the two checks of ghost rows stand in
  // for its reference correctors.
  void AjouterVerificateurs() override;

  // The item check, then the audience check, with correction.
  static void SupprimerArticlesFantomes(TBaseXiMrv& ABase, TRef<IErreur>& AErreurMere);
};

}  // namespace calvane
