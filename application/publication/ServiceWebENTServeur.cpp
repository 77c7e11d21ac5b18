#include "application/publication/ServiceWebENTServeur.h"

#include "http/ent/DocumentWSDLSvcW.h"

namespace calvane {

TServiceWebENTServeur::TServiceWebENTServeur(TRef<IGestionParametresENT> AParametres,
                                             TPosteBoucle APoste,
                                             std::function<std::string()> AAdressePublique,
                                             std::function<TMrvHttpEnt*()> AJetonsENT)
    : FParametres(std::move(AParametres)) {
  EnregistrerDocumentWSDLSvcW();
  if (AJetonsENT) {
    FPages = std::make_unique<ICvSvcWPageImpl>(FParametres, std::move(AAdressePublique),
                                               std::move(AJetonsENT));
    FPages->Enregistrer(FInvocateur);
  }
  auto serveur = std::make_unique<TQsHttpServer>(std::move(APoste));
  FService = std::make_unique<TCvlWebService>(
      std::move(serveur), &FInvocateur, FParametres->GetPortPriveWSENT(),
      FParametres->GetIPEntranteENT(),
      [parametres = FParametres](TQsHttpServer& AServeur, uint64_t AId,
                                 const TypeInfosConnexionTcp& AInfos) {
        return std::make_unique<TCvlSvcWConnexion>(AServeur, AId, AInfos, parametres);
      },
      std::string(KRessourceWSDLSvcW), "", nullptr);
}

TServiceWebENTServeur::~TServiceWebENTServeur() {
  FService->ArreterServeur();
}

bool TServiceWebENTServeur::ActivationServiceWeb() {
  return FParametres->GetPublicationENT();
}

std::string TServiceWebENTServeur::PortPrive() {
  return FParametres->GetPortPriveWSENT();
}

bool TServiceWebENTServeur::Demarrer(const std::string& APort) {
  FService->SetPort(APort);
  FService->SetAdresseIpEntrante(FParametres->GetIPEntranteENT());
  FService->SetAuthentification(std::make_unique<TWebServiceAuthentification>(
      FParametres->GetNomIdentifiantENT(), FParametres->GetMotDePasseIdentifiantENT(), KRealm,
      TypeAuthentification::AuthDigest));
  try {
    FService->DemarrerServeur();
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

void TServiceWebENTServeur::Arreter() {
  FService->ArreterServeur();
}

}  // namespace calvane
