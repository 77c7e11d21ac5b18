#include "application/connexion/ParametresConnexionServiceNTClient.h"

#include <charconv>

#include "foundation/utilisateurs/BaseXiUTI.h"
#include "foundation/formatage/XmlUtilitaire.h"
#include "platform/erreurs/Exception.h"
#include "shared/systeme/ServiceNTQuelm.h"

namespace calvane {

TParametresConnexionServiceNTClient::TParametresConnexionServiceNTClient(
    TRef<IPersistanceParametresApplicatif> APersistance, uint32_t AOptions,
    std::vector<TGestionnaireInvocateursMultiples*> AInvocateurs,
    std::function<bool()> AEstServiceInstalle)
    : FPersistance(std::move(APersistance)),
      FOptions(AOptions),
      FInvocateurs(std::move(AInvocateurs)),
      FEstServiceInstalle(AEstServiceInstalle ? std::move(AEstServiceInstalle)
                                              : [] { return TSingletonServiceNTQuelm::EstInstalle(); }) {
  FMotDePasse.Creer("");
  Lire();
  for (TGestionnaireInvocateursMultiples* invocateurs : FInvocateurs)
    invocateurs->InvocateurDeMethode<void(TEvenementChangementBaseUtilisateurs&)>()->Abonner(
        TGestionnaireEvenement<TEvenementChangementBaseUtilisateurs>::De<
            &TParametresConnexionServiceNTClient::SurChangementBaseUtilisateurs>(this));
}

TParametresConnexionServiceNTClient::~TParametresConnexionServiceNTClient() {
  CesserSuivi();
}

void TParametresConnexionServiceNTClient::CesserSuivi() {
  for (TGestionnaireInvocateursMultiples* invocateurs : FInvocateurs)
    invocateurs->InvocateurDeMethode<void(TEvenementChangementBaseUtilisateurs&)>()->Desabonner(
        TGestionnaireEvenement<TEvenementChangementBaseUtilisateurs>::De<
            &TParametresConnexionServiceNTClient::SurChangementBaseUtilisateurs>(this));
  FInvocateurs.clear();
}

void TParametresConnexionServiceNTClient::SurChangementBaseUtilisateurs(
    TEvenementChangementBaseUtilisateurs& AEvenement) {
  // A service logs in unattended: it must keep the password that the administrator gave the
  // super-user on the data server.
  if (AEvenement.ATable != TypeGenreTableBU::GT_Utilisateur) return;
  TXiUtilisateur* utilisateurs = TableUtilisateurs();
  if (!utilisateurs || !FEstServiceInstalle()) return;
  const uint32_t superUtilisateur = utilisateurs->NumeroSuperUtilisateur;
  if (superUtilisateur == 0 || !utilisateurs->ArticleExiste(superUtilisateur)) return;
  const TypeMotDePasseChiffre& motDePasse = utilisateurs->Donnees(superUtilisateur).MotDePasse;
  if (motDePasse.MemeValeurQue(FMotDePasse)) return;
  FMotDePasse = motDePasse;
  Ecrire();
}

void TParametresConnexionServiceNTClient::Lire() {
  if (!FPersistance) return;
  TNoeudXml section;
  int32_t version = 0;
  bool depuisDefauts = false;
  if (!FPersistance->ChercherElement(kSection, section, version, depuisDefauts) || !section) return;
  std::string texte;
  if (AdresseGeree()) {
    TXmlUtilitaire::GetNoeudTexte(FAdresse, section, "ADRESSEIPSERVEUR");
    TXmlUtilitaire::GetNoeudTexte(FPort, section, "PORTTCPSERVEUR");
  }
  // A value that does not read leaves its default: the administrator types it again.
  try {
    if (!LoginFixe() && TXmlUtilitaire::GetNoeudTexte(texte, section, "LOGIN") && !texte.empty())
      FLogin.DepuisChaine(texte);
  } catch (const Exception&) {
    FLogin = {};
  }
  texte.clear();
  try {
    if (TXmlUtilitaire::GetNoeudTexte(texte, section, "MOTDEPASSE") && !texte.empty())
      FMotDePasse.DepuisChaine(texte);
  } catch (const Exception&) {
    FMotDePasse.Creer("");
  }
}

void TParametresConnexionServiceNTClient::Ecrire() {
  if (!FPersistance) return;
  TNoeudXml section;
  FPersistance->ObtenirElement(kSection, 1, section, true);
  if (AdresseGeree()) {
    TXmlUtilitaire::CreerNoeudTexte(section, "ADRESSEIPSERVEUR", FAdresse);
    TXmlUtilitaire::CreerNoeudTexte(section, "PORTTCPSERVEUR", FPort);
  }
  if (!LoginFixe()) TXmlUtilitaire::CreerNoeudTexte(section, "LOGIN", FLogin.EnChaine());
  TXmlUtilitaire::CreerNoeudTexte(section, "MOTDEPASSE", FMotDePasse.EnChaine());
  FPersistance->Sauver();
}

std::string TParametresConnexionServiceNTClient::GetAdresse() {
  if (!AdresseGeree()) throw Exception("On gère l'adresse du serveur ou pas !!");
  return FAdresse;
}

void TParametresConnexionServiceNTClient::SetAdresse(const std::string& AAdresse) {
  if (!AdresseGeree()) return;
  FAdresse = AAdresse;
  Ecrire();
}

std::string TParametresConnexionServiceNTClient::GetPort() {
  if (!AdresseGeree()) throw Exception("On gère l'adresse du serveur ou pas !!");
  return FPort;
}

void TParametresConnexionServiceNTClient::SetPort(const std::string& APort) {
  if (!AdresseGeree()) return;
  FPort = APort;
  Ecrire();
}

TypeLoginChiffre TParametresConnexionServiceNTClient::GetLogin() {
  if (LoginFixe()) throw Exception("Il est fixe ou pas fixe ?");
  return FLogin;
}

void TParametresConnexionServiceNTClient::SetLogin(const TypeLoginChiffre& ALogin) {
  if (LoginFixe()) return;
  FLogin = ALogin;
  Ecrire();
}

void TParametresConnexionServiceNTClient::SetMotDePasse(const TypeMotDePasseChiffre& AMotDePasse) {
  FMotDePasse = AMotDePasse;
  Ecrire();
}

bool TParametresConnexionServiceNTClient::AdresseServeurConfiguree() {
  if (!AdresseGeree() || FAdresse.empty()) return false;
  int64_t port = 0;
  const auto [fin, erreur] = std::from_chars(FPort.data(), FPort.data() + FPort.size(), port);
  return erreur == std::errc() && fin == FPort.data() + FPort.size() && port != 0;
}

}  // namespace calvane
