// A pupil's delegate status: dropping it takes the pupil's council unavailabilities away and
// keeps the others'; a pupil that is no delegate is left alone; a delegate's council
// convocations go through the councils' convocation service, the others' stay.

#include <gtest/gtest.h>

#include <vector>

#include "schooldata/viescolaire/TableMrv_ConvocationConseil.h"
#include "schooldata/viescolaire/TableMrv_IndisponibiliteParticipantConseil.h"
#include "services/conseils/ImplServiceMrv_ConvocationConseil.h"
#include "services/structure/ImplServiceMrv_IndisponibiliteParticipantConseil.h"
#include "services/tests/structure/ClassesEssai.h"

namespace calvane {
namespace {

class DelegueEleve : public essai::TClassesEssai {
 protected:
  DelegueEleve() {
    TServiceInvocable::CreerService<TServiceIndisponibiliteParticipantConseil>(FListe, *FImage.Ruz,
                                                                               *FEssai.FBase);
    FDelegue = FEssai.NouvelEleve("MARTIN");
    FAutre = FEssai.NouvelEleve("DURAND");
    FEleves->ModifierEstDelegue(FDelegue, true);
    FIndisponible = Indisponibilite(PC_Eleve, FDelegue);
    FAutreIndisponible = Indisponibilite(PC_Eleve, FAutre);
    FProfesseurIndisponible = Indisponibilite(PC_Professeur, FDelegue);
    for (const uint32_t numero : {FIndisponible, FAutreIndisponible, FProfesseurIndisponible})
      EXPECT_NE(numero, 0u);
  }
  uint32_t Indisponibilite(TypeParticipantConseil AGenre, uint32_t AParticipant) {
    TypeIndisponibiliteParticipantConseil ligne;
    ligne.GenreParticipant = AGenre;
    ligne.NumeroParticipant = AParticipant;
    ligne.Ident = Indisponibilites().NouvelIdent();
    // Written without its session, as an unavailability the removal must still find.
    return Indisponibilites().TCustomXi::Creer(&ligne);
  }
  TXiIndisponibiliteParticipantConseil& Indisponibilites() {
    return FEssai.Table<TXiIndisponibiliteParticipantConseil>();
  }
  bool EstDelegue(uint32_t AEleve) { return FEssai.Table<TXiEleve>().Donnees(AEleve).EstDelegue; }

  uint32_t FDelegue = 0, FAutre = 0;
  uint32_t FIndisponible = 0, FAutreIndisponible = 0, FProfesseurIndisponible = 0;
};

TEST_F(DelegueEleve, ADelegateLeavesItsUnavailabilitiesOnly) {
  FEleves->ChangerStatutDelegue(FDelegue, false, false, 1.0);
  EXPECT_FALSE(EstDelegue(FDelegue));
  EXPECT_FALSE(Indisponibilites().ArticleExiste(FIndisponible));
  EXPECT_TRUE(Indisponibilites().ArticleExiste(FAutreIndisponible));
  EXPECT_TRUE(Indisponibilites().ArticleExiste(FProfesseurIndisponible))
      << "a teacher of the same number is another participant";
}

TEST_F(DelegueEleve, APupilThatIsNoDelegateIsLeftAlone) {
  FEleves->ChangerStatutDelegueTableau({FAutre}, false, false, 1.0, OOT_AnnulerSiErreur);
  EXPECT_TRUE(Indisponibilites().ArticleExiste(FAutreIndisponible));
  FEleves->ChangerStatutDelegue(FAutre, true, false, 1.0);
  EXPECT_TRUE(EstDelegue(FAutre));
  EXPECT_TRUE(Indisponibilites().ArticleExiste(FAutreIndisponible)) << "becoming one removes none";
}

TEST_F(DelegueEleve, ADelegateLeavesHisCouncilConvocationsOnly) {
  TServiceInvocable::CreerService<TServiceConvocationConseil>(FListe, *FImage.Ruz, *FEssai.FBase);
  auto& convocations = FEssai.Table<TXiConvocationConseil>();
  const auto convoquer = [&](TypeGenreConvocationConseil AGenre, uint32_t AConvoque) {
    TypeConvocationConseil convocation;
    convocation.GenreConvoque = AGenre;
    convocation.NumeroConvoque = AConvoque;
    convocation.Ident = convocations.NouvelIdent();
    return convocations.TCustomXi::Creer(&convocation);
  };
  const uint32_t sienne = convoquer(GCC_Eleve, FDelegue);
  const uint32_t autre = convoquer(GCC_Eleve, FAutre);
  const uint32_t responsable = convoquer(GCC_Responsable, FDelegue);
  FEleves->ChangerStatutDelegue(FDelegue, false, false, 1.0);
  EXPECT_FALSE(EstDelegue(FDelegue));
  EXPECT_FALSE(convocations.ArticleExiste(sienne));
  EXPECT_TRUE(convocations.ArticleExiste(autre));
  EXPECT_TRUE(convocations.ArticleExiste(responsable))
      << "a guardian of the same number is another person";
  EXPECT_FALSE(Indisponibilites().ArticleExiste(FIndisponible));
}

}  // namespace
}  // namespace calvane
