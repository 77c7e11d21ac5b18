// The modification commands that the stand-in data server pushes while the
// server downloads its base: they wait for the end of the load, then run on
// the loaded base in the order they came.

#include <gtest/gtest.h>

#include <map>

#include "application/connexion/TelechargeurRuzBaseServeurPublie.h"
#include "application/tests/transferts/SessionServeurDonneesEssai.h"
#include "foundation/serialisation/ContexteSerialisation.h"
#include "foundation/basestockee/CommandeModification.h"

namespace calvane {
namespace {

using essai::TLignes;

// The pupils' datum of the loaded base: the Idents of the commands it applied.
class TDonneeElevesNotifiee final : public TCustomRuzDonnee {
  CALVANE_CLASSE(TDonneeElevesNotifiee, TCustomRuzDonnee)

 public:
  TDonneeElevesNotifiee() : TCustomRuzDonnee("ELEVE") {}
  std::vector<uint32_t> Idents;

  void TraiterCommande(TCommandeModification& ACommande, TRef<IErreur>&) override {
    Idents.push_back(dynamic_cast<TCommandeModificationArticle&>(ACommande).GetIdent());
  }

 protected:
  void LireEntete(IFormatter&, TRef<IErreur>&) override {}
  void LireDonnees(IFormatter&, TRef<IErreur>&) override {}
  void EcrireEntete(IFormatter&, TRef<IErreur>&) override {}
  void EcrireDonnees(IFormatter&, TRef<IErreur>&) override {}
};

// The serialisation context of the data server's interlocutor: the loaded base's data.
class TContexteBaseNotifiee final : public TObjetInterfacable,
                                    public virtual IContexteSerialisation {
  CALVANE_CLASSE(TContexteBaseNotifiee, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IContexteSerialisation)

 public:
  explicit TContexteBaseNotifiee(TDonneeElevesNotifiee& AEleves) : FEleves(AEleves) {}
  TObjetSerialisable* GetObjetNomme(const std::string& ANom) override {
    return ANom == FEleves.GetNom() ? &FEleves : nullptr;
  }

 private:
  TDonneeElevesNotifiee& FEleves;
};

// What stood when the downloaded base was read, before the load ended.
struct TEtatALaLecture {
  bool Lu = false;
  bool Verrouillee = false;
  size_t EnAttente = 0;
  std::vector<uint32_t> Appliques;
};

class TModuleChargementNotifie final : public essai::TModuleSessionEssai {
  CALVANE_CLASSE(TModuleChargementNotifie, essai::TModuleSessionEssai)

 public:
  TModuleChargementNotifie(TEtatALaLecture& AEtat, const TDonneeElevesNotifiee& AEleves)
      : TModuleSessionEssai(false, TRef<IGestionMessagesEvenementsReseau>(),
                            TypeGenreProcess::GP_ServeurHttp),
        FEtat(AEtat),
        FEleves(AEleves) {}

 protected:
  void LireBase(TRuzBase&, TMemoryStream&, TMemoryStream&, bool) override {
    FEtat.Lu = true;
    FEtat.Verrouillee = GetClient().MaJBaseVerrouillee();
    FEtat.EnAttente = GetClient().NombreCommandesEnAttente();
    FEtat.Appliques = FEleves.Idents;
  }

 private:
  TEtatALaLecture& FEtat;
  const TDonneeElevesNotifiee& FEleves;
};

class NotificationsPendantChargement : public essai::SessionServeurDonnees {
 protected:
  NotificationsPendantChargement() { EnregistrerCommandeModification(); }
  ~NotificationsPendantChargement() override { Fermer(); }

  // The machine against a stand-in that pushes ANombre commands during the download.
  void Charger(int ANombre) {
    FServeur = LancerProgramme(
        CALVANE_SERVEUR_DONNEES_ESSAI,
        {"--base", Fichier("base", essai::OctetsPseudoAleatoires(3000)),
         "--notifications-pendant-chargement", std::to_string(ANombre), "--journal", FJournal},
        std::chrono::seconds(20));
    ASSERT_EQ(FServeur.PremiereLigne.rfind("PORT ", 0), 0u) << FServeur.PremiereLigne;
    FInformations = Creer<TInformationsMachineAEtats>();
    FInformations->SetAdresse("127.0.0.1");
    FInformations->SetPort(FServeur.PremiereLigne.substr(5));
    FInformations->SetSessionEtablie(true);
    TSingletonDictionnaireExtensions::Ajouter<IInformationsMachineAEtats>(FInformations);
    FModule = CreerPossede<TModuleChargementNotifie>(FEtat, FEleves);
    // The data server's orders reach the interlocutor whose context is the loaded base.
    auto interlocuteurs = Creer<TGestionnaireInterlocuteurs>();
    const int32_t numero = kInterlocuteurServeurDonnees;
    auto interlocuteur = Creer<TInterlocuteurServeur>(
        numero, std::vector<TQsClientServeur*>{&FModule->GetClient()}, 0);
    interlocuteur->SetContexteSerialisation(Creer<TContexteBaseNotifiee>(FEleves));
    interlocuteurs->RecenserInterlocuteur(std::span(&numero, 1), interlocuteur);
    TSingletonDictionnaireExtensions::Ajouter<IGestionnaireInterlocuteurs>(
        TRef<IGestionnaireInterlocuteurs>(interlocuteurs));
    FMachine = Creer<TMachineAEtatsServeurHttp>(
        FInformations,
        Creer<TTelechargeurRuzBaseServeurPublie>(TRef<IGestionCacheRuzBase>(), "Publiée",
                                                 Creer<TGestionnaireTransfertFluxClient>()),
        [] {
          return Creer<TRuzBase>(0, nullptr, TypeVersion{1, 0, 0});
        });
    FMachine->FMotDePasseSPRStocke.Creer("Secret");
    TSingletonDictionnaireExtensions::Ajouter<IMachineAEtatsClientQuelm>(FMachine);
    FMachine->Demarrer(FModule.get());
    ASSERT_TRUE(AttendreQue([&] { return FMachine->EstBaseChargee(); })) << "base non chargée";
  }

  TDonneeElevesNotifiee FEleves;
  TEtatALaLecture FEtat;
};

TEST_F(NotificationsPendantChargement,
       AModificationCommandPushedDuringTheLoadIsAppliedAfterTheUnlockInOrder) {
  Charger(3);
  const TLignes journal = Journal();
  EXPECT_NE(std::find(journal.begin(), journal.end(), "NOTIFICATIONS 3"), journal.end())
      << testing::PrintToString(journal);
  // The base was read under the lock, the three commands waiting, none applied.
  ASSERT_TRUE(FEtat.Lu);
  EXPECT_TRUE(FEtat.Verrouillee);
  EXPECT_EQ(FEtat.EnAttente, 3u);
  EXPECT_EQ(FEtat.Appliques, std::vector<uint32_t>{});
  // Once loaded: all three, in the order they were pushed, and none left waiting.
  EXPECT_EQ(FEleves.Idents, (std::vector<uint32_t>{1, 2, 3}));
  EXPECT_FALSE(FModule->GetClient().MaJBaseVerrouillee());
  EXPECT_EQ(FModule->GetClient().NombreCommandesEnAttente(), 0u);
}

}  // namespace
}  // namespace calvane
