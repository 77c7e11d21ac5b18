/*
 * Runs the client end of the TCP link: it opens a socket built by a factory, feeds the received
 * bytes to the base's dispatch, queues what the socket can't take yet and emits a heartbeat when
 * sending goes quiet. ActiverCommunication comes first; the socket's callbacks then drive the
 * rest, and DesactiverCommunication undoes the connection's state. FGeneration ties callbacks to
 * the socket they were made for, and FConnecte decides whether frames leave and who announces a
 * disconnection. Login exchanges share FMasqueCryptage, so identification must precede
 * authentication. Synchronous orders pump the main loop until a reply, an abandonment or the
 * loop's end.
 */
#include "transport/communication/CommunicationTcp.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstring>

#include "foundation/objet/ServicesApplication.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/Flux.h"
#include "foundation/texte/ChaineCourte.h"
#include "foundation/texte/Format.h"
#include "platform/aleatoire/OctetsAleatoires.h"
#include "platform/mainloop/BouclePrincipale.h"
#include "platform/reseau/Resolution.h"
#include "transport/chiffrement/ChiffreurClientServeur.h"
#include "transport/communication/EntierTrame.h"
#include "transport/communication/TraceReseau.h"

namespace calvane {

namespace {

// Adapts the platform socket to ISocketClientTcp, the interface through which the client sees its
// socket, so that a factory given to the constructor can supply another implementation.
class TSocketPlateforme : public ISocketClientTcp {
 public:
  TSocketPlateforme(TBouclePrincipale& ABoucle, TEvenementsSocketClientTcp AEvenements)
      : FSocket(ABoucle, std::move(AEvenements)) {}
  void Connecter(const std::string& AHote, uint16_t APort) override {
    FSocket.Connecter(AHote, APort);
  }
  size_t Envoyer(const uint8_t* AOctets, size_t ATaille) override {
    return FSocket.Envoyer(AOctets, ATaille);
  }
  void Fermer() override { FSocket.Fermer(); }
  bool Connecte() const override { return FSocket.Connecte(); }
  uint16_t PortLocal() const override { return FSocket.PortLocal(); }
  std::string AdresseDistante() const override { return FSocket.AdresseDistante(); }

 private:
  TSocketClientTcp FSocket;
};

uint8_t Aleatoire() {
  uint8_t octet = 0;
  RemplirOctetsAleatoires(&octet, 1);
  return octet;
}

// A random number in 0..AMax without bias.
uint32_t AleatoireJusqua(uint32_t AMax) {
  const uint32_t etendue = AMax + 1;
  // Bytes from limite upward are drawn again, because keeping them would favour the low
  // remainders. With AMax = 30, etendue is 31 and limite is 248: 248 to 255 are rejected and each
  // result has exactly 8 source bytes. AMax must not exceed 255, since a single byte is drawn.
  const uint32_t limite = 256 - 256 % etendue;
  for (;;) {
    const uint8_t octet = Aleatoire();
    if (octet < limite) return octet % etendue;
  }
}

}  // namespace

TCommunicationTcpClient::TCommunicationTcpClient(TFabriqueSocketClientTcp AFabrique)
    : TCommunicationIp(TypeDefinitionProtocole::TCP), FFabrique(std::move(AFabrique)) {
  // The default factory looks up the main loop when it is called, not here, so a client can be
  // constructed before the loop exists; its absence then raises the exception at activation.
  if (!FFabrique)
    FFabrique = [](TEvenementsSocketClientTcp AEvenements) -> std::unique_ptr<ISocketClientTcp> {
      TBouclePrincipale* boucle = TServicesApplication::Boucle();
      if (!boucle) throw Exception("Pas de boucle principale pour le socket");
      return std::make_unique<TSocketPlateforme>(*boucle, std::move(AEvenements));
    };
  DefinirOrdresReseauEnveloppes();
  // RecevoirIdentConnexion reads the first 8 bytes without checking the size and relies on this
  // minimum; the third and fourth integers are optional, hence the maximum of 16.
  DefinirOrdreReseau(
      CM_ENVOYER_IDENT_CONNEXION, "CM_ENVOYER_IDENT_CONNEXION", 8, 16,
      [this](const TypeAdresse&, const TypeInfosEchange& AInfos, uint32_t, const uint8_t* AOctets,
             uint32_t ATaille) { return RecevoirIdentConnexion(AInfos, AOctets, ATaille); });
  // Builds the handler for either end of a request. The returned lambda copies ADebut, since the
  // call that created it is over by the time an order arrives.
  const auto requete = [this](bool ADebut) {
    return [this, ADebut](const TypeAdresse&, const TypeInfosEchange&, uint32_t,
                          const uint8_t* AOctets, uint32_t ATaille) {
      // Only a 4-byte payload names the emitter; a shorter one gives 0.
      const int32_t emetteur = ATaille == 4 ? LireIntegerTrame(AOctets) : 0;
      const auto& evenement = ADebut ? FOnReceptionDebutRequete : FOnReceptionFinRequete;
      if (evenement) evenement(emetteur);
      return true;
    };
  };
  DefinirOrdreReseau(CM_DEBUT_REQUETE, "CM_DEBUT_REQUETE", 0, 4, requete(true));
  DefinirOrdreReseau(CM_FIN_REQUETE, "CM_FIN_REQUETE", 0, 4, requete(false));
  DefinirOrdreReseau(CM_REPONDRE_TRAITEMENT_LONG, "CM_REPONDRE_TRAITEMENT_LONG", 1, 1,
                     [this](const TypeAdresse&, const TypeInfosEchange&, uint32_t,
                            const uint8_t* AOctets, uint32_t) {
                       // The answer is stored before the wait is released, so the caller of
                       // EnvoyerOrdreSynchrone finds it on return. A true result there means that
                       // a reply came; this field says whether the reply was yes.
                       FTraitementLongAccepte = AOctets[0] != 0;
                       ValiderOrdreSynchrone();
                       return true;
                     });
  DefinirOrdreReseau(CM_TRAITEMENT_LONG_MODIFIE, "CM_TRAITEMENT_LONG_MODIFIE", 403, 403,
                     [this](const TypeAdresse&, const TypeInfosEchange&, uint32_t,
                            const uint8_t* AOctets, uint32_t) {
                       SetTraitementLongEnCours(AOctets[0] != 0, TypeGenreProcess::GP_Serveur, 0);
                       return true;
                     });
}

TCommunicationTcpClient::~TCommunicationTcpClient() {
  // Whoever listens may be gone already: a closing at destruction tells nobody.
  FSurDeconnexion = nullptr;
  FSurMauvaisFormatEchangeDonnees = nullptr;
  // The object is still of this class here, so virtual calls made during the deactivation reach
  // its overrides; from the base destructor they no longer would.
  if (FActif) Desactiver(TypeModeDeconnexionApplicatif::MDA_Aucun, true);
  ArreterKeepAlive();
}

bool TCommunicationTcpClient::ActiverCommunication() {
  std::string adresse = FAdresseDistant;
  adresse.erase(std::remove(adresse.begin(), adresse.end(), ' '), adresse.end());
  uint16_t port = 0;
  const auto fin = FPortDistant.data() + FPortDistant.size();
  // The port counts as a number only if the whole text converts and fits 16 bits: "8080" gives
  // 8080, while "http", "80a" and "70000" fall through to the service lookup, which throws if it
  // finds nothing.
  if (const auto [ptr, erreur] = std::from_chars(FPortDistant.data(), fin, port);
      erreur != std::errc() || ptr != fin || FPortDistant.empty()) {
    const auto service = PortDeService(FPortDistant, "tcp");
    if (!service) throw ExceptionConversionPort(FPortDistant);
    port = *service;
  }
  // Zero marks the identifiers as not yet assigned, so the first non-zero connection identifier
  // received is not mistaken for a repeat.
  FIdentConnexionDirecte = 0;
  FIdentConnexionServeurDonnees = 0;
  // Each callback keeps the generation current at its creation and does nothing once FGeneration
  // has moved on. Events still pending from a closed socket therefore can't touch the state of the
  // next one.
  const uint64_t generation = ++FGeneration;
  TEvenementsSocketClientTcp evenements;
  evenements.SurConnexion = [this, generation] {
    if (generation == FGeneration) ConnexionSocket();
  };
  evenements.SurDonnees = [this, generation](std::vector<uint8_t> AOctets) {
    if (generation == FGeneration) ReceptionSocket(std::move(AOctets));
  };
  evenements.SurEcriture = [this, generation] {
    if (generation == FGeneration) EcritureSocket();
  };
  evenements.SurErreur = [this, generation](int ACode, TypeEvenementErreurSocket AEvenement) {
    if (generation != FGeneration || !FSocketValide) return;
    TraceReseau().Tracer("Erreur de socket " + std::to_string(ACode), kNiveauTraceSocket);
    if (FSurErreurSocket) FSurErreurSocket(ACode, AEvenement);
  };
  evenements.SurFermeture = [this, generation] {
    if (generation == FGeneration) DeconnexionSocket();
  };
  FSocket = FFabrique(std::move(evenements));
  // Set before Connecter so that an error raised by the connection attempt itself gets past the
  // test in SurErreur.
  FSocketValide = true;
  FSocket->Connecter(adresse, port);
  FActif = true;
  return true;
}

void TCommunicationTcpClient::ConnexionSocket() {
  const std::string distante = FSocket->AdresseDistante();
  // A TCP connection to a port of the same machine can end up joined to itself when the system
  // picks the target port as the source port. Equal ports are merely a hint, so the remote address
  // must also be a loopback one or one of the machine's own.
  if (std::to_string(FSocket->PortLocal()) == FPortDistant) {
    bool locale = distante.rfind("127.", 0) == 0;
    if (!locale) {
      int code = 0;
      const auto adresse = AnalyserAdresseIPv4(distante);
      const std::vector<uint32_t> locales = AdressesIPv4(NomHoteMachine(code));
      locale = adresse && std::find(locales.begin(), locales.end(), *adresse) != locales.end();
    }
    if (locale) {  // connected to itself
      // Raised before Fermer so that the closing event is ignored. FConnecte is still false, so
      // neither FSurConnexion nor FSurDeconnexion is called for this attempt.
      ++FGeneration;
      FSocket->Fermer();
      return;
    }
  }
  FConnecte = true;
  TraceReseau().Tracer("Connecté à " + distante, kNiveauTraceSocket);
  // The direct identifier is still 0 at this point; it arrives later, through
  // RecevoirIdentConnexion.
  if (FSurConnexion) FSurConnexion(*this, FIdentConnexionDirecte, 0);
  RedemarrerKeepAlive();
}

void TCommunicationTcpClient::DeconnexionSocket() {
  // Cleared before Desactiver so that DesactiverCommunication sees no live link and stays silent;
  // the notification at the end of this method is then the single one for a closing by the peer.
  FConnecte = false;
  TraceReseau().Tracer("Déconnecté", kNiveauTraceSocket);
  // A frame begun and never ended is a frame lost: it is said before the buffer goes.
  if (!FBufferReception.EstVide())
    TCommunicationIp::SignalerMauvaisFormat(
        FSocket ? FSocket->AdresseDistante() : std::string(), "",
        Formater("Trame incomplète à la déconnexion (%d octets reçus)",
                 {static_cast<uint32_t>(FBufferReception.GetSize())}));
  if (FActif) Desactiver(TypeModeDeconnexionApplicatif::MDA_Aucun, true);
  if (FSurDeconnexion) FSurDeconnexion(*this, FIdentConnexionDirecte, 0);
}

void TCommunicationTcpClient::ReceptionSocket(std::vector<uint8_t> AOctets) {
  // Bytes are appended because a frame may span several receptions; an incomplete tail waits in
  // the buffer for the next call.
  FBufferReception.Put(std::move(AOctets));
  try {
    TraiterReception(FBufferReception, FSocket ? FSocket->AdresseDistante() : std::string(),
                     FInfosFluxDonnees);
  } catch (const std::bad_alloc&) {
    throw;
  } catch (const std::exception& e) {
    // An exception from decoding or from a handler condemns the link. The base version is called
    // directly because this class's override deactivates first, whereas here the report precedes
    // the closing.
    TCommunicationIp::SignalerMauvaisFormat(FSocket ? FSocket->AdresseDistante() : std::string(),
                                            "", e.what());
    FermerSocket(TypeModeDeconnexionApplicatif::MDA_Aucun);
  }
}

// Drains the backlog, either when the socket becomes writable or when EnvoyerTrame finds earlier
// bytes still queued. The heartbeat delay restarts afterwards, as for any emission.
void TCommunicationTcpClient::EcritureSocket() {
  ArreterKeepAlive();
  if (FSocket && FConnecte)
    FBufferEmission.EcrireSocket([this](const uint8_t* AOctets, int ATaille) {
      return static_cast<int>(FSocket->Envoyer(AOctets, static_cast<size_t>(ATaille)));
    });
  RedemarrerKeepAlive();
}

void TCommunicationTcpClient::FermerSocket(TypeModeDeconnexionApplicatif AMode) {
  Desactiver(AMode, false);
}

void TCommunicationTcpClient::DesactiverCommunication(TypeModeDeconnexionApplicatif AMode) {
  // A link this side closes is a disconnection as much as one the peer closes: both are told.
  const bool connecte = FConnecte;
  TCommunicationIp::DesactiverCommunication(AMode);
  ArreterKeepAlive();
  FTraitementLongEnCours = false;
  if (FSocket) FSocket->Fermer();
  // From here on, callbacks made for the closed socket are stale and ignored.
  ++FGeneration;
  FSocketValide = false;
  FConnecte = false;
  // Both buffers are emptied because leftovers of this connection would corrupt the frame stream
  // of the next.
  FBufferEmission.Clear();
  FBufferReception.Clear();
  FInfosFluxDonnees.Reinitialiser();
  // Releases a caller blocked in EnvoyerOrdreSynchrone, whose reply can no longer come; it gets
  // false without waiting for its delay.
  AbandonnerOrdreSynchrone();
  if (connecte && FSurDeconnexion) FSurDeconnexion(*this, FIdentConnexionDirecte, 0);
}

void TCommunicationTcpClient::EnvoyerTrame(const TypeInfosEchange& AInfosEchange,
                                           std::vector<uint8_t> ATrame) {
  // The client has a single link, so a frame addressed to anything but one connection is dropped.
  if (AInfosEchange.Genre != TypeGenreEchange::GE_Unique) return;
  const std::vector<uint8_t> trame = AppliquerFormatEmission(FInfosFluxDonnees, std::move(ATrame));
  ArreterKeepAlive();
  size_t envoyes = 0;
  if (!FSocket || !FConnecte) {
    // Without a connection the frame is dropped, and a synchronous order being waited for fails at
    // once.
    AbandonnerOrdreSynchrone();
    RedemarrerKeepAlive();
    return;
  }
  // Direct sending is allowed only with an empty backlog; otherwise the new frame would overtake
  // older bytes. With a backlog, envoyes stays 0 and the whole frame is queued behind it.
  if (FBufferEmission.EstVide()) {
    while (envoyes < trame.size()) {
      const size_t morceau = std::min<size_t>(1024, trame.size() - envoyes);
      const size_t pris = FSocket->Envoyer(trame.data() + envoyes, morceau);
      envoyes += pris;
      // A partial acceptance means the socket is full. For a 2500-byte frame, if the first 1024
      // bytes pass and then 500 of the next 1024, envoyes is 1524 and the remaining 976 go to the
      // backlog.
      if (pris < morceau) break;
    }
  } else {
    EcritureSocket();
  }
  if (envoyes < trame.size()) {
    FBufferEmission.Put(trame.data() + envoyes, trame.size() - envoyes);
    // Caps the memory held for a peer that stops reading: a backlog above one maximum frame closes
    // the link. The keep-alive is not rearmed on that path.
    if (FBufferEmission.GetSize() > static_cast<size_t>(kTailleMaxTrame)) {
      FermerSocket(TypeModeDeconnexionApplicatif::MDA_Aucun);
      return;
    }
  }
  RedemarrerKeepAlive();
}

void TCommunicationTcpClient::SignalerMauvaisFormat(const TypeAdresse& AAdresse,
                                                    const std::string& AIdentiteMachine,
                                                    const std::string& ARaison) {
  // The link is brought down before the report, so listeners are told once the client is already
  // inactive.
  Desactiver(TypeModeDeconnexionApplicatif::MDA_Aucun, true);
  TCommunicationIp::SignalerMauvaisFormat(AAdresse, AIdentiteMachine, ARaison);
}

void TCommunicationTcpClient::SendHeartBeat() {
  EnvoyerOrdre(DuClientOuAuClient(0), 0);
}

void TCommunicationTcpClient::RedemarrerKeepAlive() {
  ArreterKeepAlive();
  TBouclePrincipale* boucle = TServicesApplication::Boucle();
  if (!FKeepAlive || !FConnecte || !boucle) return;
  // The timer fires once, 60 seconds after the last emission; receptions don't postpone it. The
  // identifier is zeroed first because the timer has expired and must not be stopped again.
  // Sending the heartbeat goes through EnvoyerTrame, which arms the next one.
  FMinuterieKeepAlive = boucle->DemarrerMinuterie(std::chrono::milliseconds(60000), false, [this] {
    FMinuterieKeepAlive = 0;
    SendHeartBeat();
  });
}

void TCommunicationTcpClient::ArreterKeepAlive() {
  if (FMinuterieKeepAlive == 0) return;
  if (TBouclePrincipale* boucle = TServicesApplication::Boucle())
    boucle->ArreterMinuterie(FMinuterieKeepAlive);
  FMinuterieKeepAlive = 0;
}

bool TCommunicationTcpClient::SetTraitementLongEnCours(bool AValeur, TypeGenreProcess AGenre,
                                                       int32_t AIdentConnexion) {
  // Server and client each have their own flag. Another kind of process changes nothing, notifies
  // nobody and returns false; for these two, listeners are called even if the value is unchanged.
  if (AGenre == TypeGenreProcess::GP_Serveur)
    FTraitementLongEnCoursServeur = AValeur;
  else if (AGenre == TypeGenreProcess::GP_Client)
    FTraitementLongEnCours = AValeur;
  else
    return false;
  if (FOnChangementTraitementLongEnCours)
    FOnChangementTraitementLongEnCours(*this, AValeur, AGenre, AIdentConnexion);
  return true;
}

bool TCommunicationTcpClient::RecevoirIdentConnexion(const TypeInfosEchange& AInfos,
                                                     const uint8_t* AOctets, uint32_t ATaille) {
  const int32_t local = LireIntegerTrame(AOctets);
  const int32_t connexion = LireIntegerTrame(AOctets + 4);
  // Shorter payloads get defaults: with 8 bytes, serveur equals connexion and quatrieme is 0; with
  // 12, serveur is read and quatrieme stays 0.
  const int32_t serveur = ATaille >= 12 ? LireIntegerTrame(AOctets + 8) : connexion;
  const int32_t quatrieme = ATaille >= 16 ? LireIntegerTrame(AOctets + 12) : 0;
  // A local identifier of 0 designates this client's own connection. A repeat of the known
  // identifier refreshes the server's one and stops there, so the events and the client
  // description are not issued twice.
  if (local == 0) {
    FIdentConnexionServeurDonnees = serveur;
    if (connexion == FIdentConnexionDirecte) return true;
    FIdentConnexionDirecte = AInfos.IdentConnexion;
  }
  if (FSurAffectationIdentConnexion) FSurAffectationIdentConnexion(local, connexion);
  if (FSurCommunicationPrete) FSurCommunicationPrete(local, connexion, serveur, quatrieme);
  if (local == 0) EnvoyerHostClient(DuClientOuAuClient(0), TypeVersionHostClient::VHC_HostClient);
  return true;
}

void TCommunicationTcpClient::DemanderLogin(uint32_t AIdentServeurDonnees, int32_t AIdentConnexion,
                                            uint8_t AStatut) {
  std::vector<uint8_t> octets(8, 0);
  // Least significant byte first: 0x01020304 is written 04 03 02 01. The status follows in byte 4,
  // and bytes 5 to 7 stay zero.
  for (int i = 0; i < 4; ++i) octets[i] = static_cast<uint8_t>(AIdentServeurDonnees >> (8 * i));
  octets[4] = AStatut;
  EnvoyerOrdre(DuClientOuAuClient(AIdentConnexion), CM_DEMANDER_LOGIN, {std::move(octets)});
}

void TCommunicationTcpClient::AnnulerLogin(int32_t AIdentConnexion) {
  EnvoyerOrdre(DuClientOuAuClient(AIdentConnexion), CM_ANNULER_LOGIN);
}

TypeMasqueCryptage TCommunicationTcpClient::GenererMasque() {
  TypeMasqueCryptage masque{};
  std::array<bool, 32> utilisees{};
  for (uint32_t k = 0; k < 16; ++k) {
    // Draws a rank among the positions still free, which keeps the 16 positions distinct. If only
    // position 3 is taken and the rank is 3, the scan counts down on 0, 1 and 2, skips 3 and stops
    // at 4. In round k, 32 - k positions are free, so the scan ends within the array.
    uint32_t rang = AleatoireJusqua(31 - k);
    uint32_t position = 0;
    for (;; ++position) {
      if (utilisees[position]) continue;
      if (rang == 0) break;
      --rang;
    }
    utilisees[position] = true;
    // The low five bits hold the position and the top three are random filler: position 5 with a
    // random byte 0xA7 gives 0xA5. AppliquerMasque strips the filler with & 31.
    masque[k] = static_cast<uint8_t>(position | (Aleatoire() & 0xE0));
  }
  return masque;
}

void TCommunicationTcpClient::DemanderIdentification(int32_t AIdentConnexion,
                                                     TypeModeDeLogin AModeLogin,
                                                     const TypeLoginChiffre& ALogin,
                                                     const TypeLoginChiffre& ALoginEtendu) {
  // The mask stays in the member because DemanderAuthentification needs the same one to place its
  // response; another identification replaces it.
  FMasqueCryptage = GenererMasque();
  std::vector<uint8_t> bloc =
      TChiffreurClientServeur(ALogin, ALoginEtendu)
          .Chiffrer(std::vector<uint8_t>(FMasqueCryptage.begin(), FMasqueCryptage.end()));
  // The mode is inserted after the encryption, so it travels in front of the encrypted block and
  // not inside it.
  bloc.insert(bloc.begin(), static_cast<uint8_t>(AModeLogin));
  EnvoyerOrdre(DuClientOuAuClient(AIdentConnexion), CM_DEMANDER_IDENTIFICATION, {std::move(bloc)});
}

std::array<uint8_t, 32> TCommunicationTcpClient::AppliquerMasque(
    const TypeChallenge& AChallenge) const {
  std::array<uint8_t, 32> reponse{};
  RemplirOctetsAleatoires(reponse.data(), reponse.size());
  // Scatters the 16 challenge bytes among random ones: a mask byte of 0xA5 puts its challenge byte
  // at index 5. Distinct positions guarantee that none overwrites another.
  for (size_t k = 0; k < 16; ++k) reponse[FMasqueCryptage[k] & 31] = AChallenge[k];
  return reponse;
}

void TCommunicationTcpClient::DemanderAuthentification(
    int32_t AIdentConnexion, const TypeChallenge& AReponseChallenge, const TypeLoginChiffre& ALogin,
    const TypeMotDePasseChiffre& AMotDePasse, const TypeLoginChiffre& ALoginEtendu,
    const TypeMotDePasseChiffre& AMotDePasseEtendu) {
  // A new challenge is drawn for each request and remains in the member after the send. Its bytes
  // follow the 32 masked ones in the block to encrypt.
  RemplirOctetsAleatoires(FChallenge.data(), FChallenge.size());
  const std::array<uint8_t, 32> masquee = AppliquerMasque(AReponseChallenge);
  std::vector<uint8_t> clair(masquee.size() + FChallenge.size());
  std::copy(masquee.begin(), masquee.end(), clair.begin());
  std::copy(FChallenge.begin(), FChallenge.end(),
            clair.begin() + static_cast<std::ptrdiff_t>(masquee.size()));
  EnvoyerOrdre(DuClientOuAuClient(AIdentConnexion), CM_DEMANDER_AUTHENTIFICATION,
               {TChiffreurClientServeur(ALogin, AMotDePasse, ALoginEtendu, AMotDePasseEtendu)
                    .Chiffrer(clair)});
}

// Blocks the caller while still pumping the main loop, so other handlers run during the wait and
// may change this object's state or call this method again. One order is in flight at a time: a
// new call first waits for the previous one to finish.
bool TCommunicationTcpClient::EnvoyerOrdreSynchrone(const TypeInfosEchange& AInfosEchange,
                                                    uint32_t AOrdreID, uint8_t AVersion,
                                                    int32_t ADelai) {
  TBouclePrincipale* boucle = TServicesApplication::Boucle();
  if (!boucle) throw Exception("Pas de boucle principale pour attendre l'ordre");
  while (!FOrdreSynchroneTermine && !boucle->Termine()) boucle->TraiterUnEvenement(true);
  // A nested call can start after an outer order finished but before the outer call read its
  // result. Saving that result here and restoring it at the end lets the outer call still find its
  // own.
  const bool ancien = FOrdreSynchroneOK;
  FOrdreSynchroneOK = false;
  // The wait must be open before the sending: without a connection, EnvoyerTrame abandons the
  // order immediately, and that has no effect on an order already marked finished.
  FOrdreSynchroneTermine = false;
  EnvoyerOrdre(AInfosEchange, AOrdreID, AVersion);
  uint64_t minuterie = 0;
  // A delay of zero or less sets no time limit.
  if (ADelai > 0)
    minuterie = boucle->DemarrerMinuterie(std::chrono::milliseconds(ADelai), false,
                                          [this] { AbandonnerOrdreSynchrone(); });
  while (!FOrdreSynchroneTermine && !boucle->Termine()) boucle->TraiterUnEvenement(true);
  // A timer left running would abandon a later synchronous order.
  if (minuterie != 0) boucle->ArreterMinuterie(minuterie);
  // Needed when the main loop ended before any outcome: the result is then false, and later calls
  // don't wait for this order.
  FOrdreSynchroneTermine = true;
  const bool resultat = FOrdreSynchroneOK;
  FOrdreSynchroneOK = ancien;
  return resultat;
}

void TCommunicationTcpClient::ValiderOrdreSynchrone() {
  // The first outcome wins: a reply arriving after the delay has expired changes nothing.
  if (FOrdreSynchroneTermine) return;
  FOrdreSynchroneOK = true;
  FOrdreSynchroneTermine = true;
}

void TCommunicationTcpClient::AbandonnerOrdreSynchrone() {
  if (FOrdreSynchroneTermine) return;
  FOrdreSynchroneOK = false;
  FOrdreSynchroneTermine = true;
}

void TCommunicationTcpClient::VerrouillerMaJBase() {
  FVerrouillageMaJBase = true;
  if (FOnMaJBaseVerrouillee) FOnMaJBaseVerrouillee();
}

void TCommunicationTcpClient::DeverrouillerMaJBase(bool AJouerCommandes) {
  FEnMAJBase = true;
  // The destructor resets both flags even if the callback throws. The lock therefore lasts until
  // the callback is over, with FEnMAJBase true for its whole duration.
  struct TFin {
    TCommunicationTcpClient& FClient;
    ~TFin() {
      FClient.FEnMAJBase = false;
      FClient.FVerrouillageMaJBase = false;
    }
  } fin{*this};
  if (FOnDeverrouillageMaJBase) FOnDeverrouillageMaJBase(AJouerCommandes);
}

}  // namespace calvane
