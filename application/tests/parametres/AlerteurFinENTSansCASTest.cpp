/*
 * Drives the end-of-ENT-without-CAS alerter through simulated days and counts the messages it
 * leaves. The fixture supplies a clock (FMaintenant), an image whose events the test publishes by
 * hand, the settings, and a recorder in place of the message service. A test builds an alerter on
 * these, publishes the end of the base's reading to arm its task, then moves the clock with
 * Executer() and looks at the recorded texts. No real time passes, so each run depends on the
 * moments given.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "application/parametres/AlerteurFinENTSansCAS.h"
#include "application/parametres/ParametresENT.h"
#include "foundation/erreurs/Erreur.h"
#include "http/tests/PersistanceMemoire.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/tables/DemarrageDonneesScolaires.h"
#include "shared/application/ImplInformationApplicationCustomMrv.h"
#include "storage/cadre/RuzBaseMrv.h"
#include "storage/cadre/RuzFormattersMrv.h"
#include "storage/tables/InstanciateursTablesMrv.h"

namespace calvane {
namespace {

// The messages left for the super-user: their context, flags and text.
class TMessagesALireAlerteEssai : public TObjetInterfacable,
                                  public virtual IGestionMessageALireClient {
  CALVANE_CLASSE(TMessagesALireAlerteEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IGestionMessageALireClient)

 public:
  void LireMessages(const std::vector<int32_t>&, const std::string&) override {}
  void AjouterMessage(int32_t, const std::string&, uint32_t, TRef<IResultat>, uint32_t,
                      uint8_t) override {
    // Recorded under a different text, so a message sent to an ordinary user would upset the count
    // or the comparison instead of passing unseen.
    Textes.push_back("pour un utilisateur");
  }
  void AjouterMessageSuperUtilisateur(int32_t AGenreInterlocuteur, const std::string& AContexte,
                                      TRef<IResultat> AMessage, uint32_t AFlags) override {
    // The parts are joined by spaces in the order genre, context, flags, text; a message of genre
    // 1 and flags 1 therefore starts with "1 APPLICATIF 1 ".
    Textes.push_back(std::to_string(AGenreInterlocuteur) + " " + AContexte + " " +
                     std::to_string(AFlags) + " " + AMessage->GetMessage());
  }
  std::vector<std::string> Textes;
};

// An image whose events the test raises itself.
class TImageAlerteEssai : public TRuzBaseMrv {
  CALVANE_CLASSE(TImageAlerteEssai, TRuzBaseMrv)

 public:
  using TRuzBase::Publier;
  using TRuzBaseMrv::TRuzBaseMrv;
};

// 6 March 2025 (day 45722), and the portals' web service as the settings hold it.
class AlerteurFinENTSansCASTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EnregistrerDonneesScolaires();
    FImage =
        Creer<TImageAlerteEssai>(*FBase, 0, Creer<TListeRuzFormatterClassMrv>(),
                                 CreerInformationApplicationServeurHttp(TypeVersion{})->Version(),
                                 InstanciateursTablesMrv());
    FParametres->SetPublicationENT(true);
  }
  // The alerters are locals of the test body, so they are gone before the image is released, and
  // the image goes before the base it was built on.
  void TearDown() override { FImage.Reset(); }

  // The runs of the task at each moment, in order.
  void Executer(TAlerteurFinENTSansCAS& AAlerteur, std::initializer_list<TDateTime> AMoments) {
    for (TDateTime moment : AMoments) {
      // The clock must move before the task is asked, since the alerter reads FMaintenant through
      // its lambda. The last moment stays in FMaintenant after the loop.
      FMaintenant = moment;
      AAlerteur.Tache().ExecuterSiEcheance();
    }
  }

  // Whole numbers are days and fractions are hours, so K6Mars + 10.0 / 24.0 is ten in the morning.
  static constexpr TDateTime K6Mars = 45722.0;
  TDateTime FMaintenant = K6Mars + 10.0 / 24.0;
  std::unique_ptr<TBaseXiMrv> FBase = CreerBaseXi<TBaseXiMrv>();
  TRef<TImageAlerteEssai> FImage;
  TRef<TParametresENT> FParametres = Creer<TParametresENT>(
      Creer<TPersistanceMemoire>(), [] { return std::string("https://lycee.fr"); }, false);
  TRef<TMessagesALireAlerteEssai> FMessages = Creer<TMessagesALireAlerteEssai>();
};

TEST_F(AlerteurFinENTSansCASTest, TheWarningComesOnlyOnTheSeventhAtTheFiveOClockRun) {
  TAlerteurFinENTSansCAS alerteur(FParametres, FMessages, *FImage, false,
                                  [this] { return FMaintenant; });
  // The first run is tomorrow at 05:00, and a run only once the base has been read.
  EXPECT_DOUBLE_EQ(alerteur.Tache().GetDebut(), K6Mars + 1 + 5.0 / 24.0);
  EXPECT_DOUBLE_EQ(static_cast<double>(alerteur.Tache().GetPeriode()), 1.0);
  // 05:30 on the 7th is past the start, yet nothing is sent because the base has not been read.
  Executer(alerteur, {K6Mars + 1 + 5.5 / 24.0});
  EXPECT_TRUE(FMessages->Textes.empty());
  // Back to the 6th at 10:00, so that the base is read before the first due moment.
  FMaintenant = K6Mars + 10.0 / 24.0;
  FImage->Publier(TypeEvenementRuzBase::evt_FinLectureBase);
  EXPECT_TRUE(alerteur.Tache().GetActive());
  // 11:00 on the 6th is too early; about 05:01 on the 7th sends the message; 06:00 is within the
  // one-day period; the 8th is the wrong day. One message remains.
  Executer(alerteur, {K6Mars + 11.0 / 24.0, K6Mars + 1 + 5.01 / 24.0, K6Mars + 1 + 6.0 / 24.0,
                      K6Mars + 2 + 5.01 / 24.0});
  ASSERT_EQ(FMessages->Textes.size(), 1u);
  EXPECT_EQ(FMessages->Textes[0], "1 APPLICATIF 1 " + TexteAlerteFinENTSansCAS());
  FImage->Publier(TypeEvenementRuzBase::evt_DestructionBase);
  EXPECT_FALSE(alerteur.Tache().GetActive());
}

TEST_F(AlerteurFinENTSansCASTest, NothingWhileTheWebServiceIsOffAndHourlyWithTheDebugOption) {
  FParametres->SetPublicationENT(false);
  {
    // The inner block destroys this alerter before the second one is built on the same image.
    TAlerteurFinENTSansCAS alerteur(FParametres, FMessages, *FImage, false,
                                    [this] { return FMaintenant; });
    FImage->Publier(TypeEvenementRuzBase::evt_FinLectureBase);
    // The same moment yields a message in the test above, so the setting alone accounts for the
    // silence.
    Executer(alerteur, {K6Mars + 1 + 5.01 / 24.0});
    EXPECT_TRUE(FMessages->Textes.empty());
  }
  FParametres->SetPublicationENT(true);
  TAlerteurFinENTSansCAS debug(FParametres, FMessages, *FImage, true,
                               [this] { return FMaintenant; });
  // FMaintenant still holds the moment left by Executer(), about 05:01 on 7 March; the debug task
  // starts at once instead of waiting for the next 05:00.
  EXPECT_DOUBLE_EQ(debug.Tache().GetDebut(), FMaintenant);
  EXPECT_NEAR(static_cast<double>(debug.Tache().GetPeriode()), 1.0 / 24.0, 1e-12);
  // The image's event reaches the alerter that lives, not the one that went.
  FImage->Publier(TypeEvenementRuzBase::evt_FinLectureBase);
  // Both moments are computed before Executer() moves the clock, so they fall half an hour and an
  // hour and a half after the start, and each gives a message.
  Executer(debug, {FMaintenant + 0.5 / 24.0, FMaintenant + 1.5 / 24.0});
  EXPECT_EQ(FMessages->Textes.size(), 2u);
}

}  // namespace
}  // namespace calvane
