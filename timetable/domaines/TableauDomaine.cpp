/*
 * These are the bodies of the week, place and pair containers. Operations on weekly values walk
 * weeks 1 to 52 and leave position 0 alone, and adding over a set goes through the single-week
 * addition so that both saturate alike. The pair set stays sorted at each insertion, which lets
 * Add find duplicates by binary search. DomaineDePeriode stands apart and reads the base's year
 * parameters.
 */
#include "timetable/domaines/TableauDomaine.h"

#include <algorithm>
#include <bit>

#include "foundation/calcul/Mathematique.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/valeurs/DateEffet.h"

namespace calvane {

void TTableauDomaine::Vider() {
  for (TypeDomaine& domaine : FTabDomaines) domaine.Vider();
}

void TTableauDomaine::Initialiser(const TypeDomaine& AValeurInitiale) {
  std::fill(FTabDomaines.begin(), FTabDomaines.end(), AValeurInitiale);
}

void TTableauDomaine::Copier(const TTableauDomaine& ATableauDomaine) {
  // Lengths may differ: sets of this table beyond the source's length keep their old value, and
  // the table is never resized.
  const size_t nombre = std::min(FTabDomaines.size(), ATableauDomaine.FTabDomaines.size());
  std::copy_n(ATableauDomaine.FTabDomaines.begin(), nombre, FTabDomaines.begin());
}

int32_t TFixedArrayOfTypeValeur::GetValeurEntiere(const TypeDomaine& ADomaine,
                                                  TypeMinOuMax AMinOuMax) const {
  // The start value is the neutral one for the comparison, so the first week found replaces it.
  // With 4 and 7 on the chosen weeks, the minimum is 4 and the maximum 7.
  int32_t resultat = AMinOuMax == MM_ValMin ? kPlusInfini : kMoinsInfini;
  for (int32_t semaine = 1; semaine <= 52; ++semaine) {
    if (!ADomaine.Contient(semaine)) continue;
    const int32_t valeur = FValeurs[static_cast<size_t>(semaine)].Val;
    resultat = AMinOuMax == MM_ValMin ? std::min(resultat, valeur) : std::max(resultat, valeur);
  }
  return resultat;
}

void TFixedArrayOfTypeValeur::SetValeurEntiere(const TypeDomaine& ADomaine, int32_t AValeur) {
  for (int32_t semaine = 1; semaine <= 52; ++semaine)
    if (ADomaine.Contient(semaine)) FValeurs[static_cast<size_t>(semaine)].Val = AValeur;
}

void TFixedArrayOfTypeValeur::Initialiser(int32_t AValeurInitiale,
                                          const TypeDomaine& ADomaineFiltre) {
  for (int32_t semaine = 1; semaine <= 52; ++semaine)
    FValeurs[static_cast<size_t>(semaine)].Val =
        ADomaineFiltre.Contient(semaine) ? AValeurInitiale : 0;
}

void TFixedArrayOfTypeValeur::Ajouter(int32_t AValeur, int32_t ASemaine) {
  // An outside week is dropped here, whereas SetValeurEntiereHebdomadaire writes it to position 0.
  if (ASemaine < 1 || ASemaine > 52) return;
  TMethodesMathematique::IncrementerSansDebordement(FValeurs[static_cast<size_t>(ASemaine)].Val,
                                                    AValeur);
}

void TFixedArrayOfTypeValeur::Ajouter(int32_t AValeur, const TypeDomaine& ADomaine) {
  for (int32_t semaine = 1; semaine <= 52; ++semaine)
    if (ADomaine.Contient(semaine)) Ajouter(AValeur, semaine);
}

int32_t TypeEnsemblePlaces::Nombre() const {
  int32_t nombre = 0;
  for (uint32_t mot : Mots) nombre += std::popcount(mot);
  return nombre;
}

bool TypeEnsembleCardinalCardinal::Add(const TypeCardinalCardinal& APaire) {
  // Pairs arriving in increasing order are appended without a search or any shifting.
  if (FItems.empty() || FItems.back() < APaire) {
    // Capacity 8 at first, then half as much again.
    if (FItems.size() == FItems.capacity())
      FItems.reserve(FItems.empty() ? 8 : FItems.capacity() + FItems.capacity() / 2);
    FItems.push_back(APaire);
    return true;
  }
  // The last pair is not below APaire here, so this finds either its equal or the pair to insert
  // before: (2, 5) goes between (1, 2) and (3, 1).
  const auto position = std::lower_bound(FItems.begin(), FItems.end(), APaire);
  if (position != FItems.end() && *position == APaire) return false;
  FItems.insert(position, APaire);
  return true;
}

TypeDomaine DomaineDePeriode(const TBaseXiMrv& ABase, uint32_t APeriode) {
  const TParametresAnnee* annee = ABase.Blocs().Annee;
  if (!annee) return {};
  switch (APeriode) {
    case SemaineA:
      return annee->GetDomaineFrequence(1);
    case SemaineB:
      return annee->GetDomaineFrequence(2);
    case SemaineAB:
      return annee->GetDomaineFrequence(0);
    default:
      return {};
  }
}

}  // namespace calvane
