/*
 * Checks pupils' convocations and the events attached to them, with two fixtures. The first writes
 * rows through TCustomXi::Creer, so that the lists by pupil, dates, motive and author can be
 * tested with numbers that point to no row. The second creates rows through the tables' own Creer
 * in a base whose references are resolved, and checks what is refused. A test that expects a
 * refusal therefore belongs to the second fixture.
 */
#include <gtest/gtest.h>

#include <vector>

#include "schooldata/absences/TableMrv_Retard.h"
#include "schooldata/calendrier/MethodesCalendrier.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "schooldata/tests/tables/BaseTablesEssai.h"
#include "schooldata/viescolaire/TableMrv_ConvocationVieScolaire.h"
#include "schooldata/viescolaire/TableMrv_ConvocationVieScolaireEvenement.h"

namespace calvane {
namespace {

// Convocations of pupils 1 and 2 from Monday 6 to Friday 10 October 2025.
class ConvocationsVieScolaire : public ::testing::Test {
 protected:
  uint32_t Convocation(uint32_t AEleve, TDateTime ADate, bool AReglee = false,
                       TypeGenreIndividuAuteur AGenre = GIA_Administratif, uint32_t AIndividu = 0,
                       uint32_t AObjet = 0) {
    TypeConvocationVieScolaire convocation;
    convocation.NumeroEleve = AEleve;
    convocation.DTConvocation = ADate;
    convocation.EstReglee = AReglee;
    convocation.GenreIndividu = AGenre;
    convocation.NumeroIndividu = AIndividu;
    convocation.NumeroObjetDossier = AObjet;
    // Without the checks of the services: pupils, authors and motives are bare numbers here.
    convocation.Ident = ++FIdent;
    return FConvocations.TCustomXi::Creer(&convocation);
  }

  std::unique_ptr<essai::TBaseTablesEssai> FBase = essai::BaseAvecLignesSpeciales();
  TXiConvocationVieScolaire& FConvocations = FBase->Table<TXiConvocationVieScolaire>();
  // Midnight of the Monday; tests add whole days and fractions, so 14.0 / 24 is two in the
  // afternoon.
  const TDateTime FLundi = EncoderDate(2025, 10, 6);
  uint32_t FIdent = 0;
};

TEST_F(ConvocationsVieScolaire, APupilsConvocationsBetweenTwoDays) {
  const uint32_t lundiMatin = Convocation(1, FLundi + 8.0 / 24);
  const uint32_t mercredi = Convocation(1, FLundi + 2 + 14.0 / 24, true);
  const uint32_t vendrediSoir = Convocation(1, FLundi + 4 + 17.5 / 24);
  const uint32_t samedi = Convocation(1, FLundi + 5 + 9.0 / 24);
  Convocation(2, FLundi + 1 + 9.0 / 24);
  // Dated before all the others but created last. It tells the two possible orders apart in the
  // "from the day before" case, where it comes after lundiMatin: the list follows creation, not
  // date.
  const uint32_t veille = Convocation(1, FLundi - 1 + 18.0 / 24);
  const struct {
    const char* Nom;
    bool NonReglees;
    TDateTime Debut;
    TDateTime Fin;
    std::vector<uint32_t> Convocations;
  } cas[] = {
      // The first date's morning and the last date's evening are in.
      {"the week", false, FLundi, FLundi + 4, {lundiMatin, mercredi, vendrediSoir}},
      {"unsettled only", true, FLundi, FLundi + 4, {lundiMatin, vendrediSoir}},
      // Times on the bounds do not narrow the days.
      {"bounds with times",
       false,
       FLundi + 0.9,
       FLundi + 4 + 0.1,
       {lundiMatin, mercredi, vendrediSoir}},
      {"one day", false, FLundi + 2, FLundi + 2, {mercredi}},
      {"from the day before", false, FLundi - 1, FLundi, {lundiMatin, veille}},
      {"the weekend", false, FLundi + 5, FLundi + 6, {samedi}},
      {"a later week", false, FLundi + 7, FLundi + 11, {}},
  };
  for (const auto& un : cas)
    EXPECT_EQ(FConvocations.ConvocationsDEleveEntreDates(1, un.NonReglees, un.Debut, un.Fin),
              un.Convocations)
        << un.Nom;
}

TEST_F(ConvocationsVieScolaire, ByPupilMotiveAndStaffAuthor) {
  // Individual 7 appears under two kinds, so the number alone does not identify an author; the
  // search by staff member has to compare GenreIndividu as well.
  const uint32_t personnel = Convocation(1, FLundi, false, GIA_Personnel, 7, 3);
  const uint32_t professeur = Convocation(1, FLundi + 1, false, GIA_Professeur, 7, 3);
  const uint32_t administration = Convocation(2, FLundi + 2, false, GIA_Administratif, 0, 4);
  EXPECT_EQ(FConvocations.ConvocationsDEleve(1), (std::vector<uint32_t>{personnel, professeur}));
  EXPECT_EQ(FConvocations.ConvocationsDEleve(2), std::vector<uint32_t>{administration});
  EXPECT_TRUE(FConvocations.ConvocationsDEleve(3).empty());
  EXPECT_EQ(FConvocations.ConvocationsDObjetDossier(3),
            (std::vector<uint32_t>{personnel, professeur}));
  // A teacher of the same number is not that staff member.
  EXPECT_EQ(FConvocations.ConvocationsDePersonnel(7), std::vector<uint32_t>{personnel});
  // The administration's row has author number 0, but 0 names no staff member and must not match
  // it.
  EXPECT_TRUE(FConvocations.ConvocationsDePersonnel(0).empty());
}

// Convocations in a base made as the server makes it, whose by-kind references name their tables.
class ConvocationsDansBase : public ::testing::Test, public essai::TBaseXiMrvEssai {
 protected:
  uint32_t Convocation(uint32_t AEleve, TypeGenreIndividuAuteur AGenre = GIA_Administratif,
                       uint32_t AIndividu = 0) {
    TypeConvocationVieScolaire convocation = Table<TXiConvocationVieScolaire>().NouvelArticle();
    convocation.NumeroEleve = AEleve;
    convocation.DTConvocation = EncoderDate(2025, 10, 6) + 0.5;
    convocation.GenreIndividu = AGenre;
    convocation.NumeroIndividu = AIndividu;
    // This is the table's own Creer, which verifies the pupil and the author.
    return Table<TXiConvocationVieScolaire>().Creer(convocation);
  }
  uint32_t Evenement(uint32_t AConvocation, TypeGenreConvocationVieScolaire AGenre,
                     uint32_t ANumero) {
    auto& evenements = Table<TXiConvocationVieScolaireEvenement>();
    TypeConvocationVieScolaireEvenement ligne = evenements.NouvelArticle();
    ligne.NumeroConvocationVS = AConvocation;
    ligne.GenreConvocationVS = AGenre;
    // What this number refers to depends on the kind: the row of a lateness for CVS_Retard, and 0
    // for a behaviour, which has no row.
    ligne.NumeroGenreVS = ANumero;
    return evenements.Creer(ligne);
  }

  const uint32_t FMartin = NouvelEleve("Martin");
  const uint32_t FDurand = NouvelEleve("Durand");
};

TEST_F(ConvocationsDansBase, OneEventOfEachKindAndBehaviourPointsToNoRow) {
  auto& evenements = Table<TXiConvocationVieScolaireEvenement>();
  const uint32_t convocation = Convocation(FMartin);
  const uint32_t autreConvocation = Convocation(FDurand);
  TypeRetard retard;
  retard.Ident = 500;
  retard.NumeroEleve = FMartin;
  // The lateness is stored by the unchecked route, with its own Ident of 500. Events must use the
  // returned number.
  const uint32_t numeroRetard = Table<TXiRetard>().TCustomXi::Creer(&retard);
  const uint32_t comportement = Evenement(convocation, CVS_Comportement, 0);
  const uint32_t enRetard = Evenement(convocation, CVS_Retard, numeroRetard);
  // An event may appear once in a convocation, but the same lateness can be attached to another
  // convocation, as the next line does.
  EXPECT_ANY_THROW(Evenement(convocation, CVS_Retard, numeroRetard));
  const uint32_t autre = Evenement(autreConvocation, CVS_Retard, numeroRetard);
  // By kind: the lateness before the behaviour.
  EXPECT_EQ(evenements.EvenementsDeConvocation(convocation),
            (std::vector<uint32_t>{enRetard, comportement}));
  EXPECT_EQ(evenements.EvenementsDEvenement(numeroRetard, CVS_Retard),
            (std::vector<uint32_t>{enRetard, autre}));
  // The same number under another kind is a different event.
  EXPECT_TRUE(evenements.EvenementsDEvenement(numeroRetard, CVS_Absence).empty());
  // An event that is no row of its kind's table, or of no convocation, is refused.
  EXPECT_ANY_THROW(Evenement(autreConvocation, CVS_Punition, 77));
  EXPECT_ANY_THROW(Evenement(0, CVS_Absence, 0));
}

TEST_F(ConvocationsDansBase, TheAuthorIsARowOfItsKindsTable) {
  // Made by the administration: no author row.
  EXPECT_NE(Convocation(FMartin), 0u);
  // A staff author needs an existing row, and 40 has none; the first fixture stores such bare
  // numbers without complaint.
  EXPECT_ANY_THROW(Convocation(FMartin, GIA_Personnel, 40));
  EXPECT_ANY_THROW(Convocation(0));
}

}  // namespace
}  // namespace calvane
