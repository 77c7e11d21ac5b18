/*
 * Gives the course service interface its invocation description and states which of its parameters
 * hold row numbers, and of which table. The macro builds the description from the same method list
 * that declares the interface, and the registration function puts it in the registry of invocable
 * interfaces. The list of numbered parameters is a separate table written by hand, which callers
 * read through its own function and which is not passed to the registry here. The operations
 * themselves belong to whichever class implements the interface.
 */
#include "services/cours/ServiceMrv_Cours_Direct.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

// The compaction lock travels with its special authorisation.
CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceCoursDirect, CALVANE_METHODES_IServiceCoursDirect,
                                        (VerrouillerCompactage, 4))

const std::vector<TNumeroArticleParametre>& NumerosArticlesServiceCoursDirect() {
  // A row gives a method, the path of a value in its call and the table the numbers belong to. The
  // path is Result for the returned value, a bare name for a single number, and ends in .Elements
  // for a list: Fractionner outputs one number, ANumeroCree, while CoursFilsEnSimples outputs a
  // list, ACoursSimplesFinaux.Elements. Nothing in this function compares these texts with the
  // method list, so a method or parameter renamed there must be renamed here too. Rows are grouped
  // by table, so one method can appear in several groups, as CreerCoursSimples does.
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"CreerCoursSimples", "Result.Elements", "Cours"},
      {"Supprimer", "AListeCours.Elements", "Cours"},
      {"SupprimerSurDomaine", "AListeCours.Elements", "Cours"},
      {"Dupliquer", "AListeCoursModeles.Elements", "Cours"},
      {"Dupliquer", "Result.Elements", "Cours"},
      {"CreerFils", "ACoursPere", "Cours"},
      {"CreerFils", "Result", "Cours"},
      {"CoursFilsEnSimples", "AListeCoursPeres.Elements", "Cours"},
      {"CoursFilsEnSimples", "ACoursSimplesFinaux.Elements", "Cours"},
      {"CreerCoursImportCoenseignement", "Result.Elements", "Cours"},
      {"CreerCoursImportNonCoenseignement", "Result.Elements", "Cours"},
      {"CreerCoursSimplesAvecPPs", "Result.Elements", "Cours"},
      {"ModifierAvecInterClasse", "AListeCours.Elements", "Cours"},
      {"ModifierCoEnseignement", "AListeCours.Elements", "Cours"},
      {"ModifierCoEnseignementAvecHistorisation", "AListeCours.Elements", "Cours"},
      {"ModifierStatutExportationSTS", "AListeCours.Elements", "Cours"},
      {"ModifierChoixSemaine", "AListeCours.Elements", "Cours"},
      {"ModifierModeRepartitionReel", "AListeCours.Elements", "Cours"},
      {"ModifierStatutExportationCalVane", "AListeCours.Elements", "Cours"},
      {"ModifierImpressionMonoBloc", "AListeCours.Elements", "Cours"},
      {"ModifierImpressionSeancesProfs", "AListeCours.Elements", "Cours"},
      {"ModifierSite", "AListeCours.Elements", "Cours"},
      {"ModifierPonderation", "AListeCours.Elements", "Cours"},
      {"ModifierAlternance", "AListeCours.Elements", "Cours"},
      {"ModifierModalite", "AListeCours.Elements", "Cours"},
      {"ModifierLibelle", "AListeCours.Elements", "Cours"},
      {"ModifierCalendrier", "AListeCours.Elements", "Cours"},
      {"ModifierMatiere", "AListeCours.Elements", "Cours"},
      {"ModifierVerrou", "AListeCours.Elements", "Cours"},
      {"ModifierVerrouSurDomaine", "AListeCours.Elements", "Cours"},
      {"SetVerrouJaune", "AListeCours.Elements", "Cours"},
      {"ModifierRaisonEchec", "AListeCours.Elements", "Cours"},
      {"ModifierFractionnabilite", "AListeCours.Elements", "Cours"},
      {"DupliquerPermuter", "ACours", "Cours"},
      {"DupliquerPermuter", "Result.Elements", "Cours"},
      {"Fractionner", "ACours", "Cours"},
      {"Fractionner", "ANumeroCree", "Cours"},
      {"FractionnerPlusieursCours", "ATableauCours.Elements", "Cours"},
      {"FractionnerPlusieursCours", "Result.Elements", "Cours"},
      {"ForcerCompactageCours", "ACours1", "Cours"},
      {"ForcerCompactageCours", "ACours2", "Cours"},
      {"VerrouillerCompactage", "ACours.Elements", "Cours"},
      {"DesactiverRecompactageCoursNumero", "ANumeroCours", "Cours"},
      {"ModifierSemaineDansDomaineAppel", "ANumeroCours", "Cours"},
      {"AjouterAppel", "ANumeroCours", "Cours"},
      {"CreerCoursSimples", "ACalendrier", "Calendrier"},
      {"CreerCoursSimplesAvecPPs", "ACalendrier", "Calendrier"},
      {"ModifierCalendrier", "ACalendrier", "Calendrier"},
      {"MajDomainesTousCoursSurModificationPeriode", "ANumeroCalendrier", "Calendrier"},
      {"RemplacerCalendrier", "ACalendrierInitial", "Calendrier"},
      {"RemplacerCalendrier", "ACalendrierRemplacant", "Calendrier"},
      {"CreerCoursSimples", "AMatiere", "Matiere"},
      {"CreerFils", "AMatiere", "Matiere"},
      {"CreerCoursImportNonCoenseignement", "AMatiere", "Matiere"},
      {"CreerCoursSimplesAvecPPs", "AMatiere", "Matiere"},
      {"ModifierMatiere", "AMatiere", "Matiere"},
      {"CreerCoursImportCoenseignement", "AMatiereGenerique", "Matiere"},
      {"CreerCoursImportCoenseignement", "AMatieresPrecisees.Elements", "Matiere"},
      {"CreerCoursSimples", "ASousFamilles.Elements", "SousFamille"},
      {"CreerFils", "AAlternance", "Alternance"},
      {"ModifierAlternance", "AAlternance", "Alternance"},
      {"CreerFils", "APonderation", "Ponderation"},
      {"ModifierPonderation", "APonderation", "Ponderation"},
      {"CreerCoursImportCoenseignement", "AClasses.Elements", "Classe"},
      {"CreerCoursImportNonCoenseignement", "AClasses.Elements", "Classe"},
      {"CreerCoursSimplesAvecPPs", "AClasses.Elements", "Classe"},
      {"CreerCoursImportCoenseignement", "AProfs.Elements", "Professeur"},
      {"CreerCoursImportNonCoenseignement", "AProfs.Elements", "Professeur"},
      {"CreerCoursImportCoenseignement", "AModalite", "Modalite"},
      {"CreerCoursImportNonCoenseignement", "AModalite", "Modalite"},
      {"ModifierModalite", "AModalite", "Modalite"},
      {"ModifierSite", "ASite", "Site"},
      {"ModifierLibelle", "ALibelle", "LibelleCours"},
      {"FractionnerPlusieursCours", "ANumeroPeriodeFraction", "PeriodeCalendrier"},
      {"CreerCoursSimples", "ANumerosRessources.Elements", "TypeGenreRessource",
       "AGenreRessources"},
  };
  // In the last row the third field names a resource kind instead of a fixed table, and the fourth
  // names the parameter that supplies it: the numbers in ANumerosRessources can only be resolved
  // with the AGenreRessources of the same call. A listed parameter may also hold a value that is
  // no row, such as kTousCalendriers in ACalendrierInitial or 0 in ASite. The vector is built on
  // the first call and lasts until the program ends, so callers may keep the reference.
  return numeros;
}

// Table() is called on the interface type, so no service object has to exist when this runs.
void EnregistrerServiceCoursDirect() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceCoursDirect::Table());
}

}  // namespace calvane
