/*
 * Builds the list of days open to roll-call entry, tests a date against such a list, and tells
 * whether a lesson takes place on a given day. Dates are cut to whole days with floor before they
 * are compared, since a TDateTime carries the time in its fraction. Working days are judged by a
 * TRequetesPlaces built on the spot from the base's tables and parameters, so nothing is kept
 * between calls.
 */
#include "schooldata/absences/JoursSaisieAppel.h"

#include <algorithm>
#include <cmath>

#include "foundation/base/BaseXi.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/calendrier/TableMrv_JourFerie.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/grille/Requetes_Places.h"
#include "schooldata/grille/TableMrv_LibelleHoraire.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TJoursSaisieAppel JoursSaisieAppel(TBaseXi& ABase, TDateTime AMaintenant,
                                   TypeAuteurSaisieAppel AAuteur, uint32_t ANombreJoursAvant) {
  const TParametresAnnee& annee = ParametresDeBase<TParametresAnnee>(ABase);
  TRequetesPlaces places(TableDeBase<TXiJourFerie>(ABase), TableDeBase<TXiLibelleHoraire>(ABase),
                         ParametresDeBase<TParametresGrille>(ABase), annee);
  const TDateTime premiere = std::floor(annee.GetPremiereDate());
  // The working day before ADate, bank holidays skipped; the first day of the year and any day
  // before it stay put.
  const auto precedent = [&](TDateTime ADate) {
    return ADate <= premiere ? ADate : std::floor(places.RetirerJoursOuvres(1, ADate));
  };
  TJoursSaisieAppel resultat;
  TDateTime jour = std::floor(AMaintenant);
  // Staff step back at most once, to the previous working day. A teacher on a closed day is not
  // moved: JourCourantActif is false and the earlier days are still listed below.
  if (AAuteur == TypeAuteurSaisieAppel::Personnel && !places.JourOuvre(true, jour))
    jour = precedent(jour);
  resultat.JourCourantActif = places.JourOuvre(true, jour);
  if (resultat.JourCourantActif) resultat.Jours.push_back(jour);
  if (AAuteur == TypeAuteurSaisieAppel::Professeur)
    // At most one step per day of the year: a number beyond it adds nothing more.
    for (uint32_t pas = 0; pas < ANombreJoursAvant && jour > premiere; ++pas) {
      // With a Monday-to-Friday grid and no bank holiday, Wednesday and a number of 3 give
      // Wednesday, Tuesday, Monday and the Friday before. A step that does not move is not pushed,
      // so no day is listed twice.
      const TDateTime avant = precedent(jour);
      if (avant != jour) resultat.Jours.push_back(avant);
      jour = avant;
    }
  return resultat;
}

bool EstJourSaisieAppel(const TJoursSaisieAppel& AJours, TDateTime ADate) {
  const TDateTime jour = std::floor(ADate);
  return std::find(AJours.Jours.begin(), AJours.Jours.end(), jour) != AJours.Jours.end();
}

bool CoursDonneLeJour(TBaseXi& ABase, uint32_t ACours, TDateTime ADate) {
  auto& cours = TableDeBase<TXiCours>(ABase);
  const TypeCours* lecon = cours.Article(ACours, 0);
  const TParametresAnnee& annee = ParametresDeBase<TParametresAnnee>(ABase);
  bool valide = false;
  const TDateTime jour = std::floor(ADate);
  const int32_t semaine = annee.NumeroSemaineDeDate(jour, valide);
  // When valide is false the week number is not used, so a date outside the year gives false
  // rather than a test on a meaningless week.
  if (!lecon || !valide || !lecon->DomaineCours.Contient(semaine)) return false;
  TRequetesPlaces places(TableDeBase<TXiJourFerie>(ABase), TableDeBase<TXiLibelleHoraire>(ABase),
                         ParametresDeBase<TParametresGrille>(ABase), annee);
  // The lesson's place lies within a week; PlaceAnnee sets it in the week found above, and its
  // date, cut to the day, must be the day asked for.
  return std::floor(places.DateHeureDePlace(places.PlaceAnnee(lecon->Place, semaine), false)) ==
         jour;
}

}  // namespace calvane
