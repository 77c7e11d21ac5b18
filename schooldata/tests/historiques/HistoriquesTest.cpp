/*
 * Exercises the table of archived results and the archived classes, pupils and teachers it refers
 * to. The fixture builds a base with one level, class, pupil and subject, and Resultat adds
 * results for that pupil and class. The tests then read them back by pupil, class, year, parent
 * link and key, and look up archived identities by name.
 */
#include <gtest/gtest.h>

#include <vector>

#include "schooldata/historiques/TableMrv_Historique.h"
#include "schooldata/tests/tables/BaseTablesEssai.h"

namespace calvane {
namespace {

class Historiques : public ::testing::Test {
 protected:
  // The level comes first because the archived class stores its number.
  Historiques() {
    TypeNiveau niveau = FBase->Table<TXiNiveau>().NouvelArticle();
    niveau.Libelle = "6e";
    FNiveau = FBase->Table<TXiNiveau>().Creer(niveau);
    FClasse = FClasses.Creer(TypeClasseHistorique{0, "6A", FNiveau});
    FEleve = FEleves.Creer(TypeEleveHistorique{0, "Martin", "Léa", 40000, "123"});
    auto& matieres = FBase->Table<TXiMatiere>();
    TypeMatiere matiere = matieres.NouvelArticle();
    matiere.Libelle = "Mathématiques";
    FMaths = matieres.Creer(matiere);
  }
  // By default the row is a parent result with no parent of its own. For a child, pass AEstPere
  // false and the parent's Ident, not its row number, as APere.
  uint32_t Resultat(uint32_t AAnnee, uint32_t AMatiere, bool AEstPere = true, uint32_t APere = 0) {
    TypeHistorique historique = FTable.NouvelArticle();
    historique.Annee = AAnnee;
    historique.GenreEleveHistorique = EH_EleveHistorique;
    historique.NumeroEleve = FEleve;
    historique.GenreClasseHistorique = CH_ClasseHistorique;
    historique.NumeroClasse = FClasse;
    historique.NumeroMatiere = AMatiere;
    historique.EstPere = AEstPere;
    historique.IdentHistoriquePere = APere;
    return FTable.Creer(historique);
  }

  // Members are initialised in declaration order, so FBase must stay above the three references
  // taken from it.
  std::unique_ptr<essai::TBaseTablesEssai> FBase = essai::BaseAvecLignesSpeciales();
  TXiClasseHistorique& FClasses = FBase->Table<TXiClasseHistorique>();
  TXiEleveHistorique& FEleves = FBase->Table<TXiEleveHistorique>();
  TXiHistorique& FTable = FBase->Table<TXiHistorique>();
  uint32_t FNiveau = 0, FClasse = 0, FEleve = 0, FMaths = 0;
};

TEST_F(Historiques, APupilReadsNewestYearFirstAndAClassOldestFirst) {
  // The years are created out of order, so neither expected list can be met by creation order
  // alone.
  const uint32_t r2019 = Resultat(2019, 0);
  const uint32_t r2021 = Resultat(2021, 0);
  const uint32_t r2020 = Resultat(2020, 0);
  const uint32_t fils = Resultat(2020, FMaths, false, FTable.Donnees(r2020).Ident);
  const auto toutes = TXiHistorique::kToutesAnnees;
  EXPECT_EQ(FTable.HistoriquesDEleveFiltres(EH_EleveHistorique, FEleve, toutes, false),
            (std::vector<uint32_t>{r2021, r2020, r2019}));
  EXPECT_EQ(FTable.HistoriquesDeClasseFiltres(CH_ClasseHistorique, FClasse, toutes, false),
            (std::vector<uint32_t>{r2019, r2020, r2021}));
  // For 2020 the parent row comes back alone, and the child row joins it when AvecFils is true.
  // Both results are sorted before comparison, since these cases check which rows are returned and
  // not their order.
  struct {
    int64_t Annee;
    bool AvecFils;
    std::vector<uint32_t> Attendus;
  } cas[] = {{2020, false, {r2020}}, {2020, true, {r2020, fils}}, {2018, true, {}}};
  for (const auto& c : cas) {
    std::vector<uint32_t> eleve =
        FTable.HistoriquesDEleveFiltres(EH_EleveHistorique, FEleve, c.Annee, c.AvecFils);
    std::vector<uint32_t> classe =
        FTable.HistoriquesDeClasseFiltres(CH_ClasseHistorique, FClasse, c.Annee, c.AvecFils);
    std::sort(eleve.begin(), eleve.end());
    std::sort(classe.begin(), classe.end());
    EXPECT_EQ(eleve, c.Attendus) << c.Annee;
    EXPECT_EQ(classe, c.Attendus) << c.Annee;
  }
  // Another pupil's rows stop the walk.
  EXPECT_TRUE(FTable.HistoriquesDEleveFiltres(EH_Eleve, FEleve, toutes, true).empty());
  EXPECT_EQ(FTable.Annees(), (std::vector<uint32_t>{2019, 2020, 2021}));
}

TEST_F(Historiques, FathersAndChildren) {
  const uint32_t pere = Resultat(2020, 0);
  const uint32_t fils1 = Resultat(2020, FMaths, false, FTable.Donnees(pere).Ident);
  // This child is in 2021 while its parent is in 2020: the link follows the parent's Ident and
  // does not need equal years.
  const uint32_t fils2 = Resultat(2021, FMaths, false, FTable.Donnees(pere).Ident);
  const uint32_t seul = Resultat(2022, FMaths);
  EXPECT_EQ(FTable.HistoriquesFils(pere), (std::vector<uint32_t>{fils1, fils2}));
  EXPECT_EQ(FTable.HistoriquePere(fils2), pere);
  EXPECT_EQ(FTable.HistoriquePere(pere), 0u);
  EXPECT_EQ(FTable.HistoriquesPeres(), (std::vector<uint32_t>{pere, seul}));
  // pere itself was created with subject 0; it is found through its children, which carry FMaths,
  // while seul carries the subject itself.
  EXPECT_TRUE(FTable.PeresDeMatiere(FMaths).IsEqual({pere, seul}));
  // A missing row makes HistoriquesFils throw, whereas EstPere just answers false.
  EXPECT_THROW(FTable.HistoriquesFils(999), EExceptionArticleInexistant);
  EXPECT_FALSE(FTable.EstPere(999));
}

TEST_F(Historiques, OneResultPerKeyWhateverItsOccurrence) {
  Resultat(2020, 0);
  TypeHistorique doublon = FTable.Donnees(1);
  // Without its Ident the copy no longer claims the first row's identity, so the refusal rests on
  // the key, which Occurrence 2 does not make different.
  doublon.Ident = 0;
  doublon.Occurrence = 2;
  EXPECT_ANY_THROW(FTable.Creer(doublon));
  TypeHistorique cle = doublon;
  // The lookup ignores Occurrence too: a key with 2 still finds row 1, and changing the year to
  // 2021 finds nothing.
  EXPECT_EQ(FTable.HistoriqueDeCle(cle), 1u);
  cle.Annee = 2021;
  EXPECT_EQ(FTable.HistoriqueDeCle(cle), 0u);
}

TEST_F(Historiques, ArchivedIdentitiesAreFoundByName) {
  EXPECT_EQ(FClasses.ChercherParNom("6a", true), FClasse);
  EXPECT_EQ(FClasses.ChercherParNom("6B", false), 0u);
  EXPECT_EQ(FClasses.Nom(FClasse), "6A");
  EXPECT_EQ(FEleves.EleveDeNomPrenomDate("Martin", "Léa", 40000), FEleve);
  auto& professeurs = FBase->Table<TXiProfesseurHistorique>();
  const uint32_t professeur = professeurs.Creer(TypeProfesseurHistorique{0, "Hélène", "Zoé", 0});
  // With the flag true, both case and accents are ignored, so "helene" matches "Hélène"; with
  // false it does not. The first name must match as well.
  EXPECT_EQ(professeurs.ChercherParNomPrenom("helene", "ZOE", true), professeur);
  EXPECT_EQ(professeurs.ChercherParNomPrenom("helene", "Zoe", false), 0u);
  EXPECT_EQ(professeurs.ChercherParNomPrenom("helene", "Anne", true), 0u);
}

}  // namespace
}  // namespace calvane
