/*
 * Drives a whole network client against scripted peers: login, orders received, discovery over
 * UDP, and errors. In the socket tests a peer script plays the data server byte by byte and notes
 * any departure in FFautes, while the test pumps the main loop until the client reaches the
 * expected state. The discovery tests replace the sockets with ones in memory and hand frames to
 * them directly. Fixtures install the loop before creating the client and release the client
 * before removing the loop. Components put in the shared dictionary are taken out again, since
 * later tests count on finding it without them.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <optional>
#include <thread>

#include "foundation/objet/DictionnaireExtensions.h"
#include "foundation/objet/ServicesApplication.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/Flux.h"
#include "platform/mainloop/BouclePrincipale.h"
#include "shared/communication/GestionnaireInterlocuteurs.h"
#include "shared/messages/I_MessageSimple.h"
#include "transport/client/InterlocuteurReseau.h"
#include "transport/client/QsClient.h"
#include "transport/tests/BaseUtilisateursEssai.h"
#include "transport/tests/PairEssai.h"
#include "transport/tests/SocketsEssai.h"

namespace calvane {
namespace {

using essai::Octets;

constexpr int32_t kConnexion = 5;
constexpr uint32_t kServeurDonnees = 77;

// Fixed-size text of 122 bytes: a two-byte length, then 60 characters of two bytes each, padded
// with zeros. "cle" gives 3, 0, then c, l and e each followed by 0, then 114 zeros. Each byte
// becomes one character, so the texts given must be plain ASCII and at most 60 long: a longer one
// would be cut while its length still told the full size.
Octets ChaineCourte60(const std::string& ATexte) {
  Octets octets = {static_cast<uint8_t>(ATexte.size()), 0};
  for (size_t i = 0; i < 60; ++i) {
    octets.push_back(i < ATexte.size() ? static_cast<uint8_t>(ATexte[i]) : 0);
    octets.push_back(0);
  }
  return octets;
}

// The data server number put here comes back in the client's login request, where ServirLogin
// checks it.
Octets DescriptionServeur(TypeProduitQuelmSorbalint AProduit) {
  TEnvoiHostServeur hote;
  hote.FGenreProduit = AProduit;
  hote.FGenreProcess = TypeGenreProcess::GP_Serveur;
  hote.FNomApplication = "Serveur";
  hote.FNomFichier = "Base";
  hote.FIdentServeurDonnees = kServeurDonnees;
  return hote.Serialiser(TypeVersionHostServeur::VHS_HostServeur);
}

// The data server's first steps: identifiers, then the host descriptions.
bool Accueillir(TConnexionEssai& AConnexion, const Octets& ADescription,
                essai::TFautesPair& AFautes) {
  essai::Ecrire(AConnexion, essai::OrdreClair(CM_ENVOYER_IDENT_CONNEXION, kConnexion,
                                              {0, 0, 0, 0, kConnexion, 0, 0, 0, 9, 0, 0, 0}));
  const auto hote = essai::LireOrdre(AConnexion);
  if (!hote || hote->Ident != CM_ENVOYER_HOST) {
    AFautes.Ajouter("pas de description du client");
    return false;
  }
  essai::Ecrire(AConnexion, essai::OrdreClair(CM_ENVOYER_HOST, kConnexion, ADescription));
  return true;
}

class QsClientTest : public testing::Test {
 protected:
  // The loop is installed before the client exists. The product is set because the client compares
  // it with the server's description, and a difference ends the connection.
  QsClientTest() {
    TServicesApplication::Installer(&FBoucle);
    FClient = Creer<TQsClient>();
    FClient->SetGenreProduit(PQS_CALVANE);
    FClient->Abonner<TEvenementVersionServeurIncompatible>(
        TGestionnaireEvenement<TEvenementVersionServeurIncompatible>::De<
            &QsClientTest::SurIncompatible>(this));
  }
  // The client goes before the loop is uninstalled, and FBoucle itself is destroyed later, with
  // the members.
  ~QsClientTest() override {
    FClient.Reset();
    TServicesApplication::Installer(nullptr);
  }

  void SurIncompatible(TEvenementVersionServeurIncompatible& AEvenement) {
    FCauseIncompatible = AEvenement.ACause;
  }

  // Pumps the loop until the condition holds, for at most 10 s.
  bool AttendreQue(const std::function<bool()>& ACondition) {
    bool echu = false;
    // The timer only sets a flag, but its firing is also what wakes the blocking call below when
    // no other event comes.
    const auto minuterie =
        FBoucle.DemarrerMinuterie(std::chrono::seconds(10), false, [&] { echu = true; });
    while (!ACondition() && !echu) FBoucle.TraiterUnEvenement(true);
    FBoucle.ArreterMinuterie(minuterie);
    return ACondition();
  }

  // Identifies as soon as the server's description is accepted, and keeps the login answer.
  void PreparerLogin(const std::string& ALogin, const std::string& AMotDePasse) {
    FClient->FSurReceptionHostServeur = [this, ALogin, AMotDePasse](const TEnvoiHostServeur&) {
      TypeLoginChiffre login, loginEtendu;
      TypeMotDePasseChiffre motDePasse, motDePasseEtendu;
      login.Creer(ALogin);
      motDePasse.Creer(AMotDePasse);
      loginEtendu.Creer("");
      motDePasseEtendu.Creer("");
      FClient->Identifier(0, TypeModeDeLogin::ML_ModeAdministratif, login, motDePasse, loginEtendu,
                          motDePasseEtendu);
      // True accepts the server.
      return true;
    };
    FClient->FSurReponseLogin = [this](const TEvenementReponseLogin& AReponse) {
      FReponse = AReponse;
    };
  }

  TBouclePrincipale FBoucle;
  TRef<TQsClient> FClient;
  std::optional<TEvenementReponseLogin> FReponse;
  std::optional<TypeModeDeconnexionApplicatif> FCauseIncompatible;
  essai::TFautesPair FFautes;
};

// One user with the three key texts that succeed one another during the login: logins only for the
// mask, logins and passwords for the challenge and the session key, then the session key itself
// for the frames that follow.
struct TCasLogin {
  const char* Nom;
  const char* Login;
  const char* MotDePasse;
  // The key texts as the data server forms them (login compared ignoring case).
  const char* CleLogins;
  const char* CleMotsDePasse;
  const char* CleSession;
};

class LoginTest : public QsClientTest, public testing::WithParamInterface<TCasLogin> {
 protected:
  // FBase and FUtilisateur are already built when this body runs, so they can be registered for
  // the client to find. The destructor withdraws them.
  LoginTest() {
    EnregistrerClassesOrdresBaseUtilisateurs();
    TSingletonDictionnaireExtensions::Ajouter<IBaseUtilisateursReseau>(
        TRef<IBaseUtilisateursReseau>(FBase.get()));
    TSingletonDictionnaireExtensions::Ajouter<IGestionUtilisateurConnecte>(
        TRef<IGestionUtilisateurConnecte>(FUtilisateur.get()));
  }
  ~LoginTest() override {
    TSingletonDictionnaireExtensions::SupprimerExtension(IBaseUtilisateursReseau::IID);
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionUtilisateurConnecte::IID);
  }

  // The data server's side of a login, from the wire, up to its answer to the
  // login request; false, with the fault noted, when the client strayed.
  bool ServirLogin(TConnexionEssai& AConnexion, const TCasLogin& ACas, const Octets& ADescription) {
    auto faute = [&](const char* ATexte) {
      FFautes.Ajouter(ATexte);
      return false;
    };
    if (!Accueillir(AConnexion, ADescription, FFautes)) return false;
    const auto identification = essai::LireOrdre(AConnexion);
    // The 73 bytes are a leading 0 and a 72-byte block, which is the size of an enciphered 16-byte
    // mask: a 40-byte header and 32 bytes of padded text.
    if (!identification || identification->Ident != CM_DEMANDER_IDENTIFICATION ||
        identification->Donnees.size() != 73 || identification->Donnees[0] != 0)
      return faute("demande d'identification");
    const auto masque = essai::DechiffrerBloc(
        ACas.CleLogins, Octets(identification->Donnees.begin() + 1, identification->Donnees.end()));
    if (!masque || masque->size() != 16) return faute("masque indéchiffrable");
    // An answer of exactly 32 bytes carries nothing and must be ignored.
    essai::Ecrire(AConnexion,
                  essai::OrdreClair(CM_REPONDRE_IDENTIFICATION, kConnexion, Octets(32, 0)));
    // The challenge is drawn afresh for each login, so an answer prepared in advance cannot pass.
    Octets challenge(16);
    RAND_bytes(challenge.data(), 16);
    // The answer is 30 bytes of plain fields, made of the user kind 4, two identifiers, four modes
    // and two zero bytes, followed by the 72-byte block of the challenge. That makes 102 bytes,
    // well past the 32 that are ignored.
    Octets reponse = {4, 0, 0, 0};
    essai::Ecrire32(reponse, 1234);  // the user
    essai::Ecrire32(reponse, 56);    // the extended identifier
    for (const uint32_t mode : {1u, 0u, 1u, 0u}) essai::Ecrire32(reponse, mode);
    reponse.insert(reponse.end(), {0, 0});
    const Octets bloc = essai::ChiffrerBloc(ACas.CleMotsDePasse, challenge);
    reponse.insert(reponse.end(), bloc.begin(), bloc.end());
    essai::Ecrire(AConnexion, essai::OrdreClair(CM_REPONDRE_IDENTIFICATION, kConnexion, reponse));

    const auto authentification = essai::LireOrdre(AConnexion);
    if (!authentification || authentification->Ident != CM_DEMANDER_AUTHENTIFICATION ||
        authentification->Donnees.size() != 104)
      return faute("demande d'authentification");
    const auto clair = essai::DechiffrerBloc(ACas.CleMotsDePasse, authentification->Donnees);
    if (!clair || clair->size() != 48) return faute("authentification indéchiffrable");
    // The low five bits of mask byte k give the position of challenge byte k among the first 32
    // bytes of the answer. A mask byte of 69 gives 69 & 31 = 5, so challenge byte k must be at
    // index 5. The client has to draw distinct positions: two different challenge bytes cannot
    // share one.
    for (size_t k = 0; k < 16; ++k)
      if ((*clair)[(*masque)[k] & 31] != challenge[k]) return faute("challenge masqué");
    // The session key follows 168 leading bytes and a four-byte length. Its 122-byte text is
    // padded to 128 and becomes a 168-byte block, so the whole answer is 168 + 4 + 168 = 340
    // bytes.
    Octets accepte(168, 0);
    const Octets cle = essai::ChiffrerBloc(ACas.CleMotsDePasse, ChaineCourte60(ACas.CleSession));
    essai::Ecrire32(accepte, static_cast<uint32_t>(cle.size()));
    accepte.insert(accepte.end(), cle.begin(), cle.end());
    essai::Ecrire(AConnexion, essai::OrdreClair(CM_REPONDRE_AUTHENTIFICATION, kConnexion, accepte));

    // From here on the frames are read with the session key, so a client that went on in clear
    // would be caught at this step. The request repeats the server number 77 from the host
    // description and the connection number 5 from the first frame.
    const auto login = essai::LireOrdre(AConnexion, ACas.CleSession);
    if (!login || login->Ident != CM_DEMANDER_LOGIN ||
        login->Donnees != Octets{kServeurDonnees, 0, 0, 0, 5, 0, 0, 0})
      return faute("demande de login sous la clé de session");
    essai::Ecrire(AConnexion,
                  essai::OrdreChiffre(ACas.CleSession, CM_REPONDRE_LOGIN, kConnexion, {2, 0}));
    return true;
  }

  // The data server's reply to the download of the users: the users' bytes.
  static Octets ReponseUtilisateurs(const Octets& AUtilisateurs) {
    TRef<TCommandeRecupererBaseUtilisateurs> commande =
        Creer<TCommandeRecupererBaseUtilisateurs>(TypeContenuBaseUtilisateurs::CBU_Utilisateurs);
    commande->FFlux = AUtilisateurs;
    TMemoryStream flux;
    TBinaryFormatter formateur(flux);
    formateur.EcrireObjet(static_cast<IFSModeReponse*>(commande.get()), TFSModeReponse::Format());
    const std::string_view octets = flux.Octets();
    return Octets(octets.begin(), octets.end());
  }

  TRef<essai::TBaseUtilisateursEssai> FBase = Creer<essai::TBaseUtilisateursEssai>();
  TRef<essai::TUtilisateurConnecteEssai> FUtilisateur = Creer<essai::TUtilisateurConnecteEssai>();
};

// The data server's side of a login, from the wire: the challenge it sends
// must come back at the positions of the mask the client drew, and the
// session key it sends must encipher the login request. Once logged in, the
// client downloads the users under that key.
TEST_P(LoginTest, RunsEndToEndAndSwitchesToEncipheredFrames) {
  const TCasLogin cas = GetParam();
  const Octets description = DescriptionServeur(PQS_CALVANE);
  const std::string nomTelechargement = "TCOMMANDERECUPERERBASEUTILISATEURS";
  // What the script captures by reference is built before the peer, and so also outlives it at the
  // end of the test.
  const Octets reponseUtilisateurs = ReponseUtilisateurs({1, 2, 3});
  TServeurEssai pair([&](TConnexionEssai& AConnexion) {
    if (!ServirLogin(AConnexion, cas, description)) return;

    // The download is expected right after the login answer and under the session key. The name in
    // the envelope is compared because many orders share the same identifier.
    const auto telechargement = essai::LireOrdre(AConnexion, cas.CleSession);
    if (!telechargement || telechargement->Ident != CM_ENVOYER_OrdreReseau ||
        essai::NomOrdreEnveloppe(telechargement->Donnees) != nomTelechargement ||
        essai::Lire32(&telechargement->Donnees[265]) != 2 || telechargement->Donnees.back() != 0)
      return FFautes.Ajouter("téléchargement des utilisateurs");
    essai::Ecrire(AConnexion, essai::OrdreChiffre(
                                  cas.CleSession, CM_REPONDRE_OrdreReseau, kConnexion,
                                  essai::EnveloppeReponse(nomTelechargement, reponseUtilisateurs)));
    // Stays until the client closes, so that the download ends before.
    essai::LireTrame(AConnexion);
  });
  PreparerLogin(cas.Login, cas.MotDePasse);
  FClient->FStatutDemande = TypeStatutConnection::DemandeConsult;
  // The login starts from the callback set by PreparerLogin, once the server's description has
  // been accepted; the test itself calls nothing more.
  FClient->ConnecterServeur("127.0.0.1", std::to_string(pair.Port()));
  // The peer's faults are printed here because a script that stopped early would otherwise show
  // only as a ten-second timeout.
  ASSERT_TRUE(AttendreQue([&] { return FReponse.has_value(); }))
      << testing::PrintToString(FFautes.Lister());
  EXPECT_EQ(FReponse->AResultat, TypeResultatReponseLogin::LoginOk);
  EXPECT_EQ(FReponse->AStatut, TypeStatutConnection::AutoriseConsult);
  EXPECT_EQ(FReponse->AIdentConnexion, kConnexion);
  EXPECT_EQ(FReponse->AGenreUtilisateur, 4);
  EXPECT_EQ(FReponse->AIdentUtilisateur, 1234u);
  EXPECT_EQ(FReponse->AIdentEtendu, 56u);
  const TypeInfosFluxDonnees& flux = FClient->Tcp().GetInfosFlux();
  // Entry 0 holds the frame format in use and entry 1 the session key, so both the switch and the
  // key are checked.
  EXPECT_EQ(flux.Format[0].Format, kFormatTrameChiffre);
  EXPECT_EQ(flux.Format[1].Cle, cas.CleSession);
  // The users came before the login was reported; the connected user is known.
  EXPECT_EQ(FBase->FTrace, std::vector<std::string>{"lire 0 3"});
  EXPECT_EQ(FBase->FLu, (Octets{1, 2, 3}));
  // The connected user is recorded exactly once, with the numbers the peer sent at different
  // steps.
  EXPECT_EQ(FUtilisateur->FAppels, 1);
  EXPECT_EQ(FUtilisateur->FIdentConnexion, kConnexion);
  EXPECT_EQ(FUtilisateur->FIdentServeurDonnees, static_cast<int32_t>(kServeurDonnees));
  EXPECT_EQ(FUtilisateur->FNumeroUtilisateur, 1234u);
  EXPECT_EQ(FUtilisateur->FIdentUtilisateurEtendu, 56);
  EXPECT_EQ(FUtilisateur->FStatut, TypeStatutConnection::AutoriseConsult);
  // Closing the link releases the script from its last read, and the faults are looked at only
  // after that.
  FClient->Tcp().Desactiver(TypeModeDeconnexionApplicatif::MDA_Aucun, true);
  EXPECT_EQ(FFautes.Lister(), std::vector<std::string>{});
}

// A login whose users do not come is no login: the server could not check
// who logs in on its spaces.
TEST_P(LoginTest, AFailedUsersDownloadFailsTheLogin) {
  const TCasLogin cas = GetParam();
  const Octets description = DescriptionServeur(PQS_CALVANE);
  TServeurEssai pair([&](TConnexionEssai& AConnexion) {
    if (!ServirLogin(AConnexion, cas, description)) return;
    const auto telechargement = essai::LireOrdre(AConnexion, cas.CleSession);
    if (!telechargement || telechargement->Ident != CM_ENVOYER_OrdreReseau)
      return FFautes.Ajouter("téléchargement des utilisateurs");
    // An answer that is no download command.
    essai::Ecrire(AConnexion,
                  essai::OrdreChiffre(cas.CleSession, CM_REPONDRE_OrdreReseau, kConnexion,
                                      essai::EnveloppeReponse("TCOMMANDERECUPERERBASEUTILISATEURS",
                                                              Octets{0xFF, 0xFF, 0xFF, 0x7F})));
    essai::LireTrame(AConnexion);
  });
  PreparerLogin(cas.Login, cas.MotDePasse);
  FClient->ConnecterServeur("127.0.0.1", std::to_string(pair.Port()));
  ASSERT_TRUE(AttendreQue([&] { return FReponse.has_value(); }))
      << testing::PrintToString(FFautes.Lister());
  EXPECT_EQ(FReponse->AResultat, TypeResultatReponseLogin::ConnexionRefusee);
  EXPECT_EQ(FReponse->AStatut, TypeStatutConnection::NonAutorise);
  // An empty trace means that the unreadable answer was rejected before it touched the copy of the
  // users.
  EXPECT_TRUE(FBase->FTrace.empty());
  // The connected user is not set as logged in.
  EXPECT_EQ(FUtilisateur->FAppels, 0);
  FClient->Tcp().Desactiver(TypeModeDeconnexionApplicatif::MDA_Aucun, true);
  EXPECT_EQ(FFautes.Lister(), std::vector<std::string>{});
}

// The first user has an empty password, which still leaves its colon in the key text "~inv:|:~".
// The two session keys differ in length so that the length sent with the key matters. The lambda's
// names become part of the test names, so they must be unique and contain no spaces.
INSTANTIATE_TEST_SUITE_P(
    Utilisateurs, LoginTest,
    testing::Values(TCasLogin{"Invite", "INV", "", "~inv|~", "~inv:|:~", "Cle-de-session-INV"},
                    TCasLogin{"SuperUtilisateur", "SPR", "Secret", "~spr|~", "~spr:Secret|:~",
                              "Cle-de-session-SPR-0123456789"}),
    [](const testing::TestParamInfo<TCasLogin>& AInfo) { return AInfo.param.Nom; });

// One way of spoiling the authentication answer. The key text is handed to the function so that a
// case can encipher properly and spoil something else.
struct TCasAuthentificationIndechiffrable {
  const char* Nom;
  // The answer after the result byte, given the two-pair key text.
  Octets (*Reponse)(const std::string&);
};

class AuthentificationIndechiffrableTest
    : public QsClientTest,
      public testing::WithParamInterface<TCasAuthentificationIndechiffrable> {};

// The answer cannot give a session key: the login fails, and the link stays
// plain instead of going on under a key anyone can compute.
TEST_P(AuthentificationIndechiffrableTest, FailsTheLoginAndKeepsThePlainLink) {
  const Octets description = DescriptionServeur(PQS_CALVANE);
  const auto fabriquer = GetParam().Reponse;
  // Set by the peer's script and read by the loop's condition, hence atomic.
  std::atomic<bool> fini = false;
  // Follows the normal login as far as the authentication answer, then sends the spoilt one. The
  // identification answer has the same layout as in a good login, 30 bytes and then a block, so
  // the client cannot fail earlier for another reason.
  TServeurEssai pair([&](TConnexionEssai& AConnexion) {
    if (!Accueillir(AConnexion, description, FFautes)) return;
    if (!essai::LireOrdre(AConnexion)) return FFautes.Ajouter("pas d'identification");
    Octets reponse(12, 0);
    for (const uint32_t mode : {1u, 0u, 1u, 0u}) essai::Ecrire32(reponse, mode);
    reponse.insert(reponse.end(), {0, 0});
    const Octets bloc = essai::ChiffrerBloc("~spr:Secret|:~", Octets(16, 7));
    reponse.insert(reponse.end(), bloc.begin(), bloc.end());
    essai::Ecrire(AConnexion, essai::OrdreClair(CM_REPONDRE_IDENTIFICATION, kConnexion, reponse));
    if (!essai::LireOrdre(AConnexion)) return FFautes.Ajouter("pas d'authentification");
    essai::Ecrire(AConnexion, essai::OrdreClair(CM_REPONDRE_AUTHENTIFICATION, kConnexion,
                                                fabriquer("~spr:Secret|:~")));
    // The next frame is the test's marker, in clear: no login request came before it.
    const auto suivant = essai::LireOrdre(AConnexion);
    if (!suivant || suivant->Ident != 0x999) FFautes.Ajouter("trame après le refus");
    fini = true;
  });
  PreparerLogin("SPR", "Secret");
  FClient->ConnecterServeur("127.0.0.1", std::to_string(pair.Port()));
  ASSERT_TRUE(AttendreQue([&] { return FReponse.has_value(); }));
  // An unreadable answer is reported like a wrong password, although the leading result bytes are
  // zero as in an accepted login.
  EXPECT_EQ(FReponse->AResultat, TypeResultatReponseLogin::MotDePasseIncorrect);
  EXPECT_EQ(FReponse->AStatut, TypeStatutConnection::NonAutorise);
  EXPECT_EQ(FClient->Tcp().GetInfosFlux().Format[0].Format, kFormatTrameClair);
  // Sent after the failure was reported. Frames arrive in the order they were sent, so a login
  // request slipped out by the client would reach the script before this marker and be noted as a
  // fault.
  FClient->Tcp().EnvoyerOrdre(FClient->Tcp().DuClientOuAuClient(0), 0x999);
  // The peer closes once it has read the marker, which wakes the loop.
  EXPECT_TRUE(AttendreQue([&] { return fini.load(); }));
  FClient->Tcp().Desactiver(TypeModeDeconnexionApplicatif::MDA_Aucun, true);
  EXPECT_EQ(FFautes.Lister(), std::vector<std::string>{});
}

// The announced length is separate from the block so that a case can give a false one. The 168
// leading bytes stay zero, as in the accepted answer that ServirLogin builds.
Octets AvecBloc(uint32_t ALongueurAnnoncee, const Octets& ABloc) {
  Octets reponse(168, 0);
  essai::Ecrire32(reponse, ALongueurAnnoncee);
  reponse.insert(reponse.end(), ABloc.begin(), ABloc.end());
  return reponse;
}

INSTANTIATE_TEST_SUITE_P(
    Cas, AuthentificationIndechiffrableTest,
    testing::Values(TCasAuthentificationIndechiffrable{"AutreCle",
                                                       [](const std::string&) {
                                                         // A well-formed block of the right size, but
                                                         // enciphered under a key text the client does not
                                                         // have, so only deciphering can reveal the problem.
                                                         const Octets bloc = essai::ChiffrerBloc(
                                                             "~autre~", ChaineCourte60("cle"));
                                                         return AvecBloc(
                                                             static_cast<uint32_t>(bloc.size()),
                                                             bloc);
                                                       }},
                    TCasAuthentificationIndechiffrable{
                        "LongueurAuDelaDeLaReponse",
                        [](const std::string& ACle) {
                          // The block is valid but its announced length is 169 where 168 bytes
                          // follow. The client must compare the length with what it received
                          // before reading.
                          const Octets bloc = essai::ChiffrerBloc(ACle, ChaineCourte60("cle"));
                          return AvecBloc(static_cast<uint32_t>(bloc.size()) + 1, bloc);
                        }},
                    TCasAuthentificationIndechiffrable{
                        "CleVide",
                        [](const std::string& ACle) {
                          // Deciphers correctly, but the text inside has length 0. A session key
                          // without characters is refused like an unreadable one.
                          const Octets bloc = essai::ChiffrerBloc(ACle, ChaineCourte60(""));
                          return AvecBloc(static_cast<uint32_t>(bloc.size()), bloc);
                        }},
                    TCasAuthentificationIndechiffrable{
                        "LongueurDeCleHorsBornes",
                        [](const std::string& ACle) {
                          Octets texte = ChaineCourte60("cle");
                          // One more than the 60 characters the text has room for. The block
                          // deciphers correctly, so the length inside it has to be checked as
                          // well.
                          texte[0] = 61;
                          const Octets bloc = essai::ChiffrerBloc(ACle, texte);
                          return AvecBloc(static_cast<uint32_t>(bloc.size()), bloc);
                        }}),
    [](const testing::TestParamInfo<TCasAuthentificationIndechiffrable>& AInfo) {
      return AInfo.param.Nom;
    });

TEST_F(QsClientTest, ServerOfAnotherProductIsDisconnectedAsIncompatible) {
  // Everything but the product is as in the login tests, so the refusal can come only from there.
  const Octets description = DescriptionServeur(PQS_MORVEX);
  TServeurEssai pair([&](TConnexionEssai& AConnexion) {
    if (Accueillir(AConnexion, description, FFautes) && essai::LireOrdre(AConnexion))
      FFautes.Ajouter("le client a continué");
  });
  bool identifie = false;
  // Setting the flag here would show that the client offered the server for identification before
  // checking its product.
  FClient->FSurReceptionHostServeur = [&](const TEnvoiHostServeur&) { return identifie = true; };
  FClient->ConnecterServeur("127.0.0.1", std::to_string(pair.Port()));
  ASSERT_TRUE(AttendreQue([&] { return FCauseIncompatible.has_value(); }));
  EXPECT_EQ(*FCauseIncompatible, TypeModeDeconnexionApplicatif::MDA_ProduitsIncompatibles);
  EXPECT_FALSE(FClient->TcpActif());
  EXPECT_FALSE(identifie);
}

TEST(CompatibiliteServeur, FollowsProductAndTheFirstThreeVersionNumbers) {
  TBouclePrincipale boucle;
  TRef<TQsClient> client = Creer<TQsClient>();
  client->SetGenreProduit(PQS_CALVANE);
  struct TCas {
    TypeProduitQuelmSorbalint Produit;
    TypeVersion Version;
    TypeCompatibiliteApplications Attendu;
    TypeModeDeconnexionApplicatif Cause;
  };
  // Without application information this program's version is empty.
  const TCas cas[] = {
      {PQS_MORVEX,
       {},
       TypeCompatibiliteApplications::CA_ApplicationsIncompatibles,
       TypeModeDeconnexionApplicatif::MDA_ProduitsIncompatibles},
      {PQS_CALVANE,
       {},
       TypeCompatibiliteApplications::CA_MiseAJourInutile,
       TypeModeDeconnexionApplicatif::MDA_Aucun},
      {PQS_CALVANE,
       {0, 0, 0, 4},
       TypeCompatibiliteApplications::CA_MiseAJourPossible,
       TypeModeDeconnexionApplicatif::MDA_Aucun},
      {PQS_CALVANE,
       {0, 0, 1},
       TypeCompatibiliteApplications::CA_MiseAJourObligatoire,
       TypeModeDeconnexionApplicatif::MDA_ProduitsIncompatibles},
  };
  for (const TCas& c : cas) {
    TEnvoiHostServeur hote;
    hote.FGenreProduit = c.Produit;
    hote.FVersion = c.Version;
    // Left without a value on purpose of the check below: the call has to set a cause even when
    // the server is compatible.
    TypeModeDeconnexionApplicatif cause;
    EXPECT_EQ(client->VerifierCompatibilite(hote, cause), c.Attendu) << hote.FVersion.EnChaine();
    EXPECT_EQ(cause, c.Cause) << hote.FVersion.EnChaine();
  }
}

// What the orders of the peer did, in the order they ran.
std::vector<std::string>& Executes() {
  static std::vector<std::string> executes;
  return executes;
}

// Implementing ICommandeModification is what makes the client hold this command back while the
// base is locked. Its number travels in the request, so the trace tells which command ran.
class TCommandeModificationEssai final : public TCommandeReseau,
                                         public virtual ICommandeModification {
  CALVANE_OBJET_SERIALISABLE(TCommandeModificationEssai, TCommandeReseau)
  CALVANE_INTERFACES(TCommandeReseau, ICommandeModification)

 public:
  TRef<IResultat> Traiter() override {
    Executes().push_back("modification " + std::to_string(FNumero));
    return {};
  }
  // Must write the same fields in the same order as LireRequete reads them.
  void EcrireRequete(IFormatter& AFormateur) override { AFormateur.EcrireInteger(FNumero); }
  void LireRequete(IFormatter& AFormateur) override { AFormateur.LireInteger(FNumero); }

  int32_t FNumero = 0;
};

// The counterpart without the modification interface, which therefore runs even while the base is
// locked.
class TCommandeLectureEssai final : public TCommandeReseau {
  CALVANE_OBJET_SERIALISABLE(TCommandeLectureEssai, TCommandeReseau)

 public:
  TRef<IResultat> Traiter() override {
    Executes().push_back("lecture");
    return {};
  }
};

constexpr int32_t kGenreServeur = 1;

// The bytes of an order as the peer sends it: the reply-wanted flag, then the
// order in request mode.
Octets OctetsOrdre(TOrdreReseau& AOrdre, bool AReponseAttendue) {
  TMemoryStream flux;
  TBinaryFormatter formateur(flux);
  formateur.EcrireBoolean(AReponseAttendue);
  // The interface passed and the format have to agree on request mode, since a command also has a
  // reply mode with other contents.
  formateur.EcrireObjet(static_cast<IFSModeRequete*>(&AOrdre), TFSModeRequete::Format());
  const std::string_view octets = flux.Octets();
  return Octets(octets.begin(), octets.end());
}

// The class name in the envelope tells the receiver which class to build, so it must match the
// registered one. No reply is asked for, because the peer's script does not read any.
Octets EnveloppeModification(int32_t ANumero) {
  TRef<TCommandeModificationEssai> ordre = Creer<TCommandeModificationEssai>();
  ordre->FNumero = ANumero;
  return essai::EnveloppeOrdre(kConnexion, 2, "TCOMMANDEMODIFICATIONESSAI", 0, kGenreServeur,
                               OctetsOrdre(*ordre, false));
}

// The connection number is a parameter because the discovery tests also need an order addressed to
// someone else.
Octets EnveloppeLecture(int32_t AConnexion, bool AReponseAttendue) {
  TRef<TCommandeLectureEssai> ordre = Creer<TCommandeLectureEssai>();
  return essai::EnveloppeOrdre(AConnexion, 2, "TCOMMANDELECTUREESSAI", 0, kGenreServeur,
                               OctetsOrdre(*ordre, AReponseAttendue));
}

// A client whose orders reach the peer's interlocutor of kind 1.
class OrdresPairTest : public testing::Test {
 protected:
  // Declaring both classes lets the client build them from the names in the envelopes. The
  // execution trace is static and still holds what an earlier test left.
  OrdresPairTest() {
    TServicesApplication::Installer(&FBoucle);
    EnregistrerClassesOrdreReseau();
    TObjetSerialisable::DeclarerMetaInfo<TCommandeModificationEssai>();
    TObjetSerialisable::DeclarerMetaInfo<TCommandeLectureEssai>();
    Executes().clear();
  }
  // The manager is withdrawn from the dictionary before it is emptied, then the interlocutor is
  // released before the client it sends through, and the loop is uninstalled last. The manager is
  // null when a test never called Creer, hence the check.
  ~OrdresPairTest() override {
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionnaireInterlocuteurs::IID);
    if (FGestionnaire) FGestionnaire->Vider();
    FInterlocuteur.Reset();
    FClient.Reset();
    TServicesApplication::Installer(nullptr);
  }

  // Takes the client ready-made so that a derived test can choose its class or its channels. This
  // method hides the function of the same name, so calls to that function inside the fixture carry
  // the namespace.
  void Creer(TRef<TQsClient> AClient) {
    FClient = std::move(AClient);
    FClient->SetGenreProduit(PQS_CALVANE);
    FInterlocuteur = calvane::Creer<TInterlocuteurServeur>(
        kGenreServeur, std::vector<TQsClientServeur*>{FClient.get()}, 0);
    FGestionnaire = calvane::Creer<TGestionnaireInterlocuteurs>();
    const int32_t genres[] = {kGenreServeur};
    FGestionnaire->RecenserInterlocuteur(genres, TRef<IInterlocuteur>(FInterlocuteur.get()));
    TSingletonDictionnaireExtensions::Ajouter<IGestionnaireInterlocuteurs>(
        TRef<IGestionnaireInterlocuteurs>(FGestionnaire.get()));
  }

  // Returns the condition's last value, so a false result means that ten seconds went by without
  // it holding.
  bool AttendreQue(const std::function<bool()>& ACondition) {
    bool echu = false;
    const auto minuterie =
        FBoucle.DemarrerMinuterie(std::chrono::seconds(10), false, [&] { echu = true; });
    while (!ACondition() && !echu) FBoucle.TraiterUnEvenement(true);
    FBoucle.ArreterMinuterie(minuterie);
    return ACondition();
  }

  TBouclePrincipale FBoucle;
  TRef<TQsClient> FClient;
  TRef<TInterlocuteurServeur> FInterlocuteur;
  TRef<TGestionnaireInterlocuteurs> FGestionnaire;
  essai::TFautesPair FFautes;
};

// How the base is unlocked, and the complete execution trace expected afterwards.
struct TCasDeverrouillage {
  const char* Nom;
  bool JouerCommandes;
  std::vector<std::string> Apres;
};

class VerrouillageMaJBaseTest : public OrdresPairTest,
                                public testing::WithParamInterface<TCasDeverrouillage> {};

// While the base is updated, the peer's modification commands wait and other
// orders run; unlocking with replay runs the waiting ones in arrival order.
TEST_P(VerrouillageMaJBaseTest, ModificationCommandsWaitForTheUnlock) {
  // The lock belongs to the data client class, so that class is created here and the cast below is
  // valid.
  Creer(calvane::Creer<TQsClientDonnees>());
  auto* client = static_cast<TQsClientDonnees*>(FClient.get());
  const Octets description = DescriptionServeur(PQS_CALVANE);
  // The reading sits between two modifications. This shows that it overtakes the first one, and
  // that the two that wait keep their order.
  const Octets ordres[] = {EnveloppeModification(1), EnveloppeLecture(kConnexion, false),
                           EnveloppeModification(2)};
  // The orders are sent once the base is locked (ten seconds at most).
  std::promise<void> envoyer;
  // The script waits on this so that no order can arrive before the lock is set; an early
  // modification would run at once and spoil the count.
  std::shared_future<void> verrouillee = envoyer.get_future().share();
  TServeurEssai pair([&](TConnexionEssai& AConnexion) {
    if (!Accueillir(AConnexion, description, FFautes)) return;
    EXPECT_EQ(verrouillee.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    for (const Octets& ordre : ordres)
      essai::Ecrire(AConnexion, essai::OrdreClair(CM_ENVOYER_OrdreReseau, kConnexion, ordre));
    essai::LireTrame(AConnexion);  // until the client closes
  });
  client->ConnecterServeur("127.0.0.1", std::to_string(pair.Port()));
  // The connection number must be known first, because the orders are addressed to it.
  ASSERT_TRUE(AttendreQue([&] { return client->IdentConnexion() == kConnexion; }));
  client->VerrouillerMaJBase();
  envoyer.set_value();
  ASSERT_TRUE(AttendreQue([&] { return client->NombreCommandesEnAttente() == 2; }))
      << testing::PrintToString(Executes());
  // Awaited separately: two commands on hold do not yet prove that the reading has run.
  ASSERT_TRUE(AttendreQue([&] { return !Executes().empty(); }));
  EXPECT_EQ(Executes(), std::vector<std::string>{"lecture"});
  // The replay has finished when this returns, since the trace is compared without pumping the
  // loop again. Without replay the waiting commands are dropped, and the count is 0 in both cases.
  client->DeverrouillerMaJBase(GetParam().JouerCommandes);
  EXPECT_EQ(Executes(), GetParam().Apres);
  EXPECT_FALSE(client->MaJBaseVerrouillee());
  EXPECT_EQ(client->NombreCommandesEnAttente(), 0u);
  client->Tcp().Desactiver(TypeModeDeconnexionApplicatif::MDA_Aucun, true);
  EXPECT_EQ(FFautes.Lister(), std::vector<std::string>{});
}

// With replay the trace grows to three entries in arrival order; without it only the reading
// stays.
INSTANTIATE_TEST_SUITE_P(
    Cas, VerrouillageMaJBaseTest,
    testing::Values(
        TCasDeverrouillage{"AvecRejeu", true, {"lecture", "modification 1", "modification 2"}},
        TCasDeverrouillage{"SansRejeu", false, {"lecture"}}),
    [](const testing::TestParamInfo<TCasDeverrouillage>& AInfo) { return AInfo.param.Nom; });

// The discovery channel, with sockets in memory on both transports.
class DecouverteClientTest : public OrdresPairTest {
 protected:
  // The channels call these factories when they need a socket. Each socket belongs to its channel,
  // and the fixture keeps only a plain pointer to look inside. Only UDP is activated here, so
  // FSocketTcp stays null until the client decides to connect by itself, which is how the tests
  // tell whether it did.
  DecouverteClientTest() {
    auto udp = std::make_unique<TCommunicationUdpClient>([this](TEvenementsSocketUdp AEvenements) {
      auto socket = std::make_unique<essai::TSocketUdpEssai>();
      socket->FEvenements = std::move(AEvenements);
      FSocketUdp = socket.get();
      return socket;
    });
    auto tcp =
        std::make_unique<TCommunicationTcpClient>([this](TEvenementsSocketClientTcp AEvenements) {
          auto socket = std::make_unique<essai::TSocketEssai>();
          socket->FEvenements = std::move(AEvenements);
          FSocketTcp = socket.get();
          return socket;
        });
    Creer(calvane::Creer<TQsClient>(std::move(udp), std::move(tcp)));
    FClient->SetPortDistantUdp("55000");
    TypeContexteActivation contexte;
    contexte.Protocoles = {TypeDefinitionProtocole::UDP};
    FClient->ActiverCommunications(contexte, true);
  }

  // Hands a frame to the client as a datagram from kAdresse, port 55000, without any loop or
  // network. It runs before the call returns, so tests can check its effects at once. It uses the
  // socket of the UDP channel, so discovery must still be running.
  void Recevoir(uint32_t AIdent, const Octets& AOctets = {}) {
    FSocketUdp->FEvenements.SurDatagramme(kAdresse, 55000,
                                          ConstruireTrameOrdre(AIdent, {}, {AOctets}));
  }

  void Decrire(const TypeVersion& AVersion) {
    TEnvoiHostServeur hote;
    hote.FGenreProcess = TypeGenreProcess::GP_Serveur;
    hote.FGenreProduit = PQS_CALVANE;
    hote.FVersion = AVersion;
    hote.FNomFichier = "Base";
    hote.FPortTCP = 49201;
    // Presence is announced first and the description follows, both from the same address, so they
    // concern one server. The description carries the TCP port 49201, which differs from the UDP
    // port the datagrams come from.
    Recevoir(CM_SIGNALER_PRESENCE);
    Recevoir(CM_ENVOYER_HOST, hote.Serialiser(TypeVersionHostServeur::VHS_HostServeur));
  }

  static constexpr const char* kAdresse = "10.0.0.5";
  essai::TSocketUdpEssai* FSocketUdp = nullptr;
  essai::TSocketEssai* FSocketTcp = nullptr;
};

// A server version and a connection setting, with the verdict and cause expected in the list of
// present servers.
struct TCasCompatibilite {
  const char* Nom;
  TypeVersion Version;
  bool ConnexionAutomatique;
  TypeCompatibiliteApplications Compatibilite;
  TypeModeDeconnexionApplicatif Cause;
};

class CompatibiliteUdpTest : public DecouverteClientTest,
                             public testing::WithParamInterface<TCasCompatibilite> {};

// A present server keeps the client's verdict on its description; only a
// compatible one is connected to, and only with automatic connection.
TEST_P(CompatibiliteUdpTest, VerdictGoesIntoTheRowWithoutConnecting) {
  // Set before the description arrives, because the decision to connect is taken when it is
  // handled.
  FClient->FConnexionAutomatique = GetParam().ConnexionAutomatique;
  Decrire(GetParam().Version);
  ASSERT_EQ(FClient->Udp().ServeursPresents().size(), 1u);
  const TypeServeurIP& serveur = *FClient->Udp().ServeursPresents()[0];
  EXPECT_EQ(serveur.VersionCompatible, GetParam().Compatibilite);
  EXPECT_EQ(serveur.CauseIncompatibilite, GetParam().Cause);
  EXPECT_TRUE(FClient->UdpActif());
  EXPECT_FALSE(FClient->TcpActif());
  // No socket was even requested, which is stronger than a TCP channel that is merely inactive.
  EXPECT_EQ(FSocketTcp, nullptr);
}

// Each case removes one of the two conditions for connecting: the first server is compatible but
// the automatic connection is off, the second has it on but needs an update.
INSTANTIATE_TEST_SUITE_P(
    Cas, CompatibiliteUdpTest,
    testing::Values(TCasCompatibilite{"SansConnexionAutomatique",
                                      {},
                                      false,
                                      TypeCompatibiliteApplications::CA_MiseAJourInutile,
                                      TypeModeDeconnexionApplicatif::MDA_Aucun},
                    TCasCompatibilite{"MiseAJourObligatoire",
                                      {0, 0, 1},
                                      true,
                                      TypeCompatibiliteApplications::CA_MiseAJourObligatoire,
                                      TypeModeDeconnexionApplicatif::MDA_ProduitsIncompatibles}),
    [](const testing::TestParamInfo<TCasCompatibilite>& AInfo) { return AInfo.param.Nom; });

TEST_F(DecouverteClientTest, CompatibleServerIsConnectedToOverTcpAndDiscoveryStops) {
  // Only the fourth version number differs from the client's empty version, so the server counts
  // as compatible. The automatic connection is left at its default, and the connection made below
  // shows that this default allows it.
  Decrire({0, 0, 0, 7});
  ASSERT_NE(FSocketTcp, nullptr);
  // The host is the address the datagram came from, and the port is the TCP one given in the
  // description.
  EXPECT_EQ(FSocketTcp->FHote, kAdresse);
  EXPECT_EQ(FSocketTcp->FPort, 49201);
  EXPECT_TRUE(FClient->TcpActif());
  EXPECT_FALSE(FClient->UdpActif());
}

// Over UDP only orders to this connection alone run; the reply goes back to
// the server that sent the order.
TEST_F(DecouverteClientTest, OrderToThisConnectionRunsAndIsAnsweredToItsSender) {
  // The client has no connection yet, so its number is 0. An order addressed to connection 7 is
  // for another client and must be ignored, even though it asks for a reply.
  Recevoir(CM_ENVOYER_OrdreReseau, EnveloppeLecture(7, true));
  EXPECT_TRUE(Executes().empty());
  // Drops whatever was sent since the activation, so that the single datagram counted below can
  // only be the answer.
  FSocketUdp->FEnvoyes.clear();
  Recevoir(CM_ENVOYER_OrdreReseau, EnveloppeLecture(0, true));
  EXPECT_EQ(Executes(), std::vector<std::string>{"lecture"});
  ASSERT_EQ(FSocketUdp->FEnvoyes.size(), 1u);
  EXPECT_EQ(FSocketUdp->FEnvoyes[0].FAdresse, kAdresse);
  EXPECT_EQ(FSocketUdp->FEnvoyes[0].FPort, 55000);
  TBufferDynamique buffer;
  buffer.Put(FSocketUdp->FEnvoyes[0].FOctets.data(), FSocketUdp->FEnvoyes[0].FOctets.size());
  const TypeOrdreRecu reponse =
      DecoderTrame(buffer, {}, [](const std::string& ARaison) { ADD_FAILURE() << ARaison; });
  EXPECT_EQ(reponse.IdentOrdre, CM_REPONDRE_OrdreReseau);
  // The answer starts with the name of the order it belongs to, in a field of 258 bytes: a
  // two-byte length and 128 characters of two bytes.
  EXPECT_EQ(essai::ChaineCourte128("TCOMMANDELECTUREESSAI"),
            Octets(reponse.Octets.begin(), reponse.Octets.begin() + 258));
}

// Stands in for the display of messages and keeps the text and delay of timed ones. Plain messages
// are not recorded, and both methods return 0 at once, so nothing blocks the loop.
class TMessagesTemporisesEssai : public TObjetInterfacable, public virtual IGestionMessageSimple {
  CALVANE_INTERFACES(TObjetInterfacable, IGestionMessageSimple)

 public:
  int32_t MessageSimple(int32_t, const std::string&, const std::string&, int32_t, uint16_t, int32_t,
                        bool, bool) override {
    return 0;
  }
  int32_t MessageTemporise(const std::string& AMessage, const std::string&, int32_t ADelai, int32_t,
                           uint16_t, bool) override {
    FMessages.push_back(AMessage);
    FDelais.push_back(ADelai);
    return 0;
  }
  std::vector<std::string> FMessages;
  std::vector<int32_t> FDelais;
};

// A connection to a port that refuses it, the messages shown recorded and the socket-error
// events heard, in order with what the test adds to FOrdre.
class ConnexionRefuseeQsClientTest : public QsClientTest {
 protected:
  // The base class has already created the client in its constructor, so it can be subscribed to
  // here. The message stack is registered so that the client's messages end up in FMessages.
  void SetUp() override {
    QsClientTest::SetUp();
    TSingletonDictionnaireExtensions::Ajouter<IPileGestionMessageSimple>(
        TRef<IPileGestionMessageSimple>(FPile.get()));
    FClient->Abonner<TEvenementErreurSocketTCP>(
        TGestionnaireEvenement<TEvenementErreurSocketTCP>::De<&ConnexionRefuseeQsClientTest::Sur>(
            this));
  }
  // The subscription and the handler use this fixture, so the handler is removed while the fixture
  // is still whole. The client itself is released later, by the base destructor.
  void TearDown() override {
    TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID);
    FClient->FSurErreurSocket = nullptr;
    QsClientTest::TearDown();
  }
  void Sur(TEvenementErreurSocketTCP& AEvenement) {
    FErreur = AEvenement;
    FOrdre.push_back("evenement");
  }
  // Whether the error came within the wait.
  bool ConnecterAuPortFerme() {
    uint16_t port = 0;
    {
      // A server is started only to obtain a port number, and the inner scope ends it before the
      // connection is attempted. Nothing listens on that port any more, so the system refuses the
      // connection.
      TServeurEssai ferme([](TConnexionEssai&) {});
      port = ferme.Port();
    }
    FClient->ConnecterServeur("127.0.0.1", std::to_string(port));
    return AttendreQue([&] { return FErreur.has_value(); });
  }

  TRef<TMessagesTemporisesEssai> FMessages = Creer<TMessagesTemporisesEssai>();
  // Declared after FMessages, which it receives when it is built.
  TRef<TPileGestionMessageSimple> FPile =
      Creer<TPileGestionMessageSimple>(TRef<IGestionMessageSimple>(FMessages.get()));
  std::optional<TEvenementErreurSocketTCP> FErreur;
  std::vector<std::string> FOrdre;
};

TEST_F(ConnexionRefuseeQsClientTest, RefusedConnectionIsShownForFiveSecondsAndRaisedAsAnEvent) {
  ASSERT_TRUE(ConnecterAuPortFerme());
  EXPECT_EQ(FErreur->AErrorEvent, TypeEvenementErreurSocket::EES_Connexion);
  // Only a non-zero code is required, since the number for a refused connection depends on the
  // platform.
  EXPECT_NE(FErreur->AErrorCode, 0);
  EXPECT_EQ(FErreur->APoste, "127.0.0.1");
  EXPECT_EQ(FMessages->FMessages,
            std::vector<std::string>{
                "Une erreur réseau est survenue (\"Connexion impossible\" sur le socket "
                "\"127.0.0.1\").\r\nVérifier les paramètres de communication et l'état des "
                "applications."});
  // The delay is in milliseconds, so 5000 is the five seconds of the test's name.
  EXPECT_EQ(FMessages->FDelais, std::vector<int32_t>{5000});
}

// A client whose owner handles socket errors itself shows nothing, and its listeners (the
// application trace among them) still hear of the error with the code it came with.
TEST_F(ConnexionRefuseeQsClientTest, AnErrorTheOwnerHandlesIsStillRaisedAsAnEvent) {
  // Having a handler is enough to suppress the message; it does not suppress the event, which
  // comes after it.
  FClient->FSurErreurSocket = [&](int, TypeEvenementErreurSocket) {
    FOrdre.push_back("gestionnaire");
  };
  ASSERT_TRUE(ConnecterAuPortFerme());
  EXPECT_EQ(FOrdre, (std::vector<std::string>{"gestionnaire", "evenement"}));
  EXPECT_EQ(FErreur->AErrorEvent, TypeEvenementErreurSocket::EES_Connexion);
  EXPECT_NE(FErreur->AErrorCode, 0);
  EXPECT_EQ(FErreur->APoste, "127.0.0.1");
  EXPECT_TRUE(FMessages->FMessages.empty());
}

// A failed name resolution gives the same text as a failed connection. The value 9 is none of the
// listed steps and must give the fallback text, not a failure.
TEST(MessageErreurSocket, NamesTheStepThatFailed) {
  const std::pair<TypeEvenementErreurSocket, const char*> cas[] = {
      {TypeEvenementErreurSocket::EES_General, "Erreur générale"},
      {TypeEvenementErreurSocket::EES_Envoi, "Erreur d'envoi"},
      {TypeEvenementErreurSocket::EES_Reception, "Erreur de lecture"},
      {TypeEvenementErreurSocket::EES_Connexion, "Connexion impossible"},
      {TypeEvenementErreurSocket::EES_Resolution, "Connexion impossible"},
      {TypeEvenementErreurSocket::EES_Deconnexion, "Erreur fermeture de connexion"},
      {TypeEvenementErreurSocket::EES_Acceptation, "Problème acceptation connexion cliente"},
      {static_cast<TypeEvenementErreurSocket>(9), "Erreur inconnue"},
  };
  for (const auto& [evenement, texte] : cas)
    EXPECT_EQ(TQsClientServeur::TexteEvenementErreurSocket(evenement), std::string(texte));
}

// Without a running main loop nothing is sent: the download is not a success
// and the users base keeps its copy.
TEST(TelechargementBaseUtilisateurs, WithoutAMainLoopFailsAndLeavesTheCopy) {
  TRef<TQsClient> client = Creer<TQsClient>();
  TRef<essai::TBaseUtilisateursEssai> base = Creer<essai::TBaseUtilisateursEssai>();
  TSingletonDictionnaireExtensions::Ajouter<IBaseUtilisateursReseau>(
      TRef<IBaseUtilisateursReseau>(base.get()));
  const bool recus = client->DemanderInfosProfilsServeurs();
  client->DemanderInfosUtilisateurs();
  TSingletonDictionnaireExtensions::SupprimerExtension(IBaseUtilisateursReseau::IID);
  EXPECT_FALSE(recus);
  EXPECT_TRUE(base->FTrace.empty());
}

// Subscribers hear of a change before the client's own handler does. A presence signal alone is
// enough to change the list, without a description.
TEST_F(DecouverteClientTest, ChangesOfThePresentServersAreRaisedThenHandled) {
  std::vector<std::string> trace;
  struct TAbonne {
    std::vector<std::string>* FTrace;
    void Sur(TEvenementChangementServeursPresents&) { FTrace->push_back("evenement"); }
  } abonne{&trace};
  FClient->Abonner<TEvenementChangementServeursPresents>(
      TGestionnaireEvenement<TEvenementChangementServeursPresents>::De<&TAbonne::Sur>(&abonne));
  FClient->FSurChangementServeursPresents = [&] { trace.push_back("gestionnaire"); };
  Recevoir(CM_SIGNALER_PRESENCE);
  // The subscriber and the trace are local while the client lives on in the fixture, so both links
  // are cut before they go out of scope.
  FClient->Desabonner<TEvenementChangementServeursPresents>(
      TGestionnaireEvenement<TEvenementChangementServeursPresents>::De<&TAbonne::Sur>(&abonne));
  FClient->FSurChangementServeursPresents = nullptr;
  EXPECT_EQ(trace, (std::vector<std::string>{"evenement", "gestionnaire"}));
}

// The first remote port set on each channel is remembered as the default, and later ones do not
// replace it: 55001 and 49201 give way to 55000 and 49200. The local UDP port keeps no such
// memory, and goes from 40000 back to "0".
TEST(PortsClient, ResetGoesBackToTheFirstRemotePortsGiven) {
  TRef<TQsClient> client = Creer<TQsClient>();
  client->SetPortDistantUdp("55000");
  client->SetPortDistantUdp("55001");
  client->SetPortDistantTcp("49200");
  client->SetPortDistantTcp("49201");
  client->SetPortLocalUdp("40000");
  client->ReinitialiserPorts();
  EXPECT_EQ(client->Udp().GetPortDistant(), "55000");
  EXPECT_EQ(client->Tcp().FPortDistant, "49200");
  EXPECT_EQ(client->Udp().FPortLocal, "0");
}

}  // namespace
}  // namespace calvane
