/*
 * Checks the life cycle of the base application: which steps Run takes, in what order, and what
 * each kind of failure skips or shows. A derived application writes each step into a trace and
 * fails where its TypeEchec says, while a message recorder registered in the extension registry
 * collects what the user would see. Further tests cover nested create and free steps, idle
 * services, the registered application instance, the program name and the required translations.
 * Much of this state is global to the process, so tests withdraw what they register.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "application/modele/ApplicationQuelm.h"
#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/objet/DictionnaireExtensions.h"
#include "foundation/objet/ServicesApplication.h"
#include "foundation/texte/Traduction.h"
#include "platform/mainloop/BouclePrincipale.h"
#include "shared/messages/I_MessageSimple.h"

namespace calvane {
namespace {

using TTrace = std::vector<std::string>;
// Lets an application be made without a loop, for the tests that never call Run.
TBouclePrincipale* const SansBoucle = nullptr;

// Plain and timed messages go into one list, so a test sees them in order whichever way they were
// shown. The immediate OK answer keeps a run from waiting for a user.
class TMessagesEssai : public TObjetInterfacable, public virtual IGestionMessageSimple {
  CALVANE_INTERFACES(TObjetInterfacable, IGestionMessageSimple)
 public:
  int32_t MessageSimple(int32_t, const std::string& AMessage, const std::string&, int32_t, uint16_t,
                        int32_t, bool, bool) override {
    Vus.push_back(AMessage);
    return KReponseOK;
  }
  int32_t MessageTemporise(const std::string& AMessage, const std::string&, int32_t, int32_t,
                           uint16_t, bool) override {
    Vus.push_back(AMessage);
    return KReponseOK;
  }
  TTrace Vus;
};

class TInformationEssai : public TObjetInterfacable, public virtual IInformationApplication {
  CALVANE_INTERFACES(TObjetInterfacable, IInformationApplication)
 public:
  std::string MotProduit() override { return "CVN"; }
  std::string NomComplet() override { return "Essai"; }
  TypeVersion Version() override { return {}; }
  std::string LibelleAnnee() override { return {}; }
  uint8_t Genre() override { return 0; }
  std::string CodeGenre() override { return {}; }
  std::string Titre() override { return {}; }
  TypeProduitQuelmSorbalint ProduitQuelm() override { return {}; }
  std::string TexteEdition() override { return {}; }
};

// Selects the one point where TApplicationEssai fails. The Abort and empty-message cases differ
// from the others by being silent, and Annulee stops the run before any step.
enum class TypeEchec {
  Aucun,
  AbortCreation,
  AbortDemarrage,
  ExceptionVideDemarrage,
  ExceptionDemarrage,
  ExceptionStandardDemarrage,
  ExceptionCreation,
  Annulee,
  ArretEchoue
};

// Each step writes its name before it can fail, so a step that throws still appears in the trace.
// The exception is a failure inside the base create step, which leaves no "creer".
class TApplicationEssai : public TApplicationQuelm {
  CALVANE_CLASSE(TApplicationEssai, TApplicationQuelm)
 public:
  TApplicationEssai(TBouclePrincipale* ABoucle, TTrace& ATrace, TypeEchec AEchec)
      : TApplicationQuelm(ABoucle), FTrace(ATrace), FEchec(AEchec) {}
  bool ExecutionAnnulee() override { return FEchec == TypeEchec::Annulee; }
  TRef<IInformationApplication> GetInformationApplication() override {
    return Creer<TInformationEssai>();
  }
  void CreerObjets() override {
    // The base step comes first so that the chosen failure strikes after the loop is hooked and
    // the creation depth raised, which is what the free step must then undo.
    TApplicationQuelm::CreerObjets();
    FTrace.push_back("creer");
    if (FEchec == TypeEchec::AbortCreation) throw EAbort();
    if (FEchec == TypeEchec::ExceptionCreation) throw Exception("création impossible");
  }
  void Demarrer() override {
    FTrace.push_back("demarrer");
    // The exception carries a text to show that EAbort is silent because of its type, not because
    // its message is empty.
    if (FEchec == TypeEchec::AbortDemarrage) throw EAbort("silence");
    if (FEchec == TypeEchec::ExceptionVideDemarrage) throw Exception("");
    if (FEchec == TypeEchec::ExceptionDemarrage) throw Exception("démarrage impossible");
    // Not derived from the program's own Exception, yet its text has to reach the user in the same
    // way.
    if (FEchec == TypeEchec::ExceptionStandardDemarrage)
      throw std::runtime_error("dossier introuvable");
    // Noted here because the free step withdraws the information before Run returns.
    InformationPubliee =
        TSingletonDictionnaireExtensions::Extension<IInformationApplication>() != nullptr;
    // Asked for before the loop is entered. The loop step is still taken and the quit message
    // still handled, hence "boucle" and "quitter" in the normal trace.
    Terminer();
  }
  void BouclePrincipale() override {
    FTrace.push_back("boucle");
    TApplicationQuelm::BouclePrincipale();
  }
  void SurMessageQuitter() override { FTrace.push_back("quitter"); }
  void Arreter() override {
    FTrace.push_back("arreter");
    // Thrown before the base stop step. Run has to go on to the free step, and no message is
    // shown.
    if (FEchec == TypeEchec::ArretEchoue) throw Exception("arrêt impossible");
    TApplicationQuelm::Arreter();
  }
  void LibererObjets() override {
    FTrace.push_back("liberer");
    TApplicationQuelm::LibererObjets();
  }
  bool InformationPubliee = false;

 private:
  // Belongs to the test and must outlive the application.
  TTrace& FTrace;
  TypeEchec FEchec;
};

struct TCasRun {
  const char* Nom;
  TypeEchec Echec;
  TTrace Trace;
  TTrace Messages;
};

class RunTest : public testing::TestWithParam<TCasRun> {
 protected:
  void SetUp() override {
    // Puts the recorder where Run looks for a way to show messages. TearDown withdraws it so that
    // the next test starts without it.
    TSingletonDictionnaireExtensions::Ajouter<IPileGestionMessageSimple>(
        Creer<TPileGestionMessageSimple>(FMessages));
  }
  void TearDown() override {
    TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID);
  }
  TRef<TMessagesEssai> FMessages = Creer<TMessagesEssai>();
};

TEST_P(RunTest, RunsTheStepsInOrderWithItsFailurePolicy) {
  TBouclePrincipale boucle;
  TTrace trace;
  auto application = CreerPossede<TApplicationEssai>(&boucle, trace, GetParam().Echec);
  application->Run();
  EXPECT_EQ(trace, GetParam().Trace);
  EXPECT_EQ(FMessages->Vus, GetParam().Messages);
  // These hold after every case, failed or not: creations and frees balance, the information is
  // withdrawn and the loop is unhooked.
  EXPECT_EQ(application->ProfondeurCreation(), 0);
  EXPECT_EQ(TSingletonDictionnaireExtensions::Extension<IInformationApplication>(), nullptr);
  EXPECT_EQ(TServicesApplication::Boucle(), nullptr);
}

// A failure while creating skips start, loop and stop but still frees. A failure while starting
// skips only the loop, since what was created must be stopped and freed. A cancelled run takes no
// step at all, not even the free one. Messages are shown for exceptions with a text raised in
// either of these two steps, but not for EAbort, an empty text or a failed stop.
INSTANTIATE_TEST_SUITE_P(
    Cas, RunTest,
    testing::Values(TCasRun{"Normal",
                            TypeEchec::Aucun,
                            {"creer", "demarrer", "boucle", "quitter", "arreter", "liberer"},
                            {}},
                    TCasRun{"Annulee", TypeEchec::Annulee, {}, {}},
                    TCasRun{"AbortALaCreation", TypeEchec::AbortCreation, {"creer", "liberer"}, {}},
                    TCasRun{"ExceptionALaCreation",
                            TypeEchec::ExceptionCreation,
                            {"creer", "liberer"},
                            {"création impossible"}},
                    TCasRun{"AbortAuDemarrage",
                            TypeEchec::AbortDemarrage,
                            {"creer", "demarrer", "arreter", "liberer"},
                            {}},
                    TCasRun{"MessageVideAuDemarrage",
                            TypeEchec::ExceptionVideDemarrage,
                            {"creer", "demarrer", "arreter", "liberer"},
                            {}},
                    TCasRun{"ExceptionAuDemarrage",
                            TypeEchec::ExceptionDemarrage,
                            {"creer", "demarrer", "arreter", "liberer"},
                            {"démarrage impossible"}},
                    TCasRun{"ExceptionStandardAuDemarrage",
                            TypeEchec::ExceptionStandardDemarrage,
                            {"creer", "demarrer", "arreter", "liberer"},
                            {"dossier introuvable"}},
                    TCasRun{"ArretEchoue",
                            TypeEchec::ArretEchoue,
                            {"creer", "demarrer", "boucle", "quitter", "arreter", "liberer"},
                            {}}),
    [](const testing::TestParamInfo<TCasRun>& AInfo) { return std::string(AInfo.param.Nom); });

TEST(ApplicationQuelmTest, TheInformationIsPublishedWhileTheObjectsExist) {
  TBouclePrincipale boucle;
  TTrace trace;
  auto application = CreerPossede<TApplicationEssai>(&boucle, trace, TypeEchec::Aucun);
  application->Run();
  EXPECT_TRUE(application->InformationPubliee);
}

TEST(ApplicationQuelmTest, OnlyTheFreeStepBackToDepthZeroUnhooksAndToldTheClosing) {
  TBouclePrincipale boucle;
  TTrace trace;
  auto application = CreerPossede<TApplicationEssai>(&boucle, trace, TypeEchec::Aucun);
  int fermetures = 0;
  struct TAbonne {
    int* Compte;
    void Fermeture() { ++*Compte; }
  } abonne{&fermetures};
  // The subscriber is a local structure, declared after the application and so destroyed before
  // it; no free step may run after that point.
  application->InvocateurNotifFermetureApplication()->Abonner(
      TNotifFermetureApplication::De<&TAbonne::Fermeture>(&abonne));
  // The qualified calls go straight to the base steps, past the overrides that write the trace.
  // Two creations bring the depth to 2, the first free to 1, where the loop stays hooked and no
  // closing is announced, and the second to 0, where both happen.
  application->TApplicationQuelm::CreerObjets();
  application->TApplicationQuelm::CreerObjets();
  EXPECT_EQ(application->ProfondeurCreation(), 2);
  EXPECT_EQ(TServicesApplication::Boucle(), &boucle);
  application->TApplicationQuelm::LibererObjets();
  EXPECT_EQ(fermetures, 0);
  EXPECT_EQ(TServicesApplication::Boucle(), &boucle);
  // Every free step withdraws the information.
  EXPECT_EQ(TSingletonDictionnaireExtensions::Extension<IInformationApplication>(), nullptr);
  application->TApplicationQuelm::LibererObjets();
  EXPECT_EQ(fermetures, 1);
  EXPECT_EQ(TServicesApplication::Boucle(), nullptr);
}

TEST(ApplicationQuelmTest, AnApplicationGoneWithoutItsFreeStepLeavesTheLoopUnhooked) {
  TBouclePrincipale boucle;
  TTrace trace;
  {
    auto application =
        CreerPossede<TApplicationEssai>(&boucle, trace, TypeEchec::ExceptionCreation);
    // Called outside Run, so nothing catches the exception or takes the free step. The loop is
    // then still hooked, and it is the application's destructor that has to unhook it.
    EXPECT_THROW(application->CreerObjets(), Exception);
    EXPECT_EQ(TServicesApplication::Boucle(), &boucle);
  }
  EXPECT_EQ(TServicesApplication::Boucle(), nullptr);
}

class TServiceIdle : public TServiceQuelmNonReentrant {
  CALVANE_CLASSE(TServiceIdle, TServiceQuelmNonReentrant)
 public:
  // Counts its runs and gives the answer the test has set. False means there is more to do.
  bool Executer() override {
    ++Executions;
    return Reponse;
  }
  int Executions = 0;
  bool Reponse = true;
};

TEST(ApplicationQuelmTest, TheIdleStepRunsTheIdleServicesUnlessSwitchedOff) {
  TBouclePrincipale boucle;
  TTrace trace;
  auto application = CreerPossede<TApplicationEssai>(&boucle, trace, TypeEchec::Aucun);
  TRef<TServiceIdle> service = Creer<TServiceIdle>();
  TServicesApplication::Ajouter(service.get(), dsiIdle, psiIndifferent, true);
  service->Reponse = false;
  EXPECT_FALSE(application->SurIdle());  // keeps the loop from waiting
  service->Reponse = true;
  EXPECT_TRUE(application->SurIdle());
  application->SetIdleActif(false);
  service->Reponse = false;
  // Switched off, the idle step no longer asks the service: it answers true although the service
  // would say false. The count of 2 confirms that only the first two calls ran it.
  EXPECT_TRUE(application->SurIdle());
  EXPECT_EQ(service->Executions, 2);
  // Registered by plain pointer, so it is removed before the reference that owns it goes away.
  TServicesApplication::Enlever(service.get());
}

TEST(ApplicationQuelmTest, TheStopStepSwitchesTheServicesOff) {
  TBouclePrincipale boucle;
  TTrace trace;
  TRef<TServiceIdle> service = Creer<TServiceIdle>();
  // Registered as active and for the main loop's passes, so that finding it inactive after Run can
  // only come from the run itself.
  TServicesApplication::Ajouter(service.get(), dsiBouclePrincApp, psiIndifferent, true);
  auto application = CreerPossede<TApplicationEssai>(&boucle, trace, TypeEchec::Aucun);
  application->Run();
  EXPECT_GE(service->Executions, 1);  // the loop's passes ran it
  EXPECT_FALSE(service->GetActif());
  TServicesApplication::Enlever(service.get());
}

TEST(ApplicationQuelmTest, TheFirstRegisteredApplicationStays) {
  TTrace trace;
  // The inner handler checks the text and throws again, so the outer check can confirm the type as
  // well.
  EXPECT_THROW(
      {
        try {
          TInstanceApplicationQuelm::Application();
        } catch (const Exception& erreur) {
          EXPECT_EQ(erreur.Message(), "Quelm Sorbalint : Application non initialisée");
          throw;
        }
      },
      Exception);
  auto premiere = CreerPossede<TApplicationEssai>(SansBoucle, trace, TypeEchec::Aucun);
  // Taken before the move, which leaves premiere empty. It serves only for the comparison of
  // addresses.
  TApplicationQuelm* attendue = premiere.get();
  TInstanceApplicationQuelm::Enregistrer(std::move(premiere));
  // A second registration is accepted without an error but does not replace the first.
  TInstanceApplicationQuelm::Enregistrer(
      CreerPossede<TApplicationEssai>(SansBoucle, trace, TypeEchec::Aucun));
  EXPECT_EQ(&TInstanceApplicationQuelm::Application(), attendue);
  // Clears the instance for the tests that follow; asking for the application then throws as it
  // did at the start.
  TInstanceApplicationQuelm::Finaliser();
  EXPECT_THROW(TInstanceApplicationQuelm::Application(), Exception);
}

TEST(ApplicationQuelmTest, TheNameIsTheProgramFileWithoutFolderNorExtension) {
  TTrace trace;
  auto application = CreerPossede<TApplicationEssai>(SansBoucle, trace, TypeEchec::Aucun);
  // The expected text is the file name of this test program, so renaming its target means changing
  // it here too.
  EXPECT_EQ(application->NomApplication(), "calvane_application_tests");
}

// A dictionary of another kind: only its own answer on the resource module counts.
class TDictionnaireEssai : public TObjetInterfacable, public virtual IDictionnaireTraductions {
  CALVANE_INTERFACES(TObjetInterfacable, IDictionnaireTraductions, INotifiableChangementDeLangue)
 public:
  explicit TDictionnaireEssai(bool ACharge) : FCharge(ACharge) {}
  bool PreparerChangementDeLangue(TypeModule) override { return false; }
  void ValiderChangementDeLangue(TypeModule) override {}
  std::string Traduction(const std::string&) override { return {}; }
  std::string TraductionRessource(int32_t, TypeModule) override { return {}; }
  void PersonnaliserTraductions(IPersonnalisationTraductions&) override {}
  bool ModuleRessourcesCharge() override { return FCharge; }

 private:
  bool FCharge;
};

constexpr const char* KInstallationIncorrecte =
    "Installation incorrecte : impossible de charger le module de ressources.";

// Turns the check's exception into its text so that the cases fit in one table. An empty result
// means the translations were accepted.
std::string ErreurTraductions(IDictionnaireTraductions* ADictionnaire) {
  try {
    VerifierTraductionsApplication(ADictionnaire);
  } catch (const Exception& erreur) {
    return erreur.Message();
  }
  return {};
}

TEST(TraductionsApplication, TheProgramsOwnTextsOrALoadedModuleAreRequired) {
  // The program's own module: its texts are compiled in.
  TRef<TDictionnaireTraductions> programme = Creer<TDictionnaireTraductions>();
  // These references keep the dictionaries alive, since the table below holds plain pointers.
  TRef<TDictionnaireEssai> charge = Creer<TDictionnaireEssai>(true);
  TRef<TDictionnaireEssai> nonCharge = Creer<TDictionnaireEssai>(false);
  const struct {
    const char* Cas;
    IDictionnaireTraductions* Dictionnaire;
    std::string Erreur;
  } cas[] = {
      {"no dictionary", nullptr, KInstallationIncorrecte},
      {"the program's own texts", programme.get(), ""},
      {"a loaded module", charge.get(), ""},
      {"a module not loaded", nonCharge.get(), KInstallationIncorrecte},
  };
  for (const auto& c : cas) EXPECT_EQ(ErreurTraductions(c.Dictionnaire), c.Erreur) << c.Cas;
}

// Once the dictionary is gone for good, no application gets past its create step: the message
// is shown and nothing of the application is made.
class ApplicationQuelmSansTraductionsProcessusNeuf : public RunTest {};

TEST_F(ApplicationQuelmSansTraductionsProcessusNeuf, TheCreateStepStopsWithTheInstallationError) {
  // Nothing here brings the dictionary back, so any later test in the same process that creates an
  // application would meet the installation error.
  TSingletonDictionnaireTraductions::Finaliser();
  TBouclePrincipale boucle;
  TTrace trace;
  auto application = CreerPossede<TApplicationEssai>(&boucle, trace, TypeEchec::Aucun);
  application->Run();
  // The base create step throws before "creer" is written, so the trace holds only the free step,
  // which Run still takes.
  EXPECT_EQ(trace, TTrace{"liberer"});
  EXPECT_EQ(FMessages->Vus, TTrace{KInstallationIncorrecte});
  EXPECT_EQ(application->ProfondeurCreation(), 0);
}

}  // namespace
}  // namespace calvane
