/*
 * Stores ordered links between two class parts and searches them from either end. One index starts
 * with the first part and the other with the second, so each direction has its own search by
 * leading column. Queries that ignore direction are built by running the two directed ones and
 * joining their answers.
 */
#include "schooldata/classes/TableMrv_RelationPartiesDeClasse.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiRelationPartiesDeClasse::TXiRelationPartiesDeClasse(TXiPartieDeClasse& AParties)
    : FParties(AParties) {
  FIndex12 = CreerIndex(true, {"NumeroPartie1", "NumeroPartie2"});
  FIndex21 = CreerIndex(false, {"NumeroPartie2", "NumeroPartie1"});
}

void TXiRelationPartiesDeClasse::DeclarerReferencements() {
  DeclarerReferencement("NumeroPartie1", &FParties, false);
  DeclarerReferencement("NumeroPartie2", &FParties, false);
}

void TXiRelationPartiesDeClasse::DeclarerValeursInterdites() {
  // Both columns point into the same table, so a single test covers them: with no empty part,
  // neither column gets a forbidden value.
  if (FParties.NumeroPartieVide == 0) return;
  DeclarerValeurInterdite("NumeroPartie1", FParties.NumeroPartieVide);
  DeclarerValeurInterdite("NumeroPartie2", FParties.NumeroPartieVide);
}

uint32_t TXiRelationPartiesDeClasse::LienDeParties(uint32_t APartie1, uint32_t APartie2) {
  TypeRelationPartiesDeClasse cle;
  cle.NumeroPartie1 = APartie1;
  cle.NumeroPartie2 = APartie2;
  return FIndex12->ChercherNumero(cle);
}

std::vector<uint32_t> TXiRelationPartiesDeClasse::LiensEntreParties(uint32_t APartieA,
                                                                    uint32_t APartieB) {
  std::vector<uint32_t> liens;
  // Each direction is a row of its own, so the answer holds up to two numbers, the link from A to
  // B first. A number of 0 means no row and is left out.
  if (const uint32_t lien = LienDeParties(APartieA, APartieB)) liens.push_back(lien);
  if (const uint32_t lien = LienDeParties(APartieB, APartieA)) liens.push_back(lien);
  return liens;
}

std::vector<uint32_t> TXiRelationPartiesDeClasse::LiensDePartie1(uint32_t APartie) {
  TypeRelationPartiesDeClasse cle;
  cle.NumeroPartie1 = APartie;
  return FIndex12->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiRelationPartiesDeClasse::LiensDePartie2(uint32_t APartie) {
  TypeRelationPartiesDeClasse cle;
  cle.NumeroPartie2 = APartie;
  return FIndex21->NumerosPourCle(cle, 1);
}

// Links where the part stands first come before those where it stands second; the two lists are
// joined without sorting or removing duplicates.
std::vector<uint32_t> TXiRelationPartiesDeClasse::LiensDePartie(uint32_t APartie) {
  std::vector<uint32_t> liens = LiensDePartie1(APartie);
  for (uint32_t lien : LiensDePartie2(APartie)) liens.push_back(lien);
  return liens;
}

std::vector<uint32_t> TXiRelationPartiesDeClasse::PartiesLieesA(uint32_t APartie) {
  std::vector<uint32_t> parties;
  // Follows links in one direction only: with rows (4, 9) and (6, 4), part 4 answers 9 and not 6.
  for (uint32_t lien : LiensDePartie1(APartie)) parties.push_back(Donnees(lien).NumeroPartie2);
  return parties;
}

std::unique_ptr<TXiRelationPartiesDeClasse> TXiRelationPartiesDeClasse::CreerDansBase(
    TBaseXi& ABase) {
  return CreerPossede<TXiRelationPartiesDeClasse>(TableDeBase<TXiPartieDeClasse>(ABase));
}

}  // namespace calvane
