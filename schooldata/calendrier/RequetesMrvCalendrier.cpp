/*
 * Lists the steps that build the calendar request objects, as a table of phase, number and
 * function. Each function fetches shared parameters and tables by reference from the factory it is
 * given, then has that factory create one request object from them. The steps keep no state of
 * their own; what links them is the factory, through which a later step can reach an object made
 * by an earlier one.
 */
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/calendrier/AbonnementGrilleDomaines.h"
#include "schooldata/calendrier/Requetes_Domaines.h"
#include "schooldata/calendrier/Requetes_JourFerie.h"
#include "schooldata/calendrier/Requetes_PeriodeCalendrier.h"
#include "schooldata/calendrier/TableMrv_Calendrier.h"
#include "schooldata/calendrier/TableMrv_JourFerie.h"
#include "schooldata/calendrier/TableMrv_PeriodeCalendrier.h"
#include "schooldata/calendrier/TableMrv_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/grille/Requetes_Places.h"
#include "schooldata/grille/TableMrv_LibelleHoraire.h"
#include "schooldata/tables/DomainesRequetesMrv.h"
#include "schooldata/tables/FabriqueRequetesMrv.h"

namespace calvane {

namespace {

struct TEtapesRequetesMrvCalendrier {
  static void Domaines(TFabriqueRequetesMrv& AFabrique) {
    auto& annee = AFabrique.Parametres<TParametresAnnee>();
    auto& grille = AFabrique.Parametres<TParametresGrille>();
    auto& calendriers = AFabrique.Table<TXiCalendrier>();
    auto& periodesCalendrier = AFabrique.Table<TXiPeriodeCalendrier>();
    auto& relationsCalendrier = AFabrique.Table<TXiRelationAlternancePeriodeCalendrierCalendrier>();
    auto& feries = AFabrique.Table<TXiJourFerie>();
    auto& domaines = AFabrique.Creer<TRequetesDomaines>(calendriers, periodesCalendrier,
                                                        relationsCalendrier, feries, annee, grille);
    // Subscribing needs the object just created, so it comes last: the reference from Creer is
    // what the grid-change subscription works on.
    AbonnerDomainesAuxChangementsGrille(AFabrique.Base().Invocateurs(), domaines);
  }
  static void PeriodeCalendrier(TFabriqueRequetesMrv& AFabrique) {
    auto& annee = AFabrique.Parametres<TParametresAnnee>();
    auto& calendriers = AFabrique.Table<TXiCalendrier>();
    auto& periodesCalendrier = AFabrique.Table<TXiPeriodeCalendrier>();
    auto& relationsCalendrier = AFabrique.Table<TXiRelationAlternancePeriodeCalendrierCalendrier>();
    AFabrique.Creer<TRequetesPeriodeCalendrier>(periodesCalendrier, annee, relationsCalendrier,
                                                calendriers);
  }
  static void Places(TFabriqueRequetesMrv& AFabrique) {
    auto& annee = AFabrique.Parametres<TParametresAnnee>();
    auto& grille = AFabrique.Parametres<TParametresGrille>();
    auto& feries = AFabrique.Table<TXiJourFerie>();
    AFabrique.Creer<TRequetesPlaces>(feries, AFabrique.Table<TXiLibelleHoraire>(), grille, annee);
  }
  static void JourFerie(TFabriqueRequetesMrv& AFabrique) {
    auto& annee = AFabrique.Parametres<TParametresAnnee>();
    auto& grille = AFabrique.Parametres<TParametresGrille>();
    auto& feries = AFabrique.Table<TXiJourFerie>();
    // Faite asks for the places object instead of creating it, so the Places step has to run
    // before this one.
    auto& places = AFabrique.Faite<TRequetesPlaces>();
    AFabrique.Creer<TRequetesJourFerie>(feries, places, grille, annee);
  }
};

// Numbers rise down the table. Places at 410 stands before JourFerie at 440, which depends on it;
// keep that order when renumbering or adding a step.
constexpr TEtapeRequetesMrv kEtapesRequetesMrvCalendrier[] = {
    {TPhaseRequetesMrv::Requetes, 180, &TEtapesRequetesMrvCalendrier::Domaines},
    {TPhaseRequetesMrv::Requetes, 380, &TEtapesRequetesMrvCalendrier::PeriodeCalendrier},
    {TPhaseRequetesMrv::Requetes, 410, &TEtapesRequetesMrvCalendrier::Places},
    {TPhaseRequetesMrv::Requetes, 440, &TEtapesRequetesMrvCalendrier::JourFerie},
};

}  // namespace

std::span<const TEtapeRequetesMrv> EtapesRequetesMrvCalendrier() {
  // The span points into a constant table with static storage, so it stays valid after the return
  // and the caller frees nothing.
  return kEtapesRequetesMrvCalendrier;
}

}  // namespace calvane
