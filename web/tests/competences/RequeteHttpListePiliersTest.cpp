// The pillars' choice box and the evaluations' list of the competence pages, through the
// registry: the connected user's pillars at a stage, by his rights and his service's class, and
// his own evaluations.

#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <string>

#include "schooldata/competences/TableMrv_Competence.h"
#include "schooldata/competences/TableMrv_Evaluation.h"
#include "schooldata/competences/TableMrv_Palier.h"
#include "schooldata/competences/TableMrv_PilierDeCompetence.h"
#include "schooldata/competences/TableMrv_RelationClassePilierDeCompetence.h"
#include "schooldata/competences/TableMrv_RelationEvaluationSousItem.h"
#include "schooldata/competences/TableMrv_RelationPalierPilierDeCompetence.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/profils/TableMrv_AutorisationProfesseur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "web/tests/PersonnesWebEssai.h"
#include "web/tests/RegistreWebEssai.h"

namespace calvane {
namespace {

using O = TypeGenreOngletInternet;

// DUPONT teaches French in 3A, which works on the French pillar at stage 3; so does MARTIN,
// who has no competence right.
class RequeteHttpListePiliersTest : public ::testing::Test {
 protected:
  // Rows go in parents first, since each later row stores the numbers that earlier Creer calls
  // returned: pillar and stage, then the links between them and to the class, then the subject,
  // teachers, right profiles and services.
  RequeteHttpListePiliersTest() {
    CreerLignesSpecialesWebEssai(*FBase);
    auto& piliers = TableDeBase<TXiPilierDeCompetence>(*FBase);
    TypePilierDeCompetence pilier = piliers.NouvelArticle();
    pilier.Code = "LANGFRANC";
    pilier.Libelle = "Maîtrise de la langue";
    pilier.OrigineCreation = OCPIL_LANGFRANC;
    pilier.Ordre = 1;
    FPilier = piliers.Creer(pilier);
    auto& paliers = TableDeBase<TXiPalier>(*FBase);
    TypePalier palier = paliers.NouvelArticle();
    palier.Code = "P3";
    palier.Libelle = "Palier 3";
    FPalier = paliers.Creer(palier);
    auto& relations = TableDeBase<TXiRelationPalierPilierDeCompetence>(*FBase);
    TypeRelationPalierPilierDeCompetence relation;
    relation.NumeroPalier = FPalier;
    relation.NumeroPilierDeCompetence = FPilier;
    // The rank is asked of the table for this stage rather than written as a constant, and must be
    // set before Creer stores the row.
    relation.OrdreDansPalier = relations.OrdreSuivantDansPalier(FPalier);
    relations.Creer(relation);
    const uint32_t classe = FPersonnes.Classe("3A");
    // Ties the pillar at this stage to class 3A. Both services below carry the same class number,
    // so the two teachers reach the pillar by the same path.
    TableDeBase<TXiRelationClassePilierDeCompetence>(*FBase).Creer(
        TypeRelationClassePilierDeCompetence{0, classe, FPilier, FPalier});
    auto& matieres = TableDeBase<TXiMatiere>(*FBase);
    TypeMatiere matiere = matieres.NouvelArticle();
    matiere.Libelle = "FRANCAIS";
    matiere.Code = "FRA";
    const uint32_t francais = matieres.Creer(matiere);
    FDupont = FPersonnes.Professeur("DUPONT");
    FMartin = FPersonnes.Professeur("MARTIN");
    auto& profils = TableDeBase<TXiAutorisationProfesseur>(*FBase);
    TypeAutorisationProfesseur profil = profils.NouvelArticle();
    profil.Libelle = "Compétences";
    // Both right blocks get the same values, so the outcome does not depend on which of the two a
    // request reads.
    for (TypeAutorisationModeEnseignant* bloc : {&profil.AutInternet, &profil.AutModeEnseignant}) {
      bloc->AutCompetence.SaisirCompetences = true;
      bloc->AutCompetence.SaisirPilier1 = true;
    }
    auto& professeurs = TableDeBase<TXiProfesseur>(*FBase);
    // Works on a copy of the stored row: only the profile number is replaced before Modifier
    // writes it back, which keeps the other fields as they were.
    TypeProfesseur dupont = professeurs.Donnees(FDupont);
    dupont.NumeroAutorisation = profils.Creer(profil);
    // EXPECT rather than ASSERT, because GoogleTest's fatal assertions cannot be used in a
    // constructor.
    EXPECT_TRUE(professeurs.Modifier(FDupont, dupont));
    // The counterpart profile: SaisirCompetences is set to false outright in both blocks instead
    // of relying on what NouvelArticle puts there.
    TypeAutorisationProfesseur sansDroit = profils.NouvelArticle();
    sansDroit.Libelle = "Sans compétences";
    for (TypeAutorisationModeEnseignant* bloc :
         {&sansDroit.AutInternet, &sansDroit.AutModeEnseignant})
      bloc->AutCompetence.SaisirCompetences = false;
    TypeProfesseur martin = professeurs.Donnees(FMartin);
    martin.NumeroAutorisation = profils.Creer(sansDroit);
    EXPECT_TRUE(professeurs.Modifier(FMartin, martin));
    // The two services differ only by their teacher. The order of this loop matters: it puts
    // DUPONT's service at index 0 of FServices and MARTIN's at index 1, and the tests index it
    // that way.
    for (uint32_t professeur : {FDupont, FMartin}) {
      auto& services = TableDeBase<TXiService>(*FBase);
      TypeService service = services.NouvelArticle();
      service.GenreService = GS_Matiere;
      service.NumeroMatiere = francais;
      service.NumeroProfesseur = professeur;
      service.NumeroClasse = classe;
      const uint32_t numero = services.Creer(service);
      // The row is read back after its creation to get the Ident it was stored with. The service
      // then names itself as its own parent, which needs this second write.
      service = services.Donnees(numero);
      service.IdentServicePere = service.Ident;
      services.Modifier(numero, service);
      FServices.push_back(numero);
    }
  }

  // Opens a session for AUtilisateur and sends one request in it. The teacher named inside
  // AParametres is independent of that user, which lets a test ask for somebody else's pillars.
  TRegistreWebEssai::TAppelWeb Appel(uint32_t AUtilisateur, const std::string& AParametres) {
    auto session = FRegistre.SessionWeb(Espace_Professeur, AUtilisateur, {O::Onglet_Evaluation});
    boost::json::object donnees = TRegistreWebEssai::SigneeWeb(O::Onglet_Evaluation);
    donnees["xml"] = "<ListePiliers>" + AParametres + "</ListePiliers>";
    return FRegistre.AppelWeb(*session, "ListePiliers", std::move(donnees));
  }
  // Builds the request's elements and leaves out those not wanted: a zero teacher or service, or
  // AAvecPalier at false. For instance (0, true, 7) yields the stage and then service 7, with no
  // teacher.
  std::string Parametres(uint32_t AProfesseur, bool AAvecPalier, uint32_t AService) const {
    std::string xml;
    if (AProfesseur != 0) xml += "<Professeur N=\"" + std::to_string(AProfesseur) + "\" G=\"3\"/>";
    if (AAvecPalier) xml += "<Palier N=\"" + std::to_string(FPalier) + "\" G=\"0\"/>";
    if (AService != 0) xml += "<Service N=\"" + std::to_string(AService) + "\" G=\"0\"/>";
    return xml;
  }
  // Gives an empty string when the answer has no "xml" object. A text is also "not found" in an
  // empty string, so the tests pair their absence checks with a check on Erreur().
  static std::string Xml(const TRegistreWebEssai::TAppelWeb& AAppel) {
    const boost::json::value* xml = AAppel.Reponse.if_contains("xml");
    return xml && xml->is_object() ? std::string(xml->at("V").as_string()) : std::string();
  }

  // Declaration order counts here: the members below are built from *FBase, and FRegistre also
  // from FHorloge, so both must exist first. Destruction runs the other way round.
  std::unique_ptr<TBaseXiMrv> FBase = CreerBaseXi<TBaseXiMrv>();
  TPersonnesWebEssai FPersonnes{*FBase};
  THorlogeWebEssai FHorloge;
  TRegistreWebEssai FRegistre{*FBase, FHorloge};
  uint32_t FPilier = 0, FPalier = 0, FDupont = 0, FMartin = 0;
  // Filled by the constructor's loop: DUPONT's service, then MARTIN's.
  std::vector<uint32_t> FServices;
};

TEST_F(RequeteHttpListePiliersTest, TheTeachersPillarsAtTheStageFollowHisRightsAndHisService) {
  const auto dupont = Appel(FDupont, Parametres(FDupont, true, FServices[0]));
  ASSERT_FALSE(dupont.Erreur()) << boost::json::serialize(dupont.Reponse);
  EXPECT_NE(Xml(dupont).find("Maîtrise de la langue"), std::string::npos) << Xml(dupont);
  // Same stage, class and subject as DUPONT, so only the right profile makes the difference. The
  // missing right gives a successful answer without the pillar, not an error.
  const auto martin = Appel(FMartin, Parametres(FMartin, true, FServices[1]));
  ASSERT_FALSE(martin.Erreur()) << boost::json::serialize(martin.Reponse);
  EXPECT_EQ(Xml(martin).find("Maîtrise de la langue"), std::string::npos) << Xml(martin);
}

TEST_F(RequeteHttpListePiliersTest, AMissingUserOrStageFails) {
  // Professeur is a code, not a row number: 0 for none, 1 for DUPONT, 2 for MARTIN. The real
  // numbers are known only once the fixture is built, and are looked up in the loop.
  struct Cas {
    const char* Nom;
    uint32_t Professeur;
    bool Palier;
  };
  // Each case departs in one point from DUPONT's request that succeeds in the previous test:
  // teacher left out, teacher replaced by MARTIN, or stage left out.
  for (const Cas& c :
       {Cas{"no user", 0, true}, Cas{"another teacher", 2, true}, Cas{"no stage", 1, false}}) {
    SCOPED_TRACE(c.Nom);
    const uint32_t professeur = c.Professeur == 0 ? 0 : c.Professeur == 1 ? FDupont : FMartin;
    // The session and the service stay DUPONT's in all three cases, so code 2 means DUPONT asking
    // under MARTIN's number.
    const auto appel = Appel(FDupont, Parametres(professeur, c.Palier, FServices[0]));
    EXPECT_TRUE(appel.Erreur()) << boost::json::serialize(appel.Reponse);
    EXPECT_EQ(Xml(appel).find("Maîtrise de la langue"), std::string::npos) << Xml(appel);
  }
}

// Beside the French pillar: the predefined "CSCT" one and two of the school's own.
class RequeteHttpListeEvaluationsTest : public RequeteHttpListePiliersTest {
 protected:
  // The base constructor has already run, so the French pillar, both teachers and their services
  // are there to build on.
  RequeteHttpListeEvaluationsTest() {
    auto& piliers = TableDeBase<TXiPilierDeCompetence>(*FBase);
    const auto pilier = [&](const char* ACode, const char* ALibelle,
                            TypeOrigineCreationPilier AOrigine, int32_t AOrdre) {
      TypePilierDeCompetence ligne = piliers.NouvelArticle();
      ligne.Code = ACode;
      ligne.Libelle = ALibelle;
      ligne.OrigineCreation = AOrigine;
      ligne.Ordre = AOrdre;
      return piliers.Creer(ligne);
    };
    // Created out of order on purpose of the check: "Projet" has rank 9 and comes before
    // "Autonomie" with rank 8. A list that followed creation order would show "Projet" as the
    // school's first pillar.
    pilier("PERSO2", "Projet", OCPIL_Utilisateur, 9);
    pilier("CSCT", "Culture scientifique", OCPIL_CSCT, 2);
    pilier("PERSO1", "Autonomie", OCPIL_Utilisateur, 8);
    auto& evaluations = TableDeBase<TXiEvaluation>(*FBase);
    for (uint32_t professeur : {FDupont, FMartin}) {
      TypeEvaluation evaluation = evaluations.NouvelArticle();
      evaluation.GenreIndividu = GIA_Professeur;
      evaluation.NumeroIndividu = professeur;
      // Picks the service of the same teacher, following the order of FServices.
      evaluation.NumeroService = FServices[professeur == FDupont ? 0 : 1];
      evaluation.Libelle = professeur == FDupont ? "Dictée" : "Rédaction";
      evaluations.Creer(evaluation);
    }
  }

  // The session is always DUPONT's and is given all three tabs; AOnglet only chooses the one the
  // request is signed for.
  TRegistreWebEssai::TAppelWeb Page(O AOnglet) {
    auto session = FRegistre.SessionWeb(
        Espace_Professeur, FDupont,
        {O::Onglet_ListeEvaluation, O::Onglet_ListeEvaluationHistorique, O::Onglet_Evaluation});
    boost::json::object donnees = TRegistreWebEssai::SigneeWeb(AOnglet);
    donnees["xml"] = "<PageListeEvaluations/>";
    return FRegistre.AppelWeb(*session, "PageListeEvaluations", std::move(donnees));
  }
};

TEST_F(RequeteHttpListeEvaluationsTest, ThePillarsInOrderThenTheTeachersOwnEvaluations) {
  const auto appel = Page(O::Onglet_ListeEvaluation);
  ASSERT_FALSE(appel.Erreur()) << boost::json::serialize(appel.Reponse);
  const std::string xml = Xml(appel);
  const size_t francais = xml.find("L=\"Maîtrise de la langue\"");
  const size_t autonomie = xml.find("L=\"Autonomie\"");
  ASSERT_NE(francais, std::string::npos) << xml;
  // Needed before the comparison: npos is the largest size_t, so a missing "Autonomie" would
  // otherwise pass as coming after the French pillar.
  ASSERT_NE(autonomie, std::string::npos) << xml;
  EXPECT_LT(francais, autonomie) << xml;
  // Only the first of the school's own pillars, never the predefined "CSCT" one.
  EXPECT_EQ(xml.find("L=\"Projet\""), std::string::npos) << xml;
  // Searched without the L= prefix, so the label may not appear anywhere in the answer.
  EXPECT_EQ(xml.find("Culture scientifique"), std::string::npos) << xml;
  EXPECT_NE(xml.find("L=\"Dictée\""), std::string::npos) << xml;
  EXPECT_EQ(xml.find("Rédaction"), std::string::npos) << xml;
  EXPECT_NE(xml.find("<ListeNiveauxDAcquisitions"), std::string::npos) << xml;
}

TEST_F(RequeteHttpListeEvaluationsTest, AnotherTabFails) {
  // This tab is among those given to the session, so the refusal does not come from a tab left out
  // of that list.
  const auto appel = Page(O::Onglet_Evaluation);
  EXPECT_TRUE(appel.Erreur()) << boost::json::serialize(appel.Reponse);
  EXPECT_EQ(Xml(appel).find("Dictée"), std::string::npos) << Xml(appel);
}

// An earlier year's evaluation of the teacher, with its competence on a listed pillar.
TEST_F(RequeteHttpListeEvaluationsTest, TheEarlierYearsTabListsTheTeachersOwnWithTheirItems) {
  // Builds the chain from pillar to evaluation: the element hangs on the French pillar and stage,
  // the competence on the element, and the link row below joins both to an evaluation.
  auto& elements = TableDeBase<TXiElementPilierDeCompetence>(*FBase);
  TypeElementPilierDeCompetence element = elements.NouvelArticle();
  element.NumeroPilierDeCompetence = FPilier;
  element.NumeroPalier = FPalier;
  element.Libelle = "Lire";
  const uint32_t numeroElement = elements.Creer(element);
  auto& competences = TableDeBase<TXiCompetence>(*FBase);
  TypeCompetence competence = competences.NouvelArticle();
  competence.NumeroElementPilierDeCompetence = numeroElement;
  competence.Libelle = "Lire seul";
  competence.IdCompetence = "C1";
  const uint32_t numeroCompetence = competences.Creer(competence);
  auto& historiques = TableDeBase<TXiEvaluationHistorique>(*FBase);
  for (uint32_t professeur : {FDupont, FMartin}) {
    TypeEvaluationHistorique historique = historiques.NouvelArticle();
    // The kind differs from the current year's evaluations, while the individual's number is still
    // the one of the teacher's present row.
    historique.GenreIndividu = GIA_ProfesseurHistorique;
    historique.NumeroIndividu = professeur;
    historique.Libelle = professeur == FDupont ? "Lecture 2024" : "Conte 2024";
    // Its subject and level are not this test's subject: the row goes in unchecked.
    const uint32_t numero = historiques.TCustomXi::Creer(&historique);
    TypeRelationEvaluationSousItem lien;
    lien.GenreEvaluation = tGE_EvaluationHistorique;
    lien.NumeroEvaluation = numero;
    lien.NumeroCompetence = numeroCompetence;
    lien.NumeroElementPilierDeCompetence = numeroElement;
    // The qualified name calls the base class's Creer directly, as for the evaluation above,
    // bypassing any version the link table's own class defines.
    TableDeBase<TXiRelationEvaluationSousItem>(*FBase).TCustomXi::Creer(&lien);
  }
  const auto appel = Page(O::Onglet_ListeEvaluationHistorique);
  ASSERT_FALSE(appel.Erreur()) << boost::json::serialize(appel.Reponse);
  const std::string xml = Xml(appel);
  EXPECT_NE(xml.find("L=\"Lecture 2024\""), std::string::npos) << xml;
  // MARTIN's evaluation has the same competence link as DUPONT's, so its absence comes from its
  // owner and not from missing items.
  EXPECT_EQ(xml.find("Conte 2024"), std::string::npos) << xml;
  EXPECT_NE(xml.find("<Competence G=\"25\""), std::string::npos) << xml;
  // The stage is not stored on the evaluation here; the link row leads to it through the element,
  // which carries FPalier.
  EXPECT_NE(xml.find("L=\"Palier 3\""), std::string::npos) << xml;
}

}  // namespace
}  // namespace calvane
