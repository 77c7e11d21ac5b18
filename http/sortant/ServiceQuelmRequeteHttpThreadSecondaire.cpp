/*
 * Ties a secondary-thread HTTP request to the life of the base it was made for. The constructor
 * subscribes to the open and close notifications and enters the service in the registry; the
 * destructor undoes both. When the base has closed, the notification sets the pointer to null
 * through the virtual SetBaseXi. Registry and invokers may each be null, and the invokers, held by
 * plain pointer, must outlive the service.
 */
#include "http/sortant/ServiceQuelmRequeteHttpThreadSecondaire.h"

#include "foundation/objet/DictionnaireExtensions.h"
#include "http/sortant/I_IdentificationBaseXiMrv.h"

namespace calvane {

TServiceRequeteHttpThreadSecondaireBaseXi::TServiceRequeteHttpThreadSecondaireBaseXi(
    TRef<IRegistreServicesEnAttente> ARegistre, TGestionnaireInvocateursMultiples* AInvocateurs,
    TBaseXi* ABaseXi)
    : FInvocateurs(AInvocateurs), FRegistre(std::move(ARegistre)) {
  FBaseXi = ABaseXi;
  if (FInvocateurs)
    if (auto invocateur = FInvocateurs->InvocateurDeMethode<TNotifOpenCloseBaseXi>())
      invocateur->Abonner(
          TPtrMethode<TNotifOpenCloseBaseXi>::De<
              &TServiceRequeteHttpThreadSecondaireBaseXi::NotifierOuvertureFermeture>(this));
  if (FRegistre) FRegistre->AjouterService(this);
}

TServiceRequeteHttpThreadSecondaireBaseXi::~TServiceRequeteHttpThreadSecondaireBaseXi() {
  // The registry was given a plain pointer to this service, so it has to drop it before the object
  // goes.
  if (FRegistre) FRegistre->RetirerService(this);
  if (FInvocateurs)
    if (auto invocateur = FInvocateurs->InvocateurDeMethode<TNotifOpenCloseBaseXi>())
      invocateur->Desabonner(
          TPtrMethode<TNotifOpenCloseBaseXi>::De<
              &TServiceRequeteHttpThreadSecondaireBaseXi::NotifierOuvertureFermeture>(this));
}

void TServiceRequeteHttpThreadSecondaireBaseXi::NotifierOuvertureFermeture(
    TBaseXi* ABaseXi, TypeOperationOuverture AOperation) {
  // Notifications about other bases or other stages of opening and closing are ignored.
  if (ABaseXi == FBaseXi && AOperation == TypeOperationOuverture::cNotifApresFermeture)
    SetBaseXi(nullptr);
}

TServiceRequeteHttpThreadSecondaireBaseXiMrv::TServiceRequeteHttpThreadSecondaireBaseXiMrv(
    TRef<IRegistreServicesEnAttente> ARegistre, TGestionnaireInvocateursMultiples* AInvocateurs,
    TBaseXi* ABaseXi)
    : TServiceRequeteHttpThreadSecondaireBaseXi(std::move(ARegistre), AInvocateurs, nullptr) {
  // The base's own constructor cannot reach this override: the base is narrowed here.
  SetBaseXi(ABaseXi);
}

bool TServiceRequeteHttpThreadSecondaireBaseXiMrv::EstBaseXiMrv(TBaseXi* ABaseXi) {
  TRef<IIdentificationBaseXiMrv> identification =
      TSingletonDictionnaireExtensions::Extension<IIdentificationBaseXiMrv>();
  return identification && identification->EstBaseXiMrv(ABaseXi);
}

void TServiceRequeteHttpThreadSecondaireBaseXiMrv::SetBaseXi(TBaseXi* ABaseXi) {
  // Null skips the check, which lets the closing notification clear the base.
  if (ABaseXi && !EstBaseXiMrv(ABaseXi))
    throw EInvalidCast("La base de la requête n'est pas une base de l'établissement");
  TServiceRequeteHttpThreadSecondaireBaseXi::SetBaseXi(ABaseXi);
}

}  // namespace calvane
