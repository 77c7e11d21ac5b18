// A pupil's delegate status: dropping it takes the pupil's council unavailabilities away and
// keeps the others'; a pupil that is no delegate is left alone; a delegate's council
// convocations go through the councils' convocation service, the others' stay; asked to stay in
// former councils, he keeps those of sessions over before the reference date, the present when
// the reference is 1.0.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/temps/CustomTime.h"
#include "schooldata/viescolaire/TableMrv_ConseilDeClasse.h"
#include "schooldata/viescolaire/TableMrv_ConvocationConseil.h"
#include "schooldata/viescolaire/TableMrv_IndisponibiliteParticipantConseil.h"
#include "schooldata/viescolaire/TableMrv_SessionConseil.h"
#include "services/conseils/ImplServiceMrv_ConvocationConseil.h"
#include "services/structure/ImplServiceMrv_IndisponibiliteParticipantConseil.h"
#include "services/tests/structure/ClassesEssai.h"

namespace calvane {
namespace {

// Takes delegate status from a pupil, or gives it, and checks which unavailabilities and council
// convocations survive. The constructor leaves one delegate, one pupil who is none, and three
// unavailabilities: one for each pupil and one for a teacher who bears the delegate's number. Rows
// are written straight into their tables, the change is made through FEleves, and the outcome is
// read with ArticleExiste. The tests that deal with convocations first register the convocation
// service in FListe.
class DelegueEleve : public essai::TClassesEssai {
 protected:
  DelegueEleve() {
    TServiceInvocable::CreerService<TServiceIndisponibiliteParticipantConseil>(FListe, *FImage.Ruz,
                                                                               *FEssai.FBase);
    FDelegue = FEssai.NouvelEleve("MARTIN");
    FAutre = FEssai.NouvelEleve("DURAND");
    // The status has to be set here: a pupil that is no delegate is left alone, so the removal
    // tests would find every row still in place.
    FEleves->ModifierEstDelegue(FDelegue, true);
    FIndisponible = Indisponibilite(PC_Eleve, FDelegue);
    FAutreIndisponible = Indisponibilite(PC_Eleve, FAutre);
    // Same number as the delegate but another kind of participant; a removal that matched on the
    // number alone would take this row too.
    FProfesseurIndisponible = Indisponibilite(PC_Professeur, FDelegue);
    // A row that was never written would let the later checks that it is gone pass for nothing.
    // EXPECT is used because the fatal ASSERT macros cannot be used in a constructor.
    for (const uint32_t numero : {FIndisponible, FAutreIndisponible, FProfesseurIndisponible})
      EXPECT_NE(numero, 0u);
  }
  // Writes an unavailability and returns its number. The qualified call runs the base class's
  // Creer whatever the derived table declares under that name, and the Ident is filled in by hand
  // beforehand.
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
  // The status asked for is the one the pupil already has. The removal therefore hangs on leaving
  // the status, not on the value false being passed.
  FEleves->ChangerStatutDelegueTableau({FAutre}, false, false, 1.0, OOT_AnnulerSiErreur);
  EXPECT_TRUE(Indisponibilites().ArticleExiste(FAutreIndisponible));
  FEleves->ChangerStatutDelegue(FAutre, true, false, 1.0);
  EXPECT_TRUE(EstDelegue(FAutre));
  EXPECT_TRUE(Indisponibilites().ArticleExiste(FAutreIndisponible)) << "becoming one removes none";
}

TEST_F(DelegueEleve, ADelegateLeavesHisCouncilConvocationsOnly) {
  TServiceInvocable::CreerService<TServiceConvocationConseil>(FListe, *FImage.Ruz, *FEssai.FBase);
  auto& convocations = FEssai.Table<TXiConvocationConseil>();
  // Writes a convocation that names no council, and returns its number; only the kind and the
  // number of the person tell the three rows below apart.
  const auto convoquer = [&](TypeGenreConvocationConseil AGenre, uint32_t AConvoque) {
    TypeConvocationConseil convocation;
    convocation.GenreConvoque = AGenre;
    convocation.NumeroConvoque = AConvoque;
    convocation.Ident = convocations.NouvelIdent();
    return convocations.TCustomXi::Creer(&convocation);
  };
  const uint32_t sienne = convoquer(GCC_Eleve, FDelegue);
  const uint32_t autre = convoquer(GCC_Eleve, FAutre);
  // Bears the delegate's number under the guardian kind, so the removal has to compare both fields
  // to spare it.
  const uint32_t responsable = convoquer(GCC_Responsable, FDelegue);
  FEleves->ChangerStatutDelegue(FDelegue, false, false, 1.0);
  EXPECT_FALSE(EstDelegue(FDelegue));
  EXPECT_FALSE(convocations.ArticleExiste(sienne));
  EXPECT_TRUE(convocations.ArticleExiste(autre));
  EXPECT_TRUE(convocations.ArticleExiste(responsable))
      << "a guardian of the same number is another person";
  EXPECT_FALSE(Indisponibilites().ArticleExiste(FIndisponible));
}

TEST_F(DelegueEleve, AskedToStayInFormerCouncilsADelegateKeepsThoseOfSessionsOverBeforeTheDate) {
  TServiceInvocable::CreerService<TServiceConvocationConseil>(FListe, *FImage.Ruz, *FEssai.FBase);
  auto& sessions = FEssai.Table<TXiSessionConseil>();
  auto& conseils = FEssai.Table<TXiConseilDeClasse>();
  auto& convocations = FEssai.Table<TXiConvocationConseil>();
  // A council of a session from ADebut to AFin, and the delegate's convocation to it.
  const auto convocation = [&](TDateTime ADebut, TDateTime AFin) {
    // Each call makes a session, a council and a course of its own, so the fate of a convocation
    // depends on its own dates alone. The rows are made in the order of their references: the
    // session's number goes into the council, and the council's into the convocation.
    TypeSessionConseil session;
    session.Ident = sessions.NouvelIdent();
    // The identifier in the label gives each session a different name.
    session.Libelle = "Session " + std::to_string(session.Ident);
    session.DateDebut = ADebut;
    session.DateFin = AFin;
    TypeConseilDeClasse conseil;
    conseil.Ident = conseils.NouvelIdent();
    conseil.NumeroSession = sessions.TCustomXi::Creer(&session);
    // A council is held over a course of its own.
    conseil.NumeroCours = FEssai.NouveauCours(0, TypeDomaine());
    TypeConvocationConseil ligne;
    ligne.Ident = convocations.NouvelIdent();
    ligne.NumeroConseil = conseils.TCustomXi::Creer(&conseil);
    // Without its council the convocation would lead to no session, and there would be no end date
    // to compare with the reference.
    EXPECT_NE(ligne.NumeroConseil, 0u);
    ligne.GenreConvoque = GCC_Eleve;
    ligne.NumeroConvoque = FDelegue;
    return convocations.TCustomXi::Creer(&ligne);
  };
  const TDateTime reference = EncoderDate(2026, 2, 1);
  const uint32_t decembre = convocation(EncoderDate(2025, 12, 1), EncoderDate(2025, 12, 12));
  // Ends exactly on the reference date, 1 February, to fix the boundary: the session's end must be
  // strictly before the reference for the convocation to be kept. December's ends on the 12th and
  // passes; March's has not begun.
  const uint32_t enCours = convocation(EncoderDate(2026, 1, 26), reference);
  const uint32_t mars = convocation(EncoderDate(2026, 3, 9), EncoderDate(2026, 3, 20));
  FEleves->ChangerStatutDelegue(FDelegue, false, true, reference);
  EXPECT_FALSE(EstDelegue(FDelegue));
  EXPECT_TRUE(convocations.ArticleExiste(decembre));
  EXPECT_FALSE(convocations.ArticleExiste(enCours)) << "a session ending on the date is not over";
  EXPECT_FALSE(convocations.ArticleExiste(mars));
  EXPECT_FALSE(Indisponibilites().ArticleExiste(FIndisponible)) << "unavailabilities all go";

  // The reference 1.0 is the present: a session over by now keeps its convocation.
  const uint32_t passee = convocation(EncoderDate(2026, 2, 2), EncoderDate(2026, 2, 13));
  const uint32_t future = convocation(EncoderDate(2026, 5, 4), EncoderDate(2026, 5, 15));
  // Fixes the present at noon on 1 April 2026, 0.5 being half a day, so the result does not depend
  // on the day the test runs. The session ended on 13 February is over by then and the one of May
  // is not.
  FEleves->SetMaintenant([] { return EncoderDate(2026, 4, 1) + 0.5; });
  // Called directly because the pupil has already lost the status, and changing it again would
  // leave him alone.
  FEleves->EnleverContraintesDelegue(FDelegue, true, 1.0);
  EXPECT_TRUE(convocations.ArticleExiste(passee));
  EXPECT_FALSE(convocations.ArticleExiste(future));
  EXPECT_TRUE(convocations.ArticleExiste(decembre));

  // Same pupil and same reference, with the request to stay withdrawn: the two convocations that
  // had just survived, December's and February's, go as well.
  FEleves->EnleverContraintesDelegue(FDelegue, false, 1.0);
  EXPECT_FALSE(convocations.ArticleExiste(decembre)) << "not asked, every convocation goes";
  EXPECT_FALSE(convocations.ArticleExiste(passee));
}

}  // namespace
}  // namespace calvane
