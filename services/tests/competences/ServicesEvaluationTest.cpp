// The competence evaluations over a base built in code: antedating, the results an evaluation
// acquired by default gives a class, the refusal of a group change on a class evaluation, and
// the cascades that delete links, results and the evaluations left empty.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "services/competences/ImplServiceMrv_Evaluation.h"
#include "services/tests/competences/ArbreCompetencesEssai.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/tests/ImageEcoleDemoEssai.h"

namespace calvane {
namespace {

using essai::kAujourdhuiEssai;

class ServicesEvaluationTest : public ::testing::Test {
 protected:
  ServicesEvaluationTest() {
    TBaseXiMrv& base = *FEssai.FBase;
    TServiceInvocable::CreerService<TServiceEvaluation>(FListe, *FImage.Ruz, base);
    TServiceInvocable::CreerService<TServiceEvaluationHistorique>(FListe, *FImage.Ruz, base);
    TServiceInvocable::CreerService<TServiceRelationEvaluationSousItem>(FListe, *FImage.Ruz, base)
        ->SetMaintenant([this] { return FMaintenant; });
    TServiceInvocable::CreerService<TServiceRelationEvaluationEleve>(FListe, *FImage.Ruz, base);
    TSetupBaseXi::SetServices(base, &FListe);
    FEvaluations = FListe.GetProxyParInterface<IServiceEvaluation>();
    FLiens = FListe.GetProxyParInterface<IServiceRelationEvaluationSousItem>();
    FResultats = FListe.GetProxyParInterface<IServiceRelationEvaluationEleve>();
    TypePersonnel personnel = FEssai.Table<TXiPersonnel>().NouvelArticle();
    personnel.Ident = FEssai.Table<TXiPersonnel>().NouvelIdent();
    personnel.Nom = "LEROY";
    FPersonnel = FEssai.Table<TXiPersonnel>().TCustomXi::Creer(&personnel);
    FClasse = FEssai.NouvelleClasse("3A");
    for (const char* nom : {"ARNAUD", "BLANC", "COLIN"}) {
      FEleves.push_back(FEssai.NouvelEleve(nom));
      FEssai.Membre(FEleves.back(), TypeGenreRessource::Classe, FClasse);
    }
  }
  ~ServicesEvaluationTest() override {
    TSetupBaseXi::SetServices(*FEssai.FBase, nullptr);
    FListe.Vider();
  }

  // A staff member's evaluation of the class, validated on the given date.
  uint32_t EvaluationDeClasse(TDateTime AValidation = EncoderDate(2026, 2, 2)) {
    uint32_t numero = 0;
    FEvaluations->CreerDePersonnel(GIA_Personnel, FPersonnel, TypeGenreRessource::Classe, FClasse,
                                   0, "Lecture", numero);
    FEvaluations->ModifierDateValidation(numero, AValidation);
    return numero;
  }
  uint32_t Lien(uint32_t AEvaluation, uint32_t AItem) {
    uint32_t numero = 0;
    FLiens->CreerAvecCompetence(tGE_Evaluation, AEvaluation, AItem, numero);
    return numero;
  }
  const TypeEvaluation& Evaluation(uint32_t ANumero) {
    return FEssai.Table<TXiEvaluation>().Donnees(ANumero);
  }
  TXiRelationEvaluationEleve& Resultats() { return FEssai.Table<TXiRelationEvaluationEleve>(); }

  essai::TBaseXiMrvEssai FEssai;
  essai::TBaseEtImageDemo FImage{*FEssai.FBase, TypeVersion{24, 0, 0, 0}};
  essai::TArbreCompetencesEssai FArbre{FEssai};
  TListeProxiesServicesInvocables FListe;
  TRef<IServiceEvaluation> FEvaluations;
  TRef<IServiceRelationEvaluationSousItem> FLiens;
  TRef<IServiceRelationEvaluationEleve> FResultats;
  TDateTime FMaintenant = kAujourdhuiEssai;
  uint32_t FPersonnel = 0;
  uint32_t FClasse = 0;
  std::vector<uint32_t> FEleves;
};

TEST_F(ServicesEvaluationTest, AntidaterGardeLaDateDAvantLaPremiereFois) {
  const uint32_t evaluation = EvaluationDeClasse(EncoderDate(2026, 2, 2));
  FEvaluations->Antidater(evaluation, EncoderDate(2026, 1, 15));
  FEvaluations->Antidater(evaluation, EncoderDate(2026, 1, 5));
  EXPECT_EQ(Evaluation(evaluation).DateValidation, EncoderDate(2026, 1, 5));
  EXPECT_EQ(Evaluation(evaluation).DateOrigine, EncoderDate(2026, 2, 2));
  FEvaluations->ModifierDateValidation(evaluation, EncoderDate(2026, 2, 20));
  EXPECT_EQ(Evaluation(evaluation).DateValidation, EncoderDate(2026, 2, 20));
  EXPECT_EQ(Evaluation(evaluation).DateOrigine, 0);
}

TEST_F(ServicesEvaluationTest, AcquiseParDefautDonneLAcquisAuxElevesSansResultat) {
  struct Cas {
    const char* Nom;
    TDateTime Aujourdhui;
    TDateTime DateAttendue;
  };
  const Cas cas[] = {
      {"dans l'année", kAujourdhuiEssai + 0.4, kAujourdhuiEssai},
      {"avant l'année", EncoderDate(2025, 7, 1), EncoderDate(2025, 9, 1)},
      {"après l'année", EncoderDate(2026, 8, 15), EncoderDate(2026, 7, 3)},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    FMaintenant = c.Aujourdhui;
    const uint32_t evaluation = EvaluationDeClasse();
    const uint32_t lien = Lien(evaluation, FArbre.Item);
    uint32_t deja = 0;
    FResultats->Creer(lien, FEleves[1], FArbre.Niveaux[OCNDA_NonAcquis], EncoderDate(2026, 2, 2),
                      deja);
    FEvaluations->ModifierAcquiseParDefaut(evaluation, true);
    ASSERT_EQ(Resultats().ListerRelationsDeLaRelationESI(lien).size(), 3u);
    for (const uint32_t eleve : FEleves) {
      const TypeRelationEvaluationEleve& resultat =
          Resultats().Donnees(Resultats().ChercherRelation(lien, eleve));
      if (eleve == FEleves[1]) {
        EXPECT_EQ(resultat.NumeroNiveauDAcquisition, FArbre.Niveaux[OCNDA_NonAcquis]);
        continue;
      }
      EXPECT_EQ(resultat.NumeroNiveauDAcquisition, FArbre.Niveaux[OCNDA_Acquis]);
      EXPECT_EQ(resultat.DateEvaluation, c.DateAttendue);
    }
    // A new link of the evaluation is filled the same way; switching off removes nothing.
    EXPECT_EQ(Resultats().ListerRelationsDeLaRelationESI(Lien(evaluation, FArbre.AutreItem)).size(),
              3u);
    FEvaluations->ModifierAcquiseParDefaut(evaluation, false);
    EXPECT_EQ(Resultats().ListerRelationsDeLaRelationESI(lien).size(), 3u);
    FEvaluations->Supprimer(evaluation);
  }
}

TEST_F(ServicesEvaluationTest, UneEvaluationDeClasseNeChangePasDeGroupe) {
  const uint32_t evaluation = EvaluationDeClasse();
  try {
    FEvaluations->ModifierGroupe(evaluation, 1);
    ADD_FAILURE() << "no refusal";
  } catch (const TExceptionMauvaisGenreDeRessource& e) {
    EXPECT_STREQ(e.what(), "Le genre de la ressource est incompatible avec la modification");
  }
  EXPECT_EQ(Evaluation(evaluation).NumeroRessource, FClasse);
  EXPECT_EQ(Evaluation(evaluation).GenreRessource, TypeGenreRessource::Classe);
}

TEST_F(ServicesEvaluationTest, SupprimerEmporteLiensEtResultats) {
  const uint32_t evaluation = EvaluationDeClasse();
  FEvaluations->ModifierAcquiseParDefaut(evaluation, true);
  const uint32_t lien = Lien(evaluation, FArbre.Item);
  ASSERT_EQ(Resultats().ListerRelationsDeLaRelationESI(lien).size(), 3u);
  FEvaluations->Supprimer(evaluation);
  EXPECT_FALSE(FEssai.Table<TXiEvaluation>().ArticleExiste(evaluation));
  EXPECT_FALSE(FEssai.Table<TXiRelationEvaluationSousItem>().ArticleExiste(lien));
  EXPECT_TRUE(Resultats().ListerRelationsDeLaRelationESI(lien).empty());
}

TEST_F(ServicesEvaluationTest, NettoyerNeSupprimeQueLesEvaluationsLaisseesVides) {
  const uint32_t gardee = EvaluationDeClasse();
  const uint32_t videe = EvaluationDeClasse();
  const uint32_t lienGarde = Lien(gardee, FArbre.Item);
  const uint32_t lienOte = Lien(gardee, FArbre.AutreItem);
  const uint32_t dernier = Lien(videe, FArbre.Item);
  EXPECT_FALSE(FLiens->SupprimerRelationsEtNettoyerEvaluations({}));
  EXPECT_FALSE(FLiens->SupprimerRelationsEtNettoyerEvaluations({lienOte, dernier}));
  EXPECT_TRUE(FEssai.Table<TXiEvaluation>().ArticleExiste(gardee));
  EXPECT_TRUE(FEssai.Table<TXiRelationEvaluationSousItem>().ArticleExiste(lienGarde));
  EXPECT_FALSE(FEssai.Table<TXiEvaluation>().ArticleExiste(videe));
}

TEST_F(ServicesEvaluationTest, UnLienAUnElementDePilierNeSeCreePasEtLeDit) {
  const uint32_t evaluation = EvaluationDeClasse();
  uint32_t numero = 77;
  FLiens->CreerAvecElementPilier(tGE_Evaluation, evaluation, 1, numero);
  EXPECT_EQ(numero, 0u);
  EXPECT_TRUE(FEssai.Table<TXiRelationEvaluationSousItem>()
                  .ListerRelationsDeLEvaluation(tGE_Evaluation, evaluation)
                  .empty());
}

}  // namespace
}  // namespace calvane
