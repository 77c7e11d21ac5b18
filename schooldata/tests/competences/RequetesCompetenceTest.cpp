/*
 * Checks the readers that relate classes, groups, services, evaluations and users to the
 * competence pillars they work on at a stage. The base fixture creates two classes, two groups and
 * three pupils, and the rows that tie classes and stages to pillars; two derived fixtures add user
 * rights, and an item with its links. Base constructors run first, so the derived ones can use
 * those numbers. Helpers return row numbers, and the tests compare them with what Competences()
 * lists. Much turns on one rule: a group has no pillars of its own and gets them through its
 * component classes.
 */
#include <gtest/gtest.h>

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "schooldata/classes/TableMrv_RelationClassePP.h"
#include "schooldata/competences/Requetes_Competence.h"
#include "schooldata/competences/TableMrv_Competence.h"
#include "schooldata/competences/TableMrv_Evaluation.h"
#include "schooldata/competences/TableMrv_Palier.h"
#include "schooldata/competences/TableMrv_PilierDeCompetence.h"
#include "schooldata/competences/TableMrv_RelationClassePilierDeCompetence.h"
#include "schooldata/competences/TableMrv_RelationElevePilierDeCompetence.h"
#include "schooldata/competences/TableMrv_RelationEvaluationEleve.h"
#include "schooldata/competences/TableMrv_RelationEvaluationSousItem.h"
#include "schooldata/competences/TableMrv_RelationPalierPilierDeCompetence.h"
#include "schooldata/competences/TableMrv_SousItem.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/groupes/TableMrv_RelationGroupeComposante.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/matieres/TableMrv_MetaMatiere.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/personnels/TableMrv_RelationPersonnelRessource.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/profils/TableMrv_AutorisationPersonnel.h"
#include "schooldata/profils/TableMrv_AutorisationProfesseur.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "schooldata/tests/base/CreerSansControle.h"

namespace calvane {
namespace {

using Numeros = std::vector<uint32_t>;

// 3A works on MATH and LVE-A2 at P3, 4B on MATH at P2; G1 is built on 3A and
// 4B, G2 on 4B. Martin and Durand are in 3A, Leroy in 4B: all three are in G1.
class RequetesCompetenceTest : public ::testing::Test, public essai::TBaseXiMrvEssai {
 protected:
  // Pillars, stages and classes come first because the rows after them store their numbers. MATH
  // is worked on at P3 by 3A and at P2 by 4B, so a test can tell the two classes apart by the
  // stage alone.
  RequetesCompetenceTest() {
    FMath = Pilier("MATH", 1);
    FLangue = Pilier("LVE-A2", 2);
    FP2 = Palier("P2", 2);
    FP3 = Palier("P3", 3);
    F3A = NouvelleClasse("3A");
    F4B = NouvelleClasse("4B");
    FG1 = Groupe("G1", {F3A, F4B});
    FG2 = Groupe("G2", {F4B});
    F3AMath = ClassePilier(F3A, FMath, FP3);
    F3ALangue = ClassePilier(F3A, FLangue, FP3);
    F4BMath = ClassePilier(F4B, FMath, FP2);
    FP3Math = PalierPilier(FP3, FMath, 1);
    FP3Langue = PalierPilier(FP3, FLangue, 2);
    FP2Math = PalierPilier(FP2, FMath, 1);
    // The number of this row is not kept. The row gives P2 a language pillar on which no class
    // works at that stage, so a reader that listed the stage's pillars without looking at the
    // class would return one too many.
    PalierPilier(FP2, FLangue, 2);
    // The expected lists follow this order of creation, with Leroy between the two pupils of 3A.
    FMartin = NouvelEleve("MARTIN");
    FLeroy = NouvelEleve("LEROY");
    FDurand = NouvelEleve("DURAND");
    Membre(FMartin, TypeGenreRessource::Classe, F3A);
    Membre(FMartin, TypeGenreRessource::Groupe, FG1);
    Membre(FLeroy, TypeGenreRessource::Classe, F4B);
    Membre(FLeroy, TypeGenreRessource::Groupe, FG1);
    // Durand is given no membership of G1. The tests still find him in that group, because his
    // class 3A is one of its components.
    Membre(FDurand, TypeGenreRessource::Classe, F3A);
  }

  TRequetesCompetence& Competences() { return Requetes<TRequetesCompetence>(); }

  uint32_t Pilier(const char* ACode, int32_t AOrdre) {
    TypePilierDeCompetence pilier = Table<TXiPilierDeCompetence>().NouvelArticle();
    pilier.Code = ACode;
    pilier.Libelle = ACode;
    pilier.Ordre = AOrdre;
    return Table<TXiPilierDeCompetence>().Creer(pilier);
  }
  uint32_t Palier(const char* ACode, int32_t AOrdre) {
    TypePalier palier;
    palier.Code = ACode;
    palier.Libelle = ACode;
    palier.Ordre = AOrdre;
    return Table<TXiPalier>().Creer(palier);
  }
  // Creates the group, then one component row for each class, since the rows need the group's
  // number. The components decide which pillars the group works on.
  uint32_t Groupe(const char* ANom, std::initializer_list<uint32_t> AClasses) {
    TypeGroupe groupe = Table<TXiGroupe>().NouvelArticle();
    groupe.NomCALVANE = ANom;
    groupe.NomZAV = ANom;
    const uint32_t numero = Table<TXiGroupe>().Creer(groupe);
    for (uint32_t classe : AClasses) {
      TypeRelationGroupeComposante composante;
      composante.NumeroGroupe = numero;
      composante.GenreComposante = TypeGenreRessource::Classe;
      composante.NumeroComposante = classe;
      Table<TXiRelationGroupeComposante>().Creer(composante);
    }
    return numero;
  }
  // A class works on a pillar at one given stage. The three numbers have to be read together from
  // the same row.
  uint32_t ClassePilier(uint32_t AClasse, uint32_t APilier, uint32_t APalier) {
    TypeRelationClassePilierDeCompetence relation;
    relation.NumeroClasse = AClasse;
    relation.NumeroPilierDeCompetence = APilier;
    relation.NumeroPalier = APalier;
    return essai::CreerSansControle(Table<TXiRelationClassePilierDeCompetence>(), relation);
  }
  // Ties a pillar to a stage whether or not a class works on it, and OrdreDansPalier places it
  // among the stage's pillars.
  uint32_t PalierPilier(uint32_t APalier, uint32_t APilier, int32_t AOrdre) {
    TypeRelationPalierPilierDeCompetence relation;
    relation.NumeroPalier = APalier;
    relation.NumeroPilierDeCompetence = APilier;
    relation.OrdreDansPalier = AOrdre;
    return essai::CreerSansControle(Table<TXiRelationPalierPilierDeCompetence>(), relation);
  }
  // The author's number is 1 for every evaluation made here, whether the genre says teacher or
  // staff. A test that needs another author changes the row afterwards. An evaluation made through
  // a service passes 0 as resource, so its class has to be found from the service.
  uint32_t Evaluation(TypeGenreIndividuAuteur AAuteur, TypeGenreRessource AGenre,
                      uint32_t ARessource, uint32_t AService = 0) {
    auto& evaluations = Table<TXiEvaluation>();
    TypeEvaluation evaluation = evaluations.NouvelArticle();
    evaluation.GenreIndividu = AAuteur;
    evaluation.NumeroIndividu = 1;
    evaluation.GenreRessource = AGenre;
    evaluation.NumeroRessource = ARessource;
    evaluation.NumeroService = AService;
    evaluation.DateValidation = EncoderDate(2025, 11, 3);
    return essai::CreerSansControle(evaluations, evaluation);
  }
  // Builds the chain by which a service leads to a pillar: service, subject, meta-subject, then
  // MATH. Each row must exist before the one that names it. The teacher has the fixed Ident 301,
  // and no test calls this more than once.
  uint32_t ServiceDe3A() {
    TypeMetaMatiere meta = Table<TXiMetaMatiere>().NouvelArticle();
    meta.Libelle = "MATHEMATIQUES";
    meta.Ordre = 100;
    meta.NumeroPilierDeCompetence = FMath;
    const uint32_t matiere = NouvelleMatiere("Maths");
    TypeMatiere ligne = Table<TXiMatiere>().Donnees(matiere);
    ligne.NumeroMetaMatiere = Table<TXiMetaMatiere>().Creer(meta);
    Table<TXiMatiere>().Modifier(matiere, ligne);
    TypeProfesseur professeur = Table<TXiProfesseur>().NouvelArticle();
    professeur.Ident = 301;
    professeur.Nom = "P1";
    auto& services = Table<TXiService>();
    TypeService service = services.NouvelArticle();
    service.GenreService = GS_Matiere;
    service.NumeroMatiere = matiere;
    service.NumeroClasse = F3A;
    service.NumeroProfesseur = Table<TXiProfesseur>().TCustomXi::Creer(&professeur);
    return services.Creer(service);
  }

  uint32_t FMath = 0;
  uint32_t FLangue = 0;
  uint32_t FP2 = 0;
  uint32_t FP3 = 0;
  uint32_t F3A = 0;
  uint32_t F4B = 0;
  uint32_t FG1 = 0;
  uint32_t FG2 = 0;
  uint32_t F3AMath = 0;
  uint32_t F3ALangue = 0;
  uint32_t F4BMath = 0;
  uint32_t FP3Math = 0;
  uint32_t FP3Langue = 0;
  uint32_t FP2Math = 0;
  uint32_t FMartin = 0;
  uint32_t FLeroy = 0;
  uint32_t FDurand = 0;
};

TEST_F(RequetesCompetenceTest, AClassOrGroupWorksOnThePillarsOfItsClassRows) {
  auto& competences = Competences();
  // P2 has rows for both pillars, but 4B works on MATH alone, so the language row of P2 must not
  // come back for it.
  EXPECT_EQ(competences.ListerRelationsPalierPilierDeLaClasse(F3A).Items(),
            (Numeros{FP3Math, FP3Langue}));
  EXPECT_EQ(competences.ListerRelationsPalierPilierDeLaClasse(F4B).Items(), Numeros{FP2Math});
  // Class 0 stands for no class and gives an empty list.
  EXPECT_EQ(competences.ListerRelationsPalierPilierDeLaClasse(0).Count(), 0);
  // The third row is the telling one: through 3A the group has the language pillar, and through 4B
  // it has stage P2, but no single class row has both. Testing pillar and stage apart from each
  // other would wrongly answer true.
  const struct {
    const char* Nom;
    uint32_t Groupe;
    uint32_t Pilier;
    uint32_t Palier;
    bool Attendu;
  } cas[] = {
      {"through 4B", FG1, FMath, FP2, true},
      {"through 3A", FG1, FLangue, FP3, true},
      {"no class has it at that stage", FG1, FLangue, FP2, false},
      {"4B alone has no language", FG2, FLangue, FP3, false},
      {"a missing group", 999, FMath, FP2, false},
  };
  for (const auto& c : cas)
    EXPECT_EQ(competences.GroupeAvecRelation(c.Groupe, c.Pilier, c.Palier), c.Attendu) << c.Nom;
  EXPECT_EQ(competences.ListerRelationsDuGroupe(FG1), (Numeros{F3AMath, F3ALangue, F4BMath}));
  // Both classes work on MATH, at different stages, and without a stage in the question both rows
  // are listed.
  EXPECT_EQ(competences.ListerRelationsDuGroupeEtDuPilier(FG1, FMath), (Numeros{F3AMath, F4BMath}));
  // G2 has no row of its own; it gets one through 4B.
  EXPECT_TRUE(competences.GroupeAvecRelations(FG2));
  EXPECT_TRUE(competences.GroupeAvecPilier(FG1, FLangue));
  EXPECT_FALSE(competences.GroupeAvecPilier(FG2, FLangue));
  // Both conditions have to hold: the stage must be P2 and the pillar MATH. The next two checks
  // break one of them at a time.
  EXPECT_TRUE(competences.EstPalier2PourMATH(FP2, FMath));
  EXPECT_FALSE(competences.EstPalier2PourMATH(FP3, FMath));
  EXPECT_FALSE(competences.EstPalier2PourMATH(FP2, FLangue));
}

TEST_F(RequetesCompetenceTest, ThePupilsOfAPillarAreThoseWhoseClassWorksOnIt) {
  auto& competences = Competences();
  EXPECT_EQ(competences.ListerElevesDeLaClassePourPilierEtPalier(F3A, FMath, FP3).Items(),
            (Numeros{FMartin, FDurand}));
  // 3A does work on MATH, but at P3, so at P2 none of its pupils is listed.
  EXPECT_EQ(competences.ListerElevesDeLaClassePourPilierEtPalier(F3A, FMath, FP2).Count(), 0);
  // Leroy is a member of G1 but is left out, because his class works on MATH at P2. The stage is
  // checked for each pupil's class, not once for the group.
  EXPECT_EQ(competences.ListerElevesDuGroupePourPilierEtPalier(FG1, FMath, FP3).Items(),
            (Numeros{FMartin, FDurand}));
  EXPECT_EQ(competences.ListerElevesDuGroupePourPilierEtPalier(FG1, FMath, FP2).Items(),
            Numeros{FLeroy});
  EXPECT_EQ(competences.ListerElevesDuGroupePourPilier(FG1, FLangue).Items(),
            (Numeros{FMartin, FDurand}));
  EXPECT_EQ(competences.ListerElevesDuGroupePourPilier(FG2, FLangue).Count(), 0);
  // Without a stage, the P2 row of 4B counts as well as the P3 row of 3A, so all three pupils are
  // listed.
  EXPECT_EQ(competences.ListerElevesDuGroupePourPilier(FG1, FMath).Items(),
            (Numeros{FMartin, FLeroy, FDurand}));
}

TEST_F(RequetesCompetenceTest, AnEvaluationIsVisibleForItsClassItsGroupAndTheClassGroups) {
  const uint32_t service = ServiceDe3A();
  // The pillar is found through the meta-subject of the service's subject; a service that does not
  // exist gives 0.
  EXPECT_EQ(Competences().PilierDuService(service), FMath);
  EXPECT_EQ(Competences().PilierDuService(999), 0u);
  const uint32_t deClasse = Evaluation(GIA_Personnel, TypeGenreRessource::Classe, F3A);
  const uint32_t deGroupe = Evaluation(GIA_Personnel, TypeGenreRessource::Groupe, FG1);
  // The resource number is 0 here: what ties this evaluation to 3A is the service alone.
  const uint32_t duService = Evaluation(GIA_Professeur, TypeGenreRessource::Classe, 0, service);
  // When a service is given, it must be the evaluation's own: deClasse has none, so asking with a
  // service refuses it even for its own class. The group evaluation is seen from 3A only when
  // groups are taken, since G1 is built on 3A. With a room, the right number 3A changes nothing,
  // because the genre does not fit.
  const struct {
    const char* Nom;
    uint32_t Evaluation;
    uint32_t Service;
    bool AvecGroupes;
    uint32_t Ressource;
    TypeGenreRessource Genre;
    bool Attendu;
  } cas[] = {
      {"a staff member's class evaluation", deClasse, 0, false, F3A, TypeGenreRessource::Classe,
       true},
      {"another class", deClasse, 0, false, F4B, TypeGenreRessource::Classe, false},
      {"a teacher's evaluation, through its service's class", duService, 0, false, F3A,
       TypeGenreRessource::Classe, true},
      {"the service given is its own", duService, service, false, F3A, TypeGenreRessource::Classe,
       true},
      {"another service given", deClasse, service, false, F3A, TypeGenreRessource::Classe, false},
      {"a class's group, groups left out", deGroupe, 0, false, F3A, TypeGenreRessource::Classe,
       false},
      {"a class's group, groups taken", deGroupe, 0, true, F3A, TypeGenreRessource::Classe, true},
      {"the group itself", deGroupe, 0, false, FG1, TypeGenreRessource::Groupe, true},
      {"a class evaluation is not a group's", deClasse, 0, false, FG1, TypeGenreRessource::Groupe,
       false},
      {"a room", deClasse, 0, true, F3A, TypeGenreRessource::Salle, false},
      {"a missing evaluation", 999, 0, true, F3A, TypeGenreRessource::Classe, false},
  };
  for (const auto& c : cas)
    EXPECT_EQ(Competences().EvaluationVisiblePourRessource(c.Evaluation, c.Service, c.AvecGroupes,
                                                           c.Ressource, c.Genre),
              c.Attendu)
        << c.Nom;

  // The class of the pupil decides: deClasse is of 3A, so it concerns Durand and not Leroy, who is
  // in 4B.
  EXPECT_TRUE(Competences().EleveConcerneParEvaluation(deClasse, FDurand));
  EXPECT_FALSE(Competences().EleveConcerneParEvaluation(deClasse, FLeroy));
  EXPECT_TRUE(Competences().EleveConcerneParEvaluation(deGroupe, FLeroy));
  // Durand has no membership row for G1 and is reached through 3A, a component of the group.
  EXPECT_TRUE(Competences().EleveConcerneParEvaluation(deGroupe, FDurand));
  // G2 is built on 4B alone, so an evaluation of it can't reach a pupil of 3A by his class.
  const uint32_t deG2 = Evaluation(GIA_Personnel, TypeGenreRessource::Groupe, FG2);
  EXPECT_FALSE(Competences().EleveConcerneParEvaluation(deG2, FDurand));
  // The evaluation names no class, so Martin is found through the service, which belongs to 3A.
  EXPECT_TRUE(Competences().EleveConcerneParEvaluation(duService, FMartin));
  EXPECT_FALSE(Competences().EleveConcerneParEvaluation(999, FMartin));

  EXPECT_TRUE(Competences().EvaluationDuService(duService, service));
  // The service is compared as it stands: 0 matches an evaluation without a service, and is not a
  // wildcard that the reader has to skip.
  EXPECT_TRUE(Competences().EvaluationDuService(deClasse, 0));
  EXPECT_FALSE(Competences().EvaluationDuService(deClasse, service));
  // The answer rests on the genre of the author: both evaluations have the author number 1, and
  // only the first is of a staff member.
  EXPECT_TRUE(Competences().EvaluationCreeParPersonnel(tGE_Evaluation, deClasse));
  EXPECT_FALSE(Competences().EvaluationCreeParPersonnel(tGE_Evaluation, duService));
}

TEST_F(RequetesCompetenceTest, AnEvaluationWithoutLinksAndEarlierYearsEvaluations) {
  const uint32_t liee = Evaluation(GIA_Personnel, TypeGenreRessource::Classe, F3A);
  const uint32_t seule = Evaluation(GIA_Personnel, TypeGenreRessource::Classe, F3A);
  TypeRelationEvaluationSousItem lien;
  // One of the two evaluations gets a link, so the reader has to test each number separately and
  // keep only the other.
  lien.NumeroEvaluation = liee;
  lien.NumeroSousItem = 5;
  essai::CreerSansControle(Table<TXiRelationEvaluationSousItem>(), lien);
  const uint32_t evaluations[] = {liee, seule};
  EXPECT_EQ(Competences().ListerEvaluationsSansRelation(tGE_Evaluation, evaluations),
            Numeros{seule});
  // The same two numbers are now read as earlier years' evaluations. The link has the other genre
  // and must not count for them, so both are listed.
  EXPECT_EQ(Competences().ListerEvaluationsSansRelation(tGE_EvaluationHistorique, evaluations),
            (Numeros{liee, seule}))
      << "the link is of the current year";

  const uint32_t service = ServiceDe3A();
  TypeEvaluationHistorique historique;
  historique.GenreIndividu = GIA_PersonnelHistorique;
  // An earlier year's evaluation is tied to a service by its subject, so the number is taken from
  // the service for the two to match.
  historique.NumeroMatiere = Table<TXiService>().GetNumeroMatiere(service);
  const uint32_t ancienne = essai::CreerSansControle(Table<TXiEvaluationHistorique>(), historique);
  EXPECT_TRUE(Competences().EvaluationCreeParPersonnel(tGE_EvaluationHistorique, ancienne));
  EXPECT_TRUE(Competences().EvaluationHistoriqueDuService(ancienne, service));
  // Service 0 accepts this evaluation without comparing subjects, but the evaluation must exist:
  // 999 is refused even with 0.
  EXPECT_TRUE(Competences().EvaluationHistoriqueDuService(ancienne, 0));
  EXPECT_FALSE(Competences().EvaluationHistoriqueDuService(999, 0));
  // The row is read back before its subject is replaced, so that the change of subject is the one
  // difference from the earlier check, and the same service must now be refused.
  historique = Table<TXiEvaluationHistorique>().Donnees(ancienne);
  historique.NumeroMatiere = NouvelleMatiere("Latin");
  Table<TXiEvaluationHistorique>().Modifier(ancienne, historique);
  EXPECT_FALSE(Competences().EvaluationHistoriqueDuService(ancienne, service));
  // The refusal does not depend on the pillar: MATH, the language pillar and no pillar give the
  // same answer.
  for (uint32_t pilier : {FMath, FLangue, 0u})
    EXPECT_FALSE(Competences().PersonnelPeutValiderCompetences(7, pilier));
}

TEST_F(RequetesCompetenceTest, AServiceConcernsThePillarsOfItsClassOrItsGroupsClasses) {
  const uint32_t deClasse = ServiceDe3A();
  const uint32_t professeur = Table<TXiService>().GetProfesseur(deClasse);
  auto& services = Table<TXiService>();
  // The group service starts as a copy of the class one. The Ident, the class and the parent are
  // reset to 0, otherwise the new row would carry the first service's Ident and still name 3A.
  TypeService ligne = services.Donnees(deClasse);
  ligne.Ident = 0;
  ligne.NumeroClasse = 0;
  ligne.NumeroGroupe = FG2;
  ligne.IdentServicePere = 0;
  const uint32_t deGroupe = services.Creer(ligne);
  const uint32_t math[] = {FMath};
  const uint32_t langue[] = {FLangue};
  const uint32_t lesDeux[] = {FLangue, FMath};
  // One pillar of the list is enough: G2 works on MATH but not on the language pillar, and passes
  // at P2 with both given. An empty list matches nothing. A teacher number of 0 skips the check of
  // the teacher, while any other number must be that of the service's own.
  const struct {
    const char* Nom;
    uint32_t Service;
    uint32_t Professeur;
    uint32_t Palier;
    std::span<const uint32_t> Piliers;
    bool Attendu;
  } cas[] = {
      {"3A works on MATH at P3", deClasse, 0, FP3, math, true},
      {"not at P2", deClasse, 0, FP2, math, false},
      {"its teacher", deClasse, professeur, FP3, langue, true},
      {"another teacher", deClasse, professeur + 1, FP3, math, false},
      {"a group service tests the group's classes", deGroupe, 0, FP2, lesDeux, true},
      {"4B has no language", deGroupe, 0, FP2, langue, false},
      {"no pillar", deClasse, 0, FP3, {}, false},
      {"a missing service", 999, 0, FP3, math, false},
  };
  for (const auto& c : cas)
    EXPECT_EQ(Competences().ServiceConcerneParPiliers(c.Service, c.Professeur, c.Palier, c.Piliers),
              c.Attendu)
        << c.Nom;

  // Staff member 7 is linked to 4B only.
  TypeRelationPersonnelRessource lien;
  lien.Ident = 401;
  lien.NumeroPersonnel = 7;
  lien.GenreRessource = TypeGenreRessource::Classe;
  lien.NumeroRessource = F4B;
  // The qualified name picks the Creer of TCustomXi, which takes the address of the row.
  Table<TXiRelationPersonnelRessource>().TCustomXi::Creer(&lien);
  EXPECT_FALSE(Competences().ServiceConcerneParPiliersPourPersonnel(deClasse, 7, FP3, math))
      << "not linked to 3A";
  // The link with 4B is enough for a service of G2, because 4B is a component of that group.
  EXPECT_TRUE(Competences().ServiceConcerneParPiliersPourPersonnel(deGroupe, 7, FP2, math));
  // Staff member 8 has no link to a class, so the same service and pillar are refused to him.
  EXPECT_FALSE(Competences().ServiceConcerneParPiliersPourPersonnel(deGroupe, 8, FP2, math));
  TypeRelationPersonnelRessource lien3A;
  lien3A.Ident = 402;
  lien3A.NumeroPersonnel = 7;
  lien3A.GenreRessource = TypeGenreRessource::Classe;
  lien3A.NumeroRessource = F3A;
  // The next check depends on this row, so the test stops here if the row was not created.
  ASSERT_NE(Table<TXiRelationPersonnelRessource>().TCustomXi::Creer(&lien3A), 0u);
  // The same call was refused above. The new link with 3A is the only thing that has changed.
  EXPECT_TRUE(Competences().ServiceConcerneParPiliersPourPersonnel(deClasse, 7, FP3, math));
}

// A competence of (pillar, stage) and a sub-item of it.
struct TCompetenceEssai {
  uint32_t Competence = 0;
  uint32_t SousItem = 0;
};

TEST_F(RequetesCompetenceTest, AnEvaluationBearsOnThePillarsAndStageOfItsLinks) {
  // Builds one branch from top to bottom: an element holds the pillar and the stage, a competence
  // belongs to the element, and a sub-item belongs to the competence. The pillar of a sub-item can
  // thus be found only by going up through its competence.
  auto competenceDe = [&](uint32_t APilier, uint32_t APalier) {
    TypeElementPilierDeCompetence element;
    element.NumeroPilierDeCompetence = APilier;
    element.NumeroPalier = APalier;
    TypeCompetence competence;
    competence.NumeroElementPilierDeCompetence =
        Table<TXiElementPilierDeCompetence>().Creer(element);
    // The identifiers are made from the element's number so that each call gets its own: element 2
    // gives C2 for the competence and SC2 for the sub-item.
    competence.IdCompetence = "C" + std::to_string(competence.NumeroElementPilierDeCompetence);
    TypeSousItem sousItem;
    sousItem.IdSousItem = "S" + competence.IdCompetence;
    TCompetenceEssai resultat;
    // One assignment keeps the new number both for the caller and for the sub-item, which needs it
    // before it is created.
    sousItem.NumeroCompetence = resultat.Competence = Table<TXiCompetence>().Creer(competence);
    resultat.SousItem = Table<TXiSousItem>().Creer(sousItem);
    return resultat;
  };
  auto& liens = Table<TXiRelationEvaluationSousItem>();
  // A link names a sub-item, a competence or an element, and the others stay at 0. The tests use
  // each of the three forms.
  auto lier = [&](uint32_t AEvaluation, uint32_t ASousItem, uint32_t ACompetence,
                  uint32_t AElement = 0) {
    TypeRelationEvaluationSousItem lien;
    lien.NumeroEvaluation = AEvaluation;
    lien.NumeroSousItem = ASousItem;
    lien.NumeroCompetence = ACompetence;
    lien.NumeroElementPilierDeCompetence = AElement;
    return essai::CreerSansControle(liens, lien);
  };
  const TCompetenceEssai mathP3 = competenceDe(FMath, FP3);
  const TCompetenceEssai langueP3 = competenceDe(FLangue, FP3);
  const TCompetenceEssai mathP2 = competenceDe(FMath, FP2);

  const uint32_t service = ServiceDe3A();
  // The teacher's evaluation of 3A: a language sub-item, then a Maths competence, at P3.
  const uint32_t duService = Evaluation(GIA_Professeur, TypeGenreRessource::Classe, 0, service);
  // The sub-item link leaves the competence at 0, so its pillar and stage have to be worked out
  // from the sub-item.
  const uint32_t lienSousItem = lier(duService, langueP3.SousItem, 0);
  lier(duService, 0, mathP3.Competence);
  const uint32_t lienElement = lier(duService, 0, 0, 1);
  EXPECT_EQ(liens.GetPilier(lienSousItem), FLangue);
  EXPECT_EQ(liens.GetPalier(lienSousItem), FP3);
  EXPECT_EQ(liens.GetPilier(lienElement), 0u) << "a link naming only an element";
  EXPECT_EQ(liens.GetPalier(lienElement), 0u);
  // The competence row has the sub-item number 0, so it sorts before the language one although it
  // was written later. The element-only row also has 0 but adds no pillar to the list.
  EXPECT_EQ(liens.ListerPiliersDeLEvaluation(tGE_Evaluation, duService), (Numeros{FMath, FLangue}))
      << "the rows come by sub-item: the competence row first";
  EXPECT_EQ(liens.PalierDeLEvaluation(tGE_Evaluation, duService), FP3);
  // One link on the language pillar is enough, even though another link of the same evaluation is
  // on MATH.
  EXPECT_TRUE(Competences().EvaluationPorteSurLVEA2(tGE_Evaluation, duService));
  // The stage comes from the links: the evaluation row itself holds none. Asking for P2 gives
  // nothing because both links that lead to a stage lead to P3.
  EXPECT_EQ(Competences().ListerEvaluationsDuServiceAuPalier(service, FP3), Numeros{duService});
  EXPECT_TRUE(Competences().ListerEvaluationsDuServiceAuPalier(service, FP2).empty());

  // Staff member 1 marks 4B at P2 on Maths; he is linked to 4B only.
  const uint32_t duPersonnel = Evaluation(GIA_Personnel, TypeGenreRessource::Classe, F4B);
  lier(duPersonnel, mathP2.SousItem, 0);
  EXPECT_FALSE(Competences().EvaluationPorteSurLVEA2(tGE_Evaluation, duPersonnel));
  // Author number, author genre, resource and stage are all part of the question. Changing just
  // the stage to P3, as the next check does, empties the list.
  EXPECT_EQ(Competences().ListerEvaluationsDeLAuteurSurLaRessourceAuPalier(
                1, GIA_Personnel, FP2, TypeGenreRessource::Classe, F4B),
            Numeros{duPersonnel});
  EXPECT_TRUE(Competences()
                  .ListerEvaluationsDeLAuteurSurLaRessourceAuPalier(1, GIA_Personnel, FP3,
                                                                    TypeGenreRessource::Classe, F4B)
                  .empty());
  // Neither evaluation is compared by the resource on its own row. The teacher's evaluation bears
  // on P3, so 4B fails although it works on MATH, and G1 passes through 3A. The staff member's
  // evaluation was made for 4B, yet it is refused until he is linked to that class.
  const struct {
    const char* Nom;
    uint32_t Evaluation;
    uint32_t Ressource;
    TypeGenreRessource Genre;
    bool Attendu;
  } avantLien[] = {
      {"3A works on Maths at P3", duService, F3A, TypeGenreRessource::Classe, true},
      {"4B works on Maths only at P2", duService, F4B, TypeGenreRessource::Classe, false},
      {"G1 through 3A", duService, FG1, TypeGenreRessource::Groupe, true},
      {"G2 has only 4B", duService, FG2, TypeGenreRessource::Groupe, false},
      {"a staff member not linked to the class", duPersonnel, F4B, TypeGenreRessource::Classe,
       false},
      {"nor to the group's classes", duPersonnel, FG2, TypeGenreRessource::Groupe, false},
      {"no evaluation", 0, F3A, TypeGenreRessource::Classe, false},
      {"no resource", duService, 0, TypeGenreRessource::Classe, false},
  };
  for (const auto& c : avantLien)
    EXPECT_EQ(Competences().EvaluationConcerneLaRessource(tGE_Evaluation, c.Evaluation, c.Ressource,
                                                          c.Genre),
              c.Attendu)
        << c.Nom;
  // This link was what the two refused staff cases lacked, so the same calls are repeated after it
  // and must now succeed.
  TypeRelationPersonnelRessource lienPersonnel;
  lienPersonnel.Ident = 401;
  lienPersonnel.NumeroPersonnel = 1;
  lienPersonnel.GenreRessource = TypeGenreRessource::Classe;
  lienPersonnel.NumeroRessource = F4B;
  ASSERT_NE(Table<TXiRelationPersonnelRessource>().TCustomXi::Creer(&lienPersonnel), 0u);
  EXPECT_TRUE(Competences().EvaluationConcerneLaRessource(tGE_Evaluation, duPersonnel, F4B,
                                                          TypeGenreRessource::Classe));
  // The link names 4B and not the group; G2 is accepted because 4B is one of its components.
  EXPECT_TRUE(Competences().EvaluationConcerneLaRessource(tGE_Evaluation, duPersonnel, FG2,
                                                          TypeGenreRessource::Groupe));
  EXPECT_FALSE(Competences().EvaluationConcerneLaRessource(tGE_Evaluation, duPersonnel, F3A,
                                                           TypeGenreRessource::Classe))
      << "whatever the pillars";
}

TEST_F(RequetesCompetenceTest, TheLanguageServicesOfAClassOrGroupComeFromItsPupilsRows) {
  TypeProfesseur professeur = Table<TXiProfesseur>().NouvelArticle();
  professeur.Ident = 302;
  professeur.Nom = "P2";
  const uint32_t prof = Table<TXiProfesseur>().TCustomXi::Creer(&professeur);
  const uint32_t anglais = NouvelleMatiere("Anglais");
  auto service = [&](uint32_t AClasse, uint32_t AGroupe) {
    TypeService ligne = Table<TXiService>().NouvelArticle();
    ligne.GenreService = GS_Matiere;
    ligne.NumeroMatiere = anglais;
    ligne.NumeroClasse = AClasse;
    ligne.NumeroGroupe = AGroupe;
    ligne.NumeroProfesseur = prof;
    return Table<TXiService>().Creer(ligne);
  };
  // The three services cover the possible holders: a class alone, a group alone, and both at once.
  // The readers treat the third one differently according to their last argument.
  const uint32_t deClasse = service(F3A, 0);
  const uint32_t deGroupe = service(0, FG1);
  const uint32_t deClasseEtDeGroupe = service(F3A, FG1);
  // Creates the row by which a language service is found: the pupil's result on the language
  // pillar at P3, with the service he follows it through.
  auto resultat = [&](uint32_t AEleve, uint32_t AService) {
    TypeRelationElevePilierDeCompetence ligne;
    ligne.NumeroEleve = AEleve;
    ligne.NumeroPilierDeCompetence = FLangue;
    ligne.NumeroPalier = FP3;
    ligne.NumeroService = AService;
    Table<TXiRelationElevePilierDeCompetence>().Creer(ligne);
  };
  // Martin's row is written first and names the service created last, so the expected lists below
  // show the order of the pupils' rows, not that of the services.
  resultat(FMartin, deClasseEtDeGroupe);
  resultat(FDurand, deClasse);
  resultat(FDurand, deGroupe);
  resultat(FLeroy, deClasse);

  auto& competences = Competences();
  EXPECT_EQ(competences.ListerServicesLVEA2DeLaClasse(F3A), (Numeros{deClasseEtDeGroupe, deClasse}))
      << "the group-only service has no class";
  EXPECT_EQ(competences.ListerServicesLVEA2DeLaClasseAuPalier(F3A, FP3, false),
            (Numeros{deClasseEtDeGroupe, deClasse}));
  // With true, the service that has both a class and a group is dropped, and only the one held by
  // the class alone is left.
  EXPECT_EQ(competences.ListerServicesLVEA2DeLaClasseAuPalier(F3A, FP3, true), Numeros{deClasse});
  EXPECT_TRUE(competences.ListerServicesLVEA2DeLaClasseAuPalier(F3A, FP2, false).empty());
  EXPECT_EQ(competences.ListerServicesLVEA2DuGroupe(FG1), (Numeros{deClasseEtDeGroupe, deClasse}))
      << "Leroy's class 4B does not work on the language pillar";
  // For a group, the last argument swaps one service for another: true lists the group-only
  // service and drops the mixed one, while false does the reverse. The service of the class alone
  // is in both lists.
  EXPECT_EQ(competences.ListerServicesLVEA2DuGroupeAuPalier(FG1, FP3, true),
            (Numeros{deGroupe, deClasse}));
  EXPECT_EQ(competences.ListerServicesLVEA2DuGroupeAuPalier(FG1, FP3, false),
            (Numeros{deClasseEtDeGroupe, deClasse}));
  // G2 is built on 4B, which does not work on the language pillar, so Leroy's row is not enough to
  // give the group a service.
  EXPECT_TRUE(competences.ListerServicesLVEA2DuGroupe(FG2).empty());
  EXPECT_TRUE(competences.RessourceAvecServiceDeMatiereLVE(F3A, FP3, TypeGenreRessource::Classe));
  EXPECT_TRUE(competences.RessourceAvecServiceDeMatiereLVE(FG1, FP3, TypeGenreRessource::Groupe));
  EXPECT_TRUE(competences.RessourceAvecServiceDeMatiereLVE(F4B, FP3, TypeGenreRessource::Classe))
      << "a class counts its pupils' rows whatever its own pillars";
  // Leroy's row is at P3, so at P2 nothing is left to count for 4B.
  EXPECT_FALSE(competences.RessourceAvecServiceDeMatiereLVE(F4B, FP2, TypeGenreRessource::Classe));
  EXPECT_FALSE(competences.RessourceAvecServiceDeMatiereLVE(F3A, FP3, TypeGenreRessource::Salle));
}

// Teacher 1 may enter evaluations on MATH (the third pillar right), not on
// the language pillar; teacher 2 is 3A's main teacher with the same profile;
// staff member 1 may reach MATH and the language pillar.
class DroitsCompetenceTest : public RequetesCompetenceTest {
 protected:
  // The two profiles are written first: Professeur copies FProfil into each teacher it creates,
  // and the staff member stores FProfilPers. Creating a user before his profile would leave him
  // with profile number 0, and so without these rights.
  DroitsCompetenceTest() {
    TypeAutorisationProfesseur profil;
    profil.Ident = 81;
    profil.AutInternet.AutCompetence.SaisirCompetences = true;
    profil.AutInternet.AutCompetence.SaisirPilier3 = true;
    profil.AutInternet.AutCompetence.SaisirEvaluations = true;
    FProfil = Table<TXiAutorisationProfesseur>().TCustomXi::Creer(&profil);
    FProf = Professeur(311, "Dupont");
    FPP = Professeur(312, "Durand");
    // This row makes the second teacher the main teacher of 3A. It is the one difference in role
    // between two teachers who share the same profile.
    TypeRelationClassePP pp;
    pp.NumeroClasse = F3A;
    pp.NumeroProfesseur = FPP;
    Table<TXiRelationClassePP>().Creer(pp);
    TypeAutorisationPersonnel profilPers;
    profilPers.Ident = 82;
    // The rights of a staff member are kept by module, so they are set inside the entry of MCP_Trv
    // and not on the profile as a whole.
    auto& droits = profilPers.Autorisations[MCP_Trv].AutCompetence;
    droits.AccesCompetences = droits.AccesPilier2 = droits.AccesPilier3 = true;
    droits.SaisirEvaluations = true;
    FProfilPers = Table<TXiAutorisationPersonnel>().TCustomXi::Creer(&profilPers);
    TypePersonnel personnel = Table<TXiPersonnel>().NouvelArticle();
    personnel.Ident = 91;
    personnel.Nom = "Leroy";
    personnel.NumeroAutorisation = FProfilPers;
    FPers = Table<TXiPersonnel>().TCustomXi::Creer(&personnel);
    FMaths = NouvelleMatiere("Maths");
    FAnglais = NouvelleMatiere("Anglais");
    // The subject must be marked as a language, since the readers use the mark to decide whether a
    // service may count for the language pillar.
    TypeMatiere anglais = Table<TXiMatiere>().Donnees(FAnglais);
    anglais.EstLVE = true;
    Table<TXiMatiere>().Modifier(FAnglais, anglais);
  }

  // Uses FProfil as it stands at the time of the call, so the profile must be created before the
  // first teacher.
  uint32_t Professeur(uint32_t AIdent, const char* ANom) {
    TypeProfesseur professeur = Table<TXiProfesseur>().NouvelArticle();
    professeur.Ident = AIdent;
    professeur.Nom = ANom;
    professeur.NumeroAutorisation = FProfil;
    return Table<TXiProfesseur>().TCustomXi::Creer(&professeur);
  }
  // A service belongs to a class or to a group here, and the caller passes 0 for the other one.
  uint32_t Service(uint32_t AMatiere, uint32_t AClasse, uint32_t AGroupe, uint32_t AProf) {
    TypeService service = Table<TXiService>().NouvelArticle();
    service.GenreService = GS_Matiere;
    service.NumeroMatiere = AMatiere;
    service.NumeroClasse = AClasse;
    service.NumeroGroupe = AGroupe;
    service.NumeroProfesseur = AProf;
    return Table<TXiService>().Creer(service);
  }
  // Reads the teacher profile, lets the caller change it and writes it back. Both teachers share
  // this profile, so a change made for one applies to the other as well.
  void DroitsProf(const std::function<void(TypeAutorisationModeEnseignant&)>& AChanger) {
    TypeAutorisationProfesseur profil = Table<TXiAutorisationProfesseur>().Donnees(FProfil);
    AChanger(profil.AutInternet);
    Table<TXiAutorisationProfesseur>().Modifier(FProfil, profil);
  }
  // Records a pupil's result on the language pillar at P3. The service may be 0, which gives the
  // pupil the pillar without naming a language service.
  void ResultatLangue(uint32_t AEleve, uint32_t AService) {
    TypeRelationElevePilierDeCompetence ligne;
    ligne.NumeroEleve = AEleve;
    ligne.NumeroPilierDeCompetence = FLangue;
    ligne.NumeroPalier = FP3;
    ligne.NumeroService = AService;
    Table<TXiRelationElevePilierDeCompetence>().Creer(ligne);
  }

  uint32_t FProfil = 0;
  uint32_t FProf = 0;
  uint32_t FPP = 0;
  uint32_t FProfilPers = 0;
  uint32_t FPers = 0;
  uint32_t FMaths = 0;
  uint32_t FAnglais = 0;
};

TEST_F(DroitsCompetenceTest, AServicesPillarsAtAStageAreThoseOfItsClassOrGroupAndOfItsSubject) {
  const uint32_t maths3A = Service(FMaths, F3A, 0, FProf);
  const uint32_t anglais3A = Service(FAnglais, F3A, 0, FProf);
  const uint32_t mathsG1 = Service(FMaths, 0, FG1, FProf);
  const uint32_t anglaisG1 = Service(FAnglais, 0, FG1, FProf);
  const uint32_t anglaisG2 = Service(FAnglais, 0, FG2, FProf);
  // The stage picks the classes: G1 gives MATH through 4B at P2, and both pillars through 3A at
  // P3. The subject then filters, so Maths does not get the language pillar. A teacher number of 0
  // skips the rights, while FProf keeps MATH alone, having no right on the language pillar.
  const struct {
    const char* Nom;
    uint32_t Professeur;
    uint32_t Service;
    uint32_t Palier;
    Numeros Attendu;
  } cas[] = {
      {"the language pillar only for a language", 0, maths3A, FP3, {FMath}},
      {"a language service of 3A", 0, anglais3A, FP3, {FMath, FLangue}},
      {"a group service through 4B", 0, mathsG1, FP2, {FMath}},
      {"a group service through 3A", 0, anglaisG1, FP3, {FMath, FLangue}},
      {"4B works on nothing at P3", 0, anglaisG2, FP3, {}},
      {"a teacher keeps the pillars he has the right on", FProf, anglais3A, FP3, {FMath}},
      {"a missing service", 0, 999, FP3, {}},
  };
  for (const auto& c : cas)
    EXPECT_EQ(Competences().ListerPiliersDuServiceAuPalier(c.Professeur, c.Service, c.Palier),
              c.Attendu)
        << c.Nom;
  // The right on pillar 3 stays in the profile and only the general one is removed, so the empty
  // list shows that the general right is needed first.
  DroitsProf([](TypeAutorisationModeEnseignant& ADroits) {
    ADroits.AutCompetence.SaisirCompetences = false;
  });
  EXPECT_TRUE(Competences().ListerPiliersDuServiceAuPalier(FProf, anglais3A, FP3).empty())
      << "without the competence right no pillar is his";
}

TEST_F(DroitsCompetenceTest, AResourcesPillarsForAStaffMemberNeedALanguageServiceForThatPillar) {
  // The staff member has access to the language pillar and 3A works on it at P3, but no pupil's
  // row names a language service yet, so MATH comes back alone. The same question is asked again
  // below once such a row exists.
  const struct {
    const char* Nom;
    uint32_t Personnel;
    uint32_t Ressource;
    TypeGenreRessource Genre;
    uint32_t Palier;
    Numeros Attendu;
  } sansService[] = {
      {"3A without a language service", FPers, F3A, TypeGenreRessource::Classe, FP3, {FMath}},
      {"G1 through 4B", FPers, FG1, TypeGenreRessource::Groupe, FP2, {FMath}},
      {"a room", FPers, F3A, TypeGenreRessource::Salle, FP3, {}},
      {"a staff member without rights", 999, F3A, TypeGenreRessource::Classe, FP3, {}},
  };
  for (const auto& c : sansService)
    EXPECT_EQ(Competences().ListerPiliersDeLaRessourceAuPalier(c.Personnel, c.Ressource, c.Palier,
                                                               c.Genre),
              c.Attendu)
        << c.Nom;
  // One pupil's row is enough to open the language pillar for the whole class, and also for G1,
  // since Martin's class is one of its components.
  ResultatLangue(FMartin, Service(FAnglais, F3A, 0, FProf));
  EXPECT_EQ(
      Competences().ListerPiliersDeLaRessourceAuPalier(FPers, F3A, FP3, TypeGenreRessource::Classe),
      (Numeros{FMath, FLangue}));
  EXPECT_EQ(
      Competences().ListerPiliersDeLaRessourceAuPalier(FPers, FG1, FP3, TypeGenreRessource::Groupe),
      (Numeros{FMath, FLangue}));
}

TEST_F(DroitsCompetenceTest, ARightNeedsEveryArgumentThePillarsRightAndTheRoleOfTheUser) {
  const uint32_t maths3A = Service(FMaths, F3A, 0, FProf);
  const uint32_t mathsDuPP = Service(FMaths, F4B, 0, FPP);
  TypeRelationElevePilierDeCompetence resultat;
  resultat.NumeroEleve = FMartin;
  resultat.NumeroPilierDeCompetence = FMath;
  resultat.NumeroPalier = FP3;
  Table<TXiRelationElevePilierDeCompetence>().Creer(resultat);
  // The language result has service 0: it gives Martin the pillar, so a refusal to a teacher comes
  // from his rights and not from a missing result.
  ResultatLangue(FMartin, 0);
  const uint32_t deLEleve = Evaluation(GIA_Personnel, TypeGenreRessource::Classe, F3A);
  // Evaluation() sets the author number to 1, so the row is rewritten with the staff member's real
  // number, with which the author check can be made.
  TypeEvaluation evaluation = Table<TXiEvaluation>().Donnees(deLEleve);
  evaluation.NumeroIndividu = FPers;
  Table<TXiEvaluation>().Modifier(deLEleve, evaluation);
  const uint32_t dAutrui = Evaluation(GIA_Personnel, TypeGenreRessource::Classe, F3A);
  TypePersonnel autrui = Table<TXiPersonnel>().NouvelArticle();
  autrui.Ident = 92;
  autrui.Nom = "Autrui";
  // The other author has the same profile, so the two evaluations differ by author alone, and a
  // refusal can't be put down to the rights.
  autrui.NumeroAutorisation = FProfilPers;
  evaluation = Table<TXiEvaluation>().Donnees(dAutrui);
  evaluation.NumeroIndividu = Table<TXiPersonnel>().TCustomXi::Creer(&autrui);
  Table<TXiEvaluation>().Modifier(dAutrui, evaluation);

  auto& q = Competences();
  // The calls run while the table is being built, so all these answers are obtained with the
  // rights set by the fixture, before the changes made below. The main teacher is refused on 4B
  // although he has a service there: his role is held for 3A.
  const struct {
    const char* Nom;
    bool Obtenu;
    bool Attendu;
  } cas[] = {
      {"a pupil's pillar", q.EleveAvecPilier(FMartin, 0, FMath, GIA_Personnel), true},
      {"a pillar he has no result on", q.EleveAvecPilier(FLeroy, 0, FMath, GIA_Personnel), false},
      {"no teacher given: the pillar alone", q.EleveAvecPilier(FMartin, 0, FLangue, GIA_Professeur),
       true},
      {"a teacher without the right on it",
       q.EleveAvecPilier(FMartin, FProf, FLangue, GIA_Professeur), false},
      {"a teacher with the right on it", q.EleveAvecPilier(FMartin, FProf, FMath, GIA_Professeur),
       true},
      {"a teacher of the service", q.ProfesseurPeutEvaluer(FProf, FMath, maths3A), true},
      {"not of that service", q.ProfesseurPeutEvaluer(FProf, FMath, mathsDuPP), false},
      {"not on that pillar", q.ProfesseurPeutEvaluer(FProf, FLangue, maths3A), false},
      {"no service", q.ProfesseurPeutEvaluer(FProf, FMath, 0), false},
      {"a main teacher validates items", q.ProfesseurPeutValiderItems(FPP, FMath, F3A), true},
      {"not of that class", q.ProfesseurPeutValiderItems(FPP, FMath, F4B), false},
      {"another teacher without the right", q.ProfesseurPeutValiderItems(FProf, FMath, F3A), false},
      {"a main teacher validates competences", q.ProfesseurPeutValiderCompetences(FPP, FMath, F3A),
       true},
      {"not on a pillar he has no right on", q.ProfesseurPeutValiderCompetences(FPP, FLangue, F3A),
       false},
      {"the staff member's own evaluation", q.PersonnelPeutEvaluer(FPers, deLEleve, FMath), true},
      {"another's evaluation", q.PersonnelPeutEvaluer(FPers, dAutrui, FMath), false},
      {"no evaluation", q.PersonnelPeutEvaluer(FPers, 0, FMath), false},
      {"staff items without the right", q.PersonnelPeutValiderItems(FPers, FMath), false},
      {"staff never validate competences", q.PersonnelPeutValiderCompetences(FPers, FMath), false},
  };
  for (const auto& c : cas) EXPECT_EQ(c.Obtenu, c.Attendu) << c.Nom;

  // One change gives the right to validate items and takes away the right to enter evaluations, so
  // the three checks that follow show that each action depends on its own right.
  DroitsProf([](TypeAutorisationModeEnseignant& ADroits) {
    ADroits.AutCompetence.ValiderItems = true;
    ADroits.AutCompetence.SaisirEvaluations = false;
  });
  EXPECT_TRUE(q.ProfesseurPeutValiderItems(FProf, FMath, F3A)) << "with the right to validate";
  // The right to validate items does not extend to competences: a teacher who is not the main
  // teacher of 3A is still refused.
  EXPECT_FALSE(q.ProfesseurPeutValiderCompetences(FProf, FMath, F3A));
  EXPECT_FALSE(q.ProfesseurPeutEvaluer(FProf, FMath, maths3A)) << "without the right to enter";
  // The staff profile is handled like the teacher one: read, changed and written back, so that the
  // other rights stay as they were.
  TypeAutorisationPersonnel profilPers = Table<TXiAutorisationPersonnel>().Donnees(FProfilPers);
  profilPers.Autorisations[MCP_Trv].AutCompetence.ValiderItems = true;
  Table<TXiAutorisationPersonnel>().Modifier(FProfilPers, profilPers);
  EXPECT_TRUE(q.PersonnelPeutValiderItems(FPers, FMath));
  // The right is now held, so the refusal comes from the pillar number 0 alone.
  EXPECT_FALSE(q.PersonnelPeutValiderItems(FPers, 0));
}

TEST_F(RequetesCompetenceTest, AStagesRowsForALevelAndTheSubItemsOfAStagePillarRow) {
  // A level is recognised by its origin of creation. The label is free text, and the level made
  // with the user's origin shows what happens when there is no known origin to go by.
  auto niveau = [&](TypeOrigineCreationNiveau AOrigine, const char* ALibelle) {
    TypeNiveau ligne = Table<TXiNiveau>().NouvelArticle();
    ligne.OrigineCreation = AOrigine;
    ligne.Libelle = ALibelle;
    return Table<TXiNiveau>().Creer(ligne);
  };
  const uint32_t troisieme = niveau(OCN_Pre_3EME, "3EME");
  const uint32_t seconde = niveau(OCN_Pre_2ND, "2ND");
  const uint32_t atelier = niveau(OCN_Utilisateur, "ATELIER");
  // The fixture stops at P3, so stage P4 is added here for the later school level, with the
  // language pillar as its single row.
  TypePalier p4;
  p4.Code = p4.Libelle = "P4";
  p4.Ordre = 4;
  TypeRelationPalierPilierDeCompetence lycee;
  lycee.NumeroPalier = Table<TXiPalier>().Creer(p4);
  lycee.NumeroPilierDeCompetence = FLangue;
  const uint32_t p4Langue =
      essai::CreerSansControle(Table<TXiRelationPalierPilierDeCompetence>(), lycee);
  // The rows are those of the stage that goes with the level, P3 here, whatever the classes work
  // on. A level created by the user has no stage and gives an empty list, as does level 0.
  EXPECT_EQ(Competences().ListerRelationsPalierPilierDuNiveau(troisieme),
            (Numeros{FP3Math, FP3Langue}));
  EXPECT_EQ(Competences().ListerRelationsPalierPilierDuNiveau(seconde), Numeros{p4Langue});
  EXPECT_TRUE(Competences().ListerRelationsPalierPilierDuNiveau(atelier).empty());
  EXPECT_TRUE(Competences().ListerRelationsPalierPilierDuNiveau(0).empty());

  // The sub-item is tied to MATH at P3 through its competence and element, so the row FP3Math must
  // find it by its pillar and stage, and the language row at the same stage must not.
  TypeElementPilierDeCompetence element;
  element.NumeroPilierDeCompetence = FMath;
  element.NumeroPalier = FP3;
  TypeCompetence competence;
  competence.NumeroElementPilierDeCompetence = Table<TXiElementPilierDeCompetence>().Creer(element);
  competence.IdCompetence = "C";
  TypeSousItem sousItem;
  sousItem.NumeroCompetence = Table<TXiCompetence>().Creer(competence);
  sousItem.IdSousItem = sousItem.Libelle = "S";
  const uint32_t item = Table<TXiSousItem>().Creer(sousItem);
  EXPECT_EQ(Competences().ListerSousItemsDeLaRelationPalierPilier(FP3Math), Numeros{item});
  EXPECT_TRUE(Competences().ListerSousItemsDeLaRelationPalierPilier(FP3Langue).empty());
  EXPECT_TRUE(Competences().ListerSousItemsDeLaRelationPalierPilier(999).empty());
}

// A sub-item S and a competence C of (MATH, P3): evaluations of this year and
// of an earlier one linked to them.
class EvaluationsDesItemsTest : public RequetesCompetenceTest {
 protected:
  // The base constructor has already run, so FMath and FP3 hold real numbers here. The sub-item
  // belongs to the competence, which belongs to an element of MATH at P3.
  EvaluationsDesItemsTest() {
    TypeElementPilierDeCompetence element;
    element.NumeroPilierDeCompetence = FMath;
    element.NumeroPalier = FP3;
    TypeCompetence competence;
    competence.NumeroElementPilierDeCompetence =
        Table<TXiElementPilierDeCompetence>().Creer(element);
    competence.IdCompetence = "C";
    FCompetence = Table<TXiCompetence>().Creer(competence);
    TypeSousItem sousItem;
    sousItem.NumeroCompetence = FCompetence;
    sousItem.IdSousItem = sousItem.Libelle = "S";
    FSousItem = Table<TXiSousItem>().Creer(sousItem);
  }
  // Links an evaluation to a sub-item or to a competence, with 0 for the one not used. The genre
  // comes first because the same evaluation number may exist both in this year's and in an earlier
  // year's table.
  uint32_t Lien(TypeGenreEvaluation AGenre, uint32_t AEvaluation, uint32_t ASousItem,
                uint32_t ACompetence) {
    TypeRelationEvaluationSousItem lien;
    lien.GenreEvaluation = AGenre;
    lien.NumeroEvaluation = AEvaluation;
    lien.NumeroSousItem = ASousItem;
    lien.NumeroCompetence = ACompetence;
    return essai::CreerSansControle(Table<TXiRelationEvaluationSousItem>(), lien);
  }
  // Only the pupil and the link are filled in: the tests that use it ask which pupils are tied to
  // a link, not which level they reached.
  uint32_t Niveau(uint32_t ALien, uint32_t AEleve) {
    TypeRelationEvaluationEleve niveau;
    niveau.NumeroRelationEvaluationSousItem = ALien;
    niveau.NumeroEleve = AEleve;
    return essai::CreerSansControle(Table<TXiRelationEvaluationEleve>(), niveau);
  }

  uint32_t FCompetence = 0;
  uint32_t FSousItem = 0;
};

TEST_F(EvaluationsDesItemsTest, TheEvaluationsOfAnItemAreThoseOfThisYearVisibleForTheResource) {
  const uint32_t deClasse = Evaluation(GIA_Personnel, TypeGenreRessource::Classe, F3A);
  const uint32_t deGroupe = Evaluation(GIA_Personnel, TypeGenreRessource::Groupe, FG1);
  const uint32_t de4B = Evaluation(GIA_Personnel, TypeGenreRessource::Classe, F4B);
  // The group's evaluation is linked before the class's, yet the class's is expected first, so the
  // lists do not follow the order in which links were written. Each evaluation gets one link of
  // each kind, so that both readers can be held to the same answers.
  for (uint32_t evaluation : {deGroupe, deClasse, de4B}) {
    Lien(tGE_Evaluation, evaluation, FSousItem, 0);
    Lien(tGE_Evaluation, evaluation, 0, FCompetence);
  }
  // Rows are added until the number returned is at least that of deClasse, so that an earlier
  // year's evaluation can bear the same number. If deClasse were 3 and numbering began at 1, three
  // rows would be written. Each one gets a new identifier, so that no two share it.
  TypeEvaluationHistorique historique;
  historique.GenreIndividu = GIA_PersonnelHistorique;
  // An earlier year's evaluation with the same number as a visible one.
  do historique.IdentifiantGUID = TGUID::Nouveau();
  while (essai::CreerSansControle(Table<TXiEvaluationHistorique>(), historique) < deClasse);
  // This link has the number of the class's evaluation but the other genre. A reader that ignored
  // the genre would take it for one more link of deClasse.
  Lien(tGE_EvaluationHistorique, deClasse, FSousItem, 0);
  // The evaluation of 4B is linked to both items but is in no expected list, since it is neither
  // of 3A nor of a group asked about. The class sees G1's evaluation only when groups are taken.
  const struct {
    const char* Nom;
    bool AvecGroupes;
    uint32_t Ressource;
    TypeGenreRessource Genre;
    Numeros Attendu;
  } cas[] = {
      {"the class's own", false, F3A, TypeGenreRessource::Classe, {deClasse}},
      {"and its groups'", true, F3A, TypeGenreRessource::Classe, {deClasse, deGroupe}},
      {"the group's", false, FG1, TypeGenreRessource::Groupe, {deGroupe}},
      {"a room", true, F3A, TypeGenreRessource::Salle, {}},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(Competences().ListerEvaluationsDuSousItemPourRessource(FSousItem, 0, c.AvecGroupes,
                                                                     c.Ressource, c.Genre),
              c.Attendu)
        << c.Nom;
    EXPECT_EQ(Competences().ListerEvaluationsDeLaCompetencePourRessource(
                  FCompetence, 0, c.AvecGroupes, c.Ressource, c.Genre),
              c.Attendu)
        << c.Nom;
  }
}

TEST_F(EvaluationsDesItemsTest, AnEarlierYearsLinkConcernsTheClassesOfItsPupilsAtThatStage) {
  TypeEvaluationHistorique historique;
  historique.GenreIndividu = GIA_PersonnelHistorique;
  const uint32_t ancienne = essai::CreerSansControle(Table<TXiEvaluationHistorique>(), historique);
  const uint32_t lienSousItem = Lien(tGE_EvaluationHistorique, ancienne, FSousItem, 0);
  const uint32_t lienCompetence = Lien(tGE_EvaluationHistorique, ancienne, 0, FCompetence);
  const uint32_t actuelle = Evaluation(GIA_Personnel, TypeGenreRessource::Classe, F3A);
  const uint32_t lienActuel = Lien(tGE_Evaluation, actuelle, FSousItem, 0);
  // The first link has a pupil from each class, so the same link leads to 3A or to 4B depending on
  // the stage asked for.
  const uint32_t martin = Niveau(lienSousItem, FMartin);
  Niveau(lienSousItem, FLeroy);
  const uint32_t durand = Niveau(lienCompetence, FDurand);
  // Martin also has a level on this year's link, and that level must not appear among the earlier
  // years' rows of his class.
  Niveau(lienActuel, FMartin);

  auto& q = Competences();
  // The classes are those of the link's pupils that work on the pillar at the stage: Martin gives
  // 3A at P3, and Leroy gives 4B at P2. The stage of the sub-item itself, P3, does not stop the
  // second answer.
  EXPECT_EQ(q.ListerClassesDeLaRelationHistorique(lienSousItem, FMath, FP3).Items(), Numeros{F3A});
  EXPECT_EQ(q.ListerClassesDeLaRelationHistorique(lienSousItem, FMath, FP2).Items(), Numeros{F4B});
  EXPECT_EQ(q.ListerClassesDeLaRelationHistorique(lienActuel, FMath, FP3).Count(), 0)
      << "a link of this year";
  // Both links count for 3A, one through Martin and the other through Durand, whether they name a
  // sub-item or a competence.
  EXPECT_EQ(q.ListerRelationsHistoriquesDeLaClasse(F3A, FMath, FP3).Items(),
            (Numeros{lienSousItem, lienCompetence}));
  EXPECT_EQ(q.ListerRelationsEleveHistoriquesDeLaClasse(F3A, FMath, FP3).Items(),
            (Numeros{martin, durand}))
      << "Leroy is not of 3A";
  // This reader asks for two things at once: the class must work on the pillar at the stage, and
  // the link's item must belong to both. For 4B, P3 fails the first condition and P2 the second,
  // although Leroy has a level on one of the links.
  EXPECT_EQ(q.ListerRelationsHistoriquesDeLaClasse(F4B, FMath, FP3).Count(), 0)
      << "4B does not work on MATH at P3";
  EXPECT_EQ(q.ListerRelationsHistoriquesDeLaClasse(F4B, FMath, FP2).Count(), 0)
      << "no item of MATH at P2";
}

}  // namespace
}  // namespace calvane
