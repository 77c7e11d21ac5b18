/*
 * Passes each print setting on to the settings block. Simple switches go straight to their setter,
 * while the options of services and sub-services are set as a pair through the transaction. The
 * interface's invocation code and the registration of its table come first.
 */
#include "schooldata/parametres/ServiceParametresImpression.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceParametresImpression,
                                        CALVANE_METHODES_IServiceParametresImpression)

void EnregistrerServiceParametresImpression() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceParametresImpression::Table());
}

void TServiceParametresImpression::ModifierImprimerMoyenneGenerale(bool AImprimerMoyenneGenerale) {
  FBloc.SetImprimerMoyenneGenerale(AImprimerMoyenneGenerale);
}

// Sets the switch alone; the threshold is a separate setting and keeps its value while the alarm
// is off.
void TServiceParametresImpression::ModifierAlarmeSurNombrePages(bool AAlarme) {
  FBloc.SetAlarmeSurNombrePages(AAlarme);
}

void TServiceParametresImpression::ModifierSeuilAlarmeSurNombrePages(uint32_t ASeuilAlarme) {
  // A 0 returns without raising, so the caller gets no sign that the former threshold stays; 1 is
  // the smallest value that reaches the block.
  if (ASeuilAlarme != 0) FBloc.SetSeuilAlarmeNombrePages(ASeuilAlarme);
}

void TServiceParametresImpression::ModifierImprimerAnnotationServicesReleve(
    bool AImprimerAnnotation) {
  FBloc.SetImprimerAnnotationServiceReleve(AImprimerAnnotation);
}

void TServiceParametresImpression::ModifierOptionsImpressionServiceReleve(
    TypeOptionsImpressionServiceReleve AOptionsService,
    TypeOptionsImpressionServiceReleve AOptionsSousService) {
  // Both kinds are written in one run of the transaction, so that they change together.
  FTransaction.Executer([&] {
    FBloc.SetOptionsImpressionServiceReleve(0, AOptionsService);
    FBloc.SetOptionsImpressionServiceReleve(1, AOptionsSousService);
  });
}

void TServiceParametresImpression::ModifierImprimerAnnotationServicesBulletin(
    bool AImprimerAnnotation) {
  FBloc.SetImprimerAnnotationServiceBulletin(AImprimerAnnotation);
}

void TServiceParametresImpression::ModifierOptionsImpressionServiceBulletin(
    TypeOptionsImpressionServiceBulletin AOptionsService,
    TypeOptionsImpressionServiceBulletin AOptionsSousService) {
  // Same pairing as for the transcripts, with the report card's own option type and setter.
  FTransaction.Executer([&] {
    FBloc.SetOptionsImpressionServiceBulletin(0, AOptionsService);
    FBloc.SetOptionsImpressionServiceBulletin(1, AOptionsSousService);
  });
}

}  // namespace calvane
