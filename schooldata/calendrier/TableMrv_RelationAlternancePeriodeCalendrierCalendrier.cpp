/*
 * Links alternations, periods and calendars, and answers which of them go together. Each search
 * fills the leading fields of an index key and gets back relation numbers; the richer queries then
 * read those relations and gather the periods, calendars or alternations they name.
 * AlternanceDePeriode stands at the top of this chain and sums up a period by a single
 * alternation. The table also relies on the predefined numbers kept by the alternation and period
 * tables, which have to be recorded before new relations are prepared.
 */
#include "schooldata/calendrier/TableMrv_RelationAlternancePeriodeCalendrierCalendrier.h"

#include <algorithm>
#include <set>

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

using TXiRelation = TXiRelationAlternancePeriodeCalendrierCalendrier;

TXiRelation::TXiRelationAlternancePeriodeCalendrierCalendrier(TXiAlternance& AAlternances,
                                                              TXiCalendrier& ACalendriers,
                                                              TXiPeriodeCalendrier& APeriodes)
    : FAlternances(AAlternances), FCalendriers(ACalendriers), FPeriodes(APeriodes) {
  // Allows one row per triple. The field order also serves searches on the alternation alone or on
  // alternation and calendar, which are its leading fields.
  FIndexAlternance =
      CreerIndex(true, {"NumeroAlternance", "NumeroCalendrier", "NumeroPeriodeCalendrier"});
  FIndexCalendrierPeriode = CreerIndex(false, {"NumeroCalendrier", "NumeroPeriodeCalendrier"});
  FIndexPeriodeCalendrier = CreerIndex(false, {"NumeroPeriodeCalendrier", "NumeroCalendrier"});
  FIndexOrigine = CreerIndexFiltre({"OrigineCreation"}, &TXiRelation::PredicatIndexOrigine);
}

void TXiRelation::DeclarerReferencements() {
  DeclarerReferencement("NumeroAlternance", &FAlternances, false);
  // The calendar is the one reference that may be 0, for a relation without calendar.
  DeclarerReferencement("NumeroCalendrier", &FCalendriers, true);
  DeclarerReferencement("NumeroPeriodeCalendrier", &FPeriodes, false);
}

void TXiRelation::InitialiserNouvelArticle(TypeRelation& AArticle) const {
  TXiMrv<TypeRelation>::InitialiserNouvelArticle(AArticle);
  AArticle.OrigineCreation = OCRAPCC_Utilisateur;
  // Both defaults are read from the other tables at the time of the call; if they are not defined
  // yet, the new row gets 0 there.
  AArticle.NumeroAlternance = FAlternances.AlternancePredefinie(OCA_Vide);
  AArticle.NumeroPeriodeCalendrier = FPeriodes.PeriodeAnneeComplete();
  AArticle.NumeroCalendrier = 0;
}

int32_t TXiRelation::PredicatIndexOrigine(const TypeRelation& ARelation) const {
  if (ARelation.OrigineCreation == OCRAPCC_Utilisateur) return modeNonIndexe;
  return ARelation.OrigineCreation == OCRAPCC_Vide ? modeUnique : modeNonUnique;
}

void TXiRelation::Vider() {
  TXiMrv<TypeRelation>::Vider();
  // The number must not outlive its row, or ArticleSupprimable would refuse a later row that
  // received it.
  FRelationVide = 0;
}

// The three arguments have the same type, so a swap compiles unnoticed; ArticleDe takes the period
// before the calendar.
uint32_t TXiRelation::RelationDe(uint32_t AAlternance, uint32_t ACalendrier, uint32_t APeriode) {
  TypeRelation cle;
  cle.NumeroAlternance = AAlternance;
  cle.NumeroCalendrier = ACalendrier;
  cle.NumeroPeriodeCalendrier = APeriode;
  return FIndexAlternance->ChercherNumero(cle);
}

std::vector<uint32_t> TXiRelation::RelationsDAlternance(uint32_t AAlternance) {
  TypeRelation cle;
  cle.NumeroAlternance = AAlternance;
  return FIndexAlternance->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiRelation::RelationsDeCalendrier(uint32_t ACalendrier) {
  TypeRelation cle;
  cle.NumeroCalendrier = ACalendrier;
  return FIndexCalendrierPeriode->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiRelation::RelationsDePeriode(uint32_t APeriode) {
  TypeRelation cle;
  cle.NumeroPeriodeCalendrier = APeriode;
  return FIndexPeriodeCalendrier->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiRelation::RelationsDAlternanceEtCalendrier(uint32_t AAlternance,
                                                                    uint32_t ACalendrier) {
  TypeRelation cle;
  cle.NumeroAlternance = AAlternance;
  cle.NumeroCalendrier = ACalendrier;
  // Two leading fields are compared, so the blank period in the key does not restrict the result.
  return FIndexAlternance->NumerosPourCle(cle, 2);
}

std::vector<uint32_t> TXiRelation::RelationsDePeriodeEtCalendrier(uint32_t APeriode,
                                                                  uint32_t ACalendrier) {
  TypeRelation cle;
  cle.NumeroCalendrier = ACalendrier;
  cle.NumeroPeriodeCalendrier = APeriode;
  return FIndexCalendrierPeriode->NumerosPourCle(cle, 2);
}

uint32_t TXiRelation::RelationDOrigine(TypeOrigineCreationRAPCC AOrigine) {
  TypeRelation cle;
  cle.OrigineCreation = AOrigine;
  return FIndexOrigine->ChercherNumero(cle);
}

// Unites the weeks of the periods linked to the alternation, across all calendars, and leaves its
// own DomaineAlternance aside. An alternation without relation gives an empty set.
TypeDomaine TXiRelation::DomaineDAlternance(uint32_t AAlternance) {
  TypeDomaine domaine;
  for (uint32_t numero : RelationsDAlternance(AAlternance)) {
    TypeRelation relation;
    LireArticle(numero, relation);
    TypePeriodeCalendrier periode;
    FPeriodes.LireArticle(relation.NumeroPeriodeCalendrier, periode);
    domaine.AjouterDomaine(periode.DomainePeriode);
  }
  return domaine;
}

std::vector<uint32_t> TXiRelation::PeriodesDeCalendrier(uint32_t ACalendrier, int32_t AMode) {
  // The set removes the repeats that arise when several alternations share a period, and yields
  // the ascending order.
  std::set<uint32_t> periodes;
  for (uint32_t numero : RelationsDeCalendrier(ACalendrier))
    periodes.insert(Donnees(numero).NumeroPeriodeCalendrier);
  const uint32_t annee = FPeriodes.PeriodeAnneeComplete();
  // With the whole year as period 1, periods {1, 4, 5} give {4, 5} in modes 0 and 1; {1} alone
  // stays in mode 0 and becomes empty in mode 1.
  if (AMode != 2 && periodes.contains(annee) && (AMode == 1 || periodes.size() > 1))
    periodes.erase(annee);
  return {periodes.begin(), periodes.end()};
}

std::vector<uint32_t> TXiRelation::CalendriersDePeriode(uint32_t APeriode) {
  std::set<uint32_t> calendriers;
  for (uint32_t numero : RelationsDePeriode(APeriode))
    calendriers.insert(Donnees(numero).NumeroCalendrier);
  return {calendriers.begin(), calendriers.end()};
}

// Mode 2 keeps the whole year among the candidates. Each candidate already comes from a relation
// of this calendar, so a single calendar in its list can only be this one. A relation without
// calendar counts as calendar 0: a period used by 0 and 2 is not exclusive to 2.
std::vector<uint32_t> TXiRelation::PeriodesExclusivesDeCalendrier(uint32_t ACalendrier) {
  std::vector<uint32_t> periodes = PeriodesDeCalendrier(ACalendrier, 2);
  std::erase_if(periodes,
                [&](uint32_t APeriode) { return CalendriersDePeriode(APeriode).size() != 1; });
  return periodes;
}

std::vector<uint32_t> TXiRelation::AlternancesPropresDePeriode(uint32_t APeriode,
                                                               uint32_t ACalendrier) {
  std::vector<uint32_t> alternances;
  for (uint32_t numero : RelationsDePeriode(APeriode)) {
    const TypeRelation& relation = Donnees(numero);
    if (relation.NumeroCalendrier != ACalendrier) continue;
    // The relation in hand is itself counted, so 1 means there is no other. If alternation 7 is
    // linked to period 4 only and alternation 8 to periods 4 and 5, period 4 gets 7 alone.
    if (NombreRelationsDAlternanceEtCalendrier(relation.NumeroAlternance, ACalendrier) == 1)
      alternances.push_back(relation.NumeroAlternance);
  }
  return alternances;
}

uint32_t TXiRelation::AlternanceDePeriode(uint32_t APeriode, uint32_t ACalendrier) {
  std::vector<uint32_t> propres = AlternancesPropresDePeriode(APeriode, ACalendrier);
  if (propres.size() == 1) return propres[0];
  // The yearly alternations are those linked to the whole year without calendar, hence calendar 0.
  std::vector<uint32_t> annee = AlternancesPropresDePeriode(FPeriodes.PeriodeAnneeComplete(), 0);
  // Vectors compare element by element, so both lists are sorted first: {9, 3} and {3, 9} then
  // match and give the predefined H. Two empty lists match as well.
  std::sort(propres.begin(), propres.end());
  std::sort(annee.begin(), annee.end());
  if (propres == annee) return FAlternances.AlternancePredefinie(OCA_Pre_H);
  // Not a row number: callers have to test for it before reading an alternation.
  return kSansAlternanceUnique;
}

std::unique_ptr<TXiRelationAlternancePeriodeCalendrierCalendrier>
TXiRelationAlternancePeriodeCalendrierCalendrier::CreerDansBase(TBaseXi& ABase) {
  // The new table keeps references to these three tables, so they must outlive it.
  return CreerPossede<TXiRelationAlternancePeriodeCalendrierCalendrier>(
      TableDeBase<TXiAlternance>(ABase), TableDeBase<TXiCalendrier>(ABase),
      TableDeBase<TXiPeriodeCalendrier>(ABase));
}

}  // namespace calvane
