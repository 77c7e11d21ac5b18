/*
 * Supplies the description of the record-level cancellation service and the list of its parameters
 * that carry row numbers.
 */
#include "services/cours/ServiceMrv_AnnulationCours_Direct.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceAnnulationCoursDirect,
                                        CALVANE_METHODES_IServiceAnnulationCoursDirect)

const std::vector<TNumeroArticleParametre>& NumerosArticlesServiceAnnulationCoursDirect() {
  // The cause's number has no fixed table: its third field is the kind's type and its fourth the
  // parameter giving the kind. DeclarerNumerosArticles therefore skips it, and
  // DeclarerNumerosArticlesSelonGenre declares it when called with TypeCauseAnnulationCours.
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"Creer", "ANumeroCours", "Cours"},
      {"Creer", "ANumeroCauseAnnulation", "TypeCauseAnnulationCours", "AGenreCauseAnnulation"},
      {"Creer", "ANumeroCree", "AnnulationCours"},
      {"ModifierDomaine", "ANumeroAnnulationCours", "AnnulationCours"},
      {"ModifierDomaineTableau", "ATableauAnnulations.Elements", "AnnulationCours"},
      {"Supprimer", "ANumeroAnnulationCours", "AnnulationCours"},
      {"SupprimerTableau", "ATableauAnnulations.Elements", "AnnulationCours"},
  };
  // The list is built on the first call and shared by reference afterwards.
  return numeros;
}

void EnregistrerServiceAnnulationCoursDirect() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceAnnulationCoursDirect::Table());
}

}  // namespace calvane
