/*
 * Lists the folders of a progression by rank and derives the root folders and the last rank from
 * that one list. The order comes from the index on progression and Ordre, on which the other
 * methods depend.
 */
#include "schooldata/cahierdetexte/TableMrv_DossierProgression.h"

#include "schooldata/cahierdetexte/TableMrv_Progression.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void TXiDossierProgression::DeclarerReferencements() {
  DeclarerReferencement("NumeroProgression", &FProgressions, false);
}

std::vector<uint32_t> TXiDossierProgression::DossiersDeProgression(uint32_t AProgression) {
  TypeDossierProgression cle;
  cle.NumeroProgression = AProgression;
  return FIndexProgression->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiDossierProgression::DossiersRacinesAPartirDe(uint32_t AProgression,
                                                                      int32_t ARang) {
  std::vector<uint32_t> racines;
  for (uint32_t dossier : DossiersDeProgression(AProgression)) {
    const int32_t ordre = Donnees(dossier).Ordre;
    // Rank 0 marks a sub-folder, so the first test keeps those out even when ARang is 0 or less.
    // With ranks 0, 0, 1, 2, 3 and ARang 2, the folders of ranks 2 and 3 remain.
    if (ordre > 0 && ordre >= ARang) racines.push_back(dossier);
  }
  return racines;
}

int32_t TXiDossierProgression::OrdreMaximum(uint32_t AProgression) {
  const std::vector<uint32_t> dossiers = DossiersDeProgression(AProgression);
  // The last folder has the highest rank because the list is sorted by Ordre. A progression with
  // only sub-folders also gives 0.
  return dossiers.empty() ? 0 : Donnees(dossiers.back()).Ordre;
}

std::unique_ptr<TXiDossierProgression> TXiDossierProgression::CreerDansBase(TBaseXi& ABase) {
  return CreerPossede<TXiDossierProgression>(TableDeBase<TXiProgression>(ABase));
}

TXiDossierProgression::TXiDossierProgression(TXiProgression& AProgressions)
    : FProgressions(AProgressions) {
  FIndexProgression = CreerIndex(false, {"NumeroProgression", "Ordre"});
}

}  // namespace calvane
