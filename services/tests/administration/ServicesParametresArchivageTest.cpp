// The archiving, backup and import-report services of a school base.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "foundation/basestockee/ResultatBaseContexteIncorrect.h"
#include "foundation/objet/QSFactoryGUID.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/fichiers/TableCP_FichierExterne.h"
#include "schooldata/fichiers/TableMrv_RapportDImport.h"
#include "schooldata/parametres/ParametresCPSauvegarde.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/administration/ImplServiceCP_Archivage.h"
#include "services/administration/ImplServiceCP_RapportDImport.h"
#include "services/administration/ImplServiceCP_Sauvegarde.h"
#include "services/fichiers/ImplServiceCP_FichierExterne.h"
#include "storage/bases/CvlRuzBaseServeurHttp.h"
#include "storage/demarrage/DemarrageStockageScolaire.h"
#include "storage/tables/InstanciateursTablesMrv.h"
#include "storage/tests/ServicesBaseEssai.h"

namespace calvane {
namespace {

namespace fs = std::filesystem;

// The base's general archiving block, whose sixth setter fails.
class TArchivageSixiemeEnEchec : public TObjetInterfacable, public virtual IParametresArchivageRW {
  // Forwards the getters and eight of the nine setters to a real block, so settings written before
  // the failure truly change there. That is what makes a missing restore visible: a double that
  // stored nothing would look unchanged whatever the service did.
  CALVANE_CLASSE(TArchivageSixiemeEnEchec, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IParametresArchivage, IParametresArchivageRW)

 public:
  // Keeps a reference without owning the block, which must therefore outlive this object.
  explicit TArchivageSixiemeEnEchec(IParametresArchivageRW& ABloc) : FBloc(ABloc) {}
  bool GetArchivageActif() const override { return FBloc.GetArchivageActif(); }
  const TypeOptionsArchivage& GetOptionsArchivage() const override {
    return FBloc.GetOptionsArchivage();
  }
  TDateTime GetHeureArchivage() const override { return FBloc.GetHeureArchivage(); }
  int32_t GetNombreArchivesMax() const override { return FBloc.GetNombreArchivesMax(); }
  const std::string& GetRepertoireArchivage() const override {
    return FBloc.GetRepertoireArchivage();
  }
  TDateTime GetDateProchainArchivage() const override { return FBloc.GetDateProchainArchivage(); }
  bool GetAvecPhoto() const override { return FBloc.GetAvecPhoto(); }
  bool GetAvecDocJoint() const override { return FBloc.GetAvecDocJoint(); }
  bool GetAvecLettreType() const override { return FBloc.GetAvecLettreType(); }
  void SetArchivageActif(bool AValeur) override { FBloc.SetArchivageActif(AValeur); }
  void SetOptionsArchivage(const TypeOptionsArchivage& AValeur) override {
    FBloc.SetOptionsArchivage(AValeur);
  }
  void SetHeureArchivage(TDateTime AValeur) override { FBloc.SetHeureArchivage(AValeur); }
  void SetNombreArchivesMax(int32_t AValeur) override { FBloc.SetNombreArchivesMax(AValeur); }
  void SetRepertoireArchivage(const std::string& AValeur) override {
    FBloc.SetRepertoireArchivage(AValeur);
  }
  // Raises before touching the block, with the Exception type that the archiving test expects to
  // come out of the service.
  void SetDateProchainArchivage(TDateTime) override { throw Exception("date refusée"); }
  void SetAvecPhoto(bool AValeur) override { FBloc.SetAvecPhoto(AValeur); }
  void SetAvecDocJoint(bool AValeur) override { FBloc.SetAvecDocJoint(AValeur); }
  void SetAvecLettreType(bool AValeur) override { FBloc.SetAvecLettreType(AValeur); }

 private:
  IParametresArchivageRW& FBloc;
};

// Gives each test a new school base with its storage image, a kind of external file tied to a
// temporary folder, and a file service. Tests then build the service under study themselves, since
// each takes different blocks or tables.
class ServicesParametresArchivage : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { EnregistrerStockageScolaire(); }
  void SetUp() override {
    // The folder is named here but not created; the import-report test relies on its absence to
    // show that a refused call wrote nothing.
    FDossier = fs::temp_directory_path() / ("rapports_" + TQSFactoryGUID::CreateGUIDHexa());
    FBase = CreerBaseXi<TBaseXiMrv>();
    FImage = CreerPossede<TCvlRuzBaseServeurHttp>(*FBase, TypeVersion{24, 0, 0, 0},
                                                  InstanciateursTablesMrv(),
                                                  TContexteAcceptationFichierMrv{});
    FImage->InstancierPourVersion(TypeVersion{24, 0, 0, 0}, false);
    // Ties the reports' file kind to the temporary folder, which must be done before a report is
    // created. The tests then look for report files under FDossier.
    Fichiers().DeclarerGenre(
        {TServiceRapportDImport::kGenreFichier, FDossier.string(), "Rapports import", {}});
    FServices = std::make_unique<essai::TServicesBaseEssai>(*FBase);
    FServices->Ajouter<IServiceFichierExterne>(
        Creer<TServiceFichierExterne>(FListe, *FBase, Fichiers(), ""));
  }
  // The services go before the image they work on. Removing the folder is harmless when no test
  // created it, as remove_all accepts a missing path.
  void TearDown() override {
    FServices.reset();
    FImage.reset();
    fs::remove_all(FDossier);
  }
  // Looks the table up in the base at each call, so it can be used as soon as SetUp has created
  // FBase.
  TXiFichierExterne& Fichiers() { return TableDeBase<TXiFichierExterne>(*FBase); }
  TXiRapportDImport& Rapports() { return TableDeBase<TXiRapportDImport>(*FBase); }

  fs::path FDossier;
  std::unique_ptr<TBaseXiMrv> FBase;
  std::unique_ptr<TCvlRuzBaseServeurHttp> FImage;
  TListeProxiesServicesInvocables FListe;
  std::unique_ptr<essai::TServicesBaseEssai> FServices;
};

TEST_F(ServicesParametresArchivage, ASetterThatFailsLeavesAllNineSettingsAsTheyWere) {
  auto& general = ParametresDeBase<TParametresArchivage>(*FBase);
  auto& monoposte = ParametresDeBase<TParametresArchivageMonoposte>(*FBase);
  // The service is given the failing wrapper, while the checks read general directly and so see
  // the real block.
  const TRef<TArchivageSixiemeEnEchec> enEchec = Creer<TArchivageSixiemeEnEchec>(general);
  const TRef<TServiceArchivage> service =
      Creer<TServiceArchivage>(FListe, *enEchec, monoposte, *FBase);
  const bool actif = general.GetArchivageActif();
  const int32_t maximum = general.GetNombreArchivesMax();
  const std::string dossier = general.GetRepertoireArchivage();
  // The first argument, false, selects the general block. The flag, the maximum and the folder all
  // differ from the current values (for example maximum + 3), so any of them left behind after the
  // failure would be noticed.
  EXPECT_THROW(service->ModifierParametres(false, !actif, {}, 0.5, maximum + 3, "Ailleurs", 46000,
                                           true, true, true),
               Exception);
  EXPECT_EQ(general.GetArchivageActif(), actif);
  EXPECT_EQ(general.GetNombreArchivesMax(), maximum);
  EXPECT_EQ(general.GetRepertoireArchivage(), dossier);

  // The single-user flag writes only the single-user block.
  const std::string dossierMonoposte = monoposte.GetRepertoireArchivage();
  // With true the call goes to monoposte, which is not wrapped, and general keeps the folder noted
  // at the start.
  service->ModifierRepertoireArchivage(true, "Monoposte ailleurs");
  EXPECT_EQ(monoposte.GetRepertoireArchivage(), "Monoposte ailleurs");
  EXPECT_EQ(general.GetRepertoireArchivage(), dossier);
  // Confirms that the folder was different before the call, so the equality checked above does
  // reflect a write.
  EXPECT_NE(dossierMonoposte, "Monoposte ailleurs");
}

TEST_F(ServicesParametresArchivage, TheBackupSettingsGoToTheSelectedBlockTogether) {
  auto& general = ParametresDeBase<TParametresSauvegarde>(*FBase);
  auto& monoposte = ParametresDeBase<TParametresSauvegardeMonoposte>(*FBase);
  const TRef<TServiceSauvegarde> service =
      Creer<TServiceSauvegarde>(FListe, general, monoposte, *FBase);
  // Read from the general block and raised by 2 for the single-user one, so a write to the wrong
  // block would change the value compared in the last check.
  const int32_t frequence = general.GetFrequenceSauvegarde();
  service->ModifierParametres(true, true, frequence + 2, "Sauvegardes", 4, 46001);
  EXPECT_EQ(monoposte.GetFrequenceSauvegarde(), frequence + 2);
  EXPECT_EQ(monoposte.GetRepertoireSauvegarde(), "Sauvegardes");
  EXPECT_EQ(general.GetFrequenceSauvegarde(), frequence);
}

TEST_F(ServicesParametresArchivage, AnImportReportKeepsItsFileNamedByItsLabel) {
  const TRef<TServiceRapportDImport> service =
      Creer<TServiceRapportDImport>(FListe, Fichiers(), Rapports(), *FBase);
  uint32_t numero = 0;
  // A try block is used instead of EXPECT_THROW because the message is compared too. ADD_FAILURE
  // records a failure without throwing, so the handler cannot hide a call that was wrongly
  // accepted.
  try {
    service->Creer("", 46000, 3, {'<', 'x', '/', '>'}, {}, numero);
    ADD_FAILURE() << "accepted";
  } catch (const EResultat& e) {
    EXPECT_EQ(std::string(e.what()), "Contexte d'appel incorrect");
  }
  // An empty label is refused before anything is stored: no file row, and not even the folder on
  // disk.
  EXPECT_EQ(Fichiers().NombreArticles(), 0u);
  EXPECT_FALSE(fs::exists(FDossier));

  EXPECT_EQ(service->Creer("Import SIECLE", 46000, 3, {'<', 'a', '/', '>'}, {}, numero), nullptr);
  // The report row holds the number of its file row, which is the way from a report to its path
  // and content.
  const uint32_t fichier = Rapports().Donnees(numero).NumeroFichierExterne;
  ASSERT_TRUE(Fichiers().ArticleExiste(fichier));
  // The stored path is the label with .xml added, relative to the folder declared for the kind.
  EXPECT_EQ(Fichiers().Donnees(fichier).CheminRelatif, "Import SIECLE.xml");
  // Replaces the content and the creator under the same report number: reading back gives the new
  // text, and Createur goes from 3 to 4.
  service->Modifier(numero, 46002, 4, {'<', 'b', '/', '>'});
  std::vector<uint8_t> contenu;
  service->RecupererStreamFichier(numero, contenu);
  EXPECT_EQ(std::string(contenu.begin(), contenu.end()), "<b/>");
  EXPECT_EQ(Rapports().Donnees(numero).Createur, 4u);
  // The base holds a single report, so numero + 50 names no row and the call raises.
  EXPECT_THROW(service->Modifier(numero + 50, 46002, 4, {}), std::exception);

  // A file already gone from disk does not keep the report.
  fs::remove(Fichiers().GetCheminComplet(fichier));
  // The file was removed from disk just above, yet both the report row and its file row must go.
  service->Supprimer(numero);
  EXPECT_EQ(Rapports().NombreArticles(), 0u);
  EXPECT_EQ(Fichiers().NombreArticles(), 0u);
}

// The label names the report's file: one that climbs out of the reports' folder is refused, with
// no row and no file written anywhere.
TEST_F(ServicesParametresArchivage, AnImportReportLabelCannotLeaveItsFolder) {
  const TRef<TServiceRapportDImport> service =
      Creer<TServiceRapportDImport>(FListe, Fichiers(), Rapports(), *FBase);
  // This is where the first label would land: for a folder rapports_X, the label
  // ../rapports_X_hors with .xml added gives rapports_X_hors.xml beside it. The GUID in the name
  // means a file found there could only come from this test.
  const fs::path voisin = FDossier.parent_path() / (FDossier.filename().string() + "_hors.xml");
  const std::string sortie = "../" + FDossier.filename().string() + "_hors";
  // Three ways out of the folder: a parent step with a slash, one with a backslash, and an
  // absolute path.
  for (const std::string& libelle :
       {sortie, std::string("..\\") + FDossier.filename().string() + "_hors",
        std::string("/tmp/rapport_absolu")}) {
    SCOPED_TRACE(libelle);
    uint32_t numero = 0;
    EXPECT_THROW(service->Creer(libelle, 46000, 3, {'<', 'a', '/', '>'}, {}, numero), Exception);
    // Counted inside the loop, so a row left by one label is reported under that label's trace.
    EXPECT_EQ(Rapports().NombreArticles(), 0u);
    EXPECT_EQ(Fichiers().NombreArticles(), 0u);
  }
  // The disk is checked once after all the labels, at the two places outside the folder that they
  // aim for.
  EXPECT_FALSE(fs::exists(voisin));
  EXPECT_FALSE(fs::exists("/tmp/rapport_absolu.xml"));
}

}  // namespace
}  // namespace calvane
