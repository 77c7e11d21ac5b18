/*
 * Turns the number of working days a teacher may go back into a start date, then has the shared
 * timetable filler write the lessons from that date to today. The two dates travel inside a
 * private copy of the call's parameters, which stands in for the originals while the filler runs.
 * On a closed day the reply is left untouched.
 */
#include "web/emploidutemps/RequeteHttpAbsenceMobileListeCours.h"

#include <boost/json.hpp>
#include <cmath>

#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calendrier/TableMrv_JourFerie.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/grille/Requetes_Places.h"
#include "schooldata/grille/TableMrv_LibelleHoraire.h"
#include "schooldata/profils/TableMrv_AutorisationProfesseur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "sessions/json/JSONUtilitaire.h"
#include "sessions/scolaire/ParametresHttpSessionMrv.h"
#include "web/droits/UtilitaireHttpDroits.h"
#include "web/emploidutemps/UtilitaireHttpEmploiDuTemps.h"
#include "web/utilitaires/ListeUtilitaires.h"

namespace calvane {

void TRequeteHttpAbsenceMobileListeCours::Traiter(TParametresHttpConsultation& AParametres) {
  TBaseXiMrv& base = FUtilitaires.BaseXi();
  auto& annee = ParametresDeBase<TParametresAnnee>(base);
  TRequetesPlaces places(TableDeBase<TXiJourFerie>(base), TableDeBase<TXiLibelleHoraire>(base),
                         ParametresDeBase<TParametresGrille>(base), annee);
  const TDateTime aujourdhui = std::floor(FHorloge.Maintenant());
  if (!places.JourOuvre(true, aujourdhui)) return;
  TypeAutorisationModeEnseignant autorisations;
  FUtilitaires.Droits().AutorisationsInternetProfesseur(
      AParametres.FParametresSession.FNumeroUtilisateur, autorisations);
  // Back by that many working days, never before the year's first day.
  TDateTime debut = aujourdhui;
  const TDateTime premier = std::floor(annee.GetPremiereDate());
  // Closed days are stepped over without being counted: 2 days asked on a Monday, with Saturday
  // and Sunday closed, pass the weekend, count Friday and Thursday, and start on Thursday. With 0
  // the period is today alone.
  for (uint32_t jours = autorisations.AutAbsence.SaisieNbJoursAvant;
       jours > 0 && debut > premier;) {
    debut -= 1;
    if (places.JourOuvre(false, debut)) --jours;
  }
  if (debut < premier) debut = premier;
  // The timetable reads the period from the call's parameters.
  boost::json::object parametres =
      AParametres.FJSONParametres ? *AParametres.FJSONParametres : boost::json::object{};
  parametres["DateDebut"] = TJSONUtilitaire::CreerDateTime(false, debut);
  parametres["DateFin"] = TJSONUtilitaire::CreerDateTime(false, aujourdhui);
  const boost::json::object* lus = AParametres.FJSONParametres;
  // The parameters now point at a local object, so the former pointer must be put back before
  // leaving, on an exception too, or the caller would keep a dangling one.
  AParametres.FJSONParametres = &parametres;
  try {
    // A lesson that does not take place has no roll call.
    FUtilitaires.EmploiDuTemps().RemplirEmploiDuTemps(AParametres, false);
  } catch (...) {
    AParametres.FJSONParametres = lus;
    throw;
  }
  AParametres.FJSONParametres = lus;
}

}  // namespace calvane
