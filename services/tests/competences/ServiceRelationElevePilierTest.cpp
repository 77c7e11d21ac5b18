// The pupils' pillar relations and their brevet records over a base built in code: arrivals in a
// class, the modern-language pillar's one relation per language service, deletions with their
// results (locked ones kept unless unlocked) and the brevet record going with the last relation
// of a stage; and a first attestation of the common core passed on to the read-only pillars.

#include <gtest/gtest.h>

#include "foundation/xi/CustomXi.h"
#include "services/tests/competences/BaseCompetencesElevesEssai.h"

namespace calvane {
namespace {

using essai::kAujourdhuiEssai;

// Joins the shared school to the test framework. Each test gets a new object, so relations made in
// one are not seen in another.
class ServiceRelationElevePilierTest : public ::testing::Test,
                                       public essai::TBaseCompetencesElevesEssai {
 protected:
  TRef<IServiceRelationElevePilierDeCompetence> Relations() {
    return Service<IServiceRelationElevePilierDeCompetence>();
  }
  TRef<IServiceInfosBrevetEleve> Brevets() { return Service<IServiceInfosBrevetEleve>(); }
  // Returns the number that the service hands back through its last argument. An AService of 0
  // asks for a relation tied to no service, and exceptions pass through to the test.
  uint32_t Creer(uint32_t AEleve, uint32_t APilier, uint32_t APalier, uint32_t AService = 0) {
    uint32_t numero = 0;
    Relations()->Creer(AEleve, APilier, APalier, AService, numero);
    return numero;
  }
  TXiInfosBrevetEleve& InfosBrevet() { return Table<TXiInfosBrevetEleve>(); }
  TXiRelationElevePilierDeCompetence& Lignes() {
    return Table<TXiRelationElevePilierDeCompetence>();
  }
};

TEST_F(ServiceRelationElevePilierTest,
       AnArrivalGivesOneRelationPerLanguageServiceAndOneOfNoService) {
  // The class has two pillars at P1. The language pillar gives one relation for each of English
  // and Spanish, the ordinary one a single relation with service 0, and maths adds none.
  PiliersDeClasse(FClasse, FLVE, FP1);
  PiliersDeClasse(FClasse, FArbre.Langue, FP1);
  // Made before the arrival, so the arrival has to recognise it: the list below holds D1 once, not
  // twice.
  const uint32_t dejaLa = Creer(FEleve, FArbre.Langue, FP1);
  // The last two arguments are the class joined and the class left; 0 means there is none on that
  // side.
  Relations()->ModifierLesCompetencesDEleveNumeroSuiteAChangmentClasse(FEleve, FClasse, 0);
  EXPECT_EQ(RelationsDe(FEleve),
            (std::vector<std::string>{"D1/P1/0", "LVE-A2/P1/ANGLAIS", "LVE-A2/P1/ESPAGNOL"}));
  EXPECT_TRUE(Lignes().ArticleExiste(dejaLa)) << "an existing relation stays";
  // One brevet record for the stage, made with the first relation and tied to the first
  // modern-language relation.
  const uint32_t brevet = InfosBrevet().ChercherInfos(FEleve, FP1);
  ASSERT_NE(brevet, 0U);
  EXPECT_EQ(InfosBrevet().ListerParEleve(FEleve).size(), 1U);
  // The record was first made by the D1 relation, yet it ends up pointing to a relation of the
  // LVE-A2 pillar.
  const uint32_t lve = InfosBrevet().Donnees(brevet).NumeroRelationElevePilier;
  EXPECT_EQ(Lignes().GetPilier(lve), FLVE);
}

TEST_F(ServiceRelationElevePilierTest, ACreationWithAMissingRowMakesNothing) {
  const uint32_t absent = 9999;
  // One missing row at a time: pupil, pillar, stage, service, and lastly a pupil number of 0. The
  // service is checked even though this pillar does not need one.
  const std::function<void()> appels[] = {
      [&] { Creer(absent, FArbre.Langue, FP1); },
      [&] { Creer(FEleve, absent, FP1); },
      [&] { Creer(FEleve, FArbre.Langue, absent); },
      [&] { Creer(FEleve, FArbre.Langue, FP1, absent); },
      [&] { Creer(0, FArbre.Langue, FP1); },
  };
  for (const auto& appel : appels) EXPECT_TRUE(Leve<EExceptionArticleInexistant>(appel));
  // Both tables must still be empty, so a refused creation leaves neither a relation nor a brevet
  // record made on the way.
  EXPECT_EQ(Lignes().NombreArticles(), 0U);
  EXPECT_EQ(InfosBrevet().NombreArticles(), 0U);
}

TEST_F(ServiceRelationElevePilierTest, DeletingWithoutUnlockingKeepsLockedResultsAndTheirRelation) {
  VerrouillerApresUnJour();
  const uint32_t relation = Creer(FEleve, FArbre.Langue, FP1);
  const uint32_t sousItem = SousItem(FArbre.Item, "VOIX");
  // Two results are 30 days old against a limit of 1 day, so they are locked. The one dated today
  // is open and is the only result the first deletion may take.
  const uint32_t verrouille = ResultatItem(relation, FArbre.Item, kAujourdhuiEssai - 30);
  const uint32_t libre = ResultatItem(relation, FArbre.AutreItem, kAujourdhuiEssai);
  const uint32_t sousItemVerrouille = ResultatSousItem(relation, sousItem, kAujourdhuiEssai - 30);
  // The call does not raise when it cannot delete everything: it removes what is open and keeps
  // the relation for as long as locked results hang on it.
  Relations()->Supprimer(relation, false);
  EXPECT_TRUE(Table<TXiRelationEleveCompetence>().ArticleExiste(verrouille));
  EXPECT_FALSE(Table<TXiRelationEleveCompetence>().ArticleExiste(libre));
  EXPECT_TRUE(Table<TXiRelationEleveSousItem>().ArticleExiste(sousItemVerrouille));
  // The locked results keep their anchor and the pupil his brevet record.
  EXPECT_TRUE(Lignes().ArticleExiste(relation));
  EXPECT_NE(InfosBrevet().ChercherInfos(FEleve, FP1), 0U);
  // Unlocking lets the same call remove the remaining results and then the relation itself.
  Relations()->Supprimer(relation, true);
  EXPECT_FALSE(Lignes().ArticleExiste(relation));
  EXPECT_EQ(Table<TXiRelationEleveSousItem>().NombreArticles(), 0U);
}
TEST_F(ServiceRelationElevePilierTest, TheLastRelationOfAStageTakesTheBrevetRecordWithIt) {
  // The order matters: the first relation makes the record without a language link, and the
  // English one then fills that link. The relation at P2 gets a record of its own.
  const uint32_t langue = Creer(FEleve, FArbre.Langue, FP1);
  const uint32_t anglais = Creer(FEleve, FLVE, FP1, FAnglais);
  const uint32_t autreStade = Creer(FEleve, FArbre.Langue, FP2);
  const uint32_t brevet = InfosBrevet().ChercherInfos(FEleve, FP1);
  ASSERT_NE(brevet, 0U);
  EXPECT_EQ(InfosBrevet().Donnees(brevet).NumeroRelationElevePilier, anglais)
      << "the language relation attaches to a record that had none";

  Relations()->Supprimer(anglais, true);
  ASSERT_TRUE(InfosBrevet().ArticleExiste(brevet)) << "the second-last relation leaves it";
  // The link goes back to 0 instead of keeping the number of a deleted relation; the record stays
  // because the D1 relation still needs it.
  EXPECT_EQ(InfosBrevet().Donnees(brevet).NumeroRelationElevePilier, 0U);
  // This was the last relation at P1, so the P1 record goes with it.
  Relations()->Supprimer(langue, true);
  EXPECT_FALSE(InfosBrevet().ArticleExiste(brevet));
  EXPECT_NE(InfosBrevet().ChercherInfos(FEleve, FP2), 0U) << "another stage keeps its record";
  EXPECT_TRUE(Lignes().ArticleExiste(autreStade));
}

TEST_F(ServiceRelationElevePilierTest, LeavingEveryClassTakesEveryRelationValidatedOnesToo) {
  VerrouillerApresUnJour();
  const uint32_t valide = Creer(FEleve, FArbre.Langue, FP1);
  // The pupil's relation is validated and also holds a locked result, two things that might keep
  // it. Leaving the class must override both.
  Relations()->ModifierNiveauDAcquisition(valide, FArbre.Niveaux[OCNDA_Acquis]);
  ResultatItem(valide, FArbre.Item, kAujourdhuiEssai - 30);
  Creer(FEleve, FLVE, FP1, FAnglais);
  const uint32_t autre = Creer(FAutreEleve, FArbre.Langue, FP1);
  // New class 0 and old class 3A: the pupil leaves without joining another class.
  Relations()->ModifierLesCompetencesDEleveNumeroSuiteAChangmentClasse(FEleve, 0, FClasse);
  EXPECT_TRUE(RelationsDe(FEleve).empty());
  EXPECT_EQ(Table<TXiRelationEleveCompetence>().NombreArticles(), 0U) << "unlocked on the way";
  // The second pupil is still in the class, so his relation must not be touched.
  EXPECT_TRUE(Lignes().ArticleExiste(autre));
}

TEST_F(ServiceRelationElevePilierTest, LosingTheLanguageMarkKeepsAServiceWithAFilledRelation) {
  const uint32_t allemand = Matiere("ALLEMAND", true);
  // The returned number is not needed: the arrival below finds the German service through the
  // class.
  Service(allemand);
  PiliersDeClasse(FClasse, FLVE, FP1);
  for (uint32_t eleve : {FEleve, FAutreEleve})
    Relations()->ModifierLesCompetencesDEleveNumeroSuiteAChangmentClasse(eleve, FClasse, 0);
  const uint32_t observee = Lignes().ChercherRelation(FAutreEleve, FLVE, FP1, FEspagnol);
  // The observation makes this relation a filled one. It belongs to the second pupil alone, yet it
  // keeps the Spanish relations of both pupils.
  Relations()->ModifierObservation(observee, "Progresse");
  const uint32_t espagnol = Table<TXiService>().Donnees(FEspagnol).NumeroMatiere;
  // The two flags are the language mark before and after the change, so true then false means the
  // mark is lost. German has no filled relation, and its relations go for both pupils.
  Relations()->AjouterLVESurChangementStickerLVE(espagnol, true, false);
  Relations()->AjouterLVESurChangementStickerLVE(allemand, true, false);
  // English stays too: the brevet records refer to its relations.
  const std::vector<std::string> restantes{"LVE-A2/P1/ANGLAIS", "LVE-A2/P1/ESPAGNOL"};
  EXPECT_EQ(RelationsDe(FEleve), restantes);
  EXPECT_EQ(RelationsDe(FAutreEleve), restantes);
  // The flags unchanged or turned on for a subject whose pupils have them all change nothing.
  Relations()->AjouterLVESurChangementStickerLVE(espagnol, true, true);
  Relations()->AjouterLVESurChangementStickerLVE(allemand, false, false);
  EXPECT_EQ(RelationsDe(FEleve), restantes);
  // Turning the mark on gives the German relation back, since the class still has its German
  // service and the pillar.
  Relations()->AjouterLVESurChangementStickerLVE(allemand, false, true);
  EXPECT_EQ(
      RelationsDe(FEleve),
      (std::vector<std::string>{"LVE-A2/P1/ALLEMAND", "LVE-A2/P1/ANGLAIS", "LVE-A2/P1/ESPAGNOL"}));
}

// The attestation of the common core and the read-only pillars of its stage.
struct CasAttestation {
  // Also used as the name of the generated test, so it must be unique and made of letters and
  // digits.
  const char* Nom;
  bool PalierP1;  // else the "C4" stage of the tree
  bool Repercuter;
  TDateTime Premiere;  // the stored date before the change
  TDateTime Nouvelle;
  TypeOrigineCreationNiveauDAcquisition Avant;  // OCNDA_NonEvalue: no level
  TypeOrigineCreationNiveauDAcquisition Apres;
  bool DateChangee;  // the pillar result takes the attestation date
};

// Runs the test below once per case, each time on a newly built school.
class AttestationSocle : public ServiceRelationElevePilierTest,
                         public ::testing::WithParamInterface<CasAttestation> {};

TEST_P(AttestationSocle, ReachesOnlyUndeterminedOrAcquiredReadOnlyPillars) {
  const CasAttestation& c = GetParam();
  const uint32_t palier = c.PalierP1 ? FP1 : FArbre.Palier;
  // One read-only pillar and one free pillar in the same stage, so a change that reached all
  // pillars of the stage would show up on the second.
  PalierPilier(palier, FArbre.Langue, true);
  PalierPilier(palier, FArbre.Sciences, false);
  const uint32_t officiel = Creer(FEleve, FArbre.Langue, palier);
  const uint32_t libre = Creer(FEleve, FArbre.Sciences, palier);
  const TDateTime avantDate = EncoderDate(2026, 1, 5);
  for (uint32_t relation : {officiel, libre}) {
    // Level number 0 stands for no level. The date is set after the level, so both relations start
    // from 5 January 2026 whatever the level change does to the date.
    Relations()->ModifierNiveauDAcquisition(
        relation, c.Avant == OCNDA_NonEvalue ? 0 : FArbre.Niveaux[c.Avant]);
    Relations()->ModifierDate(relation, avantDate);
  }
  const uint32_t brevet = InfosBrevet().ChercherInfos(FEleve, palier);
  // The first call lays down the starting date with passing on turned off, so the pillars keep
  // their levels. The second call is the change under test.
  Brevets()->ModifierDateAttestationSocle(brevet, c.Premiere, false);
  Brevets()->ModifierDateAttestationSocle(brevet, c.Nouvelle, c.Repercuter);

  // The attestation date is stored in all cases, even when nothing is passed on to the pillars.
  EXPECT_EQ(InfosBrevet().Donnees(brevet).DateAttestationSocle, c.Nouvelle);
  const auto& resultat = Lignes().Donnees(officiel);
  EXPECT_EQ(resultat.NumeroNiveauDAcquisition,
            c.Apres == OCNDA_NonEvalue ? 0 : FArbre.Niveaux[c.Apres]);
  // A pillar that gains its level from the attestation takes that day, here 20 June 2026. One that
  // is left alone, or whose level is cleared, keeps 5 January.
  EXPECT_EQ(resultat.Date, c.DateChangee ? c.Nouvelle : avantDate);
  const auto& autre = Lignes().Donnees(libre);
  EXPECT_EQ(autre.NumeroNiveauDAcquisition,
            c.Avant == OCNDA_NonEvalue ? 0 : FArbre.Niveaux[c.Avant])
      << "a pillar that is not read-only is left alone";
}

// Both days differ from the pillars' starting date, so a pillar that took an attestation date
// cannot be mistaken for one that kept its own.
const TDateTime kAttestation = EncoderDate(2026, 6, 20);
const TDateTime kAutreAttestation = EncoderDate(2026, 6, 25);

// A first date turns no level into acquired but leaves not acquired and expert as they are.
// Removing the date clears an acquired level and keeps not acquired. Moving it from 20 to 25 June
// is not a first attestation and changes no pillar. Nor does a change with passing on turned off,
// or one in the tree's own stage, although that stage has a read-only pillar too.
INSTANTIATE_TEST_SUITE_P(
    ServiceRelationElevePilierTest, AttestationSocle,
    ::testing::Values(CasAttestation{"NouvelleSansNiveau", true, true, 0, kAttestation,
                                     OCNDA_NonEvalue, OCNDA_Acquis, true},
                      CasAttestation{"NouvelleNonAcquisGarde", true, true, 0, kAttestation,
                                     OCNDA_NonAcquis, OCNDA_NonAcquis, false},
                      CasAttestation{"NouvelleExpertGarde", true, true, 0, kAttestation,
                                     OCNDA_Expert, OCNDA_Expert, false},
                      CasAttestation{"RetraitEfface", true, true, kAttestation, 0, OCNDA_Acquis,
                                     OCNDA_NonEvalue, false},
                      CasAttestation{"RetraitGardeNonAcquis", true, true, kAttestation, 0,
                                     OCNDA_NonAcquis, OCNDA_NonAcquis, false},
                      CasAttestation{"AutreDateNeTouchePas", true, true, kAttestation,
                                     kAutreAttestation, OCNDA_NonEvalue, OCNDA_NonEvalue, false},
                      CasAttestation{"SansRepercussion", true, false, 0, kAttestation,
                                     OCNDA_NonEvalue, OCNDA_NonEvalue, false},
                      CasAttestation{"AutrePalier", false, true, 0, kAttestation, OCNDA_NonEvalue,
                                     OCNDA_NonEvalue, false}),
    [](const auto& AInfo) { return std::string(AInfo.param.Nom); });

}  // namespace
}  // namespace calvane
