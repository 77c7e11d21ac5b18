#include <gtest/gtest.h>

#include <string>

#include "schooldata/calendrier/MethodesCalendrier.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "schooldata/notation/TableMrv_RelationNiveauPeriodeNotation.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationClasse.h"
#include "schooldata/releves/TableMrv_Bulletin.h"
#include "schooldata/tests/tables/BaseTablesEssai.h"

namespace calvane {
namespace {

using essai::TBaseTablesEssai;

// A trimestrial class, the six predefined periods, one user period and two
// report-card templates, the first the standard one.
class RelationsPeriodeNotationClasse : public ::testing::Test {
 protected:
  RelationsPeriodeNotationClasse() {
    const TypePeriodeDeNotation infos[] = {
        {Trimestrielle, Trimestre1, Semestre1}, {Trimestrielle, Trimestre2, Semestre1},
        {Trimestrielle, Trimestre3, Semestre1}, {Semestrielle, Trimestre1, Semestre1},
        {Semestrielle, Trimestre1, Semestre2},  {Annuelle, Trimestre1, Semestre1}};
    for (int32_t position = 0; position < 6; ++position) {
      TypePeriodeNotation periode = FPeriodes.NouvelArticle();
      periode.Libelle = "P" + std::to_string(position);
      periode.OrigineCreation = static_cast<TypeOrigineCreationPeriodeNotation>(position + 1);
      periode.InfosPeriodeNotation = infos[position];
      const uint32_t numero = FPeriodes.Creer(periode);
      FPeriodes.AjouterArticleParDefaut(numero);
      FPeriodes.AjouterPeriodeOfficielle(numero);
      FPeriodes.DefinirPeriodePredefinie(numero,
                                         static_cast<TypePeriodeNotationOfficielle>(position));
      FPredefinies[position] = numero;
    }
    TypePeriodeNotation utilisateur = FPeriodes.NouvelArticle();
    utilisateur.Libelle = "Stage";
    FUtilisateur = FPeriodes.Creer(utilisateur);
    TypePeriodeNotation bac = FPeriodes.NouvelArticle();
    bac.Libelle = "Bac blanc";
    bac.OrigineCreation = OCPN_Expl_BacBlanc;
    FBac = FPeriodes.Creer(bac);

    auto& bulletins = FBase->Table<TXiBulletin>();
    for (uint32_t tolerance : {15u, 0u}) {
      TypeBulletin bulletin = bulletins.NouvelArticle();
      bulletin.Nom = "B" + std::to_string(tolerance);
      bulletin.Ident = 100 + tolerance;
      bulletin.EvolutionEleve.Tolerance = tolerance;
      FBulletins.push_back(bulletins.TCustomXi::Creer(&bulletin));
    }
    bulletins.SetBulletinStandard(FBulletins[0]);

    auto& classes = FBase->Table<TXiClasse>();
    TypeClasse classe = classes.NouvelArticle();
    classe.Nom = "3A";
    classe.Ident = 300;
    classe.GenreNotation = Trimestrielle;
    FClasse = classes.TCustomXi::Creer(&classe);
  }

  uint32_t Relation(uint32_t APeriode, uint32_t ABulletin, bool ANoteCloturee = false,
                    bool AAppCloturee = false) {
    TypeRelationPeriodeNotationClasse relation = FRelations.NouvelArticle();
    relation.NumeroClasse = FClasse;
    relation.NumeroPeriodeNotation = APeriode;
    relation.NumeroBulletin = ABulletin;
    relation.NoteCloturee = ANoteCloturee;
    relation.AppCloturee = AAppCloturee;
    return FRelations.Creer(relation);
  }

  std::unique_ptr<TBaseTablesEssai> FBase = essai::BaseAvecLignesSpeciales();
  TXiPeriodeNotation& FPeriodes = FBase->Table<TXiPeriodeNotation>();
  TXiRelationPeriodeNotationClasse& FRelations = FBase->Table<TXiRelationPeriodeNotationClasse>();
  uint32_t FPredefinies[6] = {};
  uint32_t FUtilisateur = 0;
  uint32_t FBac = 0;
  std::vector<uint32_t> FBulletins;
  uint32_t FClasse = 0;
};

TEST_F(RelationsPeriodeNotationClasse, UneNouvelleRelationPorteLesValeursParDefaut) {
  const TypeRelationPeriodeNotationClasse nouvelle = FRelations.NouvelArticle();
  EXPECT_EQ(nouvelle.Coefficient, 256);
  EXPECT_EQ(nouvelle.NumeroBulletin, FBulletins[0]);
  EXPECT_TRUE(nouvelle.BulletinPublie);
  EXPECT_TRUE(nouvelle.RelevePublie);
  EXPECT_FALSE(nouvelle.NoteCloturee);
}

TEST_F(RelationsPeriodeNotationClasse, BulletinSelonLeGenreDeNotationDeLaClasse) {
  Relation(FPredefinies[0], FBulletins[1]);
  Relation(FPredefinies[3], FBulletins[1]);
  Relation(FUtilisateur, FBulletins[1]);
  const struct {
    uint32_t Periode;
    uint32_t Bulletin;
  } cas[] = {{FPredefinies[0], FBulletins[1]},
             // A half-year period of a trimestrial class: no template.
             {FPredefinies[3], 0},
             {FUtilisateur, FBulletins[1]},
             // No row.
             {FPredefinies[1], 0}};
  for (const auto& un : cas)
    EXPECT_EQ(FRelations.GetBulletin(FClasse, un.Periode), un.Bulletin) << un.Periode;
}

TEST_F(RelationsPeriodeNotationClasse, ToleranceEnDixiemesDePoint) {
  Relation(FPredefinies[0], FBulletins[1]);
  // The class's own template has no tolerance.
  EXPECT_EQ(FRelations.ToleranceEvolution(FClasse, FPredefinies[0]), 0);
  // Without a template the standard one's 1.5 points.
  EXPECT_EQ(FRelations.ToleranceEvolution(FClasse, FPredefinies[1]), 1 * 256 + 50);
  EXPECT_EQ(FRelations.ToleranceEvolution(FClasse + 7, FPredefinies[1]), 0);
}

TEST_F(RelationsPeriodeNotationClasse, PeriodesOuvertesDeLaClasse) {
  Relation(FPredefinies[1], FBulletins[0], true, false);
  Relation(FUtilisateur, FBulletins[0], false, true);
  Relation(FPredefinies[2], FBulletins[0], false, false);
  EXPECT_EQ(FRelations.ListerPeriodesOuvertes(FClasse),
            (std::vector<uint32_t>{FPredefinies[0], FPredefinies[2], FBac}));
  EXPECT_TRUE(FRelations.ListerPeriodesOuvertes(0).empty());
  EXPECT_TRUE(FRelations.EstNoteCloturee(FClasse, FPredefinies[1]));
  EXPECT_FALSE(FRelations.EstNoteCloturee(FClasse, FPredefinies[0]));
  EXPECT_TRUE(FRelations.EstAppreciationCloturee(FClasse, FUtilisateur));
}

TEST_F(RelationsPeriodeNotationClasse, RelevePublieAPartirDeSaDate) {
  const TDateTime publication = EncoderDate(2025, 1, 10);
  for (uint32_t periode : {FPredefinies[0], FUtilisateur}) {
    const uint32_t numero = Relation(periode, FBulletins[0]);
    TypeRelationPeriodeNotationClasse relation = FRelations.Donnees(numero);
    relation.DatePublicationReleve = publication;
    relation.DateConseilSaisie = publication + 3;
    FRelations.Modifier(numero, relation);
  }
  const struct {
    uint32_t Periode;
    TDateTime Aujourdhui;
    bool Publie;
  } cas[] = {{FPredefinies[0], publication - 0.5, false},
             {FPredefinies[0], publication + 0.25, true},
             // Only the predefined periods publish a transcript.
             {FUtilisateur, publication + 1, false},
             {FPredefinies[1], publication + 1, false}};
  for (const auto& un : cas) {
    FRelations.SetAujourdhui([&] { return un.Aujourdhui; });
    EXPECT_EQ(FRelations.EstRelevePublie(FClasse, un.Periode), un.Publie)
        << un.Periode << " " << un.Aujourdhui;
  }
  EXPECT_EQ(FRelations.GetDateConseilSaisie(FClasse, FPredefinies[0]), publication + 3);
  EXPECT_EQ(FRelations.GetDateConseilSaisie(FClasse, FUtilisateur), 0.0);
}

TEST(RelationsNiveauPeriodeNotation, UnSeulLienSystemeParExamen) {
  auto base = essai::BaseAvecLignesSpeciales();
  auto& periodes = base->Table<TXiPeriodeNotation>();
  TypePeriodeNotation periode = periodes.NouvelArticle();
  periode.Libelle = "Brevet blanc";
  const uint32_t brevet = periodes.Creer(periode);
  periode.Libelle = "Autre";
  const uint32_t autre = periodes.Creer(periode);
  auto& niveaux = base->Table<TXiNiveau>();
  std::vector<uint32_t> numerosNiveaux;
  for (const char* libelle : {"3E", "4E"}) {
    TypeNiveau niveau = niveaux.NouvelArticle();
    niveau.Libelle = libelle;
    numerosNiveaux.push_back(niveaux.Creer(niveau));
  }
  auto& liens = base->Table<TXiRelationNiveauPeriodeNotation>();
  const auto lien = [&](uint32_t APeriode, uint32_t ANiveau,
                        TypeOrigineCreationRelationNiveauperiodeNotation AOrigine) {
    TypeRelationNiveauPeriodeNotation article = liens.NouvelArticle();
    article.NumeroPeriodeNotation = APeriode;
    article.NumeroNiveau = ANiveau;
    article.OrigineCreation = AOrigine;
    return liens.Creer(article);
  };
  const uint32_t systeme = lien(brevet, numerosNiveaux[0], OCRNPN_Expl_3iemeBrevetBlanc);
  lien(autre, numerosNiveaux[0], OCRNPN_Utilisateur);
  lien(autre, numerosNiveaux[1], OCRNPN_Utilisateur);
  EXPECT_EQ(liens.ChercherRelation(brevet, numerosNiveaux[0]), systeme);
  EXPECT_EQ(liens.ChercherRelation(brevet, numerosNiveaux[1]), 0u);
  EXPECT_EQ(liens.ListerRelationsDuNiveau(numerosNiveaux[0]).size(), 2u);
  EXPECT_EQ(liens.ListerRelationsDeLaPeriode(autre).size(), 2u);
  // A second brevet link is refused; user links are not counted.
  EXPECT_ANY_THROW(lien(brevet, numerosNiveaux[1], OCRNPN_Expl_3iemeBrevetBlanc));
  EXPECT_ANY_THROW(lien(autre, numerosNiveaux[0], OCRNPN_Utilisateur));
}

}  // namespace
}  // namespace calvane
