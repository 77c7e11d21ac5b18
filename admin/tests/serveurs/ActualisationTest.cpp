#include <gtest/gtest.h>

#include "admin/serveurs/GestionASMessagesServeur.h"
#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/objet/DictionnaireExtensions.h"
#include "shared/messages/I_MessageSimple.h"
#include "shared/tests/communication/CanalEssai.h"

namespace calvane {
namespace {

// Writes its name into the trace, then does what it is told.
class TActualisableEssai : public TObjetInterfacable, public virtual IActualisable {
  CALVANE_INTERFACES(TObjetInterfacable, IActualisable)

 public:
  enum class TypeFin { Normale, Erreur, Abandon };
  TActualisableEssai(std::string ANom, std::vector<std::string>& ATrace,
                     TypeFin AFin = TypeFin::Normale)
      : FNom(std::move(ANom)), FTrace(ATrace), FFin(AFin) {}
  void Actualiser() override {
    FTrace.push_back(FNom);
    if (FFin == TypeFin::Erreur) throw Exception("panne");
    if (FFin == TypeFin::Abandon) throw EAbort("");
  }

 private:
  std::string FNom;
  std::vector<std::string>& FTrace;
  TypeFin FFin;
};

class Actualisation : public ::testing::Test {
 protected:
  TRef<IActualisable> Objet(const std::string& ANom, TActualisableEssai::TypeFin AFin =
                                                         TActualisableEssai::TypeFin::Normale) {
    return TRef<IActualisable>(Creer<TActualisableEssai>(ANom, FTrace, AFin).get());
  }
  void Passe(uint32_t AMs) {
    FMaintenant += AMs;
    TServicesApplication::Invoquer(dsiIdle);
  }
  TEnvironnementCanal FEnv;
  uint32_t FMaintenant = 1000;
  std::vector<std::string> FTrace;
  TRef<TServiceQuelmActualisation> FService =
      Creer<TServiceQuelmActualisation>(10000, [this] { return FMaintenant; });
};

TEST_F(Actualisation, PeriodicRefreshesAreTenSecondsApartAndAnActivationRefreshesAtOnce) {
  FService->Ajouter(Objet("ecran"), false);
  Passe(0);
  EXPECT_TRUE(FTrace.empty()) << "inactive";
  FService->SetActif(true);
  Passe(0);
  Passe(9999);
  Passe(1);
  EXPECT_EQ(FTrace, (std::vector<std::string>{"ecran", "ecran"}));
  FService->SetActif(false);
  FService->SetActif(true);
  Passe(1);
  EXPECT_EQ(FTrace.size(), 3u);
}

// The loop runs idle passes only when something wakes it: without the wake-ups asked here
// a window connected after its refresh was switched on showed the server's labels only when
// an unrelated timer fired, half a minute later.
TEST_F(Actualisation, ARefreshAskedForRunsOnTheNextPassAndEachRefreshAsksToBeWokenForTheNext) {
  std::vector<uint32_t> reveils;
  const TRef<TServiceQuelmActualisation> service = Creer<TServiceQuelmActualisation>(
      10000, [this] { return FMaintenant; }, [&](uint32_t AMs) { reveils.push_back(AMs); });
  service->Ajouter(Objet("ecran"), false);
  service->SetActif(true);
  Passe(0);
  EXPECT_EQ(reveils, std::vector<uint32_t>{10000});
  Passe(1);
  EXPECT_EQ(FTrace.size(), 1u) << "the period has not run out";
  service->ActualiserAuProchainPassage();
  Passe(1);
  EXPECT_EQ(FTrace.size(), 2u);
  EXPECT_EQ(reveils, (std::vector<uint32_t>{10000, 0, 10000}));
  Passe(9999);
  EXPECT_EQ(FTrace.size(), 2u);
  Passe(1);
  EXPECT_EQ(FTrace.size(), 3u);
}

TEST_F(Actualisation, EachListIsWalkedInOrderPastFailuresAndAnAbortEndsOnlyItsList) {
  const TRef<IActualisable> deuxFois = Objet("double");
  FService->Ajouter(Objet("cache1", TActualisableEssai::TypeFin::Erreur), true);
  FService->Ajouter(Objet("cache2", TActualisableEssai::TypeFin::Abandon), true);
  FService->Ajouter(Objet("cache3"), true);
  FService->Ajouter(deuxFois, true);
  FService->Ajouter(deuxFois, false);
  FService->Ajouter(deuxFois, false);
  FService->Ajouter(Objet("ecran"), false);
  FService->SetActif(true);
  FService->Actualiser(true);
  EXPECT_EQ(FTrace, (std::vector<std::string>{"cache1", "cache2", "double", "ecran"}));
  FTrace.clear();
  FService->Actualiser(false);
  EXPECT_EQ(FTrace, (std::vector<std::string>{"double", "ecran"}));
  FTrace.clear();
  FService->Enlever(deuxFois, false);
  FService->Actualiser(false);
  EXPECT_EQ(FTrace, (std::vector<std::string>{"ecran"}));
}

class TMessagesTemporises : public TObjetInterfacable, public virtual IGestionMessageSimple {
  CALVANE_INTERFACES(TObjetInterfacable, IGestionMessageSimple)

 public:
  int32_t MessageSimple(int32_t, const std::string&, const std::string&, int32_t, uint16_t, int32_t,
                        bool, bool) override {
    return KReponseOK;
  }
  int32_t MessageTemporise(const std::string& AMessage, const std::string& ATitre, int32_t ADelai,
                           int32_t ATypeMessage, uint16_t ABoutons, bool) override {
    FMessages.push_back(ATitre + "|" + AMessage + "|" + std::to_string(ADelai) + "|" +
                        std::to_string(ATypeMessage) + "|" + std::to_string(ABoutons));
    return 0;
  }
  std::vector<std::string> FMessages;
};

TEST_F(Actualisation, ServerMessagesShowOneAfterTheOtherAndNoneIsKeptWhileMinimised) {
  const TRef<TMessagesTemporises> affichage = Creer<TMessagesTemporises>();
  const TRef<TPileGestionMessageSimple> pile =
      Creer<TPileGestionMessageSimple>(TRef<IGestionMessageSimple>(affichage.get()));
  TSingletonDictionnaireExtensions::AjouterExtension(IPileGestionMessageSimple::IID,
                                                     TRef<IInterface>(pile.get()));
  bool reduite = false;
  const TRef<TGestionASMessagesServeur> messages =
      Creer<TGestionASMessagesServeur>([this] { FService->Actualiser(false); });
  FService->Ajouter(
      TRef<IActualisable>(
          Creer<TAfficheurMessagesServeurAS>(*messages, [&] { return reduite; }).get()),
      false);
  // While refreshing is off they wait.
  messages->SurAjoutMessage("Base chargée", "Info");
  messages->SurAjoutMessage("Publication", "Espaces");
  messages->SurAjoutMessage("Arrêt", "Service");
  EXPECT_TRUE(affichage->FMessages.empty());
  FService->SetActif(true);
  FService->Actualiser(false);
  EXPECT_EQ(affichage->FMessages,
            (std::vector<std::string>{"Info|Base chargée|10000|3|8",
                                      "Espaces|Publication|10000|3|8", "Service|Arrêt|10000|3|8"}));
  reduite = true;
  messages->SurAjoutMessage("Perdu", "Info");
  reduite = false;
  FService->Actualiser(false);
  EXPECT_EQ(affichage->FMessages.size(), 3u);
  TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID);
}

}  // namespace
}  // namespace calvane
