#pragma once

// The external-file table of the school base, and the step that attaches the
// table's file cache when the base is loaded.

#include <string>

#include "foundation/transactions/GestionnaireArticlesInitiaux.h"
#include "storage/tables/fichiers/RuzTableCP_FichierExterne.h"

namespace calvane {

class TRuzFichierExterne : public TRuzFichierExterneCP {
  CALVANE_CLASSE(TRuzFichierExterne, TRuzFichierExterneCP)

 public:
  using TRuzFichierExterneCP::TRuzFichierExterneCP;
};

// Makes no row: attaches the table's file cache with the path of the base
// image file.
class TGestionnaireArticlesInitiauxFichiersExternes : public TGestionnaireArticlesInitiaux {
  CALVANE_CLASSE(TGestionnaireArticlesInitiauxFichiersExternes, TGestionnaireArticlesInitiaux)

 public:
  TGestionnaireArticlesInitiauxFichiersExternes(TXiFichierExterne& AFichiers,
                                                std::string ACheminFichierBase)
      : FFichiers(AFichiers), FCheminFichierBase(std::move(ACheminFichierBase)) {}

  void InitialiserArticlesObligatoires(bool ACreationInterdite) override {
    CreerArticlesSysteme(ACreationInterdite);
  }
  void CreerArticlesSysteme(bool ACreationInterdite);

 private:
  TXiFichierExterne& FFichiers;
  std::string FCheminFichierBase;
};

// The table is given the manager of its default rows.
TRuzXi* InstancierTableStockee(const TXiFichierExterne*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom);

}  // namespace calvane
