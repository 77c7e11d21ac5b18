/*
 * Implements the invocable interface of the class councils, lists which of its parameters carry
 * row numbers, and registers the interface's table. The list is plain data, keyed by method name
 * and parameter name, and ties each such parameter to the table its number points into.
 * Registration and the list do not depend on each other, so either may be asked for first. Both
 * must follow the interface's method list when that list changes.
 */
#include "services/conseils/ServiceMrv_ConseilDeClasse.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

// Takes the same method-list macro as the interface's declaration, so that the declared methods
// and the described ones come from a single list.
CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceConseilDeClasse,
                                        CALVANE_METHODES_IServiceConseilDeClasse)

const std::vector<TNumeroArticleParametre>& NumerosArticlesServiceConseilDeClasse() {
  // Each entry gives a method, a parameter and a table. The suffix ".Elements" marks a parameter
  // whose elements are the row numbers, as in ATableauClasses.Elements. A fourth field names a
  // second parameter that selects the table, and the third is then the type of that selector: in
  // EnleverRessourceDuGenre, ANumeroRessource is read according to AGenreRessource. Numbers handed
  // back, such as ANumeroCree, are listed beside those passed in. The names are strings, so the
  // compiler does not catch a renamed method or parameter that was not renamed here too.
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"CreerSurModele", "ANumeroCree", "ConseilDeClasse"},
      {"Creer", "ANumeroSession", "SessionConseil"},
      {"Creer", "ANumeroCours", "Cours"},
      {"Creer", "ANumeroCree", "ConseilDeClasse"},
      {"NouveauxParClasseTableau", "ANumeroSession", "SessionConseil"},
      {"NouveauxParClasseTableau", "ATableauClasses.Elements", "Classe"},
      {"NouveauxParClasseTableau", "ATableauPeriodesCalendrier.Elements", "PeriodeCalendrier"},
      {"NouveauxParClasseTableau", "ANumeroSessionPourPresence", "SessionConseil"},
      {"NouveauxParClasseTableau", "AConseilsCrees.Elements", "ConseilDeClasse"},
      {"NouveauAvecClasses", "ANumeroSession", "SessionConseil"},
      {"NouveauAvecClasses", "ATableauClasses.Elements", "Classe"},
      {"NouveauAvecClasses", "ATableauPeriodesCalendrier.Elements", "PeriodeCalendrier"},
      {"NouveauAvecClasses", "ANumeroSessionPourPresence", "SessionConseil"},
      {"NouveauAvecClasses", "ANumeroConseilCree", "ConseilDeClasse"},
      {"AjouterClasses", "ANumeroConseilDeClasse", "ConseilDeClasse"},
      {"AjouterClasses", "ATableauClasses.Elements", "Classe"},
      {"AjouterClasses", "ATableauPeriodesCalendrier.Elements", "PeriodeCalendrier"},
      {"AjouterClasses", "ANumeroSessionPourPresence", "SessionConseil"},
      {"ModifierClotureNotes", "ANumeroConseilDeClasse", "ConseilDeClasse"},
      {"ModifierCouleurConseil", "ANumeroConseilDeClasse", "ConseilDeClasse"},
      {"TraiterSurModificationPlageDates", "ANumeroConseilDeClasse", "ConseilDeClasse"},
      {"TraiterSurChangementAnneeScolaire", "ANumeroConseilDeClasse", "ConseilDeClasse"},
      {"EnleverRessourceDuGenre", "ANumeroConseilDeClasse", "ConseilDeClasse"},
      {"EnleverRessourceDuGenre", "ANumeroRessource", "TypeGenreRessource", "AGenreRessource"},
      {"DupliquerDansSession", "ANumeroConseilDeClasse", "ConseilDeClasse"},
      {"DupliquerDansSession", "ANumeroSessionCible", "SessionConseil"},
      {"DupliquerDansSession", "ANumeroConseilCree", "ConseilDeClasse"},
      {"SetObligatoireTableauPersonnelsDansTableau", "ATableauPersonnels.Elements", "Personnel"},
      {"SetObligatoireTableauPersonnelsDansTableau", "ATableauConseilsDeClasse.Elements",
       "ConseilDeClasse"},
      {"SetObligatoireTableauPersonnelsDansTableau", "AConseilsDepositionnes.Elements",
       "ConseilDeClasse"},
      {"SetObligatoireTableauProfsDansTableau", "ATableauProfesseurs.Elements", "Professeur"},
      {"SetObligatoireTableauProfsDansTableau", "ATableauConseils.Elements", "ConseilDeClasse"},
      {"SetObligatoireTableauProfsDansTableau", "AConseilsDepositionnes.Elements",
       "ConseilDeClasse"},
      {"RendreObligatoireEnLAjoutantSiNecessaireProfesseurDansTableau",
       "ATableauConseilsDeClasse.Elements", "ConseilDeClasse"},
      {"RendreObligatoireEnLAjoutantSiNecessaireProfesseurDansTableau", "ANumeroProfesseur",
       "Professeur"},
      {"RendreObligatoireEnLAjoutantSiNecessaireProfesseurDansTableau",
       "AConseilsDepositionnes.Elements", "ConseilDeClasse"},
      {"TraiterTableauSurModificationPlageDates", "ATableauConseilsDeClasse.Elements",
       "ConseilDeClasse"},
      {"TraiterTableauSurChangementAnneeScolaire", "ATableauConseilsDeClasse.Elements",
       "ConseilDeClasse"},
      {"EnleverProfesseur", "ANumeroProfesseur", "Professeur"},
      {"EnleverProfesseur", "ANumeroSession", "SessionConseil"},
      {"Supprimer", "ANumeroConseilDeClasse", "ConseilDeClasse"},
      {"SupprimerTableau", "ATableauConseilsDeClasse.Elements", "ConseilDeClasse"},
      {"EnleverProfesseurDesConseilsDeLaClasseAVenir", "ANumeroProfesseur", "Professeur"},
      {"EnleverProfesseurDesConseilsDeLaClasseAVenir", "ANumeroClasse", "Classe"},
      {"DepositionnerSession", "ANumeroSession", "SessionConseil"},
      {"SupprimerMaintiensDeCoursSousConseil", "ANumeroConseil", "ConseilDeClasse"},
      {"SupprimerMaintiensDeCoursSousConseilPourRessource", "ANumeroConseil", "ConseilDeClasse"},
      {"SupprimerMaintiensDeCoursSousConseilPourRessource", "ANumeroRessource",
       "TypeGenreRessource", "AGenreRessource"},
      {"CreerConseilMinimal", "ANumeroSession", "SessionConseil"},
      {"CreerConseilMinimal", "ANumeroClasse", "Classe"},
      {"CreerConseilMinimal", "ANumeroCree", "ConseilDeClasse"},
      {"AjouterRessourceEx", "ANumeroConseil", "ConseilDeClasse"},
      {"AjouterRessourceEx", "ANumeroRessource", "TypeGenreRessourceEx", "AGenreRessourceEx"},
      {"AjouterPresident", "ANumeroConseil", "ConseilDeClasse"},
      {"AjouterPresident", "ANumeroPersonnel", "Personnel"},
  };
  // The list is a function-local static: it is built on the first call, and the returned reference
  // stays valid for later calls without a copy.
  return numeros;
}

// Has to run before anything looks this interface up in the registry, since this call is what puts
// its table there.
void EnregistrerServiceConseilDeClasse() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceConseilDeClasse::Table());
}

}  // namespace calvane
