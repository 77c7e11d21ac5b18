#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "application/connexion/StockageParametresConnexionClient.h"
#include "shared/application/PersistanceParametresApplicatif.h"
#include "application/parametres/RecuperateurConfiguration.h"
#include "foundation/objet/QSFactoryGUID.h"

namespace calvane {
namespace {

namespace fs = std::filesystem;

class ParametresConnexionClient : public testing::Test {
 protected:
  ParametresConnexionClient()
      : FDossier(fs::temp_directory_path() /
                 ("connexion_client_" + TQSFactoryGUID::CreateGUIDHexa())) {
    fs::create_directories(FDossier / "verrous");
  }
  ~ParametresConnexionClient() override { fs::remove_all(FDossier); }
  TRef<IPersistanceParametresApplicatif> Persistance() {
    return Creer<TPersistanceParametresApplicatif>((FDossier / "config.xcfg").string(),
                                                   TRef<IRecuperateurConfiguration>(),
                                                   (FDossier / "verrous").string());
  }
  std::string Preconfiguration(const std::string& ATexte) {
    const fs::path chemin = FDossier / TStockageParametresConnexionClient::kNomPreconfiguration;
    std::ofstream(chemin, std::ios::binary) << ATexte;
    return chemin.string();
  }
  std::string Fichier() {
    std::ifstream fichier(FDossier / "config.xcfg");
    return {std::istreambuf_iterator<char>(fichier), {}};
  }
  fs::path FDossier;
};

TEST_F(ParametresConnexionClient, PreconfiguredServerIsAddedInsideTheSchoolAndWrittenBack) {
  auto stockage = Creer<TStockageParametresConnexionClient>(
      Persistance(), nullptr, Preconfiguration("Serveur=Main:host:49200\r\n"));
  ASSERT_EQ(stockage->Serveurs().size(), 1u);
  EXPECT_EQ(stockage->Serveurs()[0], (TypeCoordonneesServeur{false, 0, "host", "49200", "Main"}));
  EXPECT_NE(Fichier().find("<SERVEURSDANSETAB><SERVEUR><NOMMACHINE>host</NOMMACHINE><PORTSERVEUR>"
                           "49200</PORTSERVEUR><DESIGNATION>Main</DESIGNATION></SERVEUR>"),
            std::string::npos)
      << Fichier();
  // Read back by the next start, the same file adds nothing more.
  auto relu = Creer<TStockageParametresConnexionClient>(Persistance(), nullptr,
                                                        (FDossier / "ParamConnex.ini").string());
  EXPECT_EQ(relu->Serveurs(), stockage->Serveurs());
}

TEST_F(ParametresConnexionClient, PreconfigurationLinesOfAnotherFormAreSkipped) {
  struct TCas {
    const char* Nom;
    const char* Texte;
    size_t Serveurs;
  };
  const TCas cas[] = {
      {"autre clé", "Autre=A:b:1\nServeur=B:c:2\n", 1},
      {"deux signes égal", "Serveur=A:b:1=2\n\rServeur=B:c:2", 1},
      {"trop peu de valeurs : la lecture s'arrête", "Serveur=A:b:1\rServeur=B:c\nServeur=C:d:3", 1},
      {"fins de ligne mêlées", "Serveur=A:b:1\n\rServeur=B:c:2\r\nServeur=C:d:3\n", 3},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    auto stockage = Creer<TStockageParametresConnexionClient>(
        TRef<IPersistanceParametresApplicatif>(), nullptr, std::string());
    EXPECT_EQ(stockage->AppliquerPreconfiguration(Preconfiguration(c.Texte)),
              static_cast<int32_t>(c.Serveurs));
    EXPECT_EQ(stockage->Serveurs().size(), c.Serveurs);
  }
}

TEST_F(ParametresConnexionClient, SchoolNumberThatIsNotANumberTakesThePosition) {
  {
    TRef<IPersistanceParametresApplicatif> persistance = Persistance();
    TNoeudXml section;
    persistance->ObtenirElement(TStockageParametresConnexionClient::kSection, 1, section, true);
    TNoeudXml dehors = section.CreerElement("SERVEURSHORSETAB");
    section.AjouterFils(dehors);
    for (const char* indice : {"x", "7", ""}) {
      TNoeudXml serveur = dehors.CreerElement("SERVEUR");
      TNoeudXml element = serveur.CreerElement("INDICE");
      element.AjouterFils(element.CreerTexte(indice));
      serveur.AjouterFils(element);
      dehors.AjouterFils(serveur);
    }
    persistance->Sauver();
  }
  auto stockage = Creer<TStockageParametresConnexionClient>(Persistance(), nullptr, "");
  ASSERT_EQ(stockage->Serveurs().size(), 3u);
  EXPECT_EQ(stockage->Serveurs()[0].NumeroEtablissement, 1);
  EXPECT_EQ(stockage->Serveurs()[1].NumeroEtablissement, 7);
  EXPECT_EQ(stockage->Serveurs()[2].NumeroEtablissement, 3);
  EXPECT_TRUE(stockage->Serveurs()[0].HorsEtablissement);
}

TEST_F(ParametresConnexionClient, BestEarlierConfigurationModelIsLoaded) {
  const fs::path modeles = FDossier / "Modeles";
  const fs::path anciens = FDossier / "anciens";
  fs::create_directories(anciens);
  const auto ecrire = [](const fs::path& AChemin, const std::string& ARacine) {
    std::ofstream(AChemin) << "<?xml version=\"1.0\"?><" << ARacine << " V=\""
                           << AChemin.stem().string() << "\"/>";
  };
  ecrire(anciens / "20- 1.mxcfg", "ROOT");
  ecrire(anciens / "22- 3.mxcfg", "ROOT");
  ecrire(anciens / "19- 9.mxcfg", "AUTRE");
  ecrire(anciens / "notes.mxcfg", "ROOT");
  EXPECT_EQ(TRecuperateurConfiguration::NomModele({23, 0, 4}), "23- 0.mxcfg");
  struct TCas {
    TypeVersion Version;
    const char* Attendu;
  };
  // 20.1: the best earlier model, 19.9, is not a ROOT document: no model at all.
  const TCas cas[] = {
      {{23, 0}, "22- 3"}, {{22, 3}, "20- 1"}, {{20, 1}, nullptr}, {{19, 9}, nullptr}};
  auto premier =
      Creer<TRecuperateurConfiguration>(modeles.string(), TypeVersion{23, 0}, anciens.string());
  EXPECT_TRUE(fs::exists(modeles / "22- 3.mxcfg"));
  EXPECT_FALSE(fs::exists(anciens / "22- 3.mxcfg"));
  for (const TCas& c : cas) {
    SCOPED_TRACE(TRecuperateurConfiguration::NomModele(c.Version));
    TDocumentXml document;
    auto recuperateur = Creer<TRecuperateurConfiguration>(modeles.string(), c.Version);
    const bool trouve = recuperateur->GetDocumentDefauts(document);
    if (!c.Attendu) {
      EXPECT_FALSE(trouve);
      continue;
    }
    ASSERT_TRUE(trouve);
    EXPECT_EQ(document.ElementDocument().Attribut("V"), c.Attendu);
  }
}

}  // namespace
}  // namespace calvane
