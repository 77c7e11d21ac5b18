#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "printing/rapports/OptionsBulletinReleve.h"
#include "shared/proprietes/SauvegardeurProprietes.h"

namespace calvane {
namespace {

using ::testing::ElementsAre;

TEST(OptionsBulletinReleveTest, UnEnsembleVideGardeChaqueDefaut) {
  TOptionsBulletin options(4);
  TProprietes vide;
  options.LireProps(vide);
  EXPECT_EQ(options.FDestinataires, TypeEmailDestinataires{ED_Responsable});
  EXPECT_TRUE(options.FUnDocParPeriode);
  EXPECT_TRUE(options.FRemonterPied);
  EXPECT_FALSE(options.FAvecTitre);
  EXPECT_EQ(options.FAlignementSignature, 2);
  EXPECT_EQ(options.FPolice.FTailleSouhaitee, 65);
  EXPECT_EQ(options.FPolice.FTailleMin, 50);
  EXPECT_EQ(options.FPoliceAppreciations.FTailleSouhaitee, 65);
  EXPECT_EQ(options.FRenduEntete.FPoliceTitre.FTailleMin, 130);
  EXPECT_EQ(options.FRenduEntete.FPoliceNomEleve.FStyle, fsBold);
  EXPECT_EQ(options.FRenduEntete.FPoliceMention.FTailleSouhaitee, 70);
  EXPECT_THAT(options.FListePeriodes, ElementsAre(4u));
}

TEST(OptionsBulletinReleveTest, UnePoliceHorsBornesRevientA65) {
  const struct {
    int32_t Stockee;
    int32_t Relue;
  } cas[] = {{121, 65}, {9, 65}, {120, 120}, {10, 10}, {80, 80}};
  for (const auto& un : cas) {
    TProprietes props;
    {
      TOptionsBulletin options(1);
      options.FPolice.FTailleSouhaitee = un.Stockee;
      options.FPoliceAppreciations.FTailleSouhaitee = un.Stockee;
      options.FPolice.FTailleMin = 3;
      options.EcrireProps(props);
    }
    TOptionsBulletin relues(1);
    relues.LireProps(props);
    EXPECT_EQ(relues.FPolice.FTailleSouhaitee, un.Relue) << un.Stockee;
    EXPECT_EQ(relues.FPoliceAppreciations.FTailleSouhaitee, un.Relue) << un.Stockee;
    // Minimum sizes stay as read.
    EXPECT_EQ(relues.FPolice.FTailleMin, 3);
  }
}

TEST(OptionsBulletinReleveTest, SeulsLesDestinatairesAcceptesSontRelus) {
  TProprietes props;
  {
    TOptionsBulletin options(1);
    options.FDestinataires = {ED_Eleve, ED_Responsable, ED_Inspecteur};
    options.EcrireProps(props);
  }
  // Two bytes on the property set.
  EXPECT_EQ(props.GetAvecException("Destinataires.Destinataires").EnSet()[0], 0x03);
  TOptionsBulletin relues(1);
  relues.LireProps(props);
  EXPECT_EQ(relues.FDestinataires, TypeEmailDestinataires{ED_Responsable});
}

TEST(OptionsBulletinReleveTest, LesHauteursDeLigneDesRelevesEtDesBulletins) {
  TProprietes releve;
  TOptionsReleve(1).EcrireProps(releve);
  TOptionsReleve relu(1);
  relu.FHauteurCelluleMin = 1;
  relu.FHauteurCelluleMax = 2;
  relu.LireProps(releve);
  EXPECT_DOUBLE_EQ(static_cast<double>(relu.FHauteurCelluleMin), 10);
  EXPECT_DOUBLE_EQ(static_cast<double>(relu.FHauteurCelluleMax), 15);
  TProprietes bulletin;
  TOptionsBulletin(1).EcrireProps(bulletin);
  TOptionsBulletin lu(1);
  lu.FHauteurCelluleMin = 1;
  lu.FHauteurCelluleMax = 2;
  lu.LireProps(bulletin);
  EXPECT_DOUBLE_EQ(static_cast<double>(lu.FHauteurCelluleMin), 12);
  EXPECT_DOUBLE_EQ(static_cast<double>(lu.FHauteurCelluleMax), 20);
}

TEST(OptionsBulletinReleveTest, ToutesLesOptionsPersisteesFontLAllerRetour) {
  TProprietes props;
  {
    TOptionsBulletin options(1);
    options.FPiedDePage = {"Ligne un", "Ligne deux", "Ligne trois"};
    options.FAlignementSignature = 0;
    options.FHauteurSignature = 17.5;
    options.FSsServiceSecable = true;
    options.FRemonterPied = false;
    options.FUnDocParPeriode = false;
    options.FTriParResponsables = true;
    options.FAvecAutresClasse = true;
    options.FPiecesJointe = {impPieceJointeGraphe};
    options.FBulletinViergeClasse = true;
    options.FMentionAucunDuplicata = true;
    options.FTracerLignes = true;
    options.FRenduEntete.FPoliceClasse.FNom = "Liberation Serif";
    options.FRenduEntete.FPoliceClasse.FStyle = fsItalic;
    options.FPoliceAppreciations.FNom = "DejaVu Sans";
    // Not persisted.
    options.FNumeroPalier = 3;
    options.EcrireProps(props);
  }
  EXPECT_EQ(props.Get("PiedDePage", std::string()), "Ligne un\r\nLigne deux\r\nLigne trois");
  TOptionsBulletin relues(1);
  relues.LireProps(props);
  EXPECT_THAT(relues.FPiedDePage, ElementsAre("Ligne un", "Ligne deux", "Ligne trois"));
  EXPECT_EQ(relues.FAlignementSignature, 0);
  EXPECT_DOUBLE_EQ(static_cast<double>(relues.FHauteurSignature), 17.5);
  EXPECT_TRUE(relues.FSsServiceSecable);
  EXPECT_FALSE(relues.FRemonterPied);
  EXPECT_FALSE(relues.FUnDocParPeriode);
  EXPECT_TRUE(relues.FTriParResponsables);
  EXPECT_TRUE(relues.FAvecAutresClasse);
  EXPECT_EQ(relues.FPiecesJointe, TypePiecesJointesBulletin{impPieceJointeGraphe});
  EXPECT_TRUE(relues.FBulletinViergeClasse);
  EXPECT_TRUE(relues.FMentionAucunDuplicata);
  EXPECT_TRUE(relues.FTracerLignes);
  EXPECT_EQ(relues.FRenduEntete.FPoliceClasse.FNom, "Liberation Serif");
  EXPECT_EQ(relues.FRenduEntete.FPoliceClasse.FStyle, fsItalic);
  EXPECT_EQ(relues.FPoliceAppreciations.FNom, "DejaVu Sans");
  EXPECT_EQ(relues.FNumeroPalier, 0u);
}

TEST(OptionsBulletinReleveTest, LesOptionsDuReleveFontLAllerRetour) {
  TProprietes props;
  {
    TOptionsReleve options(1);
    options.FQuadrillage = true;
    options.FAvecLigneBareme = true;
    options.EcrireProps(props);
  }
  TOptionsReleve relues(1);
  relues.LireProps(props);
  EXPECT_TRUE(relues.FQuadrillage);
  EXPECT_TRUE(relues.FAvecLigneBareme);
  EXPECT_FALSE(relues.FPleinePage);
}

TEST(OptionsBulletinReleveTest, UneValeurDUnAutreGenreLaisseLesOptionsInchangees) {
  TProprietes props;
  props.Ajouter("HauteurCelluleMin", Extended{14});
  props.Ajouter("RemonterPied", false);
  // Read after the two above; a text where a Boolean is expected.
  props.Ajouter("Periode", std::make_unique<TProprietes>());
  props.Ajouter("Periode.UnDocParPeriode", std::string("oui"));
  props.Ajouter("TracerLignes", true);
  TOptionsBulletin options(1);
  EXPECT_THROW(options.LireProps(props), Exception);
  EXPECT_DOUBLE_EQ(static_cast<double>(options.FHauteurCelluleMin), 12);
  EXPECT_TRUE(options.FRemonterPied);
  EXPECT_TRUE(options.FUnDocParPeriode);
  EXPECT_FALSE(options.FTracerLignes);
}

}  // namespace
}  // namespace calvane
