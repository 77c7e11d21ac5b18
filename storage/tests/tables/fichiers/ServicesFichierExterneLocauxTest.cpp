/*
 * Runs a file service against a disk that has no room left, once for rewriting an existing file
 * and once for creating a second one. The first callback given to ExecuterSurDisquePlein creates
 * "a.txt" and sets the row number that the second one needs, so the first must run before the
 * second. The second callback makes the failing write and packs what it sees afterwards into one
 * string. The test body judges the outcome from that string alone, and an empty string means that
 * the run could not take place.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "foundation/serialisation/Flux.h"
#include "platform/essai/EnfantContraint.h"
#include "schooldata/fichiers/TableCP_FichierExterne.h"
#include "storage/tables/fichiers/ServicesFichierExterneLocaux.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

namespace fs = std::filesystem;

struct CasFichierExterneDisquePlein {
  // Becomes the suffix of the generated test name, so it must be unique and hold characters that
  // GoogleTest accepts there.
  const char* Nom;
  // Writes AOctets; APremier is the row whose file "a.txt" holds the old content.
  void (*Ecrire)(TServicesFichierExterneLocaux& AServices, uint32_t APremier,
                 TMemoryStream& AOctets);
  // The file written, and what stands at its name after the failure.
  const char* NomFichier;
  // Either the full content expected or the marker "<absent>", which the second callback prints
  // when the file cannot be opened.
  const char* ContenuAttendu;
};

class FichierExterneDisquePlein : public testing::TestWithParam<CasFichierExterneDisquePlein> {};

// A disk too full for the new content: the file keeps what it held (or stays absent), nothing
// is left beside it, no row is added, and the failure is raised.
TEST_P(FichierExterneDisquePlein, LeavesTheOldContentAtItsNameAndRaisesTheError) {
  std::string modele = (fs::path(testing::TempDir()) / "fichiers_plein_XXXXXX").string();
  // mkdtemp replaces the six X characters in place, hence the mutable buffer. The folder path may
  // be taken from it only after this call.
  ASSERT_NE(mkdtemp(modele.data()), nullptr);
  const fs::path dossier = modele;
  const fs::path racine = dossier / "r";
  const auto base = CreerBaseXi<essai::TBaseMrvEssai>(0);
  auto& fichiers = base->Table<TXiFichierExterne>();
  // Kind 2 is tied to the subfolder "Courrier" under the root. The calls to Creer pass the same 2,
  // and the path checked below is built from the same folder name.
  fichiers.DeclarerGenre({2, racine.string(), "Courrier"});
  TServicesFichierExterneLocaux services(fichiers);
  const std::string nom = (racine / "Courrier" / GetParam().NomFichier).string();
  uint32_t premier = 0;
  // Two pages: more than a full memory file system can take.
  TMemoryStream nouveau(std::string(8 * 1024, 'n'));
  const std::string etat = ExecuterSurDisquePlein(
      dossier.string(),
      [&] {
        TMemoryStream ancien(std::string_view("ancien"));
        premier = services.Creer(2, "a.txt", ancien);
      },
      [&] {
        std::string erreur = "<aucune>";
        try {
          GetParam().Ecrire(services, premier, nouveau);
        } catch (const std::exception&) {
          erreur = "levee";
        }
        // Reading through rdbuf leaves the state of the stream itself alone, so the later test on
        // it tells whether the file opened. A file cut down to nothing would thus show as an empty
        // content and not as "<absent>".
        std::ifstream flux(nom, std::ios::binary);
        std::stringstream contenu;
        contenu << flux.rdbuf();
        std::string liste;
        // Walks the whole root, so a partial or temporary file left in any subfolder would appear
        // in the list and break the comparison.
        for (const auto& entree : fs::recursive_directory_iterator(racine))
          if (entree.is_regular_file()) liste += entree.path().filename().string() + " ";
        return "erreur=" + erreur + " contenu=" + (flux ? contenu.str() : "<absent>") +
               " fichiers=" + liste + "lignes=" + std::to_string(fichiers.NombreArticles());
      },
      TypeDisquePlein::Octets);
  // Comes before the skip and the check so that the folder goes away on both paths.
  fs::remove_all(dossier);
  if (etat.empty()) GTEST_SKIP() << "this system refuses a mount namespace to the tests";
  // Both cases expect the same tail: "a.txt" and its row come from the first callback, and the
  // failed write adds neither a file nor a row.
  EXPECT_EQ(etat, std::string("erreur=levee contenu=") + GetParam().ContenuAttendu +
                      " fichiers=a.txt lignes=1");
}

INSTANTIATE_TEST_SUITE_P(
    Cas, FichierExterneDisquePlein,
    testing::Values(CasFichierExterneDisquePlein{"FileRewritten",
                                                 [](TServicesFichierExterneLocaux& AServices,
                                                    uint32_t APremier, TMemoryStream& AOctets) {
                                                   AServices.EcrireFichierPhysique(APremier,
                                                                                   AOctets);
                                                 },
                                                 "a.txt", "ancien"},
                    CasFichierExterneDisquePlein{
                        "FileCreated",
                        [](TServicesFichierExterneLocaux& AServices, uint32_t,
                           TMemoryStream& AOctets) { AServices.Creer(2, "b.txt", AOctets); },
                        "b.txt", "<absent>"}),
    [](const testing::TestParamInfo<CasFichierExterneDisquePlein>& AInfo) {
      return std::string(AInfo.param.Nom);
    });

}  // namespace
}  // namespace calvane
