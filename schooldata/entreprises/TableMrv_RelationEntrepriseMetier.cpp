/*
 * Stores which trades a company is linked to, one row per pair, and finds the links from either
 * side. The constructor makes an index on company and trade and one on trade alone. The two
 * finders fill the searched number into a blank row, use it as the key and get row numbers back;
 * MetiersDeLEntreprise then reads the trade out of each row.
 */
#include "schooldata/entreprises/TableMrv_RelationEntrepriseMetier.h"

#include "schooldata/entreprises/TableMrv_Entreprise.h"
#include "schooldata/orientation/TableMrv_Metier.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiRelationEntrepriseMetier::TXiRelationEntrepriseMetier(TXiEntreprise& AEntreprises,
                                                         TXiMetier& AMetiers)
    : FEntreprises(AEntreprises), FMetiers(AMetiers) {
  FIndexEntrepriseMetier = CreerIndex(true, {"NumeroEntreprise", "NumeroMetier"});
  FIndexMetier = CreerIndex(false, {"NumeroMetier"});
}

void TXiRelationEntrepriseMetier::DeclarerReferencements() {
  DeclarerReferencement("NumeroEntreprise", &FEntreprises, false);
  DeclarerReferencement("NumeroMetier", &FMetiers, false);
}

std::vector<uint32_t> TXiRelationEntrepriseMetier::NumerosDEntreprise(uint32_t AEntreprise) {
  TypeRelationEntrepriseMetier cle;
  // The trade stays 0 in the key: the 1 passed below limits the match to the first field of the
  // index, so that links to whatever trade are found.
  cle.NumeroEntreprise = AEntreprise;
  return FIndexEntrepriseMetier->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiRelationEntrepriseMetier::NumerosDeMetier(uint32_t AMetier) {
  TypeRelationEntrepriseMetier cle;
  cle.NumeroMetier = AMetier;
  return FIndexMetier->NumerosPourCle(cle);
}

std::vector<uint32_t> TXiRelationEntrepriseMetier::MetiersDeLEntreprise(uint32_t AEntreprise) {
  std::vector<uint32_t> metiers;
  for (uint32_t numero : NumerosDEntreprise(AEntreprise))
    metiers.push_back(Donnees(numero).NumeroMetier);
  return metiers;
}

std::unique_ptr<TXiRelationEntrepriseMetier> TXiRelationEntrepriseMetier::CreerDansBase(
    TBaseXi& ABase) {
  return CreerPossede<TXiRelationEntrepriseMetier>(TableDeBase<TXiEntreprise>(ABase),
                                                   TableDeBase<TXiMetier>(ABase));
}

}  // namespace calvane
