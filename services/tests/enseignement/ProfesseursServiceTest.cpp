// Teachers, co-teaching, group and attachment of teaching services.

#include <gtest/gtest.h>

#include <string>

#include "schooldata/personnels/TableMrv_Personnel.h"
#include "services/tests/enseignement/ServicesEnseignementEssai.h"

namespace calvane {
namespace {

// Each test starts from two maths class services: one in 4A with a responsible teacher and two
// co-teachers, one in 4B with a single teacher. GoogleTest builds a new fixture for each test, so
// a change made in one test never reaches another.
class ProfesseursService : public testing::Test {
 protected:
  ProfesseursService() {
    TypeService modele =
        FEcole.Modele(GS_Matiere, FEcole.FEssai.FMaths, FEcole.FEssai.FTitulaire, FEcole.F4A, 0);
    // The flag goes on the row while the co-teachers travel as a separate list. The responsible
    // teacher stays out of that list because the row already names him.
    modele.EstEnCoEnseignement = true;
    FCoEnseigne = FEcole.Creer(modele, {FEcole.FEssai.FCoA, FEcole.FEssai.FCoB});
    FSimple = FEcole.Creer(
        FEcole.Modele(GS_Matiere, FEcole.FEssai.FMaths, FEcole.FEssai.FAutre, FEcole.F4B, 0));
  }

  // Keeps the order in which the table lists the sub-services. The tests compare with ordered
  // vectors, so they check who comes first as well as who is present.
  std::vector<uint32_t> ProfesseursDesSousServices(uint32_t AService) {
    std::vector<uint32_t> professeurs;
    for (const uint32_t sousService :
         FEcole.Table<TXiService>().ListerServicesDeSousMatiere(AService))
      professeurs.push_back(FEcole.Ligne(sousService).NumeroProfesseur);
    return professeurs;
  }
  // The message of what the call raises; empty when it raises nothing.
  template <class TAppel>
  static std::string Refus(TAppel&& AAppel) {
    // Only exceptions derived from std::exception become text; anything else goes through and
    // fails the test. Returning the message lets one test chain several refusals and then check
    // that the tables did not move.
    try {
      AAppel();
    } catch (const std::exception& e) {
      return e.what();
    }
    return {};
  }

  essai::TServicesEnseignementEssai FEcole;
  uint32_t FCoEnseigne = 0;
  uint32_t FSimple = 0;
};

TEST_F(ProfesseursService, TheSameTeamOrNoCoTeacherOnAPlainServiceChangesNothing) {
  const auto avant = FEcole.ImageDesTables();
  // The co-teachers come in the reverse of their creation order, CoB before CoA, so the team has
  // to be compared as a set and not position by position.
  FEcole.FService->ModifierLesProfesseurs(FCoEnseigne, FEcole.FEssai.FTitulaire,
                                          {FEcole.FEssai.FCoB, FEcole.FEssai.FCoA});
  // CoA is not the teacher of this service, Autre is. With an empty co-teacher list on a plain
  // service the call does nothing at all, so the responsible passed here is not applied either.
  FEcole.FService->ModifierLesProfesseurs(FSimple, FEcole.FEssai.FCoA, {});
  EXPECT_EQ(FEcole.ImageDesTables(), avant);
}

TEST_F(ProfesseursService, ARemovedCoTeacherLosesHisSubServicesAndTheLastOneEndsCoTeaching) {
  // CoB is left out of the list, which is the whole team wanted and not a list of additions. His
  // sub-service goes, and the flag stays because one co-teacher remains.
  FEcole.FService->ModifierLesProfesseurs(FCoEnseigne, FEcole.FEssai.FTitulaire,
                                          {FEcole.FEssai.FCoA});
  EXPECT_EQ(ProfesseursDesSousServices(FCoEnseigne),
            (std::vector<uint32_t>{FEcole.FEssai.FTitulaire, FEcole.FEssai.FCoA}));
  EXPECT_TRUE(FEcole.Ligne(FCoEnseigne).EstEnCoEnseignement);

  // The same empty list that is ignored on a plain service ends co-teaching here. The responsible
  // teacher keeps his own sub-service, so the list goes from two entries to one and not to none.
  FEcole.FService->ModifierLesProfesseurs(FCoEnseigne, FEcole.FEssai.FTitulaire, {});
  EXPECT_EQ(ProfesseursDesSousServices(FCoEnseigne),
            std::vector<uint32_t>{FEcole.FEssai.FTitulaire});
  EXPECT_FALSE(FEcole.Ligne(FCoEnseigne).EstEnCoEnseignement);
  EXPECT_TRUE(FEcole.Ligne(FCoEnseigne).AfficherProfResponsable) << "shown again once alone";
}

TEST_F(ProfesseursService, CoTeachersAddedToAPlainServiceGetSubServicesAfterTheResponsible) {
  // The responsible passed is the teacher already in place, so the only change asked for is the
  // added co-teacher. Both then get a sub-service, although the service had one teacher before.
  FEcole.FService->ModifierLesProfesseurs(FSimple, FEcole.FEssai.FAutre, {FEcole.FEssai.FCoB});
  EXPECT_TRUE(FEcole.Ligne(FSimple).EstEnCoEnseignement);
  EXPECT_EQ(ProfesseursDesSousServices(FSimple),
            (std::vector<uint32_t>{FEcole.FEssai.FAutre, FEcole.FEssai.FCoB}));
}

TEST_F(ProfesseursService, AResponsibleOutsideTheTeamOrAGroupChangeOfAClassServiceIsRefused) {
  // One image covers the three refusals below: a refused call that had already written part of its
  // change would show in the final comparison.
  const auto avant = FEcole.ImageDesTables();
  EXPECT_EQ(Refus([&] {
              FEcole.FService->ModifierProfesseurResponsable(FCoEnseigne, FEcole.FEssai.FAutre);
            }),
            "Erreur logique metier");
  // Autre already teaches this service, so the refusal cannot come from an unknown teacher; it
  // comes from the missing co-teaching.
  EXPECT_EQ(
      Refus([&] { FEcole.FService->ModifierProfesseurResponsable(FSimple, FEcole.FEssai.FAutre); }),
      "Erreur logique metier")
      << "a service not in co-teaching has no responsible to choose";
  // G4 contains 4B, the class of this service, and the change is still refused: a service created
  // on a class does not become a group service.
  EXPECT_EQ(Refus([&] { FEcole.FService->ModifierGroupe(FSimple, FEcole.FG4); }),
            "Erreur logique metier");
  EXPECT_EQ(FEcole.ImageDesTables(), avant);
}

TEST_F(ProfesseursService, OnlyTheOldTeachersOwnEvaluationsChangeAuthor) {
  // Rows are written straight to the table, so author kind and number are exactly those given.
  // Both go into the label, which keeps the titular's row and the staff member's row apart
  // although their numbers are equal.
  auto evaluation = [&](TypeGenreIndividuAuteur AGenre, uint32_t AAuteur) {
    TypeEvaluation ligne = FEcole.Table<TXiEvaluation>().NouvelArticle();
    ligne.Libelle = "Éval " + std::to_string(AAuteur) + "-" + std::to_string(AGenre);
    ligne.NumeroService = FCoEnseigne;
    ligne.GenreIndividu = AGenre;
    ligne.NumeroIndividu = AAuteur;
    return FEcole.Table<TXiEvaluation>().Creer(ligne);
  };
  const uint32_t duTitulaire = evaluation(GIA_Professeur, FEcole.FEssai.FTitulaire);
  // A staff member with the old teacher's row number: same number, another kind of author.
  auto& personnels = FEcole.Table<TXiPersonnel>();
  // Staff rows are added until their number catches up with the titular's. If his number were 3,
  // the loop would go on until Creer returned 3 or more.
  uint32_t personnel = 0;
  while (personnel < FEcole.FEssai.FTitulaire) {
    TypePersonnel ligne = personnels.NouvelArticle();
    ligne.Ident = personnels.NouvelIdent();
    ligne.Nom = "LEROY" + std::to_string(personnel);
    // The qualified name calls the base class's Creer, which takes a pointer to the row, whatever
    // Creer the derived table declares.
    personnel = personnels.TCustomXi::Creer(&ligne);
  }
  // The loop may also stop past the target. Without equal numbers the staff case below would prove
  // nothing, so the test ends here in that event.
  ASSERT_EQ(personnel, FEcole.FEssai.FTitulaire);
  const uint32_t duPersonnel = evaluation(GIA_Personnel, personnel);
  const uint32_t deCoB = evaluation(GIA_Professeur, FEcole.FEssai.FCoB);
  // CoA is already in the team, which this call requires. Among the three evaluations, only the
  // one whose author matches the old responsible in both kind and number is handed over.
  FEcole.FService->ModifierProfesseurResponsable(FCoEnseigne, FEcole.FEssai.FCoA);
  EXPECT_EQ(FEcole.Ligne(FCoEnseigne).NumeroProfesseur, FEcole.FEssai.FCoA);
  auto auteur = [&](uint32_t AEvaluation) {
    return FEcole.Table<TXiEvaluation>().Donnees(AEvaluation).NumeroIndividu;
  };
  EXPECT_EQ(auteur(duTitulaire), FEcole.FEssai.FCoA);
  // The number compared is the titular's, but it designates the staff row that was made to share
  // it.
  EXPECT_EQ(auteur(duPersonnel), FEcole.FEssai.FTitulaire);
  EXPECT_EQ(auteur(deCoB), FEcole.FEssai.FCoB);
}

TEST_F(ProfesseursService, ANewTeacherLeavesTheAssessmentsInASubServiceLabelledLikeTheSubject) {
  const uint32_t devoir = FEcole.Devoir(FSimple, EncoderDate(2025, 10, 1), FEcole.T1());
  FEcole.FService->ModifierProfesseur(FSimple, FEcole.FEssai.FCoA);
  EXPECT_EQ(FEcole.Ligne(FSimple).NumeroProfesseur, FEcole.FEssai.FCoA);
  // The assessment was created on the plain service itself; its service number is read again after
  // the change to find where it went.
  const uint32_t porteur = FEcole.Table<TXiDevoir>().Donnees(devoir).NumeroService;
  ASSERT_NE(porteur, FSimple);
  EXPECT_EQ(FEcole.Ligne(porteur).GenreService, GS_SousMatiere);
  // A sub-service refers to its parent by Ident and not by row number, hence the comparison of two
  // Idents.
  EXPECT_EQ(FEcole.Ligne(porteur).IdentServicePere, FEcole.Ligne(FSimple).Ident);
  EXPECT_EQ(FEcole.Table<TXiSousMatiere>().Libelle(FEcole.Ligne(porteur).NumeroMatiere), "Maths");
  // Moving the assessment is not enough: its relation row must exist for the sub-service too.
  EXPECT_NE(FEcole.Table<TXiRelationDevoirService>().ChercherRelation(devoir, porteur), 0u);
}

TEST_F(ProfesseursService, ANewSubjectRenamesTheCoTeachersSubServicesAndKeepsTheOthersLabels) {
  uint32_t algebre = 0;
  // Adds a sub-service with a label of its own beside those of the co-teachers. Its number comes
  // back through the last argument and serves below to tell it apart.
  FEcole.FService->CreerSousService(FCoEnseigne, FEcole.FEssai.FAlgebre, 256, true, false,
                                    FEcole.FEssai.FCoA, algebre);
  FEcole.FService->ModifierMatiere(FCoEnseigne, FEcole.FEssai.FFrancais, 0);
  EXPECT_EQ(FEcole.Ligne(FCoEnseigne).NumeroMatiere, FEcole.FEssai.FFrancais);
  auto& sousMatieres = FEcole.Table<TXiSousMatiere>();
  for (const uint32_t sousService :
       FEcole.Table<TXiService>().ListerServicesDeSousMatiere(FCoEnseigne)) {
    const uint32_t sousMatiere = FEcole.Ligne(sousService).NumeroMatiere;
    // The sub-subjects, Algebre included, must now hang under French; only the label depends on
    // the kind of sub-service.
    EXPECT_EQ(sousMatieres.NumeroMatiereMere(sousMatiere), FEcole.FEssai.FFrancais);
    EXPECT_EQ(sousMatieres.Libelle(sousMatiere), sousService == algebre ? "Algebre" : "Francais");
  }
  // The teacher's link follows the meta-subject of the taught subject at the level of the class:
  // the French one appears and the maths one disappears.
  EXPECT_NE(FEcole.Table<TXiRelationProfMetaMatiere>().ChercherRelation(
                FEcole.FMetaFrancais, FEcole.FNiveau4, FEcole.FEssai.FTitulaire),
            0u);
  EXPECT_EQ(FEcole.Table<TXiRelationProfMetaMatiere>().ChercherRelation(
                FEcole.FMetaMaths, FEcole.FNiveau4, FEcole.FEssai.FTitulaire),
            0u)
      << "the old meta-subject's link goes with its last service at the level";
}

TEST_F(ProfesseursService, AGroupServiceMovesWithItsPartsToAnotherGroupAndStaysOnItsOwn) {
  const uint32_t groupe = FEcole.Creer(
      FEcole.Modele(GS_Matiere, FEcole.FEssai.FFrancais, FEcole.FEssai.FAutre, 0, FEcole.FG4));
  const auto avant = FEcole.ImageDesTables();
  // Giving the group the service already has must write nothing.
  FEcole.FService->ModifierGroupe(groupe, FEcole.FG4);
  EXPECT_EQ(FEcole.ImageDesTables(), avant);
  TypeGroupe autre = FEcole.Table<TXiGroupe>().NouvelArticle();
  autre.NomCALVANE = autre.NomZAV = "G5";
  const uint32_t g5 = FEcole.Table<TXiGroupe>().Creer(autre);
  FEcole.FService->ModifierGroupe(groupe, g5);
  EXPECT_EQ(FEcole.Ligne(groupe).NumeroGroupe, g5);
  const std::vector<uint32_t> parties = FEcole.Table<TXiService>().ListerEnfants(groupe);
  // G4 is made of three classes, hence three parts. G5 receives no component here, yet the parts
  // are kept and moved, not rebuilt from the new group.
  EXPECT_EQ(parties.size(), 3u);
  for (const uint32_t partie : parties) EXPECT_EQ(FEcole.Ligne(partie).NumeroGroupe, g5);
}

TEST_F(ProfesseursService, OnlyAClassPartIsAttachedAndZeroDetachesIt) {
  const uint32_t groupe = FEcole.Creer(
      FEcole.Modele(GS_Matiere, FEcole.FEssai.FFrancais, FEcole.FEssai.FAutre, 0, FEcole.FG4));
  const uint32_t partie = FEcole.Table<TXiService>().ListerEnfants(groupe).front();
  const auto avant = FEcole.ImageDesTables();
  // A class service is ignored without an exception, unlike the unknown target at the end of this
  // test.
  FEcole.FService->AffecterRattachement(FSimple, FCoEnseigne);
  EXPECT_EQ(FEcole.ImageDesTables(), avant) << "a class service is never attached";

  const uint32_t cible = FEcole.Creer(
      FEcole.Modele(GS_Matiere, FEcole.FEssai.FFrancais, FEcole.FEssai.FCoA, FEcole.F4A, 0));
  // The assessment has to exist before the attachment, since the attachment is what moves it.
  const uint32_t devoir = FEcole.Devoir(cible, EncoderDate(2025, 10, 1), FEcole.T1());
  FEcole.FService->AffecterRattachement(partie, cible);
  EXPECT_EQ(FEcole.Ligne(partie).IdentServiceRattachement, FEcole.Ligne(cible).Ident);
  const uint32_t porteur = FEcole.Table<TXiDevoir>().Donnees(devoir).NumeroService;
  EXPECT_EQ(FEcole.Ligne(porteur).IdentServicePere, FEcole.Ligne(cible).Ident)
      << "the attached-to service's assessments go to its new sub-service";
  const uint32_t doublon = FEcole.Creer(
      FEcole.Modele(GS_Matiere, FEcole.FEssai.FFrancais, FEcole.FEssai.FCoB, 0, FEcole.FG4));
  uint32_t partieDoublon = 0;
  // Picks the part by its class, because the pupils concerned depend on it. The variable stays 0
  // if no part is in 4A.
  for (const uint32_t enfant : FEcole.Table<TXiService>().ListerEnfants(doublon))
    if (FEcole.Ligne(enfant).NumeroClasse == FEcole.F4A) partieDoublon = enfant;
  // Both correspondences sit on the group service and not on its parts, so the attachment has to
  // choose among them by the pupil's class: 4A's goes, 4B's stays.
  const uint32_t de4A = FEcole.Correspondance(doublon, FEcole.FEleve4A);
  const uint32_t de4B = FEcole.Correspondance(doublon, FEcole.FEleve4B);
  const uint32_t seconde = FEcole.Creer(
      FEcole.Modele(GS_Matiere, FEcole.FEssai.FFrancais, FEcole.FEssai.FCoB, FEcole.F4A, 0));
  FEcole.FService->AffecterRattachement(partieDoublon, seconde);
  EXPECT_FALSE(FEcole.Table<TXiCorrespondanceLivretScolaire>().ArticleExiste(de4A))
      << "the attached part's pupils lose their group service's booklet correspondences";
  EXPECT_TRUE(FEcole.Table<TXiCorrespondanceLivretScolaire>().ArticleExiste(de4B));
  FEcole.FService->AffecterRattachement(partie, 0);
  EXPECT_EQ(FEcole.Ligne(partie).IdentServiceRattachement, 0u);
  // Zero means detach, but any other number must name an existing service; 4242 names none and
  // raises.
  EXPECT_THROW(FEcole.FService->AffecterRattachement(partie, 4242), EExceptionArticleInexistant);
}

TEST_F(ProfesseursService, AnAttachmentLabelsTheNewSubSubjectWithTheFirstTwentyCharacters) {
  const uint32_t groupe = FEcole.Creer(
      FEcole.Modele(GS_Matiere, FEcole.FEssai.FFrancais, FEcole.FEssai.FAutre, 0, FEcole.FG4));
  const uint32_t partie = FEcole.Table<TXiService>().ListerEnfants(groupe).front();
  // 20 characters, 23 bytes: a cut by bytes would end inside the word.
  const uint32_t matiere = FEcole.FEssai.NouvelleMatiere("Éléments d'éducation musicale");
  const uint32_t cible =
      FEcole.Creer(FEcole.Modele(GS_Matiere, matiere, FEcole.FEssai.FCoA, FEcole.F4A, 0));
  FEcole.FService->AffecterRattachement(partie, cible);
  const std::vector<uint32_t> sousServices =
      FEcole.Table<TXiService>().ListerServicesDeSousMatiere(cible);
  // Stops the test before the index below if the attachment made no sub-service.
  ASSERT_EQ(sousServices.size(), 1u);
  EXPECT_EQ(FEcole.Table<TXiSousMatiere>().Libelle(FEcole.Ligne(sousServices[0]).NumeroMatiere),
            "Éléments d'éducation");
}

}  // namespace
}  // namespace calvane
