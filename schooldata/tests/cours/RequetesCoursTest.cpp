#include <gtest/gtest.h>

#include "schooldata/cours/DomainePar.h"
#include "schooldata/cours/Requetes_Cours.h"
#include "schooldata/tests/grille/GrilleEssai.h"
#include "schooldata/tests/tables/BaseTablesEssai.h"

namespace calvane {
namespace {

TypeDomaine SemainesCours(int32_t APremiere, int32_t ADerniere) {
  TypeDomaine domaine;
  domaine.AjouterIntervalle(APremiere, ADerniere);
  return domaine;
}

// Courses of a calendar of three terms over the test year.
class RequetesCours : public ::testing::Test {
 protected:
  RequetesCours() {
    auto& alternances = FBase->Table<TXiAlternance>();
    alternances.DefinirAlternancePredefinie(
        OCA_Vide, alternances.Creer(TypeAlternance{0, OCA_Vide, "", 0, {}, {}}));
    auto& modalites = FBase->Table<TXiModalite>();
    modalites.SetModaliteCG(modalites.Creer(TypeModalite{0, OCMod_Pre_CG, 0, "CG", "CG"}));
    auto& ponderations = FBase->Table<TXiPonderation>();
    ponderations.SetPonderationParDefaut(ponderations.Creer(TypePonderation{0, 1, 1, false}));
    FCalendrier = FBase->Table<TXiCalendrier>().Creer(TypeCalendrier{0, "cal", {}, 1});
    const uint32_t vide = alternances.AlternancePredefinie(OCA_Vide);
    for (auto [debut, fin] : {std::pair{1, 14}, {15, 28}, {29, 52}}) {
      TypePeriodeCalendrier periode = FPeriodes.NouvelArticle();
      periode.Libelle = "T" + std::to_string(debut);
      periode.DomainePeriode = SemainesCours(debut, fin);
      FRelationsCalendrier.Creer(
          {0, OCRAPCC_Utilisateur, vide, FPeriodes.Creer(periode), FCalendrier});
    }
  }
  uint32_t Cours(TypeParenteCours AParente = CoursSimple, uint32_t APere = 0,
                 TypeGenrePeriode APeriode = SemaineAB) {
    TypeCours cours = FTable.NouvelArticle();
    cours.Parente = AParente;
    cours.NumeroCoursPere = APere;
    cours.Periode = APeriode;
    cours.Duree = 2;
    cours.DomainePotentiel = SemainesCours(1, 52);
    cours.NumeroCalendrier = FCalendrier;
    return FTable.Creer(cours);
  }
  void Lien(uint32_t ACours, TypeGenreRessource AGenre, uint32_t ANumero,
            const TypeDomaine& ADomaine) {
    TypeRelationCoursRessource lien = FRelations.NouvelArticle();
    lien.NumeroCours = ACours;
    lien.GenreRessource = AGenre;
    lien.NumeroRessource = ANumero;
    lien.DomaineRelation = ADomaine;
    FRelations.Creer(lien);
  }

  essai::TGrilleEssai FGrille;
  std::unique_ptr<essai::TBaseTablesEssai> FBase = essai::BaseAvecLignesSpeciales();
  TXiCours& FTable = FBase->Table<TXiCours>();
  TXiRelationCoursRessource& FRelations = FBase->Table<TXiRelationCoursRessource>();
  TXiPeriodeCalendrier& FPeriodes = FBase->Table<TXiPeriodeCalendrier>();
  TXiRelationAlternancePeriodeCalendrierCalendrier& FRelationsCalendrier =
      FBase->Table<TXiRelationAlternancePeriodeCalendrierCalendrier>();
  TRequetesDomaines FDomaines{FBase->Table<TXiCalendrier>(),
                              FPeriodes,
                              FRelationsCalendrier,
                              *FGrille.FFeries,
                              *FGrille.FAnnee,
                              *FGrille.FGrille};
  TRequetesCours FRequetes{FBase->Table<TXiClasse>(),
                           FBase->Table<TXiPartieDeClasse>(),
                           FBase->Table<TXiSalle>(),
                           FRelationsCalendrier,
                           FBase->Table<TXiCalendrier>(),
                           FPeriodes,
                           FRelations,
                           FTable,
                           FBase->Table<TXiMatiere>(),
                           FDomaines};
  uint32_t FCalendrier = 0;
};

TEST_F(RequetesCours, AnUnplacedCourseOfOneFortnightCountsHalfItsWeeksRoundedUp) {
  TypeCours cours;
  cours.DomainePotentiel = SemainesCours(1, 9);
  cours.DomaineCours = SemainesCours(1, 2);
  struct {
    TypeGenrePeriode Periode;
    TypeEtatCours Etat;
    int32_t Semaines;
  } cas[] = {{SemaineA, EnEchec, 5},
             {SemaineQ, APoser, 5},
             {SemaineAB, EnEchec, 9},
             {SemaineA, Pose, 2},
             {SemaineB, Impose, 2}};
  for (const auto& c : cas) {
    cours.Periode = c.Periode;
    cours.Etat = c.Etat;
    EXPECT_EQ(FRequetes.NombreSemainesDeCours(cours, SemainesCours(1, 52)), c.Semaines)
        << int(c.Periode) << " " << int(c.Etat);
  }
  EXPECT_EQ(FRequetes.NombreSemainesDeCours(cours, SemainesCours(3, 52)), 0);
}

TEST_F(RequetesCours, ATeacherChangeInTheThirdTermGivesTwoWeekSets) {
  const uint32_t cours = Cours();
  Lien(cours, Professeur, 1, SemainesCours(1, 28));
  Lien(cours, Professeur, 2, SemainesCours(29, 52));
  Lien(cours, Salle, 3, SemainesCours(1, 52));
  const std::vector<TypeDomaine> domaines =
      FRequetes.DomainesParRessources(cours, SemainesCours(1, 52));
  ASSERT_EQ(domaines.size(), 2u);
  EXPECT_EQ(domaines[0] + domaines[1], SemainesCours(1, 52));
  EXPECT_TRUE(domaines[0] == SemainesCours(1, 28) || domaines[1] == SemainesCours(1, 28));
  // Not a normal course: one week set.
  TypeCours annule = FTable.Donnees(cours);
  annule.StatutCours = EnseignementAnnule;
  FTable.Modifier(cours, annule);
  EXPECT_EQ(FRequetes.DomainesParRessources(cours, SemainesCours(1, 10)),
            std::vector<TypeDomaine>{SemainesCours(1, 10)});
  EXPECT_TRUE(FRequetes.DomainesParRessources(999, SemainesCours(1, 10)).empty());
}

TEST_F(RequetesCours, AFatherIsJudgedOnItselfAndItsChildren) {
  const uint32_t pere = Cours(CoursPere);
  const uint32_t a = Cours(CoursFils, pere), b = Cours(CoursFils, pere);
  const TypeDomaine annee = SemainesCours(1, 52);
  EXPECT_EQ(FRequetes.AnomalieCoursPere(a, annee), 1);
  Lien(a, Professeur, 1, annee);
  EXPECT_EQ(FRequetes.AnomalieCoursPere(pere, annee), 2);
  Lien(b, Professeur, 2, annee);
  // The father's teachers are its own links.
  Lien(pere, Professeur, 1, annee);
  Lien(pere, Professeur, 2, annee);
  EXPECT_EQ(FRequetes.AnomalieCoursPere(pere, annee), 0);
  EXPECT_TRUE(FRequetes.FilsIdentiques(pere));
  EXPECT_EQ(FRequetes.AnomalieCoursPere(pere, SemainesCours(1, 20)), 4);
  TypeCours court = FTable.Donnees(b);
  court.Duree = 1;
  FTable.Modifier(b, court);
  EXPECT_EQ(FRequetes.AnomalieCoursPere(pere, annee), 3);
  EXPECT_FALSE(FRequetes.FilsIdentiques(pere));
  EXPECT_THROW(FRequetes.AnomalieCoursPere(999, annee), EExceptionArticleInexistant);
}

TEST_F(RequetesCours, ClosedWeeksAreCheckedOnTheFatherGivenNotTheCurrentRow) {
  const TypeDomaine annee = SemainesCours(1, 52);
  auto pereAvec = [&](uint32_t ACalendrier) {
    const uint32_t pere = Cours(CoursPere);
    TypeCours ligne = FTable.Donnees(pere);
    ligne.NumeroCalendrier = ACalendrier;
    FTable.Modifier(pere, ligne);
    for (uint32_t prof : {1u, 2u}) Lien(pere, Professeur, prof, annee);
    return pere;
  };
  const uint32_t autre =
      FBase->Table<TXiCalendrier>().Creer(TypeCalendrier{0, "autre", Semestriel, 2});
  FDomaines.SetSemainesPeriodesCloturees(2, SemainesCours(3, 4));
  const uint32_t clos = pereAvec(autre);
  const uint32_t ouvert = pereAvec(FCalendrier);
  EXPECT_EQ(FRequetes.AnomalieCoursPere(clos, annee), 5);
  // Asked after the closed father, the open one is still sound.
  EXPECT_EQ(FRequetes.AnomalieCoursPere(ouvert, annee), 0);
  EXPECT_EQ(FRequetes.AnomalieCoursPere(clos, annee), 5);
}

TEST_F(RequetesCours, DiagnosticFlags) {
  const TypeDomaine annee = SemainesCours(1, 52);
  const uint32_t seul = Cours();
  Lien(seul, Professeur, 1, annee);
  EXPECT_EQ(FRequetes.DiagnosticCours(seul, annee), TRequetesCours::kMoinsDeDeuxProfesseurs);
  Lien(seul, Professeur, 2, annee);
  EXPECT_TRUE(FRequetes.CoursSansAnomalie(seul, annee));
  Lien(seul, Salle, 4, SemainesCours(1, 10));
  EXPECT_EQ(FRequetes.DiagnosticCours(seul, annee), TRequetesCours::kVarieDansDomaine);
  EXPECT_FALSE(FRequetes.VarieDansDomaine(seul, annee, false));
  EXPECT_TRUE(FRequetes.VarieDansDomaine(seul, annee, true));
  EXPECT_FALSE(FRequetes.VarieDansDomaine(seul, {}, true));
  EXPECT_THROW(FRequetes.DiagnosticCours(999, annee), EExceptionArticleInexistant);
}

TEST(DomainePar, EmptyWeekSetsCreateNoKey) {
  TDomainePar<uint32_t> parNumero;
  parNumero.AddDomaine(1, {});
  EXPECT_EQ(parNumero.Count(), 0);
  parNumero.AddDomaine(1, SemainesCours(1, 3));
  parNumero.AddDomaine(1, SemainesCours(5, 5));
  parNumero.RemoveDomaine(1, SemainesCours(2, 2));
  parNumero.RemoveDomaine(2, {});
  EXPECT_EQ(parNumero.Count(), 1);
  EXPECT_EQ(parNumero.GetDomaine(1),
            SemainesCours(1, 1) + SemainesCours(3, 3) + SemainesCours(5, 5));
  EXPECT_EQ(parNumero.GetDomaine(2), TypeDomaine());
}

}  // namespace
}  // namespace calvane
