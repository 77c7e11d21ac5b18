#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "foundation/basestockee/RuzBaseEcriture.h"
#include "foundation/objet/DictionnaireExtensions.h"
#include "schooldata/fichiers/TableCP_FichierExterne.h"
#include "storage/bases/CvlRuzBaseServeurHttp.h"
#include "storage/cadre/RuzFormattersMrv.h"
#include "storage/demarrage/DemarrageStockageScolaire.h"
#include "storage/tables/InstanciateursTablesMrv.h"
#include "storage/tables/eleves/RuzTableMrv_Eleve.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

// The published-files manager as the server registers it: each start and stop,
// with the rows of the table it was given.
class TFichiersPubliesEssai : public TObjetInterfacable,
                              public virtual ISynchronisationFichiersPublies {
  CALVANE_CLASSE(TFichiersPubliesEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, ISynchronisationFichiersPublies)

 public:
  void DemarrerSynchronisation(TRuzBase& ABase, TXiFichierExterne& ATable) override {
    Trace += "demarrer " + std::to_string(ATable.NombreArticles()) +
             (ABase.EstChargee() ? " chargee;" : ";");
    Table = &ATable;
  }
  void StopperSynchronisation() override {
    Trace += "stopper;";
    Table = nullptr;
    if (RefuserArret) throw std::runtime_error("arrêt refusé");
  }
  void RacinesRedeclarees(TXiFichierExterne&) override { Trace += "racines;"; }
  std::string Trace;
  TXiFichierExterne* Table = nullptr;
  bool RefuserArret = false;
};

class CvlRuzBaseServeurHttpTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { EnregistrerStockageScolaire(); }
  void SetUp() override {
    auto source = CreerPossede<TRuzBaseMrv>(*FSource, 0, Creer<TListeRuzFormatterClassMrv>(),
                                            kVersion, InstanciateursTablesMrv());
    source->InstancierPourVersion(kVersion, false);
    FSource->Table<TXiFichierExterne>().Creer(
        TypeFichierExterne{0, 10, "A.JPG", 1, "0CC175B9C0F1B6A831C399E269772661"});
    EcrireImageBase(*source, FImage);
    FServeur = CreerPossede<TCvlRuzBaseServeurHttp>(*FBase, kVersion, InstanciateursTablesMrv(),
                                                    TContexteAcceptationFichierMrv{});
    FServeur->InstancierPourVersion(kVersion, false);
  }
  void TearDown() override {
    FServeur.reset();
    TSingletonDictionnaireExtensions::SupprimerExtension(ISynchronisationFichiersPublies::IID);
  }
  void Lire() {
    FImage.SetPosition(0);
    TBinaryFormatter binaire(FImage);
    const TClasseRuzFormatter* classe =
        FServeur->GetListeFormatters()->ClassePourFormateur(binaire, "");
    ASSERT_NE(classe, nullptr);
    std::unique_ptr<TRuzFormatter> formateur = classe->Creer(binaire);
    TRef<IErreur> erreur;
    FServeur->LireBase(*formateur, erreur);
  }
  TRef<TFichiersPubliesEssai> Enregistrer() {
    TRef<TFichiersPubliesEssai> fichiers = Creer<TFichiersPubliesEssai>();
    TSingletonDictionnaireExtensions::Ajouter<ISynchronisationFichiersPublies>(fichiers);
    return fichiers;
  }

  static inline const TypeVersion kVersion{24, 0, 0, 0};
  std::unique_ptr<essai::TBaseMrvEssai> FSource = CreerBaseXi<essai::TBaseMrvEssai>();
  std::unique_ptr<essai::TBaseMrvEssai> FBase = CreerBaseXi<essai::TBaseMrvEssai>();
  TMemoryStream FImage;
  std::unique_ptr<TCvlRuzBaseServeurHttp> FServeur;
};

// The published files follow the external-file table from the end of each load
// (once the table is read, before the base says it is loaded) until the base is
// closed; a second load starts again on the table read.
TEST_F(CvlRuzBaseServeurHttpTest, ThePublishedFilesFollowTheExternalFilesFromEachLoadToTheClose) {
  const TRef<TFichiersPubliesEssai> fichiers = Enregistrer();
  Lire();
  EXPECT_EQ(fichiers->Trace, "demarrer 1;");
  EXPECT_EQ(fichiers->Table, &FBase->Table<TXiFichierExterne>());
  Lire();
  EXPECT_EQ(fichiers->Trace, "demarrer 1;stopper;demarrer 1;");
  FServeur->Fermer();
  EXPECT_EQ(fichiers->Trace, "demarrer 1;stopper;demarrer 1;stopper;");
  EXPECT_FALSE(FServeur->EstChargee());
  FServeur->Fermer();
  EXPECT_EQ(fichiers->Trace, "demarrer 1;stopper;demarrer 1;stopper;");
}

// A base freed while its files are published stops them first: the manager
// holds the base's table.
TEST_F(CvlRuzBaseServeurHttpTest, ABaseFreedWhileItsFilesArePublishedStopsThem) {
  const TRef<TFichiersPubliesEssai> fichiers = Enregistrer();
  Lire();
  FServeur.reset();
  EXPECT_EQ(fichiers->Trace, "demarrer 1;stopper;");
  EXPECT_EQ(fichiers->Table, nullptr);
}

// A stop that fails still closes the base, and is not tried again.
TEST_F(CvlRuzBaseServeurHttpTest, AFailingStopStillClosesTheBase) {
  const TRef<TFichiersPubliesEssai> fichiers = Enregistrer();
  Lire();
  ASSERT_TRUE(FServeur->EstChargee());
  fichiers->RefuserArret = true;
  EXPECT_THROW(FServeur->Fermer(), std::runtime_error);
  EXPECT_FALSE(FServeur->EstChargee());
  FServeur.reset();
  EXPECT_EQ(fichiers->Trace, "demarrer 1;stopper;");
}

// Without a published-files manager the base loads and closes as any other.
TEST_F(CvlRuzBaseServeurHttpTest, WithoutAManagerTheBaseLoadsAndClosesAlike) {
  Lire();
  EXPECT_TRUE(FServeur->EstChargee());
  EXPECT_EQ(FBase->Table<TXiFichierExterne>().NombreArticles(), 1u);
  const TRef<TFichiersPubliesEssai> fichiers = Enregistrer();
  FServeur->Fermer();
  EXPECT_EQ(fichiers->Trace, "");
}

// The context that the base gives its formatters finds its stored data by name,
// as the objects read from a file or a call look them up; an unknown name
// finds nothing.
TEST_F(CvlRuzBaseServeurHttpTest, TheBasesSerialisationContextResolvesItsStoredTablesByName) {
  const TRef<IContexteSerialisation> contexte(FServeur.get());
  TObjetSerialisable* eleves = contexte->GetObjetNomme("ELEVE");
  EXPECT_NE(dynamic_cast<TRuzEleve*>(eleves), nullptr);
  EXPECT_EQ(eleves, FServeur->GetRuzDonneeParNom("ELEVE"));
  EXPECT_EQ(contexte->GetObjetNomme("INCONNUE"), nullptr);
}

}  // namespace
}  // namespace calvane
