// Natures of punishment decide whether their punishments are scheduled; predefined natures and
// the default pole are fixed.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/erreurs/Resultat.h"
#include "schooldata/viescolaire/TableMrv_ProgrammationPunition.h"
#include "schooldata/viescolaire/TableMrv_Punition.h"
#include "services/tests/viescolaire/EcoleVieScolaireEssai.h"
#include "services/viescolaire/ImplServiceMrv_NaturePunition.h"
#include "services/viescolaire/ImplServiceMrv_NatureSanction.h"
#include "schooldata/professeurs/TableMrv_RelationProfPoleDisciplinaire.h"
#include "services/relations/ImplServiceMrv_RelationProfPoleDisciplinaire.h"
#include "services/viescolaire/ImplServiceMrv_PoleDisciplinaire.h"
#include "services/viescolaire/ImplServiceMrv_ProgrammationPunition.h"

namespace calvane {
namespace {

class NaturesEtPoles : public testing::Test {
 protected:
  NaturesEtPoles() {
    FNatures = TServiceInvocable::CreerService<TServiceNaturePunition>(
        FEcole.FListe, *FEcole.FImage.Ruz, FEcole.Base());
    FSanctions = TServiceInvocable::CreerService<TServiceNatureSanction>(
        FEcole.FListe, *FEcole.FImage.Ruz, FEcole.Base());
    FPoles = TServiceInvocable::CreerService<TServicePoleDisciplinaire>(
        FEcole.FListe, *FEcole.FImage.Ruz, FEcole.Base());
    TServiceInvocable::CreerService<TServiceProgrammationPunition>(
        FEcole.FListe, *FEcole.FImage.Ruz, FEcole.Base());
  }
  uint32_t Punition(uint32_t ANature) {
    auto& punitions = FEcole.FEssai.Table<TXiPunition>();
    TypePunition punition = punitions.NouvelArticle();
    punition.NumeroEleve = FLea;
    punition.NumeroNaturePunition = ANature;
    punition.DateDemande = essai::TEcoleVieScolaireEssai::Jour(6, essai::Lundi);
    return punitions.Creer(punition);
  }
  size_t Programmations(uint32_t APunition) {
    return FEcole.FEssai.Table<TXiProgrammationPunition>().NumerosDePunition(APunition).size();
  }
  TypeNaturePunition Nature(uint32_t ANature) {
    return FEcole.FEssai.Table<TXiNaturePunition>().Donnees(ANature);
  }

  essai::TEcoleVieScolaireEssai FEcole;
  uint32_t FLea = FEcole.Eleve("Léa");
  TRef<TServiceNaturePunition> FNatures;
  TRef<TServiceNatureSanction> FSanctions;
  TRef<TServicePoleDisciplinaire> FPoles;
};

TEST_F(NaturesEtPoles, TheGenreDecidesWhetherANewNatureIsScheduled) {
  const struct {
    TypeGenrePunition Genre;
    bool Programmable;
  } cas[] = {{GP_Retenues, true}, {GP_TIG, true}, {GP_Devoir, true}, {GP_Autre, false}};
  for (const auto& c : cas) {
    uint32_t nature = 0;
    FNatures->Creer("N" + std::to_string(c.Genre), c.Genre, nature);
    EXPECT_EQ(Nature(nature).Programmable, c.Programmable) << c.Genre;
    TypeNaturePunition modele;
    modele.Libelle = "M" + std::to_string(c.Genre);
    modele.GenrePunition = c.Genre;
    modele.Programmable = !c.Programmable;
    FNatures->CreerSurModele(modele, nature);
    EXPECT_EQ(Nature(nature).Programmable, c.Programmable) << "whatever the record said";
  }
}

TEST_F(NaturesEtPoles, AnOtherBecomingADetentionGivesEachPunishmentABlankProgrammation) {
  uint32_t nature = 0;
  FNatures->Creer("Travail", GP_Autre, nature);
  const uint32_t premiere = Punition(nature), seconde = Punition(nature);
  FNatures->ModifierGenre(nature, GP_Retenues);
  EXPECT_EQ(Nature(nature).GenrePunition, GP_Retenues);
  EXPECT_TRUE(Nature(nature).Programmable);
  EXPECT_EQ(Programmations(premiere), 1u);
  EXPECT_EQ(Programmations(seconde), 1u);
  // Off again: the programmations go.
  FNatures->ModifierProgrammable(nature, false);
  EXPECT_EQ(Programmations(premiere), 0u);
  EXPECT_EQ(Programmations(seconde), 0u);
}

TEST_F(NaturesEtPoles, ANatureNeverBecomesAnExclusionFromACourse) {
  uint32_t nature = 0;
  FNatures->Creer("Retenue", GP_Retenues, nature);
  const uint32_t punition = Punition(nature);
  FNatures->ModifierGenre(nature, GP_ExclusionCours);
  EXPECT_EQ(Nature(nature).GenrePunition, GP_Retenues);
  EXPECT_TRUE(Nature(nature).Programmable);
  EXPECT_EQ(Programmations(punition), 0u) << "nothing made either";
}

TEST_F(NaturesEtPoles, PredefinedNaturesAndTheDefaultPoleAreFixed) {
  auto& natures = FEcole.FEssai.Table<TXiNaturePunition>();
  TypeNaturePunition predefinie = natures.NouvelArticle();
  predefinie.OrigineCreation = OCNP_Pre_Retenue;
  predefinie.GenrePunition = GP_Retenues;
  const uint32_t retenue = natures.Creer(predefinie);
  EXPECT_THROW(FNatures->ModifierLibelle(retenue, "Colle"), EResultat);
  EXPECT_THROW(FNatures->Supprimer(retenue), EResultat);
  natures.Modifier(retenue, [&] {
    TypeNaturePunition ligne = natures.Donnees(retenue);
    ligne.Programmable = true;
    return ligne;
  }());
  EXPECT_NO_THROW(FNatures->ModifierProgrammable(retenue, false));
  EXPECT_TRUE(Nature(retenue).Programmable) << "a predefined nature is ignored silently";
  auto& poles = FEcole.FEssai.Table<TXiPoleDisciplinaire>();
  uint32_t vide = 0;
  FPoles->Creer("", vide);
  poles.NumeroPoleVide = vide;
  EXPECT_THROW(FPoles->Supprimer(vide), EResultat);
  EXPECT_THROW(FPoles->ModifierLibelle(vide, "Sciences"), EResultat);
  uint32_t sciences = 0;
  FPoles->Creer("Sciences", sciences);
  FPoles->ModifierCoordinateur(sciences, FEcole.FProfesseur);
  EXPECT_EQ(poles.Donnees(sciences).NumeroCoordinateur, FEcole.FProfesseur);
  EXPECT_THROW(FPoles->ModifierCoordinateur(sciences, 4242), EExceptionArticleInexistant);
  FPoles->Supprimer(sciences);
  EXPECT_FALSE(poles.ArticleExiste(sciences));
}

// A pole that teachers belong to goes with their links, through the links' own service.
TEST_F(NaturesEtPoles, APoleGoesWithItsTeachersLinks) {
  TServiceInvocable::CreerService<TServiceRelationProfPoleDisciplinaire>(
      FEcole.FListe, *FEcole.FImage.Ruz, FEcole.Base());
  uint32_t sciences = 0;
  FPoles->Creer("Sciences", sciences);
  auto& liens = FEcole.FEssai.Table<TXiRelationProfPoleDisciplinaire>();
  TypeRelationProfPoleDisciplinaire lien = liens.NouvelArticle();
  lien.NumeroProf = FEcole.FProfesseur;
  lien.NumeroPole = sciences;
  liens.Creer(lien);
  ASSERT_EQ(liens.NumerosDePole(sciences).size(), 1u);
  FPoles->Supprimer(sciences);
  EXPECT_FALSE(FEcole.FEssai.Table<TXiPoleDisciplinaire>().ArticleExiste(sciences));
  EXPECT_TRUE(liens.NumerosDePole(sciences).empty());
  EXPECT_TRUE(liens.NumerosDeProf(FEcole.FProfesseur).empty());
}

TEST_F(NaturesEtPoles, ASanctionNatureWithoutSanctionsChangesGenreAndGoes) {
  uint32_t nature = 0;
  FSanctions->Creer("Avertissement oral", GS_Avertissement, nature);
  auto& natures = FEcole.FEssai.Table<TXiNatureSanction>();
  FSanctions->ModifierGenre(nature, GS_Blame);
  EXPECT_EQ(natures.Donnees(nature).GenreSanction, GS_Blame);
  FSanctions->Supprimer(nature);
  EXPECT_FALSE(natures.ArticleExiste(nature));
}

}  // namespace
}  // namespace calvane
