#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/basestockee/FichierReseau.h"
#include "foundation/objet/QSFactoryGUID.h"
#include "foundation/objet/ServicesApplication.h"
#include "platform/essai/EnfantContraint.h"
#include "platform/mainloop/BouclePrincipale.h"

namespace calvane {
namespace {

namespace fs = std::filesystem;
using M = TypeModeOuvertureFichier;

class FichierReseau : public testing::Test {
 protected:
  void SetUp() override {
    FDossier = fs::temp_directory_path() / ("fichier_reseau_" + TQSFactoryGUID::CreateGUIDHexa());
    fs::create_directories(FDossier);
  }
  void TearDown() override { fs::remove_all(FDossier); }

  std::string Ecrire(const std::string& ANom, const std::string& AContenu) {
    const fs::path chemin = FDossier / ANom;
    std::ofstream flux(chemin, std::ios::binary);
    flux << AContenu;
    flux.close();
    // A temporary folder that takes no more bytes would otherwise show as a
    // fault of the file under test.
    if (!flux) ADD_FAILURE() << "the fixture could not write " << chemin;
    return chemin.string();
  }
  static std::string Contenu(const std::string& ANom) {
    std::ifstream flux(ANom, std::ios::binary);
    std::stringstream texte;
    texte << flux.rdbuf();
    return texte.str();
  }
  size_t NombreFichiers() const {
    return static_cast<size_t>(std::distance(fs::directory_iterator(FDossier), {}));
  }
  // The folder's names, so that a failure shows what was left there (a set-aside copy, nothing).
  std::vector<std::string> Noms() const {
    std::vector<std::string> noms;
    for (const auto& entree : fs::directory_iterator(FDossier))
      noms.push_back(entree.path().filename().string());
    std::sort(noms.begin(), noms.end());
    return noms;
  }

  fs::path FDossier;
};

TEST_F(FichierReseau, CreatesTheMissingFolderChainAndAnEmptyFile) {
  const std::string nom = (FDossier / "a" / "b" / "base.ruz").string();
  { TFichierReseau fichier(nom, false, false, true, M::GOF_LectureEcriture); }
  EXPECT_TRUE(fs::exists(nom));
  EXPECT_EQ(fs::file_size(nom), 0u);
}

TEST_F(FichierReseau, MissingFileWithoutCreationIsRefused) {
  const std::string nom = (FDossier / "absent.ruz").string();
  try {
    TFichierReseau fichier(nom, false, false, false, M::GOF_LectureSeule);
    FAIL();
  } catch (const EFCreateError& e) {
    EXPECT_EQ(std::string(e.what()), "Impossible de créer le fichier " + nom);
  }
  EXPECT_FALSE(fs::exists(nom));
}

TEST_F(FichierReseau, OverwritingLeavesANewEmptyFileAndNoTemporaryOne) {
  const std::string nom = Ecrire("base.ruz", "ancien contenu");
  { TFichierReseau fichier(nom, false, true, true, M::GOF_LectureEcritureExclusive); }
  EXPECT_EQ(Contenu(nom), "");
  EXPECT_EQ(NombreFichiers(), 1u);
}

TEST_F(FichierReseau, ExclusiveOpenOfAHeldFileFailsAfterBoundedRetries) {
  const std::string nom = Ecrire("base.ruz", "donnees");
  TFichierReseau premier(nom, false, false, false, M::GOF_LectureSeule);
  EXPECT_THROW(TFichierReseau(nom, false, false, false, M::GOF_LectureEcritureExclusive),
               EFOpenError);
  TReglagesRetentative reglages{3, std::chrono::milliseconds(1)};
  try {
    TFichierReseau second(nom, true, false, false, M::GOF_LectureEcritureExclusive, reglages);
    FAIL();
  } catch (const EFOpenError& e) {
    EXPECT_NE(std::string(e.what()).find("non verrouillé"), std::string::npos);
  }
}

TEST_F(FichierReseau, ARetriedOpenKeepsHandlingTheLoopAndOpensOnceTheHolderLetsGo) {
  const std::string nom = Ecrire("base.ruz", "donnees");
  TBouclePrincipale boucle;
  TServicesApplication::Installer(&boucle);
  struct TDetacher {
    ~TDetacher() { TServicesApplication::Installer(nullptr); }
  } detacher;
  auto premier = std::make_unique<TFichierReseau>(nom, false, false, false, M::GOF_LectureSeule);
  // Handled only when the pause between two attempts pumps the loop.
  boucle.Poster([&] { premier.reset(); });
  const TReglagesRetentative reglages{5, std::chrono::milliseconds(5), std::chrono::seconds(30)};
  TFichierReseau second(nom, true, false, false, M::GOF_LectureEcritureExclusive, reglages);
  EXPECT_EQ(premier, nullptr);
  EXPECT_EQ(second.GetTentatives(), 2);
}

TEST_F(FichierReseau, RetriesStopAtTheirTimeBoundBeforeTheirCount) {
  const std::string nom = Ecrire("base.ruz", "donnees");
  TBouclePrincipale boucle;
  TServicesApplication::Installer(&boucle);
  struct TDetacher {
    ~TDetacher() { TServicesApplication::Installer(nullptr); }
  } detacher;
  TFichierReseau premier(nom, false, false, false, M::GOF_LectureSeule);
  int32_t pauses = 0;
  boucle.DemarrerMinuterie(std::chrono::milliseconds(1), true, [&] { ++pauses; });
  // About twenty pauses of 10 ms fit in 200 ms, far fewer than the thousand attempts would
  // take; the bound is wide enough that a loaded machine still pauses before reaching it.
  const TReglagesRetentative reglages{1000, std::chrono::milliseconds(10),
                                      std::chrono::milliseconds(200)};
  EXPECT_THROW(TFichierReseau(nom, true, false, false, M::GOF_LectureEcritureExclusive, reglages),
               EFOpenError);
  // The 1 ms timer fires only while a pause pumps the loop: at most a couple of hundred times
  // within the bound, thousands over the thousand attempts.
  EXPECT_GT(pauses, 0);
  EXPECT_LT(pauses, 2000);
}

TEST_F(FichierReseau, FailedOverwriteOfAHeldFilePutsTheOldContentBack) {
  const std::string nom = Ecrire("base.ruz", "donnees");
  TFichierReseau premier(nom, false, false, false, M::GOF_LectureSeule);
  EXPECT_THROW(TFichierReseau(nom, false, true, false, M::GOF_LectureEcritureExclusive),
               EFOpenError);
  EXPECT_EQ(Contenu(nom), "donnees");
  EXPECT_EQ(Noms(), std::vector<std::string>{"base.ruz"});
}

// What a failure left at a file's name: the error reported (none on success), the name's
// content, and the folder's files. Written in the child that met the shortage.
std::string Etat(const std::string& AErreur, const std::string& ANom) {
  std::ifstream flux(ANom, std::ios::binary);
  std::stringstream contenu;
  contenu << flux.rdbuf();
  std::string fichiers;
  for (const auto& entree : fs::directory_iterator(fs::path(ANom).parent_path()))
    fichiers += entree.path().filename().string() + " ";
  return "erreur=" + AErreur + " contenu=" + (flux ? contenu.str() : "<absent>") +
         " fichiers=" + fichiers;
}

template <typename AOperation>
std::string Tenter(AOperation AFaire) {
  try {
    AFaire();
    return "";
  } catch (const std::exception& e) {
    return e.what();
  }
}

struct CasDisquePlein {
  const char* Nom;
  // Run on the file's name; a file held open is given when the case needs one.
  void (*Operation)(const std::string& ANom, std::unique_ptr<TFichierReseau>& AOuvert);
  bool AvecFichierOuvert;
};

class FichierReseauDisquePlein : public FichierReseau,
                                 public testing::WithParamInterface<CasDisquePlein> {};

// A full disk refuses the new file whatever the step: the name keeps the old content, the
// failure is reported, and nothing is left beside it.
TEST_P(FichierReseauDisquePlein, LeavesTheOldContentAtItsNameAndReportsTheFailure) {
  const fs::path dossier = FDossier / "d";
  const std::string nom = (dossier / "base.ruz").string();
  std::unique_ptr<TFichierReseau> ouvert;
  const std::string etat = ExecuterSurDisquePlein(
      FDossier.string(),
      [&] {
        fs::create_directories(dossier);
        std::ofstream(nom, std::ios::binary) << "donnees";
        if (GetParam().AvecFichierOuvert)
          ouvert =
              std::make_unique<TFichierReseau>(nom, false, false, false, M::GOF_LectureEcriture);
      },
      [&] {
        const std::string erreur = Tenter([&] { GetParam().Operation(nom, ouvert); });
        ouvert.reset();
        return Etat(erreur, nom);
      });
  if (etat.empty()) GTEST_SKIP() << "this system refuses a mount namespace to the tests";
  // The error says why, after the file's name.
  EXPECT_THAT(etat, testing::AllOf(
                        testing::StartsWith("erreur=Impossible de créer le fichier " + nom + ". "),
                        testing::EndsWith(" contenu=donnees fichiers=base.ruz ")));
}

INSTANTIATE_TEST_SUITE_P(
    Cas, FichierReseauDisquePlein,
    testing::Values(CasDisquePlein{"Overwrite",
                                   [](const std::string& ANom, std::unique_ptr<TFichierReseau>&) {
                                     TFichierReseau(ANom, false, true, true,
                                                    M::GOF_LectureEcritureExclusive);
                                   },
                                   false},
                    CasDisquePlein{"RetriedOverwriteInReadMode",
                                   [](const std::string& ANom, std::unique_ptr<TFichierReseau>&) {
                                     TFichierReseau(ANom, true, true, false, M::GOF_LectureSeule,
                                                    {2, std::chrono::milliseconds(1)});
                                   },
                                   false},
                    CasDisquePlein{
                        "Replacement",
                        [](const std::string&, std::unique_ptr<TFichierReseau>& AOuvert) {
                          AOuvert->Remplacer("nouveau");
                        },
                        true}),
    [](const auto& AInfo) { return std::string(AInfo.param.Nom); });

// Every count of descriptors left, from none to enough: the operation either fails, reporting
// it, with the old content at the name, or succeeds with the new one; never an emptied name, a
// vanished file or a copy left beside it.
TEST_F(FichierReseau, ARefusedDescriptorAtAnyStepLeavesEitherTheOldOrTheNewContent) {
  struct Operation {
    const char* Nom;
    std::string Nouveau;
    bool Ouvert;  // the file is held open before the descriptors run short
    void (*Faire)(const std::string& ANom, std::unique_ptr<TFichierReseau>& AOuvert);
  };
  const Operation operations[] = {
      {"overwrite", "", false,
       [](const std::string& ANom, std::unique_ptr<TFichierReseau>&) {
         TFichierReseau(ANom, false, true, true, M::GOF_LectureEcriture);
       }},
      {"replacement", "nouveau", true,
       [](const std::string&, std::unique_ptr<TFichierReseau>& AOuvert) {
         AOuvert->Remplacer("nouveau");
       }},
  };
  for (const Operation& operation : operations) {
    // The sanitizers check a type through a pipe the first time they meet it, which a full
    // descriptor table refuses: the success and the failures of the paths below are met once
    // here, with descriptors to spare, and the children inherit what was learnt.
    {
      const std::string nom = Ecrire("chaud.ruz", "ancien");
      std::unique_ptr<TFichierReseau> ouvert;
      if (operation.Ouvert)
        ouvert = std::make_unique<TFichierReseau>(nom, false, false, false, M::GOF_LectureEcriture);
      Tenter([&] { operation.Faire(nom, ouvert); });
      ouvert.reset();
      fs::remove(nom);
      const fs::path dossier = FDossier / "chaud";
      fs::create_directories(dossier / "dossier.ruz");
      const std::string contenu = (dossier / "contenu.ruz").string();
      std::ofstream(contenu) << "x";
      TFichierReseau tenu(contenu, false, false, false, M::GOF_LectureEcriture);
      fs::rename(dossier, FDossier / "parti");
      Tenter([&] { tenu.Remplacer("y"); });
      const std::string repertoire = (FDossier / "parti" / "dossier.ruz").string();
      Tenter([&] { TFichierReseau(repertoire, false, true, false, M::GOF_LectureEcriture); });
      Tenter([&] { TFileStream(repertoire, TypeOuvertureFichier::LectureEcriture); });
      Tenter([&] {
        TFichierReseau((FDossier / "absent.ruz").string(), false, false, false,
                       M::GOF_LectureEcriture);
      });
      fs::remove_all(FDossier / "parti");
    }
    int echecs = 0;
    int succes = 0;
    for (int libres = 0; libres <= 6; ++libres) {
      SCOPED_TRACE(std::string(operation.Nom) + ", descriptors left: " + std::to_string(libres));
      const std::string nom = Ecrire("base.ruz", "ancien");
      std::unique_ptr<TFichierReseau> ouvert;
      const std::string erreur = ExecuterAvecDescripteursLibres(
          libres,
          [&] {
            if (operation.Ouvert)
              ouvert = std::make_unique<TFichierReseau>(nom, false, false, false,
                                                        M::GOF_LectureEcriture);
          },
          [&] { return Tenter([&] { operation.Faire(nom, ouvert); }); });
      if (erreur.empty()) {
        ++succes;
        EXPECT_EQ(Contenu(nom), operation.Nouveau);
      } else {
        ++echecs;
        EXPECT_EQ(Contenu(nom), "ancien") << erreur;
        EXPECT_NE(erreur.find(nom), std::string::npos) << erreur;
      }
      EXPECT_EQ(NombreFichiers(), 1u);
    }
    // Both outcomes were met: the shortage reached the operation's steps.
    EXPECT_GT(echecs, 0) << operation.Nom;
    EXPECT_GT(succes, 0) << operation.Nom;
  }
}

TEST_F(FichierReseau, SharedReadersAndTheFormatterSeeTheFileBytes) {
  const std::string nom = Ecrire("base.ruz", std::string("\x05\x00\x00\x00", 4));
  TFichierReseau premier(nom, false, false, false, M::GOF_LectureSeule);
  TFichierReseau second(nom, false, false, false, M::GOF_LectureEcriture);
  int32_t valeur = 0;
  second.Formateur().LireInteger(valeur);
  EXPECT_EQ(valeur, 5);
  EXPECT_EQ(second.GetTentatives(), 1);
}

TEST_F(FichierReseau, ReplacingTheContentKeepsTheFileHeldAndLeavesNoTemporaryFile) {
  const std::string nom = Ecrire("base.ruz", "ancien contenu plus long");
  TFichierReseau fichier(nom, false, false, false, M::GOF_LectureEcriture);
  fichier.Remplacer(std::string("\x07\x00\x00\x00", 4));
  EXPECT_EQ(Contenu(nom), std::string("\x07\x00\x00\x00", 4));
  EXPECT_EQ(NombreFichiers(), 1u);
  // The new file is held in the same mode as the old one was.
  EXPECT_THROW(TFichierReseau(nom, false, false, false, M::GOF_LectureEcritureExclusive),
               EFOpenError);
  EXPECT_THROW(TFichierReseau(nom, false, false, false, M::GOF_LectureEcriture), EFOpenError);
  int32_t valeur = 0;
  fichier.Formateur().LireInteger(valeur);
  EXPECT_EQ(valeur, 7);
  // A second replacement works on the new file.
  fichier.Remplacer("deux");
  EXPECT_EQ(Contenu(nom), "deux");
}

TEST_F(FichierReseau, AFailedReplacementLeavesTheOldContent) {
  fs::create_directories(FDossier / "d");
  const std::string nom = Ecrire("d/base.ruz", "ancien");
  TFichierReseau fichier(nom, false, false, false, M::GOF_LectureEcriture);
  // Nothing can be created beside the file any more.
  fs::rename(FDossier / "d", FDossier / "e");
  EXPECT_THROW(fichier.Remplacer("nouveau"), EFCreateError);
  EXPECT_EQ(Contenu((FDossier / "e" / "base.ruz").string()), "ancien");
  EXPECT_EQ(static_cast<size_t>(std::distance(fs::directory_iterator(FDossier / "e"), {})), 1u);
}

TEST(FichierReseauMemoire, ReplacingAMemoryStreamRewritesIt) {
  TMemoryStream flux;
  flux.WriteBuffer(std::string_view("abcdef"));
  TFichierReseau fichier(flux);
  fichier.Remplacer("xy");
  EXPECT_EQ(flux.Octets(), "xy");
}

int32_t VersionEssai(TBinaryFormatter& AFormateur, const std::string& AExtension, uint8_t& AProduit,
                     std::vector<uint8_t>& AVersion) {
  if (AExtension != ".ruz") return -1;
  uint8_t octet = 0;
  AFormateur.LireByte(octet);  // raises on an empty file
  AProduit = 7;
  AVersion = {24, 1, 0, octet};
  return 0;
}

TEST_F(FichierReseau, VersionOfAFile) {
  uint8_t produit = 0;
  std::vector<uint8_t> version{1};
  EXPECT_EQ(LireVersionFichier((FDossier / "absent.ruz").string(), VersionEssai, produit, version),
            -3);
  EXPECT_TRUE(version.empty());
  EXPECT_EQ(NombreFichiers(), 0u);
  EXPECT_EQ(LireVersionFichier(Ecrire("vide.ruz", ""), VersionEssai, produit, version), -2);
  EXPECT_EQ(LireVersionFichier(Ecrire("base.txt", "x"), VersionEssai, produit, version), -1);
  EXPECT_EQ(LireVersionFichier(Ecrire("base.ruz", "\x05"), VersionEssai, produit, version), 0);
  EXPECT_EQ(version, (std::vector<uint8_t>{24, 1, 0, 5}));
  EXPECT_EQ(produit, 7);
}

TEST(MethodesBitSet, BitFortyLiesInTheSecondWord) {
  BitSet ensemble;
  TMethodesBitSet::IncludeBit(40, ensemble);
  ASSERT_EQ(ensemble.size(), 2u);
  EXPECT_EQ(ensemble[1], 0x100u);
  EXPECT_TRUE(TMethodesBitSet::BitIsIncluded(40, ensemble));
  EXPECT_FALSE(TMethodesBitSet::BitIsIncluded(8, ensemble));
  TMethodesBitSet::ExcludeBit(40, ensemble);
  EXPECT_FALSE(TMethodesBitSet::BitIsIncluded(40, ensemble));
  EXPECT_FALSE(TMethodesBitSet::BitIsIncluded(65535, ensemble));
}

}  // namespace
}  // namespace calvane
