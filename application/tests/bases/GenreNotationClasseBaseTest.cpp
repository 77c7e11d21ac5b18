// In a base the server makes, a class that changes its grading mode carries its pupils'
// enrolments and appraisals, its assessments' periods and its report cards from the periods of
// the old mode to those of the new one, through the base's own services.

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "application/tests/bases/SuppressionRessourcesBaseEssai.h"
#include "schooldata/classes/ServiceClasse.h"
#include "schooldata/notation/TableMrv_Appreciation.h"
#include "schooldata/notation/TableMrv_Devoir.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "schooldata/notation/TableMrv_RelationDevoirService.h"
#include "schooldata/notation/TableMrv_RelationEleveService.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationClasse.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationService.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/orientation/TableMrv_OrientationEleve.h"
#include "schooldata/releves/TableMrv_Bulletin.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {
namespace {

using TPosition = TypePeriodeNotationOfficielle;

// Sets up a class, a pupil and a graded service around six predefined periods, changes the class's
// grading mode through the class service and reads back where the rows ended up. A test sets the
// starting mode with ModeDeClasse, adds its rows, calls ModifierGenreNotation or its array form,
// then compares periods. An enrolment reaches its period through a service link, while an
// appraisal names the period directly. FPeriodes turns a position into a period number and FLiens
// turns that number into the service link, so both are filled before a test adds rows.
class GenreNotationClasseBase : public essai::TSuppressionRessourcesBase {
 protected:
  GenreNotationClasseBase() {
    // The terms end on 28 November and 6 March, the first semester on 23 January.
    auto& annee = ParametresDeBase<TParametresAnnee>(*FBase);
    // These dates decide where an assessment falls when the mode changes: 10 February 2026, used
    // further down, comes after 28 November and before 6 March, hence in the second term, and
    // after 23 January, hence in the second semester.
    annee.SetDateFinPeriodeNotation(PremierTrimestre, EncoderDate(2025, 11, 28));
    annee.SetDateFinPeriodeNotation(SecondTrimestre, EncoderDate(2026, 3, 6));
    annee.SetDateFinPeriodeNotation(PremierSemestre, EncoderDate(2026, 1, 23));
    struct Predefinie {
      TPosition Position;
      TypePeriodeDeNotation Infos;
    };
    // Each entry gives the mode, then a term and a semester. The one the mode does not use stays
    // at its first value, as Trimestre1 does for the second semester, so it means nothing without
    // the mode.
    const Predefinie predefinies[] = {
        {PremierTrimestre, {Trimestrielle, Trimestre1, Semestre1}},
        {SecondTrimestre, {Trimestrielle, Trimestre2, Semestre1}},
        {TroisiemeTrimestre, {Trimestrielle, Trimestre3, Semestre1}},
        {PremierSemestre, {Semestrielle, Trimestre1, Semestre1}},
        {SecondSemestre, {Semestrielle, Trimestre1, Semestre2}},
        {PeriodeContinue, {Annuelle, Trimestre1, Semestre1}},
    };
    auto& periodes = Table<TXiPeriodeNotation>();
    for (const Predefinie& predefinie : predefinies) {
      TypePeriodeNotation periode = periodes.NouvelArticle();
      periode.Ident = ++FIdent;
      periode.Libelle = "P" + std::to_string(predefinie.Position);
      periode.InfosPeriodeNotation = predefinie.Infos;
      const uint32_t numero = periodes.TCustomXi::Creer(&periode);
      periodes.DefinirPeriodePredefinie(numero, predefinie.Position);
      // The position is used directly as an index into an array of six, so the positions listed
      // above must have distinct values from 0 to 5.
      FPeriodes[predefinie.Position] = numero;
    }
    auto& bulletins = Table<TXiBulletin>();
    // Two report cards are needed to tell a reset from no change: a link made with FBulletinPropre
    // shows the standard card only if the mode change put it there.
    FBulletinStandard = Ligne<TXiBulletin>();
    bulletins.SetBulletinStandard(FBulletinStandard);
    FBulletinPropre = Ligne<TXiBulletin>();

    TypeService service = Table<TXiService>().NouvelArticle();
    service.Ident = ++FIdent;
    service.GenreService = GS_Matiere;
    service.NumeroClasse = FClasse;
    FService = Table<TXiService>().TCustomXi::Creer(&service);
    // The service is graded in every predefined period and over the year.
    FLienAnnuel = LienService(0);
    // Comes after the periods and FService are created, since LienService copies FService into the
    // link and the loop reads the period numbers. The map is keyed by period number, not by
    // position.
    for (const uint32_t periode : FPeriodes) FLiens[periode] = LienService(periode);
    FEleve = NouvelEleve();
    Membre(FEleve, TypeGenreRessource::Classe, FClasse);
    FClasses = FLocale->GetProxyParInterface<IServiceClasse>();
  }

  uint32_t LienService(uint32_t APeriode) {
    TypeRelationPeriodeNotationService lien =
        Table<TXiRelationPeriodeNotationService>().NouvelArticle();
    lien.Ident = ++FIdent;
    lien.NumeroService = FService;
    lien.NumeroPeriodeNotation = APeriode;
    // A rounding other than the default, so that a link reset to PasDArrondi can be told from one
    // left alone.
    lien.Arrondi = TypeArrondiNote::PointSuperieur;
    return Table<TXiRelationPeriodeNotationService>().TCustomXi::Creer(&lien);
  }
  // Writes the mode into the class row without going through the class service. It sets the
  // starting point of a test; the change under test is made by ModifierGenreNotation.
  void ModeDeClasse(TypeGenreNotation AGenre) {
    TypeClasse classe = Table<TXiClasse>().Donnees(FClasse);
    classe.GenreNotation = AGenre;
    Table<TXiClasse>().TCustomXi::Modifier(FClasse, &classe);
  }
  // The enrolment names the service's link for the period, not the period itself. Indexing FLiens
  // with an unknown period would add a 0 and give an enrolment without a link, so APosition must
  // be one of the six predefined positions. ABonus also lets a test recognise the enrolment after
  // the change.
  uint32_t Inscription(TPosition APosition, uint16_t ABonus) {
    TypeRelationEleveService inscription = Table<TXiRelationEleveService>().NouvelArticle();
    inscription.Ident = ++FIdent;
    inscription.NumeroEleve = FEleve;
    inscription.NumeroRelationPeriodeNotationService = FLiens[FPeriodes[APosition]];
    inscription.Bonus = ABonus;
    return Table<TXiRelationEleveService>().TCustomXi::Creer(&inscription);
  }
  uint32_t Appreciation(TPosition APosition, const std::string& ATexte) {
    TypeAppreciation appreciation = Table<TXiAppreciation>().NouvelArticle();
    appreciation.Ident = ++FIdent;
    appreciation.NumeroEleve = FEleve;
    appreciation.NumeroClasse = FClasse;
    appreciation.NumeroService = FService;
    appreciation.NumeroPeriodeNotation = FPeriodes[APosition];
    // With the rank fixed, appraisals written for different periods share pupil, class, service
    // and rank. Moving one into a period that already has one makes them collide, which the test
    // going to the year relies on.
    appreciation.Rang = 1;
    appreciation.Intitule = ATexte;
    return Table<TXiAppreciation>().TCustomXi::Creer(&appreciation);
  }
  // The pupil's enrolments as (period, bonus), in period order.
  std::multimap<uint32_t, uint16_t> Inscriptions() {
    // A multimap keeps two enrolments of the same period, so a doubled one fails the comparison
    // instead of being hidden under its key.
    std::multimap<uint32_t, uint16_t> resultat;
    auto& inscriptions = Table<TXiRelationEleveService>();
    for (const uint32_t numero : inscriptions.ListerRelationsDeLEleve(FEleve)) {
      const TypeRelationEleveService& ligne = inscriptions.Donnees(numero);
      resultat.emplace(Table<TXiRelationPeriodeNotationService>()
                           .Donnees(ligne.NumeroRelationPeriodeNotationService)
                           .NumeroPeriodeNotation,
                       ligne.Bonus);
    }
    return resultat;
  }
  uint32_t PeriodeDAppreciation(uint32_t AAppreciation) {
    return Table<TXiAppreciation>().Donnees(AAppreciation).NumeroPeriodeNotation;
  }

  std::array<uint32_t, 6> FPeriodes{};
  std::map<uint32_t, uint32_t> FLiens;
  // FLienAnnuel is the service link with period 0. It is not in FLiens and is distinct from the
  // link of PeriodeContinue, which is.
  uint32_t FService = 0, FLienAnnuel = 0, FEleve = 0;
  uint32_t FBulletinStandard = 0, FBulletinPropre = 0;
  TRef<IServiceClasse> FClasses;
};

// The first term goes to the first semester and the second term to the second. The third has no
// counterpart: its enrolment is removed, but its appraisal stays on the third term.
TEST_F(GenreNotationClasseBase, TermsToSemestersMoveTheFirstTwoTermsAndDropTheThird) {
  ModeDeClasse(Trimestrielle);
  for (const TPosition terme : {PremierTrimestre, SecondTrimestre, TroisiemeTrimestre})
    ASSERT_NE(Inscription(terme, 3), 0u);
  const uint32_t troisieme = Appreciation(TroisiemeTrimestre, "Bon trimestre");
  const uint32_t premier = Appreciation(PremierTrimestre, "Début prometteur");

  FClasses->ModifierGenreNotation(FClasse, Semestrielle);
  EXPECT_EQ(Table<TXiClasse>().Donnees(FClasse).GenreNotation, Semestrielle);
  // Three enrolments become two. They share the bonus 3, so this checks the periods and the count,
  // not which term each remaining enrolment came from.
  const std::multimap<uint32_t, uint16_t> attendu = {{FPeriodes[PremierSemestre], 3},
                                                     {FPeriodes[SecondSemestre], 3}};
  EXPECT_EQ(Inscriptions(), attendu);
  EXPECT_EQ(PeriodeDAppreciation(troisieme), FPeriodes[TroisiemeTrimestre]) << "no target: stays";
  EXPECT_EQ(PeriodeDAppreciation(premier), FPeriodes[PremierSemestre]);
}

// One enrolment becomes three, and the bonus is repeated rather than shared out: 512 in the year
// gives 512 in each term.
TEST_F(GenreNotationClasseBase, YearToTermsSpreadsTheEnrolmentOverThreeTermsWithItsBonus) {
  ModeDeClasse(Annuelle);
  ASSERT_NE(Inscription(PeriodeContinue, 512), 0u);
  FClasses->ModifierGenreNotation(FClasse, Trimestrielle);
  const std::multimap<uint32_t, uint16_t> attendu = {{FPeriodes[PremierTrimestre], 512},
                                                     {FPeriodes[SecondTrimestre], 512},
                                                     {FPeriodes[TroisiemeTrimestre], 512}};
  EXPECT_EQ(Inscriptions(), attendu);
}

// Going to the year: the first semester's appraisal replaces the one of the same rank already
// there, the second's stays; wishes of the dropped terms go, others stay; the class's links of
// the dropped periods take the standard report card, every link rounds by default, and the
// service's year-long link too.
TEST_F(GenreNotationClasseBase, SemestersToYearReplaceTheYearsAppraisalAndResetTheReportCards) {
  ModeDeClasse(Semestrielle);
  ASSERT_NE(Inscription(PremierSemestre, 1), 0u);
  ASSERT_NE(Inscription(SecondSemestre, 2), 0u);
  // The three appraisals share rank 1. The year's sits where the first semester's is going, so it
  // is deleted, and premier keeps its own number and text in the new period.
  const uint32_t annuelle = Appreciation(PeriodeContinue, "Ancienne");
  const uint32_t premier = Appreciation(PremierSemestre, "Semestre 1");
  const uint32_t second = Appreciation(SecondSemestre, "Semestre 2");
  std::map<TypeGenreOrientation, uint32_t> voeux;
  for (const TypeGenreOrientation genre :
       {CO_DemandeFamilleT2, CO_AvisConseil, CO_DecisionConseil}) {
    TypeOrientationEleve voeu = Table<TXiOrientationEleve>().NouvelArticle();
    voeu.Ident = ++FIdent;
    voeu.NumeroEleve = FEleve;
    voeu.GenreOrientation = genre;
    voeux[genre] = Table<TXiOrientationEleve>().TCustomXi::Creer(&voeu);
    ASSERT_NE(voeux[genre], 0u);
  }
  std::map<uint32_t, uint32_t> liensClasse;
  // Links are made for the six periods, terms included, although the class is in semesters: the
  // reset is expected on the periods of both other modes, not just on those being left.
  for (const uint32_t periode : FPeriodes) {
    TypeRelationPeriodeNotationClasse lien =
        Table<TXiRelationPeriodeNotationClasse>().NouvelArticle();
    lien.Ident = ++FIdent;
    lien.NumeroClasse = FClasse;
    lien.NumeroPeriodeNotation = periode;
    lien.NumeroBulletin = FBulletinPropre;
    lien.Arrondi = static_cast<uint8_t>(TypeArrondiNote::PointSuperieur);
    liensClasse[periode] = Table<TXiRelationPeriodeNotationClasse>().TCustomXi::Creer(&lien);
    ASSERT_NE(liensClasse[periode], 0u);
  }

  FClasses->ModifierGenreNotation(FClasse, Annuelle);
  // The bonuses 1 and 2 tell the semesters apart: what remains in the year is the first semester's
  // enrolment, and the second's is gone.
  const std::multimap<uint32_t, uint16_t> attendu = {{FPeriodes[PeriodeContinue], 1}};
  EXPECT_EQ(Inscriptions(), attendu);
  EXPECT_FALSE(Table<TXiAppreciation>().ArticleExiste(annuelle));
  EXPECT_EQ(PeriodeDAppreciation(premier), FPeriodes[PeriodeContinue]);
  EXPECT_EQ(Table<TXiAppreciation>().Donnees(premier).Intitule, "Semestre 1");
  EXPECT_EQ(PeriodeDAppreciation(second), FPeriodes[SecondSemestre]);
  EXPECT_FALSE(Table<TXiOrientationEleve>().ArticleExiste(voeux[CO_DemandeFamilleT2]));
  EXPECT_FALSE(Table<TXiOrientationEleve>().ArticleExiste(voeux[CO_AvisConseil]));
  EXPECT_TRUE(Table<TXiOrientationEleve>().ArticleExiste(voeux[CO_DecisionConseil]));
  auto& liens = Table<TXiRelationPeriodeNotationClasse>();
  for (const auto& [periode, lien] : liensClasse) {
    const TypeRelationPeriodeNotationClasse& ligne = liens.Donnees(lien);
    // Of the six links, the year's alone keeps FBulletinPropre; the other five take the standard
    // card. The rounding is expected at 0 on all six, the year's included.
    const bool annee = periode == FPeriodes[PeriodeContinue];
    EXPECT_EQ(ligne.NumeroBulletin, annee ? FBulletinPropre : FBulletinStandard) << periode;
    EXPECT_EQ(ligne.Arrondi, 0u) << periode;
  }
  auto& liensService = Table<TXiRelationPeriodeNotationService>();
  EXPECT_EQ(liensService.Donnees(FLienAnnuel).Arrondi, TypeArrondiNote::PasDArrondi);
  // The contrast with the line above: the service's year-long link loses its rounding, while its
  // link for the first semester keeps the one the fixture gave it.
  EXPECT_EQ(liensService.Donnees(FLiens[FPeriodes[PremierSemestre]]).Arrondi,
            TypeArrondiNote::PointSuperieur);
}

// An assessment of the second semester dated in February goes to the second term, which holds
// its date; one counted mainly in a period of no mode keeps it, and its secondary period of the
// old mode follows the same rule.
TEST_F(GenreNotationClasseBase, AnAssessmentTakesThePeriodOfTheNewModeHoldingItsDate) {
  ModeDeClasse(Semestrielle);
  // Created without DefinirPeriodePredefinie, so it has no predefined position and is absent from
  // FPeriodes; the mode change has nothing to map it to and must leave it in place.
  TypePeriodeNotation blanc = Table<TXiPeriodeNotation>().NouvelArticle();
  blanc.Ident = ++FIdent;
  blanc.Libelle = "Brevet blanc";
  const uint32_t brevetBlanc = Table<TXiPeriodeNotation>().TCustomXi::Creer(&blanc);
  ASSERT_NE(brevetBlanc, 0u);
  // Each call makes a new assessment with the same date and returns the number of its service
  // link. The periods are held by the link and the date by the assessment, so finding the new
  // period takes both rows.
  const auto lienDevoir = [&](uint32_t APrincipale, uint32_t ASecondaire) {
    TypeDevoir devoir = Table<TXiDevoir>().NouvelArticle();
    devoir.Ident = ++FIdent;
    devoir.NumeroService = FService;
    devoir.DateDevoir = EncoderDate(2026, 2, 10);
    TypeRelationDevoirService lien = Table<TXiRelationDevoirService>().NouvelArticle();
    lien.Ident = ++FIdent;
    lien.NumeroDevoir = Table<TXiDevoir>().TCustomXi::Creer(&devoir);
    lien.NumeroService = FService;
    lien.NumeroPeriodeNotationPrincipale = APrincipale;
    lien.NumeroPeriodeNotationSecondaire = ASecondaire;
    return Table<TXiRelationDevoirService>().TCustomXi::Creer(&lien);
  };
  // Here 0 means no secondary period, and it must still be 0 afterwards: the change replaces a
  // period of the old mode but does not fill in a missing one.
  const uint32_t semestriel = lienDevoir(FPeriodes[SecondSemestre], 0);
  const uint32_t blancEtSemestre = lienDevoir(brevetBlanc, FPeriodes[SecondSemestre]);
  ASSERT_NE(semestriel, 0u);
  ASSERT_NE(blancEtSemestre, 0u);

  FClasses->ModifierGenreNotation(FClasse, Trimestrielle);
  auto& liens = Table<TXiRelationDevoirService>();
  EXPECT_EQ(liens.Donnees(semestriel).NumeroPeriodeNotationPrincipale, FPeriodes[SecondTrimestre]);
  EXPECT_EQ(liens.Donnees(semestriel).NumeroPeriodeNotationSecondaire, 0u);
  // The two periods of one link are treated separately: the main one, outside the modes, stays,
  // while the secondary one goes from the second semester to the second term.
  EXPECT_EQ(liens.Donnees(blancEtSemestre).NumeroPeriodeNotationPrincipale, brevetBlanc);
  EXPECT_EQ(liens.Donnees(blancEtSemestre).NumeroPeriodeNotationSecondaire,
            FPeriodes[SecondTrimestre]);
}

// Setting the mode the class has moves nothing; an array reports the class it could not
// change and changes the others.
TEST_F(GenreNotationClasseBase, TheSameModeMovesNothingAndAnArrayGoesOnPastAMissingClass) {
  ModeDeClasse(Trimestrielle);
  // A third-term enrolment serves as witness for both calls: it would be dropped by a change to
  // semesters, so it must survive the call that sets the same mode and be gone after the array
  // call.
  const uint32_t inscription = Inscription(TroisiemeTrimestre, 4);
  ASSERT_NE(inscription, 0u);
  FClasses->ModifierGenreNotation(FClasse, Trimestrielle);
  EXPECT_TRUE(Table<TXiRelationEleveService>().ArticleExiste(inscription));

  // The missing class 4242 stands first, so FClasse changes only if the run goes on after the
  // failure, as OOT_ContinuerSiErreur asks. The failure comes back in the result rather than as an
  // exception.
  const TRef<IResultat> resultat =
      FClasses->ModifierGenreNotationTableau({4242, FClasse}, Semestrielle, OOT_ContinuerSiErreur);
  EXPECT_EQ(Table<TXiClasse>().Donnees(FClasse).GenreNotation, Semestrielle);
  EXPECT_FALSE(Table<TXiRelationEleveService>().ArticleExiste(inscription));
  EXPECT_EQ(ArticlesEnErreurDeResultat(resultat), std::vector<uint32_t>{4242});
}

}  // namespace
}  // namespace calvane
