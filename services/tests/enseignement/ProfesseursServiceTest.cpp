// Teachers, co-teaching, group and attachment of teaching services.

#include <gtest/gtest.h>

#include <string>

#include "schooldata/personnels/TableMrv_Personnel.h"
#include "services/tests/enseignement/ServicesEnseignementEssai.h"

namespace calvane {
namespace {

class ProfesseursService : public testing::Test {
 protected:
  ProfesseursService() {
    TypeService modele = F.Modele(GS_Matiere, F.FEssai.FMaths, F.FEssai.FTitulaire, F.F4A, 0);
    modele.EstEnCoEnseignement = true;
    FCoEnseigne = F.Creer(modele, {F.FEssai.FCoA, F.FEssai.FCoB});
    FSimple = F.Creer(F.Modele(GS_Matiere, F.FEssai.FMaths, F.FEssai.FAutre, F.F4B, 0));
  }

  std::vector<uint32_t> ProfesseursDesSousServices(uint32_t AService) {
    std::vector<uint32_t> professeurs;
    for (const uint32_t sousService : F.Table<TXiService>().ListerServicesDeSousMatiere(AService))
      professeurs.push_back(F.Ligne(sousService).NumeroProfesseur);
    return professeurs;
  }
  // The message of what the call raises; empty when it raises nothing.
  template <class TAppel>
  static std::string Refus(TAppel&& AAppel) {
    try {
      AAppel();
    } catch (const std::exception& e) {
      return e.what();
    }
    return {};
  }

  essai::TServicesEnseignementEssai F;
  uint32_t FCoEnseigne = 0;
  uint32_t FSimple = 0;
};

TEST_F(ProfesseursService, TheSameTeamOrNoCoTeacherOnAPlainServiceChangesNothing) {
  const auto avant = F.ImageDesTables();
  F.FService->ModifierLesProfesseurs(FCoEnseigne, F.FEssai.FTitulaire,
                                     {F.FEssai.FCoB, F.FEssai.FCoA});
  F.FService->ModifierLesProfesseurs(FSimple, F.FEssai.FCoA, {});
  EXPECT_EQ(F.ImageDesTables(), avant);
}

TEST_F(ProfesseursService, ARemovedCoTeacherLosesHisSubServicesAndTheLastOneEndsCoTeaching) {
  F.FService->ModifierLesProfesseurs(FCoEnseigne, F.FEssai.FTitulaire, {F.FEssai.FCoA});
  EXPECT_EQ(ProfesseursDesSousServices(FCoEnseigne),
            (std::vector<uint32_t>{F.FEssai.FTitulaire, F.FEssai.FCoA}));
  EXPECT_TRUE(F.Ligne(FCoEnseigne).EstEnCoEnseignement);

  F.FService->ModifierLesProfesseurs(FCoEnseigne, F.FEssai.FTitulaire, {});
  EXPECT_EQ(ProfesseursDesSousServices(FCoEnseigne), std::vector<uint32_t>{F.FEssai.FTitulaire});
  EXPECT_FALSE(F.Ligne(FCoEnseigne).EstEnCoEnseignement);
  EXPECT_TRUE(F.Ligne(FCoEnseigne).AfficherProfResponsable) << "shown again once alone";
}

TEST_F(ProfesseursService, CoTeachersAddedToAPlainServiceGetSubServicesAfterTheResponsible) {
  F.FService->ModifierLesProfesseurs(FSimple, F.FEssai.FAutre, {F.FEssai.FCoB});
  EXPECT_TRUE(F.Ligne(FSimple).EstEnCoEnseignement);
  EXPECT_EQ(ProfesseursDesSousServices(FSimple),
            (std::vector<uint32_t>{F.FEssai.FAutre, F.FEssai.FCoB}));
}

TEST_F(ProfesseursService, AResponsibleOutsideTheTeamOrAGroupChangeOfAClassServiceIsRefused) {
  const auto avant = F.ImageDesTables();
  EXPECT_EQ(Refus([&] { F.FService->ModifierProfesseurResponsable(FCoEnseigne, F.FEssai.FAutre); }),
            "Erreur logique metier");
  EXPECT_EQ(Refus([&] { F.FService->ModifierProfesseurResponsable(FSimple, F.FEssai.FAutre); }),
            "Erreur logique metier")
      << "a service not in co-teaching has no responsible to choose";
  EXPECT_EQ(Refus([&] { F.FService->ModifierGroupe(FSimple, F.FG4); }), "Erreur logique metier");
  EXPECT_EQ(F.ImageDesTables(), avant);
}

TEST_F(ProfesseursService, OnlyTheOldTeachersOwnEvaluationsChangeAuthor) {
  auto evaluation = [&](TypeGenreIndividuAuteur AGenre, uint32_t AAuteur) {
    TypeEvaluation ligne = F.Table<TXiEvaluation>().NouvelArticle();
    ligne.Libelle = "Éval " + std::to_string(AAuteur) + "-" + std::to_string(AGenre);
    ligne.NumeroService = FCoEnseigne;
    ligne.GenreIndividu = AGenre;
    ligne.NumeroIndividu = AAuteur;
    return F.Table<TXiEvaluation>().Creer(ligne);
  };
  const uint32_t duTitulaire = evaluation(GIA_Professeur, F.FEssai.FTitulaire);
  // A staff member with the old teacher's row number: same number, another kind of author.
  auto& personnels = F.Table<TXiPersonnel>();
  uint32_t personnel = 0;
  while (personnel < F.FEssai.FTitulaire) {
    TypePersonnel ligne = personnels.NouvelArticle();
    ligne.Ident = personnels.NouvelIdent();
    ligne.Nom = "LEROY" + std::to_string(personnel);
    personnel = personnels.TCustomXi::Creer(&ligne);
  }
  ASSERT_EQ(personnel, F.FEssai.FTitulaire);
  const uint32_t duPersonnel = evaluation(GIA_Personnel, personnel);
  const uint32_t deCoB = evaluation(GIA_Professeur, F.FEssai.FCoB);
  F.FService->ModifierProfesseurResponsable(FCoEnseigne, F.FEssai.FCoA);
  EXPECT_EQ(F.Ligne(FCoEnseigne).NumeroProfesseur, F.FEssai.FCoA);
  auto auteur = [&](uint32_t AEvaluation) {
    return F.Table<TXiEvaluation>().Donnees(AEvaluation).NumeroIndividu;
  };
  EXPECT_EQ(auteur(duTitulaire), F.FEssai.FCoA);
  EXPECT_EQ(auteur(duPersonnel), F.FEssai.FTitulaire);
  EXPECT_EQ(auteur(deCoB), F.FEssai.FCoB);
}

TEST_F(ProfesseursService, ANewTeacherLeavesTheAssessmentsInASubServiceLabelledLikeTheSubject) {
  const uint32_t devoir = F.Devoir(FSimple, EncoderDate(2025, 10, 1), F.T1());
  F.FService->ModifierProfesseur(FSimple, F.FEssai.FCoA);
  EXPECT_EQ(F.Ligne(FSimple).NumeroProfesseur, F.FEssai.FCoA);
  const uint32_t porteur = F.Table<TXiDevoir>().Donnees(devoir).NumeroService;
  ASSERT_NE(porteur, FSimple);
  EXPECT_EQ(F.Ligne(porteur).GenreService, GS_SousMatiere);
  EXPECT_EQ(F.Ligne(porteur).IdentServicePere, F.Ligne(FSimple).Ident);
  EXPECT_EQ(F.Table<TXiSousMatiere>().Libelle(F.Ligne(porteur).NumeroMatiere), "Maths");
  EXPECT_NE(F.Table<TXiRelationDevoirService>().ChercherRelation(devoir, porteur), 0u);
}

TEST_F(ProfesseursService, ANewSubjectRenamesTheCoTeachersSubServicesAndKeepsTheOthersLabels) {
  uint32_t algebre = 0;
  F.FService->CreerSousService(FCoEnseigne, F.FEssai.FAlgebre, 256, true, false, F.FEssai.FCoA,
                               algebre);
  F.FService->ModifierMatiere(FCoEnseigne, F.FEssai.FFrancais, 0);
  EXPECT_EQ(F.Ligne(FCoEnseigne).NumeroMatiere, F.FEssai.FFrancais);
  auto& sousMatieres = F.Table<TXiSousMatiere>();
  for (const uint32_t sousService :
       F.Table<TXiService>().ListerServicesDeSousMatiere(FCoEnseigne)) {
    const uint32_t sousMatiere = F.Ligne(sousService).NumeroMatiere;
    EXPECT_EQ(sousMatieres.NumeroMatiereMere(sousMatiere), F.FEssai.FFrancais);
    EXPECT_EQ(sousMatieres.Libelle(sousMatiere), sousService == algebre ? "Algebre" : "Francais");
  }
  EXPECT_NE(F.Table<TXiRelationProfMetaMatiere>().ChercherRelation(F.FMetaFrancais, F.FNiveau4,
                                                                   F.FEssai.FTitulaire),
            0u);
  EXPECT_EQ(F.Table<TXiRelationProfMetaMatiere>().ChercherRelation(F.FMetaMaths, F.FNiveau4,
                                                                   F.FEssai.FTitulaire),
            0u)
      << "the old meta-subject's link goes with its last service at the level";
}

TEST_F(ProfesseursService, AGroupServiceMovesWithItsPartsToAnotherGroupAndStaysOnItsOwn) {
  const uint32_t groupe =
      F.Creer(F.Modele(GS_Matiere, F.FEssai.FFrancais, F.FEssai.FAutre, 0, F.FG4));
  const auto avant = F.ImageDesTables();
  F.FService->ModifierGroupe(groupe, F.FG4);
  EXPECT_EQ(F.ImageDesTables(), avant);
  TypeGroupe autre = F.Table<TXiGroupe>().NouvelArticle();
  autre.NomCALVANE = autre.NomZAV = "G5";
  const uint32_t g5 = F.Table<TXiGroupe>().Creer(autre);
  F.FService->ModifierGroupe(groupe, g5);
  EXPECT_EQ(F.Ligne(groupe).NumeroGroupe, g5);
  const std::vector<uint32_t> parties = F.Table<TXiService>().ListerEnfants(groupe);
  EXPECT_EQ(parties.size(), 3u);
  for (const uint32_t partie : parties) EXPECT_EQ(F.Ligne(partie).NumeroGroupe, g5);
}

TEST_F(ProfesseursService, OnlyAClassPartIsAttachedAndZeroDetachesIt) {
  const uint32_t groupe =
      F.Creer(F.Modele(GS_Matiere, F.FEssai.FFrancais, F.FEssai.FAutre, 0, F.FG4));
  const uint32_t partie = F.Table<TXiService>().ListerEnfants(groupe).front();
  const auto avant = F.ImageDesTables();
  F.FService->AffecterRattachement(FSimple, FCoEnseigne);
  EXPECT_EQ(F.ImageDesTables(), avant) << "a class service is never attached";

  const uint32_t cible = F.Creer(F.Modele(GS_Matiere, F.FEssai.FFrancais, F.FEssai.FCoA, F.F4A, 0));
  const uint32_t devoir = F.Devoir(cible, EncoderDate(2025, 10, 1), F.T1());
  F.FService->AffecterRattachement(partie, cible);
  EXPECT_EQ(F.Ligne(partie).IdentServiceRattachement, F.Ligne(cible).Ident);
  const uint32_t porteur = F.Table<TXiDevoir>().Donnees(devoir).NumeroService;
  EXPECT_EQ(F.Ligne(porteur).IdentServicePere, F.Ligne(cible).Ident)
      << "the attached-to service's assessments go to its new sub-service";
  F.FService->AffecterRattachement(partie, 0);
  EXPECT_EQ(F.Ligne(partie).IdentServiceRattachement, 0u);
  EXPECT_THROW(F.FService->AffecterRattachement(partie, 4242), EExceptionArticleInexistant);
}

}  // namespace
}  // namespace calvane
