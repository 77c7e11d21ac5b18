#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "application/transferts/GestionTransactionnelFichierExterneClient.h"
#include "platform/fichiers/Arborescence.h"

namespace calvane {
namespace {

using A = TypeActionFichierExterneClient;
using Actions = TypeActionsFichierExterneClient;
using Octets = std::vector<uint8_t>;

class FichiersExternesClient : public testing::Test {
 protected:
  FichiersExternesClient() {
    FDossier = arborescence::CreerFichierUnique(arborescence::DossierTemporaire(), "externes-");
    arborescence::Supprimer(FDossier);
    arborescence::CreerDossiers(FDossier + "/genre2");
    arborescence::CreerDossiers(FDossier + "/temporaire/sous");
  }
  ~FichiersExternesClient() override {
    std::error_code erreur;
    std::filesystem::permissions(FDossier + "/genre2/illisible", std::filesystem::perms::owner_all,
                                 erreur);
    std::filesystem::remove_all(FDossier, erreur);
  }
  TGestionTransactionnelFichierExterneClient Gestion() {
    return TGestionTransactionnelFichierExterneClient(
        [this](uint32_t AGenre) { return AGenre == 2 ? FDossier + "/genre2" : std::string(); },
        FDossier + "/temporaire");
  }
  void Ecrire(const std::string& ANom, const std::string& AContenu) {
    std::ofstream(FDossier + "/genre2/" + ANom, std::ios::binary) << AContenu;
  }
  static Octets OctetsDe(TMemoryStream& AFlux) {
    const std::string_view octets = AFlux.Octets();
    return {octets.begin(), octets.end()};
  }
  std::string FDossier;
};

TEST_F(FichiersExternesClient, MemorisedActionsCombine) {
  struct TCas {
    const char* Nom;
    std::vector<A> Suite;
    Actions Attendu;
  };
  const TCas cas[] = {
      {"créé puis supprimé : aucune trace", {A::AFXC_Creer, A::AFXC_Supprimer}, {}},
      {"supprimé puis créé",
       {A::AFXC_Supprimer, A::AFXC_Creer},
       {A::AFXC_Supprimer, A::AFXC_Creer}},
      {"modifié puis supprimé", {A::AFXC_Modifier, A::AFXC_Supprimer}, {A::AFXC_Supprimer}},
      {"créé puis modifié", {A::AFXC_Creer, A::AFXC_Modifier}, {A::AFXC_Creer, A::AFXC_Modifier}},
      {"supprimé, créé, supprimé",
       {A::AFXC_Supprimer, A::AFXC_Creer, A::AFXC_Supprimer},
       {A::AFXC_Supprimer}},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    auto gestion = Gestion();
    for (const A action : c.Suite) gestion.MemoriseActionFichier(2, "a.txt", action);
    EXPECT_EQ(gestion.GetMemoActionsFichier(2, "a.txt"), c.Attendu);
    EXPECT_TRUE(gestion.GetMemoActionsFichier(3, "a.txt").Vide());
  }
}

TEST_F(FichiersExternesClient, CommitWritesDeletionsThenFilesWithTheirContent) {
  Ecrire("b.txt", "xy");
  auto gestion = Gestion();
  gestion.MemoriseActionFichier(2, "a.txt", A::AFXC_Supprimer);
  gestion.MemoriseActionFichier(2, "b.txt", A::AFXC_Creer);
  gestion.MemoriseActionFichier(2, "absent.txt", A::AFXC_Modifier);
  TMemoryStream flux;
  EXPECT_EQ(gestion.Commit(flux), 2);
  // Every item of the size-prefixed formatter opens with its size.
  const Octets attendu = {4, 0, 0, 0, 1,   0,   0,   0,         // one deletion
                          4, 0, 0, 0, 2,   0,   0,   0,         // its kind
                          5, 0, 0, 0, 'a', '.', 't', 'x', 't',  // its path
                          4, 0, 0, 0, 1,   0,   0,   0,         // one file
                          4, 0, 0, 0, 2,   0,   0,   0,         // its kind
                          5, 0, 0, 0, 'b', '.', 't', 'x', 't',  // its path
                          2, 0, 0, 0, 'x', 'y'};                // its content
  EXPECT_EQ(OctetsDe(flux), attendu);
}

TEST_F(FichiersExternesClient, CommitWithOnlyDeletionsLeavesTheSecondSectionEmpty) {
  auto gestion = Gestion();
  gestion.MemoriseActionFichier(2, "a", A::AFXC_Supprimer);
  TMemoryStream flux;
  EXPECT_EQ(gestion.Commit(flux), 1);
  EXPECT_EQ(OctetsDe(flux), (Octets{4, 0, 0, 0, 1, 0,   0, 0, 4, 0, 0, 0, 2, 0, 0,
                                    0, 1, 0, 0, 0, 'a', 4, 0, 0, 0, 0, 0, 0, 0}));
  TMemoryStream vide;
  EXPECT_EQ(Gestion().Commit(vide), 0);
  EXPECT_EQ(vide.Size(), 0);
}

TEST_F(FichiersExternesClient, UnreadableFileFailsTheCommitWithItsName) {
  Ecrire("illisible", "secret");
  std::filesystem::permissions(FDossier + "/genre2/illisible", std::filesystem::perms::none);
  std::string contenu;
  if (std::ifstream(FDossier + "/genre2/illisible").good()) GTEST_SKIP() << "lecture permise";
  auto gestion = Gestion();
  gestion.MemoriseActionFichier(2, "illisible", A::AFXC_Modifier);
  TMemoryStream flux;
  try {
    gestion.Commit(flux);
    ADD_FAILURE() << "commit réussi";
  } catch (const std::exception& e) {
    EXPECT_NE(std::string(e.what()).find(FDossier + "/genre2/illisible"), std::string::npos)
        << e.what();
  }
}

TEST_F(FichiersExternesClient, RollbackForgetsAndRemovesTheTemporaryFolder) {
  auto gestion = Gestion();
  gestion.MemoriseActionFichier(2, "a", A::AFXC_Creer);
  gestion.Rollback();
  EXPECT_TRUE(gestion.GetMemoActionsFichier(2, "a").Vide());
  EXPECT_FALSE(arborescence::Existe(FDossier + "/temporaire"));
}

TEST_F(FichiersExternesClient, PhysicalFileNeedsAFolderForItsKind) {
  auto gestion = Gestion();
  TMemoryStream flux;
  flux.WriteBuffer("abc", 3);
  flux.SetPosition(0);
  EXPECT_FALSE(gestion.CreerFichierPhysique("x/y.txt", 5, flux));
  EXPECT_TRUE(gestion.CreerFichierPhysique("x/y.txt", 2, flux));
  std::ifstream fichier(FDossier + "/genre2/x/y.txt");
  std::string lu;
  fichier >> lu;
  EXPECT_EQ(lu, "abc");
}

}  // namespace
}  // namespace calvane
