/*
 * Stores the precisions given for a course-resource relation, told apart by a group index, and
 * finds them again from either the relation or the records they name. The index on relation and
 * group serves the exact search, the search of a whole relation and both walks. The four
 * one-column indexes answer which precisions use a given alternation, subject, partition or
 * weighting. A new row takes its starting values from three of the linked tables, so these must be
 * able to supply them before a row is prepared.
 */
#include "schooldata/cours/TableMrv_SaisiePrecision.h"

#include "schooldata/calendrier/TableMrv_Alternance.h"
#include "schooldata/classes/TableMrv_Partition.h"
#include "schooldata/cours/TableMrv_Ponderation.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

// Only stores references to the five tables, which must outlive this one, then creates the indexes
// that the searches below depend on.
TXiSaisiePrecision::TXiSaisiePrecision(TXiAlternance& AAlternances,
                                       TXiRelationCoursRessource& ALiens,
                                       TXiPonderation& APonderations, TXiPartition& APartitions,
                                       TXiMatiere& AMatieres)
    : FAlternances(AAlternances),
      FLiens(ALiens),
      FPonderations(APonderations),
      FPartitions(APartitions),
      FMatieres(AMatieres) {
  // The relation must stay first: PrecisionsDeRelation compares that column alone, and the group
  // index then orders the rows of one relation.
  FIndexRelationGroupe =
      CreerIndex(true, {"NumeroRelationCoursRessource", "IndiceGroupePrecision"});
  FIndexAlternance = CreerIndex(false, {"NumeroAlternancePrecisee"});
  FIndexMatiere = CreerIndex(false, {"NumeroMatierePrecisee"});
  FIndexPartition = CreerIndex(false, {"NumeroPartitionImposee"});
  FIndexPonderation = CreerIndex(false, {"NumeroPonderationPrecisee"});
}

void TXiSaisiePrecision::DeclarerReferencements() {
  DeclarerReferencement("NumeroAlternancePrecisee", &FAlternances, false);
  DeclarerReferencement("NumeroMatierePrecisee", &FMatieres, false);
  DeclarerReferencement("NumeroPonderationPrecisee", &FPonderations, false);
  DeclarerReferencement("NumeroRelationCoursRessource", &FLiens, false);
  DeclarerReferencement("NumeroPartitionImposee", &FPartitions, true);
}

void TXiSaisiePrecision::InitialiserNouvelArticle(TypeSaisiePrecision& AArticle) const {
  // The base class goes first, so that the three values set below are not overwritten by it. The
  // relation and the imposed partition are not set here; the caller has to fill in the relation.
  TXiMrv<TypeSaisiePrecision>::InitialiserNouvelArticle(AArticle);
  AArticle.NumeroMatierePrecisee = FMatieres.MatiereVide();
  AArticle.NumeroAlternancePrecisee = FAlternances.AlternancePredefinie(OCA_Vide);
  AArticle.NumeroPonderationPrecisee = FPonderations.PonderationParDefaut();
}

// Gives 0 when the relation has no precision for that group index. For relation 8 with precisions
// at indexes 1 and 2, asking for index 3 gives 0.
uint32_t TXiSaisiePrecision::PrecisionDeRelationEtGroupe(uint32_t ARelation, int32_t AIndice) {
  TypeSaisiePrecision cle;
  cle.NumeroRelationCoursRessource = ARelation;
  cle.IndiceGroupePrecision = AIndice;
  const std::vector<uint32_t> numeros = FIndexRelationGroupe->NumerosPourCle(cle, 2);
  return numeros.empty() ? 0 : numeros.front();
}

// Compares only the relation, so IndiceGroupePrecision in the key plays no part and the rows of
// all its groups come back.
std::vector<uint32_t> TXiSaisiePrecision::PrecisionsDeRelation(uint32_t ARelation) {
  TypeSaisiePrecision cle;
  cle.NumeroRelationCoursRessource = ARelation;
  return FIndexRelationGroupe->NumerosPourCle(cle, 1);
}

// No column count is passed here or in the three searches that follow, as each of these indexes
// has a single column.
std::vector<uint32_t> TXiSaisiePrecision::NumerosDAlternance(uint32_t AAlternance) {
  TypeSaisiePrecision cle;
  cle.NumeroAlternancePrecisee = AAlternance;
  return FIndexAlternance->NumerosPourCle(cle);
}

std::vector<uint32_t> TXiSaisiePrecision::NumerosDeMatiere(uint32_t AMatiere) {
  TypeSaisiePrecision cle;
  cle.NumeroMatierePrecisee = AMatiere;
  return FIndexMatiere->NumerosPourCle(cle);
}

std::vector<uint32_t> TXiSaisiePrecision::NumerosDePartition(uint32_t APartition) {
  TypeSaisiePrecision cle;
  cle.NumeroPartitionImposee = APartition;
  return FIndexPartition->NumerosPourCle(cle);
}

std::vector<uint32_t> TXiSaisiePrecision::NumerosDePonderation(uint32_t APonderation) {
  TypeSaisiePrecision cle;
  cle.NumeroPonderationPrecisee = APonderation;
  return FIndexPonderation->NumerosPourCle(cle);
}

// Starts at the beginning of the relation index, so rows come grouped by relation and then by
// group index, not in order of creation. The walk relies on this table's index and must not
// outlive the table.
TXiSaisiePrecision::TParcours TXiSaisiePrecision::Parcours() const {
  TParcours parcours;
  parcours.FIterateur.InitialiserAuDebut(*FIndexRelationGroupe);
  return parcours;
}

// ANbChamps is the number of leading columns to match: 1 walks all the precisions of the key's
// relation, 2 only those of its group index as well. Fill in at least that many key fields.
TXiSaisiePrecision::TParcours TXiSaisiePrecision::ParcoursSurCle(const TypeSaisiePrecision& ACle,
                                                                 int32_t ANbChamps) const {
  TParcours parcours;
  parcours.FIterateur.InitialiserSurCle(*FIndexRelationGroupe, &ACle, ANbChamps);
  return parcours;
}

std::unique_ptr<TXiSaisiePrecision> TXiSaisiePrecision::CreerDansBase(TBaseXi& ABase) {
  // C++ does not fix the order in which function arguments are evaluated, so no table lookup here
  // may count on another having run first.
  return CreerPossede<TXiSaisiePrecision>(
      TableDeBase<TXiAlternance>(ABase), TableDeBase<TXiRelationCoursRessource>(ABase),
      TableDeBase<TXiPonderation>(ABase), TableDeBase<TXiPartition>(ABase),
      TableDeBase<TXiMatiere>(ABase));
}

}  // namespace calvane
