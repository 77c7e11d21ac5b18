#pragma once

#include <string>

#include "admin/serveurs/GestionServeurAdministre.h"
#include "shared/administration/I_ServiceASPublicationServeurHttp.h"

namespace calvane {

// The cached publication state and settings of one administered web server, as it last
// reported them, and the commands that change them. Without a connection nothing is called and
// the caches keep their values; a refused change is shown with its text. Main thread.
class TGestionASPublicationServeurHttp : public TObjetInterfacable, public virtual IActualisable {
  CALVANE_CLASSE(TGestionASPublicationServeurHttp, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IActualisable)

 public:
  explicit TGestionASPublicationServeurHttp(TGestionServeurAdministre& AGestion)
      : FGestion(AGestion) {}

  // Reads the three records; an error of the call is not caught.
  void Actualiser() override;
  // The settings below change only while the spaces are not published, and a page enabled them
  // from a state read up to a refresh ago: the console or another program may have published
  // since. Reads the state again; published, nothing is sent, and the administrator is told so
  // once, when the cache still showed the spaces unpublished. False without a connection too.
  bool ModificationPossible();
  // A refusal of the server is shown under its own title; then both refreshes.
  void Publier();
  void ArreterPublication();
  // The caller refreshes. Only while not published, as the ENT settings and the CAS base
  // information below.
  void SetSecurise(bool ASecurise);
  void SetPortEcoute(const std::string& APort);
  void SetAdresseEcoute(const std::string& AAdresse);
  void SetRacine(const std::string& ARacine);
  void SetAdressePublique(const std::string& AAdresse);
  void SetNomMachine(const std::string& ANom);
  void SetAutoriserLogADistance(bool AAutoriser);
  void ActiverIntegrationENT(TypeIntegrationENT AType);
  void ActiverIntegrationENTAvecCAS() { ActiverIntegrationENT(IENT_AvecCAS); }
  void ActiverIntegrationENTSansCAS() { ActiverIntegrationENT(IENT_SansCAS); }
  void ModifierInfosCASBase(const std::string& ACodeEtablissement,
                            const TypeInfoExportCasIdProduit& AInfoExportCasIdProduit);

  // The ENT settings; an error is shown as an error, and the caller refreshes.
  void SetParamAuthCas(const TypeParamAuthCas& AParam);
  void SetActivationENT(bool AActivation);
  void SetPortPriveWS(const std::string& APort);
  void SetIPPubliqueWS(const std::string& AIP);
  void SetPortPubliqueWS(const std::string& APort);
  void SetIPEntranteENT(const std::string& AIP);
  void SetLogTotalWS(bool ALog);
  void SetMotDePasseENT(const TypeMotDePasseChiffre& AMdP);
  void SetLoginENT(const std::string& ALogin);
  void SetPublicationRessourceENT(TypeGenreRessourceENT AGenre, bool APublication);
  void SetTypeIdentifiantRessourceENT(TypeGenreRessourceENT AGenre, uint32_t ATypeIdentifiant);

  const TypeInfosEtatServeur& InfosEtat() const { return FInfosEtat; }
  const TypeParametresPublicationAS& ParametresPublication() const {
    return FParametresPublication;
  }
  const TypeParametresIntegrationENT& ParametresIntegrationENT() const {
    return FParametresIntegrationENT;
  }

 private:
  TGestionServeurAdministre& FGestion;
  TypeInfosEtatServeur FInfosEtat;
  TypeParametresPublicationAS FParametresPublication;
  TypeParametresIntegrationENT FParametresIntegrationENT;
};

}  // namespace calvane
