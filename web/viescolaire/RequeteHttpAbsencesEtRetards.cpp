/*
 * Answers with one list node holding the absences, then the lateness, that fall in a period of
 * whole days. Nothing is written before the consultation right of the connected user is checked.
 * The period is turned into places of the timetable grid, which serve the lateness search and also
 * decide whether the period is usable; the absence search takes the dates themselves.
 */
#include "web/viescolaire/RequeteHttpAbsencesEtRetards.h"

#include <cmath>

#include "foundation/formatage/HttpChaine.h"
#include "schooldata/absences/Requetes_AbsenceEleve.h"
#include "schooldata/absences/TableMrv_Retard.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calendrier/TableMrv_JourFerie.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/grille/Requetes_Places.h"
#include "schooldata/grille/TableMrv_LibelleHoraire.h"
#include "schooldata/profils/Requetes_Autorisation.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "sessions/reponses/XmlNoeudsReponse.h"
#include "sessions/scolaire/ParametresHttpSessionMrv.h"
#include "web/utilitaires/ListeUtilitaires.h"
#include "web/viescolaire/UtilitaireHttpAbsence.h"

namespace calvane {

void TRequeteHttpAbsencesEtRetards::Traiter(TParametresHttpConsultation& AParametres) {
  TBaseXiMrv& base = FUtilitaires.BaseXi();
  auto* droits = base.Requetes<TRequetesAutorisation>();
  if (!droits || !droits->PersConsulterAbsence(AParametres.FParametresSession.FNumeroUtilisateur))
    return;
  // A missing node gives date 0, and the floor drops any time, so both bounds are midnights.
  const auto date = [&](const char* ANom) {
    const TNoeudXml noeud = TXmlNoeudsReponse::Fils(AParametres.FNoeudParametres, ANom);
    return noeud ? std::floor(THttpChaine::StringToTDateTime(noeud.Texte(), false)) : TDateTime{0};
  };
  const TDateTime debut = date("DateDebut");
  const TDateTime fin = date("DateFin");
  const TNoeudXml liste =
      TXmlNoeudsReponse::CreerNoeud(AParametres.FNoeud, "ListeAbsencesEtRetards");
  // The list node already exists here, so a reversed period is answered by an empty list, not by
  // silence.
  if (fin < debut) return;
  TRequetesPlaces places(TableDeBase<TXiJourFerie>(base), TableDeBase<TXiLibelleHoraire>(base),
                         ParametresDeBase<TParametresGrille>(base),
                         ParametresDeBase<TParametresAnnee>(base));
  // From the first place of the first day to the last place of the last day.
  const int32_t premiere = places.PremierePlaceDeDate(debut);
  // First place of the day after the end, hence an excluded bound: with 10 places a day and a
  // period of day 0 alone, the places are 0 to 9 and this value is 10.
  const int32_t suivante = places.PremierePlaceDeDate(fin + 1);
  // The sign must be tested before the conversion to unsigned below, where -1 would become a huge
  // place.
  if (premiere < 0 || suivante <= premiere) return;
  const auto premierePlace = static_cast<uint32_t>(premiere);
  // An open absence runs up to now, not into every later period.
  if (auto* absences = base.Requetes<TRequetesAbsenceEleve>())
    for (uint32_t absence : absences->AbsencesSurPeriode(debut, fin))
      FUtilitaires.Absence().AjouterAbsence(AParametres, liste, false, absence);
  // The lateness search stops before its second place.
  for (uint32_t retard : TableDeBase<TXiRetard>(base).RetardsEntrePlaces(
           premierePlace, static_cast<uint32_t>(suivante)))
    FUtilitaires.Absence().AjouterRetard(AParametres, liste, retard);
}

}  // namespace calvane
