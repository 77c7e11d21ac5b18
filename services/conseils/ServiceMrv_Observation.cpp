/*
 * Implements and registers the invocable interface of the observation kinds, and lists its
 * parameters that carry row numbers.
 */
#include "services/conseils/ServiceMrv_Observation.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceObservation, CALVANE_METHODES_IServiceObservation)

const std::vector<TNumeroArticleParametre>& NumerosArticlesServiceObservation() {
  // Every method of the interface has one entry here, because each takes or hands back exactly one
  // observation number or list of numbers. Labels, models and options carry no row number and stay
  // out.
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"CreerSurModele", "ANumeroCree", "Observation"},
      {"Creer", "ANumeroCree", "Observation"},
      {"ModifierSurModele", "ANumeroObservation", "Observation"},
      {"Modifier", "ANumeroObservation", "Observation"},
      {"Supprimer", "ANumeroObservation", "Observation"},
      {"SupprimerTableau", "ATableauObservations.Elements", "Observation"},
  };
  return numeros;
}

void EnregistrerServiceObservation() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceObservation::Table());
}

}  // namespace calvane
