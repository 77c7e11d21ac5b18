#include "schooldata/stages/TableMrv_SuiviStage.h"

#include "schooldata/stages/TableMrv_Stage.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/viescolaire/TableMrv_ObjetDossier.h"

namespace calvane {

void TXiSuiviStage::DeclarerReferencements() {
  DeclarerReferencement("NumeroStage", &FStages, false);
  DeclarerReferencement("NumeroObjetDossier", &FObjetDossiers, false);
  DeclarerReferencementIndividuAuteur(*this, "NumeroIndividu", "GenreIndividu", true);
}

void TXiSuiviStage::InitialiserNouvelArticle(TypeSuiviStage& AArticle) const {
  AArticle = TypeSuiviStage{};
  AArticle.PublicationWeb = true;
}

void EnregistrerTableMrv_SuiviStage(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiSuiviStage>([](TBaseXi& ABase) {
    return CreerPossede<TXiSuiviStage>(TableDeBase<TXiStage>(ABase),
                                       TableDeBase<TXiObjetDossier>(ABase));
  });
}

}  // namespace calvane
