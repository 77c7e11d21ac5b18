/*
 * Lists the pupils a homework is given to, one row per pupil. A single index, led by the homework,
 * serves both the search for one pupil and the listing of all of them. An empty list carries a
 * meaning: the homework is then for everyone, so removing its last pupil row widens it to all.
 */
#include "schooldata/cahierdetexte/TableMrv_RelationTravailAFaireEleve.h"

#include "schooldata/cahierdetexte/TableMrv_TravailAFaire.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiRelationTravailAFaireEleve::TXiRelationTravailAFaireEleve(TXiEleve& AEleves,
                                                             TXiTravailAFaire& ATravaux)
    : FEleves(AEleves), FTravaux(ATravaux) {
  // A pupil is listed once per homework.
  FIndexTravail = CreerIndex(true, {"NumeroTravailAFaire", "NumeroEleve"});
}

uint32_t TXiRelationTravailAFaireEleve::RelationDeTravailAFaireEtEleve(
    uint32_t ANumeroTravailAFaire, uint32_t AEleve) {
  TypeRelationTravailAFaireEleve cle;
  cle.NumeroTravailAFaire = ANumeroTravailAFaire;
  cle.NumeroEleve = AEleve;
  // Both columns count, so this finds the exact pair and at most one row.
  return FIndexTravail->ChercherNumero(cle, 2);
}

void TXiRelationTravailAFaireEleve::DeclarerReferencements() {
  DeclarerReferencement("NumeroEleve", &FEleves, false);
  DeclarerReferencement("NumeroTravailAFaire", &FTravaux, false);
}

// The pupil is the second column of the index, so pupils come by ascending number and without
// duplicates. EstPourTousLesEleves tests this list for emptiness, and an unknown homework number
// therefore also reads as given to all.
std::vector<uint32_t> TXiRelationTravailAFaireEleve::ElevesDeTravailAFaire(
    uint32_t ANumeroTravailAFaire) {
  TypeRelationTravailAFaireEleve cle;
  cle.NumeroTravailAFaire = ANumeroTravailAFaire;
  std::vector<uint32_t> eleves;
  for (uint32_t numero : FIndexTravail->NumerosPourCle(cle, 1))
    eleves.push_back(Donnees(numero).NumeroEleve);
  return eleves;
}

std::unique_ptr<TXiRelationTravailAFaireEleve> TXiRelationTravailAFaireEleve::CreerDansBase(
    TBaseXi& ABase) {
  return CreerPossede<TXiRelationTravailAFaireEleve>(TableDeBase<TXiEleve>(ABase),
                                                     TableDeBase<TXiTravailAFaire>(ABase));
}

}  // namespace calvane
