#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "printing/engine/ImpressionBloc.h"
#include "printing/engine/ImpressionDessin.h"
#include "printing/tests/RapportEssai.h"
#include "schooldata/calendrier/MethodesCalendrier.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationClasse.h"
#include "schooldata/tests/moyennes/BaseMoyennesEssai.h"
#include "web/impression/EnteteBulletinReleve.h"
#include "web/impression/ImprimableBulletinReleve.h"
#include "web/impression/RapportMrv.h"

namespace calvane {
namespace {

// A report-card printable printing in the orientation the test chooses.
class TImprimableOriente : public TImprimableBulletinReleve {
 public:
  using TImprimableBulletinReleve::TImprimableBulletinReleve;
  TPrinterOrientation GetOrientationCourante() override { return FOrientation; }
  TPrinterOrientation FOrientation = TPrinterOrientation::poPortrait;
};

// Martin's first-term card of 3A.
class EnteteBulletinReleveTest : public ::testing::Test, public essai::TBaseMoyennesEssai {
 protected:
  EnteteBulletinReleveTest()
      : FJournal(std::make_shared<essai::TypeJournal>()),
        FCanvas(FJournal),
        // The report frees its printables.
        FImprimable(
            *new TImprimableOriente(FRapport, *FBase, std::make_unique<TOptionsBulletin>(0))) {
    auto& relations = Table<TXiRelationPeriodeNotationClasse>();
    FRelation = ReglagesClasse(F3A, T(0), N(1));
    TypeRelationPeriodeNotationClasse relation = relations.Donnees(FRelation);
    relation.NumeroBulletin = FBulletinStandard;
    relations.Modifier(FRelation, relation);
    Modele([](TypeBulletin& AModele) {
      AModele.Titre = "Bulletin du <<Période>>";
      AModele.AfficherEffectif = true;
    });
    FInfos.Init(*FBase, FEleve3A, F3A, NotationParDefaut, T(0), 0, 0);
    FInfos.FDestinataire.Genre = ED_Responsable;
    FInfos.FDestinataire.Nom = "MARTIN";
    FInfos.FDestinataire.Prenom = "Paul";
    FInfos.FDestinataire.Adresse1 = "3 rue des Lilas";
  }
  template <typename F>
  void Modele(F AModifier) {
    TypeBulletin modele = Table<TXiBulletin>().Donnees(FBulletinStandard);
    AModifier(modele);
    Table<TXiBulletin>().Modifier(FBulletinStandard, modele);
    FModele = modele;
  }
  int32_t Imprimer(bool APremierePage, bool ATest, const std::string& ATitre = "",
                   TypeHttpRessource AUtilisateur = TypeHttpRessource::HttpRessource_Aucune,
                   TReservationRectsNumeroPage* AReservation = nullptr) {
    return TEnteteBulletin::Imprimer(FImprimable, *FBase, FCanvas, FRect, FInfos, APremierePage,
                                     ATest, AReservation, ATitre, AUtilisateur, 0);
  }
  bool Ecrit(const std::string& ATexte) const {
    return std::any_of(FJournal->begin(), FJournal->end(), [&](const std::string& ALigne) {
      return ALigne.size() >= ATexte.size() &&
             ALigne.compare(ALigne.size() - ATexte.size(), ATexte.size(), ATexte) == 0;
    });
  }
  // The zones of a first-page header with those header options.
  std::unique_ptr<TEnteteBulletin> Zones(const TOptionEnteteBulletinReleve& AOptions) {
    auto entete = std::make_unique<TEnteteBulletin>(
        FImprimable, *FBase, AOptions, FImprimable.GetOptionsBulletinReleve().FRenduEntete, FInfos,
        FRect, FCanvas);
    entete->FTitre = "Bulletin";
    entete->FTest = false;
    entete->ImprimerEnteteComplet();
    return entete;
  }

  std::shared_ptr<essai::TypeJournal> FJournal;
  essai::TCanvasEssai FCanvas;
  TRapportMrv FRapport{*FBase};
  TImprimableOriente& FImprimable;
  TRect FRect{0, 0, 4800, 3000};
  TypeInfosImpression FInfos;
  TypeBulletin FModele;
  uint32_t FRelation = 0;
};

TEST_F(EnteteBulletinReleveTest, MeasuringGivesThePrintedHeightAndReservesNoPageNumber) {
  Modele([](TypeBulletin& AModele) {
    AModele.AjoutMentionNoDePage = true;
    AModele.AfficherDateDuJour = true;
    AModele.AfficherNaissance = true;
  });
  TReservationRectsNumeroPage reservation;
  reservation.AjouterPage(1);
  for (bool premiere : {true, false}) {
    const int32_t mesure =
        Imprimer(premiere, true, "", TypeHttpRessource::HttpRessource_Aucune, &reservation);
    EXPECT_TRUE(FJournal->empty()) << "measuring draws nothing";
    EXPECT_EQ(reservation.DernierRect(), TReservationRectsNumeroPage::RectParDefaut());
    EXPECT_GT(mesure, 0);
    EXPECT_EQ(Imprimer(premiere, false, "", TypeHttpRessource::HttpRessource_Aucune, &reservation),
              mesure)
        << premiere;
    EXPECT_NE(reservation.DernierRect(), TReservationRectsNumeroPage::RectParDefaut());
    EXPECT_FALSE(FJournal->empty());
    FJournal->clear();
    reservation.SetDernierRect(TReservationRectsNumeroPage::RectParDefaut());
  }
}

TEST_F(EnteteBulletinReleveTest, LandscapePutsTheClassBesideThePupilAndPortraitBelow) {
  Modele([](TypeBulletin& AModele) { AModele.AfficherDestinataire = AD_NePasAfficher; });
  const TOptionEnteteBulletin options(FModele);
  FImprimable.FOrientation = TPrinterOrientation::poLandscape;
  auto paysage = Zones(options);
  EXPECT_GE(paysage->FRectInfosClasse.Left, paysage->FRectInfosEleve.Right);
  EXPECT_EQ(paysage->FRectInfosClasse.Top, paysage->FRectInfosEleve.Top);
  FImprimable.FOrientation = TPrinterOrientation::poPortrait;
  auto portrait = Zones(options);
  EXPECT_GE(portrait->FRectInfosClasse.Top, portrait->FRectInfosEleve.Bottom);
  EXPECT_EQ(portrait->FRectInfosClasse.Left, portrait->FRectInfosEleve.Left);
}

TEST_F(EnteteBulletinReleveTest, TheWebHeaderNeverDrawsARecipient) {
  Modele([](TypeBulletin& AModele) { AModele.AfficherDestinataire = AD_AfficherAdresse; });
  const TOptionEnteteBulletin plein(FModele);
  auto avec = Zones(plein);
  EXPECT_TRUE(Ecrit("3 rue des Lilas"));
  EXPECT_GE(avec->FRectInfosClasse.Top, avec->FRectAnneeDates.Bottom)
      << "with a recipient the class goes below the year";
  FJournal->clear();
  const TOptionEnteteBulletinTRV web(FModele);
  auto sans = Zones(web);
  EXPECT_FALSE(Ecrit("3 rue des Lilas"));
  EXPECT_EQ(sans->FRectDestinataire.Top, sans->FRectDestinataire.Bottom);
  EXPECT_EQ(sans->FRectInfosClasse.Top,
            sans->FRectInfosEleve.Bottom + ConvertisseurUnites().CentimetresEnPixelsX(0.2))
      << "without recipient the class goes right below the pupil";

  FJournal->clear();
  Imprimer(true, false, "", TypeHttpRessource::HttpRessource_Enseignant);
  EXPECT_FALSE(Ecrit("3 rue des Lilas"));
}

TEST_F(EnteteBulletinReleveTest, TheClassCountSaysOneOrManyPupils) {
  Imprimer(true, false);
  EXPECT_TRUE(Ecrit("(1 élève)"));
  Membre(NouvelEleve("DUBOIS"), TypeGenreRessource::Classe, F3A);
  FJournal->clear();
  Imprimer(true, false);
  EXPECT_TRUE(Ecrit("(2 élèves)"));
}

TEST_F(EnteteBulletinReleveTest, ABlankTitleTakesTheTemplatesWithThePeriod) {
  Imprimer(true, false, "  ");
  const std::string periode = FInfos.StrPeriodeNotation(*FBase, true);
  EXPECT_EQ(periode, "1er Trimestre");
  std::string exposant;
  if (FInfos.EstPeriodeEcriteAvecExposant(*FBase, exposant)) {
    EXPECT_TRUE(Ecrit("Bulletin du 1"));
    EXPECT_TRUE(Ecrit(exposant));
    EXPECT_TRUE(Ecrit(" Trimestre"));
  } else {
    EXPECT_TRUE(Ecrit("Bulletin du 1er Trimestre"));
  }
  FJournal->clear();
  Imprimer(true, false, "Relevé trimestriel");
  EXPECT_TRUE(Ecrit("Relevé trimestriel"));
}

TEST_F(EnteteBulletinReleveTest, ACouncilDateOfZeroPrintsNoCouncilLine) {
  Modele([](TypeBulletin& AModele) { AModele.AfficherDateConseil = true; });
  Imprimer(true, false);
  const bool sansDate = std::none_of(FJournal->begin(), FJournal->end(), [](const auto& ALigne) {
    return ALigne.find("Conseil de classe") != std::string::npos;
  });
  EXPECT_TRUE(sansDate);
  auto& relations = Table<TXiRelationPeriodeNotationClasse>();
  TypeRelationPeriodeNotationClasse relation = relations.Donnees(FRelation);
  relation.DateConseilSaisie = EncoderDate(2025, 12, 4);
  relations.Modifier(FRelation, relation);
  FJournal->clear();
  Imprimer(true, false);
  EXPECT_TRUE(Ecrit("Conseil de classe du  04/12/2025"));
}

TEST_F(EnteteBulletinReleveTest, NoTemplateForTheClassAndPeriodPrintsNothing) {
  FInfos.FNumeroPeriode = T(3);
  EXPECT_EQ(Imprimer(true, false), 0);
  EXPECT_TRUE(FJournal->empty());
}

}  // namespace
}  // namespace calvane
