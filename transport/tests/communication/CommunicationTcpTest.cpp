/*
 * Drives the TCP client through a scripted socket. The factory given to the client returns a
 * TSocketEssai; tests fire its events to play the peer and read from FEnvoye what the client
 * wrote. Tests that exchange orders call Connecter first, then use Recevoir to build peer frames
 * and Envoyes to decode the client's. A main loop is installed for the life of the fixture, and
 * synchronous sending depends on it to receive its answer. The last test checks the network trace,
 * whose folder must be set before the client is built.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <stdexcept>

#include "foundation/objet/ServicesApplication.h"
#include "platform/mainloop/BouclePrincipale.h"
#include "transport/chiffrement/ChiffreurClientServeur.h"
#include "transport/communication/CommunicationTcp.h"
#include "transport/communication/TraceReseau.h"
#include "transport/tests/CodecIndependant.h"
#include "transport/tests/SocketsEssai.h"

namespace calvane {
namespace {

using Octets = std::vector<uint8_t>;

using essai::TSocketEssai;

class CommunicationTcp : public testing::Test {
 protected:
  CommunicationTcp()
      : FClient([this](TEvenementsSocketClientTcp AEvenements) {
          auto socket = std::make_unique<TSocketEssai>();
          socket->FEvenements = std::move(AEvenements);
          FSocket = socket.get();
          return socket;
        }) {
    TServicesApplication::Installer(&FBoucle);
    // The blank is intended: the connection test expects the host without it.
    FClient.FAdresseDistant = "10.0.0. 2";
    FClient.FPortDistant = "49200";
    FClient.FSurMauvaisFormatEchangeDonnees = [this](const std::string&, const std::string&,
                                                     const std::string& ARaison) {
      // The client's state at the moment of the report becomes part of the text, so comparing
      // messages also checks whether it was deactivated first.
      FMauvais.push_back(ARaison + (FClient.Actif() ? " (actif)" : ""));
    };
  }
  // The destructor body runs before the members are destroyed, so the services stop referring to
  // FBoucle while it still exists.
  ~CommunicationTcp() override { TServicesApplication::Installer(nullptr); }

  void Connecter() {
    // A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_TRUE(FClient.Activer());
    FSocket->FConnecte = true;
    FSocket->FEvenements.SurConnexion();
  }

  // The peer sends an order.
  void Recevoir(uint32_t AIdent, Octets AOctets, int32_t AConnexion = 5,
                const TypeInfosFluxDonnees& AFlux = {}) {
    FSocket->FEvenements.SurDonnees(AppliquerFormatEmission(
        AFlux, ConstruireTrameOrdre(AIdent, {AConnexion, TypeGenreEchange::GE_Unique},
                                    {std::move(AOctets)})));
  }

  // What the client sent, decoded by the peer.
  std::vector<TypeOrdreRecu> Envoyes(const TypeInfosFluxDonnees& AFlux = {}) {
    // FEnvoye is copied, not consumed, so each call decodes everything the socket has accepted so
    // far.
    TBufferDynamique buffer;
    buffer.Put(FSocket->FEnvoye.data(), FSocket->FEnvoye.size());
    std::vector<TypeOrdreRecu> ordres;
    TraiterReception(
        buffer, AFlux, [] { return true; },
        [&](const TypeOrdreRecu& AOrdre) {
          ordres.push_back(AOrdre);
          return true;
        },
        [](const std::string& ARaison) { ADD_FAILURE() << ARaison; });
    return ordres;
  }

  // Declared before FClient, so the loop is built before the client and destroyed after it.
  TBouclePrincipale FBoucle;
  TSocketEssai* FSocket = nullptr;
  TCommunicationTcpClient FClient;
  std::vector<std::string> FMauvais;
};

TEST_F(CommunicationTcp, ConnectsWithoutBlanksAndTakesItsIdentifiersOnce) {
  int connexions = 0, pretes = 0;
  FClient.FSurConnexion = [&](TCommunicationTcpClient&, int32_t, int32_t) { ++connexions; };
  FClient.FSurCommunicationPrete = [&](int32_t, int32_t AConnexion, int32_t AServeur, int32_t) {
    ++pretes;
    EXPECT_EQ(AConnexion, 5);
    EXPECT_EQ(AServeur, 9);
  };
  Connecter();
  EXPECT_EQ(FSocket->FHote, "10.0.0.2");
  EXPECT_EQ(FSocket->FPort, 49200);
  EXPECT_EQ(connexions, 1);
  // Four little-endian numbers, 0, 5, 9 and 0: the direct connection is read at offset 4 and the
  // data server connection at offset 8.
  Recevoir(CM_ENVOYER_IDENT_CONNEXION, {0, 0, 0, 0, 5, 0, 0, 0, 9, 0, 0, 0, 0, 0, 0, 0});
  EXPECT_EQ(FClient.IdentConnexionDirecte(), 5);
  EXPECT_EQ(FClient.IdentConnexionServeurDonnees(), 9);
  // The 8-byte form is accepted too, but neither the ready event nor the host description is
  // produced a second time.
  Recevoir(CM_ENVOYER_IDENT_CONNEXION, {0, 0, 0, 0, 5, 0, 0, 0});
  EXPECT_EQ(pretes, 1);
  const auto envoyes = Envoyes();
  ASSERT_EQ(envoyes.size(), 1u);
  EXPECT_EQ(envoyes[0].IdentOrdre, CM_ENVOYER_HOST);
  EXPECT_EQ(envoyes[0].InfosEchange, (TypeInfosEchange{5, TypeGenreEchange::GE_Unique}));
  EXPECT_TRUE(FMauvais.empty());
}

TEST_F(CommunicationTcp, SocketConnectedToItselfIsClosedSilently) {
  int connexions = 0;
  FClient.FSurConnexion = [&](TCommunicationTcpClient&, int32_t, int32_t) { ++connexions; };
  ASSERT_TRUE(FClient.Activer());
  // The local port equals the remote one and the peer is the loopback address. TCP allows such a
  // connection of a socket to itself, so the client must recognise it and close without firing
  // FSurConnexion.
  FSocket->FPortLocal = 49200;
  FSocket->FAdresseDistante = "127.0.0.1";
  FSocket->FEvenements.SurConnexion();
  EXPECT_EQ(connexions, 0);
  EXPECT_EQ(FSocket->FFermetures, 1);
  EXPECT_FALSE(FClient.Connecte());
}

TEST_F(CommunicationTcp, BadExchangeClosesTheConnectionBeforeItIsReported) {
  Connecter();
  Recevoir(CM_REPONDRE_TRAITEMENT_LONG, {1, 2, 3});
  // A single report without the "(actif)" suffix: the client was already inactive when the
  // callback ran.
  EXPECT_EQ(
      FMauvais,
      (std::vector<std::string>{
          "Taille erronée (3 hors de [1,1])pour ordre CM_REPONDRE_TRAITEMENT_LONG (0xC0002)"}));
  EXPECT_FALSE(FClient.Actif());
  EXPECT_EQ(FSocket->FFermetures, 1);
}

TEST_F(CommunicationTcp, BytesTheSocketRefusesWaitAndKeepTheirOrder) {
  Connecter();
  // The socket takes 10 bytes, less than the first order, so the remainder must be kept and the
  // second order must queue behind it.
  FSocket->FAccepte = 10;
  FClient.EnvoyerOrdre(FClient.DuClientOuAuClient(5), 0x111, {Octets(3000, 1)});
  FClient.EnvoyerOrdre(FClient.DuClientOuAuClient(5), 0x222, {Octets(10, 2)});
  FClient.EnvoyerOrdre(TCommunicationIp::AToutLeMondeConnecte(),
                       0x333);  // not for a client to send
  EXPECT_EQ(FSocket->FEnvoye.size(), 10u);
  FSocket->FAccepte = SIZE_MAX;
  // The socket can write again and the waiting bytes leave. Had some been lost or mixed, the two
  // orders would not decode in sequence.
  FSocket->FEvenements.SurEcriture();
  const auto envoyes = Envoyes();
  ASSERT_EQ(envoyes.size(), 2u);
  EXPECT_EQ(envoyes[0].IdentOrdre, 0x111u);
  EXPECT_EQ(envoyes[1].IdentOrdre, 0x222u);
}

TEST_F(CommunicationTcp, EncipheredFramesUntilDeactivation) {
  Connecter();
  // The test keeps the same settings as the client, to decode what it sends and to build
  // enciphered frames from the peer.
  TypeInfosFluxDonnees session;
  session.Chiffrer("{session}");
  FClient.SetInfosFlux(session);
  FClient.EnvoyerOrdre(FClient.DuClientOuAuClient(5), 0x10);
  // The second byte of a frame tells its format.
  ASSERT_EQ(FSocket->FEnvoye[1], kFormatTrameChiffre);
  EXPECT_EQ(Envoyes(session).at(0).IdentOrdre, 0x10u);
  int debuts = 0;
  // Adding up the senders instead of counting calls checks two things at once: 7 means one call
  // with the right value.
  FClient.FOnReceptionDebutRequete = [&](int32_t AEmetteur) { debuts += AEmetteur; };
  Recevoir(CM_DEBUT_REQUETE, {7, 0, 0, 0}, 5, session);
  EXPECT_EQ(debuts, 7);
  // Both formats must return to clear, or a later activation would start with the settings of the
  // finished session.
  FClient.Desactiver(TypeModeDeconnexionApplicatif::MDA_Aucun, true);
  EXPECT_EQ(FClient.GetInfosFlux().Format[0].Format, kFormatTrameClair);
  EXPECT_EQ(FClient.GetInfosFlux().Format[1].Format, kFormatTrameClair);
}

TEST_F(CommunicationTcp, LoginMessagesAsThePeerDecodesThem) {
  Connecter();
  TypeLoginChiffre login, etendu;
  login.Creer("Prof");
  etendu.Creer("Lycee");
  TypeMotDePasseChiffre motDePasse, motDePasseEtendu;
  motDePasse.Creer("secret");
  motDePasseEtendu.Creer("autre");
  FClient.DemanderLogin(9, 5, 2);
  FClient.DemanderIdentification(5, TypeModeDeLogin::ML_ModeEnseignant, login, etendu);
  const TypeChallenge challenge = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
  FClient.DemanderAuthentification(5, challenge, login, motDePasse, etendu, motDePasseEtendu);
  const auto envoyes = Envoyes();
  ASSERT_EQ(envoyes.size(), 3u);
  // Only 9 and 2 travel in the parameters, each as a 4-byte little-endian number; the connection,
  // 5, does not.
  EXPECT_EQ(envoyes[0].Octets, (Octets{9, 0, 0, 0, 2, 0, 0, 0}));

  // The mode byte, then the block of the 16 mask bytes: 32 padded bytes and the header.
  ASSERT_EQ(envoyes[1].Octets.size(), 1u + 72u);
  EXPECT_EQ(envoyes[1].Octets[0], 1);
  const auto masque =
      essai::DechiffrerBloc(TChiffreurClientServeur::TexteCleLogins("prof", "lycee"),
                            Octets(envoyes[1].Octets.begin() + 1, envoyes[1].Octets.end()));
  ASSERT_TRUE(masque);
  EXPECT_EQ(*masque, Octets(FClient.MasqueCryptage().begin(), FClient.MasqueCryptage().end()));
  std::set<int> positions;
  // The low five bits of a mask byte give a position from 0 to 31. The 16 positions must differ,
  // or two challenge bytes would land in the same place.
  for (uint8_t octet : *masque) positions.insert(octet & 31);
  EXPECT_EQ(positions.size(), 16u);

  // Logins compare ignoring case, so their key text holds them lower-cased.
  ASSERT_EQ(envoyes[2].Octets.size(), 104u);
  const auto reponse = essai::DechiffrerBloc(
      TChiffreurClientServeur::TexteCleLoginsMotsDePasse("prof", "secret", "lycee", "autre"),
      envoyes[2].Octets);
  ASSERT_TRUE(reponse);
  ASSERT_EQ(reponse->size(), 48u);
  // The first 32 bytes hold the challenge scattered by the mask: byte k sits at the position given
  // by mask byte k. The remaining 16 positions are not checked. The last 16 bytes are the client's
  // own challenge.
  for (size_t k = 0; k < 16; ++k) EXPECT_EQ((*reponse)[(*masque)[k] & 31], challenge[k]) << k;
  EXPECT_EQ(Octets(reponse->begin() + 32, reponse->end()),
            Octets(FClient.Challenge().begin(), FClient.Challenge().end()));
}

TEST_F(CommunicationTcp, SynchronousOrderEndsByAnswerOrDelay) {
  Connecter();
  // No answer comes, so the delay of 50 runs out and the call gives false.
  EXPECT_FALSE(FClient.EnvoyerOrdreSynchrone(FClient.DuClientOuAuClient(5), 0x50, 0, 50));
  // Posted beforehand because the next call blocks until its answer; the task is reached only if
  // that call runs the loop. A delay of 0 therefore does not expire at once.
  FBoucle.Poster([this] { Recevoir(CM_REPONDRE_TRAITEMENT_LONG, {1}); });
  EXPECT_TRUE(FClient.EnvoyerOrdreSynchrone(FClient.DuClientOuAuClient(5), 0x50, 0, 0));
  EXPECT_TRUE(FClient.FTraitementLongAccepte);
  // A closing also ends the wait, without an answer, and leaves the client inactive.
  FBoucle.Poster([this] { FSocket->FEvenements.SurFermeture(); });
  EXPECT_FALSE(FClient.EnvoyerOrdreSynchrone(FClient.DuClientOuAuClient(5), 0x50, 0, 0));
  EXPECT_FALSE(FClient.Actif());
}

TEST_F(CommunicationTcp, UnlockingClearsTheLockEvenWhenItsEventRaises) {
  FClient.VerrouillerMaJBase();
  EXPECT_TRUE(FClient.GetMaJBaseVerrouillee());
  FClient.FOnDeverrouillageMaJBase = [](bool) { throw std::runtime_error("échec"); };
  // The exception still reaches the caller, but must not leave the lock set behind it.
  EXPECT_THROW(FClient.DeverrouillerMaJBase(true), std::runtime_error);
  EXPECT_FALSE(FClient.GetMaJBaseVerrouillee());
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

// The network trace is made with the first transport: its folder is set before.
struct TDossierTraceEssai {
  // First among the bases of the fixture below, so this constructor runs before CommunicationTcp
  // builds its client; in the other order the variable would be set too late.
  TDossierTraceEssai() {
    const std::string dossier = ::testing::TempDir() + "trace_reseau";
    std::filesystem::create_directories(dossier + "/Debug");
    setenv("CALVANE_DOSSIER_DONNEES_APPLICATION", dossier.c_str(), 1);
  }
};

// The trace is made once per process: the case runs in a process of its own.
class TraceReseauTcpProcessusNeuf : public TDossierTraceEssai, public CommunicationTcp {};

TEST_F(TraceReseauTcpProcessusNeuf, AtItsHighestLevelListsActivationSocketEventsAndOrders) {
  TTraceSimple& trace = TraceReseau();
  EXPECT_EQ(trace.NomTrace(), "Reseau");
  // A trace made earlier in the process keeps its first folder, so the file checks below would not
  // apply.
  if (!trace.GetNomFichier().starts_with(::testing::TempDir()))
    GTEST_SKIP() << "trace made earlier in this process";
  EXPECT_TRUE(trace.GetNomFichier().ends_with("/Debug/Calvane.Reseau.traces"));
  // The trace is shared by the whole process, so its level is restored once the exchange is over.
  const int32_t avant = trace.NiveauActivation();
  trace.Effacer();
  trace.Activer(kNiveauTraceOrdres);
  Connecter();
  Recevoir(CM_ENVOYER_IDENT_CONNEXION, {0, 0, 0, 0, 5, 0, 0, 0});
  FClient.Desactiver(TypeModeDeconnexionApplicatif::MDA_Aucun, true);
  trace.Activer(avant);
  std::vector<std::string> lignes;
  std::ifstream flux(trace.GetNomFichier());
  for (std::string ligne; std::getline(flux, ligne);) lignes.push_back(ligne);
  const auto contient = [&](const std::string& ATexte) {
    return std::any_of(lignes.begin(), lignes.end(), [&](const std::string& ALigne) {
      return ALigne.find(ATexte) != std::string::npos;
    });
  };
  EXPECT_TRUE(contient("TCP activé")) << testing::PrintToString(lignes);
  EXPECT_TRUE(contient("Connecté à 10.0.0.2"));
  // The 8 counts the parameters alone, not the frame around them.
  EXPECT_TRUE(contient("Reçu CM_ENVOYER_IDENT_CONNEXION (8 octets)"));
  EXPECT_TRUE(contient("Envoyé CM_ENVOYER_HOST"));
  EXPECT_TRUE(contient("TCP désactivé"));
}

}  // namespace
}  // namespace calvane
