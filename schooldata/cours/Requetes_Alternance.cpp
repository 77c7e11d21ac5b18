/*
 * Finds the alternation that best matches a course, and reads weekly numerators and period week
 * sets from the same tables. The match turns the course's period and week choice into a set of
 * wanted frequencies, walks the alternations of the given weeks, drops those with no relation to
 * the course's calendar and ranks the rest by the frequencies they share with the wanted set.
 * Nothing is kept between calls: each query reads the tables again.
 */
#include "schooldata/cours/Requetes_Alternance.h"

#include <limits>

namespace calvane {

namespace {

int32_t NombreFrequencesCommunes(const TypeChoixFrequencePlace& AGauche,
                                 const TypeChoixFrequencePlace& ADroite) {
  int32_t nombre = 0;
  for (TypeFrequencePlace frequence : {H, QZ1, QZ2})
    if (AGauche.Contient(frequence) && ADroite.Contient(frequence)) ++nombre;
  return nombre;
}

TypeFrequencePlace FrequenceDePeriodeDeCours(TypeGenrePeriode APeriode) {
  if (APeriode == SemaineA) return QZ1;
  if (APeriode == SemaineB) return QZ2;
  return H;
}

}  // namespace

TRequetesAlternance::TRequetesAlternance(
    TXiAlternance& AAlternances, TXiCalendrier& ACalendriers, TXiCours& ACours,
    TXiPeriodeCalendrier& APeriodes, TXiRelationAlternancePeriodeCalendrierCalendrier& ARelations)
    : FAlternances(AAlternances),
      FCalendriers(ACalendriers),
      FCours(ACours),
      FPeriodes(APeriodes),
      FRelations(ARelations) {}

uint32_t TRequetesAlternance::AlternanceDeCoursEtDomaine(const TypeCours& ACours,
                                                         const TypeDomaine& ADomaine) {
  // Default answer, also returned when no alternation of the calendar shares a frequency with the
  // course.
  uint32_t resultat = FAlternances.AlternancePredefinie(OCA_Vide);
  if (ADomaine != TypeDomaine::Plein() && ACours.Periode != SemaineAB) return resultat;
  TypeChoixFrequencePlace voulues;
  // A course in state Impose or Pose, or one in both weeks, wants a single frequency: QZ1 for
  // SemaineA, QZ2 for SemaineB, H for the rest. Otherwise a SemaineQ course wants both QZ1 and QZ2
  // when its choice holds S1 and S2, and nothing when it holds neither.
  if (ACours.Etat == Impose || ACours.Etat == Pose || ACours.Periode == SemaineAB) {
    voulues.Inclure(FrequenceDePeriodeDeCours(ACours.Periode));
  } else {
    if (ACours.Periode == SemaineA ||
        (ACours.Periode == SemaineQ && ACours.ChoixSemaine.Contient(S1)))
      voulues.Inclure(QZ1);
    if (ACours.Periode == SemaineB ||
        (ACours.Periode == SemaineQ && ACours.ChoixSemaine.Contient(S2)))
      voulues.Inclure(QZ2);
  }
  int32_t meilleuresCommunes = 0;
  int32_t meilleurNombre = std::numeric_limits<int32_t>::max() - 1;
  for (uint32_t alternance : FAlternances.AlternancesDeDomaine(ADomaine)) {
    if (!AlternanceDansCalendrier(alternance, ACours.NumeroCalendrier)) continue;
    const TypeChoixFrequencePlace& frequences = FAlternances.Donnees(alternance).ChoixFrequence;
    if (frequences == voulues) return alternance;
    const int32_t communes = NombreFrequencesCommunes(frequences, voulues);
    const int32_t nombre =
        NombreFrequencesCommunes(frequences, TypeChoixFrequencePlace{H, QZ1, QZ2});
    // More shared frequencies win, and on a tie the alternation with fewer frequencies does. With
    // QZ1 and QZ2 wanted, {H, QZ1} scores 1 shared out of 2, {QZ1} then replaces it with 1 out of
    // 1, and an exact {QZ1, QZ2} returns at once.
    if (communes > meilleuresCommunes ||
        (communes == meilleuresCommunes && nombre < meilleurNombre)) {
      meilleuresCommunes = communes;
      meilleurNombre = nombre;
      if (communes != 0) resultat = alternance;
    }
  }
  return resultat;
}

uint32_t TRequetesAlternance::NumerateurAlternanceHebdomadaire(const TypeDomaine& ADomaine,
                                                               uint32_t ACalendrier) {
  for (uint32_t alternance : FAlternances.AlternancesDeDomaine(ADomaine)) {
    const TypeAlternance& ligne = FAlternances.Donnees(alternance);
    // H must be the sole frequency, and the first such alternation wins; 0 means none was found.
    if (ligne.ChoixFrequence == TypeChoixFrequencePlace{H} &&
        AlternanceDansCalendrier(alternance, ACalendrier))
      return ligne.Numerateur;
  }
  return 0;
}

void TRequetesAlternance::DomainesDesPeriodesDeCours(uint32_t ACours, uint32_t AOptions,
                                                     TypeListeDomaine& AListe,
                                                     const TypeDomaine& AFiltre) {
  if (!FCours.ArticleExiste(ACours)) return;
  const TypeCours& cours = FCours.Donnees(ACours);
  const uint32_t anneeEntiere = FPeriodes.PeriodeAnneeComplete();
  TypeListeDomaine liste;
  for (uint32_t periode : FRelations.PeriodesDeCalendrier(cours.NumeroCalendrier, 0)) {
    if (!FPeriodes.ArticleExiste(periode)) continue;
    const TypeDomaine& domaine = FPeriodes.Donnees(periode).DomainePeriode;
    if (domaine.EstDisjoint(cours.DomainePotentiel)) continue;
    if ((AOptions & kOptionFiltrerPeriodes) != 0) {
      if (domaine.EstDisjoint(AFiltre)) continue;
      // The whole-year period is kept under this option only when the table holds no other period.
      if (periode == anneeEntiere && FPeriodes.NombreArticles() > 1) continue;
    }
    liste.Append(domaine);
  }
  // The list is replaced, not extended, so its former contents go even when no period fits.
  AListe = liste;
}

}  // namespace calvane
