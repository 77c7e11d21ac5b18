/*
 * Tests the sessions in which a punishment is carried out and the postponements they can point to.
 * The fixture creates two punishments; tests then add sessions with Seance and postponements with
 * Report, and alter a stored session with Changer, which reads the row, edits the copy and writes
 * it back through the table. The checks concern the order of sessions, what counts as filled in,
 * dated, postponed or carried out, and who supervises.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/viescolaire/TableMrv_NaturePunition.h"
#include "schooldata/viescolaire/TableMrv_ProgrammationPunition.h"
#include "schooldata/viescolaire/TableMrv_Punition.h"
#include "schooldata/viescolaire/TableMrv_ReportPunition.h"

namespace calvane {
namespace {

// Two punishments, created without reference checks, and their sessions.
class SeancesPunition : public ::testing::Test {
 protected:
  // The members declared further down are built before this body runs, so the base is ready to
  // take the punishments.
  SeancesPunition() {
    auto& punitions = TableDeBase<TXiPunition>(*FBase);
    for (uint32_t rang = 1; rang <= 2; ++rang) {
      TypePunition punition;
      punition.Ident = rang;
      FPunitions.push_back(punitions.TCustomXi::Creer(&punition));
    }
  }

  // Goes through the table's own Creer, so a session of a missing punishment throws. A date or a
  // place of 0 means that it is not set.
  uint32_t Seance(uint32_t APunition, TDateTime ADate, uint32_t APlace) {
    TypeProgrammationPunition seance = FSeances.NouvelArticle();
    seance.NumeroPunition = APunition;
    seance.DateExecution = ADate;
    seance.PlaceExecution = APlace;
    return FSeances.Creer(seance);
  }

  // AChangement is a function pointer, so a lambda passed here cannot capture. Values reach it
  // through FReportVise, which is static and keeps its content from one test to the next: set it
  // before a change that reads it.
  void Changer(uint32_t ASeance, void (*AChangement)(TypeProgrammationPunition&)) {
    TypeProgrammationPunition seance = FSeances.Donnees(ASeance);
    AChangement(seance);
    FSeances.Modifier(ASeance, seance);
  }

  uint32_t Report(TDateTime ADate, uint32_t APlace) {
    TypeReportPunition report = FReports.NouvelArticle();
    report.DateReport = ADate;
    report.PlaceReport = APlace;
    return FReports.Creer(report);
  }

  // The postponement the changes below set (the change is a plain function).
  static inline uint32_t FReportVise = 0;

  std::unique_ptr<TBaseXiMrv> FBase = CreerBaseXi<TBaseXiMrv>();
  TXiProgrammationPunition& FSeances = TableDeBase<TXiProgrammationPunition>(*FBase);
  TXiReportPunition& FReports = TableDeBase<TXiReportPunition>(*FBase);
  std::vector<uint32_t> FPunitions;
};

TEST_F(SeancesPunition, PunitionRequise) {
  EXPECT_ANY_THROW(Seance(0, 0, 0));
  EXPECT_ANY_THROW(Seance(9, 0, 0));
  EXPECT_EQ(FSeances.NombreArticles(), 0u);
}

// Places are stored plus one: 1 is the first slot of the day, 0 none.
TEST_F(SeancesPunition, PlaceDuJour) {
  const uint32_t premiere = Seance(FPunitions[0], 45000, 1);
  const uint32_t sansPlace = Seance(FPunitions[0], 45001, 0);
  EXPECT_EQ(FSeances.PlaceDExecution(premiere), 0);
  EXPECT_EQ(FSeances.PlaceDExecution(sansPlace), -1);
  EXPECT_EQ(FSeances.PlaceDExecution(99), -1);
  EXPECT_TRUE(FSeances.EstDatee(premiere));
  EXPECT_FALSE(FSeances.EstDatee(99));
}

TEST_F(SeancesPunition, DureeSeuleNonRenseignee) {
  const uint32_t seance = Seance(FPunitions[0], 0, 0);
  // A duration alone does not fill in a session; adding a place does, even with the date still 0.
  // The two zeros at the end have different causes: the first punishment has no session left to
  // fill in, the second has no session at all.
  Changer(seance,
          [](TypeProgrammationPunition& ASeance) { ASeance.DureeExecution = TypeDuree(0.5); });
  EXPECT_FALSE(FSeances.EstRenseignee(seance));
  EXPECT_EQ(FSeances.PremiereSeanceNonRenseignee(FPunitions[0]), seance);
  Changer(seance, [](TypeProgrammationPunition& ASeance) { ASeance.PlaceExecution = 3; });
  EXPECT_TRUE(FSeances.EstRenseignee(seance));
  EXPECT_EQ(FSeances.PremiereSeanceNonRenseignee(FPunitions[0]), 0u);
  EXPECT_EQ(FSeances.PremiereSeanceNonRenseignee(FPunitions[1]), 0u);
}

// The sessions of a punishment come by date then place, whatever their order of creation.
TEST_F(SeancesPunition, SeancesDansLOrdreDesDates) {
  const uint32_t tard = Seance(FPunitions[0], 45010, 2);
  const uint32_t autre = Seance(FPunitions[1], 45000, 1);
  const uint32_t tot = Seance(FPunitions[0], 45010, 1);
  const uint32_t nonDatee = Seance(FPunitions[0], 0, 0);
  // As date and place the rows are (0, 0), (45010, 1) and (45010, 2): an undated session sorts
  // first, and equal dates are settled by the place.
  EXPECT_EQ(FSeances.NumerosDePunition(FPunitions[0]),
            (std::vector<uint32_t>{nonDatee, tot, tard}));
  EXPECT_EQ(FSeances.NumerosDePunition(FPunitions[1]), (std::vector<uint32_t>{autre}));
  EXPECT_EQ(FSeances.PremiereSeanceNonRenseignee(FPunitions[0]), nonDatee);
  EXPECT_EQ(FSeances.PunitionDeProgrammation(autre), FPunitions[1]);
}

TEST_F(SeancesPunition, SurveillantProfesseurPrioritaire) {
  const uint32_t seance = Seance(FPunitions[0], 45000, 1);
  using Paire = std::pair<uint32_t, TypeGenreIndividuAuteur>;
  // The parentheses keep the comma inside Paire from splitting the macro's arguments. The number
  // is 0 both for a session without supervisor and for a missing session; the kind tells the two
  // apart.
  EXPECT_EQ(FSeances.Surveillant(seance), (Paire{0, GIA_Personnel}));
  EXPECT_EQ(FSeances.Surveillant(99), (Paire{0, GIA_Administratif}));
  TypeProgrammationPunition article = FSeances.Donnees(seance);
  article.NumeroPersonnelSurveillant = 4;
  article.NumeroProfesseurSurveillant = 7;
  // No teacher 7 or staff member 4 is created in this test; the row is written with the Modifier
  // of TCustomXi, not with the one Changer uses.
  FSeances.TCustomXi::Modifier(seance, &article);
  EXPECT_EQ(FSeances.Surveillant(seance), (Paire{7, GIA_Professeur}));
  article.NumeroProfesseurSurveillant = 0;
  FSeances.TCustomXi::Modifier(seance, &article);
  EXPECT_EQ(FSeances.Surveillant(seance), (Paire{4, GIA_Personnel}));
}

TEST_F(SeancesPunition, ReportsEtRealisation) {
  const uint32_t report = Report(45020, 0);
  const uint32_t sansSeance = Report(45021, 0);
  const uint32_t premiere = Seance(FPunitions[0], 45000, 1);
  const uint32_t seconde = Seance(FPunitions[0], 45001, 1);
  FReportVise = report;
  Changer(premiere, [](TypeProgrammationPunition& ASeance) {
    ASeance.NumeroReportPunition = FReportVise;
    ASeance.Etat = TE_Oui;
  });
  Changer(seconde,
          [](TypeProgrammationPunition& ASeance) { ASeance.NumeroReportPunition = FReportVise; });
  // Both sessions point to this postponement, and the answer is the first one created.
  EXPECT_EQ(FSeances.ProgrammationDeReport(report), premiere);
  EXPECT_EQ(FSeances.ProgrammationDeReport(sansSeance), 0u);
  uint32_t lu = 9;
  EXPECT_TRUE(FSeances.ReportDeProgrammation(seconde, lu));
  EXPECT_EQ(lu, report);
  // For a missing session the output is reset to 0 rather than left at the number just read.
  EXPECT_FALSE(FSeances.ReportDeProgrammation(99, lu));
  EXPECT_EQ(lu, 0u);
  EXPECT_TRUE(FSeances.EstRealisee(premiere));
  EXPECT_FALSE(FSeances.EstRealisee(seconde));
  EXPECT_TRUE(FSeances.UneSeanceRealisee({seconde, premiere}));
  // Number 99 has no row and counts as not carried out, without throwing.
  EXPECT_FALSE(FSeances.UneSeanceRealisee({seconde, 99}));
}

// A session may only point to a postponement that exists.
TEST_F(SeancesPunition, ReportInexistantRefuse) {
  const uint32_t seance = Seance(FPunitions[0], 45000, 1);
  FReportVise = 7;
  EXPECT_ANY_THROW(Changer(seance, [](TypeProgrammationPunition& ASeance) {
    ASeance.NumeroReportPunition = FReportVise;
  }));
  // The refused change was made on a copy, so the stored session still points to no postponement.
  EXPECT_FALSE(FSeances.EstReportee(seance));
}

// Places of postponements are stored plus one, like those of sessions.
TEST_F(SeancesPunition, PlaceDeReport) {
  const uint32_t premiere = Report(45000, 1);
  const uint32_t sansPlace = Report(45000, 0);
  const uint32_t quatrieme = Report(45000, 4);
  EXPECT_EQ(FReports.PlaceDeReport(premiere), 0);
  EXPECT_EQ(FReports.PlaceDeReport(sansPlace), -1);
  EXPECT_EQ(FReports.PlaceDeReport(quatrieme), 3);
  EXPECT_EQ(FReports.PlaceDeReport(99), -1);
}

// Only detentions of a nature that may be scheduled count, once postponed or dated.
TEST_F(SeancesPunition, RetenueReporteeOuDatee) {
  auto& natures = TableDeBase<TXiNaturePunition>(*FBase);
  auto nature = [&](const char* ALibelle, TypeGenrePunition AGenre, bool AProgrammable) {
    TypeNaturePunition article = natures.NouvelArticle();
    article.Libelle = ALibelle;
    article.GenrePunition = AGenre;
    article.Programmable = AProgrammable;
    return natures.Creer(article);
  };
  auto punition = [&](uint32_t ANature) {
    TypePunition article;
    // Adding the nature keeps the Idents apart, with 100 for the punishment without nature, and
    // clear of the 1 and 2 given by the fixture.
    article.Ident = 100 + ANature;
    article.NumeroNaturePunition = ANature;
    return TableDeBase<TXiPunition>(*FBase).TCustomXi::Creer(&article);
  };
  const uint32_t retenue = punition(nature("Retenue du soir", GP_Retenues, true));
  const uint32_t retenueFigee = punition(nature("Retenue figée", GP_Retenues, false));
  const uint32_t tig = punition(nature("Travail", GP_TIG, true));
  const uint32_t sansNature = punition(0);
  const uint32_t report = Report(45030, 2);
  struct Cas {
    uint32_t Punition;
    TDateTime Date;
    bool Reportee;
    bool Attendu;
  };
  // One detention gets three sessions: dated, postponed and neither, which shows that either of
  // the two is enough. The other three punishments have both a date and a postponement and still
  // fail, through their nature or the lack of one.
  const Cas cas[] = {
      {retenue, 45000, false, true}, {retenue, 0, true, true},
      {retenue, 0, false, false},    {retenueFigee, 45000, true, false},
      {tig, 45000, true, false},     {sansNature, 45000, true, false},
  };
  for (const Cas& unCas : cas) {
    const uint32_t seance = Seance(unCas.Punition, unCas.Date, 0);
    if (unCas.Reportee) {
      FReportVise = report;
      Changer(seance, [](TypeProgrammationPunition& ASeance) {
        ASeance.NumeroReportPunition = FReportVise;
      });
    }
    EXPECT_EQ(FSeances.EstRetenueReporteeOuDatee(seance), unCas.Attendu)
        << unCas.Punition << " " << unCas.Date << " " << unCas.Reportee;
  }
  EXPECT_FALSE(FSeances.EstRetenueReporteeOuDatee(99));
  // The TIG may be scheduled but is no detention, which is why its session above does not count.
  EXPECT_TRUE(TableDeBase<TXiPunition>(*FBase).EstRetenueOuTIGProgrammable(tig));
  EXPECT_FALSE(TableDeBase<TXiPunition>(*FBase).EstRetenueProgrammable(tig));
  EXPECT_EQ(TableDeBase<TXiPunition>(*FBase).GenrePunition(sansNature), GP_Autre);
}

}  // namespace
}  // namespace calvane
