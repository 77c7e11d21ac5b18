/*
 * Runs the common application on a real loop to check how long the interlocutor manager stays
 * registered, how a failed platform check ends the run, and that the XML check passes. The derived
 * application notes what it sees during the run, because the registry is empty again once Run
 * returns.
 */
#include <gtest/gtest.h>

#include "application/modele/ApplicationCommuneQuelm.h"
#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/objet/DictionnaireExtensions.h"
#include "platform/mainloop/BouclePrincipale.h"
#include "shared/communication/GestionnaireInterlocuteurs.h"

namespace calvane {
namespace {

class TApplicationCommuneEssai : public TApplicationCommuneQuelm {
  CALVANE_CLASSE(TApplicationCommuneEssai, TApplicationCommuneQuelm)
 public:
  using TApplicationCommuneQuelm::TApplicationCommuneQuelm;
  void VerifierVersionWindows() override {
    // Thrown on demand to stand for a failed platform check. Run must absorb it, since the test
    // calls Run without a handler.
    if (SystemeTropAncien) throw Exception("système trop ancien");
  }
  void Demarrer() override {
    GestionnairePendantLaMarche =
        TSingletonDictionnaireExtensions::Extension<IGestionnaireInterlocuteurs>() != nullptr;
    // Ends the run from within the start step; otherwise Run would stay in its loop.
    Terminer();
  }
  void LibererObjets() override {
    Libere = true;
    TApplicationCommuneQuelm::LibererObjets();
  }
  bool SystemeTropAncien = false;
  bool GestionnairePendantLaMarche = false;
  bool Libere = false;
};

TEST(ApplicationCommuneQuelmTest, TheInterlocutorManagerIsRegisteredWhileTheObjectsExist) {
  TBouclePrincipale boucle;
  auto application = CreerPossede<TApplicationCommuneEssai>(&boucle);
  application->Run();
  EXPECT_TRUE(application->GestionnairePendantLaMarche);
  EXPECT_EQ(TSingletonDictionnaireExtensions::Extension<IGestionnaireInterlocuteurs>(), nullptr);
}

TEST(ApplicationCommuneQuelmTest, AFailedPlatformCheckEndsTheRunBeforeTheManagerExists) {
  TBouclePrincipale boucle;
  auto application = CreerPossede<TApplicationCommuneEssai>(&boucle);
  application->SystemeTropAncien = true;
  application->Run();
  EXPECT_FALSE(application->GestionnairePendantLaMarche);
  // The free step must run even though creation did not complete.
  EXPECT_TRUE(application->Libere);
  EXPECT_EQ(TSingletonDictionnaireExtensions::Extension<IGestionnaireInterlocuteurs>(), nullptr);
}

TEST(ApplicationCommuneQuelmTest, TheXmlLibraryReadsNamespacesAndSelectsNodes) {
  TBouclePrincipale boucle;
  auto application = CreerPossede<TApplicationCommuneEssai>(&boucle);
  // Called directly, without Run, so a failure would reach the test instead of being handled by
  // the run's own policy.
  EXPECT_NO_THROW(application->VerifierMSXML());
}

}  // namespace
}  // namespace calvane
