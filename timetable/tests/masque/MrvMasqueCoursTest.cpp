/*
 * Checks how TMasqueCours turns a course into the weeks it occupies at each offset from its start.
 * The fixture writes teachers and courses into a test base and links them; the mask is then built
 * from the base for one course and one teacher and read by offset and by week. The last test needs
 * no base: it fills a mask by hand with Ajouter to see how courses meeting on one offset are
 * combined.
 */
#include <gtest/gtest.h>

#include <string>

#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "timetable/masque/MrvMasqueCours.h"
#include "timetable/tests/BaseCalculEssai.h"
#include "timetable/tests/masque/CoursDeMasqueEssai.h"
#include "timetable/tests/valeurs/GrilleCalculEssai.h"

namespace calvane {
namespace {

using essai::DomaineDe;

TypeDomaine SemainesDeA(int32_t ADebut, int32_t AFin) {
  TypeDomaine domaine;
  domaine.AjouterIntervalle(ADebut, AFin);
  return domaine;
}

class MasqueCours : public ::testing::Test {
 protected:
  uint32_t NouveauProfesseur(const std::string& ANom) {
    TypeProfesseur professeur = FEssai.Table<TXiProfesseur>().NouvelArticle();
    professeur.Nom = ANom;
    professeur.Ident = FEssai.NouvelIdent();
    return FEssai.Table<TXiProfesseur>().TCustomXi::Creer(&professeur);
  }
  // A course of the duration on the weeks, placed at APlace (its offset for a child).
  uint32_t Cours(uint32_t ADuree, const TypeDomaine& ASemaines, TypeParenteCours AParente,
                 uint32_t APere = 0, uint32_t APlace = 0) {
    return essai::CoursDeMasque(FEssai, ADuree, ASemaines, AParente, APere, APlace);
  }

  essai::TBaseCalculEssai FEssai;
};

TEST_F(MasqueCours, UnCoursSimpleOccupeChaqueDecalageSurSesSemaines) {
  const uint32_t prof = NouveauProfesseur("Martin");
  const uint32_t cours = Cours(2, SemainesDeA(1, 10), CoursSimple);
  FEssai.Lien(cours, Professeur, prof);
  // All weeks are evaluated here, so the mask keeps the course's own weeks 1..10 unchanged.
  const TMasqueCours masque(*FEssai.Base, {}, cours, prof, prof, Professeur, Professeur, false,
                            TypeDomaine::Plein());
  ASSERT_EQ(masque.Duree(), 2u);
  for (uint32_t decalage : {0u, 1u}) {
    EXPECT_EQ(masque.GetDomaine(decalage), SemainesDeA(1, 10));
    EXPECT_EQ(masque.GetNombreNecessairesHebdomadaire(4, decalage), 1);
    EXPECT_EQ(masque.GetNumeroCoursHebdomadaire(4, decalage), static_cast<int32_t>(cours));
  }
  EXPECT_EQ(masque.DureeHebdomadaire(4), 2);
  // Offset 2 is one past the end of a course of duration 2; reading there gives no weeks.
  EXPECT_TRUE(masque.GetDomaine(2).EstVide());
}

TEST_F(MasqueCours, UnFilsNOccupeQueSonDecalageDansLePere) {
  const uint32_t prof = NouveauProfesseur("Martin");
  const uint32_t pere = Cours(4, SemainesDeA(1, 10), CoursPere);
  // The child has duration 1 and starts at offset 2 of its parent. Only the child is linked to the
  // teacher, so offsets 0, 1 and 3 of the parent's mask stay empty although the parent lasts 4.
  const uint32_t fils = Cours(1, SemainesDeA(1, 10), CoursFils, pere, 2);
  FEssai.Lien(fils, Professeur, prof);
  const TMasqueCours masque(*FEssai.Base, {}, pere, prof, prof, Professeur, Professeur, false,
                            TypeDomaine::Plein());
  ASSERT_EQ(masque.Duree(), 4u);
  EXPECT_TRUE(masque.GetDomaine(0).EstVide());
  EXPECT_TRUE(masque.GetDomaine(1).EstVide());
  EXPECT_EQ(masque.GetDomaine(2), SemainesDeA(1, 10));
  EXPECT_TRUE(masque.GetDomaine(3).EstVide());
}

TEST_F(MasqueCours, UnCoursHorsDesSemainesEvalueesDonneUnMasqueVide) {
  const uint32_t prof = NouveauProfesseur("Martin");
  const uint32_t cours = Cours(2, SemainesDeA(1, 10), CoursSimple);
  FEssai.Lien(cours, Professeur, prof);
  // Weeks 1..10 and 20..30 have none in common.
  const TMasqueCours masque(*FEssai.Base, {}, cours, prof, prof, Professeur, Professeur, false,
                            SemainesDeA(20, 30));
  EXPECT_TRUE(masque.EstVide());
}

TEST(MasqueCoursSansBase, DeuxCoursDifferentsSurUnDecalageEtUneSemaineDonnentMaxInt) {
  TMasqueCours masque(3, TypeDomaine::Plein());
  masque.Ajouter(DomaineDe({1, 2}), 1, 40, 0);
  // Week 2 now has courses 40 and 41 on offset 1, so no single number can be given for it; weeks 1
  // and 3 still have one course each.
  masque.Ajouter(DomaineDe({2, 3}), 1, 41, 0);
  EXPECT_EQ(masque.GetNumeroCoursHebdomadaire(1, 1), 40);
  EXPECT_EQ(masque.GetNumeroCoursHebdomadaire(2, 1), 2147483647);
  EXPECT_EQ(masque.GetNumeroCoursHebdomadaire(3, 1), 41);
  // Adding the same course again on the same week is not a clash, so the number stays 40.
  masque.Ajouter(DomaineDe({1}), 1, 40, 0);
  EXPECT_EQ(masque.GetNumeroCoursHebdomadaire(1, 1), 40);
  // Offsets are counted, not courses: two courses on offset 1 still make a duration of 1.
  EXPECT_EQ(masque.DureeHebdomadaire(2), 1);
  // The second argument is the place of offset 0, so offset 1 falls on 10 + 1 = 11 and the free
  // offset 0 leaves 10 out.
  EXPECT_TRUE(masque.MasqueHebdomadaire(2, 10).Contient(11));
  EXPECT_FALSE(masque.MasqueHebdomadaire(2, 10).Contient(10));
}

}  // namespace
}  // namespace calvane
