#pragma once

// The verifiers of the audiences of web news: an audience row whose item or
// audience is gone is deleted.

#include "foundation/erreurs/Erreur.h"
#include "storage/verificateurs/VerificateurTableMrv.h"

namespace calvane {

class TBaseXiMrv;

class TVerificateurInternetRelationActualitePublic_Base : public TVerificateurTableMrv {
 public:
  explicit TVerificateurInternetRelationActualitePublic_Base(TBaseXiMrv& ABase);
  const char* NomClasse() const override {
    return "TVerificateurInternetRelationActualitePublic_Base";
  }
  void AjouterVerificateurs() override;
};

class TVerificateurInternetRelationActualitePublic
    : public TVerificateurInternetRelationActualitePublic_Base {
 public:
  using TVerificateurInternetRelationActualitePublic_Base::
      TVerificateurInternetRelationActualitePublic_Base;
  const char* NomClasse() const override { return "TVerificateurInternetRelationActualitePublic"; }
  // The table declares no references: the two checks of ghost rows stand in
  // for its reference correctors.
  void AjouterVerificateurs() override;

  // The item check, then the audience check, with correction.
  static void SupprimerArticlesFantomes(TBaseXiMrv& ABase, TRef<IErreur>& AErreurMere);
};

}  // namespace calvane
