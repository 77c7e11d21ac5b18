#pragma once

// The base service that changes how report cards and transcripts print. A
// page threshold of 0 would sound the alarm on every document and is ignored.
// A client reaches it through the base's list of services, locally or across
// the link, by the method numbers of its list below.

#include <cstdint>

#include "foundation/invocation/InterfaceInvocable.h"
#include "foundation/objet/ObjetInterfacable.h"
#include "schooldata/parametres/ParametresImpression.h"
#include "schooldata/parametres/TransactionParametres.h"

namespace calvane {

// The two option operations set the services' options (kind 0), then the sub-services' (kind 1).
#define CALVANE_METHODES_IServiceParametresImpression(M)                           \
  M(void, ModifierImprimerMoyenneGenerale, (bool, AImprimerMoyenneGenerale))       \
  M(void, ModifierAlarmeSurNombrePages, (bool, AAlarme))                           \
  M(void, ModifierSeuilAlarmeSurNombrePages, (uint32_t, ASeuilAlarme))             \
  M(void, ModifierImprimerAnnotationServicesReleve, (bool, AImprimerAnnotation))   \
  M(void, ModifierOptionsImpressionServiceReleve,                                  \
    (TypeOptionsImpressionServiceReleve, AOptionsService),                         \
    (TypeOptionsImpressionServiceReleve, AOptionsSousService))                     \
  M(void, ModifierImprimerAnnotationServicesBulletin, (bool, AImprimerAnnotation)) \
  M(void, ModifierOptionsImpressionServiceBulletin,                                \
    (TypeOptionsImpressionServiceBulletin, AOptionsService),                       \
    (TypeOptionsImpressionServiceBulletin, AOptionsSousService))
CALVANE_INTERFACE_INVOCABLE(IServiceParametresImpression, ::calvane::IInterface,
                            "{727B437A-A58C-48AF-BBF2-71E47DC552C1}",
                            CALVANE_METHODES_IServiceParametresImpression);

class TServiceParametresImpression : public TObjetInterfacable,
                                     public virtual IServiceParametresImpression {
  CALVANE_CLASSE(TServiceParametresImpression, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceParametresImpression)

 public:
  explicit TServiceParametresImpression(IParametresImpressionRW& ABloc,
                                        TTransactionParametres ATransaction = {})
      : FBloc(ABloc), FTransaction(ATransaction) {}

  void ModifierImprimerMoyenneGenerale(bool AImprimerMoyenneGenerale) override;
  void ModifierAlarmeSurNombrePages(bool AAlarme) override;
  void ModifierSeuilAlarmeSurNombrePages(uint32_t ASeuilAlarme) override;
  void ModifierImprimerAnnotationServicesReleve(bool AImprimerAnnotation) override;
  void ModifierOptionsImpressionServiceReleve(
      TypeOptionsImpressionServiceReleve AOptionsService,
      TypeOptionsImpressionServiceReleve AOptionsSousService) override;
  void ModifierImprimerAnnotationServicesBulletin(bool AImprimerAnnotation) override;
  void ModifierOptionsImpressionServiceBulletin(
      TypeOptionsImpressionServiceBulletin AOptionsService,
      TypeOptionsImpressionServiceBulletin AOptionsSousService) override;

 private:
  IParametresImpressionRW& FBloc;
  TTransactionParametres FTransaction;
};

// Declares the interface's description, which proxies and skeletons of the
// service are made from.
void EnregistrerServiceParametresImpression();

}  // namespace calvane
