/*
 * Supplies the description of the record-level history service and the list of its parameters and
 * results that carry row numbers.
 */
#include "services/cours/ServiceMrv_CoursHistorique_Direct.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceCoursHistoriqueDirect,
                                        CALVANE_METHODES_IServiceCoursHistoriqueDirect)

const std::vector<TNumeroArticleParametre>& NumerosArticlesServiceCoursHistoriqueDirect() {
  // "Result" stands for the returned value: Historiser returns an array, hence "Result.Elements",
  // while AnnulerPourHistorique returns one number, of a cancellation and not of a course.
  // SupprimerLesHistorisations has no entry, as it takes weeks only.
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"Historiser", "ANumeroCoursModele", "Cours"},
      {"Historiser", "Result.Elements", "Cours"},
      {"Supprimer", "ANumeroCoursHisto", "Cours"},
      {"Supprimer", "ANumeroDeposant", "Cours"},
      {"AnnulerPourHistorique", "ANumeroCoursNormal", "Cours"},
      {"AnnulerPourHistorique", "Result", "AnnulationCours"},
      {"RendreHistorique", "ANumeroCoursNormal", "Cours"},
  };
  return numeros;
}

void EnregistrerServiceCoursHistoriqueDirect() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceCoursHistoriqueDirect::Table());
}

}  // namespace calvane
