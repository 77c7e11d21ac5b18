#include <gtest/gtest.h>

#include "http/tests/EchangeEssai.h"
#include "schooldata/etablissements/TableMrv_Etablissement.h"
#include "schooldata/etablissements/TableMrv_EtablissementBase.h"
#include "schooldata/publication/TableMrv_PublicationSurInternet.h"
#include "schooldata/tests/tables/BaseTablesEssai.h"
#include "sessions/scolaire/AnalyseRequeteXMLMrv.h"
#include "sessions/tests/requetes/RequetesEssai.h"

namespace calvane {
namespace {

using TGenreAnalyseMrvEssai = TypeGenreEspace;

// Two loaded bases, the first with the pupils' space published.
class AnalyseRequeteXMLMrvTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TypePublicationSurInternet espace;
    espace.Nom = "Espace";
    espace.Indice = 3;
    espace.Publie = true;
    FBase->Table<TXiPublicationSurInternet>().Creer(espace);
    FDialogue = std::make_unique<TDialogueRequetesEssai>(nullptr, nullptr, FHorloge);
    FOptions.ActiverPolling = false;
  }
  TRef<TAnalyseRequeteXMLMrv> Analyse(TUtilitaireHttpDialogueServeur* ADialogue) {
    TEnvironnementRegistresScolaires environnement;
    environnement.Dialogue = ADialogue;
    environnement.Version = {"https://site.essai", "Calvane 2024", "2024"};
    environnement.BaseScolaire = [this](TBaseXi&) {
      return TRef<IBaseScolaireEspaces>(FBaseScolaire.get());
    };
    // The school code that the CAS data read when given; "-" for none.
    environnement.SuivreDonneesClientCas = [this](TRef<IDonneesClientCas> ADonnees) {
      FDonneesCas.push_back(ADonnees ? ADonnees->CodeEtablissement() : "-");
    };
    return Creer<TAnalyseRequeteXMLMrv>(nullptr, FOptions, nullptr, std::move(environnement),
                                        FHorloge);
  }

  THorlogeEssai FHorloge;
  TOptionsDialogueHttp FOptions;
  std::unique_ptr<essai::TBaseTablesEssai> FBase = essai::BaseAvecLignesSpeciales();
  std::unique_ptr<essai::TBaseTablesEssai> FAutreBase = essai::BaseAvecLignesSpeciales();
  TRef<TBaseRequetesEssai> FBaseScolaire = Creer<TBaseRequetesEssai>();
  std::unique_ptr<TDialogueRequetesEssai> FDialogue;
  TRef<TEchangeConnexionHttp> FConnexion = EchangeEssai(TRequeteEssai{});
  std::vector<std::string> FDonneesCas;
};

TEST_F(AnalyseRequeteXMLMrvTest, LoadedBaseGetsARegistryOverItsPublicationSettings) {
  auto analyse = Analyse(FDialogue.get());
  EXPECT_EQ(analyse->Registre(), nullptr);
  analyse->SetBaseXi(FBase.get());
  TGestionnaireRequetesHttp* registre = analyse->Registre();
  ASSERT_NE(registre, nullptr);
  EXPECT_TRUE(registre->EstRequeteSaisie("SaisieNotes"));
  EXPECT_TRUE(registre->EspacePublie(TGenreAnalyseMrvEssai::Espace_Eleve));
  EXPECT_FALSE(registre->EspacePublie(TGenreAnalyseMrvEssai::Espace_Parent));
  EXPECT_EQ(registre->BaseScolaire(), FBaseScolaire.get());

  // A session opened over the first base does not outlive it.
  ASSERT_NE(analyse->CreerSession(*FConnexion, TGenreAnalyseMrvEssai::Espace_Eleve), 0u);
  EXPECT_EQ(analyse->NombreSessions(), 1u);
  analyse->SetBaseXi(FAutreBase.get());
  EXPECT_EQ(analyse->NombreSessions(), 0u);
  ASSERT_NE(analyse->Registre(), nullptr);
  EXPECT_NE(analyse->Registre(), registre);
  EXPECT_FALSE(analyse->Registre()->EspacePublie(TGenreAnalyseMrvEssai::Espace_Eleve));

  analyse->CreerSession(*FConnexion, TGenreAnalyseMrvEssai::Espace_Eleve);
  analyse->SetBaseXi(nullptr);
  EXPECT_EQ(analyse->Registre(), nullptr);
  EXPECT_EQ(analyse->NombreSessions(), 0u);
}

TEST_F(AnalyseRequeteXMLMrvTest, WithoutAWriteDialogueNoRegistryIsMade) {
  auto analyse = Analyse(nullptr);
  analyse->SetBaseXi(FBase.get());
  EXPECT_EQ(analyse->Registre(), nullptr);
  // The CAS sign-on is told it has no base.
  EXPECT_EQ(FDonneesCas, std::vector<std::string>{"-"});
}

// The CAS sign-on follows the loaded base: its data are let go before the base changes, then
// those of the new base's registry are given.
TEST_F(AnalyseRequeteXMLMrvTest, TheCasSignOnReadsTheBaseLoadedNow) {
  const auto uai = [](essai::TBaseTablesEssai& ABase, const std::string& ACode) {
    auto& bases = ABase.Table<TXiEtablissementBase>();
    auto& etablissements = ABase.Table<TXiEtablissement>();
    const uint32_t principal = bases.Donnees(bases.EtablissementPrincipal()).NumeroEtablissement;
    TypeEtablissement etablissement = etablissements.Donnees(principal);
    etablissement.NumeroRNE = ACode;
    etablissements.Modifier(principal, etablissement);
  };
  uai(*FBase, "0750001A");
  uai(*FAutreBase, "0130002B");
  auto analyse = Analyse(FDialogue.get());
  analyse->SetBaseXi(FBase.get());
  analyse->SetBaseXi(FAutreBase.get());
  analyse->SetBaseXi(nullptr);
  EXPECT_EQ(FDonneesCas, (std::vector<std::string>{"-", "0750001A", "-", "0130002B", "-"}));
}

}  // namespace
}  // namespace calvane
