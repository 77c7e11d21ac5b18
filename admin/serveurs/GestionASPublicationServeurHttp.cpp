#include "admin/serveurs/GestionASPublicationServeurHttp.h"

#include "shared/administration/ExceptionPublicationServeurHttp.h"
#include "shared/messages/I_MessageSimple.h"

namespace calvane {

namespace {

using TypeService = TRef<IServiceASPublicationServeurHttp>;

// Runs one call on the connected server's service; false when there is none. An error of the
// call is shown as an information (AEnErreur false) or as an error, without title.
template <class F>
bool Appeler(TGestionServeurAdministre& AGestion, bool AEnErreur, F AAppel) {
  const TypeService service = AGestion.Proxy<IServiceASPublicationServeurHttp>();
  if (!service) return false;
  try {
    AAppel(*service);
  } catch (const std::exception& erreur) {
    if (AEnErreur)
      MessageErreur(erreur.what(), "");
    else
      MessageInformation(erreur.what());
  }
  return true;
}

}  // namespace

void TGestionASPublicationServeurHttp::Actualiser() {
  const TypeService service = FGestion.Proxy<IServiceASPublicationServeurHttp>();
  if (!service) return;
  service->GetInfos(FInfosEtat, FParametresPublication, FParametresIntegrationENT);
}

bool TGestionASPublicationServeurHttp::ModificationPossible() {
  const TypeService service = FGestion.Proxy<IServiceASPublicationServeurHttp>();
  if (!service) return false;
  TypeInfosEtatServeur etat;
  TypeParametresPublicationAS publication;
  TypeParametresIntegrationENT integration;
  try {
    service->GetInfos(etat, publication, integration);
  } catch (const std::exception& erreur) {
    MessageErreur(erreur.what(), "");
    return false;
  }
  // Only the state is kept: the settings are read again by the caller's refresh.
  const bool publieVu = FInfosEtat.Publie;
  FInfosEtat = etat;
  if (!FInfosEtat.Publie) return true;
  if (publieVu) return false;
  MessageInformationTitre("Modification impossible", "Site publié");
  // The pages show the state just read: their settings no longer offered.
  FGestion.ForcerActualisation(false);
  return false;
}

void TGestionASPublicationServeurHttp::Publier() {
  const TypeService service = FGestion.Proxy<IServiceASPublicationServeurHttp>();
  if (!service) return;
  try {
    service->Publier();
  } catch (const ExceptionPublicationServeurHttp& erreur) {
    MessageInformationTitre(erreur.what(), erreur.Titre());
  } catch (const std::exception& erreur) {
    MessageErreur(erreur.what(), "");
  }
  Actualiser();
  FGestion.ForcerActualisation(false);
}

void TGestionASPublicationServeurHttp::ArreterPublication() {
  if (!Appeler(FGestion, false,
               [](IServiceASPublicationServeurHttp& AService) { AService.ArreterPublication(); }))
    return;
  Actualiser();
  FGestion.ForcerActualisation(false);
}

void TGestionASPublicationServeurHttp::SetSecurise(bool ASecurise) {
  if (!ModificationPossible()) return;
  Appeler(FGestion, false,
          [&](IServiceASPublicationServeurHttp& AService) { AService.SetSecurise(ASecurise); });
}

void TGestionASPublicationServeurHttp::SetPortEcoute(const std::string& APort) {
  if (!ModificationPossible()) return;
  Appeler(FGestion, false,
          [&](IServiceASPublicationServeurHttp& AService) { AService.SetPortEcoute(APort); });
}

void TGestionASPublicationServeurHttp::SetAdresseEcoute(const std::string& AAdresse) {
  if (!ModificationPossible()) return;
  Appeler(FGestion, false,
          [&](IServiceASPublicationServeurHttp& AService) { AService.SetAdresseEcoute(AAdresse); });
}

void TGestionASPublicationServeurHttp::SetRacine(const std::string& ARacine) {
  if (!ModificationPossible()) return;
  Appeler(FGestion, false,
          [&](IServiceASPublicationServeurHttp& AService) { AService.SetRacine(ARacine); });
}

void TGestionASPublicationServeurHttp::SetAdressePublique(const std::string& AAdresse) {
  if (!ModificationPossible()) return;
  Appeler(FGestion, false, [&](IServiceASPublicationServeurHttp& AService) {
    AService.SetAdressePublique(AAdresse);
  });
}

void TGestionASPublicationServeurHttp::SetNomMachine(const std::string& ANom) {
  Appeler(FGestion, false,
          [&](IServiceASPublicationServeurHttp& AService) { AService.SetNomMachine(ANom); });
}

void TGestionASPublicationServeurHttp::SetAutoriserLogADistance(bool AAutoriser) {
  if (Appeler(FGestion, false, [&](IServiceASPublicationServeurHttp& AService) {
        AService.SetAutoriserLogADistance(AAutoriser);
      }))
    Actualiser();
}

void TGestionASPublicationServeurHttp::ActiverIntegrationENT(TypeIntegrationENT AType) {
  Appeler(FGestion, false, [&](IServiceASPublicationServeurHttp& AService) {
    AService.ActiverIntegrationENT(AType);
  });
}

void TGestionASPublicationServeurHttp::ModifierInfosCASBase(
    const std::string& ACodeEtablissement,
    const TypeInfoExportCasIdProduit& AInfoExportCasIdProduit) {
  if (!ModificationPossible()) return;
  Appeler(FGestion, true, [&](IServiceASPublicationServeurHttp& AService) {
    AService.ModifierInfosCASBase(ACodeEtablissement, AInfoExportCasIdProduit);
  });
}

void TGestionASPublicationServeurHttp::SetParamAuthCas(const TypeParamAuthCas& AParam) {
  if (!ModificationPossible()) return;
  Appeler(FGestion, true,
          [&](IServiceASPublicationServeurHttp& AService) { AService.SetParamAuthCas(AParam); });
}

void TGestionASPublicationServeurHttp::SetActivationENT(bool AActivation) {
  if (!ModificationPossible()) return;
  Appeler(FGestion, true, [&](IServiceASPublicationServeurHttp& AService) {
    AService.SetActivationENT(AActivation);
  });
}

void TGestionASPublicationServeurHttp::SetPortPriveWS(const std::string& APort) {
  if (!ModificationPossible()) return;
  Appeler(FGestion, true,
          [&](IServiceASPublicationServeurHttp& AService) { AService.SetPortPriveWS(APort); });
}

void TGestionASPublicationServeurHttp::SetIPPubliqueWS(const std::string& AIP) {
  if (!ModificationPossible()) return;
  Appeler(FGestion, true,
          [&](IServiceASPublicationServeurHttp& AService) { AService.SetIPPubliqueWS(AIP); });
}

void TGestionASPublicationServeurHttp::SetPortPubliqueWS(const std::string& APort) {
  if (!ModificationPossible()) return;
  Appeler(FGestion, true,
          [&](IServiceASPublicationServeurHttp& AService) { AService.SetPortPubliqueWS(APort); });
}

void TGestionASPublicationServeurHttp::SetIPEntranteENT(const std::string& AIP) {
  if (!ModificationPossible()) return;
  Appeler(FGestion, true,
          [&](IServiceASPublicationServeurHttp& AService) { AService.SetIPEntranteENT(AIP); });
}

void TGestionASPublicationServeurHttp::SetLogTotalWS(bool ALog) {
  if (!ModificationPossible()) return;
  Appeler(FGestion, true,
          [&](IServiceASPublicationServeurHttp& AService) { AService.SetLogTotalWS(ALog); });
}

void TGestionASPublicationServeurHttp::SetMotDePasseENT(const TypeMotDePasseChiffre& AMdP) {
  if (!ModificationPossible()) return;
  Appeler(FGestion, true,
          [&](IServiceASPublicationServeurHttp& AService) { AService.SetMotDePasseENT(AMdP); });
}

void TGestionASPublicationServeurHttp::SetLoginENT(const std::string& ALogin) {
  if (!ModificationPossible()) return;
  Appeler(FGestion, true,
          [&](IServiceASPublicationServeurHttp& AService) { AService.SetLoginENT(ALogin); });
}

void TGestionASPublicationServeurHttp::SetPublicationRessourceENT(TypeGenreRessourceENT AGenre,
                                                                  bool APublication) {
  if (!ModificationPossible()) return;
  Appeler(FGestion, true, [&](IServiceASPublicationServeurHttp& AService) {
    AService.SetPublicationRessourceENT(AGenre, APublication);
  });
}

void TGestionASPublicationServeurHttp::SetTypeIdentifiantRessourceENT(TypeGenreRessourceENT AGenre,
                                                                      uint32_t ATypeIdentifiant) {
  if (!ModificationPossible()) return;
  Appeler(FGestion, true, [&](IServiceASPublicationServeurHttp& AService) {
    AService.SetTypeIdentifiantRessourceENT(AGenre, ATypeIdentifiant);
  });
}

}  // namespace calvane
