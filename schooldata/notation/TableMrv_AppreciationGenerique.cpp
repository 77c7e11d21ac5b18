/*
 * Keeps the ready-made sentences and lists them by family, by teacher or by both. The unique key
 * runs family, teacher, label, so its prefixes serve both family searches and the label sorts the
 * result. Teacher 0 owns the school's sentences, which the combined search can append to a
 * teacher's.
 */
#include "schooldata/notation/TableMrv_AppreciationGenerique.h"

#include "schooldata/familles/TableMrv_FamilleGenerique.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiAppreciationGenerique::TXiAppreciationGenerique(TXiFamilleGenerique* AFamilles,
                                                   TXiProfesseur& AProfesseurs)
    : FFamilles(AFamilles), FProfesseurs(AProfesseurs) {
  // The teacher is in the key, so two teachers can hold the same label in one family, but one
  // teacher cannot hold it twice.
  FIndexCle = CreerIndex(true, {"NumeroFamilleGenerique", "NumeroProfesseur", "Libelle"});
  FIndexProfesseur = CreerIndex(false, {"NumeroProfesseur"});
}

void TXiAppreciationGenerique::DeclarerReferencements() {
  // A null pointer means the base has no family table; the family numbers are then stored without
  // a declared reference.
  if (FFamilles) DeclarerReferencement("NumeroFamilleGenerique", FFamilles, false);
  DeclarerReferencement("NumeroProfesseur", &FProfesseurs, true);
}

std::vector<uint32_t> TXiAppreciationGenerique::AppreciationsDeFamille(
    uint32_t ANumeroFamilleGenerique) {
  TypeAppreciationGenerique cle;
  cle.NumeroFamilleGenerique = ANumeroFamilleGenerique;
  return FIndexCle->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiAppreciationGenerique::AppreciationsDeProfesseur(
    uint32_t ANumeroProfesseur) {
  TypeAppreciationGenerique cle;
  cle.NumeroProfesseur = ANumeroProfesseur;
  return FIndexProfesseur->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiAppreciationGenerique::AppreciationsDeFamilleEtProfesseur(
    uint32_t ANumeroFamilleGenerique, uint32_t ANumeroProfesseur, bool AAvecCommunes) {
  TypeAppreciationGenerique cle;
  cle.NumeroFamilleGenerique = ANumeroFamilleGenerique;
  cle.NumeroProfesseur = ANumeroProfesseur;
  std::vector<uint32_t> appreciations = FIndexCle->NumerosPourCle(cle, 2);
  // The school's own sentences are already the whole list.
  if (AAvecCommunes && ANumeroProfesseur != 0) {
    // The family stays in the key and only the teacher changes, so the second search finds the
    // school's sentences of the same family. For teacher 0 it would return the first list again,
    // doubling each row.
    cle.NumeroProfesseur = 0;
    const std::vector<uint32_t> communes = FIndexCle->NumerosPourCle(cle, 2);
    appreciations.insert(appreciations.end(), communes.begin(), communes.end());
  }
  return appreciations;
}

std::unique_ptr<TXiAppreciationGenerique> TXiAppreciationGenerique::CreerDansBase(TBaseXi& ABase) {
  return CreerPossede<TXiAppreciationGenerique>(TableDeBaseSiPresente<TXiFamilleGenerique>(ABase),
                                                TableDeBase<TXiProfesseur>(ABase));
}

}  // namespace calvane
