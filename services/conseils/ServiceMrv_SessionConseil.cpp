/*
 * Gives the list of the session service's parameters that carry row numbers, built once on the
 * first call and then returned by reference.
 */
#include "services/conseils/ServiceMrv_SessionConseil.h"

namespace calvane {

const std::vector<TNumeroArticleParametre>& NumerosArticlesServiceSessionConseil() {
  // A method has one entry for each parameter that carries numbers, so Dupliquer appears twice:
  // once for the session copied and once for the number of the new one. The parameter names differ
  // between neighbouring methods, ATableauSessionsConseil in one and ATableauSessionConseil in
  // others, and each must keep the spelling of its own method. MaintenirCoursAnnulesPartiels mixes
  // two tables, a session going in and a list of courses.
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"CreerSurModele", "ANumeroCree", "SessionConseil"},
      {"Creer", "ANumeroCree", "SessionConseil"},
      {"ModifierSurModele", "ANumeroSessionConseil", "SessionConseil"},
      {"ModifierLibelle", "ANumeroSessionConseil", "SessionConseil"},
      {"ModifierDates", "ANumeroSessionConseil", "SessionConseil"},
      {"ModifierJoursEtPlaces", "ANumeroSessionConseil", "SessionConseil"},
      {"ModifierPeriodeNotation", "ANumeroSessionConseil", "SessionConseil"},
      {"ModifierPeriodeNotation", "ANumeroPeriodeNotation", "PeriodeNotation"},
      {"ModifierPeriodeNotationTableau", "ATableauSessionsConseil.Elements", "SessionConseil"},
      {"ModifierPeriodeNotationTableau", "ANumeroPeriodeNotation", "PeriodeNotation"},
      {"TraiterSurModificationPlageDates", "ANumeroSessionConseil", "SessionConseil"},
      {"TraiterSurModificationPlageHoraire", "ANumeroSessionConseil", "SessionConseil"},
      {"TraiterTableauSurModificationPlageHoraire", "ATableauSessionConseil.Elements",
       "SessionConseil"},
      {"TraiterSurChangementAnneeScolaire", "ANumeroSessionConseil", "SessionConseil"},
      {"TraiterTableauSurChangementAnneeScolaire", "ATableauSessionConseil.Elements",
       "SessionConseil"},
      {"TraiterSurModification", "ANumeroSessionConseil", "SessionConseil"},
      {"Dupliquer", "ANumeroSessionConseil", "SessionConseil"},
      {"Dupliquer", "ANumeroSessionCree", "SessionConseil"},
      {"Supprimer", "ANumeroSessionConseil", "SessionConseil"},
      {"ModifierProfsObligatoiresSurAjoutConseil", "ANumeroSessionConseil", "SessionConseil"},
      {"MaintenirCoursAnnulesPartiels", "ANumeroSessionConseil", "SessionConseil"},
      {"MaintenirCoursAnnulesPartiels", "ACoursMaintenus.Elements", "Cours"},
      {"ModifierNbMaxConseilParProfesseur", "ANumeroSessionConseil", "SessionConseil"},
  };
  // Callers share this one list by reference, so it is constant and outlives every call.
  return numeros;
}

}  // namespace calvane
