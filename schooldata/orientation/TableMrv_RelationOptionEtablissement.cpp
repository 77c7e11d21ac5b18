/*
 * Links rows of the speciality and option relation to schools, and reads the links from either
 * side. Two indexes hold the same two fields in opposite orders, so each search compares the
 * leading field of its own index. The search by relation also serves to turn links into school
 * numbers.
 */
#include "schooldata/orientation/TableMrv_RelationOptionEtablissement.h"

#include "schooldata/etablissements/TableMrv_Etablissement.h"
#include "schooldata/orientation/TableMrv_RelationSpecialiteOption.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiRelationOptionEtablissement::TXiRelationOptionEtablissement(
    TXiRelationSpecialiteOption& ARelationSpecialiteOptions, TXiEtablissement& AEtablissements)
    : FRelationSpecialiteOptions(ARelationSpecialiteOptions), FEtablissements(AEtablissements) {
  // Unique, so a school is linked at most once to a given relation.
  FIndexRelationSpecialiteOptionEtablissement =
      CreerIndex(true, {"NumeroRelationSpecialiteOption", "NumeroEtablissement"});
  // Need not be unique itself: the index above already rules out a repeated pair.
  FIndexEtablissement =
      CreerIndex(false, {"NumeroEtablissement", "NumeroRelationSpecialiteOption"});
}

void TXiRelationOptionEtablissement::DeclarerReferencements() {
  DeclarerReferencement("NumeroRelationSpecialiteOption", &FRelationSpecialiteOptions, false);
  DeclarerReferencement("NumeroEtablissement", &FEtablissements, false);
}

std::vector<uint32_t> TXiRelationOptionEtablissement::NumerosDeRelationSpecialiteOption(
    uint32_t ARelationSpecialiteOption) {
  TypeRelationOptionEtablissement cle;
  cle.NumeroRelationSpecialiteOption = ARelationSpecialiteOption;
  return FIndexRelationSpecialiteOptionEtablissement->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiRelationOptionEtablissement::NumerosDEtablissement(
    uint32_t AEtablissement) {
  TypeRelationOptionEtablissement cle;
  cle.NumeroEtablissement = AEtablissement;
  return FIndexEtablissement->NumerosPourCle(cle, 1);
}

// Returns school numbers, not link numbers. No school appears twice, since a pair is unique, and
// the list is empty when the relation has no link.
std::vector<uint32_t> TXiRelationOptionEtablissement::EtablissementsDeRelationSpecialiteOption(
    uint32_t ARelationSpecialiteOption) {
  std::vector<uint32_t> resultat;
  for (uint32_t numero : NumerosDeRelationSpecialiteOption(ARelationSpecialiteOption))
    resultat.push_back(Donnees(numero).NumeroEtablissement);
  return resultat;
}

// The caller owns the result, which refers to two tables of ABase and must not outlive them.
std::unique_ptr<TXiRelationOptionEtablissement> TXiRelationOptionEtablissement::CreerDansBase(
    TBaseXi& ABase) {
  return CreerPossede<TXiRelationOptionEtablissement>(
      TableDeBase<TXiRelationSpecialiteOption>(ABase), TableDeBase<TXiEtablissement>(ABase));
}

}  // namespace calvane
