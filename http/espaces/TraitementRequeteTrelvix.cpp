#include "http/espaces/TraitementRequeteTrelvix.h"

#include "foundation/objet/DictionnaireExtensions.h"
#include "foundation/texte/ChaineRessource.h"
#include "http/blacklist/BlackListServeurHttp.h"
#include "http/cas/ParametresRequeteCas.h"
#include "http/espaces/I_GestionParametresENT.h"
#include "http/espaces/I_GestionPublicationServeurHttpEspaces.h"
#include "http/espaces/I_GestionPublicationServeurHttpEspacesMrv.h"
#include "http/espaces/I_OptionsProduitEspaces.h"
#include "http/espaces/SessionErreur.h"
#include "http/routeur/AiguillageTraitementRequeteHttp.h"

namespace calvane {

namespace {

constexpr TChaineRessource KRessourceEstUnProxy{"TraitementRequeteTrelvix_SEstUnProxy", 72500,
                                                "est un proxy"};

}  // namespace

void TTraitementRequeteTrelvix::DeclarerChaines() {
  static constexpr TChaineRessource kChaines[] = {KRessourceEstUnProxy};
  DeclarerChainesRessources(kChaines);
}

bool TTraitementRequeteTrelvix::EspacesPublies() {
  TRef<IGestionPublicationServeurHttpEspaces> publication =
      TSingletonDictionnaireExtensions::Extension<IGestionPublicationServeurHttpEspaces>();
  return publication && publication->GetEstPublie();
}

bool TTraitementRequeteTrelvix::VerifierBlacklist(IConnexionHttp& AConnexion) {
  TRef<IBlackListServeurHttp> blacklist =
      TSingletonDictionnaireExtensions::Extension<IBlackListServeurHttp>();
  if (!blacklist) return true;
  TRef<IProxysInterditsServeurHttp> proxys = Interroger<IProxysInterditsServeurHttp>(blacklist);
  if (proxys && proxys->EstProxyInterdit(AConnexion)) {
    AConnexion.GetSuivi().Erreur = ChaineRessource(KRessourceEstUnProxy);
    if (AConnexion.GetVerbe() == HTTP_VERB::HttpVerbPOST)
      AConnexion.SetTexteReponse(
          TSessionErreur::RenvoyerErreur(TypeHttpErreurRequete::HttpErreurRequete_AccesProxy));
    else
      AConnexion.SetTexteReponse(
          "Vous accédez au site en utilisant un proxy public interdit par le serveur!");
    return false;
  }
  if (!blacklist->EstBlackListe(AConnexion)) return true;
  AConnexion.GetSuivi().Erreur = "en blacklist";
  if (AConnexion.GetVerbe() == HTTP_VERB::HttpVerbPOST)
    AConnexion.SetTexteReponse(
        TSessionErreur::RenvoyerErreur(TypeHttpErreurRequete::HttpErreurRequete_BlackList));
  else
    AConnexion.SetTexteReponse("Votre adresse IP est provisoirement suspendue!");
  return false;
}

bool TTraitementRequeteTrelvix::VerifierAuthentificationCAS(IConnexionHttp& AConnexion) {
  TRef<IGestionPublicationServeurHttpEspacesMrv> publication =
      GetGestionPublicationServeurHttpEspacesMrv();
  TRef<IClientCas> client = publication ? publication->GetClientCas() : nullptr;
  TRef<IOptionsProduitEspaces> options =
      TSingletonDictionnaireExtensions::Extension<IOptionsProduitEspaces>();
  if (options && options->Option("ActiverServeurBrisquel")) {
    if (!AConnexion.GetParametre("jeton").empty() || !client) return true;
    return !client->RedirigerVersServeurCasSiNecessaire(
        AConnexion, "CALVANE, Logiciel de gestion de vie scolaire.");
  }
  TRef<IGestionParametresENT> ent =
      TSingletonDictionnaireExtensions::Extension<IGestionParametresENT>();
  TypeParamAuthCas cas = ent ? ent->GetParamAuthCas() : TypeParamAuthCas{};
  if (!client || !cas.ActiverAuth) return true;
  if (cas.LoginDirect && AConnexion.GetParametre("login") == "true") return true;

  if (!AConnexion.GetParametre("ticket").empty() || client->EstUnePageDeTest(AConnexion)) {
    std::string identifiant, message, service;
    uint32_t genreEspace = 0;
    bool valide = client->TraiterRequeteTRV(AConnexion, identifiant, message, genreEspace, service);
    bool doubleAuth = message.starts_with("doubleauth");
    if (valide && (!identifiant.empty() || doubleAuth)) {
      // The identifier is one value of the query whatever it holds.
      std::string requete = AConnexion.GetChaineParametres();
      if (ExisteDesParamsApresSuppressionDuParametre(requete, "ticket"))
        requete += "&identifiant=" + EncoderParametreUrl(identifiant);
      else
        requete = "?identifiant=" + EncoderParametreUrl(identifiant);
      if (doubleAuth) requete += "&" + message;
      std::string chemin;
      try {
        chemin = "/" + publication->UrlPageEspace(genreEspace);
      } catch (const std::exception&) {
        chemin = AConnexion.GetCheminSansPrefixe();
      }
      std::string base = client->UrlClientCas();
      std::string url;
      if (!ConcatenerUrl(base, chemin + requete, url)) url = base + chemin + requete;
      AConnexion.RedirigerTemporaire(url);
    } else {
      AConnexion.SetTexteReponse(message);
    }
    return false;
  }

  std::string identifiant = AConnexion.GetParametre("identifiant");
  if (identifiant == "doubleauth") return true;
  if (!identifiant.empty() && JetonConnexionValide(identifiant)) return true;
  std::string requete = AConnexion.GetChaineParametres();
  ExisteDesParamsApresSuppressionDuParametre(requete, "doubleauth");
  bool reste = ExisteDesParamsApresSuppressionDuParametre(requete, "identifiant");
  std::string service =
      RetirerParametresUrl(AConnexion.GetCheminSansPrefixe()) + (reste ? requete : "");
  AConnexion.RedirigerTemporaire(cas.GetUrlAuthServeurCas(service));
  return false;
}

}  // namespace calvane
