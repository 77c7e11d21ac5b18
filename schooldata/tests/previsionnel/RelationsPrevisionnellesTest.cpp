/*
 * Exercises the link tables of the forecast: fathers and sons among services and teacher rows,
 * MEFs of a class, subject relations served by a service, and services behind a course. The
 * fixture builds one level, one class and one subject, and its helpers add rows that all refer to
 * them. Rows are mostly written through each table's own Creer and Modifier, so their checks are
 * active and the rows a new row names have to exist first. Tests then compare the numbers returned
 * at creation with what the tables answer.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "schooldata/contacts/TableMrv_Authentifiant.h"
#include "schooldata/cours/TableMrv_Ponderation.h"
#include "schooldata/matieres/TableMrv_Discipline.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/niveaux/TableMrv_MEF.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/niveaux/TableMrv_RelationMatiereMEF.h"
#include "schooldata/previsionnel/TableMrv_AlignementMatierePrevisionnel.h"
#include "schooldata/previsionnel/TableMrv_AlignementPrevisionnel.h"
#include "schooldata/previsionnel/TableMrv_ClassePrev.h"
#include "schooldata/previsionnel/TableMrv_CoursPrevisionnel.h"
#include "schooldata/previsionnel/TableMrv_ProfesseurPrevisionnel.h"
#include "schooldata/previsionnel/TableMrv_RelationClassePrevMEF.h"
#include "schooldata/previsionnel/TableMrv_RelationProfesseurPrevisionnel.h"
#include "schooldata/previsionnel/TableMrv_RelationServicePrevisionnelMatiereMEF.h"
#include "schooldata/previsionnel/TableMrv_RelationServicesPrevisionnels.h"
#include "schooldata/previsionnel/TableMrv_ServicePrevisionnel.h"
#include "schooldata/professeurs/TableMrv_ContraintesProfesseur.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/professeurs/TableMrv_Statut.h"
#include "schooldata/releves/TableMrv_MaquetteReleve.h"
#include "schooldata/tests/tables/BaseTablesEssai.h"

namespace calvane {
namespace {

using essai::TBaseTablesEssai;
using Numeros = std::vector<uint32_t>;

// A forecast class of one level, one subject, services, MEFs and teachers.
class RelationsPrevisionnelles : public ::testing::Test {
 protected:
  RelationsPrevisionnelles() {
    auto& maquettes = FBase->Table<TXiMaquetteReleve>();
    // The standard template is created and recorded as MaquetteStandard, and a one-to-one
    // weighting is made the default, before the level, class and subject are written.
    // RelationMatiere later reads that default weighting back.
    maquettes.MaquetteStandard = maquettes.Creer([] {
      TypeMaquetteReleve standard;
      standard.OrigineCreation = OCMR_Pre_Standard;
      standard.Libelle = "Standard";
      return standard;
    }());
    auto& ponderations = FBase->Table<TXiPonderation>();
    ponderations.SetPonderationParDefaut(ponderations.Creer(TypePonderation{0, 1, 1, false}));
    TypeNiveau niveau = FBase->Table<TXiNiveau>().NouvelArticle();
    niveau.Libelle = "6e";
    FNiveau = FBase->Table<TXiNiveau>().Creer(niveau);
    // The class stores FNiveau, so the level has to be created before it.
    FClasse = FBase->Table<TXiClassePrev>().Creer(TypeClassePrev{0, "6A", FNiveau});
    TypeMatiere matiere = FBase->Table<TXiMatiere>().NouvelArticle();
    matiere.Libelle = matiere.Code = "MATHS";
    FMatiere = FBase->Table<TXiMatiere>().Creer(matiere);
  }
  // Adds a service of the fixture's class and subject. With APere at 0 it becomes a father;
  // otherwise it becomes a son of APere, recorded both in its own row and in a link row. The link
  // is what FLiensServices is asked about, so a son without it would not be found by the walks.
  uint32_t Service(uint32_t APere, double AHeures = 1, bool AManuel = false) {
    TypeServicePrevisionnel service = FServices.NouvelArticle();
    service.NumeroClassePrev = FClasse;
    service.NumeroMatiere = FMatiere;
    service.NumeroServicePere = APere;
    service.EstPere = APere == 0;
    service.DureeClasse = TypeDuree::Heures(AHeures);
    service.CreationManuelle = AManuel;
    const uint32_t numero = FServices.Creer(service);
    // A father names itself as its own father. Its number is known only once Creer has returned,
    // hence the second write; no link row is made for it, which is why PereDeService answers 0 for
    // a father.
    if (APere == 0) {
      service = FServices.Donnees(numero);
      service.NumeroServicePere = numero;
      FServices.Modifier(numero, service);
    } else {
      FLiensServices.Creer({0, APere, numero});
    }
    return numero;
  }
  // Codes differ between the MEFs of a test, and each MEF belongs to the fixture's level, the same
  // one as the forecast class.
  uint32_t MEF(std::string ACode) {
    TypeMEF mef = FBase->Table<TXiMEF>().NouvelArticle();
    mef.Code = std::move(ACode);
    mef.NumeroNiveau = FNiveau;
    return FBase->Table<TXiMEF>().Creer(mef);
  }
  // Adds a relation between the fixture's subject and a MEF, optionally under a mother relation.
  // Its one hour of class equals the default duration in Service, so by default relations and
  // services agree on subject and hours, and the matching tests can vary one thing at a time.
  uint32_t RelationMatiere(uint32_t AMEF, uint32_t AMere = 0) {
    TypeRelationMatiereMEF relation = FProgramme.NouvelArticle();
    relation.NumeroMatiere = FMatiere;
    relation.NumeroMEF = AMEF;
    relation.NumeroRelationMere = AMere;
    relation.NumeroPonderation = FBase->Table<TXiPonderation>().PonderationParDefaut();
    relation.DureeClasseEtablissement = TypeDuree::Heures(1);
    return FProgramme.Creer(relation);
  }
  // Creates a teacher together with the rows it names: an account, used for all three account
  // fields, and a constraints row. The permanent status is created only when the base has none, so
  // several calls in one test share it. The static counter gives each account another login,
  // prof1, prof2 and so on, even across tests run in the same process.
  uint32_t Professeur() {
    static int32_t compteur = 0;
    auto& statuts = FBase->Table<TXiStatut>();
    if (statuts.StatutDefinitif() == 0)
      statuts.Creer(TypeStatut{0, OCST_Pre_Definitif, "Définitif", STP_Definitif});
    auto& comptes = FBase->Table<TXiAuthentifiant>();
    TypeAuthentifiant compte = comptes.NouvelArticle();
    compte.Login.Creer("prof" + std::to_string(++compteur));
    const uint32_t numeroCompte = comptes.Creer(compte);
    auto& professeurs = FBase->Table<TXiProfesseur>();
    TypeProfesseur professeur = professeurs.NouvelArticle();
    professeur.Nom = "P";
    professeur.NumeroAuthentifiant = numeroCompte;
    professeur.NumeroAuthentifiantENT = numeroCompte;
    professeur.NumeroAuthentifiantDalvarin = numeroCompte;
    auto& contraintes = FBase->Table<TXiContraintesProfesseur>();
    professeur.NumeroContraintes = contraintes.Creer(contraintes.NouvelArticle());
    return professeurs.Creer(professeur);
  }
  // Only the proposed teacher is filled in, so a search by wished teacher finds none of these
  // rows.
  uint32_t ProfesseurPrev(uint32_t APropose, uint32_t ADiscipline = 0,
                          bool ADeLaDiscipline = false) {
    TypeProfesseurPrevisionnel ligne = FProfsPrev.NouvelArticle();
    ligne.NumeroProfPropose = APropose;
    ligne.NumeroDiscipline = ADiscipline;
    ligne.ProfDeLaDiscipline = ADeLaDiscipline;
    return FProfsPrev.Creer(ligne);
  }

  // Has to stay ahead of the references below: members are initialised in declaration order, and
  // each reference is obtained from this base.
  std::unique_ptr<TBaseTablesEssai> FBase = essai::BaseAvecLignesSpeciales();
  TXiServicePrevisionnel& FServices = FBase->Table<TXiServicePrevisionnel>();
  TXiRelationServicesPrevisionnels& FLiensServices =
      FBase->Table<TXiRelationServicesPrevisionnels>();
  TXiRelationMatiereMEF& FProgramme = FBase->Table<TXiRelationMatiereMEF>();
  TXiRelationServicePrevisionnelMatiereMEF& FServicesMEF =
      FBase->Table<TXiRelationServicePrevisionnelMatiereMEF>();
  TXiProfesseurPrevisionnel& FProfsPrev = FBase->Table<TXiProfesseurPrevisionnel>();
  TXiRelationProfesseurPrevisionnel& FLiensProfs =
      FBase->Table<TXiRelationProfesseurPrevisionnel>();
  uint32_t FNiveau = 0, FClasse = 0, FMatiere = 0;
};

TEST_F(RelationsPrevisionnelles, SonsDurationsOfAFatherButNotOfAGrouping) {
  const uint32_t pere = Service(0, 4);
  const uint32_t manuel = Service(pere, 2, true);
  const uint32_t fils = Service(pere, 1);
  const uint32_t sousPere = Service(pere, 0);
  // Turns this son into a father with five hours of its own. Those hours must then stay out of the
  // sum for pere.
  TypeServicePrevisionnel service = FServices.Donnees(sousPere);
  service.EstPere = true;
  service.DureeClasse = TypeDuree::Heures(5);
  FServices.Modifier(sousPere, service);
  EXPECT_EQ(FLiensServices.PereDeService(fils), pere);
  EXPECT_EQ(FLiensServices.PereDeService(pere), 0u);
  // Durations convert to fractions of a day, so three hours read as 3/24: two from manuel plus one
  // from fils, without the five of sousPere.
  EXPECT_NEAR(static_cast<double>(FLiensServices.DureeDesFils(pere, gdpClasse)), 3.0 / 24, 1e-12);
  // Starts at a value that is no answer, so the checks below show that the call writes premier
  // both on success and, as 0, on failure.
  uint32_t premier = 99;
  EXPECT_TRUE(FLiensServices.PremierFilsAvecDuree(pere, gdpClasse, premier));
  // manuel was created earlier and has two hours, yet the answer is fils: a son created by hand is
  // passed over.
  EXPECT_EQ(premier, fils);
  EXPECT_FALSE(FLiensServices.PremierFilsAvecDuree(pere, gdpReduite, premier));
  EXPECT_EQ(premier, 0u);
  EXPECT_FALSE(FLiensServices.SansFilsManuel(pere));
  // sousPere is a father without sons, so it qualifies; fils has no sons either but is not a
  // father, so the answer for it is false.
  EXPECT_TRUE(FLiensServices.SansFilsManuel(sousPere));
  EXPECT_FALSE(FLiensServices.SansFilsManuel(fils));
  (void)manuel;
  service = FServices.Donnees(pere);
  // Once pere is a grouping, the same sons no longer count: the sum drops from three hours to zero
  // and both searches answer false.
  service.EstRegroupement = true;
  FServices.Modifier(pere, service);
  EXPECT_EQ(static_cast<double>(FLiensServices.DureeDesFils(pere, gdpClasse)), 0.0);
  EXPECT_FALSE(FLiensServices.PremierFilsAvecDuree(pere, gdpClasse, premier));
  EXPECT_FALSE(FLiensServices.SansFilsManuel(pere));
}

TEST_F(RelationsPrevisionnelles, DescendantWalksVisitEachRowOnceOnALoop) {
  // The tree is a over b, and b over c and d. Declarators are evaluated from left to right, so
  // each father exists before its sons.
  const uint32_t a = Service(0), b = Service(a), c = Service(b), d = Service(b);
  EXPECT_TRUE(FLiensServices.Fils(a, false).IsEqual({b}));
  EXPECT_TRUE(FLiensServices.Fils(a, true).IsEqual({b, c, d}));
  // A second father for one son is refused.
  EXPECT_ANY_THROW(FLiensServices.Creer({0, c, b}));
  // c is made the father of a: the links now loop.
  FLiensServices.Creer({0, c, a});
  // The walk now comes back to a through c, but the starting row is left out of its own
  // descendants. From b, a is reached as a son of c.
  EXPECT_TRUE(FLiensServices.Fils(a, true).IsEqual({b, c, d}));
  EXPECT_TRUE(FLiensServices.Fils(b, true).IsEqual({a, c, d}));

  const uint32_t p = ProfesseurPrev(0), q = ProfesseurPrev(0), r = ProfesseurPrev(0);
  const uint32_t pq = FLiensProfs.Creer({0, p, q});
  const uint32_t qr = FLiensProfs.Creer({0, q, r});
  EXPECT_EQ(FLiensProfs.Descendants(p), (Numeros{q, r}));
  EXPECT_TRUE(FLiensProfs.LiensDescendants(p).IsEqual({pq, qr}));
  // Closes the loop p, q, r, p. The descendants of p stay q and r, while the walk over links from
  // q collects all three, including pq, which leads back to its start.
  const uint32_t rp = FLiensProfs.Creer({0, r, p});
  EXPECT_EQ(FLiensProfs.Descendants(p), (Numeros{q, r}));
  EXPECT_TRUE(FLiensProfs.LiensDescendants(q).IsEqual({pq, qr, rp}));
}

TEST_F(RelationsPrevisionnelles, ForecastTeacherRowsAndTheirFathers) {
  const uint32_t prof = Professeur();
  auto& disciplines = FBase->Table<TXiDiscipline>();
  TypeDiscipline discipline = disciplines.NouvelArticle();
  discipline.Nom = discipline.Libelle = "Maths";
  const uint32_t maths = disciplines.Creer(discipline);
  const uint32_t pere = ProfesseurPrev(prof, maths, true);
  const uint32_t fils = ProfesseurPrev(prof, maths, false);
  const uint32_t autre = ProfesseurPrev(prof);
  FLiensProfs.Creer({0, pere, fils});
  EXPECT_EQ(FLiensProfs.PereOuLuiMeme(fils), pere);
  EXPECT_EQ(FLiensProfs.PereOuLuiMeme(pere), pere);
  EXPECT_TRUE(FLiensProfs.EstFils(fils));
  EXPECT_FALSE(FLiensProfs.EstFils(pere));
  // With false the row that has a father, fils, is left out; with true it comes back in its place
  // by creation order.
  EXPECT_EQ(FLiensProfs.ProfesseursPrevDeProfPropose(prof, false), (Numeros{pere, autre}));
  EXPECT_EQ(FLiensProfs.ProfesseursPrevDeProfPropose(prof, true), (Numeros{pere, fils, autre}));
  EXPECT_EQ(FLiensProfs.ProfesseursPrevDeProfSouhaite(prof, true), Numeros{});
  // fils names the same teacher and discipline but was written with ProfDeLaDiscipline off, and
  // autre has no discipline, so only pere remains.
  EXPECT_EQ(FLiensProfs.ProfesseursPrevDeProfProposeDansDiscipline(maths, prof, true),
            Numeros{pere});
}

TEST_F(RelationsPrevisionnelles, ForecastClassHeadcountSumsItsMEFs) {
  auto& classesMEF = FBase->Table<TXiRelationClassePrevMEF>();
  const uint32_t mef1 = MEF("1"), mef2 = MEF("2");
  EXPECT_EQ(classesMEF.EffectifDeClassePrev(FClasse), 0u);
  classesMEF.Creer({0, FClasse, mef1, 20});
  const uint32_t lien2 = classesMEF.Creer({0, FClasse, mef2, 5});
  // A class and a MEF can be linked once. The refused row leaves no trace: the total below is 20 +
  // 5 = 25, not 28.
  EXPECT_ANY_THROW(classesMEF.Creer({0, FClasse, mef2, 3}));
  EXPECT_EQ(classesMEF.EffectifDeClassePrev(FClasse), 25u);
  EXPECT_EQ(classesMEF.EffectifDeClassePrevEtMEF(FClasse, mef2), 5u);
  EXPECT_EQ(classesMEF.RelationDeClassePrevEtMEF(FClasse, mef2), lien2);
  EXPECT_EQ(classesMEF.RelationDeClassePrevEtMEF(FClasse, 999), 0u);
  EXPECT_EQ(classesMEF.MEFsDeClassePrev(FClasse), (Numeros{mef1, mef2}));
  EXPECT_EQ(classesMEF.ClassesPrevDeMEF(mef1), Numeros{FClasse});
}

// Follows the choice of a service for a subject relation as links are added. Both services fit
// equally at first, so the results depend on what each is already linked to.
TEST_F(RelationsPrevisionnelles, TheCandidateLinkedToTheMotherRelationWins) {
  const uint32_t libre = Service(0), lieAMere = Service(0);
  const uint32_t mef = MEF("1"), autreMef = MEF("2");
  const uint32_t mere = RelationMatiere(autreMef);
  const uint32_t fille = RelationMatiere(mef, mere);
  EXPECT_TRUE(FServicesMEF.Correspond(libre, fille));
  // Nothing is linked yet, so the first of the two equal candidates is taken.
  EXPECT_EQ(FServicesMEF.ServicePourRelationMatiereMEF(FClasse, fille), libre);
  FServicesMEF.Creer({0, lieAMere, mere});
  // lieAMere now serves mere, the mother of fille, and that outweighs libre coming first.
  EXPECT_EQ(FServicesMEF.ServicePourRelationMatiereMEF(FClasse, fille), lieAMere);
  EXPECT_TRUE(FServicesMEF.MEFsDeService(lieAMere).IsEqual({autreMef}));
  // A second relation of a MEF already served goes to a free service.
  const uint32_t autre = RelationMatiere(autreMef);
  EXPECT_EQ(FServicesMEF.ServicePourRelationMatiereMEF(FClasse, autre), libre);
  FServicesMEF.Creer({0, libre, autre});
  const uint32_t troisieme = RelationMatiere(autreMef);
  // Both services now serve autreMef, lieAMere through mere and libre through autre, so no
  // candidate is left and the answer is 0.
  EXPECT_EQ(FServicesMEF.ServicePourRelationMatiereMEF(FClasse, troisieme), 0u);
  // Different hours: no match.
  TypeRelationMatiereMEF relation = FProgramme.Donnees(troisieme);
  relation.DureeClasseEtablissement = TypeDuree::Heures(2);
  FProgramme.Modifier(troisieme, relation);
  EXPECT_FALSE(FServicesMEF.Correspond(libre, troisieme));
  // Mind the argument order: MemesDurees takes the relation first, whereas Correspond and
  // EstConforme take the service first. Both are plain uint32_t, so a swap would compile.
  EXPECT_FALSE(FServicesMEF.MemesDurees(troisieme, libre));
  EXPECT_TRUE(FServicesMEF.EstConforme(libre, autre));
  EXPECT_TRUE(FServicesMEF.ServicesConformesDeRelation(autre) == Numeros{libre});
  EXPECT_EQ(FServicesMEF.ServicePourRelationMatiereMEF(FClasse, 999), 0u);
}

TEST_F(RelationsPrevisionnelles, TheServicesAndWeightingOfAForecastCourse) {
  auto& alignements = FBase->Table<TXiAlignementPrevisionnel>();
  auto& matieresAlignees = FBase->Table<TXiAlignementMatierePrevisionnel>();
  auto& coursPrev = FBase->Table<TXiCoursPrevisionnel>();
  auto& ponderations = FBase->Table<TXiPonderation>();
  const uint32_t alignement =
      alignements.Creer(TypeAlignementPrevisionnel{0, FMatiere, alignements.CouleurParDefaut()});
  // Nothing is attached to this alignment, so a course placed on it has no service from which to
  // take a weighting.
  const uint32_t vide =
      alignements.Creer(TypeAlignementPrevisionnel{0, FMatiere, alignements.CouleurParDefaut()});
  const uint32_t matiereAlignee =
      matieresAlignees.Creer(TypeAlignementMatierePrevisionnel{0, FMatiere, alignement});
  const uint32_t ponderationDouble = ponderations.Creer(TypePonderation{0, 2, 1, false});
  const uint32_t seul = Service(0), aligne1 = Service(0), aligne2 = Service(0);
  // The services are attached in reverse on purpose of order: the expected list below still has
  // aligne1 first. Only aligne1 gets the double weighting.
  for (uint32_t numero : {aligne2, aligne1}) {
    TypeServicePrevisionnel service = FServices.Donnees(numero);
    service.NumeroAlignementMatiere = matiereAlignee;
    if (numero == aligne1) service.NumeroPonderation = ponderationDouble;
    FServices.Modifier(numero, service);
  }
  // A course here hangs on either a service or an alignment, with 0 for the other; no course
  // carries both, which is what the last check relies on.
  const auto cours = [&](uint32_t AService, uint32_t AAlignement) {
    TypeCoursPrevisionnel ligne = coursPrev.NouvelArticle();
    ligne.NumeroServicePrev = AService;
    ligne.NumeroAlignementPrev = AAlignement;
    return coursPrev.Creer(ligne);
  };
  const uint32_t deAlignement = cours(0, alignement), deService = cours(seul, 0),
                 deVide = cours(0, vide);
  EXPECT_EQ(coursPrev.ServicesDeCours(deAlignement), (Numeros{aligne1, aligne2}));
  EXPECT_EQ(coursPrev.ServicesDeCours(deService), Numeros{seul});
  EXPECT_THROW(coursPrev.ServicesDeCours(999), EExceptionArticleInexistant);
  // The weighting comes through the alignment's services, here from aligne1. A course with its own
  // service uses that service's, and one whose alignment has no service gets 0.
  EXPECT_EQ(coursPrev.PonderationDeCours(coursPrev.Donnees(deAlignement)), ponderationDouble);
  EXPECT_EQ(coursPrev.PonderationDeCours(coursPrev.Donnees(deService)),
            ponderations.PonderationParDefaut());
  EXPECT_EQ(coursPrev.PonderationDeCours(coursPrev.Donnees(deVide)), 0u);
  TypeCoursPrevisionnel lu;
  // The number is returned and the row itself is copied into lu, which the next line reads.
  EXPECT_EQ(coursPrev.CoursDAlignementSeul(alignement, lu), deAlignement);
  EXPECT_EQ(lu.NumeroAlignementPrev, alignement);
  EXPECT_EQ(coursPrev.LireCoursDeServiceEtAlignement(seul, alignement, lu), 0u);
}

}  // namespace
}  // namespace calvane
