#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/viescolaire/TableMrv_LieuDossier.h"
#include "schooldata/viescolaire/TableMrv_ProgrammationPunition.h"
#include "schooldata/viescolaire/TableMrv_Punition.h"
#include "schooldata/viescolaire/TableMrv_ReportPunition.h"

namespace calvane {
namespace {

// Two places, two staff members and two teachers, created without reference
// checks; postponements and sessions are created through the checked path.
class ReportsEtSurveillants : public ::testing::Test {
 protected:
  ReportsEtSurveillants() {
    auto& lieux = TableDeBase<TXiLieuDossier>(*FBase);
    auto& personnels = TableDeBase<TXiPersonnel>(*FBase);
    auto& professeurs = TableDeBase<TXiProfesseur>(*FBase);
    for (uint32_t rang = 1; rang <= 2; ++rang) {
      TypeLieuDossier lieu = lieux.NouvelArticle();
      lieu.Ident = 10 + rang;
      lieu.Nom = "Salle " + std::to_string(rang);
      FLieux.push_back(lieux.TCustomXi::Creer(&lieu));
      TypePersonnel personnel = personnels.NouvelArticle();
      personnel.Ident = 20 + rang;
      personnel.Nom = "Surveillant " + std::to_string(rang);
      FPersonnels.push_back(personnels.TCustomXi::Creer(&personnel));
      TypeProfesseur professeur = professeurs.NouvelArticle();
      professeur.Ident = 30 + rang;
      professeur.Nom = "Professeur " + std::to_string(rang);
      FProfesseurs.push_back(professeurs.TCustomXi::Creer(&professeur));
    }
    TypePunition punition;
    punition.Ident = 1;
    FPunition = TableDeBase<TXiPunition>(*FBase).TCustomXi::Creer(&punition);
  }

  uint32_t Report(TDateTime ADate, uint32_t APlace, uint32_t ALieu, uint32_t APersonnel,
                  uint32_t AProfesseur) {
    TypeReportPunition report = FReports.NouvelArticle();
    report.DateReport = ADate;
    report.PlaceReport = APlace;
    report.NumeroLieuDossier = ALieu;
    report.NumeroPersonnelSurveillant = APersonnel;
    report.NumeroProfesseurSurveillant = AProfesseur;
    return FReports.Creer(report);
  }

  std::unique_ptr<TBaseXiMrv> FBase = CreerBaseXi<TBaseXiMrv>();
  TXiReportPunition& FReports = TableDeBase<TXiReportPunition>(*FBase);
  TXiProgrammationPunition& FSeances = TableDeBase<TXiProgrammationPunition>(*FBase);
  std::vector<uint32_t> FLieux;
  std::vector<uint32_t> FPersonnels;
  std::vector<uint32_t> FProfesseurs;
  uint32_t FPunition = 0;
};

// The three look-ups of postponements answer the rows of that value only; a
// postponement without place nor supervisor is found under 0.
TEST_F(ReportsEtSurveillants, ReportsParLieuEtSurveillant) {
  const uint32_t a = Report(45000, 1, FLieux[0], FPersonnels[0], 0);
  const uint32_t b = Report(45001, 2, FLieux[1], 0, FProfesseurs[0]);
  const uint32_t c = Report(45002, 3, FLieux[0], FPersonnels[1], FProfesseurs[0]);
  const uint32_t vide = Report(45003, 0, 0, 0, 0);
  ASSERT_NE(vide, 0u);
  const struct {
    const char* Nom;
    std::vector<uint32_t> Lus;
    std::vector<uint32_t> Attendus;
  } cas[] = {
      {"lieu 1", FReports.NumerosDeLieuDossier(FLieux[0]), {a, c}},
      {"lieu 2", FReports.NumerosDeLieuDossier(FLieux[1]), {b}},
      {"sans lieu", FReports.NumerosDeLieuDossier(0), {vide}},
      {"personnel 1", FReports.NumerosDePersonnelSurveillant(FPersonnels[0]), {a}},
      {"personnel 2", FReports.NumerosDePersonnelSurveillant(FPersonnels[1]), {c}},
      {"sans personnel", FReports.NumerosDePersonnelSurveillant(0), {b, vide}},
      {"professeur 1", FReports.NumerosDeProfesseurSurveillant(FProfesseurs[0]), {b, c}},
      {"professeur 2", FReports.NumerosDeProfesseurSurveillant(FProfesseurs[1]), {}},
      {"sans professeur", FReports.NumerosDeProfesseurSurveillant(0), {a, vide}},
  };
  for (const auto& un : cas) EXPECT_EQ(un.Lus, un.Attendus) << un.Nom;
}

// Place, staff member and teacher may each be 0, but never a row that does
// not exist.
TEST_F(ReportsEtSurveillants, ReferencesDuReport) {
  EXPECT_NE(Report(45000, 0, 0, 0, 0), 0u);
  EXPECT_ANY_THROW(Report(45000, 1, 99, 0, 0));
  EXPECT_ANY_THROW(Report(45000, 1, 0, 99, 0));
  EXPECT_ANY_THROW(Report(45000, 1, 0, 0, 99));
  EXPECT_EQ(FReports.NombreArticles(), 1u);
}

// The date index walks postponements by date, then by place within a day,
// whatever their creation order.
TEST_F(ReportsEtSurveillants, IndexParDateEtPlace) {
  const uint32_t tard = Report(45002, 1, 0, 0, 0);
  const uint32_t midi = Report(45001, 5, 0, 0, 0);
  const uint32_t matin = Report(45001, 2, 0, 0, 0);
  ASSERT_NE(FReports.IndexDate(), nullptr);
  EXPECT_EQ(FReports.IndexDate()->ListeNumeros().Items(), (std::vector<uint32_t>{matin, midi, tard}));
}

// The sessions' look-ups by place, supervisor and postponement.
TEST_F(ReportsEtSurveillants, SeancesParLieuSurveillantEtReport) {
  const uint32_t report = Report(45010, 1, 0, 0, 0);
  auto seance = [&](uint32_t ALieu, uint32_t APersonnel, uint32_t AProfesseur,
                    uint32_t AReport) {
    TypeProgrammationPunition article = FSeances.NouvelArticle();
    article.NumeroPunition = FPunition;
    article.NumeroLieuDossier = ALieu;
    article.NumeroPersonnelSurveillant = APersonnel;
    article.NumeroProfesseurSurveillant = AProfesseur;
    article.NumeroReportPunition = AReport;
    return FSeances.Creer(article);
  };
  const uint32_t a = seance(FLieux[0], FPersonnels[0], 0, 0);
  const uint32_t b = seance(FLieux[1], 0, FProfesseurs[1], report);
  const uint32_t c = seance(FLieux[0], 0, FProfesseurs[1], 0);
  const struct {
    const char* Nom;
    std::vector<uint32_t> Lus;
    std::vector<uint32_t> Attendus;
  } cas[] = {
      {"lieu 1", FSeances.NumerosDeLieuDossier(FLieux[0]), {a, c}},
      {"lieu 2", FSeances.NumerosDeLieuDossier(FLieux[1]), {b}},
      {"personnel 1", FSeances.NumerosDePersonnelSurveillant(FPersonnels[0]), {a}},
      {"personnel 2", FSeances.NumerosDePersonnelSurveillant(FPersonnels[1]), {}},
      {"professeur 2", FSeances.NumerosDeProfesseurSurveillant(FProfesseurs[1]), {b, c}},
      {"report", FSeances.NumerosDeReportPunition(report), {b}},
      {"sans report", FSeances.NumerosDeReportPunition(0), {a, c}},
  };
  for (const auto& un : cas) EXPECT_EQ(un.Lus, un.Attendus) << un.Nom;
  EXPECT_EQ(FSeances.LieuDExecution(b), FLieux[1]);
  EXPECT_EQ(FSeances.LieuDExecution(99), 0u);
  EXPECT_EQ(FSeances.PunitionDeProgrammation(c), FPunition);
  EXPECT_EQ(FSeances.PunitionDeProgrammation(99), 0u);
}

}  // namespace
}  // namespace calvane
