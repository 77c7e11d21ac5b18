// The week pieces of a course, one table of courses and their links: a course without its own
// calendar, links over the whole course, teachers that change during the year, a room, weeks
// no link covers. And the rounding its durations are computed with.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "foundation/basestockee/RuzBase.h"
#include "schooldata/calendrier/TableMrv_Calendrier.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/groupes/TableMrv_RelationGroupeComposante.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "services/cours/ArrondiDelphi.h"
#include "services/cours/ImplServiceMrv_Cours.h"
#include "services/cours/ImplServiceMrv_Cours_Direct.h"
#include "services/cours/ImplServiceMrv_PlacementCours_Direct.h"
#include "services/cours/ImplServiceMrv_RessourceCours_Direct.h"
#include "services/relations/UtilitaireMrv_ImportExport.h"
#include "services/tests/cours/ProfesseurEssai.h"
#include "services/tests/cours/VerrousCoursEssai.h"
#include "storage/verrouillage/UtilitaireMrv_CompteurVerrouillage.h"
#include "transport/client/ProxyServiceLocal.h"

namespace calvane {
namespace {

// Both ends of an interval are included: {1, 20} and {21, 40} together cover weeks 1 to 40 with no
// gap or overlap. An empty list gives a default TypeDomaine.
TypeDomaine Semaines(std::initializer_list<std::pair<int32_t, int32_t>> AIntervalles) {
  TypeDomaine domaine;
  for (const auto& [debut, fin] : AIntervalles) domaine.AjouterIntervalle(debut, fin);
  return domaine;
}

struct TLienEssai {
  TypeGenreRessource Genre;
  TypeDomaine Semaines;
};

// Nom becomes the suffix of the test name, so it must be unique in the suite and hold only
// characters Google Test accepts there. Attendus is compared in order.
struct TCasMorceaux {
  const char* Nom;
  bool Calendrier;
  TypeDomaine Potentiel;
  std::vector<TLienEssai> Liens;
  std::vector<TypeDomaine> Attendus;
};

// A course of the test base with its own calendar (or none) and its links.
class TEcoleCoursEssai {
 public:
  // Builds the course in steps: the course on its potential weeks, then its calendar if asked for,
  // then one new resource and one link per entry of ALiens. Returns the course number.
  uint32_t Cours(bool ACalendrier, const TypeDomaine& APotentiel,
                 const std::vector<TLienEssai>& ALiens) {
    const uint32_t cours = FEssai.NouveauCours(10, APotentiel);
    if (ACalendrier) {
      // The calendar is created on first need and then shared by later courses of the same school;
      // 0 means none has been created yet.
      if (FCalendrier == 0) {
        TypeCalendrier calendrier = FEssai.Table<TXiCalendrier>().NouvelArticle();
        calendrier.Libelle = "Semestres";
        calendrier.Rang = 1;
        FCalendrier = FEssai.Table<TXiCalendrier>().Creer(calendrier);
      }
      // The row is read into a copy, changed and written back through Modifier, so the other
      // fields keep the values NouveauCours gave them.
      TypeCours article = FEssai.Table<TXiCours>().Donnees(cours);
      article.NumeroCalendrier = FCalendrier;
      FEssai.Table<TXiCours>().Modifier(cours, article);
    }
    for (const TLienEssai& lien : ALiens) {
      // FRang grows across calls, giving R1, R2 and so on, so resources of different courses in
      // one test never share a name.
      const std::string nom = "R" + std::to_string(++FRang);
      // Anything other than Salle gets a teacher, so a case using another kind of resource would
      // need its own branch here.
      const uint32_t ressource = lien.Genre == Salle ? FEssai.NouvelleSalle(nom)
                                                     : essai::NouveauProfesseurCours(FEssai, nom);
      const uint32_t numero = FEssai.Lien(cours, lien.Genre, ressource);
      // Lien takes no weeks, so the link is created first and its weeks are set by a second write.
      TypeRelationCoursRessource relation =
          FEssai.Table<TXiRelationCoursRessource>().Donnees(numero);
      relation.DomaineRelation = lien.Semaines;
      FEssai.Table<TXiRelationCoursRessource>().Modifier(numero, relation);
    }
    return cours;
  }

  essai::TBaseXiMrvEssai FEssai;

 private:
  uint32_t FCalendrier = 0;
  uint32_t FRang = 0;
};

class MorceauxDeCours : public testing::TestWithParam<TCasMorceaux> {
 protected:
  TEcoleCoursEssai FEcole;
  // A shortcut into FEcole, which must be declared before it for the reference to bind to a
  // constructed object.
  essai::TBaseXiMrvEssai& FEssai = FEcole.FEssai;
};

TEST_P(MorceauxDeCours, CutsTheYearWhereTheCountedResourcesChange) {
  const TCasMorceaux& cas = GetParam();
  const uint32_t cours = FEcole.Cours(cas.Calendrier, cas.Potentiel, cas.Liens);
  // In the list's own order of week sets.
  TypeListeDomaine morceaux;
  DomainesHomogenesDeCours(*FEssai.FBase, cours, false, morceaux);
  std::vector<TypeDomaine> lus;
  // The pieces are copied into a vector so that one comparison checks their number, their weeks
  // and their order.
  for (int32_t i = 0; i < morceaux.Count(); ++i) lus.push_back(morceaux.GetVal(i));
  EXPECT_EQ(lus, cas.Attendus);
}

const TypeDomaine k1a40 = Semaines({{1, 40}});

// Without a calendar the result is the full domain, whatever the course's weeks or links. With
// three teachers on 1-20, 21-40 and 10-15, the third cuts the first one's weeks: 10-15 has two
// teachers, while 1-9 and 16-20 have the same one and form a single piece. A room on 1-12 cuts
// nothing, so 1-40 stays whole. With teachers on 1-20 and 26-40, weeks 21-25 belong to no piece.
INSTANTIATE_TEST_SUITE_P(
    Cours, MorceauxDeCours,
    testing::Values(
        TCasMorceaux{"SansCalendrier",
                     false,
                     k1a40,
                     {{Professeur, Semaines({{1, 20}})}},
                     {TypeDomaine::Plein()}},
        TCasMorceaux{"LiensSurToutLeCours",
                     true,
                     Semaines({{3, 30}}),
                     {{Professeur, Semaines({{3, 30}})}, {Salle, Semaines({{3, 30}})}},
                     {Semaines({{3, 30}})}},
        TCasMorceaux{"DeuxProfesseurs",
                     true,
                     k1a40,
                     {{Professeur, Semaines({{1, 20}})}, {Professeur, Semaines({{21, 40}})}},
                     {Semaines({{1, 20}}), Semaines({{21, 40}})}},
        TCasMorceaux{"UnTroisiemePourQuelquesSemaines",
                     true,
                     k1a40,
                     {{Professeur, Semaines({{1, 20}})},
                      {Professeur, Semaines({{21, 40}})},
                      {Professeur, Semaines({{10, 15}})}},
                     {Semaines({{10, 15}}), Semaines({{1, 9}, {16, 20}}), Semaines({{21, 40}})}},
        TCasMorceaux{"LaSalleNeCoupePas",
                     true,
                     k1a40,
                     {{Professeur, k1a40}, {Salle, Semaines({{1, 12}})}},
                     {Semaines({{1, 40}})}},
        TCasMorceaux{"SemainesNonCouvertesLaissees",
                     true,
                     k1a40,
                     {{Professeur, Semaines({{1, 20}})}, {Professeur, Semaines({{26, 40}})}},
                     {Semaines({{1, 20}}), Semaines({{26, 40}})}}),
    [](const testing::TestParamInfo<TCasMorceaux>& AInfo) { return AInfo.param.Nom; });

// The course facade, except that putting one group into a course raises or is refused, and that
// taking one link out is refused.
class TCoursRefusantGroupe : public TAPICoursNormal {
 public:
  using TAPICoursNormal::TAPICoursNormal;
  // Only putting FGroupeRefuse in is intercepted; taking a group out or changing another kind of
  // resource goes to the real facade. The caller can thus take the old group out for real before
  // it meets the failure.
  TypeRefus ModifierRessources(const TypeDateEffet& ADateEffet, uint32_t ACours,
                               TypeGenreRessource AGenre, uint32_t ARemplacee,
                               uint32_t ARemplacante, const TypeDomaine& ADomaine,
                               TypeOptionsModifRessource AOptions) override {
    // The test against 0 keeps the default from matching calls that have no incoming group.
    if (AGenre == Groupe && ARemplacante == FGroupeRefuse && FGroupeRefuse != 0) {
      // The two ways of failing are separate because the caller must put the old group back both
      // after a returned refusal and after an exception.
      if (FLever) throw Exception("Groupe refusé");
      return TypeRefus{CODE_REFUS_CORRECTION_FILS};
    }
    return TAPICoursNormal::ModifierRessources(ADateEffet, ACours, AGenre, ARemplacee, ARemplacante,
                                               ADomaine, AOptions);
  }
  TypeRefus SetDomaineRelationCoursRessource(const TypeDateEffet& ADateEffet, uint32_t ARelation,
                                             const TypeDomaine& ADomaine,
                                             TypeOptionsModifRessource AOptions) override {
    // The weeks asked for are not looked at, so every change to this link through this method is
    // refused, not only its removal.
    if (ARelation == FLienRefuse && FLienRefuse != 0) return TypeRefus{CODE_REFUS_CORRECTION_FILS};
    return TAPICoursNormal::SetDomaineRelationCoursRessource(ADateEffet, ARelation, ADomaine,
                                                             AOptions);
  }

  // For both numbers 0 means refuse nothing. FLever has no effect while FGroupeRefuse is 0, since
  // it is read only once that group has matched.
  uint32_t FGroupeRefuse = 0;
  uint32_t FLienRefuse = 0;
  bool FLever = false;
};

// The real course services of a base, reached through its list of proxies; the facade refuses
// only what a test asks of it.
class TServicesCoursEssai {
 public:
  // The lock counters, the direct services, the facade and the lock substitute are all in place
  // before the list is attached to the base, so code that goes through the base finds a complete
  // list.
  explicit TServicesCoursEssai(TBaseXi& ABase) : FBase(ABase) {
    CreerCompteursVerrouillagesMorvex(ABase);
    TServiceInvocable::CreerService<TServiceCoursDirect>(FListe, *FImage, ABase);
    TServiceInvocable::CreerService<TServicePlacementCoursDirect>(FListe, *FImage, ABase);
    TServiceInvocable::CreerService<TServiceRessourceCoursDirect>(FListe, *FImage, ABase);
    FFacade = TServiceInvocable::CreerService<TCoursRefusantGroupe>(FListe, 0u, *FImage, ABase);
    // The substitute is wrapped in a local proxy because the list holds proxies; FSubstitut stays
    // reachable so that tests can read its lock count.
    TRef<IProxyServiceInvocable> proxy = Creer<TProxyServiceLocal>(IServiceSubstitut::IID);
    proxy->SetImplementation(FSubstitut);
    FListe.SetProxy(IServiceSubstitut::IID, proxy);
    TSetupBaseXi::SetServices(ABase, &FListe);
  }
  // The base outlives this object, so it is detached first; otherwise it would keep a pointer to a
  // list that is being emptied and then destroyed.
  ~TServicesCoursEssai() {
    TSetupBaseXi::SetServices(FBase, nullptr);
    FListe.Vider();
  }
  // The base holds the address of this object's own FListe, and the destructor detaches the base,
  // so a copy would detach it while the first object was still in use.
  TServicesCoursEssai(const TServicesCoursEssai&) = delete;
  TServicesCoursEssai& operator=(const TServicesCoursEssai&) = delete;

  TBaseXi& FBase;
  TRef<TRuzBase> FImage = Creer<TRuzBase>(0, nullptr, TypeVersion{1, 0});
  TListeProxiesServicesInvocables FListe;
  TRef<TCoursRefusantGroupe> FFacade;
  TRef<essai::TSubstitutVerrouEssai> FSubstitut = Creer<essai::TSubstitutVerrouEssai>();
};

class FractionnementSurMorceaux : public testing::Test {
 protected:
  TBaseXi& Base() { return *FEcole.FEssai.FBase; }
  const TypeCours& Article(uint32_t ACours) {
    return FEcole.FEssai.Table<TXiCours>().Donnees(ACours);
  }

  // FServices is built from Base(), which reads FEcole, so FEcole comes first. In reverse order,
  // the services detach from the base before the base is destroyed.
  TEcoleCoursEssai FEcole;
  TServicesCoursEssai FServices{Base()};
  TRef<essai::TSubstitutVerrouEssai>& FSubstitut = FServices.FSubstitut;
};

TEST_F(FractionnementSurMorceaux, OneCoursePerPieceAndTheLocksGivenBack) {
  // Two teachers, on 1-20 and 21-40, give two pieces, so one new course is expected beside the
  // existing one.
  const uint32_t deux =
      FEcole.Cours(true, Semaines({{1, 40}}),
                   {{Professeur, Semaines({{1, 20}})}, {Professeur, Semaines({{21, 40}})}});
  const uint32_t un = FEcole.Cours(true, Semaines({{1, 40}}), {{Professeur, Semaines({{1, 40}})}});
  std::vector<uint32_t> crees, echecs;
  // The list mixes a course to cut, one with a single piece and 9999, a number no course has here;
  // the last is passed over without counting as a failure.
  FractionnerCoursSurDomainesHomogenes(Base(), {deux, un, 9999}, false, crees, echecs);
  EXPECT_TRUE(echecs.empty());
  // An ASSERT, because crees[0] is read below and must exist.
  ASSERT_EQ(crees.size(), 1u) << "a course of one piece is left whole";
  // The existing course keeps the last piece, 21-40, and the new one takes the first, 1-20.
  EXPECT_EQ(Article(deux).DomainePotentiel, Semaines({{21, 40}}));
  EXPECT_EQ(Article(crees[0]).DomainePotentiel, Semaines({{1, 20}}));
  EXPECT_EQ(Article(un).DomainePotentiel, Semaines({{1, 40}}));
  // Zero means that every lock taken during the cut was released; the relaunched compaction below
  // has to leave the same count.
  EXPECT_EQ(FSubstitut->Verrous, 0);
  RelancerCompactageCours(Base());
  EXPECT_EQ(FSubstitut->Verrous, 0);
}

// Lever only chooses how the refusal happens, so it matters only together with Refuse.
struct TCasNouveauGroupe {
  const char* Nom;
  bool Refuse;
  bool Lever;
  // A second old group, of the second class, whose link will not come out.
  bool RetraitRefuse;
};

// A course of two classes with a group of the first only (and maybe one of the second); a group
// of both exists.
class GroupeManquantDeCours : public testing::TestWithParam<TCasNouveauGroupe> {
 protected:
  TBaseXi& Base() { return *FEssai.FBase; }
  // The components are written as classes only; a test wanting a part or a nested group adds that
  // row itself. With no classes the group exists but is empty.
  uint32_t NouveauGroupe(const std::string& ANom, const std::vector<uint32_t>& AClasses) {
    TypeGroupe groupe = FEssai.Table<TXiGroupe>().NouvelArticle();
    groupe.NomZAV = ANom;
    groupe.NomCALVANE = ANom;
    const uint32_t numero = FEssai.Table<TXiGroupe>().Creer(groupe);
    for (const uint32_t classe : AClasses)
      FEssai.Table<TXiRelationGroupeComposante>().Creer(
          TypeRelationGroupeComposante{0, numero, classe, Classe});
    return numero;
  }

  essai::TBaseXiMrvEssai FEssai;
  TServicesCoursEssai FServices{Base()};
  TRef<TCoursRefusantGroupe>& FFacade = FServices.FFacade;
  TRef<essai::TSubstitutVerrouEssai>& FSubstitut = FServices.FSubstitut;
};

// The course has 6A and 6B but only a group of 6A, while G6AB covers both. The generation should
// swap the old group for G6AB, and on failure leave the old links as they were.
TEST_P(GroupeManquantDeCours, TheOldGroupComesBackWhenTheNewOneCannotGoIn) {
  const TCasNouveauGroupe& cas = GetParam();
  const uint32_t classeA = FEssai.NouvelleClasse("6A");
  const uint32_t classeB = FEssai.NouvelleClasse("6B");
  const uint32_t ancien = NouveauGroupe("G6A", {classeA});
  const uint32_t nouveau = NouveauGroupe("G6AB", {classeA, classeB});
  const TypeDomaine semaines = Semaines({{1, 40}});
  const uint32_t cours = FEssai.NouveauCours(10, semaines);
  FEssai.Lien(cours, Professeur, essai::NouveauProfesseurCours(FEssai, "Martin"));
  FEssai.Lien(cours, Classe, classeA);
  FEssai.Lien(cours, Classe, classeB);
  auto& liens = FEssai.Table<TXiRelationCoursRessource>();
  const uint32_t lienAncien = FEssai.Lien(cours, Groupe, ancien);
  TypeRelationCoursRessource relation = liens.Donnees(lienAncien);
  // The old link is narrower than the course, 3-30 against 1-40, so a group put back on the
  // course's weeks instead of its own would be noticed.
  relation.DomaineRelation = Semaines({{3, 30}});
  liens.Modifier(lienAncien, relation);
  if (cas.Refuse) FFacade->FGroupeRefuse = nouveau;
  FFacade->FLever = cas.Lever;
  // Accepted, only the new group remains, on 1-40. If it is refused, raises, or an old group
  // cannot be taken out, G6A is expected back on 3-30.
  std::map<uint32_t, TypeDomaine> attendus{{nouveau, semaines}};
  if (cas.Refuse || cas.RetraitRefuse) attendus = {{ancien, Semaines({{3, 30}})}};
  if (cas.RetraitRefuse) {
    const uint32_t deB = NouveauGroupe("G6B", {classeB});
    // The facade refuses by link number, not by group number. This link keeps the weeks Lien gave
    // it, so G6B is expected on the whole 1-40.
    FFacade->FLienRefuse = FEssai.Lien(cours, Groupe, deB);
    attendus[deB] = semaines;
  }

  std::vector<uint32_t> groupes;
  GenererGroupesManquants(Base(), {cours}, groupes);
  // The group is reported in all four cases, even when it could not be put in, so this list alone
  // does not tell whether the course changed.
  EXPECT_EQ(groupes, std::vector<uint32_t>{nouveau});
  std::map<uint32_t, TypeDomaine> restes;
  // Asked over the full domain so that a link left on unexpected weeks is also found, not only
  // those within the course.
  for (const uint32_t lien :
       liens.NumerosDeCoursEtGenreDansDomaine(cours, Groupe, TypeDomaine::Plein()))
    restes[liens.Donnees(lien).NumeroRessource] = liens.Donnees(lien).DomaineRelation;
  EXPECT_EQ(restes, attendus) << "each old group back on its own weeks";
  // Checked in the failing cases too, including the one that raises: the locks must be released on
  // each way out.
  EXPECT_EQ(FSubstitut->Verrous, 0);
}

INSTANTIATE_TEST_SUITE_P(NouveauGroupe, GroupeManquantDeCours,
                         testing::Values(TCasNouveauGroupe{"Accepte", false, false, false},
                                         TCasNouveauGroupe{"Refuse", true, false, false},
                                         TCasNouveauGroupe{"Leve", true, true, false},
                                         TCasNouveauGroupe{"UnRetraitRefuse", false, false, true}),
                         [](const testing::TestParamInfo<TCasNouveauGroupe>& AInfo) {
                           return AInfo.param.Nom;
                         });

// Uses the parameterised fixture for its base and NouveauGroupe, but as a plain TEST_F it runs
// once and must not call GetParam, which has no value here.
TEST_F(GroupeManquantDeCours, AGroupsClassesAndPartsLeaveTheResourcesItsOtherComponentsStay) {
  const uint32_t classeA = FEssai.NouvelleClasse("6A");
  const uint32_t classeB = FEssai.NouvelleClasse("6B");
  const uint32_t partie = FEssai.NouvellePartie(classeB, "P1");
  const uint32_t couvrant = NouveauGroupe("G6A", {classeA});
  // The first group now covers class 6A and part P1 of 6B, but not 6B itself.
  FEssai.Table<TXiRelationGroupeComposante>().Creer(
      TypeRelationGroupeComposante{0, couvrant, partie, PartieDivision});
  const uint32_t imbrique = NouveauGroupe("GG", {});
  // A group among the components of another is no class or part of the course.
  FEssai.Table<TXiRelationGroupeComposante>().Creer(
      TypeRelationGroupeComposante{0, couvrant, imbrique, Groupe});
  const uint32_t vide = NouveauGroupe("GV", {});
  TypeEnsemblesRessources ressources;
  for (const uint32_t classe : {classeA, classeB}) ressources[Classe].Add(classe);
  ressources[PartieDivision].Add(partie);
  for (const uint32_t groupe : {couvrant, imbrique, vide}) ressources[Groupe].Add(groupe);
  EXPECT_EQ(RetirerComposantesDesGroupes(Base(), ressources), 2) << "GG and GV hold none";
  // 6A leaves because the group contains it; 6B stays, as holding one of its parts is not holding
  // the class.
  EXPECT_TRUE(ressources[Classe].IsEqual({classeB}));
  EXPECT_EQ(ressources[PartieDivision].Count(), 0);
  // Groups are never taken out, not even GG, which is a component of G6A and is itself in the set.
  EXPECT_TRUE(ressources[Groupe].IsEqual({couvrant, imbrique, vide}));
}

// An exact half goes to the even side, so 2.5 gives 2 but 3.5 gives 4, and -2.5 gives -2. The
// values 2.4999 and 2.5001 show that anything off the half goes to the nearest integer.
TEST(ArrondiDelphi, HalvesGoToTheEvenNeighbour) {
  const std::pair<double, int64_t> cas[] = {{2.5, 2},    {3.5, 4}, {-2.5, -2}, {2.4999, 2},
                                            {2.5001, 3}, {0.5, 0}, {1.5, 2}};
  for (const auto& [valeur, attendu] : cas) EXPECT_EQ(ArrondiDelphi(valeur), attendu) << valeur;
}

TEST(ArrondiDelphi, AHalvedDurationCountsWholeMinutes) {
  EXPECT_DOUBLE_EQ(MoitieDureeEnMinutes(55.0 / 1440), 27.0 / 1440);
  EXPECT_DOUBLE_EQ(MoitieDureeEnMinutes(60.0 / 1440), 30.0 / 1440);
  // 54.5 minutes round to 54, not 55, before the halving.
  EXPECT_DOUBLE_EQ(MoitieDureeEnMinutes(54.5 / 1440), 27.0 / 1440);
  EXPECT_DOUBLE_EQ(MoitieDureeEnMinutes(0), 0);
}

}  // namespace
}  // namespace calvane
