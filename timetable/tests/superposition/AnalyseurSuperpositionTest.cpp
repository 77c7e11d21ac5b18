/*
 * Checks what stands in the way of a course at a given place, length and set of weeks. The tests
 * link courses to teachers, rooms or class parts, then ask ChercherGenants for a set of obstacles;
 * GetListeGenantsSimples names the courses in the way as the latest search left them. The third
 * argument holds the obstacles that may end the search, so a list obtained with it can be
 * incomplete. Later tests put the same question for a course yet to be created, which needs a
 * course service, and look for resources of one course that share pupils.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "schooldata/absences/TableMrv_AbsenceRessource.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_RelationCoursSubstitut.h"
#include "schooldata/grille/Requetes_Places.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/salles/TableMrv_Salle.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/tests/EcoleDemoEssai.h"
#include "storage/tests/ServiceCoursEssai.h"
#include "storage/tests/ServicesBaseEssai.h"
#include "timetable/superposition/UtilitaireMrv_AnalyseSuperposition.h"

namespace calvane {
namespace {

// A school of one class; the studied course and the others share a teacher
// or a room on weeks 1 to 40, Tuesday slot 2.
class AnalyseurSuperposition : public ::testing::Test {
 protected:
  // Places count from 0 with ten to a day, as place 9 is the last of the first day: 12 = 10 + 2.
  static constexpr uint32_t kPlace = 12;

  uint32_t NouveauProfesseur() {
    auto& professeurs = FEcole.Table<TXiProfesseur>();
    TypeProfesseur professeur = professeurs.NouvelArticle();
    professeur.Nom = "Prof " + std::to_string(professeurs.NombreArticles());
    // The number of rows grows with each teacher created, so the identifier differs from one call
    // to the next, as does the name.
    professeur.Ident = 800000 + static_cast<uint32_t>(professeurs.NombreArticles());
    return professeurs.TCustomXi::Creer(&professeur);
  }
  uint32_t Cours(uint32_t APlace, uint32_t ADuree = 1,
                 TypeStatutCours AStatut = EnseignementNormal) {
    // The course is created first because its own number goes into NumeroCoursPere. Tests that
    // build a family later overwrite that field in the children with the parent's number.
    const uint32_t numero = FEcole.NouveauCours(APlace, FSemaines);
    auto& cours = FEcole.Table<TXiCours>();
    TypeCours ligne = cours.Donnees(numero);
    ligne.Duree = ADuree;
    ligne.Periode = SemaineQ;
    ligne.StatutCours = AStatut;
    ligne.NumeroCoursPere = numero;
    cours.Modifier(numero, ligne);
    return numero;
  }
  uint32_t NouvelleSalleCollective(int32_t AOccurrences) {
    const uint32_t salle = FEcole.NouvelleSalle("Gymnase");
    auto& salles = FEcole.Table<TXiSalle>();
    TypeSalle ligne = salles.Donnees(salle);
    // The number of courses the room can hold at the same time. The studied course takes one of
    // them.
    ligne.NombreDOccurences = AOccurrences;
    salles.Modifier(salle, ligne);
    return salle;
  }
  TypePlaceEtDuree Emplacement(uint32_t APlace, uint32_t ADuree) const {
    return CreerPlaceEtDuree(APlace, ADuree, SemaineQ, FSemaines);
  }

  essai::TEcoleDemoEssai FEcole{1, 1};
  TypeDomaine FSemaines = essai::SemainesBaseXiMrv(1, 40);
  // Built from FEcole's base, so it must stay declared after FEcole. One analyser serves several
  // searches in a test, each of which replaces the previous list.
  TAnalyseurSuperposition FAnalyseur{*FEcole.FBase, TypeDateEffet{}, cAnalyseNormauxZavAnnuel,
                                     cAnnulationsModeNormal};
};

TEST_F(AnalyseurSuperposition, TroisPlacesDepuisLaDerniereDuJourSortentDeLaGrille) {
  const uint32_t cours = Cours(0, 3);
  EXPECT_EQ(FAnalyseur.ChercherGenants(cours, Emplacement(9, 3), {rasHorsGrille}),
            TypeObstaclesSuperposition{rasHorsGrille});
  EXPECT_TRUE(FAnalyseur.ChercherGenants(cours, Emplacement(9, 3), {}).Contient(rasHorsGrille));
  // Within the day, or ending on its last place, it stays in the grid.
  EXPECT_FALSE(FAnalyseur.ChercherGenants(cours, Emplacement(7, 3), {}).Contient(rasHorsGrille));
  // Places 48, 49 and 50 cross into another day, as 9, 10 and 11 do above, whereas 7, 8 and 9 end
  // exactly on the day's last place.
  EXPECT_TRUE(FAnalyseur.ChercherGenants(cours, Emplacement(48, 3), {}).Contient(rasHorsGrille));
}

TEST_F(AnalyseurSuperposition, UnCoursDuMemeProfesseurQuiChevaucheEstGenant) {
  const uint32_t prof = NouveauProfesseur();
  const uint32_t etudie = Cours(30, 2);
  FEcole.Lien(etudie, Professeur, prof);
  // Takes places 13 and 14 and so shares 13 with the tested span of 12 and 13. The course named
  // apres starts at 14, just after that span, and must not be reported.
  const uint32_t chevauche = Cours(kPlace + 1, 2);
  FEcole.Lien(chevauche, Professeur, prof);
  const uint32_t apres = Cours(kPlace + 2);
  FEcole.Lien(apres, Professeur, prof);
  const uint32_t autreProf = Cours(kPlace);
  FEcole.Lien(autreProf, Professeur, NouveauProfesseur());

  const TypeObstaclesSuperposition obstacles =
      FAnalyseur.ChercherGenants(etudie, Emplacement(kPlace, 2), {});
  EXPECT_TRUE(obstacles.Contient(rasGenantsSimples));
  EXPECT_TRUE(obstacles.Contient(rasGenantsSimplesDontNormaux));
  EXPECT_FALSE(obstacles.Contient(rasGenantsVerrouillesRouges));
  EXPECT_EQ(FAnalyseur.GetListeGenantsSimples(), std::vector<uint32_t>{chevauche});
  // At its own place the course is not in its own way.
  EXPECT_TRUE(FAnalyseur.ChercherGenants(etudie, Emplacement(30, 2), {}).Vide());
  EXPECT_TRUE(FAnalyseur.GetListeGenantsSimples().empty());
}

TEST_F(AnalyseurSuperposition, LaConditionDArretSimpleFinitAuPremierGenant) {
  const uint32_t prof = NouveauProfesseur();
  const uint32_t etudie = Cours(30);
  FEcole.Lien(etudie, Professeur, prof);
  for (int32_t i = 0; i < 3; ++i) FEcole.Lien(Cours(kPlace), Professeur, prof);

  // Three courses are in the way, but the first one found meets the stop condition. The list then
  // holds one name; the same search without a condition gives all three.
  EXPECT_TRUE(FAnalyseur.GenantsExistent(etudie, Emplacement(kPlace, 1), {rasGenantsSimples}));
  EXPECT_EQ(FAnalyseur.GetListeGenantsSimples().size(), 1u);
  FAnalyseur.ChercherGenants(etudie, Emplacement(kPlace, 1), {});
  EXPECT_EQ(FAnalyseur.GetListeGenantsSimples().size(), 3u);
}

TEST_F(AnalyseurSuperposition, UnCoursImposeEstUnVerrouRouge) {
  const uint32_t prof = NouveauProfesseur();
  const uint32_t etudie = Cours(30);
  FEcole.Lien(etudie, Professeur, prof);
  const uint32_t impose = Cours(kPlace);
  FEcole.Lien(impose, Professeur, prof);
  auto& cours = FEcole.Table<TXiCours>();
  TypeCours ligne = cours.Donnees(impose);
  ligne.Etat = Impose;
  cours.Modifier(impose, ligne);
  // The lock is reported even though no stop condition asks for it.
  EXPECT_TRUE(FAnalyseur.ChercherGenants(etudie, Emplacement(kPlace, 1), {})
                  .Contient(rasGenantsVerrouillesRouges));
}

// One teacher's number is kept in the table as the undesignated one. Courses that share it do not
// compete, or all courses still waiting for a teacher would block each other.
TEST_F(AnalyseurSuperposition, LeProfesseurNonDesigneNeGenePas) {
  const uint32_t nonDesigne = NouveauProfesseur();
  FEcole.Table<TXiProfesseur>().ProfesseurNonDesigne = nonDesigne;
  const uint32_t etudie = Cours(30);
  FEcole.Lien(etudie, Professeur, nonDesigne);
  FEcole.Lien(Cours(kPlace), Professeur, nonDesigne);
  EXPECT_TRUE(FAnalyseur.ChercherGenants(etudie, Emplacement(kPlace, 1), {}).Vide());
}

TEST_F(AnalyseurSuperposition, UneRessourceAbsenteArreteLaRechercheQuandOnLeDemande) {
  const uint32_t prof = NouveauProfesseur();
  const uint32_t etudie = Cours(30);
  FEcole.Lien(etudie, Professeur, prof);
  // Turns the weekly place into a place of the year, in week 5. The absence uses it for both of
  // its bounds and so covers that single place.
  const uint32_t place = FEcole.Requetes<TRequetesPlaces>().PlaceAnnee(kPlace, 5);
  TypeAbsenceRessource absence{0, place, place, 0, Professeur, prof, ""};
  FEcole.Table<TXiAbsenceRessource>().TCustomXi::Creer(&absence);
  EXPECT_EQ(FAnalyseur.ChercherGenants(etudie, Emplacement(kPlace, 1), {rasRessourceAbsente}),
            TypeObstaclesSuperposition{rasRessourceAbsente});
  // Not asked, not looked at; on other weeks or places, not absent.
  EXPECT_TRUE(FAnalyseur.ChercherGenants(etudie, Emplacement(kPlace, 1), {}).Vide());
  EXPECT_TRUE(
      FAnalyseur.ChercherGenants(etudie, Emplacement(kPlace + 1, 1), {rasRessourceAbsente}).Vide());
  // Weeks 10 to 20 leave out week 5, the only one with an absence, so the same place and teacher
  // give nothing.
  EXPECT_TRUE(
      FAnalyseur
          .ChercherGenants(etudie,
                           CreerPlaceEtDuree(kPlace, 1, SemaineQ, essai::SemainesBaseXiMrv(10, 20)),
                           {rasRessourceAbsente})
          .Vide());
}

// The parent has no resource of its own here; what is found for it comes from its children, each
// checked at the parent's place plus its own offset.
TEST_F(AnalyseurSuperposition, UnPereEstAnalyseParSesFilsEtUnFilsParSonPere) {
  auto& cours = FEcole.Table<TXiCours>();
  const uint32_t pere = Cours(30, 2);
  TypeCours ligne = cours.Donnees(pere);
  ligne.Parente = CoursPere;
  cours.Modifier(pere, ligne);
  const uint32_t profA = NouveauProfesseur();
  const uint32_t profB = NouveauProfesseur();
  uint32_t filsB = 0;
  for (uint32_t rang = 0; rang < 2; ++rang) {
    // A child's place is its offset within the parent: 0 for the first, 1 for the second.
    const uint32_t fils = Cours(rang, 1);
    ligne = cours.Donnees(fils);
    ligne.Parente = CoursFils;
    ligne.NumeroCoursPere = pere;
    cours.Modifier(fils, ligne);
    FEcole.Lien(fils, Professeur, rang == 0 ? profA : profB);
    if (rang == 1) filsB = fils;
  }
  const uint32_t autre = Cours(kPlace + 1);
  FEcole.Lien(autre, Professeur, profB);

  // The second child sits one place after its parent.
  FAnalyseur.ChercherGenants(pere, Emplacement(kPlace, 2), {});
  EXPECT_EQ(FAnalyseur.GetListeGenantsSimples(), std::vector<uint32_t>{autre});
  // With the parent at 11 the second child lands on 12, one place before the other course of its
  // teacher.
  EXPECT_TRUE(FAnalyseur.ChercherGenants(pere, Emplacement(kPlace - 1, 2), {}).Vide());
  // A child moved to a place moves its parent with it.
  FAnalyseur.ChercherGenants(filsB, Emplacement(kPlace + 1, 1), {});
  EXPECT_EQ(FAnalyseur.GetListeGenantsSimples(), std::vector<uint32_t>{autre});
}

struct CasSalleCollective {
  const char* Nom;
  int32_t Autres;
  bool UnSubstitut;
  TypeObstaclesSuperposition Attendus;
  // The number of courses expected in the list. A full room can be reported as an obstacle while
  // this stays 0, because no single course is then to blame.
  size_t GenantsNommes;
};

class SalleCollective : public AnalyseurSuperposition,
                        public ::testing::WithParamInterface<CasSalleCollective> {};

TEST_P(SalleCollective, CompteLesCoursQueLaSallePeutTenir) {
  const CasSalleCollective& cas = GetParam();
  // Uses a mode that takes substitutes into account, which one of the cases needs, in place of the
  // fixture's analyser.
  TAnalyseurSuperposition analyseur(*FEcole.FBase, TypeDateEffet{}, cAnalyseAvecSubstitutsZavAnnuel,
                                    cAnnulationsModeNormal);
  const uint32_t salle = NouvelleSalleCollective(2);
  const uint32_t etudie = Cours(30);
  FEcole.Lien(etudie, Salle, salle);
  for (int32_t i = 0; i < cas.Autres; ++i) FEcole.Lien(Cours(kPlace), Salle, salle);
  if (cas.UnSubstitut) FEcole.Lien(Cours(kPlace, 1, EnseignementRemplacement), Salle, salle);
  const TypeObstaclesSuperposition obstacles =
      analyseur.ChercherGenants(etudie, Emplacement(kPlace, 1), {});
  // The product of two sets is their intersection: obstacles outside these two may be present and
  // are not compared.
  const TypeObstaclesSuperposition regardes{rasGenantsCollectifs, rasGenantsSimples};
  EXPECT_EQ(obstacles * regardes, cas.Attendus) << StrObstaclesSuperposition(obstacles);
  EXPECT_EQ(analyseur.GetListeGenantsSimples().size(), cas.GenantsNommes);
}

// The room holds two. One other course and the studied one fill it exactly; a second other makes
// three, and the room is reported without a name. When the third is a substitute, that course is
// named instead.
INSTANTIATE_TEST_SUITE_P(
    Cas, SalleCollective,
    ::testing::Values(CasSalleCollective{"UnAutre", 1, false, {}, 0},
                      CasSalleCollective{"DeuxAutres", 2, false, {rasGenantsCollectifs}, 0},
                      // A substitute beyond the room's room is named: it gives way.
                      CasSalleCollective{"UnAutreEtUnSubstitut", 1, true, {rasGenantsSimples}, 1}),
    [](const auto& AInfo) { return std::string(AInfo.param.Nom); });

struct CasSalleCollectiveVerrouillee {
  const char* Nom;
  int32_t Imposes;
  int32_t Poses;
  // The conditions handed to the search. They change the outcome as well as its length: with the
  // same two courses in the room, a stop on red locks names the placed one, and no condition names
  // nobody.
  TypeObstaclesSuperposition Arret;
  TypeObstaclesSuperposition Attendus;
  size_t GenantsNommes;
};

class SalleCollectiveVerrouillee
    : public AnalyseurSuperposition,
      public ::testing::WithParamInterface<CasSalleCollectiveVerrouillee> {};

// A room of two occurrences, the studied course and other courses at the
// place: an imposed one, when the search stops on locked courses, keeps its
// occurrence and the placed one gives way; with nothing else to give way,
// the lock is told with the full room.
TEST_P(SalleCollectiveVerrouillee, UnCoursImposeGardeSaPlaceDansLaSalle) {
  const CasSalleCollectiveVerrouillee& cas = GetParam();
  const uint32_t salle = NouvelleSalleCollective(2);
  const uint32_t etudie = Cours(30);
  FEcole.Lien(etudie, Salle, salle);
  auto& cours = FEcole.Table<TXiCours>();
  for (int32_t i = 0; i < cas.Imposes; ++i) {
    const uint32_t impose = Cours(kPlace);
    TypeCours ligne = cours.Donnees(impose);
    ligne.Etat = Impose;
    cours.Modifier(impose, ligne);
    FEcole.Lien(impose, Salle, salle);
  }
  std::vector<uint32_t> poses;
  for (int32_t i = 0; i < cas.Poses; ++i) {
    poses.push_back(Cours(kPlace));
    FEcole.Lien(poses.back(), Salle, salle);
  }
  const TypeObstaclesSuperposition obstacles =
      FAnalyseur.ChercherGenants(etudie, Emplacement(kPlace, 1), cas.Arret);
  const TypeObstaclesSuperposition regardes{rasGenantsCollectifs, rasGenantsSimples,
                                            rasGenantsVerrouillesRouges};
  EXPECT_EQ(obstacles * regardes, cas.Attendus) << StrObstaclesSuperposition(obstacles);
  // In this table a count other than 0 means that all the placed courses are named, in the order
  // of their creation; imposed ones are not expected in the list.
  EXPECT_EQ(FAnalyseur.GetListeGenantsSimples(),
            cas.GenantsNommes ? poses : std::vector<uint32_t>{});
}

// In the first case the imposed course and the studied one take the two occurrences, so the placed
// course is named and no lock is reported. With two imposed courses nothing can give way: the
// three obstacles come together and the list stays empty.
INSTANTIATE_TEST_SUITE_P(
    Cas, SalleCollectiveVerrouillee,
    ::testing::Values(
        CasSalleCollectiveVerrouillee{
            "LePoseCede", 1, 1, {rasGenantsVerrouillesRouges}, {rasGenantsSimples}, 1},
        // Without the stop condition neither is kept: none alone is too many.
        CasSalleCollectiveVerrouillee{"SansArret", 1, 1, {}, {rasGenantsCollectifs}, 0},
        CasSalleCollectiveVerrouillee{
            "DeuxImposes",
            2,
            0,
            {rasGenantsVerrouillesRouges},
            {rasGenantsCollectifs, rasGenantsSimples, rasGenantsVerrouillesRouges},
            0}),
    [](const auto& AInfo) { return std::string(AInfo.param.Nom); });

TEST_F(AnalyseurSuperposition, UnSubstitutRemplacantLeCoursSurToutesSesSemainesNeGenePas) {
  TAnalyseurSuperposition analyseur(*FEcole.FBase, TypeDateEffet{}, cAnalyseAvecSubstitutsZavAnnuel,
                                    cAnnulationsModeIgnorer);
  const uint32_t prof = NouveauProfesseur();
  const uint32_t etudie = Cours(kPlace);
  FEcole.Lien(etudie, Professeur, prof);
  const uint32_t substitut = Cours(kPlace, 1, EnseignementRemplacement);
  FEcole.Lien(substitut, Professeur, prof);

  analyseur.ChercherGenants(etudie, Emplacement(kPlace, 1), {});
  EXPECT_EQ(analyseur.GetListeGenantsSimples(), std::vector<uint32_t>{substitut});
  TypeEnsembleCardinal normaux, substituts, histo, freres;
  // Splits the same list by the nature of the courses: the substitute must be in its own set and
  // not among the normal ones.
  analyseur.GetDetailGenantsSimples(normaux, substituts, histo, freres);
  EXPECT_TRUE(substituts.IsEqual({substitut}));
  EXPECT_EQ(normaux.Count(), 0);

  // The relation covers weeks 1 to 40, all those of the studied course, so the two never need the
  // teacher together. It is added after the first search, and the same analyser has to see it.
  FEcole.Table<TXiRelationCoursSubstitut>().Creer(
      TypeRelationCoursSubstitut{0, etudie, substitut, FSemaines});
  EXPECT_TRUE(analyseur.ChercherGenants(etudie, Emplacement(kPlace, 1), {}).Vide());
  EXPECT_TRUE(analyseur.GetListeGenantsSimples().empty());
}

TEST_F(AnalyseurSuperposition, EmplacementSansObstacleRefuseUnCoursAbsentOuNonNormal) {
  const uint32_t prof = NouveauProfesseur();
  const uint32_t etudie = Cours(30);
  FEcole.Lien(etudie, Professeur, prof);
  FEcole.Lien(Cours(kPlace), Professeur, prof);
  EXPECT_TRUE(
      EmplacementSansObstacle(*FEcole.FBase, {}, etudie, kPlace + 1, 1, SemaineQ, FSemaines));
  EXPECT_FALSE(EmplacementSansObstacle(*FEcole.FBase, {}, etudie, kPlace, 1, SemaineQ, FSemaines));
  // Place 9 is the last of its day, so a length of 2 leaves the grid.
  EXPECT_FALSE(EmplacementSansObstacle(*FEcole.FBase, {}, etudie, 9, 2, SemaineQ, FSemaines));
  EXPECT_FALSE(EmplacementSansObstacle(*FEcole.FBase, {}, 999999, 30, 1, SemaineQ, FSemaines));
  const uint32_t substitut = Cours(40, 1, EnseignementRemplacement);
  // The substitute is alone at its own place and still refused: its status decides, not an
  // obstacle.
  EXPECT_FALSE(EmplacementSansObstacle(*FEcole.FBase, {}, substitut, 40, 1, SemaineQ, FSemaines));
}

// The course service's creation of a simple course: an unplaced row of the
// period, weeks, length and subject asked for, with one relation per
// resource on those weeks. Its calls are counted.
class TServiceCoursCreationEssai : public TObjetInterfacable, public TServiceCoursNonAttendu {
  CALVANE_CLASSE(TServiceCoursCreationEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceCours)

 public:
  // Keeps a reference to the school, which must outlive the service.
  explicit TServiceCoursCreationEssai(essai::TEcoleDemoEssai& AEcole) : FEcole(AEcole) {}
  int32_t Creations = 0;
  uint32_t MatiereRecue = 0;

  // Puts real rows in the tables, so that the analysis has a course to study. The two unnamed last
  // arguments are ignored, and one kind applies to all the resources of a call.
  uint32_t CreerCoursSimple(TypeGenrePeriode APeriode, const TypeDomaine& ADomaine, uint32_t ADuree,
                            uint32_t AMatiere, const std::vector<uint32_t>& ARessources,
                            TypeGenreRessource AGenre, uint32_t, uint32_t) override {
    ++Creations;
    MatiereRecue = AMatiere;
    auto& table = FEcole.Table<TXiCours>();
    TypeCours cours = table.NouvelArticle();
    cours.Periode = APeriode;
    cours.Duree = ADuree;
    cours.NumeroMatiere = AMatiere;
    cours.DomainePotentiel = ADomaine;
    const uint32_t numero = table.Creer(cours);
    // The parent number is the course's own, known only after the creation, hence a second write.
    TypeCours ligne = table.Donnees(numero);
    ligne.NumeroCoursPere = numero;
    table.Modifier(numero, ligne);
    auto& liens = FEcole.Table<TXiRelationCoursRessource>();
    for (uint32_t ressource : ARessources) {
      TypeRelationCoursRessource lien = liens.NouvelArticle();
      lien.NumeroCours = numero;
      lien.GenreRessource = AGenre;
      lien.NumeroRessource = ressource;
      lien.DomaineRelation = ADomaine;
      liens.Creer(lien);
    }
    return numero;
  }

 private:
  essai::TEcoleDemoEssai& FEcole;
};

struct CasNouveauCours {
  const char* Nom;
  uint32_t Place;
  uint32_t Duree;
  bool SansSemaines;
  // Indexes in the fixture's courses of the expected answer; -1 stands for 0.
  std::vector<int32_t> Attendus;
  // Leaves out autres[1], the course at kPlace: first by place, although second by number.
  bool IgnorerLePremier;
  // Whether the service must be called at all. A place, length or set of weeks that cannot be used
  // has to be turned down before a course is created.
  bool Cree;
};

// Two courses of the teacher at kPlace and kPlace + 1, one of the two-occurrence
// room at kPlace + 3 beside a third at kPlace + 3 in it: the new course
// holds the teacher and the room.
class NouveauCours : public AnalyseurSuperposition,
                     public ::testing::WithParamInterface<CasNouveauCours> {
 protected:
  // Runs once the members and the inherited school exist. Without this registration the question
  // about a new course throws, as a later test shows.
  NouveauCours() { FServices.Ajouter<IServiceCours>(FService); }

  essai::TServicesBaseEssai FServices{*FEcole.FBase};
  TRef<TServiceCoursCreationEssai> FService = Creer<TServiceCoursCreationEssai>(FEcole);
};

TEST_P(NouveauCours, NommeLesCoursGenantsEtLaisseLaBaseIntacte) {
  const CasNouveauCours& cas = GetParam();
  const uint32_t prof = NouveauProfesseur();
  const uint32_t gymnase = NouvelleSalleCollective(2);
  std::vector<uint32_t> autres;
  // The later place has the lower number: the answer follows the numbers.
  autres.push_back(Cours(kPlace + 1));
  autres.push_back(Cours(kPlace));
  for (uint32_t autre : autres) FEcole.Lien(autre, Professeur, prof);
  for (int32_t i = 0; i < 2; ++i) {
    autres.push_back(Cours(kPlace + 3));
    FEcole.Lien(autres.back(), Salle, gymnase);
  }
  auto& cours = FEcole.Table<TXiCours>();
  auto& liens = FEcole.Table<TXiRelationCoursRessource>();
  // Counted after the test's own courses and links are in, so that a leftover of the temporary
  // course would show as a difference.
  const int32_t coursAvant = cours.NombreArticles();
  const int32_t liensAvant = liens.NombreArticles();

  // One new course of the teacher, one of the room: the caller's resources are of one kind.
  std::vector<uint32_t> obtenus =
      GenantsDUnNouveauCours(*FEcole.FBase, {}, {prof}, Professeur,
                             CreerPlaceEtDuree(cas.Place, cas.Duree, SemaineQ,
                                               cas.SansSemaines ? TypeDomaine() : FSemaines),
                             cas.IgnorerLePremier ? autres[1] : 0);
  const std::vector<uint32_t> salle =
      GenantsDUnNouveauCours(*FEcole.FBase, {}, {gymnase}, Salle,
                             CreerPlaceEtDuree(cas.Place, cas.Duree, SemaineQ,
                                               cas.SansSemaines ? TypeDomaine() : FSemaines),
                             0);
  obtenus.insert(obtenus.end(), salle.begin(), salle.end());
  std::vector<uint32_t> attendus;
  for (int32_t rang : cas.Attendus)
    attendus.push_back(rang < 0 ? 0 : autres[static_cast<size_t>(rang)]);
  EXPECT_EQ(obtenus, attendus);
  // One creation per question, and two questions are asked: one for the teacher, one for the room.
  EXPECT_EQ(FService->Creations, cas.Cree ? 2 : 0);
  if (cas.Cree) EXPECT_EQ(FService->MatiereRecue, FEcole.Table<TXiMatiere>().MatiereVide());
  EXPECT_EQ(cours.NombreArticles(), coursAvant);
  EXPECT_EQ(liens.NombreArticles(), liensAvant);
}

// In the first case places 12 to 15 are asked for. The teacher's courses at 13 and 12 come back in
// that order, by number; at 15 the room already has its two courses, and a third gives the single
// 0. With length 2 the span ends at 13 and the room is not concerned.
INSTANTIATE_TEST_SUITE_P(
    Cas, NouveauCours,
    ::testing::Values(
        // The places match the fixture's kPlace (12): the teacher's two courses
        // in number order, then the full room.
        CasNouveauCours{
            "DeuxCoursDuProfesseurPuisLaSallePleine", 12, 4, false, {0, 1, -1}, false, true},
        CasNouveauCours{"LeCoursIgnoreNeGenePas", 12, 2, false, {0}, true, true},
        CasNouveauCours{"UnePlaceLibre", 14, 1, false, {}, false, true},
        CasNouveauCours{"HorsDeLaSemaine", 10000, 1, false, {}, false, false},
        CasNouveauCours{"SansSemaines", 12, 1, true, {}, false, false},
        CasNouveauCours{"SansDuree", 12, 0, false, {}, false, false}),
    [](const auto& AInfo) { return std::string(AInfo.param.Nom); });

// No service is registered by this fixture, and the place itself is free, so the exception can
// come only from the missing service.
TEST_F(AnalyseurSuperposition, UnNouveauCoursSansServiceDesCoursEstRefuseParSonNom) {
  EXPECT_THROW(GenantsDUnNouveauCours(*FEcole.FBase, {}, {NouveauProfesseur()}, Professeur,
                                      Emplacement(kPlace, 1), 0),
               EOperationNonApplicable);
}

struct CasFreresElevesCommuns {
  const char* Nom;
  // True for an analysis without a date range, false for one limited to a period in which the
  // pupil is in neither part.
  bool Annuel;
  bool Empecher;
  bool Personnalisation;
  bool Genant;
};

// A parent whose two unplaced children, both at the start of it, are on two
// parts of one class; one pupil is in both parts in September and October
// only. The first child is studied inside its parent; a date range from
// January to February sees no pupil shared.
class FreresElevesCommuns : public AnalyseurSuperposition,
                            public ::testing::WithParamInterface<CasFreresElevesCommuns> {};

TEST_P(FreresElevesCommuns, UnFrereSurUnePartieLieeParSesElevesGene) {
  const CasFreresElevesCommuns& cas = GetParam();
  // The options are copied, changed and applied again as a whole, so the other settings keep their
  // values.
  TypeOptionsRequetesMrv options = FEcole.FBase->OptionsRequetes();
  options.EmpecherElevesEnCommunCoursFreres = cas.Empecher;
  FEcole.FBase->AppliquerOptionsRequetes(options);
  const uint32_t classe = FEcole.NouvelleClasse("3A");
  const uint32_t partieA = FEcole.NouvellePartie(classe, "A");
  const uint32_t partieB = FEcole.NouvellePartie(classe, "B");
  const uint32_t eleve = FEcole.NouvelEleve("Commun");
  for (uint32_t partie : {partieA, partieB})
    FEcole.Membre(eleve, PartieDivision, partie, EncoderDate(2025, 9, 1),
                  EncoderDate(2025, 10, 31));
  auto& cours = FEcole.Table<TXiCours>();
  const uint32_t pere = Cours(0, 2);
  TypeCours lignePere = cours.Donnees(pere);
  lignePere.Parente = CoursPere;
  lignePere.Etat = EnEchec;
  cours.Modifier(pere, lignePere);
  std::vector<uint32_t> fils;
  for (uint32_t partie : {partieA, partieB}) {
    // Both children have offset 0 and the parent's full length, so they overlap wherever the
    // parent goes.
    fils.push_back(Cours(0, 2));
    TypeCours ligne = cours.Donnees(fils.back());
    ligne.Parente = CoursFils;
    ligne.NumeroCoursPere = pere;
    ligne.Etat = EnEchec;
    cours.Modifier(fils.back(), ligne);
    FEcole.Lien(fils.back(), PartieDivision, partie);
  }

  const TypeDateEffet dates =
      cas.Annuel ? TypeDateEffet{}
                 : TypeDateEffet::MakeEntre(EncoderDate(2026, 1, 5), EncoderDate(2026, 2, 27));
  TAnalyseurSuperposition analyseur(*FEcole.FBase, dates, cAnalyseNormauxZavAnnuel,
                                    cAnnulationsModeNormal);
  // Must be set before the search: without it the brother is not reported, even with the option
  // on.
  if (cas.Personnalisation) analyseur.SetPereEnPersonnalisation(pere);
  const TypeObstaclesSuperposition obstacles =
      analyseur.ChercherGenants(fils[0], Emplacement(0, 2), {});
  EXPECT_EQ(analyseur.GetListeGenantsSimples(),
            cas.Genant ? std::vector<uint32_t>{fils[1]} : std::vector<uint32_t>{});
  EXPECT_EQ(obstacles.Contient(rasGenantsFreres), cas.Genant)
      << StrObstaclesSuperposition(obstacles);
}

// The first case is the subtle one: the range has no shared pupil, yet the brother is in the way,
// because membership at another time of the year counts. The option and the parent's customisation
// are both required; turning off either one clears the obstacle.
INSTANTIATE_TEST_SUITE_P(
    Cas, FreresElevesCommuns,
    ::testing::Values(
        CasFreresElevesCommuns{"SurUnePeriodeLesElevesDeLAnneeComptent", false, true, true, true},
        CasFreresElevesCommuns{"SurLAnneeLesPartiesSontLiees", true, true, true, true},
        CasFreresElevesCommuns{"ReglageOff", false, false, true, false},
        CasFreresElevesCommuns{"SansPereEnPersonnalisation", false, true, false, false}),
    [](const auto& AInfo) { return std::string(AInfo.param.Nom); });

struct TypeCasLiees {
  std::string Nom;
  // 0 the class, 1 its part, 2 another class, 3 that class's part.
  std::vector<int32_t> Ressources;
  // The weeks of the second relation.
  int32_t PremiereSemaine;
  bool Liees;
};

class RessourcesLiees : public AnalyseurSuperposition,
                        public ::testing::WithParamInterface<TypeCasLiees> {
 protected:
  uint32_t Partie(uint32_t AClasse, const std::string& ANom) {
    auto& parties = FEcole.Table<TXiPartieDeClasse>();
    TypePartieDeClasse partie = parties.NouvelArticle();
    partie.Nom = ANom;
    partie.NumeroClasse = AClasse;
    // Derived from the number of parts, so that successive parts get different identifiers.
    partie.Ident = 900000 + static_cast<uint32_t>(parties.NombreArticles());
    return parties.TCustomXi::Creer(&partie);
  }
};

TEST_P(RessourcesLiees, DeuxRessourcesDElevesDuCoursPartagentDesEleves) {
  const TypeCasLiees& cas = GetParam();
  const uint32_t classe = FEcole.FPremiereClasse;
  const uint32_t autre = FEcole.NouvelleClasse("Autre");
  // The order matters, because the cases refer to these entries by index. The two parts are
  // created while the list is being filled.
  const std::vector<std::pair<TypeGenreRessource, uint32_t>> ressources{
      {Classe, classe},
      {PartieDivision, Partie(classe, "Groupe 1")},
      {Classe, autre},
      {PartieDivision, Partie(autre, "Groupe 2")}};
  const uint32_t cours = Cours(30);
  auto& liens = FEcole.Table<TXiRelationCoursRessource>();
  for (size_t i = 0; i < cas.Ressources.size(); ++i) {
    const auto& [genre, numero] = ressources[static_cast<size_t>(cas.Ressources[i])];
    const uint32_t lien = FEcole.Lien(cours, genre, numero);
    TypeRelationCoursRessource ligne = liens.Donnees(lien);
    // The first relation runs over weeks 1 to 40 and the second over ten weeks from the case's
    // first one: 1 gives 1 to 10, inside them, and 41 gives 41 to 50, outside.
    ligne.DomaineRelation =
        i == 0 ? FSemaines : essai::SemainesBaseXiMrv(cas.PremiereSemaine, cas.PremiereSemaine + 9);
    liens.Modifier(lien, ligne);
  }
  EXPECT_EQ(RessourcesLieesDansCours(*FEcole.FBase, {}, cours), cas.Liees);
}

// A class and its own part are linked whichever comes first, provided that their relations share a
// week. Resources of two different classes are not, and a single resource has nothing to be linked
// with.
INSTANTIATE_TEST_SUITE_P(Cas, RessourcesLiees,
                         ::testing::Values(TypeCasLiees{"ClasseEtSaPartie", {0, 1}, 1, true},
                                           TypeCasLiees{"PartieEtSaClasse", {1, 0}, 1, true},
                                           // The relations never meet in time.
                                           TypeCasLiees{"SansSemaineCommune", {0, 1}, 41, false},
                                           TypeCasLiees{"DeuxClasses", {0, 2}, 1, false},
                                           TypeCasLiees{"PartieDUneAutreClasse", {0, 3}, 1, false},
                                           TypeCasLiees{"UneSeuleClasse", {0}, 1, false}),
                         [](const auto& AInfo) { return AInfo.param.Nom; });

TEST(StrObstaclesSuperposition, NommeLesQuatrePremiersObstaclesDansLOrdre) {
  EXPECT_EQ(StrObstaclesSuperposition({rasGenantsClotures, rasGenantsSimples}),
            "[ Clôture Simple ]");
  EXPECT_EQ(StrObstaclesSuperposition({}), "[ ]");
  // The names follow a fixed order, not that of the list given. The grid obstacle is in the set
  // and has no name in the text.
  EXPECT_EQ(StrObstaclesSuperposition({rasGenantsSimples, rasGenantsCollectifs, rasHorsGrille,
                                       rasGenantsVerrouillesRouges}),
            "[ VerrouRouge Collectif Simple ]");
}

}  // namespace
}  // namespace calvane
