/*
 * Declares the steps that build the absence-related query objects and exposes them as a table. A
 * step gets parameters, tables and query objects from the factory, the last of these with Faite,
 * then makes its own object with Creer. These dependencies fix the order: AnnulationsCours needs
 * the object of AbsenceRessource, and ElementDossier needs those of Retard and AbsenceEleve. The
 * AbsenceEleve step also completes its object with further sources and attaches a half-day
 * calculation to the base.
 */
#include "schooldata/absences/CalculDemiJourneesBulletin.h"
#include "schooldata/absences/Requetes_AbsenceEleve.h"
#include "schooldata/absences/Requetes_AbsenceRepas.h"
#include "schooldata/absences/Requetes_AbsenceRessource.h"
#include "schooldata/absences/Requetes_AnnulationsCours.h"
#include "schooldata/absences/Requetes_Retard.h"
#include "schooldata/absences/Requetes_SuiviAbsenceRetard.h"
#include "schooldata/absences/TableMrv_AbsenceEleve.h"
#include "schooldata/absences/TableMrv_AbsenceInternat.h"
#include "schooldata/absences/TableMrv_AbsenceRepas.h"
#include "schooldata/absences/TableMrv_AbsenceRessource.h"
#include "schooldata/absences/TableMrv_MotifAbsenceEleve.h"
#include "schooldata/absences/TableMrv_MotifAbsenceRessource.h"
#include "schooldata/absences/TableMrv_MotifRetard.h"
#include "schooldata/absences/TableMrv_RelationAbsenceRessourceProf.h"
#include "schooldata/absences/TableMrv_Retard.h"
#include "schooldata/absences/TableMrv_SuiviAbsenceRetard.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/cours/Requetes_CoursDEleve.h"
#include "schooldata/cours/Requetes_EmploiDuTemps.h"
#include "schooldata/cours/TableMrv_AnnulationCours.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/eleves/Requetes_RegimeEleve.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/grille/Requetes_Places.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/parametres/ParametresAbsenceEleve.h"
#include "schooldata/ressources/Requetes_Ressource.h"
#include "schooldata/stages/Requetes_Stage.h"
#include "schooldata/tables/DomainesRequetesMrv.h"
#include "schooldata/tables/FabriqueRequetesMrv.h"
#include "schooldata/viescolaire/Requetes_Dispense.h"
#include "schooldata/viescolaire/Requetes_ElementDossier.h"
#include "schooldata/viescolaire/TableMrv_Communication.h"
#include "schooldata/viescolaire/TableMrv_ControleDemiPension.h"
#include "schooldata/viescolaire/TableMrv_ConvocationVieScolaire.h"
#include "schooldata/viescolaire/TableMrv_Dispense.h"
#include "schooldata/viescolaire/TableMrv_ElementDossier.h"
#include "schooldata/viescolaire/TableMrv_Punition.h"
#include "schooldata/viescolaire/TableMrv_Sanction.h"

namespace calvane {

namespace {

// Holds no state of its own: the functions are static and share one signature, so the table below
// can refer to a step by its address, and what a step makes passes through AFabrique.
struct TEtapesRequetesMrvAbsences {
  // The places and regime queries are fetched with Faite and not created here, so the steps that
  // make them have to come earlier.
  static void AbsenceRepas(TFabriqueRequetesMrv& AFabrique) {
    auto& annee = AFabrique.Parametres<TParametresAnnee>();
    auto& grille = AFabrique.Parametres<TParametresGrille>();
    auto& places = AFabrique.Faite<TRequetesPlaces>();
    auto& regimes = AFabrique.Faite<TRequetesRegimeEleve>();
    AFabrique.Creer<TRequetesAbsenceRepas>(AFabrique.Table<TXiAbsenceRepas>(),
                                           AFabrique.Table<TXiControleDemiPension>(), grille, annee,
                                           places, regimes);
  }
  // Creates the queries that AnnulationsCours fetches, so its number (540) must stay below that
  // step's (770).
  static void AbsenceRessource(TFabriqueRequetesMrv& AFabrique) {
    auto& annee = AFabrique.Parametres<TParametresAnnee>();
    auto& grille = AFabrique.Parametres<TParametresGrille>();
    auto& cours = AFabrique.Table<TXiCours>();
    auto& liens = AFabrique.Table<TXiRelationCoursRessource>();
    auto& parties = AFabrique.Table<TXiPartieDeClasse>();
    auto& absencesRessources = AFabrique.Table<TXiAbsenceRessource>();
    auto& places = AFabrique.Faite<TRequetesPlaces>();
    auto& ressources = AFabrique.Faite<TRequetesRessource>();
    AFabrique.Creer<TRequetesAbsenceRessource>(
        absencesRessources, AFabrique.Table<TXiMotifAbsenceRessource>(),
        AFabrique.Table<TXiRelationAbsenceRessourceProf>(), places, grille, annee, ressources,
        cours, liens, parties);
  }
  static void AnnulationsCours(TFabriqueRequetesMrv& AFabrique) {
    auto& cours = AFabrique.Table<TXiCours>();
    auto& liens = AFabrique.Table<TXiRelationCoursRessource>();
    auto& annulations = AFabrique.Table<TXiAnnulationCours>();
    auto& absencesRessources = AFabrique.Table<TXiAbsenceRessource>();
    // Made by the AbsenceRessource step; the cancellation queries take both this object and the
    // table under it.
    auto& requetesAbsencesRessources = AFabrique.Faite<TRequetesAbsenceRessource>();
    AFabrique.Creer<TRequetesAnnulationsCours>(annulations, cours, liens, absencesRessources,
                                               requetesAbsencesRessources);
  }
  // Creates the TRequetesRetard that ElementDossier fetches. The pupil and places queries have to
  // exist by the time it runs.
  static void Retard(TFabriqueRequetesMrv& AFabrique) {
    auto& annee = AFabrique.Parametres<TParametresAnnee>();
    auto& grille = AFabrique.Parametres<TParametresGrille>();
    auto& eleves = AFabrique.Faite<TRequetesEleve>();
    auto& places = AFabrique.Faite<TRequetesPlaces>();
    AFabrique.Creer<TRequetesRetard>(AFabrique.Table<TXiRetard>(),
                                     AFabrique.Table<TXiMotifRetard>(), places, eleves, grille,
                                     annee);
  }
  static void AbsenceEleve(TFabriqueRequetesMrv& AFabrique) {
    auto& annee = AFabrique.Parametres<TParametresAnnee>();
    auto& grille = AFabrique.Parametres<TParametresGrille>();
    auto& cours = AFabrique.Table<TXiCours>();
    auto& matieres = AFabrique.Table<TXiMatiere>();
    auto& eleves = AFabrique.Faite<TRequetesEleve>();
    auto& places = AFabrique.Faite<TRequetesPlaces>();
    auto& coursDEleve = AFabrique.Faite<TRequetesCoursDEleve>();
    auto& dispenses = AFabrique.Faite<TRequetesDispense>();
    auto& emploiDuTemps = AFabrique.Faite<TRequetesEmploiDuTemps>();
    auto& stages = AFabrique.Faite<TRequetesStage>();
    // Creer gives back the new object, which is then completed in place: the constructor takes
    // what the place queries need, and the Attacher calls bring the timetable, the internships and
    // the sources of the half-day rules.
    auto& absencesEleves = AFabrique.Creer<TRequetesAbsenceEleve>(
        AFabrique.Table<TXiAbsenceEleve>(), AFabrique.Table<TXiMotifAbsenceEleve>(), grille, annee,
        places);
    // Missed places, lesson durations and the test on the previous lesson depend on these two.
    // Without them, on a grid whose places have a duration, those methods answer zero or false.
    absencesEleves.AttacherEmploiDuTemps(emploiDuTemps, cours);
    absencesEleves.AttacherStage(stages);
    // AttacherSources keeps the addresses of these five, so they must live at least as long as the
    // query object.
    absencesEleves.AttacherSources({AFabrique.Parametres<TParametresAbsenceEleve>(), coursDEleve,
                                    dispenses, matieres, eleves});
    // Registered under the abstract class, the key that TCalculDemiJourneesBulletin::DeBase looks
    // up, so code that knows the abstract class alone can find the calculation. release() gives up
    // the ownership held here: from then on nothing in this step frees the object.
    AFabrique.Base().AttacherObjet(
        TCalculDemiJourneesBulletin::ClasseStatique(),
        CreerPossede<TCalculDemiJourneesBulletinAbsences>(absencesEleves).release(), true);
  }
  // Fetches the objects made by Retard (860) and AbsenceEleve (1000), so at 1010 it must stay
  // behind both.
  static void ElementDossier(TFabriqueRequetesMrv& AFabrique) {
    auto& annee = AFabrique.Parametres<TParametresAnnee>();
    auto& places = AFabrique.Faite<TRequetesPlaces>();
    auto& dispenses = AFabrique.Faite<TRequetesDispense>();
    auto& retards = AFabrique.Faite<TRequetesRetard>();
    auto& absencesEleves = AFabrique.Faite<TRequetesAbsenceEleve>();
    AFabrique.Creer<TRequetesElementDossier>(
        annee, places, AFabrique.Table<TXiSanction>(), AFabrique.Table<TXiRetard>(),
        AFabrique.Table<TXiPunition>(), AFabrique.Table<TXiDispense>(),
        AFabrique.Table<TXiConvocationVieScolaire>(), AFabrique.Table<TXiCommunication>(),
        AFabrique.Table<TXiAbsenceEleve>(), AFabrique.Table<TXiElementDossier>(), dispenses,
        retards, absencesEleves);
  }
  // Among query objects it needs the pupil ones alone; lateness and absence rows come straight
  // from their tables, so it does not depend on the other steps here.
  static void SuiviAbsenceRetard(TFabriqueRequetesMrv& AFabrique) {
    auto& eleves = AFabrique.Faite<TRequetesEleve>();
    AFabrique.Creer<TRequetesSuiviAbsenceRetard>(
        AFabrique.Table<TXiSuiviAbsenceRetard>(), eleves, AFabrique.Table<TXiRetard>(),
        AFabrique.Table<TXiAbsenceInternat>(), AFabrique.Table<TXiAbsenceRepas>(),
        AFabrique.Table<TXiAbsenceEleve>());
  }
};

// A new step needs its function above and a row here, numbered after the steps whose objects it
// fetches with Faite. The rows stand in ascending number, which lets the dependencies be checked
// by reading down the list.
constexpr TEtapeRequetesMrv kEtapesRequetesMrvAbsences[] = {
    {TPhaseRequetesMrv::Requetes, 500, &TEtapesRequetesMrvAbsences::AbsenceRepas},
    {TPhaseRequetesMrv::Requetes, 540, &TEtapesRequetesMrvAbsences::AbsenceRessource},
    {TPhaseRequetesMrv::Requetes, 770, &TEtapesRequetesMrvAbsences::AnnulationsCours},
    {TPhaseRequetesMrv::Requetes, 860, &TEtapesRequetesMrvAbsences::Retard},
    {TPhaseRequetesMrv::Requetes, 1000, &TEtapesRequetesMrvAbsences::AbsenceEleve},
    {TPhaseRequetesMrv::Requetes, 1010, &TEtapesRequetesMrvAbsences::ElementDossier},
    {TPhaseRequetesMrv::Requetes, 1020, &TEtapesRequetesMrvAbsences::SuiviAbsenceRetard},
};

}  // namespace

// The span points into the constexpr array, which has static storage, so it stays valid for the
// whole run and the caller frees nothing.
std::span<const TEtapeRequetesMrv> EtapesRequetesMrvAbsences() {
  return kEtapesRequetesMrvAbsences;
}

}  // namespace calvane
