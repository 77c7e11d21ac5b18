/*
 * Checks the cache that asks a source function for the programmes of each level when it is
 * created, then answers from what it stored. The fixture reduces the base to three known levels,
 * so that calls to the source and entries in the answer can be counted exactly. The tests cover a
 * source that fails for one level, a source with nothing to give, and a level added after
 * creation, which appears only once the cache is rebuilt.
 */
#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <stdexcept>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "sessions/reponses/XmlDonnee.h"
#include "web/programmes/UtilitaireHttpCacheBaseXi.h"
#include "web/tests/WebEssai.h"

namespace calvane {
namespace {

class UtilitaireHttpCacheBaseXiTest : public ::testing::Test {
 protected:
  // Level numbers are collected before the deletion, so that the table does not change while it is
  // being walked. FNiveaux keeps the three new numbers in creation order.
  UtilitaireHttpCacheBaseXiTest() {
    CreerLignesSpecialesWebEssai(*FBase);
    auto& niveaux = TableDeBase<TXiNiveau>(*FBase);
    std::vector<uint32_t> existants;
    for (uint32_t numero : niveaux) existants.push_back(numero);
    for (uint32_t numero : existants) niveaux.Supprimer(numero);
    for (const char* libelle : {"6EME", "5EME", "4EME"}) {
      TypeNiveau niveau = niveaux.NouvelArticle();
      niveau.Libelle = libelle;
      FNiveaux.push_back(niveaux.Creer(niveau));
    }
  }

  // The text expected as "N" when no cipher is in use: the row's identifier, not its number.
  std::string Ident(uint32_t ANiveau) {
    return std::to_string(TableDeBase<TXiNiveau>(*FBase).IdentDeNumero(ANiveau));
  }

  // Declared first so that the journal exists before the base and before a cache is created, since
  // errors are logged during creation.
  TRef<TJournalWebEssai> FExceptions = Creer<TJournalWebEssai>("Exceptions");
  std::unique_ptr<TBaseXiMrv> FBase = CreerBaseXi<TBaseXiMrv>();
  TXmlDonnee FXmlDonnee{*FBase};
  std::vector<uint32_t> FNiveaux;
  std::vector<uint32_t> FDemandes;
};

TEST_F(UtilitaireHttpCacheBaseXiTest, NiveauEnEchecJournaliseUneFoisEtLesAutresRestent) {
  auto source = [this](uint32_t ANiveau) -> TStringMatiereProgrammeDynArray {
    FDemandes.push_back(ANiveau);
    if (ANiveau == FNiveaux[1]) throw std::runtime_error("serveur injoignable");
    if (ANiveau == FNiveaux[0])
      return {{"Français", "Programme de 6e", "Générale"}, {"Mathématiques", "Cycle 3", ""}};
    return {{"Histoire", "Cycle 4", "Pro"}};
  };
  TRef<TUtilitaireHttpCacheBaseXi> cache =
      Creer<TUtilitaireHttpCacheBaseXi>(*FBase, FXmlDonnee, source);
  // The second level throws, yet the third is still asked for, in table order.
  EXPECT_EQ(FDemandes, FNiveaux);
  ASSERT_EQ(FExceptions->Lignes.size(), 1u);
  EXPECT_NE(FExceptions->Lignes[0].find(
                "ConstruireCache Erreur [TUtilitaireHttpCacheBaseXi] > serveur injoignable"),
            std::string::npos)
      << FExceptions->Lignes[0];

  boost::json::object reponse;
  cache->AjouterListeProgrammesNiveaux(reponse);
  // "5EME" is missing altogether: a failed level gets no entry, not an entry with an empty list.
  const auto attendu = boost::json::parse(R"({"ListeProgrammesNiveaux":[
    {"L":"6EME","N":")" + Ident(FNiveaux[0]) +
                                          R"(","Liste":[
      {"L":"Français","T":"Programme de 6e","F":"Générale"},
      {"L":"Mathématiques","T":"Cycle 3","F":""}]},
    {"L":"4EME","N":")" + Ident(FNiveaux[2]) +
                                          R"(","Liste":[
      {"L":"Histoire","T":"Cycle 4","F":"Pro"}]}]})");
  EXPECT_EQ(boost::json::value(reponse), attendu) << boost::json::serialize(reponse);

  // Asked once at creation: answering again does not ask again.
  cache->AjouterListeProgrammesNiveaux(reponse);
  EXPECT_EQ(FDemandes.size(), 3u);
}

// Levels without a programme are left out, so the array is empty, but its key is still written and
// nothing is logged.
TEST_F(UtilitaireHttpCacheBaseXiTest, TableauEcritMemeVide) {
  TRef<TUtilitaireHttpCacheBaseXi> cache = Creer<TUtilitaireHttpCacheBaseXi>(
      *FBase, FXmlDonnee, [](uint32_t) { return TStringMatiereProgrammeDynArray{}; });
  boost::json::object reponse;
  cache->AjouterListeProgrammesNiveaux(reponse);
  EXPECT_EQ(boost::json::value(reponse), boost::json::parse(R"({"ListeProgrammesNiveaux":[]})"));
  EXPECT_TRUE(FExceptions->Lignes.empty());
}

TEST_F(UtilitaireHttpCacheBaseXiTest, NiveauAjouteApresLaCreationAbsent) {
  int appels = 0;
  TRef<TUtilitaireHttpCacheBaseXi> cache =
      Creer<TUtilitaireHttpCacheBaseXi>(*FBase, FXmlDonnee, [&appels](uint32_t) {
        ++appels;
        return TStringMatiereProgrammeDynArray{{"Anglais", "LV1", ""}};
      });
  auto& niveaux = TableDeBase<TXiNiveau>(*FBase);
  TypeNiveau nouveau = niveaux.NouvelArticle();
  nouveau.Libelle = "3EME";
  niveaux.Creer(nouveau);
  boost::json::object reponse;
  cache->AjouterListeProgrammesNiveaux(reponse);
  // Still three entries: the answer comes from what was stored before "3EME" existed.
  EXPECT_EQ(reponse["ListeProgrammesNiveaux"].as_array().size(), 3u);
  EXPECT_EQ(appels, 3);
  // Rebuilding asks for every level again, the new one included.
  cache->ConstruireCache();
  cache->AjouterListeProgrammesNiveaux(reponse);
  // The same response object is filled a second time and holds 4 entries, not 3 + 4: the new array
  // replaces the old one. The calls do add up, 3 + 4 = 7.
  EXPECT_EQ(reponse["ListeProgrammesNiveaux"].as_array().size(), 4u);
  EXPECT_EQ(appels, 7);
}

}  // namespace
}  // namespace calvane
