#include "transport/decouverte/CommunicationUdp.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <optional>

#include "foundation/objet/ServicesApplication.h"
#include "foundation/texte/ChaineCourte.h"
#include "platform/mainloop/BouclePrincipale.h"
#include "platform/reseau/Resolution.h"

namespace calvane {

namespace {

class TSocketUdpPlateforme : public ISocketUdp {
 public:
  TSocketUdpPlateforme(TBouclePrincipale& ABoucle, TEvenementsSocketUdp AEvenements)
      : FSocket(ABoucle, std::move(AEvenements)) {}
  int Ouvrir(const std::string& AAdresse, uint16_t APort) override {
    return FSocket.Ouvrir(AAdresse, APort);
  }
  bool Envoyer(const std::string& AAdresse, uint16_t APort, std::vector<uint8_t> AOctets) override {
    return FSocket.Envoyer(AAdresse, APort, std::move(AOctets));
  }
  void Fermer() override { FSocket.Fermer(); }
  uint16_t PortLocal() const override { return FSocket.PortLocal(); }

 private:
  TSocketUdp FSocket;
};

std::optional<uint16_t> Port(const std::string& APort) {
  uint16_t port = 0;
  const auto fin = APort.data() + APort.size();
  if (const auto [ptr, erreur] = std::from_chars(APort.data(), fin, port);
      erreur == std::errc() && ptr == fin && !APort.empty())
    return port;
  return PortDeService(APort, "udp");
}

std::string Cle(const std::string& AAdresse, uint16_t APort) {
  return AAdresse + ":" + std::to_string(APort);
}

}  // namespace

TCommunicationUdpClient::TCommunicationUdpClient(TFabriqueSocketUdp AFabrique)
    : TCommunicationIp(TypeDefinitionProtocole::UDP), FFabrique(std::move(AFabrique)) {
  if (!FFabrique)
    FFabrique = [](TEvenementsSocketUdp AEvenements) -> std::unique_ptr<ISocketUdp> {
      TBouclePrincipale* boucle = TServicesApplication::Boucle();
      if (!boucle) throw Exception("Pas de boucle principale pour le socket");
      return std::make_unique<TSocketUdpPlateforme>(*boucle, std::move(AEvenements));
    };
  DefinirOrdresReseauEnveloppes();
  DefinirOrdreReseau(CM_SIGNALER_PRESENCE, "CM_SIGNALER_PRESENCE", 0, 0,
                     [this](const TypeAdresse& AAdresse, const TypeInfosEchange&, uint32_t,
                            const uint8_t*, uint32_t) {
                       if (TypeServeurIP* serveur = Trouver(AAdresse))
                         EnvoyerHostClient(AuDestinataire(serveur->IdentConnexion),
                                           TypeVersionHostClient::VHC_HostClient);
                       return true;
                     });
}

TCommunicationUdpClient::~TCommunicationUdpClient() {
  if (FActif) Desactiver(TypeModeDeconnexionApplicatif::MDA_Aucun, true);
  ArreterMinuteries();
}

void TCommunicationUdpClient::SetPortDistant(const std::string& APort) {
  Vider(true);
  FPortDistant = APort;
  if (FActif) DemanderServeursPresents();
}

bool TCommunicationUdpClient::ActiverCommunication() {
  Vider(true);
  const auto port = Port(FPortLocal);
  if (!port) throw ExceptionConversionPort(FPortLocal);
  TEvenementsSocketUdp evenements;
  evenements.SurDatagramme = [this](const std::string& AAdresse, uint16_t APort,
                                    std::vector<uint8_t> AOctets) {
    ReceptionDatagramme(AAdresse, APort, std::move(AOctets));
  };
  evenements.SurErreur = [this](int ACode) {
    if (FSurErreurSocket) FSurErreurSocket(ACode);
  };
  FSocket = FFabrique(std::move(evenements));
  if (FSocket->Ouvrir(FAdresseLocal, *port) != 0) {
    FSocket.reset();
    throw ExceptionActivation(TypeDefinitionProtocole::UDP, *port, "");
  }
  FActif = true;
  if (TBouclePrincipale* boucle = TServicesApplication::Boucle()) {
    FMinuterieActivite = boucle->DemarrerMinuterie(std::chrono::milliseconds(kIntervalleMs), true,
                                                   [this] { ControlerActivite(); });
    FMinuteriePresence = boucle->DemarrerMinuterie(std::chrono::milliseconds(kIntervalleMs), true,
                                                   [this] { DemanderServeursPresents(); });
  }
  DemanderServeursPresents();
  return true;
}

void TCommunicationUdpClient::ArreterMinuteries() {
  TBouclePrincipale* boucle = TServicesApplication::Boucle();
  for (uint64_t* minuterie : {&FMinuteriePresence, &FMinuterieActivite}) {
    if (*minuterie != 0 && boucle) boucle->ArreterMinuterie(*minuterie);
    *minuterie = 0;
  }
}

void TCommunicationUdpClient::DesactiverCommunication(TypeModeDeconnexionApplicatif AMode) {
  ArreterMinuteries();
  TCommunicationIp::DesactiverCommunication(AMode);
  if (FSocket) FSocket->Fermer();
  Vider(true);
}

void TCommunicationUdpClient::DemanderServeursPresents() {
  std::vector<uint8_t> presence(12, 0);
  presence[0] = static_cast<uint8_t>(FGenreApplication);
  uint8_t longueur = 0;
  char caracteres[10] = {};
  ChaineVersChaineCourteAnsi(FNomApplication, longueur, caracteres, 10);
  presence[1] = longueur;
  std::copy(caracteres, caracteres + 10, presence.begin() + 2);
  try {
    EnvoyerOrdre(EnMultiDiffusion(), CM_DEMANDER_PRESENCE, {std::move(presence)});
  } catch (const std::exception&) {
    // A presence request that cannot leave is asked again at the next tick.
  }
}

void TCommunicationUdpClient::EnvoyerTrame(const TypeInfosEchange& AInfosEchange,
                                           std::vector<uint8_t> ATrame) {
  if (!FSocket) return;
  switch (AInfosEchange.Genre) {
    case TypeGenreEchange::GE_TousConnectes: {
      std::vector<const TypeServeurIP*> serveurs;
      for (const auto& [ident, serveur] : FServeurs) serveurs.push_back(serveur.get());
      std::sort(serveurs.begin(), serveurs.end(),
                [](const TypeServeurIP* AUn, const TypeServeurIP* AAutre) {
                  const auto a = AnalyserAdresseIPv4(AUn->Adresse),
                             b = AnalyserAdresseIPv4(AAutre->Adresse);
                  return std::make_pair(a.value_or(0), AUn->PortUdp) <
                         std::make_pair(b.value_or(0), AAutre->PortUdp);
                });
      for (const TypeServeurIP* serveur : serveurs)
        FSocket->Envoyer(serveur->Adresse, serveur->PortUdp, ATrame);
      break;
    }
    case TypeGenreEchange::GE_Unique:
      if (const TypeServeurIP* serveur = Serveur(AInfosEchange.IdentConnexion))
        FSocket->Envoyer(serveur->Adresse, serveur->PortUdp, std::move(ATrame));
      break;
    case TypeGenreEchange::GE_Diffusion:
      if (const auto port = Port(FPortDistant))
        FSocket->Envoyer("255.255.255.255", *port, std::move(ATrame));
      break;
    default:
      break;
  }
}

void TCommunicationUdpClient::ReceptionDatagramme(const std::string& AAdresse, uint16_t APort,
                                                  std::vector<uint8_t> AOctets) {
  if (FSocket && APort == FSocket->PortLocal()) {
    bool propre = AAdresse == "127.0.0.1";
    if (!propre) {
      int code = 0;
      const auto adresse = AnalyserAdresseIPv4(AAdresse);
      const std::vector<uint32_t> locales = AdressesIPv4(NomHoteMachine(code));
      propre = adresse && std::find(locales.begin(), locales.end(), *adresse) != locales.end();
    }
    if (propre) return;  // our own broadcast
  }
  if (!FActif || AOctets.empty()) return;
  TypeServeurIP* serveur = TrouverOuCreer(AAdresse, APort);
  if (!serveur) return;
  serveur->Buffer.Put(std::move(AOctets));
  // The row may go while its frames are handled (a disconnection, a foreign
  // description): decode from a buffer of our own.
  TBufferDynamique buffer = std::move(serveur->Buffer);
  serveur->Buffer = TBufferDynamique();
  TraiterReception(buffer, Cle(AAdresse, APort), TypeInfosFluxDonnees{});
  if (TypeServeurIP* reste = Trouver(Cle(AAdresse, APort))) reste->Buffer = std::move(buffer);
}

TypeServeurIP* TCommunicationUdpClient::Trouver(const TypeAdresse& AAdresse) {
  for (auto& [ident, serveur] : FServeurs)
    if (Cle(serveur->Adresse, serveur->PortUdp) == AAdresse) return serveur.get();
  return nullptr;
}

TypeServeurIP* TCommunicationUdpClient::TrouverOuCreer(const std::string& AAdresse,
                                                       uint16_t APort) {
  if (TypeServeurIP* serveur = Trouver(Cle(AAdresse, APort))) {
    serveur->CompteurActivite = 3;
    return serveur;
  }
  if (FSurDemandeCreationInfosDistant && !FSurDemandeCreationInfosDistant(Cle(AAdresse, APort)))
    return nullptr;
  auto serveur = std::make_unique<TypeServeurIP>();
  serveur->Adresse = AAdresse;
  serveur->PortUdp = APort;
  serveur->IdentConnexion = FProchainIdent++;
  TypeServeurIP* resultat = serveur.get();
  FServeurs[resultat->IdentConnexion] = std::move(serveur);
  Changement();
  return resultat;
}

bool TCommunicationUdpClient::DescriptionAttendue(const TEnvoiHostServeur& AHote) const {
  const bool produit = FProduitsCompatibles.empty()
                           ? AHote.FGenreProduit == FGenreProduit
                           : std::find(FProduitsCompatibles.begin(), FProduitsCompatibles.end(),
                                       AHote.FGenreProduit) != FProduitsCompatibles.end();
  if (!produit || AHote.FGenreProduit == PQS_NONASSIGNE) return false;
  const std::vector<uint8_t>& attendue = FVersionAttendue.Numeros;
  const std::vector<uint8_t>& recue = AHote.FVersion.Numeros;
  return recue.size() >= attendue.size() &&
         std::equal(attendue.begin(), attendue.end(), recue.begin());
}

bool TCommunicationUdpClient::RecevoirHost(const TypeAdresse& AAdresse, const TypeInfosEchange&,
                                           const uint8_t* AOctets, uint32_t ATaille) {
  TypeServeurIP* serveur = Trouver(AAdresse);
  if (!serveur) return true;
  TEnvoiHostServeur hote;
  TypeVersionHostServeur version{};
  if (!hote.Deserialiser(std::vector<uint8_t>(AOctets, AOctets + ATaille), version) ||
      !DescriptionAttendue(hote)) {
    // Whatever answers on the port is not a data server of ours.
    Supprimer(serveur->IdentConnexion, true);
    return true;
  }
  serveur->NomFichier = hote.FNomFichier;
  serveur->IdentBase = hote.FIdentifiantBase;
  serveur->Hote = hote.FHost;
  serveur->VersionBase = hote.FVersion;
  serveur->StrVersion = hote.FStrVersion;
  serveur->PortTCPEcoute = hote.FPortTCP;
  serveur->GenreProduit = hote.FGenreProduit;
  serveur->Visible = true;
  const bool resultat = !FOnReceptionHostServeur ||
                        FOnReceptionHostServeur(*this, serveur->IdentConnexion, AAdresse, hote);
  Changement();
  return resultat;
}

bool TCommunicationUdpClient::RecevoirDeconnexion(const TypeAdresse& AAdresse,
                                                  const TypeInfosEchange&, const uint8_t*,
                                                  uint32_t) {
  if (TypeServeurIP* serveur = Trouver(AAdresse)) Supprimer(serveur->IdentConnexion, true);
  return false;
}

void TCommunicationUdpClient::ControlerActivite() {
  std::vector<int32_t> idents;
  for (const auto& [ident, serveur] : FServeurs) idents.push_back(ident);
  for (int32_t ident : idents) {
    TypeServeurIP& serveur = *FServeurs.at(ident);
    if (serveur.CompteurActivite > 0)
      --serveur.CompteurActivite;
    else
      Supprimer(ident, true);
  }
}

void TCommunicationUdpClient::Supprimer(int32_t AIdent, bool AEvenement) {
  const auto ligne = FServeurs.find(AIdent);
  if (ligne == FServeurs.end()) return;
  if (FSurSuppressionInfosDistant) FSurSuppressionInfosDistant(AIdent, 0);
  FServeurs.erase(AIdent);
  if (AEvenement) Changement();
}

void TCommunicationUdpClient::Vider(bool AEvenement) {
  while (!FServeurs.empty()) Supprimer(FServeurs.begin()->first, false);
  if (AEvenement) Changement();
}

void TCommunicationUdpClient::Changement() {
  if (FSurChangementServeursPresents) FSurChangementServeursPresents(*this);
}

std::vector<const TypeServeurIP*> TCommunicationUdpClient::ServeursPresents() const {
  std::vector<const TypeServeurIP*> serveurs;
  for (const auto& [ident, serveur] : FServeurs) serveurs.push_back(serveur.get());
  std::stable_sort(serveurs.begin(), serveurs.end(),
                   [](const TypeServeurIP* AUn, const TypeServeurIP* AAutre) {
                     if (AUn->Visible != AAutre->Visible) return AUn->Visible;
                     return AUn->NomFichier < AAutre->NomFichier;
                   });
  return serveurs;
}

const TypeServeurIP* TCommunicationUdpClient::Serveur(int32_t AIdentConnexion) const {
  const auto ligne = FServeurs.find(AIdentConnexion);
  return ligne == FServeurs.end() ? nullptr : ligne->second.get();
}

}  // namespace calvane
