// Council cards: what keeps a participant from a council's place, answered only for the
// diagnostics asked, the card leaving nothing behind.

#include <gtest/gtest.h>

#include "services/conseils/UtilitaireMrv_DiagnostiquesConseils.h"
#include "services/tests/conseils/ConseilsEssai.h"

namespace calvane {
namespace {

// The seven diagnostics asked for at once, so that a test sees exactly which ones come back.
// Asking for a smaller set checks that an existing obstacle stays silent when it was not asked
// for.
constexpr TypeDiagnosticsConseil kTous{DConseil,      DConseilVerrouille, DConseilObligatoire,
                                       DIndisponible, DConseilProf,       DCoursGenant,
                                       DConseilAutre};

class DiagnostiquesConseils : public ::testing::Test, public essai::TConseilsEssai {
 protected:
  // Counted before and after a diagnosis to show that examining a participant leaves no link on
  // the council's course.
  size_t LiensDuCours(uint32_t AConseil) {
    return Table<TXiRelationCoursRessource>().NumerosDeCours(CoursDe(AConseil)).size();
  }
};

TEST_F(DiagnostiquesConseils, UnAutreConseilAuMemeMomentSeSignaleSelonSonEtat) {
  // The other council's state chooses between DConseil and DConseilVerrouille, never both, and the
  // obligatory flag adds DConseilObligatoire to either. An imposed council where the teacher is
  // obligatory thus gives {DConseilVerrouille, DConseilObligatoire}.
  const struct {
    TypeEtatCours EtatAutre;
    bool ObligatoireAutre;
    TypeDiagnosticsConseil Attendus;
  } cas[] = {{Pose, false, {DConseil}},
             {Impose, false, {DConseilVerrouille}},
             {Pose, true, {DConseil, DConseilObligatoire}},
             {Impose, true, {DConseilVerrouille, DConseilObligatoire}}};
  for (const auto& un : cas) {
    const uint32_t conseil = ConseilPlace(Classe3A, 10);
    const uint32_t autre = ConseilPlace(Classe3B, 10, un.EtatAutre);
    // The teacher joins the other council only. He is no participant of the one being diagnosed,
    // so the answer is about what would stand in his way there.
    Conseils->AjouterRessourceEx(autre, ProfesseurEx, Collegue, un.ObligatoireAutre);
    const size_t liens = LiensDuCours(conseil);
    EXPECT_EQ(DiagnostiquerRessourceConseil(Base(), TypeGenreRessource::Professeur, Collegue, kTous,
                                            conseil, true),
              un.Attendus)
        << static_cast<int>(un.EtatAutre) << un.ObligatoireAutre;
    EXPECT_EQ(LiensDuCours(conseil), liens);
    // Without this clearing, the councils of one round would still hold the teacher at place 10 in
    // the next, and their diagnostics would mix with the expected ones.
    Conseils->SupprimerTous(OOT_ContinuerSiErreur);
  }
}

TEST_F(DiagnostiquesConseils, UnConvoqueIndisponibleAuConseilEstSignaleSeulSiDemande) {
  const uint32_t conseil = ConseilPlace(Classe3A, 10);
  Conseils->AjouterRessourceEx(conseil, EleveEx, Eleve, false);
  Conseils->AjouterRessourceEx(conseil, EleveEx, AutreEleve, false);
  // The council covers places 10 and 11. The first wish, 9 to 10, touches it on one place; the
  // second, 12 to 13, starts just after it and must not be reported.
  Voeu(Eleve, PC_Eleve, 9, 10);
  Voeu(AutreEleve, PC_Eleve, 12, 13);
  EXPECT_EQ(DiagnostiquerConvoqueConseil(Base(), GCC_Eleve, Eleve, kTous, conseil),
            TypeDiagnosticsConseil{DIndisponible});
  // The pupil's unavailability is still there, but the question is about councils alone, so the
  // answer is empty.
  EXPECT_TRUE(DiagnostiquerConvoqueConseil(Base(), GCC_Eleve, Eleve, {DConseil}, conseil).Vide());
  EXPECT_TRUE(DiagnostiquerConvoqueConseil(Base(), GCC_Eleve, AutreEleve, kTous, conseil).Vide());
  // An unavailability of the pupil is not one of a responsible person of the same number.
  EXPECT_TRUE(DiagnostiquerConvoqueConseil(Base(), GCC_Responsable, Eleve, kTous, conseil).Vide());
}

TEST_F(DiagnostiquesConseils, UneSalleAvecUnCoursOrdinaireSurLeConseilEstGenee) {
  // Tuesday's first place: place 10 of the session, place 10 of the weekly grid.
  const uint32_t conseil = ConseilPlace(Classe3A, 10);
  // The course runs from week 1 to week 44, which includes the session's week 3, so it meets the
  // council on the Tuesday. The one at place 13 starts after the council's last place, 11.
  const uint32_t ordinaire = FEssai.NouveauCours(10, essai::SemainesBaseXiMrv(1, 44));
  FEssai.Lien(ordinaire, TypeGenreRessource::Salle, SalleS1);
  const uint32_t ailleurs = FEssai.NouveauCours(13, essai::SemainesBaseXiMrv(1, 44));
  const uint32_t autreSalle = FEssai.NouvelleSalle("S2");
  FEssai.Lien(ailleurs, TypeGenreRessource::Salle, autreSalle);
  EXPECT_EQ(DiagnostiquerRessourceConseil(Base(), TypeGenreRessource::Salle, SalleS1, kTous,
                                          conseil, false),
            TypeDiagnosticsConseil{DCoursGenant});
  // Same room and same clash, but DCoursGenant is not among the diagnostics asked.
  EXPECT_TRUE(DiagnostiquerRessourceConseil(Base(), TypeGenreRessource::Salle, SalleS1, {DConseil},
                                            conseil, false)
                  .Vide());
  EXPECT_TRUE(DiagnostiquerRessourceConseil(Base(), TypeGenreRessource::Salle, autreSalle, kTous,
                                            conseil, false)
                  .Vide());
}

TEST_F(DiagnostiquesConseils, UnConseilNonPlaceNeRepondRienEtNeGardeRien) {
  uint32_t conseil = 0;
  // The council is created without going through ConseilPlace, so no place is written on its
  // course and there is no moment at which a clash could be looked for.
  Conseils->CreerConseilMinimal(Session, Classe3A, 2, conseil);
  const size_t liens = LiensDuCours(conseil);
  EXPECT_TRUE(DiagnostiquerRessourceConseil(Base(), TypeGenreRessource::Professeur, Collegue, kTous,
                                            conseil, true)
                  .Vide());
  EXPECT_EQ(LiensDuCours(conseil), liens);
  // 4242 is the number of no council: both functions answer with an empty set and do not throw.
  EXPECT_TRUE(DiagnostiquerRessourceConseil(Base(), TypeGenreRessource::Professeur, Collegue, kTous,
                                            4242, true)
                  .Vide());
  EXPECT_TRUE(DiagnostiquerConvoqueConseil(Base(), GCC_Eleve, Eleve, kTous, 4242).Vide());
}

}  // namespace
}  // namespace calvane
