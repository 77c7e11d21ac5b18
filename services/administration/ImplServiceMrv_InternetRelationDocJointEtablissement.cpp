#include "services/administration/ImplServiceMrv_InternetRelationDocJointEtablissement.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"
#include "services/administration/OperationTableau.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(
    IServiceInternetRelationActualiteDocJointEtablissement,
    CALVANE_METHODES_IServiceInternetRelationActualiteDocJointEtablissement)
CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(
    IServiceInternetRelationEvenementDocJointEtablissement,
    CALVANE_METHODES_IServiceInternetRelationEvenementDocJointEtablissement)

void EnregistrerServicesInternetRelationDocJointEtablissement() {
  TRegistreInterfacesInvocables::Enregistrer(
      IServiceInternetRelationActualiteDocJointEtablissement::Table());
  TRegistreInterfacesInvocables::Enregistrer(
      IServiceInternetRelationEvenementDocJointEtablissement::Table());
}

template <class I, class Table, class Ligne, uint32_t Ligne::*Autre>
TRef<IResultat>
TServiceInternetRelationDocJointEtablissement<I, Table, Ligne, Autre>::SupprimerTableau(
    std::span<const uint32_t> ATableauRelations, TypeOptionOperationTableau AOption) {
  return OperationSurTableau(
      ATableauRelations, AOption, FTable, [this](uint32_t ANumero) { Supprimer(ANumero); },
      calvane::Creer<TResultatBaseSuppressionTableauPartielle>());
}

template class TServiceInternetRelationDocJointEtablissement<
    IServiceInternetRelationActualiteDocJointEtablissement,
    TXiInternetRelationActualiteDocJointEtablissement,
    TypeInternetRelationActualiteDocJointEtablissement,
    &TypeInternetRelationActualiteDocJointEtablissement::NumeroInternetActualite>;
template class TServiceInternetRelationDocJointEtablissement<
    IServiceInternetRelationEvenementDocJointEtablissement,
    TXiInternetRelationEvenementDocJointEtablissement,
    TypeInternetRelationEvenementDocJointEtablissement,
    &TypeInternetRelationEvenementDocJointEtablissement::NumeroInternetEvenement>;

}  // namespace calvane
