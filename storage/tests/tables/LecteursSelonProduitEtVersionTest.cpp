#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/objet/ProduitsQuelm.h"
#include "storage/tables/InstanciateursTablesMrv.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

// The versions at which some stored table appears or changes its reader, and
// the last version before each (a base read at any version between two of
// them gets the readers of the lower one).
std::vector<TypeVersion> VersionsSondees() {
  const TypeVersion seuils[] = {{8, 0, 1, 0},  {9, 0, 0, 0},  {9, 0, 1, 0},  {10, 0, 0, 0},
                                {11, 0, 0, 0}, {12, 0, 0, 0}, {14, 0, 0, 0}, {16, 0, 0, 0},
                                {20, 0, 0, 0}, {21, 0, 0, 0}, {22, 0, 0, 0}, {22, 0, 1, 1},
                                {23, 0, 0, 0}, {24, 0, 0, 0}, {24, 0, 5, 0}, {24, 0, 5, 13}};
  std::vector<TypeVersion> versions = {{1, 0, 0, 0}};
  for (const TypeVersion& seuil : seuils) {
    // The version just below: the last non-zero number lowered, the ones after it at 255.
    std::vector<uint8_t> avant = seuil.Numeros;
    size_t rang = avant.size();
    while (rang > 0 && avant[rang - 1] == 0) --rang;
    --avant[rang - 1];
    for (size_t i = rang; i < avant.size(); ++i) avant[i] = 255;
    versions.emplace_back(avant);
    versions.push_back(seuil);
  }
  return versions;
}

const struct {
  uint8_t Produit;
  const char* Nom;
} kProduits[] = {{PQS_NONASSIGNE, "NonAssigne"},
                 {PQS_MORVEX, "Morvex"},
                 {PQS_ZAV, "Zav"},
                 {PQS_CALVANE, "Calvane"},
                 {PQS_OV, "OV"}};

// For every registered stored table and every product, the reader a base
// gets from each version on ("-": none): one line per table and product,
// the version listed where the reader changes. The file is the reviewed
// contract of which bases hold which tables.
TEST(LecteursSelonProduitEtVersion, ConformesAuFichierRevu) {
  const std::vector<TypeVersion> versions = VersionsSondees();
  essai::TBaseEtImage image({24, 0, 0, 0}, PQS_CALVANE, InstanciateursTablesMrv());
  // lecteurs[produit][table] = the reader at each version probed.
  std::map<std::string, std::vector<std::string>> lecteurs[std::size(kProduits)];
  for (size_t p = 0; p < std::size(kProduits); ++p) {
    for (const TypeVersion& version : versions) {
      image.Ruz->SetProduitLu(kProduits[p].Produit);
      image.Ruz->InstancierPourVersion(TypeVersion{}, true);
      image.Ruz->InstancierPourVersion(version, true);
      for (const TInstanciateurTable& instanciateur : InstanciateursTablesMrv()) {
        const std::string nom(instanciateur.Nom);
        TCustomRuzDonnee* table = image.Ruz->GetRuzDonneeParNom(nom);
        lecteurs[p][nom].push_back(table ? std::string(table->Classe().Nom) : "-");
      }
    }
  }
  std::ostringstream lu;
  for (const TInstanciateurTable& instanciateur : InstanciateursTablesMrv()) {
    const std::string nom(instanciateur.Nom);
    for (size_t p = 0; p < std::size(kProduits); ++p) {
      lu << nom << ' ' << kProduits[p].Nom;
      const std::vector<std::string>& suite = lecteurs[p][nom];
      for (size_t v = 0; v < suite.size(); ++v)
        if (v == 0 || suite[v] != suite[v - 1])
          lu << ' ' << versions[v].EnChaine() << ' ' << suite[v];
      lu << '\n';
    }
  }
  std::ifstream fichier(std::string(CALVANE_TEST_DATA) + "/lecteurs_tables.txt");
  ASSERT_TRUE(fichier);
  std::stringstream attendu;
  attendu << fichier.rdbuf();
  EXPECT_EQ(lu.str(), attendu.str());
  // What was found, to be reviewed and copied over the file after a change.
  if (lu.str() != attendu.str()) std::ofstream("lecteurs_tables.txt.lu") << lu.str();
}

}  // namespace
}  // namespace calvane
