/*
 * Builds the administration program's shared objects and checks that they enter and leave the
 * extension registry in the declared order, and that the assertion handler is in place for exactly
 * as long as they live. The registry and the assertion handler are both global to the process. The
 * fixture therefore registers the message stack and the application information, which
 * TObjetsApplicationAdmin expects from its maker, and removes them afterwards. A test creates the
 * objects in an inner block and looks at the global state before, during and after it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <set>

#include "admin/programme/ObjetsApplicationAdmin.h"
#include "admin/serveurs/EnregistrementCanalAdministration.h"
#include "admin/serveurs/I_VerrouillageAdministrationAuthentification.h"
#include "admin/tests/MessagesEnregistres.h"
#include "foundation/erreurs/Assertion.h"
#include "foundation/objet/DictionnaireExtensions.h"
#include "platform/processus/Processus.h"
#include "shared/application/ImplInformationApplicationCustomMrv.h"
#include "shared/tests/communication/CanalEssai.h"
#include "ui/formes/I_MonsieurFiche.h"

namespace calvane {
namespace {

using D = TSingletonDictionnaireExtensions;

// The program's interfaces in the order of their registration, the message stack and the
// application information first.
const std::vector<TGUID> KOrdreProgramme = {
    IPileGestionMessageSimple::IID,
    IInformationApplication::IID,
    IPersistanceParametresApplicatif::IID,
    IGestionTraitementDiffere::IID,
    IGestionCacheImages::IID,
    IGestionServeursAdministres::IID,
    IFournisseurNomUniqueApplication::IID,
    IMonsieurFiche::IID,
    IGestionSkin::IID,
    IVerrouillageAdministrationAuthentification::IID,
    IGestionRapportErreur::IID,
    IOutilDuree::IID,
};

// Prepares what must exist before TObjetsApplicationAdmin is built: a data folder of the test's
// own, the administration channel and the first two interfaces of KOrdreProgramme.
class ObjetsApplicationAdmin : public ::testing::Test {
 protected:
  ObjetsApplicationAdmin() {
    setenv("CALVANE_DOSSIER_DONNEES_PROGRAMME", (FEnv.Dossier() + "/donnees").c_str(), 1);
    EnregistrerCanalAdministration();
    D::AjouterExtension(IPileGestionMessageSimple::IID, TRef<IInterface>(FPile.get()));
    D::AjouterExtension(IInformationApplication::IID, TRef<IInterface>(FInformation.get()));
  }
  ~ObjetsApplicationAdmin() override {
    D::SupprimerExtension(IInformationApplication::IID);
    D::SupprimerExtension(IPileGestionMessageSimple::IID);
    unsetenv("CALVANE_DOSSIER_DONNEES_PROGRAMME");
  }

  // A new description for each call, which the test may adjust before handing it over. Data go to
  // the test's folder, while resources are looked up beside the running test executable.
  TypeCreationObjetsApplicationAdmin Creation() {
    TypeCreationObjetsApplicationAdmin creation;
    creation.Information = FInformation;
    creation.DossierDonnees = FEnv.Dossier();
    creation.Module =
        TModuleRessources(std::filesystem::path(CheminExecutable()).parent_path().string());
    // Makes the plain manager for any server, so no product-specific one is needed here.
    creation.Instanciateur = [](const std::string& ANomTube, const std::string& AGUID,
                                const TRef<IVerrouillageAdministrationAuthentification>& AVerrou) {
      return std::make_unique<TGestionServeurAdministre>(ANomTube, AGUID, AVerrou);
    };
    return creation;
  }

  // Declared first, so it is built before the constructor body reads its folder and is destroyed
  // after the other members.
  TEnvironnementCanal FEnv;
  const TRef<IInformationApplication> FInformation =
      Creer<TInformationApplicationCV>(TypeVersion{24, 0, 5, 17}, GA_ADMINSERVEURHTTP);
  const TRef<TPileGestionMessageSimple> FPile = Creer<TPileGestionMessageSimple>(
      TRef<IGestionMessageSimple>(Creer<TMessagesEnregistres>().get()));
};

TEST_F(ObjetsApplicationAdmin, TheTwelveInterfacesAreThereInTheirOrderAndNoneAfterTheFreeStep) {
  // Skips the first two, which the fixture registers itself; the remaining ten are the ones
  // TObjetsApplicationAdmin must add.
  const std::vector<TGUID> apresLesPremiers(KOrdreProgramme.begin() + 2, KOrdreProgramme.end());
  EXPECT_EQ(TObjetsApplicationAdmin::OrdreEnregistrement(), apresLesPremiers);
  // The free step takes out every one it made, each once.
  const std::set<TGUID> faits(apresLesPremiers.begin(), apresLesPremiers.end());
  const std::vector<TGUID>& liberation = TObjetsApplicationAdmin::OrdreLiberation();
  // Equal sets alone would let a duplicate through. With the equal size on the next line, the free
  // list holds the same ten interfaces with no repeat, whatever its order.
  EXPECT_EQ(std::set<TGUID>(liberation.begin(), liberation.end()), faits);
  EXPECT_EQ(liberation.size(), faits.size());
  // Checked beforehand, so that finding them inside the block can only come from the constructor.
  for (const TGUID& interface : apresLesPremiers) EXPECT_FALSE(D::GetExtension(interface));
  {
    TObjetsApplicationAdmin objets(Creation());
    for (const TGUID& interface : KOrdreProgramme) {
      SCOPED_TRACE(interface.Texte());
      EXPECT_TRUE(D::GetExtension(interface));
    }
    // What the registry gives is the program's own objects.
    EXPECT_EQ(D::Extension<IGestionServeursAdministres>().get(),
              static_cast<IGestionServeursAdministres*>(&objets.Serveurs()));
    EXPECT_EQ(D::Extension<IGestionRapportErreur>().get(),
              static_cast<IGestionRapportErreur*>(&objets.Rapports()));
    EXPECT_EQ(
        D::Extension<IVerrouillageAdministrationAuthentification>().get(),
        static_cast<IVerrouillageAdministrationAuthentification*>(objets.Verrouillage().get()));
    // The program's skins hold its pictures.
    EXPECT_NE(D::Extension<IGestionSkin>()->GetImageSkin("crayon", 1), nullptr);
    // Arreter is a partial step: the duration tool leaves the registry at once, while the managed
    // servers stay registered until the object is destroyed.
    objets.Arreter();
    EXPECT_FALSE(D::GetExtension(IOutilDuree::IID));
    EXPECT_TRUE(D::GetExtension(IGestionServeursAdministres::IID));
  }
  for (const TGUID& interface : apresLesPremiers) {
    SCOPED_TRACE(interface.Texte());
    EXPECT_FALSE(D::GetExtension(interface));
  }
  // The message stack and the application information are their maker's.
  EXPECT_TRUE(D::GetExtension(IPileGestionMessageSimple::IID));
  // Both survive the block because the fixture put them there and its destructor takes them out.
  EXPECT_TRUE(D::GetExtension(IInformationApplication::IID));
}

// The process's handler before the program's, put back by its end.
class THandlerAvant final : public TGestionnaireAssertion {
 public:
  // Takes the place of the current handler and keeps it for the destructor, so the handler chain
  // is as before once the test ends.
  THandlerAvant() : FPrecedent(DefinirGestionnaireAssertion(this)) {}
  ~THandlerAvant() { DefinirGestionnaireAssertion(FPrecedent); }
  void TraiterAssertion(const TAssertionEchouee&) override { ++FRecues; }
  TGestionnaireAssertion* FPrecedent;
  int FRecues = 0;
};

#ifndef NDEBUG
// Each assertion below has a condition that is false at that moment, so it fires and goes to
// whichever handler is installed. The first asks for one dialog while there are none, and handling
// it makes the count 1.
TEST_F(ObjetsApplicationAdmin, TheProgramsAssertionHandlerServesFromTheCreateStepToTheFreeStep) {
  THandlerAvant avant;
  std::vector<std::string> dialogues;
  TypeOptionAssert option = TypeOptionAssert::cAssertDialogue;
  TypeCreationObjetsApplicationAdmin creation = Creation();
  // Captured by reference, so the test can switch from dialog to standard handling while the
  // program's objects are alive.
  creation.Assertions.Option = [&option] { return option; };
  creation.Assertions.DebogueurAttache = [] { return false; };
  creation.Assertions.Dialogue = [&dialogues](const std::string& ATitre, const std::string&,
                                              const std::string&) {
    dialogues.push_back(ATitre);
    return uint8_t{0};
  };
  {
    TObjetsApplicationAdmin objets(std::move(creation));
    EXPECT_EQ(GestionnaireAssertion(), &objets.Assertions());
    CALVANE_ASSERT_MSG(dialogues.size() == 1, "pendant le programme");
    ASSERT_EQ(dialogues.size(), 1u);
    EXPECT_EQ(dialogues[0], "Assertion non valide : pendant le programme");
    // The standard handling is the one that was there before.
    option = TypeOptionAssert::cAssertStd;
    CALVANE_ASSERT_MSG(avant.FRecues == 1, "vers le precedent");
    EXPECT_EQ(avant.FRecues, 1);
    option = TypeOptionAssert::cAssertDialogue;
  }
  // The end of the block destroyed the objects, and with them the program's handler gave its place
  // back.
  EXPECT_EQ(GestionnaireAssertion(), &avant);
  CALVANE_ASSERT_MSG(dialogues.size() == 2, "apres le programme");
  EXPECT_EQ(dialogues.size(), 1u);
  // The first count came from the standard option and this second one from the assertion raised
  // after the block. The dialog count stayed at 1, so the program's handler no longer saw it.
  EXPECT_EQ(avant.FRecues, 2);
}
#endif

}  // namespace
}  // namespace calvane
