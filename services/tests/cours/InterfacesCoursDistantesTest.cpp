/*
 * Holds hand-written expectations for the remote course interfaces and compares them, as lines of
 * text, with the invocation tables and descriptions the services expose. Interfaces() builds the
 * list; the two Ligne overloads turn a live method or row number declaration into the same text
 * form as the expectations. One test compares names, GUIDs, slots and declarations, the next
 * resolves the declared paths in the description of the interface, and the last reads the special
 * authorisations of one method table. The tests share no state of their own and can run in any
 * order. A deliberate change to an interface has to be repeated here, with the same order and
 * spelling.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/invocation/InfoServiceInvocableAuto.h"
#include "foundation/invocation/TableServiceInvocable.h"
#include "services/cours/ImplServiceMrv_Cours_Direct.h"
#include "services/cours/ServiceMrv_AnnulationCours_Direct.h"
#include "storage/tables/cours/ServiceCoursLocal.h"
#include "services/cours/ServiceMrv_CoursComplexes.h"
#include "services/cours/ServiceMrv_Cours_Direct.h"
#include "services/cours/ServiceMrv_ParenteCours_Direct.h"
#include "services/cours/ServiceMrv_PlacementCours_Direct.h"
#include "services/cours/ServiceMrv_RessourceCours_Direct.h"

namespace calvane {
namespace {

// What a peer relies on: the interface's GUID, each slot's method and parameters in
// order, and which parameters travel as row Idents. Changing any of them breaks the peers.
struct TInterfaceAttendue {
  // Compared with the table's own name and also used as the trace label of a failure. Two entries
  // carry the name IServiceCorrectionCoursDirect, so a failure there is told apart by its
  // declaration lines: numbers in one, whole rows in the other.
  std::string Nom;
  // Held by reference, so what Table() returns has to outlive the list that Interfaces() returns.
  const TTableServiceInvocable& Table;
  // A plain function pointer, so that the description is built when a test calls it and not while
  // the list is filled. The lambdas given for it must capture nothing, or they would not convert
  // to this type.
  TRef<IInfoServiceInvocable> (*Description)();
  // Written with its braces and parsed by TGUID::Depuis before the comparison, so the values are
  // compared and not the spelling.
  std::string Guid;
  // One line per slot from 3: the method, then its parameters ("Result" first for a function).
  std::vector<std::string> Slots;
  // Also a reference: an entry without declarations needs a named object such as KAucunNumero,
  // because a temporary empty list would be gone once Interfaces() has returned.
  const std::vector<TNumeroArticleParametre>& Numeros;
  // Method, parameter path, table, then the parameter choosing the table if any.
  std::vector<std::string> NumerosAttendus;
};

// Joins the method name and its parameter names with single spaces: DoCreerCoursLocal with Result
// and AContenuCours gives "DoCreerCoursLocal Result AContenuCours". A method without parameters
// gives its bare name. Names and their order are all that the text holds; parameter types are not
// part of it.
std::string Ligne(const TMethodeTable& AMethode) {
  std::string ligne = AMethode.Nom;
  for (const TParametreTable& parametre : AMethode.Parametres) ligne += " " + parametre.Nom;
  return ligne;
}

// Same idea for a row number declaration: method, parameter path, table. A path may step into a
// parameter, as in "SupprimerTableau ATableauAnnulations.Elements AnnulationCours", where the
// numbers are the elements of the array.
std::string Ligne(const TNumeroArticleParametre& ANumero) {
  std::string ligne = std::string(ANumero.Methode) + " " + std::string(ANumero.Parametre) + " " +
                      std::string(ANumero.Table);
  // Added when the table depends on another parameter of the call: "Creer ANumeroCauseAnnulation
  // TypeCauseAnnulationCours par AGenreCauseAnnulation". With a fixed table the field is empty and
  // the line ends at the table name.
  if (!ANumero.ParametreGenre.empty()) ligne += " par " + std::string(ANumero.ParametreGenre);
  return ligne;
}

// The course records of the local service travel as plain records.
const std::vector<TNumeroArticleParametre> KAucunNumero;

// The index of a line in Slots is its slot number minus 3: the three lines of IServiceCoursLocal
// are slots 3, 4 and 5. Long lines are split into adjacent literals that the compiler joins, so
// the space that ends a piece is part of the text. A comma put between two pieces would make two
// slots out of one and shift those after it.
std::vector<TInterfaceAttendue> Interfaces() {
  return {
      {"IServiceCoursLocal",
       IServiceCoursLocal::Table(),
       [] {
         // This entry has no declarations, so the first test compares two empty lists and the
         // second checks just the method count, 3 + 3 = 6.
         return TRef<IInfoServiceInvocable>(TInfoServiceInvocableAuto::De<IServiceCoursLocal>());
       },
       "{6D74E0B2-0CC5-4118-ADED-D6856E2377A2}",
       {"DoCreerCoursLocal Result AContenuCours", "DoModifierCoursLocal ANumeroCours AContenuCours",
        "DoSupprimerCoursLocal ANumeroCours"},
       KAucunNumero,
       {}},
      {"IServiceAnnulationCoursDirect",
       IServiceAnnulationCoursDirect::Table(),
       [] {
         // Creer shows both kinds of declaration: ANumeroCours belongs to a fixed table, while the
         // table of ANumeroCauseAnnulation follows from the kind passed in AGenreCauseAnnulation.
         // The row created, ANumeroCree, is declared like the numbers of the other parameters.
         return TRef<IInfoServiceInvocable>(
             TInfoServiceInvocableAuto::De<IServiceAnnulationCoursDirect>());
       },
       "{8DBCE69F-9B29-428D-AA9A-D10B2D5534CC}",
       {"Creer ANumeroCours AGenreCauseAnnulation ANumeroCauseAnnulation ADomaineAnnulation "
        "ANumeroCree",
        "ModifierDomaine ANumeroAnnulationCours ADomaineEnleve ADomaineAjoute",
        "ModifierDomaineTableau Result ATableauAnnulations ADomaineEnleve ADomaineAjoute AOption",
        "Supprimer ANumeroAnnulationCours", "SupprimerTableau Result ATableauAnnulations AOption"},
       NumerosArticlesServiceAnnulationCoursDirect(),
       {"Creer ANumeroCours Cours",
        "Creer ANumeroCauseAnnulation TypeCauseAnnulationCours par AGenreCauseAnnulation",
        "Creer ANumeroCree AnnulationCours",
        "ModifierDomaine ANumeroAnnulationCours AnnulationCours",
        "ModifierDomaineTableau ATableauAnnulations.Elements AnnulationCours",
        "Supprimer ANumeroAnnulationCours AnnulationCours",
        "SupprimerTableau ATableauAnnulations.Elements AnnulationCours"}},
      {"IServiceRessourceCoursDirect",
       IServiceRessourceCoursDirect::Table(),
       [] {
         // The two resource lists of ModifierRessources take their table from the same
         // AGenreRessources. The declarations do not follow the slots here:
         // ModifierMatiereProfDansCours is slot 9, yet its lines stand before those of
         // AjouterProfsPrincipaux, slot 7. The lists are compared in order, so the expected lines
         // keep the order of the service's own list. AppliquerSubstitutionRessources declares no
         // number.
         return TRef<IInfoServiceInvocable>(
             TInfoServiceInvocableAuto::De<IServiceRessourceCoursDirect>());
       },
       "{C8F359AE-B6D9-4C17-90A2-D5CD00978D2F}",
       {"ModifierPrecisionDeRelation ANumeroRelationCoursRessource APrecisions ANumeroMatiere "
        "ANumeroAlternance ANumeroPonderation ANomGroupe",
        "ModifierRessources Result ADateEffet AListeCours AGenreRessources ARessourcesRemplacees "
        "ARessourcesRemplacantes ADomaine AOptions",
        "AppliquerSubstitutionRessources ADateEffet ASubst",
        "DifferencierGaev Result ADateEffet ANoCours ANoGroupeRemplace ANoGroupeRemplacant "
        "ANouveauNom AGroupeCreeDansZAV",
        "AjouterProfsPrincipaux Result ADateEffet ANosCours",
        "SetDomaineRelationCoursRessource Result ADateEffet ARelation ADomaine "
        "AGenreRessourcesRemplacantes ANumerosRessourcesRemplacantes AOptions",
        "ModifierMatiereProfDansCours ACours AProf AMatiere"},
       NumerosArticlesServiceRessourceCoursDirect(),
       {"ModifierPrecisionDeRelation ANumeroRelationCoursRessource RelationCoursRessource",
        "ModifierPrecisionDeRelation ANumeroMatiere Matiere",
        "ModifierPrecisionDeRelation ANumeroAlternance Alternance",
        "ModifierPrecisionDeRelation ANumeroPonderation Ponderation",
        "ModifierRessources ARessourcesRemplacees.Elements TypeGenreRessource par "
        "AGenreRessources",
        "ModifierRessources ARessourcesRemplacantes.Elements TypeGenreRessource par "
        "AGenreRessources",
        "ModifierRessources AListeCours.Elements Cours",
        "SetDomaineRelationCoursRessource ANumerosRessourcesRemplacantes.Elements "
        "TypeGenreRessource par AGenreRessourcesRemplacantes",
        "SetDomaineRelationCoursRessource ARelation RelationCoursRessource",
        "ModifierMatiereProfDansCours ACours Cours",
        "ModifierMatiereProfDansCours AProf Professeur",
        "ModifierMatiereProfDansCours AMatiere Matiere",
        "AjouterProfsPrincipaux ANosCours.Elements Cours", "DifferencierGaev ANoCours Cours",
        "DifferencierGaev ANoGroupeRemplace Groupe",
        "DifferencierGaev ANoGroupeRemplacant Groupe"}},
      {"IServiceParenteCoursDirect",
       IServiceParenteCoursDirect::Table(),
       [] {
         // DupliquerFils declares its Result as a course number as well as its argument. The
         // Result of the two other methods has no line, so it travels as it is.
         return TRef<IInfoServiceInvocable>(
             TInfoServiceInvocableAuto::De<IServiceParenteCoursDirect>());
       },
       "{BB5EC181-3A4C-44A4-BAF3-921D7072111F}",
       {"DupliquerFils Result ADateEffet ACoursFils", "AncrerSeancesPere Result ACours AAncrer",
        "CoursPeresEnSimples Result ADateEffet AListeCoursPeres AAutoriserDepose ADomaine"},
       NumerosArticlesServiceParenteCoursDirect(),
       {"DupliquerFils ACoursFils Cours", "DupliquerFils Result Cours",
        "AncrerSeancesPere ACours Cours", "CoursPeresEnSimples AListeCoursPeres.Elements Cours"}},
      {"IServiceCorrectionCoursDirect",
       IServiceCorrectionCoursDirect::Table(),
       [] {
         // This entry and the next describe one interface with the same table, GUID and slots, and
         // differ in the declaration list they check. Here it is the row numbers: the Result of
         // the two creations and the number passed to the changes and deletions.
         return TRef<IInfoServiceInvocable>(
             TInfoServiceInvocableAuto::De<IServiceCorrectionCoursDirect>());
       },
       "{66B868E9-6D00-44B4-8516-45E2E79E735E}",
       {"DoCreerCours_Corr Result AContenuCours", "DoModifierCours_Corr ANumeroCours AContenuCours",
        "DoSupprimerCours_Corr ANumeroCours",
        "DoCreerRelationCoursRessource_Corr Result AContenuRelation",
        "DoModifierRelationCoursRessource_Corr ANumeroRelation AContenuRelation",
        "DoSupprimerRelationCoursRessource_Corr ANumeroRelation"},
       NumerosArticlesServiceCorrectionCoursDirect(),
       {"DoCreerCours_Corr Result Cours", "DoModifierCours_Corr ANumeroCours Cours",
        "DoSupprimerCours_Corr ANumeroCours Cours",
        "DoCreerRelationCoursRessource_Corr Result RelationCoursRessource",
        "DoModifierRelationCoursRessource_Corr ANumeroRelation RelationCoursRessource",
        "DoSupprimerRelationCoursRessource_Corr ANumeroRelation RelationCoursRessource"}},
      // Its whole rows.
      {"IServiceCorrectionCoursDirect",
       IServiceCorrectionCoursDirect::Table(),
       [] {
         // The second list names the parameters that carry a whole row, AContenuCours and
         // AContenuRelation. The two deletions are absent from it because they take nothing but a
         // number. The slots are written out again, so a change of this interface has to be made
         // in both entries.
         return TRef<IInfoServiceInvocable>(
             TInfoServiceInvocableAuto::De<IServiceCorrectionCoursDirect>());
       },
       "{66B868E9-6D00-44B4-8516-45E2E79E735E}",
       {"DoCreerCours_Corr Result AContenuCours", "DoModifierCours_Corr ANumeroCours AContenuCours",
        "DoSupprimerCours_Corr ANumeroCours",
        "DoCreerRelationCoursRessource_Corr Result AContenuRelation",
        "DoModifierRelationCoursRessource_Corr ANumeroRelation AContenuRelation",
        "DoSupprimerRelationCoursRessource_Corr ANumeroRelation"},
       ArticlesServiceCorrectionCoursDirect(),
       {"DoCreerCours_Corr AContenuCours Cours", "DoModifierCours_Corr AContenuCours Cours",
        "DoCreerRelationCoursRessource_Corr AContenuRelation RelationCoursRessource",
        "DoModifierRelationCoursRessource_Corr AContenuRelation RelationCoursRessource"}},
      {"IServiceCoursComplexe",
       IServiceCoursComplexe::Table(),
       [] {
         // The paths go deeper here: "ATabPartitionsACreer.Elements.NoClasse" is a field of each
         // element of an array, and "APrecisionsProf.Elements.Salles.Elements" passes through two
         // arrays. Within CreerSeancesCours the lines are grouped by table and not by parameter.
         // ValeurAuto is declared as a subject for ATabPartiesACreerMat and has no line for
         // ATabPartiesACreerSaufMat.
         return TRef<IInfoServiceInvocable>(
             TInfoServiceInvocableAuto::De<IServiceCoursComplexe>());
       },
       "{3FA386B1-B71A-4EF5-B719-CE96DAF60D63}",
       {"CreerSeancesCours Result ADateEffet ANoCoursRacine ADomaine AMode ATabPartitionsACreer "
        "ATabPartiesACreerMat ATabPartiesACreerSaufMat ATabRessEleves APrecisionsProf "
        "APrecisionsGroupe ANumerosGroupesSeances ANumerosCoursFils ACoursFrac",
        "ChercherGroupeFinalCours Result ADateEffet ANoSeance APrefixeRequis "
        "AMatiereCaracteristique",
        "CreerPartitionAutomatique Result ANumeroClasse AGenreGenerationAutomatique"},
       NumerosArticlesServiceCoursComplexe(),
       {"CreerSeancesCours ANoCoursRacine Cours",
        "CreerSeancesCours ANumerosCoursFils.Elements Cours",
        "CreerSeancesCours ACoursFrac Cours",
        "CreerSeancesCours ATabPartitionsACreer.Elements.NoClasse Classe",
        "CreerSeancesCours ATabPartiesACreerMat.Elements.NoClasseMere Classe",
        "CreerSeancesCours ATabPartiesACreerSaufMat.Elements.NoClasseMere Classe",
        "CreerSeancesCours ATabRessEleves.NumerosClasse.Elements Classe",
        "CreerSeancesCours ATabPartiesACreerMat.Elements.NoPartition Partition",
        "CreerSeancesCours ATabPartiesACreerSaufMat.Elements.NoPartition Partition",
        "CreerSeancesCours ATabPartiesACreerMat.Elements.ValeurAuto Matiere",
        "CreerSeancesCours APrecisionsProf.Elements.NoMatiere Matiere",
        "CreerSeancesCours ATabRessEleves.NumerosProfesseur.Elements Professeur",
        "CreerSeancesCours APrecisionsProf.Elements.NoProf Professeur",
        "CreerSeancesCours ATabRessEleves.NumerosGroupe.Elements Groupe",
        "CreerSeancesCours APrecisionsGroupe.Elements.GroupeReutilise Groupe",
        "CreerSeancesCours ANumerosGroupesSeances.Elements Groupe",
        "CreerSeancesCours ATabRessEleves.NumerosPartieDivision.Elements PartieDeClasse",
        "CreerSeancesCours ATabRessEleves.NumerosSalle.Elements Salle",
        "CreerSeancesCours APrecisionsProf.Elements.Salles.Elements Salle",
        "CreerSeancesCours APrecisionsProf.Elements.NoAlternance Alternance",
        "CreerSeancesCours APrecisionsProf.Elements.NoPonderation Ponderation",
        "ChercherGroupeFinalCours ANoSeance Cours",
        "ChercherGroupeFinalCours AMatiereCaracteristique Matiere",
        "ChercherGroupeFinalCours Result Groupe",
        "CreerPartitionAutomatique ANumeroClasse Classe",
        "CreerPartitionAutomatique Result Partition"}},
      {"IServiceCoursDirect",
       IServiceCoursDirect::Table(),
       [] {
         // A method put in the middle of the slots would renumber those behind it;
         // ModifierCoEnseignementAvecHistorisation stands last and not beside
         // ModifierCoEnseignement. The declarations are grouped by table, courses first, so one
         // method is met in several groups: CreerCoursSimples appears for its Result, ACalendrier,
         // AMatiere, ASousFamilles and, in the last line, for ANumerosRessources, whose table
         // AGenreRessources chooses.
         return TRef<IInfoServiceInvocable>(TInfoServiceInvocableAuto::De<IServiceCoursDirect>());
       },
       "{6EFF0677-BF92-4B9E-A677-7C0F86F7F00C}",
       {"CreerCoursSimples Result ANombreCours AQuinzainesPotentielles ADomainePotentiel "
        "ADuree AMatiere ANumerosRessources AGenreRessources ACalendrier "
        "AAutoriserCreationVide AIdentifiantCours ASousFamilles",
        "CreerCoursSimplesAvecPPs Result AMatiere ADuree ADomaine AClasses ACalendrier",
        "Supprimer Result ADateEffet AListeCours AOptions",
        "SupprimerSurDomaine Result ADateEffet AListeCours ADomaine",
        "Dupliquer Result AListeCoursModeles ACoursPereDuplicata ADomainePotentielDuplicata "
        "ADuree AMode",
        "CreerFils Result ADateEffet ACoursPere AQuinzaine APlaceRelative ADuree AMatiere "
        "AAlternance APonderation",
        "CreerCoursImportCoenseignement Result ADureeAGenerer AMatiereGenerique AClasses "
        "AProfs AMatieresPrecisees AModalite ANomGroupeGEP",
        "CreerCoursImportNonCoenseignement Result AMatiere AClasses AProfs ADurees AModalite "
        "ANomGroupeGEP",
        "ModifierCoEnseignement Result AListeCours ADomaine AValeur",
        "ModifierAvecInterClasse Result ADateEffet AListeCours ADomaine AValeur",
        "ModifierSite Result ADateEffet AListeCours ADomaine ASite",
        "ModifierPonderation Result AListeCours ADomaine APonderation",
        "ModifierAlternance Result AListeCours ADomaine AAlternance",
        "ModifierModalite Result AListeCours ADomaine AModalite",
        "ModifierLibelle Result AListeCours ADomaine ALibelle",
        "ModifierStatutExportationSTS Result AListeCours AValeur ADomaine",
        "ModifierChoixSemaine Result AListeCours AValeur ADomaine",
        "ModifierModeRepartitionReel Result AListeCours AMode",
        "ModifierStatutExportationCalVane Result AListeCours AStatutExport",
        "ModifierImpressionMonoBloc Result AListeCours AMode",
        "ModifierImpressionSeancesProfs Result AListeCours AMode",
        "ModifierCalendrier Result AListeCours ACalendrier",
        "ModifierMatiere Result ADateEffet AListeCours AMatiere AModaliteDElection",
        "ModifierSemaineDansDomaineAppel ANumeroCours ASemaine ASaisieProfesseur",
        "AjouterAppel ANumeroCours ADomaineAppel ADomaineAppelSaisieProf",
        "ModifierVerrou Result AListeCours AVerrou",
        "ModifierVerrouSurDomaine Result AListeCours ADomaine AVerrou",
        "SetVerrouJaune Result AListeCours AVal",
        "ModifierRaisonEchec Result AListeCours ARaison",
        "ModifierFractionnabilite Result AListeCours AFractionnable",
        "MajDomainesTousCoursSurModificationPeriode ANumeroCalendrier AAncienDomaine1 "
        "ANouveauDomaine1 AAncienDomaine2 ANouveauDomaine2 AForcerSuppressionSubstituts",
        "RemplacerCalendrier Result ACalendrierInitial ACalendrierRemplacant",
        "CoursFilsEnSimples Result AListeCoursPeres ACoursSimplesFinaux",
        "DupliquerPermuter Result ACours ADomaine",
        "Fractionner Result ACours ADomaine AModeAutomatique ANumeroCree",
        "FractionnerPlusieursCours Result ATableauCours ANumeroPeriodeFraction",
        "VerrouillerCompactage ASens ACours AIdentifiantConnexionVuDuServeur",
        "DesactiverRecompactageCoursNumero ANumeroCours",
        "ForcerCompactageCours Result ACours1 ACours2",
        "ModifierCoEnseignementAvecHistorisation Result ADateEffet AListeCours ADomaine "
        "AValeur"},
       NumerosArticlesServiceCoursDirect(),
       {"CreerCoursSimples Result.Elements Cours",
        "Supprimer AListeCours.Elements Cours",
        "SupprimerSurDomaine AListeCours.Elements Cours",
        "Dupliquer AListeCoursModeles.Elements Cours",
        "Dupliquer Result.Elements Cours",
        "CreerFils ACoursPere Cours",
        "CreerFils Result Cours",
        "CoursFilsEnSimples AListeCoursPeres.Elements Cours",
        "CoursFilsEnSimples ACoursSimplesFinaux.Elements Cours",
        "CreerCoursImportCoenseignement Result.Elements Cours",
        "CreerCoursImportNonCoenseignement Result.Elements Cours",
        "CreerCoursSimplesAvecPPs Result.Elements Cours",
        "ModifierAvecInterClasse AListeCours.Elements Cours",
        "ModifierCoEnseignement AListeCours.Elements Cours",
        "ModifierCoEnseignementAvecHistorisation AListeCours.Elements Cours",
        "ModifierStatutExportationSTS AListeCours.Elements Cours",
        "ModifierChoixSemaine AListeCours.Elements Cours",
        "ModifierModeRepartitionReel AListeCours.Elements Cours",
        "ModifierStatutExportationCalVane AListeCours.Elements Cours",
        "ModifierImpressionMonoBloc AListeCours.Elements Cours",
        "ModifierImpressionSeancesProfs AListeCours.Elements Cours",
        "ModifierSite AListeCours.Elements Cours",
        "ModifierPonderation AListeCours.Elements Cours",
        "ModifierAlternance AListeCours.Elements Cours",
        "ModifierModalite AListeCours.Elements Cours",
        "ModifierLibelle AListeCours.Elements Cours",
        "ModifierCalendrier AListeCours.Elements Cours",
        "ModifierMatiere AListeCours.Elements Cours",
        "ModifierVerrou AListeCours.Elements Cours",
        "ModifierVerrouSurDomaine AListeCours.Elements Cours",
        "SetVerrouJaune AListeCours.Elements Cours",
        "ModifierRaisonEchec AListeCours.Elements Cours",
        "ModifierFractionnabilite AListeCours.Elements Cours",
        "DupliquerPermuter ACours Cours",
        "DupliquerPermuter Result.Elements Cours",
        "Fractionner ACours Cours",
        "Fractionner ANumeroCree Cours",
        "FractionnerPlusieursCours ATableauCours.Elements Cours",
        "FractionnerPlusieursCours Result.Elements Cours",
        "ForcerCompactageCours ACours1 Cours",
        "ForcerCompactageCours ACours2 Cours",
        "VerrouillerCompactage ACours.Elements Cours",
        "DesactiverRecompactageCoursNumero ANumeroCours Cours",
        "ModifierSemaineDansDomaineAppel ANumeroCours Cours",
        "AjouterAppel ANumeroCours Cours",
        "CreerCoursSimples ACalendrier Calendrier",
        "CreerCoursSimplesAvecPPs ACalendrier Calendrier",
        "ModifierCalendrier ACalendrier Calendrier",
        "MajDomainesTousCoursSurModificationPeriode ANumeroCalendrier Calendrier",
        "RemplacerCalendrier ACalendrierInitial Calendrier",
        "RemplacerCalendrier ACalendrierRemplacant Calendrier",
        "CreerCoursSimples AMatiere Matiere",
        "CreerFils AMatiere Matiere",
        "CreerCoursImportNonCoenseignement AMatiere Matiere",
        "CreerCoursSimplesAvecPPs AMatiere Matiere",
        "ModifierMatiere AMatiere Matiere",
        "CreerCoursImportCoenseignement AMatiereGenerique Matiere",
        "CreerCoursImportCoenseignement AMatieresPrecisees.Elements Matiere",
        "CreerCoursSimples ASousFamilles.Elements SousFamille",
        "CreerFils AAlternance Alternance",
        "ModifierAlternance AAlternance Alternance",
        "CreerFils APonderation Ponderation",
        "ModifierPonderation APonderation Ponderation",
        "CreerCoursImportCoenseignement AClasses.Elements Classe",
        "CreerCoursImportNonCoenseignement AClasses.Elements Classe",
        "CreerCoursSimplesAvecPPs AClasses.Elements Classe",
        "CreerCoursImportCoenseignement AProfs.Elements Professeur",
        "CreerCoursImportNonCoenseignement AProfs.Elements Professeur",
        "CreerCoursImportCoenseignement AModalite Modalite",
        "CreerCoursImportNonCoenseignement AModalite Modalite",
        "ModifierModalite AModalite Modalite",
        "ModifierSite ASite Site",
        "ModifierLibelle ALibelle LibelleCours",
        "FractionnerPlusieursCours ANumeroPeriodeFraction PeriodeCalendrier",
        "CreerCoursSimples ANumerosRessources.Elements TypeGenreRessource par "
        "AGenreRessources"}},
      {"IServicePlacementCoursDirect",
       IServicePlacementCoursDirect::Table(),
       [] {
         // The courses in the way, ACousinsGenants, are declared for both Placer and PoserFils,
         // element by element. ActiverViolations takes just an action and has no declaration, so
         // the six slots are covered by lines of five methods.
         return TRef<IInfoServiceInvocable>(
             TInfoServiceInvocableAuto::De<IServicePlacementCoursDirect>());
       },
       "{040F665B-B507-45C3-B8F7-9FA748FEA9C5}",
       {"Placer Result ADateEffet ACours APlace AQuinzaine ADuree ADomaine "
        "ADomaineSubstitutsProteges AOptionsPlacement ACousinsGenants AFractionne ARefus",
        "PoserFils Result ADateEffet ACoursFils APlaceRelative AQuinzaine ADuree ADomaine "
        "AOptions ACousinsGenants",
        "Deposer Result ADateEffet AListeCours ADomaine ADomaineSubstitutsProteges AOptionsDepose",
        "ModifierDomaine Result ADateEffet AListeCours ADomainePotentielAjoute "
        "ADomainePotentielEnleve ACalendrier AMode",
        "ActiverViolations AAction",
        "MettreAJourViolations ACours ADomaineModifie AAnciennePlaceVraie AModeAutomatique"},
       NumerosArticlesServicePlacementCoursDirect(),
       {"Placer ACours Cours", "Placer ACousinsGenants.Elements Cours", "Placer AFractionne Cours",
        "PoserFils ACoursFils Cours", "PoserFils ACousinsGenants.Elements Cours",
        "Deposer AListeCours.Elements Cours", "ModifierDomaine AListeCours.Elements Cours",
        "ModifierDomaine ACalendrier Calendrier", "MettreAJourViolations ACours.Elements Cours"}},
  };
}

// Compares the live tables with the expectations, so a failure shows which side moved: a renamed
// method or parameter changes one slot line, an inserted method changes the count, and a new or
// reordered declaration changes the last list.
TEST(InterfacesCoursDistantes, GuidsSlotsAndRowNumbersAreThoseThePeersKnow) {
  for (const TInterfaceAttendue& attendue : Interfaces()) {
    // Adds the interface name to the failures of this turn of the loop, since the checks below are
    // the same for all the entries.
    SCOPED_TRACE(attendue.Nom);
    const TTableServiceInvocable& table = attendue.Table;
    EXPECT_EQ(table.Nom, attendue.Nom);
    EXPECT_EQ(table.Guid, TGUID::Depuis(attendue.Guid.c_str()));
    // Slots 0 to 2 are those of the base interface.
    ASSERT_EQ(table.Methodes.size(), attendue.Slots.size() + 3);
    // The size assertion above keeps i + 3 inside the table: for five expected slots, i runs from
    // 0 to 4 and reads methods 3 to 7. That assertion leaves the whole test, so after a wrong
    // count the interfaces further down the list are not compared.
    for (size_t i = 0; i < attendue.Slots.size(); ++i)
      EXPECT_EQ(Ligne(table.Methodes[i + 3]), attendue.Slots[i]) << "slot " << i + 3;

    std::vector<std::string> numeros;
    // Turned into text so that a failure prints readable lines. The lists are compared whole,
    // which makes an extra declaration fail just as an absent one does, and so does a different
    // order.
    for (const TNumeroArticleParametre& numero : attendue.Numeros) numeros.push_back(Ligne(numero));
    EXPECT_EQ(numeros, attendue.NumerosAttendus);
  }
}

// A declaration naming no parameter of the description would leave that number untranslated.
TEST(InterfacesCoursDistantes, EveryRowNumberNamesAParameterOfTheDescription) {
  for (const TInterfaceAttendue& attendue : Interfaces()) {
    SCOPED_TRACE(attendue.Nom);
    // Builds the description through the entry's function pointer. The reference is held for the
    // whole turn of the loop, while the raw method and parameter pointers below are in use.
    TRef<IInfoServiceInvocable> description = attendue.Description();
    ASSERT_TRUE(description);
    // The description counts the three methods of the base interface too. The cast gives both
    // sides the same signed type.
    EXPECT_EQ(description->GetNombreMethodes(), static_cast<int32_t>(attendue.Slots.size() + 3));
    for (const TNumeroArticleParametre& numero : attendue.Numeros) {
      // The lookup goes by name, so a declaration whose method was renamed in the interface comes
      // back null. It is an assertion because the pointer is dereferenced just below.
      TInfoMethodeServiceInvocable* methode = description->GetInfoMethodeDeNom(numero.Methode);
      ASSERT_NE(methode, nullptr) << numero.Methode;
      // A path that names nothing resolves to a null description.
      EXPECT_NE(methode->GetInfoParametre(numero.Parametre), nullptr) << numero.Parametre;
      // The parameter that chooses the table has to exist in the same method too, as
      // AGenreCauseAnnulation does for Creer. An empty name means a fixed table and there is
      // nothing to look up.
      if (!numero.ParametreGenre.empty())
        EXPECT_NE(methode->GetInfoParametre(numero.ParametreGenre), nullptr)
            << numero.ParametreGenre;
    }
  }
}

// Only the compaction lock of the record-level course service carries a special
// authorisation, 4, sent with each of its calls.
TEST(InterfacesCoursDistantes, OnlyTheCompactionLockCarriesItsSpecialAuthorisation) {
  // Walks the whole table, the three base slots included, and expects 0 everywhere but at the one
  // name. The name is matched as text: if the method were renamed and kept its 4, it would be
  // expected at 0 and fail here.
  for (const TMethodeTable& methode : IServiceCoursDirect::Table().Methodes)
    EXPECT_EQ(methode.AutorisationsSpeciales, methode.Nom == "VerrouillerCompactage" ? 4u : 0u)
        << methode.Nom;
}

}  // namespace
}  // namespace calvane
