#include <gtest/gtest.h>

#include "schooldata/calendrier/TableMrv_Alternance.h"
#include "schooldata/cours/TableMrv_AnnulationCours.h"
#include "schooldata/cours/TableMrv_EtiquetteCours.h"
#include "schooldata/cours/TableMrv_Modalite.h"
#include "schooldata/cours/TableMrv_Ponderation.h"
#include "schooldata/cours/TableMrv_RelationCoursSubstitut.h"
#include "schooldata/tests/calendrier/DomaineEssai.h"
#include "schooldata/tests/tables/BaseTablesEssai.h"

namespace calvane {
namespace {

// Cancellations and substitutions over the catalogue's tables (the kind
// tables are not associated in the test base).
class AnnulationsEtSubstituts : public ::testing::Test {
 protected:
  AnnulationsEtSubstituts() {
    auto& alternances = FBase->Table<TXiAlternance>();
    alternances.DefinirAlternancePredefinie(
        OCA_Vide, alternances.Creer(TypeAlternance{0, OCA_Vide, "", 0, {}, {}}));
    auto& modalites = FBase->Table<TXiModalite>();
    modalites.SetModaliteCG(modalites.Creer(TypeModalite{0, OCMod_Pre_CG, 0, "CG", "CG"}));
    auto& ponderations = FBase->Table<TXiPonderation>();
    ponderations.SetPonderationParDefaut(ponderations.Creer(TypePonderation{0, 1, 1, false}));
  }
  uint32_t Cours(TypeStatutCours AStatut = EnseignementNormal) {
    TypeCours cours = FCours.NouvelArticle();
    cours.StatutCours = AStatut;
    cours.Place = 10;
    cours.Duree = 2;
    cours.DomaineCours = DomaineSemaines(1, 52);
    return FCours.Creer(cours);
  }
  uint32_t Absence(TypeGenreRessource AGenre, uint32_t ANumero, uint32_t ADebut) {
    return FAbsences.Creer({0, ADebut, ADebut + 5, FMotif, AGenre, ANumero, ""});
  }
  uint32_t Annulation(uint32_t ACours, TypeCauseAnnulationCours AGenre, uint32_t ACause,
                      TypeDomaine ADomaine) {
    return FAnnulations.Creer({0, ACours, AGenre, ACause, ADomaine});
  }
  uint32_t Lien(uint32_t ANormal, uint32_t ASubstitut, TypeDomaine ADomaine) {
    return FSubstituts.Creer({0, ANormal, ASubstitut, ADomaine});
  }
  uint32_t MotifAbsence() {
    TypeMotifAbsenceRessource motif;
    motif.Libelle = "Maladie";
    return FBase->Table<TXiMotifAbsenceRessource>().Creer(motif);
  }

  std::unique_ptr<essai::TBaseTablesEssai> FBase = essai::BaseAvecLignesSpeciales();
  TXiCours& FCours = FBase->Table<TXiCours>();
  TXiAbsenceRessource& FAbsences = FBase->Table<TXiAbsenceRessource>();
  TXiAnnulationCours& FAnnulations = FBase->Table<TXiAnnulationCours>();
  TXiRelationCoursSubstitut& FSubstituts = FBase->Table<TXiRelationCoursSubstitut>();
  uint32_t FMotif = MotifAbsence();
};

TEST_F(AnnulationsEtSubstituts, TwoCausesMakeTwoRowsAndTheManualOneCountsInItsWeeksOnly) {
  const uint32_t cours = Cours();
  const uint32_t absence = Absence(Professeur, 1, 100);
  const uint32_t parAbsence = Annulation(cours, cacAbsence, absence, DomaineSemaines(3, 4));
  const uint32_t manuelle = Annulation(cours, cacManuelle, 0, DomaineSemaines(10, 10));
  EXPECT_EQ(FAnnulations.AnnulationsDeCours(cours), (std::vector<uint32_t>{parAbsence, manuelle}));
  EXPECT_EQ(FAnnulations.AnnulationDeCoursEtCause(cours, cacManuelle, 0), manuelle);
  EXPECT_EQ(FAnnulations.AnnulationDeCoursEtCause(cours, cacManuelle, 1), 0u);
  EXPECT_EQ(FAnnulations.DomaineAnnulationDeCoursEtCause(cours, cacAbsence, absence),
            DomaineSemaines(3, 4));
  EXPECT_TRUE(FAnnulations.DomaineAnnulationDeCoursEtCause(cours, cacHistorique, 0).EstVide());
  EXPECT_TRUE(FAnnulations.DomaineAnnulationDe(999).EstVide());

  EXPECT_TRUE(FAnnulations.EstAnnuleManuellementDansDomaine(cours, DomaineSemaines(9, 10)));
  EXPECT_FALSE(FAnnulations.EstAnnuleManuellementDansDomaine(cours, DomaineSemaines(3, 4)));
  EXPECT_TRUE(FAnnulations.EstAnnuleDansDomaine(cours, DomaineSemaines(4, 4)));
  EXPECT_FALSE(FAnnulations.EstAnnuleDansDomaine(cours, DomaineSemaines(5, 9)));
  EXPECT_FALSE(FAnnulations.EstAnnuleHistoriqueDansDomaine(cours, DomaineSemaines(1, 52)));
  EXPECT_EQ(FAnnulations.AnnulationsDeCoursDansDomaine(cours, DomaineSemaines(4, 10)),
            (std::vector<uint32_t>{parAbsence, manuelle}));
  EXPECT_EQ(FAnnulations.DomaineAnnuleDeCours(cours, {cacManuelle, cacHistorique}),
            DomaineSemaines(10, 10));
  EXPECT_EQ(FAnnulations.DomaineAnnuleDeCours(cours, {cacManuelle, cacAbsence}),
            DomaineSemaines(3, 4) + DomaineSemaines(10, 10));

  EXPECT_TRUE(FAnnulations.EstAnnulationPourAbsence(parAbsence));
  EXPECT_FALSE(FAnnulations.EstAnnulationPourAbsence(manuelle));
  EXPECT_FALSE(FAnnulations.EstAnnulationDeGenre(999, cacAbsence));
  // One cancellation per course and cause.
  EXPECT_ANY_THROW(Annulation(cours, cacManuelle, 0, DomaineSemaines(20, 20)));
}

TEST_F(AnnulationsEtSubstituts, CancellationsByCauseAndByKind) {
  const uint32_t c1 = Cours();
  const uint32_t c2 = Cours();
  const uint32_t absence = Absence(Salle, 4, 100);
  const uint32_t a2 = Annulation(c2, cacAbsence, absence, DomaineSemaines(5, 5));
  const uint32_t a1 = Annulation(c1, cacAbsence, absence, DomaineSemaines(6, 6));
  const uint32_t h1 = Annulation(c1, cacHistorique, 0, DomaineSemaines(30, 31));
  EXPECT_EQ(FAnnulations.AnnulationsDeCause(cacAbsence, absence), (std::vector<uint32_t>{a2, a1}));
  EXPECT_EQ(FAnnulations.CoursAnnulesParCause(cacAbsence, absence),
            (std::vector<uint32_t>{c2, c1}));
  // Every cancellation of a kind comes in the order of the courses.
  EXPECT_EQ(FAnnulations.AnnulationsDeGenre(cacAbsence), (std::vector<uint32_t>{a1, a2}));
  EXPECT_EQ(FAnnulations.AnnulationsDeGenre(cacHistorique), std::vector<uint32_t>{h1});
  EXPECT_EQ(FAnnulations.AnnulationsDansDomaine(DomaineSemaines(6, 30)),
            (std::vector<uint32_t>{a1, h1}));
  EXPECT_TRUE(FAnnulations.AnnulationsDeCause(cacManuelle, 0).empty());
}

TEST_F(AnnulationsEtSubstituts, AbsencesThatCancelACourseByKindOfResource) {
  const uint32_t cours = Cours();
  const uint32_t prof = Absence(Professeur, 7, 100);
  const uint32_t salle = Absence(Salle, 2, 200);
  const uint32_t aProf = Annulation(cours, cacAbsence, prof, DomaineSemaines(3, 5));
  Annulation(cours, cacAbsence, salle, DomaineSemaines(8, 8));
  Annulation(cours, cacManuelle, 0, DomaineSemaines(4, 4));

  struct TCas {
    TypeGenresRessource Genres;
    TypeDomaine Domaine;
    std::vector<uint32_t> Absences;
    TypeDomaine Annule;
  };
  const TCas cas[] = {
      {{Professeur, Salle},
       DomaineSemaines(1, 52),
       {prof, salle},
       DomaineSemaines(3, 5) + DomaineSemaines(8, 8)},
      {{Professeur}, DomaineSemaines(4, 10), {prof}, DomaineSemaines(4, 5)},
      {{Salle}, DomaineSemaines(1, 7), {}, TypeDomaine()},
      // No kind: nothing listed, nothing cancelled.
      {{}, DomaineSemaines(1, 52), {}, TypeDomaine()},
  };
  for (const TCas& c : cas) {
    TypeDomaine annule;
    EXPECT_EQ(FAnnulations.AbsencesAnnulantCours(cours, c.Domaine, c.Genres, annule), c.Absences);
    EXPECT_EQ(annule, c.Annule) << annule.ToString();
  }
  EXPECT_EQ(
      FAnnulations.AbsencesDeRessourceAnnulantCours(cours, DomaineSemaines(1, 52), Professeur, 7),
      std::vector<uint32_t>{prof});
  EXPECT_TRUE(
      FAnnulations.AbsencesDeRessourceAnnulantCours(cours, DomaineSemaines(1, 52), Professeur, 8)
          .empty());
  EXPECT_EQ(
      FAnnulations.AnnulationsPourAbsencesDeRessource(cours, DomaineSemaines(5, 5), Professeur, 7),
      std::vector<uint32_t>{aProf});
  EXPECT_TRUE(FAnnulations.CoursAnnulePourAbsence(cours, DomaineSemaines(8, 8), Salle));
  EXPECT_FALSE(FAnnulations.CoursAnnulePourAbsence(cours, DomaineSemaines(8, 8), Professeur));
}

TEST_F(AnnulationsEtSubstituts, SubstitutionsByEitherSide) {
  const uint32_t normal = Cours();
  const uint32_t autre = Cours();
  const uint32_t remplacement = Cours(EnseignementRemplacement);
  const uint32_t permanence = Cours(EnseignementPermanence);
  const uint32_t r1 = Lien(normal, remplacement, DomaineSemaines(3, 3));
  const uint32_t r2 = Lien(normal, permanence, DomaineSemaines(9, 10));
  const uint32_t r3 = Lien(autre, remplacement, DomaineSemaines(12, 12));

  EXPECT_EQ(FSubstituts.RelationDeSubstitution(normal, permanence), r2);
  EXPECT_EQ(FSubstituts.RelationDeSubstitution(permanence, normal), 0u);
  EXPECT_EQ(FSubstituts.DomaineDeSubstitution(normal, permanence), DomaineSemaines(9, 10));
  EXPECT_TRUE(FSubstituts.DomaineDeSubstitution(autre, permanence).EstVide());
  EXPECT_TRUE(FSubstituts.DomaineDeRelationSubstitut(999).EstVide());
  EXPECT_EQ(FSubstituts.RelationsDeCoursNormal(normal), (std::vector<uint32_t>{r1, r2}));
  EXPECT_EQ(FSubstituts.RelationsDeCoursSubstitut(remplacement), (std::vector<uint32_t>{r1, r3}));
  EXPECT_EQ(FSubstituts.SubstitutsDeCours(normal),
            (std::vector<uint32_t>{remplacement, permanence}));
  EXPECT_EQ(FSubstituts.CoursNormauxDeSubstitut(remplacement),
            (std::vector<uint32_t>{normal, autre}));
  EXPECT_EQ(FSubstituts.SubstitutsDeCoursDansDomaine(normal, DomaineSemaines(4, 9)),
            std::vector<uint32_t>{permanence});
  EXPECT_EQ(FSubstituts.RelationsDeCoursNormalDansDomaine(normal, DomaineSemaines(11, 52)),
            std::vector<uint32_t>{});
  EXPECT_EQ(FSubstituts.CoursNormalDeSubstitut(remplacement), normal);
  EXPECT_EQ(FSubstituts.CoursNormalDeSubstitut(normal), 0u);
  EXPECT_EQ(FSubstituts.DomaineSubstitue(remplacement),
            DomaineSemaines(3, 3) + DomaineSemaines(12, 12));
  TypeEnsembleCardinal tous;
  tous.Add({remplacement, permanence});
  EXPECT_TRUE(FSubstituts.TousLesSubstituts() == tous);
  EXPECT_ANY_THROW(Lien(normal, remplacement, DomaineSemaines(20, 20)));
}

TEST_F(AnnulationsEtSubstituts, OnlyAReplacementWithoutNormalCourseIsAnOrphan) {
  const uint32_t normal = Cours();
  const uint32_t lie = Cours(EnseignementRemplacement);
  const uint32_t orphelin = Cours(EnseignementRemplacement);
  const uint32_t annule = Cours(EnseignementAnnule);
  Lien(normal, lie, DomaineSemaines(3, 3));
  EXPECT_TRUE(FSubstituts.EstRemplacementOrphelin(orphelin));
  EXPECT_FALSE(FSubstituts.EstRemplacementOrphelin(lie));
  EXPECT_FALSE(FSubstituts.EstRemplacementOrphelin(annule));
  EXPECT_FALSE(FSubstituts.EstRemplacementOrphelin(999));
}

TEST_F(AnnulationsEtSubstituts, OnlyAHistoricalSubstituteMakesAWeekHistorical) {
  const uint32_t normal = Cours();
  const uint32_t remplacement = Cours(EnseignementRemplacement);
  const uint32_t historique = Cours(EnseignementHistorique);
  Lien(normal, remplacement, DomaineSemaines(3, 3));
  Lien(normal, historique, DomaineSemaines(7, 8));
  EXPECT_FALSE(FSubstituts.EstSubstitueHistoriqueEnSemaine(normal, 3));
  EXPECT_TRUE(FSubstituts.EstSubstitueHistoriqueEnSemaine(normal, 8));
  EXPECT_FALSE(FSubstituts.EstSubstitueHistoriqueEnSemaine(normal, 9));
  // A course that is not normal is never historised this way.
  const uint32_t permanence = Cours(EnseignementPermanence);
  Lien(permanence, historique, DomaineSemaines(7, 8));
  EXPECT_FALSE(FSubstituts.EstSubstitueHistoriqueEnSemaine(permanence, 8));
}

TEST(MemesListesParGenre, SameNumbersPerKindWhateverTheOrder) {
  TypeTableauNumerosRessourcesParGenre a;
  a[Professeur] = {3, 1};
  a[Salle] = {9};
  TypeTableauNumerosRessourcesParGenre b;
  b[Professeur] = {1, 3};
  b[Salle] = {9};
  EXPECT_TRUE(MemesListesParGenre(a, b));
  b[Salle] = {9, 9};
  EXPECT_FALSE(MemesListesParGenre(a, b));
  b[Salle] = {9};
  b[Groupe] = {1};
  EXPECT_FALSE(MemesListesParGenre(a, b));
}

TEST(OriginesEtiquettesCours, EveryOriginButTheUsersOneIsPredefinedAndFiltered) {
  constexpr TypeOriginesCreationEtiquetteCours predefinies = OriginesEtiquettesCoursPredefinies();
  EXPECT_EQ(predefinies.Nombre(), 17);
  EXPECT_FALSE(predefinies.Contient(OCEC_Utilisateur));
  EXPECT_TRUE(predefinies.Contient(OCEC_Pre_AbsProfMotifAdmn));
  EXPECT_TRUE(predefinies.Contient(OCEC_Pre_ChangementSalle));
  EXPECT_TRUE(OriginesEtiquettesCoursFiltrees() == predefinies);
}

}  // namespace
}  // namespace calvane
