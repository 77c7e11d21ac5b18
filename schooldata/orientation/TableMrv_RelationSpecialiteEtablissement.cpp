/*
 * Builds the indexes and runs the searches for the links between specialities and establishments.
 * A search from either side returns link row numbers, and EtablissementsDeSpecialite reads those
 * rows to return establishments instead. The constructor only stores the two references and
 * creates the indexes, while the links to the other tables are declared separately in
 * DeclarerReferencements.
 */
#include "schooldata/orientation/TableMrv_RelationSpecialiteEtablissement.h"

#include "schooldata/etablissements/TableMrv_Etablissement.h"
#include "schooldata/orientation/TableMrv_Specialite.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiRelationSpecialiteEtablissement::TXiRelationSpecialiteEtablissement(
    TXiSpecialite& ASpecialites, TXiEtablissement& AEtablissements)
    : FSpecialites(ASpecialites), FEtablissements(AEtablissements) {
  FIndexSpecialiteEtablissement = CreerIndex(true, {"NumeroSpecialite", "NumeroEtablissement"});
  // Starts with the establishment, which the first index cannot search by because it has that
  // column second.
  FIndexEtablissement = CreerIndex(false, {"NumeroEtablissement", "NumeroSpecialite"});
}

void TXiRelationSpecialiteEtablissement::DeclarerReferencements() {
  // The names are plain text, so a field renamed in the struct must be renamed here and in the
  // index lists too.
  DeclarerReferencement("NumeroSpecialite", &FSpecialites, false);
  DeclarerReferencement("NumeroEtablissement", &FEtablissements, false);
}

std::vector<uint32_t> TXiRelationSpecialiteEtablissement::NumerosDeSpecialite(
    uint32_t ASpecialite) {
  TypeRelationSpecialiteEtablissement cle;
  cle.NumeroSpecialite = ASpecialite;
  return FIndexSpecialiteEtablissement->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiRelationSpecialiteEtablissement::NumerosDEtablissement(
    uint32_t AEtablissement) {
  TypeRelationSpecialiteEtablissement cle;
  cle.NumeroEtablissement = AEtablissement;
  return FIndexEtablissement->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiRelationSpecialiteEtablissement::EtablissementsDeSpecialite(
    uint32_t ASpecialite) {
  std::vector<uint32_t> resultat;
  // An empty search leaves the result empty; otherwise there is one entry per link row, in index
  // order.
  for (uint32_t numero : NumerosDeSpecialite(ASpecialite))
    resultat.push_back(Donnees(numero).NumeroEtablissement);
  return resultat;
}

std::unique_ptr<TXiRelationSpecialiteEtablissement>
TXiRelationSpecialiteEtablissement::CreerDansBase(TBaseXi& ABase) {
  return CreerPossede<TXiRelationSpecialiteEtablissement>(TableDeBase<TXiSpecialite>(ABase),
                                                          TableDeBase<TXiEtablissement>(ABase));
}

}  // namespace calvane
