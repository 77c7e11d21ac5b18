// The look-ups of an index by key (the entries whose first fields equal a key, their count, the
// first of them and the rank where the key would go) must answer what a scan of the live rows
// with the index's comparer answers, in the index's order: on fewer fields than the index, with
// fields after the ones packed in the prefix, texts equal in the locale but not in bytes, runs of
// one key longer than a leaf of the tree, deleted rows and rows not sorted in yet.

#include <gtest/gtest.h>

#include <algorithm>
#include <boost/describe.hpp>
#include <string>
#include <vector>

#include "foundation/serialisation/ChampsRTTI.h"
#include "foundation/xi/XiGenerique.h"

namespace calvane {
namespace {

struct TypeLigneDescente {
  uint32_t Eleve;
  uint8_t Genre;
  double Fin;
  std::string Nom;
};
BOOST_DESCRIBE_STRUCT(TypeLigneDescente, (), (Eleve, Genre, Fin, Nom))

class TXiDescente : public TXiClientServeur<TypeLigneDescente> {
  CALVANE_CLASSE(TXiDescente, TXiClientServeur<TypeLigneDescente>)

 public:
  TXiDescente(bool AUnique, const std::vector<std::string>& AChamps)
      : FIndex(static_cast<TIndex*>(TIndexComparaison_::CreateSurChamps(
            *this, AUnique ? TAuxDeclIndex::DeclIndexUnique() : TAuxDeclIndex::DeclIndexNonUnique(),
            TComparateurChamps::CreerDepuisChamps(AChamps, GetInfosChamps())))) {}

  TIndex* FIndex;
};

// Row i of a table of ANombre: few pupils, so that one pupil's run spans leaves of 120 entries
// when ANombre is large; the end dates repeat within a pupil and kind; names equal in the locale
// that differ in case, and names that share more than a prefix's worth of sort key.
TypeLigneDescente Ligne(uint32_t AI, uint32_t ANombre) {
  static const char* const noms[] = {"élève", "ÉLÈVE",        "Élève",        "eleve",
                                     "",      "abcdefghijk1", "abcdefghijk2", "ABCDEFGHIJK1"};
  const uint32_t eleves = ANombre > 100 ? 3 : 5;
  return {AI % eleves + 1, static_cast<uint8_t>(AI % 2), static_cast<double>(AI % 7) / 2 - 1,
          noms[(AI * 3) % 8]};
}

struct TCasDescente {
  const char* Nom;
  bool Unique;
  std::vector<std::string> Champs;
  uint32_t Lignes;
  bool Suppressions;  // every fifth row deleted after the first read
  bool EnAttente;     // rows created after the first read, looked up before any walk
};
void PrintTo(const TCasDescente& ACas, std::ostream* AFlux) {
  *AFlux << ACas.Nom;
}

const TCasDescente kCas[] = {
    {"Vide", false, {"Eleve", "Genre", "Fin"}, 0, false, false},
    {"VideUnique", true, {"Eleve", "Genre", "Fin"}, 0, false, false},
    // Two integers in the prefix, then a double read in the rows.
    {"EntiersPuisReel", false, {"Eleve", "Genre", "Fin"}, 60, false, false},
    {"EntiersPuisReelSuppressions", false, {"Eleve", "Genre", "Fin"}, 60, true, false},
    {"EntiersPuisReelEnAttente", false, {"Eleve", "Genre", "Fin"}, 60, false, true},
    {"EntiersPuisReelDescendant", false, {"Eleve", "!Genre", "!Fin"}, 60, true, true},
    // One pupil's run over several leaves, with and without the rows' fields compared.
    {"LonguesPlagesEntiers", false, {"Eleve", "Genre"}, 1500, true, true},
    {"LonguesPlagesReel", false, {"Eleve", "Genre", "Fin"}, 1500, true, true},
    {"LonguesPlagesTexte", false, {"Eleve", "Nom"}, 1500, true, true},
    // Texts equal in the locale but not in bytes: the sort key's bytes fill the prefix.
    {"Texte", false, {"Nom"}, 60, true, true},
    {"EntierPuisTexte", false, {"Genre", "Nom", "Eleve"}, 60, true, false},
    {"TexteInverse", false, {"!Nom", "Fin"}, 60, false, true},
    // No prefix at all: the first field is a double.
    {"ReelPuisEntier", false, {"Fin", "Eleve"}, 60, true, true},
    // Unique: Fin and Nom make each row of the 60 different from the others of its pupil.
    {"UniqueEntiersPuisReelEtTexte", true, {"Eleve", "Genre", "Fin", "Nom"}, 60, true, true},
};

class DescenteIndex : public ::testing::TestWithParam<TCasDescente> {};

// Compares every look-up of the keys of every row (and of keys no row has) on every count of
// fields with a scan of the live rows.
void VerifierDescentes(TXiDescente& AXi, TXiDescente::TIndex& AIndex,
                       const std::vector<TypeLigneDescente>& ACles, const std::string& AContexte) {
  SCOPED_TRACE(AContexte);
  const TComparateurChamps& cmp = *AIndex.Comparateur();
  std::vector<uint32_t> ordre = AXi.ListeNumeros().Items();
  std::stable_sort(ordre.begin(), ordre.end(), [&](uint32_t a, uint32_t b) {
    return cmp.ComparerArticles(AXi.DonneesArticle(a), AXi.DonneesArticle(b), 0) < 0;
  });
  std::vector<uint32_t> reutilise{77, 78};
  for (const TypeLigneDescente& cle : ACles) {
    for (int32_t nbChamps = 0; nbChamps <= cmp.FNbChamps; ++nbChamps) {
      std::vector<uint32_t> egaux;
      int32_t avant = 0;
      for (uint32_t m : ordre) {
        const int32_t r = cmp.ComparerArticles(&cle, AXi.DonneesArticle(m), nbChamps);
        if (r == 0) egaux.push_back(m);
        if (r > 0) ++avant;
      }
      const std::string trace = "key " + std::to_string(cle.Eleve) + "/" +
                                std::to_string(cle.Genre) + "/" + std::to_string(cle.Fin) + "/" +
                                cle.Nom + " on " + std::to_string(nbChamps) + " fields";
      ASSERT_EQ(AIndex.NumerosPourCle(cle, nbChamps), egaux) << trace;
      AIndex.NumerosPourCle(cle, nbChamps, reutilise);
      ASSERT_EQ(reutilise, egaux) << trace;
      ASSERT_EQ(AIndex.NombrePourCle(&cle, nbChamps), static_cast<int32_t>(egaux.size())) << trace;
      ASSERT_EQ(AIndex.ChercherNumero(cle, nbChamps), egaux.empty() ? 0u : egaux.front()) << trace;
      bool trouve = false;
      ASSERT_EQ(AIndex.RangPourCle(cle, nbChamps, trouve), avant + 1) << trace;
      ASSERT_EQ(trouve, !egaux.empty()) << trace;
    }
  }
}

TEST_P(DescenteIndex, LookUpsByKeyAnswerAScanOfTheLiveRows) {
  const TCasDescente& cas = GetParam();
  auto xi = CreerPossede<TXiDescente>(cas.Unique, cas.Champs);
  TXiDescente::TIndex& index = *xi->FIndex;
  std::vector<uint32_t> numeros;
  std::vector<TypeLigneDescente> cles;
  const uint32_t premiers = cas.EnAttente ? cas.Lignes / 2 : cas.Lignes;
  for (uint32_t i = 0; i < premiers; ++i) numeros.push_back(xi->Creer(Ligne(i, cas.Lignes)));
  // Keys of rows and keys between and beyond them: a pupil no row has, a date between two, a
  // name below and above every one.
  for (uint32_t i = 0; i < std::min<uint32_t>(cas.Lignes, 24); ++i)
    cles.push_back(Ligne(i, cas.Lignes));
  cles.push_back({0, 0, -5, ""});
  cles.push_back({2, 1, 0.25, "abcdefghijk15"});
  cles.push_back({99, 1, 9, "zz"});
  VerifierDescentes(*xi, index, cles, "created");
  if (cas.Suppressions) {
    for (size_t i = 0; i < numeros.size(); i += 5) xi->Supprimer(numeros[i]);
    VerifierDescentes(*xi, index, cles, "deleted");
  }
  if (cas.EnAttente) {
    for (uint32_t i = premiers; i < cas.Lignes; ++i) xi->Creer(Ligne(i, cas.Lignes));
    // The first look-up after the creations is the one that sorts them in.
    VerifierDescentes(*xi, index, cles, "created after a read");
  }
}

INSTANTIATE_TEST_SUITE_P(Cas, DescenteIndex, ::testing::ValuesIn(kCas),
                         [](const auto& info) { return std::string(info.param.Nom); });

}  // namespace
}  // namespace calvane
