#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "foundation/serialisation/Flux.h"
#include "schooldata/fichiers/TableCP_FichierExterne.h"
#include "schooldata/tests/tables/BaseTablesEssai.h"

namespace calvane {
namespace {

namespace fs = std::filesystem;

struct TCasCheminFichierExterne {
  const char* Chemin;
  bool Accepte;
};

class CheminsFichiersExternes : public testing::TestWithParam<TCasCheminFichierExterne> {};

// Paths come from base rows: nothing may leave the kind's folder.
TEST_P(CheminsFichiersExternes, SeulsLesCheminsInterieursSontAcceptes) {
  const auto& cas = GetParam();
  EXPECT_EQ(TXiFichierExterne::CheminRelatifAccepte(cas.Chemin), cas.Accepte) << cas.Chemin;
  if (cas.Accepte)
    EXPECT_NO_THROW(TXiFichierExterne::JoindreChemin("/racine", cas.Chemin));
  else
    EXPECT_THROW(TXiFichierExterne::JoindreChemin("/racine", cas.Chemin), Exception);
}

INSTANTIATE_TEST_SUITE_P(Cas, CheminsFichiersExternes,
                         testing::Values(TCasCheminFichierExterne{"ABS_ENV.COU", true},
                                         TCasCheminFichierExterne{"sous/dossier/a.COU", true},
                                         TCasCheminFichierExterne{"sous\\a..b.COU", true},
                                         TCasCheminFichierExterne{"", false},
                                         TCasCheminFichierExterne{"/etc/passwd", false},
                                         TCasCheminFichierExterne{"\\\\serveur\\partage", false},
                                         TCasCheminFichierExterne{"C:\\modeles\\a.COU", false},
                                         TCasCheminFichierExterne{"..", false},
                                         TCasCheminFichierExterne{"../Originaux/a.COU", false},
                                         TCasCheminFichierExterne{"sous\\..\\..\\a.COU", false}));

TEST(FichiersExternes, JointureLitLesBarresInversees) {
  EXPECT_EQ(TXiFichierExterne::JoindreChemin("/racine/Courrier", "sous\\a.COU"),
            "/racine/Courrier/sous/a.COU");
  EXPECT_EQ(TXiFichierExterne::ChecksumOctets("abc"), "900150983CD24FB0D6963F7D28E17F72");
}

TEST(FichiersExternes, FichierPhysiqueSelonTailleEtSomme) {
  const fs::path racine = fs::path(testing::TempDir()) / "fichiers_externes_essai";
  fs::remove_all(racine);
  fs::create_directories(racine / "Courrier");
  std::ofstream(racine / "Courrier" / "a.COU", std::ios::binary) << "abc";
  auto base = essai::BaseAvecLignesSpeciales();
  auto& fichiers = base->Table<TXiFichierExterne>();
  fichiers.DeclarerGenre({2, racine.string(), "Courrier"});
  const uint32_t juste = fichiers.Creer(
      TypeFichierExterne{0, 2, "a.COU", 3, TXiFichierExterne::ChecksumOctets("abc")});
  const uint32_t autreSomme = fichiers.Creer(TypeFichierExterne{0, 2, "sous/../a.COU", 3, "00"});
  const uint32_t absent = fichiers.Creer(TypeFichierExterne{0, 2, "b.COU", 0, ""});
  const uint32_t sortant = fichiers.Creer(TypeFichierExterne{0, 2, "../Courrier/a.COU", 3, ""});
  const uint32_t genreInconnu = fichiers.Creer(TypeFichierExterne{0, 5, "a.COU", 3, ""});

  EXPECT_EQ(fichiers.ChercherParNom(2, "a.COU"), juste);
  EXPECT_EQ(fichiers.ChercherParNom(11, "a.COU"), 0u);
  EXPECT_TRUE(fichiers.NomFichierEgal(juste, "a.COU"));
  EXPECT_FALSE(fichiers.NomFichierEgal(juste, "A.COU"));

  bool identique = true;
  EXPECT_TRUE(fichiers.FichierPhysiquePresent(juste));
  EXPECT_EQ(fichiers.LireFluxFichier(juste)->Octets(), "abc");
  EXPECT_FALSE(fichiers.FichierPhysiquePresent(autreSomme));
  EXPECT_THROW(fichiers.LireFluxFichier(autreSomme), Exception);
  EXPECT_TRUE(fichiers.FichierPhysiqueAJour(absent, identique));
  EXPECT_FALSE(identique);
  EXPECT_FALSE(fichiers.FichierPhysiqueExiste(absent));
  for (uint32_t refuse : {sortant, genreInconnu}) {
    EXPECT_FALSE(fichiers.FichierPhysiqueExiste(refuse));
    EXPECT_FALSE(fichiers.FichierPhysiqueAJour(refuse, identique));
    EXPECT_THROW(fichiers.LireFluxFichier(refuse), Exception);
  }
  fs::remove_all(racine);
}

}  // namespace
}  // namespace calvane
