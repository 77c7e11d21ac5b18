/*
 * Checks the automatic locking of administered servers after a spell without user activity, along
 * with the countdown text, the stored delay and locking by hand. Creer() joins two servers to one
 * lock object, and Passer() moves a fake clock, runs the idle services and then empties the
 * deferred queue. That order mirrors the path of a lock: an idle pass notices the elapsed delay
 * and queues work, and the work locks the servers. One test sends a real Qt key event through the
 * filter to show that it restarts the countdown.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <cstdlib>

#include "admin/verrouillage/FiltreActiviteQt.h"
#include "admin/verrouillage/VerrouillageAdminAS.h"
#include "shared/application/ImplInformationApplicationCustomMrv.h"
#include "shared/tests/communication/CanalEssai.h"

namespace calvane {
namespace {

// The parameter file in memory.
class TParametresMemoire : public TObjetInterfacable,
                           public virtual IPersistanceParametresApplicatif {
  CALVANE_INTERFACES(TObjetInterfacable, IPersistanceParametresApplicatif)

 public:
  explicit TParametresMemoire(const std::string& ATexte = "<ROOT/>")
      : FDocument(TDocumentXml::Charger(ATexte)) {}
  // Writes nothing; the counter lets a test see how often a save was asked for.
  bool Sauver() override {
    ++FSauvegardes;
    return true;
  }
  void Charger() override {}
  TNoeudXml GetRacine() override { return FDocument.ElementDocument(); }
  // Only looks: a missing section gives an empty element and false, and the document stays as it
  // was.
  bool ChercherElement(std::string_view ATag, TNoeudXml& AElement, int32_t& AVersion,
                       bool& ADepuisDefauts) override {
    AElement = FDocument.ElementDocument().SelectionnerNoeud(std::string(ATag));
    ADepuisDefauts = false;
    AVersion = 1;
    return static_cast<bool>(AElement);
  }
  // Unlike ChercherElement, adds the section under the root when it is missing, so the caller gets
  // a node it can fill.
  void ObtenirElement(std::string_view ATag, int32_t, TNoeudXml& AElement, bool) override {
    TNoeudXml racine = FDocument.ElementDocument();
    AElement = racine.SelectionnerNoeud(std::string(ATag));
    if (AElement) return;
    AElement = racine.CreerElement(ATag);
    racine.AjouterFils(AElement);
  }
  void GetVersion(TypeVersion& AVersion) override { AVersion = TypeVersion(); }
  void Reinitialiser() override { FDocument = TDocumentXml::Charger("<ROOT/>"); }

  TDocumentXml FDocument;
  int FSauvegardes = 0;
};

// Holds the lock object, its servers and a fake clock. Each test must call Creer() first, as the
// destructor uses FVerrou.
class VerrouillageAdminAS : public ::testing::Test {
 protected:
  // Two servers without pipe, both unlocked, the first one current.
  void Creer(TRef<IPersistanceParametresApplicatif> AParametres = nullptr) {
    // The namespace is spelled out because the fixture's own Creer hides the free function.
    FVerrou = calvane::Creer<TVerrouillageAdminAS>(std::move(AParametres),
                                                   TRef<IGestionTraitementDiffere>(FDifferes.get()),
                                                   [this] { return FMaintenant; });
    for (const char* nom : {"A", "B"}) {
      FServeurs.push_back(std::make_unique<TGestionServeurAdministre>(
          "", nom, TRef<IVerrouillageAdministrationAuthentification>(FVerrou.get()),
          [this] { return FMaintenant; }));
      FServeurs.back()->SetEstVerrouille(false);
    }
    // Builds the list at each call, so the lock object sees the current content of FServeurs. The
    // pointers are borrowed; the fixture keeps ownership.
    FVerrou->SetServeurs([this] {
      std::vector<TGestionServeurAdministre*> serveurs;
      for (const auto& serveur : FServeurs) serveurs.push_back(serveur.get());
      return serveurs;
    });
    FVerrou->SetServeurCourant(FServeurs.front().get());
    FVerrou->Abonner([this](bool AVerrou) { FChangements.push_back(AVerrou); });
    // Comes last, once the servers and the subscriber are in place, and starts the countdown at
    // the current fake time.
    FVerrou->ActiverControle(true);
  }
  bool TousVerrouilles() const {
    return FServeurs[0]->EstVerrouille() && FServeurs[1]->EstVerrouille();
  }
  void Passer(uint32_t AMs) {
    FMaintenant += AMs;
    TServicesApplication::Invoquer(dsiIdle);
    while (FDifferes->EnAttente()) FDifferes->TraiterSuivant();
  }
  // Members are destroyed in reverse order, so FServeurs goes before FVerrou. Dropping the
  // provider and the current server first keeps the lock object from holding pointers to destroyed
  // servers.
  ~VerrouillageAdminAS() override {
    FVerrou->SetServeurs(nullptr);
    FVerrou->SetServeurCourant(nullptr);
  }

  TEnvironnementCanal FEnv;
  uint32_t FMaintenant = 7000;
  TRef<TGestionTraitementDiffere> FDifferes = calvane::Creer<TGestionTraitementDiffere>();
  TRef<TVerrouillageAdminAS> FVerrou;
  std::vector<std::unique_ptr<TGestionServeurAdministre>> FServeurs;
  std::vector<bool> FChangements;
};

TEST_F(VerrouillageAdminAS, IdleFor180SecondsLocksEveryServerOnceAndAKeyPostponesIt) {
  Creer();
  Passer(179999);
  EXPECT_FALSE(FServeurs[0]->EstVerrouille());
  // Restarts the countdown 1 ms before its end, so the next 179999 ms again fall just short of
  // 180000.
  FVerrou->Controleur().SurActivite();
  Passer(179999);
  EXPECT_FALSE(FServeurs[0]->EstVerrouille());
  // A move over an inactive window is not activity.
  FVerrou->Controleur().SurActivite(true, 10, 10, false);
  // Completes 180000 ms since the key. Had the move counted as activity, only 1 ms would have
  // passed and nothing would lock.
  Passer(1);
  EXPECT_TRUE(TousVerrouilles());
  EXPECT_EQ(FChangements, std::vector<bool>{true});
  EXPECT_FALSE(FVerrou->Controleur().EstActif());
  // The controller disarmed itself when it fired, so more idle time brings no second notification.
  Passer(500000);
  EXPECT_EQ(FChangements, std::vector<bool>{true});
}

TEST_F(VerrouillageAdminAS, TheDeferredLockWaitsForTheDeferredWorkAhead) {
  Creer();
  FMaintenant += 180000;
  // Without Passer() the queue is left alone, which separates noticing the delay from carrying out
  // the lock.
  TServicesApplication::Invoquer(dsiIdle);
  // Queued, not yet run.
  EXPECT_FALSE(FServeurs[0]->EstVerrouille());
  ASSERT_TRUE(FDifferes->EnAttente());
  FDifferes->TraiterSuivant();
  EXPECT_TRUE(TousVerrouilles());
}

TEST_F(VerrouillageAdminAS, ADelayOfZeroNeverLocks) {
  Creer();
  FVerrou->SetDelai(0);
  Passer(100000000);
  EXPECT_FALSE(FServeurs[0]->EstVerrouille());
  EXPECT_EQ(FVerrou->TexteDelai(), "off");
}

TEST_F(VerrouillageAdminAS, TheStoredDelayIsReadWhenItIsANumber) {
  const struct {
    const char* Document;
    uint32_t Delai;
  } cas[] = {
      {"<ROOT><ControleurActiviteUtilisateur><Delai>240</Delai></ControleurActiviteUtilisateur>"
       "</ROOT>",
       240},
      {"<ROOT><ControleurActiviteUtilisateur><Delai>abc</Delai></ControleurActiviteUtilisateur>"
       "</ROOT>",
       180},
      {"<ROOT/>", 180},
  };
  for (const auto& un : cas) {
    // Creer() appends two servers each time; without this the first one would remain that of the
    // previous case.
    FServeurs.clear();
    Creer(calvane::Creer<TParametresMemoire>(un.Document));
    EXPECT_EQ(FVerrou->GetDelai(), un.Delai) << un.Document;
  }
  const TRef<TParametresMemoire> parametres = calvane::Creer<TParametresMemoire>();
  FServeurs.clear();
  Creer(parametres);
  FVerrou->SetDelai(600);
  EXPECT_EQ(parametres->FSauvegardes, 1);
  EXPECT_EQ(
      parametres->FDocument.EnTexte().find(
          "<ControleurActiviteUtilisateur><Delai>600</Delai></ControleurActiviteUtilisateur>"),
      parametres->FDocument.EnTexte().find("<ControleurActiviteUtilisateur>"));
}

TEST_F(VerrouillageAdminAS, TheCountdownShowsTheTimeLeftAndOffOnceAllAreLocked) {
  Creer();
  EXPECT_EQ(FVerrou->TexteDelai(), "03'00''");
  EXPECT_EQ(TexteDelaiAvantVerrouillage(false, true, 179000), "02'59''");
  // The seconds are rounded up: 178001 ms counts as 179 s, the same text as 179000 ms.
  EXPECT_EQ(TexteDelaiAvantVerrouillage(false, true, 178001), "02'59''");
  // From one hour on the text changes to hours and minutes: 5400 s gives "01:30".
  EXPECT_EQ(TexteDelaiAvantVerrouillage(false, true, 5400000), "01:30");
  EXPECT_EQ(TexteDelaiAvantVerrouillage(false, false, 5400000), "off");
  EXPECT_EQ(FVerrou->Controleur().RestantMs(), 180000u);
  Passer(1000);
  EXPECT_EQ(FVerrou->TexteDelai(), "02'59''");
  FVerrou->Verrouiller();
  EXPECT_EQ(FVerrou->TexteDelai(), "off");
}

TEST_F(VerrouillageAdminAS, LockingTheCurrentServerDisarmsOnlyOnceEveryServerIsLocked) {
  Creer();
  // Acts on the current server alone, so the second one stays open and the controller stays armed
  // for it.
  FVerrou->SetVerrouille(true);
  EXPECT_TRUE(FServeurs[0]->EstVerrouille());
  EXPECT_FALSE(FServeurs[1]->EstVerrouille());
  EXPECT_TRUE(FVerrou->Controleur().EstActif());
  FVerrou->SetServeurCourant(FServeurs[1].get());
  FVerrou->SetVerrouille(true);
  EXPECT_FALSE(FVerrou->Controleur().EstActif());
  FVerrou->SetServeurCourant(FServeurs[0].get());
  // One entry for each of the two locks; changing the current server adds none.
  EXPECT_EQ(FChangements, (std::vector<bool>{true, true}));
  // Already locked: nothing more.
  FVerrou->SetVerrouille(true);
  EXPECT_EQ(FChangements, (std::vector<bool>{true, true}));
  // Unlocking one server is enough to arm the controller again.
  FVerrou->SetVerrouille(false);
  EXPECT_FALSE(FServeurs[0]->EstVerrouille());
  EXPECT_TRUE(FVerrou->Controleur().EstActif());
  EXPECT_EQ(FChangements, (std::vector<bool>{true, true, false}));
}

TEST_F(VerrouillageAdminAS, TheProgramsKeyEventsReachTheController) {
  // Qt allows one application object per process, so an existing one is reused.
  if (!QApplication::instance()) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // QApplication keeps references to argc and argv, which must live as long as it does; hence
    // the statics.
    static int argc = 1;
    static char nom[] = "calvane_admin_tests";
    static char* argv[] = {nom, nullptr};
    new QApplication(argc, argv);
  }
  Creer();
  TFiltreActiviteQt filtre(FVerrou->Controleur());
  qApp->installEventFilter(&filtre);
  QWidget fenetre;
  Passer(170000);
  QKeyEvent touche(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
  // sendEvent delivers at once, so the activity is recorded at 170000 ms, before the clock moves
  // again.
  QApplication::sendEvent(&fenetre, &touche);
  qApp->removeEventFilter(&filtre);
  Passer(170000);
  EXPECT_FALSE(FServeurs[0]->EstVerrouille());
  // 180000 ms have now passed since the key press, although 350000 ms have passed since Creer().
  Passer(10000);
  EXPECT_TRUE(FServeurs[0]->EstVerrouille());
}

}  // namespace
}  // namespace calvane
