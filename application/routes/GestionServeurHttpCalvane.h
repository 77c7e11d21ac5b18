#pragma once

#include <functional>
#include <memory>
#include <string>

#include "application/modeexclusif/I_GestionModeExclusifClient.h"
#include "foundation/utilisateurs/XiUtilisateurs.h"
#include "http/cryptage/HttpCryptage.h"
#include "http/espaces/I_AnalyseRequeteXML.h"
#include "http/espaces/I_PublicationPagesEspaces.h"
#include "http/espaces/ImplServeurHttpEspaces.h"
#include "http/journaux/I_FournisseurLogStatistiques.h"

namespace calvane {

// What the routes of the spaces take from the rest of the server: the request analyser, the
// web-client publication, the web cipher, and the handlers that the layers above supply.
struct TCollaborateursEspacesCalvane {
  using TFabrique = std::function<std::unique_ptr<TTraitementRequeteHttp>()>;

  TRef<IAnalyseRequeteXML> AnalyseRequete;
  TRef<IPublicationPagesEspaces> Publication;
  // Not owned; without it no gadget or ENT token is read.
  const TCryptageInternetAbstrait* Cryptage = nullptr;
  // The data folder, whose "Requetes" the request consultation serves.
  std::string DossierDonnees;
  uint64_t MaxPixelsImage = 16000000;
  // Handlers of the layers above; a missing one answers 404.
  TFabrique FichierHttpPublie;
  TFabrique InstallClientRiche;
  TFabrique FichierTraduction;
  TFabrique FichierCalendrier;
  TFabrique ConfigurationClientCAS;
  // The administration event journal: one line, category "HIST", level 2.
  std::function<void(const std::string&)> JournalEvenementsAdmin;
  // The administration program's subscribers to the server's messages (text, title).
  std::function<void(const std::string&, const std::string&)> NotifieurMessages;
  // Receives the statistics providers of the "Evenements" and "Connexions" journals.
  TRef<IListeFournisseurLogStatistiques> CollecteurStatistiques;
  // The request analyser's start when the spaces are published (raising when it cannot serve
  // them) and its stop when they are stopped; nothing without them.
  std::function<void()> DemarrerAnalyse;
  std::function<void()> ArreterAnalyse;
  // Whether files of the web client are missing or altered (with the report): the spaces are
  // then not published. Without it, the files are taken as correct.
  std::function<bool(std::string&)> FichiersIncorrects;
};

// The web-spaces server manager of the product: every route of the spaces, the product's extra
// journals, and the report of publication failures to the administration.
class TGestionServeurHttpCalvane : public TGestionServeurHttpEspaces {
  CALVANE_CLASSE(TGestionServeurHttpCalvane, TGestionServeurHttpEspaces)

 public:
  TGestionServeurHttpCalvane(TRef<IPersistanceParametresApplicatif> APersistance,
                             std::string ARepertoireJournaux,
                             TRef<IParametresPublicationServeurHttp> AParametres,
                             bool AServeurBrisquel, TBouclePrincipale* ABoucle,
                             TCollaborateursEspacesCalvane ACollaborateurs);
  ~TGestionServeurHttpCalvane() override;

  TTraitementRequeteHttp* TraitementEspace(uint32_t AGenreEspace) const;

 protected:
  void CreerJournaux(const std::string& ARepertoire) override;
  void EnregistrerTraitements() override;
  void SignalerErreurPublication(const std::string& ATexte1, const std::string& ATexte2) override;
  void DemarrerAnalyse() override;
  void ArreterAnalyse() override;
  bool FichiersIncorrects(std::string& AMessage) override;

 private:
  TCollaborateursEspacesCalvane FCollaborateurs;
};

// The login under which the server is logged in to the data server, kept for the program's
// life (main thread): taken from a row of the users table of the users base, and found again
// there as a row number (0 when the users base, its login index or such a row is missing).
void MemoriserLoginServeur(const TypeUtilisateur& ALigne);
uint32_t RetrouverLoginServeur();
// The same search in a given users table.
uint32_t RetrouverLoginServeur(TXiUtilisateur& ATable);

// The exclusive mode of the server's own connection, when it is registered.
bool GestionModeExclusifClient(TRef<IGestionModeExclusifClient>& AGestion);

}  // namespace calvane
