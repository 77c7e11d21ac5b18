/*
 * Builds the indexes and runs the searches for the options attached to each speciality.
 * ChercherRelation finds the single row for a pair, and its number is what
 * TXiRelationOptionEtablissement stores to point at an option within a speciality. The other
 * searches compare one field only and return several rows, which OptionsDeSpecialite then reads to
 * give option numbers.
 */
#include "schooldata/orientation/TableMrv_RelationSpecialiteOption.h"

#include "schooldata/orientation/TableMrv_Option.h"
#include "schooldata/orientation/TableMrv_Specialite.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiRelationSpecialiteOption::TXiRelationSpecialiteOption(TXiSpecialite& ASpecialites,
                                                         TXiOption& AOptions)
    : FSpecialites(ASpecialites), FOptions(AOptions) {
  // The column order matters twice: the speciality first allows a search on it alone, and the
  // option second puts the options of a speciality in ascending order.
  FIndexSpecialiteOption = CreerIndex(true, {"NumeroSpecialite", "NumeroOption"});
  FIndexOption = CreerIndex(false, {"NumeroOption", "NumeroSpecialite"});
}

void TXiRelationSpecialiteOption::DeclarerReferencements() {
  DeclarerReferencement("NumeroSpecialite", &FSpecialites, false);
  DeclarerReferencement("NumeroOption", &FOptions, false);
}

uint32_t TXiRelationSpecialiteOption::ChercherRelation(uint32_t ASpecialite, uint32_t AOption) {
  TypeRelationSpecialiteOption cle;
  cle.NumeroSpecialite = ASpecialite;
  cle.NumeroOption = AOption;
  // The 2 makes both fields count; with 1 the option would be ignored.
  return FIndexSpecialiteOption->ChercherNumero(cle, 2);
}

std::vector<uint32_t> TXiRelationSpecialiteOption::NumerosDeSpecialite(uint32_t ASpecialite) {
  TypeRelationSpecialiteOption cle;
  cle.NumeroSpecialite = ASpecialite;
  return FIndexSpecialiteOption->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiRelationSpecialiteOption::NumerosDOption(uint32_t AOption) {
  TypeRelationSpecialiteOption cle;
  cle.NumeroOption = AOption;
  return FIndexOption->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiRelationSpecialiteOption::OptionsDeSpecialite(uint32_t ASpecialite) {
  std::vector<uint32_t> resultat;
  for (uint32_t numero : NumerosDeSpecialite(ASpecialite))
    resultat.push_back(Donnees(numero).NumeroOption);
  return resultat;
}

std::unique_ptr<TXiRelationSpecialiteOption> TXiRelationSpecialiteOption::CreerDansBase(
    TBaseXi& ABase) {
  return CreerPossede<TXiRelationSpecialiteOption>(TableDeBase<TXiSpecialite>(ABase),
                                                   TableDeBase<TXiOption>(ABase));
}

}  // namespace calvane
