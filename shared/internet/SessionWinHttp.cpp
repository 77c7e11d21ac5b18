#include "shared/internet/SessionWinHttp.h"

#include <filesystem>
#include <memory>

#include "foundation/objet/ClasseFinalisable.h"
#include "foundation/texte/Format.h"
#include "platform/processus/Processus.h"
#include "platform/threads/ExecuteurRequetesHttp.h"

namespace calvane {

namespace {

// Our request layer's own codes, in the numbering that the messages use.
const char* TexteCode(uint32_t ACode) {
  switch (ACode) {
    case 12002:
      return "Le délai d'attente de l'opération est dépassé.";
    case 12005:
      return "L'adresse n'est pas valide.";
    case 12007:
      return "Le nom du serveur n'a pas pu être résolu.";
    case 12029:
      return "La connexion avec le serveur n'a pas pu être établie.";
    case 12030:
      return "La connexion avec le serveur a été interrompue.";
    case 12044:
      return "Le serveur demande un certificat client.";
    case 12152:
      return "La réponse du serveur n'est pas valide.";
    case 12153:
      return "Entête HTTP invalide.";
    case 12175:
      return "Le certificat du serveur n'a pas pu être vérifié.";
    case 12178:
      return "Auncun proxy n'a pu être localisé pour l'URL spécifiée.";
    case 12185:
      return "Le contexte pour le certificat SSL client ne dispose pas d'une clé privée associée.";
    case 12186:
      return "L'application n'a pas les privilèges requis pour accéder à la clé privée associée au "
             "certificat client.";
    default:
      return "Erreur non précisée.";
  }
}

struct TEtatSessions {
  TypeInfoProxyHttp InfoProxy;
  std::vector<TRef<IAbonneReinitWinhttp>> Abonnes;
  std::unique_ptr<TExecuteurRequetesHttp> Executeur;
};

TEtatSessions*& Etat() {
  static TEtatSessions* etat = nullptr;
  return etat;
}

TEtatSessions& EtatCree() {
  if (!Etat()) {
    Etat() = new TEtatSessions;
    TClasseFinalisable::EnregistrerPourFinalisation(&TSingletonSessionWinHttp::Finaliser);
  }
  return *Etat();
}

}  // namespace

std::string MessageErreurWinhttp(uint32_t ACode) {
  if (ACode == 0) return "Échec de la requête http";
  return Formater("Échec de la requête http (0x%0:.8x) : %1:s", {ACode, TexteCode(ACode)});
}

TypeInfoProxyHttp TSingletonSessionWinHttp::InfoProxy() {
  return Etat() ? Etat()->InfoProxy : TypeInfoProxyHttp{};
}

void TSingletonSessionWinHttp::Reinitialiser(const TypeInfoProxyHttp& AInfoProxy) {
  TEtatSessions& etat = EtatCree();
  etat.InfoProxy = AInfoProxy;
  const auto abonnes = etat.Abonnes;
  for (const auto& abonne : abonnes) {
    try {
      abonne->SurReinitParamWinhttp();
    } catch (...) {
    }
  }
}

void TSingletonSessionWinHttp::AbonnerPourReinit(TRef<IAbonneReinitWinhttp> AAbonne) {
  if (AAbonne) EtatCree().Abonnes.push_back(std::move(AAbonne));
}

void TSingletonSessionWinHttp::DesabonnerPourReinit(const TRef<IAbonneReinitWinhttp>& AAbonne) {
  if (!Etat()) return;
  auto& abonnes = Etat()->Abonnes;
  std::erase(abonnes, AAbonne);
}

std::string TSingletonSessionWinHttp::AgentUtilisateur() {
  return std::filesystem::path(CheminExecutable()).stem().string();
}

TExecuteurRequetesHttp& TSingletonSessionWinHttp::Executeur() {
  TEtatSessions& etat = EtatCree();
  if (!etat.Executeur) etat.Executeur = std::make_unique<TExecuteurRequetesHttp>();
  return *etat.Executeur;
}

void TSingletonSessionWinHttp::Finaliser() {
  delete Etat();
  Etat() = nullptr;
}

}  // namespace calvane
