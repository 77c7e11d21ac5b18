#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "schooldata/tables/LiensTablesExterieures.h"
#include "schooldata/tests/tables/BaseTablesEssai.h"

namespace calvane {
namespace {

struct TLien {
  std::string_view Classe;
  TXiClientServeur_* TLiensTablesExterieures::*Membre;
};

const TLien kLiens[] = {
    {"TXiEtablissementBase", &TLiensTablesExterieures::EtablissementsBase},
    {"TXiEtablissement", &TLiensTablesExterieures::Etablissements},
    {"TXiContrat", &TLiensTablesExterieures::Contrats},
    {"TXiMatiere", &TLiensTablesExterieures::Matieres},
    {"TXiDiscipline", &TLiensTablesExterieures::Disciplines},
    {"TXiSalle", &TLiensTablesExterieures::Salles},
    {"TXiNatureSupport", &TLiensTablesExterieures::NaturesSupport},
    {"TXiModaliteService", &TLiensTablesExterieures::ModalitesService},
    {"TXiModaliteAffectation", &TLiensTablesExterieures::ModalitesAffectation},
    {"TXiAutorisationProfesseur", &TLiensTablesExterieures::AutorisationsProfesseur},
    {"TXiContraintesClasse", &TLiensTablesExterieures::ContraintesClasse},
};

// A base whose tables, made one by one in the catalogue's order, read their links as each is
// made: the links are compared with the tables of those classes made so far at every step.
class TBaseLiensSuivis : public essai::TBaseTablesEssai {
 public:
  // "<class> after <n> tables" for each link that was not the base's table of its class.
  std::vector<std::string> Ecarts;
  // The links once every table is made.
  TLiensTablesExterieures Derniers;

 protected:
  void CreerTables() override {
    for (const TEntreeCatalogueTables& entree : CatalogueTablesMrv().Entrees()) {
      Comparer();
      AjouterTable(entree.Creer(*this));
    }
    Comparer();
    Derniers = LiensTablesExterieures(*this);
  }

 private:
  void Comparer() {
    const TLiensTablesExterieures liens = LiensTablesExterieures(*this);
    for (const TLien& lien : kLiens)
      if (liens.*lien.Membre != TableDeBaseParNomClasse(*this, lien.Classe))
        Ecarts.push_back(std::string(lien.Classe) + " after " + std::to_string(NombreTables()) +
                         " tables");
  }
};

TEST(LiensTablesExterieures, AreTheTablesOfTheirClassesMadeSoFar) {
  std::unique_ptr<TBaseLiensSuivis> base = CreerBaseXi<TBaseLiensSuivis>();
  EXPECT_EQ(base->Ecarts, std::vector<std::string>{});
  // Every linked table is in the catalogue, each a table of its own.
  std::vector<TXiClientServeur_*> tables;
  for (const TLien& lien : kLiens) {
    TXiClientServeur_* table = base->Derniers.*lien.Membre;
    ASSERT_NE(table, nullptr) << lien.Classe;
    EXPECT_EQ(table->Classe().Nom, lien.Classe);
    EXPECT_EQ(std::count(tables.begin(), tables.end(), table), 0) << lien.Classe;
    tables.push_back(table);
  }
}

}  // namespace
}  // namespace calvane
