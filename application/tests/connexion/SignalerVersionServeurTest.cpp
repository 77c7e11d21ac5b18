// The notice that the server leaves for the super-user when the data server it connects to
// is newer than itself.

#include <gtest/gtest.h>

#include "application/connexion/ImplInformationsMachineAEtats.h"
#include "application/connexion/InfosServeurConnecte.h"
#include "application/connexion/MachineAEtatsServeurHttp.h"
#include "application/messages/GestionMessageALireClient.h"
#include "foundation/objet/DictionnaireExtensions.h"
#include "shared/application/ImplInformationApplicationCustomMrv.h"

namespace calvane {
namespace {

class TInfosServeurVersionEssai : public TInfosServeurConnecteMorvex {
  CALVANE_CLASSE(TInfosServeurVersionEssai, TInfosServeurConnecteMorvex)

 public:
  explicit TInfosServeurVersionEssai(TypeVersion AVersion) { FVersionConnecte = AVersion; }
};

struct TNoticeEssai {
  int32_t Interlocuteur = 0;
  std::string Contexte;
  uint32_t Flags = 0;
  std::string Texte;
};

class TMessagesALireVersionEssai : public TObjetInterfacable,
                                   public virtual IGestionMessageALireClient {
  CALVANE_CLASSE(TMessagesALireVersionEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IGestionMessageALireClient)

 public:
  void LireMessages(const std::vector<int32_t>&, const std::string&) override {}
  void AjouterMessage(int32_t, const std::string&, uint32_t, TRef<IResultat>, uint32_t,
                      uint8_t) override {}
  void AjouterMessageSuperUtilisateur(int32_t AGenreInterlocuteur, const std::string& AContexte,
                                      TRef<IResultat> AMessage, uint32_t AFlags) override {
    Notices.push_back({AGenreInterlocuteur, AContexte, AFlags, AMessage->GetMessage()});
  }
  std::vector<TNoticeEssai> Notices;
};

struct TCasVersion {
  const char* Nom;
  TypeVersion Propre;
  TypeVersion Serveur;
  bool Notice;
};

class SignalerVersionServeurTest : public ::testing::TestWithParam<TCasVersion> {
 protected:
  void TearDown() override {
    TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplication::IID);
    TSingletonDictionnaireExtensions::SupprimerExtension(IInfosServeurConnecte::IID);
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionMessageALireClient::IID);
  }
};

TEST_P(SignalerVersionServeurTest, OnlyAnOlderServerLeavesTheSuperUserANotice) {
  const TCasVersion& cas = GetParam();
  TRef<IInformationApplication> information = CreerInformationApplicationServeurHttp(cas.Propre);
  TSingletonDictionnaireExtensions::Ajouter<IInformationApplication>(information);
  TSingletonDictionnaireExtensions::Ajouter<IInfosServeurConnecte>(
      Creer<TInfosServeurVersionEssai>(cas.Serveur));
  TRef<TMessagesALireVersionEssai> messages = Creer<TMessagesALireVersionEssai>();
  TSingletonDictionnaireExtensions::Ajouter<IGestionMessageALireClient>(messages);
  // 18 December 2026, 09:05.
  const TDateTime connexion = 46374 + (9.0 * 60 + 5) / (24 * 60);
  TRef<TMachineAEtatsServeurHttp> machine = Creer<TMachineAEtatsServeurHttp>(
      Creer<TInformationsMachineAEtats>([connexion] { return connexion; }), nullptr, nullptr);
  machine->FHorloge = [connexion] { return connexion; };
  machine->FIdentiteMachine = [] { return TIdentiteMachine{"poste12", "lycee.local"}; };
  machine->SignalerVersionServeur();
  if (!cas.Notice) {
    EXPECT_TRUE(messages->Notices.empty());
    return;
  }
  ASSERT_EQ(messages->Notices.size(), 1u);
  const TNoticeEssai& notice = messages->Notices.front();
  EXPECT_EQ(notice.Interlocuteur, KInterlocuteurServeurDonnees);
  EXPECT_EQ(notice.Contexte, "APPLICATIF");
  EXPECT_EQ(notice.Flags, KMessageALireVersServeur);
  EXPECT_EQ(notice.Texte, "Le " + information->Titre() +
                              " installé sur poste12.lycee.local s'est connecté le 18/12/2026 à "
                              "09:05 au serveur.\r\nSa version (" +
                              cas.Propre.EnChaine(".", 1) +
                              ") était antérieure à celle du serveur (" +
                              cas.Serveur.EnChaine(".", 1) +
                              "), nous vous conseillons de procéder à sa mise à jour.");
}

INSTANTIATE_TEST_SUITE_P(
    Cas, SignalerVersionServeurTest,
    ::testing::Values(TCasVersion{"older", {26, 1, 0, 3}, {26, 2, 0, 0}, true},
                      TCasVersion{"older by the last number", {26, 1, 0, 3}, {26, 1, 0, 4}, true},
                      TCasVersion{"equal", {26, 1, 0, 3}, {26, 1, 0, 3}, false},
                      TCasVersion{"newer", {26, 2, 0, 0}, {26, 1, 0, 9}, false}));

TEST(SignalerVersionServeurSansMessagesTest, WithoutAMessagesManagerNothingHappens) {
  TSingletonDictionnaireExtensions::Ajouter<IInformationApplication>(
      CreerInformationApplicationServeurHttp(TypeVersion{1, 0}));
  TSingletonDictionnaireExtensions::Ajouter<IInfosServeurConnecte>(
      Creer<TInfosServeurVersionEssai>(TypeVersion{2, 0}));
  TRef<TMachineAEtatsServeurHttp> machine = Creer<TMachineAEtatsServeurHttp>(
      Creer<TInformationsMachineAEtats>(nullptr), nullptr, nullptr);
  EXPECT_NO_THROW(machine->SignalerVersionServeur());
  TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplication::IID);
  TSingletonDictionnaireExtensions::SupprimerExtension(IInfosServeurConnecte::IID);
}

}  // namespace
}  // namespace calvane
