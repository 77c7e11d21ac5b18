/*
 * Keeps the intervals read for each pupil and group in nested ordered maps and answers questions
 * about them. Intervals are stored as they come; only DatesDeLEleveDansLeGroupe cuts them to the
 * pupil's stay and normalises them, using the base at the time of the call.
 */
#include "storage/tables/eleves/ListeEleveGroupeDates.h"

#include <algorithm>

#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

namespace {

// Stands for the entry date of a pupil that does not exist: later than any date.
constexpr TDateTime kEntreeEleveInconnuGroupes = 1.0e9;

}  // namespace

void TListeEleveGroupeDates::AjouterUnGroupeAUnEleve(uint32_t ANumeroEleve, uint32_t ANumeroGroupe,
                                                     const TypeIntervalDateTime& AInterval) {
  // Creates the pupil and the group on first use; repeated or overlapping intervals are simply
  // appended.
  FListeEleves[ANumeroEleve][ANumeroGroupe].Append(AInterval);
}

std::set<uint32_t> TListeEleveGroupeDates::NumerosGroupesDEleve(uint32_t ANumeroEleve) const {
  std::set<uint32_t> groupes;
  const auto eleve = FListeEleves.find(ANumeroEleve);
  if (eleve == FListeEleves.end()) return groupes;
  for (const auto& [groupe, dates] : eleve->second) groupes.insert(groupe);
  return groupes;
}

// Intersects the stored intervals with one window, the overlap of the school year and the pupil's
// stay: 100-200 read against a stay of 150-300 gives 150-200.
TTableauIntervalDateTime TListeEleveGroupeDates::DatesDeLEleveDansLeGroupe(
    TBaseXi& ABase, uint32_t ANumeroEleve, uint32_t ANumeroGroupe) const {
  const auto eleve = FListeEleves.find(ANumeroEleve);
  if (eleve == FListeEleves.end()) return {};
  const auto groupe = eleve->second.find(ANumeroGroupe);
  if (groupe == eleve->second.end()) return {};
  const auto* annee = ParametresDeBaseSiPresent<TParametresAnnee>(ABase);
  // Without year parameters the window is left practically open, from 0 to the far sentinel date.
  const TDateTime premiere = annee ? annee->GetPremiereDate() : 0;
  const TDateTime derniere = annee ? annee->GetDerniereDate() : kEntreeEleveInconnuGroupes;
  auto* eleves = dynamic_cast<TXiEleve*>(ABase.GetTableFromType(TXiEleve::ClasseStatique()));
  const bool existe = eleves && eleves->ArticleExiste(ANumeroEleve);
  // For an unknown pupil the sentinel entry date falls after the last day of the year, so the
  // window is empty.
  const TDateTime entree =
      existe ? eleves->Donnees(ANumeroEleve).DateEntreeEtablissement : kEntreeEleveInconnuGroupes;
  const TDateTime sortie = existe ? eleves->Donnees(ANumeroEleve).DateSortieEtablissement : 0;
  // An exit date of 0 means none was set. With 45500 as last day, an exit at 45500.5 is kept, as
  // it falls on that day, while 45501 is brought back to 45500.
  const TypeIntervalDateTime bornes{std::max(premiere, entree),
                                    sortie > 0 && sortie < derniere + 1 ? sortie : derniere};
  if (bornes.DateDebut > bornes.DateFin) return {};
  return NormaliserIntervalles(
      IntersecterListesIntervalles(groupe->second.Items(), TTableauIntervalDateTime{bornes}));
}

std::set<uint32_t> TListeEleveGroupeDates::NumerosEleves() const {
  std::set<uint32_t> eleves;
  for (const auto& [eleve, groupes] : FListeEleves)
    if (!groupes.empty()) eleves.insert(eleve);
  return eleves;
}

// The set merges groups shared by several pupils, so each number comes out once, in ascending
// order.
std::set<uint32_t> TListeEleveGroupeDates::NumerosGroupes() const {
  std::set<uint32_t> groupes;
  for (const auto& [eleve, dates] : FListeEleves)
    for (const auto& [groupe, intervalles] : dates) groupes.insert(groupe);
  return groupes;
}

}  // namespace calvane
