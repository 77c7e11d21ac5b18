/*
 * Checks which resources are offered as candidates for a course in one chosen week, and which
 * reasons against it each of them carries. The base fixture builds a small school and a constraint
 * set; a test adds courses, links, absences and sometimes constraints, then asks through
 * Candidats. The answer maps a resource number to its set of reasons: a missing number is no
 * candidate, an empty set is a candidate with nothing against it. Derived fixtures add sites,
 * sibling courses and support partitions. Rows and constraints have to be in place before
 * Candidats is called, because the answer is worked out at that call.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "schooldata/absences/TableMrv_AbsenceRessource.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/classes/TableMrv_Partition.h"
#include "schooldata/grille/Requetes_Places.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/groupes/TableMrv_RelationGroupeComposante.h"
#include "schooldata/parametres/ParametresSite.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/salles/TableMrv_Salle.h"
#include "schooldata/salles/TableMrv_Site.h"
#include "schooldata/salles/TableMrv_TrajetSite.h"
#include "storage/tests/ImageEcoleDemoEssai.h"
#include "timetable/candidats/MrvDiagnosticRessourcesDeCours.h"
#include "timetable/contexte/MrvContexteContraintesCours.h"
#include "timetable/contraintes/MrvContrainteNonSimultaneiteRessource.h"
#include "timetable/contraintes/MrvContrainteSite.h"
#include "timetable/contraintes/MrvContraintesDisponibiliteRessource.h"
#include "timetable/contraintes/MrvJeuDeContraintesCours.h"
#include "timetable/tests/ContexteSubstitutEssai.h"
#include "timetable/tests/InstantaneNumerosEssai.h"

namespace calvane {
namespace {

// One class with its two lessons, three teachers, and a set that refuses a
// resource where it is absent; the base's transactions roll back.
class RessourcesCandidates : public ::testing::Test {
 protected:
  // The members are already built when this body runs, so the teachers go into a live base and the
  // absence constraint into a live set. Absence is the only constraint every test starts with; a
  // test about occupation or sites has to add its own.
  RessourcesCandidates() {
    FProfA = NouveauProfesseur("A");
    FProfB = NouveauProfesseur("B");
    FProfC = NouveauProfesseur("C");
    std::vector<std::unique_ptr<TContrainte>> contraintes;
    contraintes.push_back(std::make_unique<TContrainteAbsenceRessource>(FEcole.FBase.get()));
    // The set takes ownership of the constraints through the moved vector, which is not to be used
    // again here.
    FJeu.AjouterContraintes(ncContrainteDeRessource, std::move(contraintes));
  }

  // The identifier follows the number of rows already stored, so teachers made one after another
  // differ: with 2 rows present the next one gets 500002. Deleting a teacher between two calls
  // could give the same identifier twice.
  uint32_t NouveauProfesseur(const std::string& ANom) {
    auto& professeurs = FEcole.Table<TXiProfesseur>();
    TypeProfesseur professeur = professeurs.NouvelArticle();
    professeur.Nom = "Prof " + ANom;
    professeur.Ident = 500000 + static_cast<uint32_t>(professeurs.NombreArticles());
    // The qualified name picks the general creation of the base class, which takes a pointer to
    // the row, rather than the teacher table's own.
    return professeurs.TCustomXi::Creer(&professeur);
  }
  // Creates a course over weeks 1 to 40, then rewrites its row with the state, period and
  // parentage wanted. For a child, APlace is an offset from the parent's place: with the parent at
  // 30, child places 0 and 1 mean 30 and 31.
  uint32_t Cours(uint32_t APlace, TypeEtatCours AEtat, TypeParenteCours AParente = CoursSimple,
                 uint32_t APere = 0) {
    const uint32_t numero = FEcole.NouveauCours(APlace, essai::SemainesBaseXiMrv(1, 40));
    auto& cours = FEcole.Table<TXiCours>();
    TypeCours ligne = cours.Donnees(numero);
    // Two places let a parent cover its children at offsets 0 and 1; any other course lasts one.
    ligne.Duree = AParente == CoursPere ? 2 : 1;
    ligne.Periode = SemaineQ;
    ligne.Etat = AEtat;
    ligne.Parente = AParente;
    // Without a given parent the course names itself, so the field never stays at zero; a child
    // must receive its parent's number.
    ligne.NumeroCoursPere = APere ? APere : numero;
    cours.Modifier(numero, ligne);
    return numero;
  }
  // Makes the teacher absent at a single place of the year. The week is 3, the same as FSemaine:
  // with another week the diagnostic would not meet the absence and the tests expecting a reason
  // would fail.
  void Absent(uint32_t AProfesseur, uint32_t APlace) {
    const uint32_t place = FEcole.Requetes<TRequetesPlaces>().PlaceAnnee(APlace, 3);
    TypeAbsenceRessource absence{0, place, place, 0, Professeur, AProfesseur, ""};
    FEcole.Table<TXiAbsenceRessource>().TCustomXi::Creer(&absence);
  }
  // The group row comes first because each component row carries its number. An empty list gives a
  // group without any component, a case one test relies on.
  uint32_t Groupe(const std::string& ANom, std::vector<TypeGenreRessourceEtNumero> AComposantes) {
    auto& groupes = FEcole.Table<TXiGroupe>();
    TypeGroupe groupe = groupes.NouvelArticle();
    groupe.NomCALVANE = groupe.NomZAV = ANom;
    const uint32_t numero = groupes.Creer(groupe);
    for (const TypeGenreRessourceEtNumero& composante : AComposantes)
      FEcole.Table<TXiRelationGroupeComposante>().Creer(
          TypeRelationGroupeComposante{0, numero, composante.Numero, composante.Genre});
    return numero;
  }
  // Builds a new diagnostic for each question, so rows changed between two calls are taken into
  // account. ARemplace is the resource the candidate would take the place of, 0 when it would be
  // added. The pointer returned is null for a kind that is no resource, so tests assert it before
  // reading the map.
  std::unique_ptr<TDiagnosticsParCandidat> Candidats(TypeGenreRessourceEx AGenre, uint32_t ACours,
                                                     uint32_t ARemplace) {
    TDiagnosticRessourcesDeCoursParSemaine diagnostic(*FEcole.FBase, AGenre, FSemaine,
                                                      TypeDateEffet{});
    return diagnostic.GetDiagsToutesCandidates(&FJeu, ACours, ARemplace);
  }

  // Declared first because the image and the constraint set below are built on its base; members
  // are destroyed in reverse order, so the base also outlives them.
  essai::TEcoleDemoEssai FEcole{1, 1};
  essai::TBaseEtImageDemo FImage{*FEcole.FBase, TypeVersion{24, 0, 0, 0}};
  // Week 3 alone, inside the weeks 1 to 40 given to each course.
  TypeDomaine FSemaine = essai::SemainesBaseXiMrv(3, 3);
  // Shared by all the questions of a test. Constraints added to it stay for the rest of that test,
  // and for that test only, as each one gets its own fixture.
  TJeuDeContraintesSubstitut FJeu{*FEcole.FBase, nullptr, essai::ContexteSubstitut(*FEcole.FBase),
                                  TypeDiagnostics{}};
  uint32_t FProfA = 0;
  uint32_t FProfB = 0;
  uint32_t FProfC = 0;
};

TEST_F(RessourcesCandidates, UnCoursSimpleNonPoseRepondSansCopieAvecDesEnsemblesVides) {
  const uint32_t cours = Cours(30, APoser);
  FEcole.Lien(cours, Professeur, FProfA);
  // This absence must not show in the answer: the course has no place yet, so no reason is looked
  // for at place 30.
  Absent(FProfB, 30);
  // Comparing snapshots of the tables before and after shows that the question left no row added,
  // removed or changed.
  const auto avant = essai::InstantaneTables(*FEcole.FBase);
  const auto candidats = Candidats(ProfesseurEx, cours, 0);
  ASSERT_TRUE(candidats);
  // The teacher already there is no addition.
  EXPECT_EQ(candidats->size(), 2u);
  // Three teachers less the one already linked leave B and C, both with an empty set, even though
  // B is absent.
  for (uint32_t prof : {FProfB, FProfC}) {
    ASSERT_TRUE(candidats->count(prof)) << prof;
    EXPECT_TRUE(candidats->at(prof).Vide()) << prof;
  }
  EXPECT_EQ(essai::InstantaneTables(*FEcole.FBase), avant);
}

// A course holding half of a class cannot also be offered the whole class, whose pupils include
// that half. Another class, unrelated to the part, stays a candidate.
TEST_F(RessourcesCandidates, SansCopieLaClasseDUnePartieDuCoursNEstPasCandidate) {
  const uint32_t classe = FEcole.FPremiereClasse;
  const uint32_t partie = FEcole.NouvellePartie(classe, "Demi");
  const uint32_t autre = FEcole.NouvelleClasse("Autre");
  const uint32_t cours = Cours(30, APoser);
  FEcole.Lien(cours, PartieDivision, partie);
  const auto candidats = Candidats(ClasseEx, cours, 0);
  ASSERT_TRUE(candidats);
  EXPECT_FALSE(candidats->count(classe));
  ASSERT_TRUE(candidats->count(autre));
  EXPECT_TRUE(candidats->at(autre).Vide());
}

// The course now has a place, so the constraints are run: B gets the absence reason at 30 while C
// gets none. A is the one being replaced and is not offered, which leaves 2 candidates.
TEST_F(RessourcesCandidates, UnCoursPoseEstEssayeSurUneCopieASaPlace) {
  const uint32_t cours = Cours(30, Pose);
  FEcole.Lien(cours, Professeur, FProfA);
  Absent(FProfB, 30);
  const auto avant = essai::InstantaneTables(*FEcole.FBase);
  const auto candidats = Candidats(ProfesseurEx, cours, FProfA);
  ASSERT_TRUE(candidats);
  EXPECT_EQ(candidats->size(), 2u);
  // A missing candidate would make at() throw, which also fails the test, so no separate count is
  // needed.
  EXPECT_TRUE(candidats->at(FProfB).Contient(DiagAbsenceRessource));
  EXPECT_TRUE(candidats->at(FProfC).Vide());
  EXPECT_EQ(essai::InstantaneTables(*FEcole.FBase), avant);
}

// A teacher busy at the place is still evaluated whole: the page shows every reason
// that stands in the way, so being busy cannot settle a candidate on its own.
TEST_F(RessourcesCandidates, UnCandidatOccupeALaPlaceGardeSesAutresRaisons) {
  // The fixture's set knows only absences; without this constraint neither teacher would be
  // reported as busy.
  std::vector<std::unique_ptr<TContrainte>> occupation;
  occupation.push_back(std::make_unique<TContrainteNonSimultaneiteRessource>(FEcole.FBase.get()));
  FJeu.AjouterContraintes(ncContrainteDeCousin, std::move(occupation));
  const uint32_t cours = Cours(30, Pose);
  FEcole.Lien(cours, Professeur, FProfA);
  const uint32_t ailleurs = Cours(30, Pose);
  FEcole.Lien(ailleurs, Professeur, FProfB);
  FEcole.Lien(ailleurs, Professeur, FProfC);
  Absent(FProfB, 30);
  const auto candidats = Candidats(ProfesseurEx, cours, FProfA);
  ASSERT_TRUE(candidats);
  ASSERT_EQ(candidats->size(), 2u);
  // The sets are compared whole, so a reason too many fails as well as one missing. B is both busy
  // and absent, C only busy.
  EXPECT_EQ(candidats->at(FProfB), (TypeDiagnostics{DiagOccupe, DiagAbsenceRessource}));
  EXPECT_EQ(candidats->at(FProfC), TypeDiagnostics{DiagOccupe});
}

// The course holds a whole class. The group with a part of that class is left out because its
// pupils are already there, the empty group because it would bring nobody, and the group made of
// another class stays.
TEST_F(RessourcesCandidates, UnGroupeTenantUnePartieDUneClasseDuCoursOuSansComposanteEstEcarte) {
  const uint32_t classe = FEcole.FPremiereClasse;
  const uint32_t partie = FEcole.NouvellePartie(classe, "Demi");
  const uint32_t autreClasse = FEcole.NouvelleClasse("Autre");
  const uint32_t avecPartie = Groupe("Latin", {{PartieDivision, partie}});
  const uint32_t vide = Groupe("Vide", {});
  const uint32_t ailleurs = Groupe("Grec", {{Classe, autreClasse}});
  const uint32_t cours = Cours(30, APoser);
  FEcole.Lien(cours, Classe, classe);
  const auto candidats = Candidats(GroupeEx, cours, 0);
  ASSERT_TRUE(candidats);
  EXPECT_FALSE(candidats->count(avecPartie));
  EXPECT_FALSE(candidats->count(vide));
  EXPECT_TRUE(candidats->count(ailleurs));
}

// Asked about a parent, the diagnostic merges what it finds for each child. B is absent at 30,
// where the first child sits (30 + 0), and free at 31 for the second (30 + 1): the second child
// alone reports nothing, the parent reports the absence.
TEST_F(RessourcesCandidates, UnPereRepondLUnionDesReponsesDeSesFils) {
  const uint32_t pere = Cours(30, Pose, CoursPere);
  const uint32_t premier = Cours(0, Pose, CoursFils, pere);
  const uint32_t second = Cours(1, Pose, CoursFils, pere);
  for (uint32_t fils : {premier, second}) FEcole.Lien(fils, Professeur, FProfA);
  // Absent where the first child sits only.
  Absent(FProfB, 30);
  const auto duSecond = Candidats(ProfesseurEx, second, FProfA);
  ASSERT_TRUE(duSecond);
  EXPECT_TRUE(duSecond->at(FProfB).Vide());
  const auto duPere = Candidats(ProfesseurEx, pere, FProfA);
  ASSERT_TRUE(duPere);
  EXPECT_TRUE(duPere->at(FProfB).Contient(DiagAbsenceRessource));
  EXPECT_TRUE(duPere->at(FProfC).Vide());
  // A is linked to the children and not to the parent itself, yet as the teacher being replaced it
  // is no candidate for the parent either.
  EXPECT_FALSE(duPere->count(FProfA));
}

// A subject is not a resource, so the answer is a null pointer and not an empty map; callers have
// to tell the two apart.
TEST_F(RessourcesCandidates, UnGenreQuiNEstPasUneRessourceNAPasDeReponse) {
  const uint32_t cours = Cours(30, APoser);
  EXPECT_FALSE(Candidats(MatiereEx, cours, 0));
}

// Two sites without a route from the north to the south: a teacher whose
// next lesson is in the south cannot teach just before it in the north.
class SallesCandidatesSurDeuxSites : public RessourcesCandidates {
 protected:
  // Adds to the base set up by the parent fixture the site settings, the two sites, a single
  // route, the site constraint and one room for each situation: north, south and no site.
  SallesCandidatesSurDeuxSites() {
    TParametresSite& site = ParametresDeBase<TParametresSite>(*FEcole.FBase);
    site.SetGenreActivation(TypeGenreActivation::ToutMoment);
    for (int32_t pause = 0; pause < 3; ++pause) site.SetActivationPause(pause, false);
    for (int32_t genre : {grsProfesseur, grsEleve}) {
      site.SetMaxChangements(genre, 5);
      site.SetMaxChangementsHebdo(genre, -1);
    }
    auto& sites = FEcole.Table<TXiSite>();
    for (const char* nom : {"Nord", "Sud"}) {
      TypeSite ligne = sites.NouvelArticle();
      ligne.Nom = nom;
      FSites.push_back(sites.Creer(ligne));
    }
    // FSites[0] is the north and FSites[1] the south, in the order of the loop above. The only
    // route runs from south to north and takes no time; the missing way back is what makes a north
    // lesson before a south one impossible.
    FEcole.Table<TXiTrajetSite>().Creer(
        TypeTrajetSite{0, FSites[1], FSites[0], TypeDuree::Heures(0)});
    std::vector<std::unique_ptr<TContrainte>> cousins;
    cousins.push_back(std::make_unique<TContrainteSite>(FEcole.FBase.get()));
    FJeu.AjouterContraintes(ncContrainteDeCousin, std::move(cousins));
    FSalleNord = SalleSur(FSites[0], "Nord 1");
    FSalleSud = SalleSur(FSites[1], "Sud 1");
    FSalleSansSite = SalleSur(0, "Préau");
  }
  // A site of 0 means none: the room is returned as created, without touching its row.
  uint32_t SalleSur(uint32_t ASite, const std::string& ANom) {
    auto& salles = FEcole.Table<TXiSalle>();
    const uint32_t numero = FEcole.NouvelleSalle(ANom);
    if (ASite == 0) return numero;
    TypeSalle ligne = salles.Donnees(numero);
    ligne.NumeroSite = ASite;
    salles.Modifier(numero, ligne);
    return numero;
  }
  // Teacher A teaches in the south at 32; the course looked at sits at 31.
  uint32_t CoursAvantLeSud() {
    // Both lessons last one place, so 31 is directly followed by 32. The first sits in a room
    // without a site, so the trouble comes only from the candidate room: north gives north then
    // south, south keeps the teacher on one site.
    const uint32_t sud = Cours(32, Pose);
    FEcole.Lien(sud, Professeur, FProfA);
    FEcole.Lien(sud, Salle, FSalleSud);
    const uint32_t cours = Cours(31, Pose);
    FEcole.Lien(cours, Professeur, FProfA);
    FEcole.Lien(cours, Salle, FSalleSansSite);
    return cours;
  }

  std::vector<uint32_t> FSites;
  uint32_t FSalleNord = 0;
  uint32_t FSalleSud = 0;
  uint32_t FSalleSansSite = 0;
};

// True as soon as one of the four site reasons is present. The tests need to know that a site
// stands in the way, not which of the rules said so.
bool AUnDiagnosticDeSite(const TypeDiagnostics& ADiagnostics) {
  for (TypeDiagnostic diagnostic :
       {DiagSitesIncompatiblesHeureTransition, DiagSitesIncompatiblesDureeTrajet,
        DiagSitesIncompatiblesNbTransitionsJour, DiagSitesIncompatiblesNbTransitionsHebdo})
    if (ADiagnostics.Contient(diagnostic)) return true;
  return false;
}

TEST_F(SallesCandidatesSurDeuxSites, UneSalleDUnAutreSiteRecoitLesRaisonsDeSiteDuProfesseur) {
  const uint32_t cours = CoursAvantLeSud();
  const auto avant = essai::InstantaneTables(*FEcole.FBase);
  const auto candidats = Candidats(SalleEx, cours, FSalleSansSite);
  ASSERT_TRUE(candidats);
  ASSERT_TRUE(candidats->count(FSalleNord));
  EXPECT_TRUE(AUnDiagnosticDeSite(candidats->at(FSalleNord)));
  // The teacher stays in the south.
  EXPECT_FALSE(AUnDiagnosticDeSite(candidats->at(FSalleSud)));
  // The room being replaced is not offered again.
  EXPECT_FALSE(candidats->count(FSalleSansSite));
  EXPECT_EQ(essai::InstantaneTables(*FEcole.FBase), avant);
}

// The same north room as in the test before, which had a site reason there, is now taken by
// another course at 31. It reports that it is busy and no site reason: for rooms, being busy is
// enough to skip the comparison of sites.
TEST_F(SallesCandidatesSurDeuxSites, UneSalleOccupeeNEstPasMesureeSiteParSite) {
  const uint32_t cours = CoursAvantLeSud();
  const uint32_t autre = Cours(31, Pose);
  FEcole.Lien(autre, Salle, FSalleNord);
  std::vector<std::unique_ptr<TContrainte>> occupation;
  occupation.push_back(std::make_unique<TContrainteNonSimultaneiteRessource>(FEcole.FBase.get()));
  FJeu.AjouterContraintes(ncContrainteDeCousin, std::move(occupation));
  const auto candidats = Candidats(SalleEx, cours, FSalleSansSite);
  ASSERT_TRUE(candidats);
  ASSERT_TRUE(candidats->at(FSalleNord).Contient(DiagOccupe));
  EXPECT_FALSE(AUnDiagnosticDeSite(candidats->at(FSalleNord)));
}

TEST_F(SallesCandidatesSurDeuxSites, UnProfesseurCandidatNeRecoitPasLesRaisonsDesSalles) {
  // Only rooms are measured site by site: a teacher keeps what the evaluation gave.
  const uint32_t cours = CoursAvantLeSud();
  const auto candidats = Candidats(ProfesseurEx, cours, FProfA);
  ASSERT_TRUE(candidats);
  // B has no lesson in the south, so replacing A removes the impossible journey; a site reason
  // here could only have leaked from the measure made for rooms.
  EXPECT_FALSE(AUnDiagnosticDeSite(candidats->at(FProfB)));
}

// The site constraint is active but the test creates no site, so no room can require a change of
// site.
TEST_F(RessourcesCandidates, SurUnSeulSiteLesSallesNeRecoiventAucuneRaisonDeSite) {
  TParametresSite& site = ParametresDeBase<TParametresSite>(*FEcole.FBase);
  site.SetGenreActivation(TypeGenreActivation::ToutMoment);
  std::vector<std::unique_ptr<TContrainte>> cousins;
  cousins.push_back(std::make_unique<TContrainteSite>(FEcole.FBase.get()));
  FJeu.AjouterContraintes(ncContrainteDeCousin, std::move(cousins));
  const uint32_t cours = Cours(31, Pose);
  FEcole.Lien(cours, Professeur, FProfA);
  const auto candidats = Candidats(SalleEx, cours, 0);
  ASSERT_TRUE(candidats);
  // The loop below would pass on an empty map without checking anything, hence this assertion. The
  // rooms come from the school itself, as the test makes none.
  ASSERT_FALSE(candidats->empty());
  for (const auto& [salle, raisons] : *candidats)
    EXPECT_FALSE(AUnDiagnosticDeSite(raisons)) << salle;
}

// A parent at 30 with two children on the halves of the class; a third part
// shares a pupil with the first half.
class PartiesCandidatesDUnFils : public RessourcesCandidates {
 protected:
  // Only the first child and its part are made here. The second child is left to each test, which
  // chooses its offset and its fortnight through Fils.
  PartiesCandidatesDUnFils() {
    const uint32_t classe = FEcole.FPremiereClasse;
    FDemi1 = FEcole.NouvellePartie(classe, "Demi 1");
    FDemi2 = FEcole.NouvellePartie(classe, "Demi 2");
    FPere = Cours(30, Pose, CoursPere);
    FPremier = Cours(0, Pose, CoursFils, FPere);
    FEcole.Lien(FPremier, PartieDivision, FDemi1);
  }
  // Cours gives every course the period SemaineQ, so the row is changed a second time to set the
  // period wanted.
  uint32_t Fils(uint32_t APlace, TypeGenrePeriode APeriode) {
    const uint32_t fils = Cours(APlace, Pose, CoursFils, FPere);
    auto& cours = FEcole.Table<TXiCours>();
    TypeCours ligne = cours.Donnees(fils);
    ligne.Periode = APeriode;
    cours.Modifier(fils, ligne);
    return fils;
  }

  uint32_t FDemi1 = 0;
  uint32_t FDemi2 = 0;
  uint32_t FPere = 0;
  uint32_t FPremier = 0;
};

// Both children start at offset 0 with the same period. The first holds Demi 1, whose pupils
// cannot be in two places at once, so only Demi 2 is offered to the second.
TEST_F(PartiesCandidatesDUnFils, LesPartiesDUnFrereAuMemeMomentSontEcartees) {
  const uint32_t second = Fils(0, SemaineQ);
  const auto candidats = Candidats(PartieEx, second, 0);
  ASSERT_TRUE(candidats);
  EXPECT_FALSE(candidats->count(FDemi1));
  EXPECT_TRUE(candidats->count(FDemi2));
}

TEST_F(PartiesCandidatesDUnFils, UnFrereAUneAutreHeureOuUneAutreQuinzaineNEcarteRien) {
  struct TCas {
    uint32_t Place;
    TypeGenrePeriode PeriodePremier;
    TypeGenrePeriode PeriodeSecond;
  };
  // Either difference alone is enough: offset 1 against 0 with the same period, then the same
  // offset 0 with SemaineA against SemaineB. The child made in the first round remains in the
  // second, but it holds no part and so rules out none.
  for (const TCas& cas : {TCas{1, SemaineQ, SemaineQ}, TCas{0, SemaineA, SemaineB}}) {
    auto& cours = FEcole.Table<TXiCours>();
    TypeCours premier = cours.Donnees(FPremier);
    premier.Periode = cas.PeriodePremier;
    cours.Modifier(FPremier, premier);
    const uint32_t second = Fils(cas.Place, cas.PeriodeSecond);
    const auto candidats = Candidats(PartieEx, second, 0);
    ASSERT_TRUE(candidats);
    EXPECT_TRUE(candidats->count(FDemi1)) << cas.Place << " " << cas.PeriodeSecond;
  }
}

// The same situation as the clash of siblings at offset 0, with the option turned off: Demi 1
// comes back among the candidates. The exclusion thus depends on the option, which must be applied
// before the question is asked.
TEST_F(PartiesCandidatesDUnFils, SansLeReglageLesPartiesDesFreresRestentCandidates) {
  TypeOptionsRequetesMrv options = FEcole.FBase->OptionsRequetes();
  options.EmpecherElevesEnCommunCoursFreres = false;
  FEcole.FBase->AppliquerOptionsRequetes(options);
  const uint32_t second = Fils(0, SemaineQ);
  const auto candidats = Candidats(PartieEx, second, 0);
  ASSERT_TRUE(candidats);
  EXPECT_TRUE(candidats->count(FDemi1));
}

// A class cut by a support partition (S1, S2), a second support partition
// (T1) and a plain one (D1, D2).
class PartiesCandidatesDeSoutien : public RessourcesCandidates {
 protected:
  // Builds three partitions of the same class. S1 and S2 share one, T1 is alone in another, both
  // marked Gaev; D1 and D2 share the unmarked one.
  PartiesCandidatesDeSoutien() {
    const uint32_t classe = FEcole.FPremiereClasse;
    const uint32_t soutien = Partition(classe, "Soutien", true);
    FS1 = Partie(classe, soutien, "S1");
    FS2 = Partie(classe, soutien, "S2");
    FT1 = Partie(classe, Partition(classe, "Tutorat", true), "T1");
    const uint32_t demi = Partition(classe, "Demi", false);
    FD1 = Partie(classe, demi, "D1");
    FD2 = Partie(classe, demi, "D2");
  }
  // AGaev is what makes a partition a support one for these tests.
  uint32_t Partition(uint32_t AClasse, const std::string& ANom, bool AGaev) {
    auto& partitions = FEcole.Table<TXiPartition>();
    TypePartition partition = partitions.NouvelArticle();
    partition.NumeroClasse = AClasse;
    partition.Nom = ANom;
    partition.Gaev = AGaev;
    return partitions.Creer(partition);
  }
  uint32_t Partie(uint32_t AClasse, uint32_t APartition, const std::string& ANom) {
    auto& parties = FEcole.Table<TXiPartieDeClasse>();
    TypePartieDeClasse partie = parties.NouvelArticle();
    partie.NumeroClasse = AClasse;
    partie.NumeroPartition = APartition;
    partie.Nom = ANom;
    return parties.Creer(partie);
  }

  uint32_t FS1 = 0;
  uint32_t FS2 = 0;
  uint32_t FT1 = 0;
  uint32_t FD1 = 0;
  uint32_t FD2 = 0;
};

TEST_F(PartiesCandidatesDeSoutien, LeModeDuCoursChoisitLesPartiesCandidates) {
  // Each case names the part the course already holds, then the parts to be offered and those to
  // be left out. A held part is in neither list, since it is already there.
  struct TCas {
    const char* Nom;
    uint32_t TenueParLeCours;
    std::vector<uint32_t> Candidates;
    std::vector<uint32_t> Ecartees;
  };
  // A support part admits only support parts of other partitions: S1 leaves T1, not S2. A plain
  // part admits plain ones, even from its own partition: D1 leaves D2. A course without a part
  // sets no mode, so all five are offered.
  const std::vector<TCas> cas = {
      // Support only, and never a part of the course's own support partition.
      {"soutien", FS1, {FT1}, {FS2, FD1, FD2}},
      {"ordinaire", FD1, {FD2}, {FS1, FS2, FT1}},
      {"sans partie", 0, {FS1, FS2, FT1, FD1, FD2}, {}},
  };
  for (const TCas& unCas : cas) {
    // Not the whole class: its parts would all be linked to it.
    const uint32_t cours = Cours(30, APoser);
    // A held part of 0 means no link at all, the case where the course has no mode yet.
    if (unCas.TenueParLeCours != 0) FEcole.Lien(cours, PartieDivision, unCas.TenueParLeCours);
    const auto candidats = Candidats(PartieEx, cours, 0);
    ASSERT_TRUE(candidats) << unCas.Nom;
    for (uint32_t partie : unCas.Candidates) EXPECT_TRUE(candidats->count(partie)) << unCas.Nom;
    for (uint32_t partie : unCas.Ecartees) EXPECT_FALSE(candidats->count(partie)) << unCas.Nom;
  }
}

// The support mode filters parts only: a course holding S1 is still offered a teacher.
TEST_F(PartiesCandidatesDeSoutien, UnProfesseurEstCandidatQuelQueSoitLeModeDuCours) {
  const uint32_t cours = Cours(30, APoser);
  FEcole.Lien(cours, PartieDivision, FS1);
  const auto candidats = Candidats(ProfesseurEx, cours, 0);
  ASSERT_TRUE(candidats);
  EXPECT_TRUE(candidats->count(FProfA));
}

}  // namespace
}  // namespace calvane
