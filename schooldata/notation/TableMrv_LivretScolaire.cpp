#include "schooldata/notation/TableMrv_LivretScolaire.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiEnseignementLivretScolaire::TXiEnseignementLivretScolaire() {
  CreerIndex(true, {"NumeroFiliere", "NumeroMetaMatiere", "GenreEnseignement"});
  FIndexFiliereGenreRang =
      CreerIndex(true, {"NumeroFiliere", "GenreEnseignement", "RangAffichage"});
  CreerIndex(false, {"NumeroMetaMatiere"});
}

std::vector<uint32_t> TXiEnseignementLivretScolaire::ListerParFiliereEtGenre(
    uint32_t AFiliere, TypeGenreEnseignement AGenre) {
  TypeEnseignementLivretScolaire cle;
  cle.NumeroFiliere = AFiliere;
  cle.GenreEnseignement = AGenre;
  return FIndexFiliereGenreRang->NumerosPourCle(cle, 2);
}

TXiEvaluationLivretScolaire::TXiEvaluationLivretScolaire() {
  FIndexEleveItem = CreerIndex(true, {"NumeroEleve", "NumeroItemLivretScolaire"});
  CreerIndex(false, {"NumeroItemLivretScolaire"});
}

int32_t TXiEvaluationLivretScolaire::GetEvaluation(uint32_t AEleve, uint32_t AItem) {
  TypeEvaluationLivretScolaire cle;
  cle.NumeroEleve = AEleve;
  cle.NumeroItemLivretScolaire = AItem;
  const uint32_t numero = FIndexEleveItem->ChercherNumero(cle);
  return numero == 0 ? 0 : Donnees(numero).Evaluation;
}

void EnregistrerTableMrv_LivretScolaire(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiEnseignementLivretScolaire>();
  ACatalogue.Enregistrer<TXiEvaluationLivretScolaire>();
}

}  // namespace calvane
