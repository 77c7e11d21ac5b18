/*
 * Describes, as a constant table of steps, how the school-life query objects are built and
 * connected. Each step receives the factory, takes from it tables, parameters and query objects,
 * and passes them to the constructor of a new query object or to an existing one. The steps share
 * no state but the factory, so a query object made by one reaches a later one through Faite. Their
 * order therefore matters: sessions come before councils, councils before substitutes, substitutes
 * before exemptions, exemptions before timetables, and timetables before sanctions.
 * EtapesRequetesMrvVieScolaire hands the table out.
 */
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/classes/TableMrv_RelationClassePP.h"
#include "schooldata/cours/Requetes_CoursDEleve.h"
#include "schooldata/cours/Requetes_CoursDeRessource.h"
#include "schooldata/cours/Requetes_EmploiDuTemps.h"
#include "schooldata/cours/Requetes_GAEV.h"
#include "schooldata/cours/Requetes_Substituts.h"
#include "schooldata/cours/TableMrv_AnnulationCours.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/cours/TableMrv_RelationCoursSubstitut.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/grille/Requetes_Places.h"
#include "schooldata/grille/TableMrv_LibelleHoraire.h"
#include "schooldata/groupes/TableMrv_RelationGroupeComposante.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/notation/Requetes_PeriodeNotation.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationClasse.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/parametres/ParametresAbsenceEleve.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tables/DomainesRequetesMrv.h"
#include "schooldata/tables/FabriqueRequetesMrv.h"
#include "schooldata/viescolaire/Requetes_Conseils.h"
#include "schooldata/viescolaire/Requetes_ConvocationVieScolaire.h"
#include "schooldata/viescolaire/Requetes_Dispense.h"
#include "schooldata/viescolaire/Requetes_IndisponibiliteParticipantConseil.h"
#include "schooldata/viescolaire/Requetes_MemoEleve.h"
#include "schooldata/viescolaire/Requetes_ObservationIndividuEleve.h"
#include "schooldata/viescolaire/Requetes_Punition.h"
#include "schooldata/viescolaire/Requetes_Sanction.h"
#include "schooldata/viescolaire/Requetes_SessionsConseil.h"
#include "schooldata/viescolaire/TableMrv_ConseilDeClasse.h"
#include "schooldata/viescolaire/TableMrv_ConvocationConseil.h"
#include "schooldata/viescolaire/TableMrv_ConvocationVieScolaire.h"
#include "schooldata/viescolaire/TableMrv_ConvocationVieScolaireEvenement.h"
#include "schooldata/viescolaire/TableMrv_CoursGenantSession.h"
#include "schooldata/viescolaire/TableMrv_Dispense.h"
#include "schooldata/viescolaire/TableMrv_HoraireSession.h"
#include "schooldata/viescolaire/TableMrv_IndisponibiliteParticipantConseil.h"
#include "schooldata/viescolaire/TableMrv_MemoEleve.h"
#include "schooldata/viescolaire/TableMrv_NaturePunition.h"
#include "schooldata/viescolaire/TableMrv_NatureSanction.h"
#include "schooldata/viescolaire/TableMrv_ObservationIndividuEleve.h"
#include "schooldata/viescolaire/TableMrv_ProgrammationPunition.h"
#include "schooldata/viescolaire/TableMrv_Punition.h"
#include "schooldata/viescolaire/TableMrv_RelationSanctionSanctionsPrecedentes.h"
#include "schooldata/viescolaire/TableMrv_ReportPunition.h"
#include "schooldata/viescolaire/TableMrv_Sanction.h"
#include "schooldata/viescolaire/TableMrv_SessionConseil.h"

namespace calvane {

namespace {

// Holds the step functions, all static and of one signature so that their addresses fit the table
// below. A function added here is not part of the span handed out until it has an entry there.
// When a step starts to use Faite on a type created by another, check that its entry still comes
// after that one.
struct TEtapesRequetesMrvVieScolaire {
  static void ConvocationVieScolaire(TFabriqueRequetesMrv& AFabrique) {
    AFabrique.Creer<TRequetesConvocationVieScolaire>(
        AFabrique.Table<TXiConvocationVieScolaire>(),
        AFabrique.Table<TXiConvocationVieScolaireEvenement>());
  }
  static void IndisponibiliteParticipantConseil(TFabriqueRequetesMrv& AFabrique) {
    AFabrique.Creer<TRequetesIndisponibiliteParticipantConseil>(
        AFabrique.Table<TXiIndisponibiliteParticipantConseil>());
  }
  static void MemoEleve(TFabriqueRequetesMrv& AFabrique) {
    // The local makes the request for TParametresAnnee come first. The two requests written inside
    // the call are function arguments, whose order of evaluation C++ leaves open, so nothing may
    // depend on it. The other steps mix locals and inline requests in the same way.
    auto& annee = AFabrique.Parametres<TParametresAnnee>();
    AFabrique.Creer<TRequetesMemoEleve>(AFabrique.Table<TXiMemoEleve>(),
                                        AFabrique.Parametres<TParametresAbsenceEleve>(), annee);
  }
  static void PeriodeNotation(TFabriqueRequetesMrv& AFabrique) {
    auto& classes = AFabrique.Table<TXiClasse>();
    // This takes the table of sessions, not TRequetesSessionsConseil, which is why the step can
    // stand before SessionsConseil.
    AFabrique.Creer<TRequetesPeriodeNotation>(AFabrique.Table<TXiPeriodeNotation>(), classes,
                                              AFabrique.Table<TXiSessionConseil>());
  }
  // Creates the object that Conseils and SourcesAnnulationSessionsConseil both fetch later. It is
  // not complete yet: its cancellation sources are attached by the second of them.
  static void SessionsConseil(TFabriqueRequetesMrv& AFabrique) {
    auto& annee = AFabrique.Parametres<TParametresAnnee>();
    auto& grille = AFabrique.Parametres<TParametresGrille>();
    auto& places = AFabrique.Faite<TRequetesPlaces>();
    AFabrique.Creer<TRequetesSessionsConseil>(AFabrique.Table<TXiSessionConseil>(), annee, grille,
                                              places);
  }
  static void Conseils(TFabriqueRequetesMrv& AFabrique) {
    auto& grille = AFabrique.Parametres<TParametresGrille>();
    auto& cours = AFabrique.Table<TXiCours>();
    auto& liens = AFabrique.Table<TXiRelationCoursRessource>();
    // Needs the SessionsConseil step to have run; the object is the same one that later receives
    // the cancellation sources.
    auto& sessionsConseil = AFabrique.Faite<TRequetesSessionsConseil>();
    AFabrique.Creer<TRequetesConseils>(
        AFabrique.Table<TXiConseilDeClasse>(), AFabrique.Table<TXiSessionConseil>(), cours, liens,
        AFabrique.Table<TXiHoraireSession>(), grille, sessionsConseil,
        TSourcesConvocationsConseils{
            AFabrique.Table<TXiConvocationConseil>(), AFabrique.Table<TXiCoursGenantSession>(),
            AFabrique.Table<TXiPersonnel>(), AFabrique.Table<TXiRelationClassePP>(),
            AFabrique.Table<TXiPeriodeNotation>(),
            AFabrique.Table<TXiRelationPeriodeNotationClasse>()});
  }
  // Stands between Conseils, whose result it fetches, and the steps Dispense, EmploiDuTemps and
  // Punition, which fetch the object created here.
  static void Substituts(TFabriqueRequetesMrv& AFabrique) {
    auto& cours = AFabrique.Table<TXiCours>();
    auto& liens = AFabrique.Table<TXiRelationCoursRessource>();
    auto& substitutsLiens = AFabrique.Table<TXiRelationCoursSubstitut>();
    auto& annulations = AFabrique.Table<TXiAnnulationCours>();
    auto& conseils = AFabrique.Faite<TRequetesConseils>();
    auto& places = AFabrique.Faite<TRequetesPlaces>();
    auto& substituts =
        AFabrique.Creer<TRequetesSubstituts>(cours, annulations, liens, substitutsLiens);
    // The constructor call above receives only tables; councils and places are handed over
    // afterwards, as pointers. Both setters must be called before the object is used for work that
    // needs them, and both pointed-to objects must live as long as it may follow the pointers.
    substituts.SetConseils(&conseils);
    substituts.SetPlaces(&places);
  }
  // The one step that creates nothing: it completes the TRequetesSessionsConseil made earlier.
  // Between the two steps that object exists without its cancellation sources, so the steps in
  // between may keep a reference to it but must not ask it for work that relies on them.
  // TRequetesCoursDeRessource is created by none of the steps here and has to be available by this
  // point.
  static void SourcesAnnulationSessionsConseil(TFabriqueRequetesMrv& AFabrique) {
    auto& cours = AFabrique.Table<TXiCours>();
    auto& liens = AFabrique.Table<TXiRelationCoursRessource>();
    auto& coursDeRessource = AFabrique.Faite<TRequetesCoursDeRessource>();
    auto& sessionsConseil = AFabrique.Faite<TRequetesSessionsConseil>();
    sessionsConseil.AttacherSourcesAnnulation({AFabrique.Table<TXiConseilDeClasse>(), cours, liens,
                                               AFabrique.Table<TXiCoursGenantSession>(),
                                               coursDeRessource});
  }
  static void Dispense(TFabriqueRequetesMrv& AFabrique) {
    auto& annee = AFabrique.Parametres<TParametresAnnee>();
    auto& grille = AFabrique.Parametres<TParametresGrille>();
    auto& cours = AFabrique.Table<TXiCours>();
    auto& places = AFabrique.Faite<TRequetesPlaces>();
    // Requires the Substituts step, so this one cannot move above it.
    auto& substituts = AFabrique.Faite<TRequetesSubstituts>();
    auto& coursDEleve = AFabrique.Faite<TRequetesCoursDEleve>();
    AFabrique.Creer<TRequetesDispense>(AFabrique.Table<TXiDispense>(), cours, coursDEleve, places,
                                       annee, grille, substituts);
  }
  static void EmploiDuTemps(TFabriqueRequetesMrv& AFabrique) {
    auto& annee = AFabrique.Parametres<TParametresAnnee>();
    auto& grille = AFabrique.Parametres<TParametresGrille>();
    auto& cours = AFabrique.Table<TXiCours>();
    auto& liens = AFabrique.Table<TXiRelationCoursRessource>();
    auto& matieres = AFabrique.Table<TXiMatiere>();
    auto& parties = AFabrique.Table<TXiPartieDeClasse>();
    auto& composantes = AFabrique.Table<TXiRelationGroupeComposante>();
    auto& gaev = AFabrique.Faite<TRequetesGAEV>();
    auto& places = AFabrique.Faite<TRequetesPlaces>();
    auto& substituts = AFabrique.Faite<TRequetesSubstituts>();
    auto& coursDEleve = AFabrique.Faite<TRequetesCoursDEleve>();
    // Used only by the function set below, not by the constructor, yet it still forces this step
    // to come after Dispense.
    auto& dispenses = AFabrique.Faite<TRequetesDispense>();
    auto& emploiDuTemps = AFabrique.Creer<TRequetesEmploiDuTemps>(
        annee, grille, places, substituts, coursDEleve, gaev, cours, liens, matieres, composantes,
        parties, AFabrique.Table<TXiEleve>(), AFabrique.Table<TXiService>());
    // Gives the timetable its exemption test as a function, so the constructor call needs no
    // exemption object. The capture refers to the TRequetesDispense object itself, not to the
    // local name, and so stays valid after this step returns, as long as that object lives. The
    // pupil and the course are both uint32_t: swapping them would compile and silently test the
    // wrong pair.
    emploiDuTemps.SetDispenseCoursSemaine(
        [&dispenses](uint32_t AEleve, uint32_t ACours, int32_t ASemaine) {
          return dispenses.EstDispenseDuCoursEnSemaine(AEleve, ACours, ASemaine);
        });
  }
  // Depends on no other step of this table, only on places and pupils' courses, which none of
  // these steps creates.
  static void ObservationIndividuEleve(TFabriqueRequetesMrv& AFabrique) {
    auto& annee = AFabrique.Parametres<TParametresAnnee>();
    auto& matieres = AFabrique.Table<TXiMatiere>();
    auto& places = AFabrique.Faite<TRequetesPlaces>();
    auto& coursDEleve = AFabrique.Faite<TRequetesCoursDEleve>();
    AFabrique.Creer<TRequetesObservationIndividuEleve>(
        annee, matieres, AFabrique.Table<TXiObservationIndividuEleve>(), coursDEleve, places);
  }
  static void Punition(TFabriqueRequetesMrv& AFabrique) {
    auto& grille = AFabrique.Parametres<TParametresGrille>();
    auto& cours = AFabrique.Table<TXiCours>();
    auto& matieres = AFabrique.Table<TXiMatiere>();
    auto& professeurs = AFabrique.Table<TXiProfesseur>();
    auto& places = AFabrique.Faite<TRequetesPlaces>();
    // The only object fetched here that a step of this table creates, so Punition has to follow
    // Substituts but not EmploiDuTemps.
    auto& substituts = AFabrique.Faite<TRequetesSubstituts>();
    auto& coursDEleve = AFabrique.Faite<TRequetesCoursDEleve>();
    AFabrique.Creer<TRequetesPunition>(AFabrique.Table<TXiPunition>(), substituts, places,
                                       coursDEleve, grille, AFabrique.Table<TXiLibelleHoraire>(),
                                       professeurs, matieres, AFabrique.Table<TXiNaturePunition>(),
                                       cours, AFabrique.Table<TXiReportPunition>(),
                                       AFabrique.Table<TXiProgrammationPunition>());
  }
  static void Sanction(TFabriqueRequetesMrv& AFabrique) {
    auto& grille = AFabrique.Parametres<TParametresGrille>();
    auto& cours = AFabrique.Table<TXiCours>();
    auto& matieres = AFabrique.Table<TXiMatiere>();
    auto& places = AFabrique.Faite<TRequetesPlaces>();
    auto& coursDEleve = AFabrique.Faite<TRequetesCoursDEleve>();
    // Ties this step to EmploiDuTemps, and through it to Dispense, Substituts, Conseils and
    // SessionsConseil, the longest chain in the table.
    auto& emploiDuTemps = AFabrique.Faite<TRequetesEmploiDuTemps>();
    AFabrique.Creer<TRequetesSanction>(AFabrique.Table<TXiSanction>(),
                                       AFabrique.Table<TXiNatureSanction>(), places, grille,
                                       AFabrique.Table<TXiRelationSanctionSanctionsPrecedentes>(),
                                       coursDEleve, emploiDuTemps, matieres, cours);
  }
};

// All entries belong to the same phase, and their numbers rise in an order that satisfies each use
// of Faite between these steps: SessionsConseil 670, Conseils 680, Substituts 750, Dispense 800,
// EmploiDuTemps 810, Sanction 870. A new entry needs a number above those of the steps whose
// objects it fetches and below those of the steps that fetch its own.
constexpr TEtapeRequetesMrv kEtapesRequetesMrvVieScolaire[] = {
    {TPhaseRequetesMrv::Requetes, 130, &TEtapesRequetesMrvVieScolaire::ConvocationVieScolaire},
    {TPhaseRequetesMrv::Requetes, 280,
     &TEtapesRequetesMrvVieScolaire::IndisponibiliteParticipantConseil},
    {TPhaseRequetesMrv::Requetes, 310, &TEtapesRequetesMrvVieScolaire::MemoEleve},
    {TPhaseRequetesMrv::Requetes, 390, &TEtapesRequetesMrvVieScolaire::PeriodeNotation},
    {TPhaseRequetesMrv::Requetes, 670, &TEtapesRequetesMrvVieScolaire::SessionsConseil},
    {TPhaseRequetesMrv::Requetes, 680, &TEtapesRequetesMrvVieScolaire::Conseils},
    {TPhaseRequetesMrv::Requetes, 750, &TEtapesRequetesMrvVieScolaire::Substituts},
    {TPhaseRequetesMrv::Requetes, 760,
     &TEtapesRequetesMrvVieScolaire::SourcesAnnulationSessionsConseil},
    {TPhaseRequetesMrv::Requetes, 800, &TEtapesRequetesMrvVieScolaire::Dispense},
    {TPhaseRequetesMrv::Requetes, 810, &TEtapesRequetesMrvVieScolaire::EmploiDuTemps},
    {TPhaseRequetesMrv::Requetes, 830, &TEtapesRequetesMrvVieScolaire::ObservationIndividuEleve},
    {TPhaseRequetesMrv::Requetes, 850, &TEtapesRequetesMrvVieScolaire::Punition},
    {TPhaseRequetesMrv::Requetes, 870, &TEtapesRequetesMrvVieScolaire::Sanction},
};

}  // namespace

// The span takes its length from the array, so a new entry needs no change here. It owns nothing,
// but the array has static storage, so the caller may keep the span for the whole run.
std::span<const TEtapeRequetesMrv> EtapesRequetesMrvVieScolaire() {
  return kEtapesRequetesMrvVieScolaire;
}

}  // namespace calvane
