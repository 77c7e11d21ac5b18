#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <optional>

#include "foundation/objet/DictionnaireExtensions.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/Flux.h"
#include "platform/mainloop/BouclePrincipale.h"
#include "shared/application/ServicesApplication.h"
#include "transport/client/QsClient.h"
#include "transport/tests/BaseUtilisateursEssai.h"
#include "transport/tests/PairEssai.h"

namespace calvane {
namespace {

using essai::Octets;

constexpr int32_t kConnexion = 5;
constexpr uint32_t kServeurDonnees = 77;

Octets ChaineCourte60(const std::string& ATexte) {
  Octets octets = {static_cast<uint8_t>(ATexte.size()), 0};
  for (size_t i = 0; i < 60; ++i) {
    octets.push_back(i < ATexte.size() ? static_cast<uint8_t>(ATexte[i]) : 0);
    octets.push_back(0);
  }
  return octets;
}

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
  QsClientTest() {
    TServicesApplication::Installer(&FBoucle);
    FClient = Creer<TQsClient>();
    FClient->SetGenreProduit(PQS_CALVANE);
    FClient->Abonner<TEvenementVersionServeurIncompatible>(
        TGestionnaireEvenement<TEvenementVersionServeurIncompatible>::De<
            &QsClientTest::SurIncompatible>(this));
  }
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
  const Octets reponseUtilisateurs = ReponseUtilisateurs({1, 2, 3});
  TServeurEssai pair([&](TConnexionEssai& AConnexion) {
    if (!Accueillir(AConnexion, description, FFautes)) return;
    const auto identification = essai::LireOrdre(AConnexion);
    if (!identification || identification->Ident != CM_DEMANDER_IDENTIFICATION ||
        identification->Donnees.size() != 73 || identification->Donnees[0] != 0)
      return FFautes.Ajouter("demande d'identification");
    const auto masque = essai::DechiffrerBloc(
        cas.CleLogins, Octets(identification->Donnees.begin() + 1, identification->Donnees.end()));
    if (!masque || masque->size() != 16) return FFautes.Ajouter("masque indéchiffrable");
    // An answer of exactly 32 bytes carries nothing and must be ignored.
    essai::Ecrire(AConnexion,
                  essai::OrdreClair(CM_REPONDRE_IDENTIFICATION, kConnexion, Octets(32, 0)));
    Octets challenge(16);
    RAND_bytes(challenge.data(), 16);
    Octets reponse = {4, 0, 0, 0};
    essai::Ecrire32(reponse, 1234);  // the user
    essai::Ecrire32(reponse, 56);    // the extended identifier
    for (const uint32_t mode : {1u, 0u, 1u, 0u}) essai::Ecrire32(reponse, mode);
    reponse.insert(reponse.end(), {0, 0});
    const Octets bloc = essai::ChiffrerBloc(cas.CleMotsDePasse, challenge);
    reponse.insert(reponse.end(), bloc.begin(), bloc.end());
    essai::Ecrire(AConnexion, essai::OrdreClair(CM_REPONDRE_IDENTIFICATION, kConnexion, reponse));

    const auto authentification = essai::LireOrdre(AConnexion);
    if (!authentification || authentification->Ident != CM_DEMANDER_AUTHENTIFICATION ||
        authentification->Donnees.size() != 104)
      return FFautes.Ajouter("demande d'authentification");
    const auto clair = essai::DechiffrerBloc(cas.CleMotsDePasse, authentification->Donnees);
    if (!clair || clair->size() != 48) return FFautes.Ajouter("authentification indéchiffrable");
    for (size_t k = 0; k < 16; ++k)
      if ((*clair)[(*masque)[k] & 31] != challenge[k]) return FFautes.Ajouter("challenge masqué");
    Octets accepte(168, 0);
    const Octets cle = essai::ChiffrerBloc(cas.CleMotsDePasse, ChaineCourte60(cas.CleSession));
    essai::Ecrire32(accepte, static_cast<uint32_t>(cle.size()));
    accepte.insert(accepte.end(), cle.begin(), cle.end());
    essai::Ecrire(AConnexion, essai::OrdreClair(CM_REPONDRE_AUTHENTIFICATION, kConnexion, accepte));

    const auto login = essai::LireOrdre(AConnexion, cas.CleSession);
    if (!login || login->Ident != CM_DEMANDER_LOGIN ||
        login->Donnees != Octets{kServeurDonnees, 0, 0, 0, 5, 0, 0, 0})
      return FFautes.Ajouter("demande de login sous la clé de session");
    essai::Ecrire(AConnexion,
                  essai::OrdreChiffre(cas.CleSession, CM_REPONDRE_LOGIN, kConnexion, {2, 0}));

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
  FClient->ConnecterServeur("127.0.0.1", std::to_string(pair.Port()));
  ASSERT_TRUE(AttendreQue([&] { return FReponse.has_value(); }))
      << testing::PrintToString(FFautes.Lister());
  EXPECT_EQ(FReponse->AResultat, TypeResultatReponseLogin::LoginOk);
  EXPECT_EQ(FReponse->AStatut, TypeStatutConnection::AutoriseConsult);
  EXPECT_EQ(FReponse->AIdentConnexion, kConnexion);
  EXPECT_EQ(FReponse->AGenreUtilisateur, 4);
  EXPECT_EQ(FReponse->AIdentUtilisateur, 1234u);
  EXPECT_EQ(FReponse->AIdentEtendu, 56u);
  const TypeInfosFluxDonnees& flux = FClient->Tcp().GetInfosFlux();
  EXPECT_EQ(flux.Format[0].Format, kFormatTrameChiffre);
  EXPECT_EQ(flux.Format[1].Cle, cas.CleSession);
  // The users came before the login was reported; the connected user is known.
  EXPECT_EQ(FBase->FTrace, std::vector<std::string>{"lire 0 3"});
  EXPECT_EQ(FBase->FLu, (Octets{1, 2, 3}));
  EXPECT_EQ(FUtilisateur->FAppels, 1);
  EXPECT_EQ(FUtilisateur->FIdentConnexion, kConnexion);
  EXPECT_EQ(FUtilisateur->FIdentServeurDonnees, static_cast<int32_t>(kServeurDonnees));
  EXPECT_EQ(FUtilisateur->FNumeroUtilisateur, 1234u);
  EXPECT_EQ(FUtilisateur->FIdentUtilisateurEtendu, 56);
  EXPECT_EQ(FUtilisateur->FStatut, TypeStatutConnection::AutoriseConsult);
  FClient->Tcp().Desactiver(TypeModeDeconnexionApplicatif::MDA_Aucun, true);
  EXPECT_EQ(FFautes.Lister(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    Utilisateurs, LoginTest,
    testing::Values(TCasLogin{"Invite", "INV", "", "~inv|~", "~inv:|:~", "Cle-de-session-INV"},
                    TCasLogin{"SuperUtilisateur", "SPR", "Secret", "~spr|~", "~spr:Secret|:~",
                              "Cle-de-session-SPR-0123456789"}),
    [](const testing::TestParamInfo<TCasLogin>& AInfo) { return AInfo.param.Nom; });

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
  std::atomic<bool> fini = false;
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
  EXPECT_EQ(FReponse->AResultat, TypeResultatReponseLogin::MotDePasseIncorrect);
  EXPECT_EQ(FReponse->AStatut, TypeStatutConnection::NonAutorise);
  EXPECT_EQ(FClient->Tcp().GetInfosFlux().Format[0].Format, kFormatTrameClair);
  FClient->Tcp().EnvoyerOrdre(FClient->Tcp().DuClientOuAuClient(0), 0x999);
  // The peer closes once it has read the marker, which wakes the loop.
  EXPECT_TRUE(AttendreQue([&] { return fini.load(); }));
  FClient->Tcp().Desactiver(TypeModeDeconnexionApplicatif::MDA_Aucun, true);
  EXPECT_EQ(FFautes.Lister(), std::vector<std::string>{});
}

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
                                                         const Octets bloc = essai::ChiffrerBloc(
                                                             "~autre~", ChaineCourte60("cle"));
                                                         return AvecBloc(
                                                             static_cast<uint32_t>(bloc.size()),
                                                             bloc);
                                                       }},
                    TCasAuthentificationIndechiffrable{
                        "LongueurAuDelaDeLaReponse",
                        [](const std::string& ACle) {
                          const Octets bloc = essai::ChiffrerBloc(ACle, ChaineCourte60("cle"));
                          return AvecBloc(static_cast<uint32_t>(bloc.size()) + 1, bloc);
                        }},
                    TCasAuthentificationIndechiffrable{
                        "CleVide",
                        [](const std::string& ACle) {
                          const Octets bloc = essai::ChiffrerBloc(ACle, ChaineCourte60(""));
                          return AvecBloc(static_cast<uint32_t>(bloc.size()), bloc);
                        }},
                    TCasAuthentificationIndechiffrable{
                        "LongueurDeCleHorsBornes",
                        [](const std::string& ACle) {
                          Octets texte = ChaineCourte60("cle");
                          texte[0] = 61;
                          const Octets bloc = essai::ChiffrerBloc(ACle, texte);
                          return AvecBloc(static_cast<uint32_t>(bloc.size()), bloc);
                        }}),
    [](const testing::TestParamInfo<TCasAuthentificationIndechiffrable>& AInfo) {
      return AInfo.param.Nom;
    });

TEST_F(QsClientTest, ServerOfAnotherProductIsDisconnectedAsIncompatible) {
  const Octets description = DescriptionServeur(PQS_MORVEX);
  TServeurEssai pair([&](TConnexionEssai& AConnexion) {
    if (Accueillir(AConnexion, description, FFautes) && essai::LireOrdre(AConnexion))
      FFautes.Ajouter("le client a continué");
  });
  bool identifie = false;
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
    TypeModeDeconnexionApplicatif cause;
    EXPECT_EQ(client->VerifierCompatibilite(hote, cause), c.Attendu) << hote.FVersion.EnChaine();
    EXPECT_EQ(cause, c.Cause) << hote.FVersion.EnChaine();
  }
}

}  // namespace
}  // namespace calvane
