// Grading periods: a new period takes only the position of its own kind, is attached once to
// every class, and is made with its class links or not at all; the end of a period never
// comes before its start; a deleted period takes its class links with it, or nothing at all.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "schooldata/notation/TableMrv_RelationPeriodeNotationClasse.h"
#include "schooldata/releves/TableMrv_Bulletin.h"
#include "schooldata/stages/TableMrv_RelationStagePeriodeNotation.h"
#include "schooldata/tests/base/CreerSansControle.h"
#include "services/structure/ImplServiceMrv_PeriodeNotation.h"
#include "services/tests/structure/ClassesEssai.h"
#include "services/tests/structure/EmplacementsEssai.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/tables/notation/ServiceRelationPeriodeNotationClasse.h"
#include "storage/tables/stages/ServiceRelationStagePeriodeNotation.h"
#include "transport/client/ProxyServiceLocal.h"

namespace calvane {
namespace {

// The class-period links made and deleted on the table, each call noted; the class Refusee is
// refused, the first link made also links the class AussiPour, and the link LienRefuse cannot
// be deleted.
class TLiensPeriodesClassesEssai : public TServiceMorvex,
                                   public TServiceRelationPeriodeNotationClasseNonApplicable {
  CALVANE_CLASSE(TLiensPeriodesClassesEssai, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceRelationPeriodeNotationClasse)

 public:
  using TServiceMorvex::TServiceMorvex;
  void Creer(uint32_t ANumeroPeriodeNotation, uint32_t ANumeroClasse,
             uint32_t& ANumeroCree) override {
    Appels.push_back(ANumeroClasse);
    if (ANumeroClasse == Refusee) throw EExceptionArticleInexistant(nullptr, ANumeroClasse);
    auto& liens = TableDeBase<TXiRelationPeriodeNotationClasse>(Base());
    TypeRelationPeriodeNotationClasse lien = liens.NouvelArticle();
    lien.NumeroClasse = ANumeroClasse;
    lien.NumeroPeriodeNotation = ANumeroPeriodeNotation;
    ANumeroCree = liens.Creer(lien);
    if (AussiPour == 0) return;
    lien.NumeroClasse = std::exchange(AussiPour, 0);
    liens.Creer(lien);
  }
  void Supprimer(uint32_t ANumeroRelationPeriodeNotationClasse) override {
    Suppressions.push_back(ANumeroRelationPeriodeNotationClasse);
    if (ANumeroRelationPeriodeNotationClasse == LienRefuse)
      throw EExceptionArticleInexistant(nullptr, ANumeroRelationPeriodeNotationClasse);
    TableDeBase<TXiRelationPeriodeNotationClasse>(Base()).Supprimer(
        ANumeroRelationPeriodeNotationClasse);
  }
  std::vector<uint32_t> Appels;
  std::vector<uint32_t> Suppressions;
  uint32_t Refusee = 0;
  uint32_t AussiPour = 0;
  uint32_t LienRefuse = 0;

 protected:
  void DeclarerProxies() override {
    RecenserProxy(calvane::Creer<TProxyServiceLocal>(IServiceRelationPeriodeNotationClasse::IID));
  }
};

class PeriodesNotation : public essai::TClassesEssai {
 protected:
  PeriodesNotation() {
    FPeriodes = TServiceInvocable::CreerService<TServicePeriodeNotation>(FListe, *FImage.Ruz,
                                                                         *FEssai.FBase);
    FLiens = TServiceInvocable::CreerService<TLiensPeriodesClassesEssai>(FListe, *FImage.Ruz,
                                                                         *FEssai.FBase);
    // Each class link starts on the standard report card.
    auto& bulletins = FEssai.Table<TXiBulletin>();
    bulletins.SetBulletinStandard(bulletins.Creer(bulletins.NouvelArticle()));
  }
  TXiPeriodeNotation& Periodes() { return FEssai.Table<TXiPeriodeNotation>(); }
  uint32_t Periode(const std::string& ALibelle, TypeGenreNotation AGenre = Annuelle) {
    uint32_t numero = 0;
    FPeriodes->CreerAvecDates(ALibelle, ALibelle.substr(0, 2), AGenre, Trimestre3, Semestre2, true,
                              46000, 46100, numero);
    return numero;
  }

  TRef<TServicePeriodeNotation> FPeriodes;
  TRef<TLiensPeriodesClassesEssai> FLiens;
};

TEST_F(PeriodesNotation, ANewPeriodTakesOnlyThePositionOfItsKind) {
  const struct {
    TypeGenreNotation Genre;
    TypeNotationTrimestrielle Trimestre;
    TypeNotationSemestrielle Semestre;
  } cas[] = {{Semestrielle, Trimestre1, Semestre2},
             {Trimestrielle, Trimestre3, Semestre1},
             {Annuelle, Trimestre1, Semestre1}};
  for (const auto& c : cas) {
    SCOPED_TRACE(static_cast<int>(c.Genre));
    const uint32_t numero = Periode("Periode " + std::to_string(c.Genre), c.Genre);
    const TypePeriodeNotation& periode = Periodes().Donnees(numero);
    EXPECT_EQ(periode.InfosPeriodeNotation.GenreNotation, c.Genre);
    EXPECT_EQ(periode.InfosPeriodeNotation.NotationTrimestrielle, c.Trimestre);
    EXPECT_EQ(periode.InfosPeriodeNotation.NotationSemestrielle, c.Semestre);
    EXPECT_EQ(periode.DateDebut, 46000);
    EXPECT_EQ(periode.DateFin, 46100);
  }
}

TEST_F(PeriodesNotation, ANewPeriodIsAttachedOnceToEveryClass) {
  const uint32_t autre = FEssai.NouvelleClasse("6B");
  const uint32_t troisieme = FEssai.NouvelleClasse("6C");
  // The link of 6A also links 6B, which then gets no second one.
  FLiens->AussiPour = autre;
  const uint32_t numero = Periode("Brevet blanc");
  EXPECT_EQ(FLiens->Appels, (std::vector<uint32_t>{FClasse, troisieme}));
  auto& liens = FEssai.Table<TXiRelationPeriodeNotationClasse>();
  for (const uint32_t classe : {FClasse, autre, troisieme})
    EXPECT_NE(liens.ChercherParClasseEtPeriode(classe, numero), 0u) << classe;
  EXPECT_EQ(liens.ListerRelationsDeLaPeriode(numero).size(), 3u);
}

TEST_F(PeriodesNotation, APeriodARefusedLinkWouldLeaveIsNotMade) {
  FLiens->Refusee = FClasse;
  const int32_t avant = Periodes().ListeNumeros().Count();
  uint32_t numero = 0;
  EXPECT_THROW(FPeriodes->Creer("Examen", "EX", Annuelle, Trimestre1, Semestre1, true, numero),
               EExceptionArticleInexistant);
  EXPECT_EQ(Periodes().ListeNumeros().Count(), avant);
}

TEST_F(PeriodesNotation, TheEndNeverComesBeforeTheStart) {
  const uint32_t numero = Periode("Stage");
  FPeriodes->ModifierDateDebutEtFin(numero, 46050, 46010);
  EXPECT_EQ(Periodes().Donnees(numero).DateDebut, 46050);
  EXPECT_EQ(Periodes().Donnees(numero).DateFin, 46050);
  FPeriodes->ModifierDateDebutEtFin(numero, 46010, 46050);
  EXPECT_EQ(Periodes().Donnees(numero).DateFin, 46050);
}

TEST_F(PeriodesNotation, ADeletedPeriodTakesItsClassLinksAndLeavesTheOthers) {
  const uint32_t autre = FEssai.NouvelleClasse("6B");
  const uint32_t gardee = Periode("Trimestre 1");
  const uint32_t periode = Periode("Brevet blanc");
  auto& liens = FEssai.Table<TXiRelationPeriodeNotationClasse>();
  const std::vector<uint32_t> attendus = {liens.ChercherParClasseEtPeriode(FClasse, periode),
                                          liens.ChercherParClasseEtPeriode(autre, periode)};
  FPeriodes->Supprimer(periode);
  EXPECT_EQ(FLiens->Suppressions, attendus);
  EXPECT_FALSE(Periodes().ArticleExiste(periode));
  EXPECT_TRUE(liens.ListerRelationsDeLaPeriode(periode).empty());
  EXPECT_EQ(liens.ListerRelationsDeLaPeriode(gardee).size(), 2u);
  EXPECT_TRUE(Periodes().ArticleExiste(gardee));
}

TEST_F(PeriodesNotation, ARefusedLinkDeletionKeepsThePeriodWhole) {
  const uint32_t autre = FEssai.NouvelleClasse("6B");
  const uint32_t periode = Periode("Brevet blanc");
  auto& liens = FEssai.Table<TXiRelationPeriodeNotationClasse>();
  // The first link goes before the second refuses: the rollback brings it back.
  FLiens->LienRefuse = liens.ChercherParClasseEtPeriode(autre, periode);
  EXPECT_THROW(FPeriodes->Supprimer(periode), EExceptionArticleInexistant);
  EXPECT_EQ(FLiens->Suppressions.size(), 2u);
  EXPECT_TRUE(Periodes().ArticleExiste(periode));
  EXPECT_NE(liens.ChercherParClasseEtPeriode(FClasse, periode), 0u);
  EXPECT_NE(liens.ChercherParClasseEtPeriode(autre, periode), 0u);
}

TEST_F(PeriodesNotation, AnInternshipLinkThatCannotGoKeepsThePeriodAndItsClassLinks) {
  const uint32_t periode = Periode("Brevet blanc");
  auto& stages = FEssai.Table<TXiRelationStagePeriodeNotation>();
  TypeRelationStagePeriodeNotation stage;
  stage.NumeroStage = 1;
  stage.NumeroPeriodeNotation = periode;
  const uint32_t numeroStage = essai::CreerSansControle(stages, stage);
  // This base lists no internship-link service: the last step fails after the class links went.
  try {
    FPeriodes->Supprimer(periode);
    ADD_FAILURE() << "the deletion went through";
  } catch (const Exception& AErreur) {
    EXPECT_NE(std::string(AErreur.what()).find(IServiceRelationStagePeriodeNotation::IID.Texte()),
              std::string::npos)
        << AErreur.what();
  }
  EXPECT_FALSE(FLiens->Suppressions.empty());
  EXPECT_TRUE(Periodes().ArticleExiste(periode));
  EXPECT_NE(
      FEssai.Table<TXiRelationPeriodeNotationClasse>().ChercherParClasseEtPeriode(FClasse, periode),
      0u);
  EXPECT_TRUE(stages.ArticleExiste(numeroStage));
  // Once no internship names it, it goes.
  stages.Supprimer(numeroStage);
  FPeriodes->Supprimer(periode);
  EXPECT_FALSE(Periodes().ArticleExiste(periode));
}

TEST_F(PeriodesNotation, AProtectedPeriodIsNotDeleted) {
  const uint32_t periode = Periode("Trimestre 1");
  Periodes().AjouterArticleParDefaut(periode);
  EXPECT_ANY_THROW(FPeriodes->Supprimer(periode));
  EXPECT_TRUE(FLiens->Suppressions.empty());
  EXPECT_TRUE(Periodes().ArticleExiste(periode));
}

TEST_F(PeriodesNotation, AProtectedPeriodKeepsItsLabel) {
  const uint32_t numero = Periode("Trimestre 1");
  Periodes().AjouterArticleParDefaut(numero);
  EXPECT_ANY_THROW(FPeriodes->ModifierLibelle(numero, "T1"));
  EXPECT_EQ(Periodes().Donnees(numero).Libelle, "Trimestre 1");
  FPeriodes->ModifierDateFin(numero, 46200);
  EXPECT_EQ(Periodes().Donnees(numero).DateFin, 46200) << "dates are not guarded";
}

TEST(ServiceMrvPeriodeNotationTable, SlotsOfTheGradingPeriodService) {
  EnregistrerServicePeriodeNotation();
  essai::VerifierEmplacements(
      IServicePeriodeNotation::Table(), "{ECA55ED4-9EEF-435C-838D-A09E88E6F328}",
      {"Creer", "CreerAvecDates", "Modifier", "ModifierLibelle", "ModifierAbreviation",
       "ModifierDateDebut", "ModifierDateDebutTableau", "ModifierDateFin", "ModifierDateFinTableau",
       "ModifierDateDebutEtFin", "Supprimer"});
}

}  // namespace
}  // namespace calvane
