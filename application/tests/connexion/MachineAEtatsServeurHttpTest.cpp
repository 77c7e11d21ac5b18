// The server's connection machine against the stand-in data server: how it
// finds the server, what its identification carries, and how its retries are
// spaced on an injected clock.

#include <gtest/gtest.h>

#include <fstream>

#include "application/connexion/FichierMDPSPRPourServiceNT.h"
#include "application/connexion/MachineAEtatsServeurHttp.h"
#include "application/tests/transferts/SessionServeurDonneesEssai.h"
#include "platform/fichiers/FichierPrive.h"

namespace calvane {
namespace {

using essai::TLignes;

class MachineServeurHttp : public essai::SessionServeurDonnees {
 protected:
  ~MachineServeurHttp() override {
    TSingletonDictionnaireExtensions::SupprimerExtension(IFichierMDPSPRPourServiceNT::IID);
  }

  // Starts the stand-in and the machine without waiting for anything.
  void Lancer(std::vector<std::string> AOptions, bool ADirect, bool AImmediat) {
    PasserJournalPrecedent();
    AOptions.insert(AOptions.end(), {"--journal", FJournal});
    FServeur = LancerProgramme(CALVANE_SERVEUR_DONNEES_ESSAI, AOptions, std::chrono::seconds(120));
    ASSERT_EQ(FServeur.PremiereLigne.rfind("PORT ", 0), 0u) << FServeur.PremiereLigne;
    FInformations = Creer<TInformationsMachineAEtats>([this] { return FMaintenant; });
    FInformations->SetAdresse("127.0.0.1");
    FInformations->SetPort(FServeur.PremiereLigne.substr(5));
    FInformations->SetSessionEtablie(ADirect);
    TSingletonDictionnaireExtensions::Ajouter<IInformationsMachineAEtats>(FInformations);
    FModule = CreerPossede<essai::TModuleSessionEssai>(
        false, TRef<IGestionMessagesEvenementsReseau>(), TypeGenreProcess::GP_ServeurHttp);
    FModule->GetClient().SetPortLocalUdp("0");
    FMachine =
        Creer<TMachineAEtatsServeurHttp>(FInformations, Creer<essai::TTelechargeurVide>(), [] {
          return Creer<TRuzBase>(0, nullptr, TypeVersion{1, 0, 0});
        });
    FMachine->FMotDePasseSPRStocke.Creer("Secret");
    FMachine->FConnexionImmediate = AImmediat;
    FMachine->FHorloge = [this] { return FMaintenant; };
    FMachine->Trace().Activer(1);
    TSingletonDictionnaireExtensions::Ajouter<IMachineAEtatsClientQuelm>(FMachine);
    FMachine->Demarrer(FModule.get());
  }

  std::string Etat() const {
    return FMachine->EtatCourant() ? std::string(FMachine->EtatCourant()->Classe().Nom) : "";
  }
  bool Attendre(const std::function<bool()>& ACondition) {
    return AttendreQue([&] {
      Noter();
      return ACondition();
    });
  }
  // The idle step run ANombre times, each after the events that wait: what the machine's
  // one-second timer has the loop do, without waiting a second for each. A step that starts an
  // attempt queues its state, which the next step enters.
  void PasserInactivite(int ANombre) {
    for (int passe = 0; passe < ANombre; ++passe) {
      while (FBoucle.EvenementsEnAttente()) FBoucle.TraiterUnEvenement(false);
      TServicesApplication::Invoquer(dsiIdle);
      Noter();
    }
  }
  void Noter() {
    const std::string etat = Etat();
    if (!etat.empty() && (FEtats.empty() || FEtats.back() != etat)) FEtats.push_back(etat);
  }
  size_t Nombre(const TLignes& ALignes, const std::string& ADebut) const {
    return static_cast<size_t>(
        std::count_if(ALignes.begin(), ALignes.end(),
                      [&](const auto& ALigne) { return ALigne.rfind(ADebut, 0) == 0; }));
  }
  void Avancer(double ASecondes) { FMaintenant += ASecondes / 86400.0; }

  TDateTime FMaintenant = 46000.5;
  TLignes FEtats;
};

TEST_F(MachineServeurHttp, LogsInAsGuestWithTheSuperUserAsExtendedLoginAndNoPassword) {
  Lancer({}, true, false);
  ASSERT_TRUE(Attendre([&] { return FMachine->EstBaseChargee(); }))
      << testing::PrintToString(FEtats);
  EXPECT_EQ(FEtats, (TLignes{"TEtatServeurHttpRechercheDeServeursSuspendue",
                             "TEtatServeurHttpEnCoursDeConnexion", "TEtatServeurHttpConnecte",
                             "TEtatServeurHttpLogue", "TEtatServeurHttpBaseChargee"}));
  const TLignes journal = Journal();
  // The identification is a mask of 16 bytes enciphered under the two logins
  // alone: the mode byte, then one enciphered block, whatever the password.
  ASSERT_GE(journal.size(), 4u) << testing::PrintToString(journal);
  EXPECT_EQ(TLignes(journal.begin(), journal.begin() + 4),
            (TLignes{"CONNEXION", "PROFILS",
                     "IDENTIFICATION INV|SPR octets=" + journal[2].substr(journal[2].find('=') + 1),
                     "LOGIN statut=7 resultat=0"}));
  std::ifstream trace(FMachine->Trace().GetNomFichier());
  const std::string texte((std::istreambuf_iterator<char>(trace)), {});
  EXPECT_NE(texte.find("Démarrage de la machine à états sur l'état "
                       "\"TEtatServeurHttpRechercheDeServeursSuspendue\""),
            std::string::npos);
}

TEST_F(MachineServeurHttp, FindsTheServerDirectlyOnlyInDirectModeOrWithTheAdresseSwitch) {
  struct TCas {
    const char* Nom;
    bool Direct;
    bool Immediat;
    const char* Deuxieme;
  };
  const TCas cas[] = {
      {"adresse stockée", true, false, "TEtatServeurHttpEnCoursDeConnexion"},
      {"commutateur Adresse", false, true, "TEtatServeurHttpEnCoursDeConnexion"},
      {"ni l'un ni l'autre", false, false, "TEtatServeurHttpEnRechercheDeServeurs"},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    FEtats.clear();
    Lancer({}, c.Direct, c.Immediat);
    ASSERT_TRUE(Attendre([&] { return FEtats.size() >= 2; })) << testing::PrintToString(FEtats);
    EXPECT_EQ(FEtats[1], c.Deuxieme);
    if (c.Immediat) {
      // Connected from the arrival: the suspended state's idle step never ran.
      ASSERT_TRUE(Attendre([&] { return FMachine->EstBaseChargee(); }));
      EXPECT_EQ(Nombre(Journal(), "CONNEXION"), 1u);
    }
    Fermer();
  }
}

TEST_F(MachineServeurHttp, LostLinkInDirectModeIsRetriedAtLeast15SecondsApartWithoutSearch) {
  Lancer({}, true, false);
  ASSERT_TRUE(Attendre([&] { return FMachine->EstBaseChargee(); }));
  TerminerProgramme(FServeur.Processus);
  FServeur = {};
  FEtats.clear();
  ASSERT_TRUE(Attendre([&] { return Etat() == "TEtatServeurHttpDeconnecte"; }));
  const auto tentatives = [&] { return Nombre(FEtats, "TEtatServeurHttpEnCoursDeConnexion"); };
  const auto echouee = [&](size_t ANombre) {
    return tentatives() == ANombre && Etat() == "TEtatServeurHttpDeconnecte";
  };
  // The first attempt comes at once and fails: the stand-in is gone.
  ASSERT_TRUE(Attendre([&] { return echouee(1); })) << testing::PrintToString(FEtats);
  PasserInactivite(3);
  EXPECT_EQ(tentatives(), 1u) << testing::PrintToString(FEtats);
  Avancer(14);
  PasserInactivite(3);
  EXPECT_EQ(tentatives(), 1u) << testing::PrintToString(FEtats);
  EXPECT_EQ(FMachine->NombreEtatsEnAttente(), 0u);
  Avancer(2);
  PasserInactivite(2);
  EXPECT_EQ(tentatives(), 2u) << testing::PrintToString(FEtats);
  ASSERT_TRUE(Attendre([&] { return echouee(2); })) << testing::PrintToString(FEtats);
  EXPECT_EQ(Nombre(FEtats, "TEtatServeurHttpEnRechercheDeServeurs"), 0u);
}

TEST_F(MachineServeurHttp, LoginRefusedForAnotherReasonIsRetriedLikeAReconnection) {
  // The super-user is logged in elsewhere: each login is refused.
  Lancer({"--resultat-login", "1"}, true, false);
  TLignes journal;
  const auto logins = [&] {
    for (const std::string& ligne : Journal()) journal.push_back(ligne);
    return Nombre(journal, "LOGIN");
  };
  // The refusal is back: the machine waits in Connecte with its next login held.
  const auto enAttente = [&] {
    return Etat() == "TEtatServeurHttpConnecte" && FMachine->LoginEnAttente();
  };
  ASSERT_TRUE(Attendre([&] { return logins() >= 1 && enAttente(); }))
      << testing::PrintToString(journal);
  PasserInactivite(3);
  // A login sent by these steps would have released the held one before they returned.
  EXPECT_EQ(logins(), 1u) << testing::PrintToString(journal);
  EXPECT_TRUE(enAttente()) << Etat();
  Avancer(14);
  PasserInactivite(3);
  EXPECT_EQ(logins(), 1u) << testing::PrintToString(journal);
  EXPECT_TRUE(enAttente()) << Etat();
  Avancer(2);
  PasserInactivite(1);
  EXPECT_FALSE(FMachine->LoginEnAttente());
  ASSERT_TRUE(Attendre([&] { return logins() >= 2 && enAttente(); }))
      << testing::PrintToString(journal);
  EXPECT_EQ(logins(), 2u);
}

// A data server that mistreats the link: the link is dropped, and connected again once the
// reconnection delay has passed on the injected clock.
TEST_F(MachineServeurHttp, AMistreatedLinkIsConnectedAgainAfterTheDelay) {
  for (const char* mode : {"version-inconnue", "trame-coupee", "echec-utilisateurs"}) {
    SCOPED_TRACE(mode);
    FEtats.clear();
    Lancer({"--hostile", mode}, true, false);
    TLignes journal;
    // The stand-in's journal gives each line once.
    const auto connexions = [&] {
      for (const std::string& ligne : Journal()) journal.push_back(ligne);
      return Nombre(journal, "CONNEXION");
    };
    ASSERT_TRUE(Attendre([&] {
      return connexions() >= 1 && Etat() == "TEtatServeurHttpDeconnecte" &&
             Nombre(FEtats, "TEtatServeurHttpEnCoursDeConnexion") >= 1;
    })) << testing::PrintToString(FEtats);
    // Not before the delay: the dropped link is not hammered.
    PasserInactivite(3);
    EXPECT_EQ(connexions(), 1u) << testing::PrintToString(journal);
    Avancer(16);
    // Mistreated again on the new connection.
    ASSERT_TRUE(Attendre([&] {
      PasserInactivite(1);
      return connexions() >= 2 && Nombre(journal, std::string("HOSTILE ") + mode) >= 2;
    })) << testing::PrintToString(FEtats)
        << testing::PrintToString(journal);
    Fermer();
  }
}

// Queued states wait while an order awaits its answer. The order is sent without
// waiting, so the idle step runs meanwhile: a synchronous order's wait runs no
// idle step, and could not show it.
TEST_F(MachineServeurHttp, QueuedStatesWaitWhileAnAsynchronousOrderAwaitsItsAnswer) {
  Lancer({"--retard-reponses", "500"}, true, false);
  ASSERT_TRUE(Attendre([&] { return FMachine->EstBaseChargee(); }));
  ASSERT_TRUE(Attendre([&] { return FModule->GetClient().NombreOrdresEnAttente() == 0; }));
  TRef<TInterlocuteurServeur> interlocuteur = Creer<TInterlocuteurServeur>(
      kInterlocuteurServeurDonnees, std::vector<TQsClientServeur*>{&FModule->GetClient()}, 0);
  TRef<TCommandeRecupererBaseUtilisateurs> ordre =
      Creer<TCommandeRecupererBaseUtilisateurs>(TypeContenuBaseUtilisateurs::CBU_Utilisateurs);
  TRef<IErreur> erreur;
  interlocuteur->EnvoyerAsynchrone(*ordre, 0, erreur);
  ASSERT_FALSE(erreur) << erreur->GetMessage();
  ASSERT_EQ(FModule->GetClient().NombreOrdresEnAttente(), 1u);
  FEtats.clear();
  FMachine->EntrerLogue();
  PasserInactivite(3);
  EXPECT_EQ(Etat(), "TEtatServeurHttpBaseChargee");
  EXPECT_EQ(FMachine->NombreEtatsEnAttente(), 1u);
  EXPECT_EQ(FModule->GetClient().NombreOrdresEnAttente(), 1u);
  // The answer comes: the queued state is entered, then the base is loaded again.
  ASSERT_TRUE(Attendre([&] {
    return FModule->GetClient().NombreOrdresEnAttente() == 0 && FMachine->EstBaseChargee() &&
           FMachine->NombreEtatsEnAttente() == 0;
  })) << testing::PrintToString(FEtats);
  EXPECT_EQ(FEtats, (TLignes{"TEtatServeurHttpBaseChargee", "TEtatServeurHttpLogue",
                             "TEtatServeurHttpBaseChargee"}));
  interlocuteur.Reset();
}

TEST_F(MachineServeurHttp, PasswordFileReplacesTheStoredPasswordOnce) {
  auto fichier = Creer<TFichierMDPSPRPourServiceNT>(FDossier, TypeVersion{10, 0, 3, 1});
  EXPECT_EQ(fichier->Chemin(), FDossier + "/D7FCF6F1-E8D3-4026-903B-1B8E96BE24FC-10-0");
  TypeMotDePasseChiffre motDePasse;
  motDePasse.Creer("Secret");
  fichier->Ecrire(motDePasse);
  EXPECT_EQ(ModeFichier(fichier->Chemin()), 0600);
  TSingletonDictionnaireExtensions::Ajouter<IFichierMDPSPRPourServiceNT>(
      TRef<IFichierMDPSPRPourServiceNT>(fichier));
  Lancer({}, true, false);
  FMachine->FMotDePasseSPRStocke.Creer("Ancien");
  ASSERT_TRUE(Attendre([&] { return FMachine->EstBaseChargee(); }))
      << testing::PrintToString(Journal());
  EXPECT_EQ(FMachine->FMotDePasseSPRStocke.EnClair(), "Secret");
  EXPECT_FALSE(arborescence::Existe(fichier->Chemin()));
  TypeMotDePasseChiffre relu;
  EXPECT_FALSE(fichier->Lire(relu));
  EXPECT_TRUE(relu.FValeurChiffree.empty());
}

TEST(FichierMDPSPRPourServiceNT, EmptyFileReadsAsAnEmptyPasswordAndIsDeleted) {
  const std::string dossier =
      arborescence::CreerFichierUnique(arborescence::DossierTemporaire(), "mdp-");
  arborescence::Supprimer(dossier);
  auto fichier = Creer<TFichierMDPSPRPourServiceNT>(dossier, TypeVersion{2, 5});
  EXPECT_EQ(fichier->Chemin(), dossier + "/D7FCF6F1-E8D3-4026-903B-1B8E96BE24FC-2-5");
  fichier->Ecrire({});
  TypeMotDePasseChiffre lu;
  lu.Creer("x");
  EXPECT_TRUE(fichier->Lire(lu));
  EXPECT_TRUE(lu.FValeurChiffree.empty());
  EXPECT_FALSE(fichier->Lire(lu));
  // A longer password first, then a shorter one: the file holds only the second.
  TypeMotDePasseChiffre longMotDePasse;
  longMotDePasse.Creer(std::string(100, 'a'));
  TypeMotDePasseChiffre court;
  court.Creer("b");
  fichier->Ecrire(longMotDePasse);
  fichier->Ecrire(court);
  EXPECT_TRUE(fichier->Lire(lu));
  EXPECT_EQ(lu.FValeurChiffree, court.FValeurChiffree);
  std::error_code erreur;
  std::filesystem::remove_all(dossier, erreur);
}

}  // namespace
}  // namespace calvane
