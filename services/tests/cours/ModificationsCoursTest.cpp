// The record-level course service's changes over week sets and of subjects, over a base built in
// code with its stored tables: a course reaching past the periods the weeks touch is split
// first, a change from a date keeps the course's past as history courses, values that must be
// rows are checked before anything is written, and fathers hand the change to their children.

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "foundation/basestockee/RuzBase.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/calendrier/TableMrv_Alternance.h"
#include "schooldata/calendrier/TableMrv_Calendrier.h"
#include "schooldata/calendrier/TableMrv_PeriodeCalendrier.h"
#include "schooldata/cours/TableMrv_Modalite.h"
#include "schooldata/cours/TableMrv_Ponderation.h"
#include "schooldata/cours/TableMrv_RelationCoursSubstitut.h"
#include "schooldata/salles/TableMrv_Site.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "services/cours/ImplServiceMrv_AnnulationCours.h"
#include "services/cours/ImplServiceMrv_AnnulationCours_Direct.h"
#include "services/cours/ImplServiceMrv_Cours.h"
#include "services/cours/ImplServiceMrv_CoursLocal.h"
#include "services/cours/ImplServiceMrv_Cours_Direct.h"
#include "services/cours/ImplServiceMrv_PlacementCours_Direct.h"
#include "services/cours/ImplServiceMrv_RessourceCours_Direct.h"
#include "services/substituts/ImplServiceMrv_CoursHistorique_Direct.h"
#include "services/substituts/ImplServiceMrv_Substitut.h"
#include "services/substituts/ImplServiceMrv_Substitut_Direct.h"
#include "services/tests/cours/CoursEssai.h"
#include "services/tests/cours/ProfesseurEssai.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/tests/ImageEcoleDemoEssai.h"
#include "storage/verrouillage/UtilitaireMrv_CompteurVerrouillage.h"

namespace calvane {
namespace {

using essai::SemainesBaseXiMrv;
using essai::TexteRefusMultiple;

// The date range for changes that apply to the whole year. AChangeOverTheWholeYearKeepsNoPast
// shows its effect: no history course is made.
TypeDateEffet Annuel() {
  TypeDateEffet annuel;
  annuel.InitAnnuel(true);
  return annuel;
}

// googletest builds a new fixture for each test, so each one starts from its own base with one
// teacher, one subject, one site and no course. The tests count on that when they expect exact
// numbers of course rows. Fathers are built through FService, the changes under test go through
// FCours, and the results are read straight from the tables.
class ModificationsCours : public testing::Test {
 protected:
  ModificationsCours() {
    CreerCompteursVerrouillagesMorvex(*FEssai.FBase);
    auto& ruz = *FStock.Ruz;
    auto& base = *FEssai.FBase;
    // The services are all created into the same list over the same stored tables and base. This
    // one is also kept by its own type, because PereAvecFils calls it directly.
    FService = TServiceInvocable::CreerService<TServiceCoursDirect>(FListe, ruz, base);
    TServiceInvocable::CreerService<TServicePlacementCoursDirect>(FListe, ruz, base);
    TServiceInvocable::CreerService<TServiceRessourceCoursDirect>(FListe, ruz, base);
    TServiceInvocable::CreerService<TServiceAnnulationCoursDirect>(FListe, ruz, base);
    TServiceInvocable::CreerService<TServiceAnnulationCours>(FListe, ruz, base);
    TServiceInvocable::CreerService<TServiceCoursLocal>(FListe, ruz, base);
    TServiceInvocable::CreerService<TAPICoursNormal>(FListe, 0u, ruz, base);
    TServiceInvocable::CreerService<TAPISubstitut>(FListe, 0u, ruz, base);
    TServiceInvocable::CreerService<TServiceSubstitutDirect>(FListe, ruz, base);
    TServiceInvocable::CreerService<TServiceCoursHistoriqueDirect>(FListe, ruz, base);
    // Looked up by interface in the list, so it has to come after the services are created.
    FCours = FListe.GetProxyParInterface<IServiceCours>();
    FProf = essai::NouveauProfesseurCours(FEssai);
    FMatiere = FEssai.NouvelleMatiere("Maths");
    // Creer answers the number of the new row, so FSite is a site that exists, unlike the 999 used
    // for refusals.
    TypeSite site = Table<TXiSite>().NouvelArticle();
    site.Nom = "Annexe";
    FSite = Table<TXiSite>().Creer(site);
  }
  // Empties the service list while the base and the stored tables still exist; the members are
  // destroyed after this body, in reverse order of declaration.
  ~ModificationsCours() override { FListe.Vider(); }

  template <class X>
  X& Table() {
    return FEssai.Table<X>();
  }
  TXiCours& Cours() { return Table<TXiCours>(); }
  // Answers a reference. A test that edits a row or compares it with an earlier state takes a copy
  // first, as ligne and avant do, then writes the copy back with Modifier if needed.
  const TypeCours& Article(uint32_t ANumero) { return Cours().Donnees(ANumero); }

  // A placed weekly course of the teacher at place 4 over ASemaines.
  uint32_t Place(const TypeDomaine& ASemaines) {
    // The teacher, place 4 and the length of 2 are the same at each call, so two such courses meet
    // on the weeks they share. A test that needs a course clear of the others picks another place,
    // as the refusal test does with place 10.
    return essai::NouveauCoursPlace(FEssai, EnseignementNormal, 4, 2, ASemaines,
                                    {{Professeur, FProf}});
  }
  // An unplaced fortnightly father of six places on weeks 1 to 40 with a child of its own
  // fortnights at 0 and one of week A at 3.
  uint32_t PereAvecFils(uint32_t& AFilsAB, uint32_t& AFilsA) {
    // One course is asked for, so front() is the father. Its six places are filled by the two
    // children of three places: offsets 0 to 2 for the first, 3 to 5 for the second.
    const uint32_t pere = FService
                              ->CreerCoursSimples(1, SemaineAB, SemainesBaseXiMrv(1, 40), 6,
                                                  FMatiere, {FProf}, Professeur, 0, false, 0, {})
                              .front();
    // The subject passed is 0. ASubjectReachesTheChildrenThatSharedTheFathersOnly relies on such a
    // child following the subject of its father.
    AFilsAB = FService->CreerFils(Annuel(), pere, SemaineAB, 0, 3, 0, 0, 0);
    AFilsA = FService->CreerFils(Annuel(), pere, SemaineA, 3, 3, 0, 0, 0);
    return pere;
  }
  // Two periods, weeks 1 to 26 and 27 to 52, in one calendar.
  void DeuxPeriodes() {
    // The boundary between weeks 26 and 27 is where the tests expect courses to be split. Tests
    // that do not call this work without period rows.
    auto& periodes = Table<TXiPeriodeCalendrier>();
    for (const TypeDomaine& semaines : {SemainesBaseXiMrv(1, 26), SemainesBaseXiMrv(27, 52)}) {
      TypePeriodeCalendrier periode = periodes.NouvelArticle();
      periode.DomainePeriode = semaines;
      periodes.Creer(periode);
    }
    TypeCalendrier calendrier = Table<TXiCalendrier>().NouvelArticle();
    calendrier.Rang = 1;
    Table<TXiCalendrier>().Creer(calendrier);
  }
  // The date range from the first day of the week onwards.
  TypeDateEffet DepuisSemaine(int32_t ASemaine) {
    // The date comes from the school year settings of the test base. With week 20 the range starts
    // on the first day of that week, so the past to be kept is weeks 1 to 19.
    TypeDateEffet depuis;
    depuis.InitApres(ParametresDeBase<TParametresAnnee>(*FEssai.FBase).DateDebutSemaine(ASemaine),
                     false);
    return depuis;
  }
  // The one history course of a course changed from week 20, holding weeks 1 to 19.
  uint32_t HistoriqueAvantSemaine20(uint32_t ACours) {
    // History courses are found through the relation between a course and its substitutes, not by
    // scanning the course table.
    const std::vector<uint32_t> historiques =
        Table<TXiRelationCoursSubstitut>().SubstitutsDeCours(ACours);
    EXPECT_EQ(historiques.size(), 1u);
    // A fatal assertion cannot be used in a function that returns a value, so the count is checked
    // with EXPECT and 0 is answered. Callers assert that the number is not 0 before they read the
    // row.
    if (historiques.size() != 1) return 0;
    const TypeCours& historique = Article(historiques[0]);
    EXPECT_EQ(historique.StatutCours, EnseignementHistorique);
    EXPECT_EQ(historique.DomaineCours, SemainesBaseXiMrv(1, 19));
    return historiques[0];
  }
  // Gives the text of the Exception the call throws, or an empty string when it throws none, so
  // comparing it with an expected text also fails when the call goes through. Other kinds of
  // exception are not caught here.
  static std::string Message(const std::function<void()>& AAppel) {
    try {
      AAppel();
    } catch (const Exception& e) {
      return e.Message();
    }
    return "";
  }

  // The order of these members matters: FStock is built from the base held by FEssai, so FEssai
  // has to be declared first and is destroyed last.
  essai::TBaseXiMrvEssai FEssai;
  // The stored tables give the base its transactions.
  essai::TBaseEtImageDemo FStock{*FEssai.FBase, TypeVersion{24, 0, 0, 0}};
  // Declared after the base and the stored tables its services were created over, hence destroyed
  // before them.
  TListeProxiesServicesInvocables FListe;
  TRef<TServiceCoursDirect> FService;
  TRef<IServiceCours> FCours;
  uint32_t FProf = 0, FMatiere = 0, FSite = 0;
};

TEST_F(ModificationsCours, ASiteOnPartOfACourseSplitsItAlongTheTouchedPeriod) {
  DeuxPeriodes();
  const uint32_t cours = Place(SemainesBaseXiMrv(1, 52));
  // Weeks 30 to 35 lie inside the second period, 27 to 52, while the course covers both. The split
  // follows the period and not the weeks given, so the site goes to the whole of weeks 27 to 52.
  EXPECT_EQ(
      TexteRefusMultiple(FCours->ModifierSite(Annuel(), {cours}, SemainesBaseXiMrv(30, 35), FSite)),
      "");
  // The part that takes the change keeps the number of the course; the untouched weeks move to a
  // new row.
  EXPECT_EQ(Article(cours).DomainePotentiel, SemainesBaseXiMrv(27, 52));
  EXPECT_EQ(Article(cours).DomaineCours, SemainesBaseXiMrv(27, 52));
  EXPECT_EQ(Article(cours).NumeroSite, FSite);
  ASSERT_EQ(Cours().NombreArticles(), 2);
  uint32_t autre = 0;
  // Just two rows exist at this point, so the one that is not the original is the part split off.
  for (uint32_t numero : Cours())
    if (numero != cours) autre = numero;
  EXPECT_EQ(Article(autre).DomainePotentiel, SemainesBaseXiMrv(1, 26));
  EXPECT_EQ(Article(autre).DomaineCours, SemainesBaseXiMrv(1, 26));
  EXPECT_EQ(Article(autre).NumeroSite, 0u);
  EXPECT_EQ(Article(autre).Etat, Pose);
}

TEST_F(ModificationsCours, ASiteFromADateKeepsTheWeeksBeforeItAsAHistoryCourseOnTheOldSite) {
  const uint32_t cours = Place(SemainesBaseXiMrv(1, 30));
  // The week set is full, so the date alone limits the change.
  EXPECT_EQ(TexteRefusMultiple(
                FCours->ModifierSite(DepuisSemaine(20), {cours}, TypeDomaine::Plein(), FSite)),
            "");
  EXPECT_EQ(Article(cours).NumeroSite, FSite);
  const uint32_t numeroHistorique = HistoriqueAvantSemaine20(cours);
  ASSERT_NE(numeroHistorique, 0u);
  const TypeCours& historique = Article(numeroHistorique);
  // The history course keeps the place of the original, and site 0 because the course had no site
  // before the change.
  EXPECT_EQ(historique.Place, 4u);
  EXPECT_EQ(historique.NumeroSite, 0u);
}

TEST_F(ModificationsCours, ATeacherReplacedFromADateKeepsTheWeeksBeforeItWithTheOldTeacher) {
  const uint32_t cours = Place(SemainesBaseXiMrv(1, 30));
  const uint32_t nouveau = essai::NouveauProfesseurCours(FEssai, "Nouveau");
  // The old and new teachers are given as two lists, one entry in each: FProf gives way to
  // nouveau.
  const std::vector<uint32_t> liste{cours}, anciens{FProf}, nouveaux{nouveau};
  EXPECT_EQ(TexteRefusMultiple(FCours->ModifierRessources(
                DepuisSemaine(20), liste, Professeur, anciens, nouveaux, TypeDomaine::Plein(), {})),
            "");
  auto& relations = Table<TXiRelationCoursRessource>();
  // A relation number of 0 means that the course and the resource are not related. After the
  // change the course has the new teacher alone, and the history course, checked below, has the
  // old one alone.
  EXPECT_EQ(relations.RelationDeCoursEtRessource(cours, Professeur, FProf), 0u);
  EXPECT_NE(relations.RelationDeCoursEtRessource(cours, Professeur, nouveau), 0u);
  const uint32_t historique = HistoriqueAvantSemaine20(cours);
  ASSERT_NE(historique, 0u);
  EXPECT_NE(relations.RelationDeCoursEtRessource(historique, Professeur, FProf), 0u);
  EXPECT_EQ(relations.RelationDeCoursEtRessource(historique, Professeur, nouveau), 0u);
}

TEST_F(ModificationsCours, AChangeOverTheWholeYearKeepsNoPast) {
  const uint32_t cours = Place(SemainesBaseXiMrv(1, 30));
  EXPECT_EQ(
      TexteRefusMultiple(FCours->ModifierSite(Annuel(), {cours}, TypeDomaine::Plein(), FSite)), "");
  // No second row and no substitute relation: without a start date inside the year there are no
  // earlier weeks to set aside.
  EXPECT_EQ(Cours().NombreArticles(), 1);
  EXPECT_TRUE(Table<TXiRelationCoursSubstitut>().SubstitutsDeCours(cours).empty());
}

TEST_F(ModificationsCours, ADateRangeForDisplayChangesNothing) {
  const uint32_t cours = Place(SemainesBaseXiMrv(1, 30));
  TypeDateEffet affichage = DepuisSemaine(20);
  // The range is the one from week 20 that the history tests use with success; this flag is the
  // one difference, so the refusal is due to it.
  affichage.PermetAction = false;
  EXPECT_EQ(Message([&] { FCours->ModifierSite(affichage, {cours}, TypeDomaine::Plein(), FSite); }),
            "Date effet affichage utilisée en action");
  // The error leaves neither the new site nor a history course behind.
  EXPECT_EQ(Article(cours).NumeroSite, 0u);
  EXPECT_EQ(Cours().NombreArticles(), 1);
}

// The split that a change over part of a course makes first is undone with the change.
TEST_F(ModificationsCours, ADateRangeForDisplayLeavesACourseItWouldSplitWhole) {
  DeuxPeriodes();
  const uint32_t cours = Place(SemainesBaseXiMrv(1, 52));
  TypeDateEffet affichage = DepuisSemaine(20);
  affichage.PermetAction = false;
  // Same periods, course and weeks as in the first split test, where the change makes two rows.
  // One row still holding weeks 1 to 52 shows that nothing of the split remains after the error.
  EXPECT_EQ(Message([&] {
              FCours->ModifierSite(affichage, {cours}, SemainesBaseXiMrv(30, 35), FSite);
            }),
            "Date effet affichage utilisée en action");
  EXPECT_EQ(Cours().NombreArticles(), 1);
  EXPECT_EQ(Article(cours).DomainePotentiel, SemainesBaseXiMrv(1, 52));
  EXPECT_EQ(Article(cours).NumeroSite, 0u);
}

// Each value that must be a row is checked before any course is touched; 0 only where it
// means none.
TEST_F(ModificationsCours, AValueThatIsNoRowIsRefusedBeforeAnyChange) {
  const uint32_t cours = Place(SemainesBaseXiMrv(1, 30));
  // Gives the course a real site first. Otherwise its site would already be 0, and the last case,
  // which takes the site away, would prove nothing.
  ASSERT_EQ(TexteRefusMultiple(FCours->ModifierSite(Annuel(), {cours}, TypeDomaine::Plein(), FSite)),
            "");
  // A copy, taken before the cases run, to compare the row with after each refusal.
  const TypeCours avant = Article(cours);
  struct Cas {
    std::string Nom;
    std::function<void()> Appel;
    bool Refuse;
  };
  const std::vector<uint32_t> liste{cours};
  const TypeDomaine tout = TypeDomaine::Plein();
  // Site 0 comes last because it is the one case that changes the course. A subject or alternation
  // of 0 is not listed among the refusals: the first keeps the subjects, the second takes the
  // alternation of the course's own record, as other tests show.
  const Cas cas[] = {
      {"site inexistant", [&] { FCours->ModifierSite(Annuel(), liste, tout, 999); }, true},
      {"pondération 0", [&] { FCours->ModifierPonderation(liste, tout, 0); }, true},
      {"pondération inexistante", [&] { FCours->ModifierPonderation(liste, tout, 999); }, true},
      {"modalité 0", [&] { FCours->ModifierModalite(liste, tout, 0); }, true},
      {"alternance inexistante", [&] { FCours->ModifierAlternance(liste, tout, 999); }, true},
      {"matière inexistante", [&] { FCours->ModifierMatiere(Annuel(), liste, 999, Obligatoire); },
       true},
      {"site 0", [&] { FCours->ModifierSite(Annuel(), liste, tout, 0); }, false},
  };
  for (const Cas& c : cas) {
    bool refuse = false;
    try {
      c.Appel();
    } catch (const EExceptionArticleInexistant&) {
      // Just this exception counts as the expected refusal; an exception of another type leaves
      // the loop and fails the test.
      refuse = true;
    }
    EXPECT_EQ(refuse, c.Refuse) << c.Nom;
    if (!c.Refuse) continue;
    // Every field a refused value would have written is as it was.
    const TypeCours apres = Article(cours);
    EXPECT_EQ(apres.NumeroSite, avant.NumeroSite) << c.Nom;
    EXPECT_EQ(apres.NumeroPonderation, avant.NumeroPonderation) << c.Nom;
    EXPECT_EQ(apres.NumeroModalite, avant.NumeroModalite) << c.Nom;
    EXPECT_EQ(apres.NumeroAlternance, avant.NumeroAlternance) << c.Nom;
    EXPECT_EQ(apres.NumeroMatiere, avant.NumeroMatiere) << c.Nom;
    EXPECT_EQ(apres.ModaliteDElection, avant.ModaliteDElection) << c.Nom;
  }
  // Site 0 is no site: accepted, it takes the course off its site.
  EXPECT_EQ(Article(cours).NumeroSite, 0u);
}

// The weighting, modality, site and the flag between classes reach the children too; a missing
// course is refused at its position and the others change.
TEST_F(ModificationsCours, FieldChangesReachEveryChildAndReportMissingCourses) {
  uint32_t filsAB = 0, filsA = 0;
  const uint32_t pere = PereAvecFils(filsAB, filsA);
  const uint32_t ponderation =
      Table<TXiPonderation>().Creer(Table<TXiPonderation>().NouvelArticle());
  TypeModalite modalite = Table<TXiModalite>().NouvelArticle();
  modalite.Code = "M1";
  const uint32_t numeroModalite = Table<TXiModalite>().Creer(modalite);
  // One field change: the call takes the list of courses, and the predicate tells from a row
  // whether that field was written. The same three courses serve for all the cases, so each
  // predicate looks at its own field alone.
  struct Cas {
    std::string Nom;
    std::function<TypeRefusMultiple(const std::vector<uint32_t>&)> Appel;
    std::function<bool(const TypeCours&)> Change;
  };
  const TypeDomaine tout = TypeDomaine::Plein();
  const Cas cas[] = {
      {"pondération",
       [&](const std::vector<uint32_t>& AListe) {
         return FCours->ModifierPonderation(AListe, tout, ponderation);
       },
       [&](const TypeCours& ACours) { return ACours.NumeroPonderation == ponderation; }},
      {"modalité",
       [&](const std::vector<uint32_t>& AListe) {
         return FCours->ModifierModalite(AListe, tout, numeroModalite);
       },
       [&](const TypeCours& ACours) { return ACours.NumeroModalite == numeroModalite; }},
      {"site",
       [&](const std::vector<uint32_t>& AListe) {
         return FCours->ModifierSite(Annuel(), AListe, tout, FSite);
       },
       [&](const TypeCours& ACours) { return ACours.NumeroSite == FSite; }},
      {"interclasse",
       [&](const std::vector<uint32_t>& AListe) {
         return FCours->ModifierAvecInterClasse(AListe, tout, true);
       },
       [](const TypeCours& ACours) { return ACours.AvecInterClasse; }},
  };
  for (const Cas& c : cas) {
    // The number 12345 is no course and stands at position 0, so the answer is code 1 at position
    // 0, which TexteRefusMultiple writes as "1@0,;". The father at position 1 is accepted and adds
    // nothing.
    EXPECT_EQ(TexteRefusMultiple(c.Appel({12345, pere})), "1@0,;") << c.Nom;
    // The children were not in the list; they receive the value through their father.
    for (uint32_t numero : {pere, filsAB, filsA}) EXPECT_TRUE(c.Change(Article(numero))) << c.Nom;
  }
}

TEST_F(ModificationsCours, AnAlternationGoesToTheChildrenOfTheFathersFortnightsOnly) {
  uint32_t filsAB = 0, filsA = 0;
  const uint32_t pere = PereAvecFils(filsAB, filsA);
  auto& alternances = Table<TXiAlternance>();
  TypeAlternance autre = alternances.NouvelArticle();
  autre.Code = "Q1";
  autre.ChoixFrequence = {QZ1};
  const uint32_t numeroAutre = alternances.Creer(autre);
  // No alternation of this base is in a calendar: the one a record's weeks give is the empty one.
  const uint32_t vide = alternances.AlternancePredefinie(OCA_Vide);
  // If the two were the same row, the checks below could not tell a child that was changed from
  // one that kept its own alternation.
  ASSERT_NE(numeroAutre, vide);

  // The vector is spelled out to call the form that takes a list and answers multiple refusals.
  // The call with a bare number further down answers a single refusal, tested with Vide().
  EXPECT_EQ(TexteRefusMultiple(FCours->ModifierAlternance(std::vector<uint32_t>{pere},
                                                          TypeDomaine::Plein(), numeroAutre)),
            "");
  EXPECT_EQ(Article(pere).NumeroAlternance, numeroAutre);
  EXPECT_EQ(Article(filsAB).NumeroAlternance, numeroAutre);
  // The child of week A keeps to the alternation its own weeks give.
  EXPECT_EQ(Article(filsA).NumeroAlternance, vide);

  // None given: each course takes the alternation of its own record.
  EXPECT_TRUE(FCours->ModifierAlternance(pere, TypeDomaine::Plein(), 0).Vide());
  // The father and the first child held numeroAutre until now, so finding the empty alternation on
  // them shows that it was worked out again.
  for (uint32_t numero : {pere, filsAB, filsA}) EXPECT_EQ(Article(numero).NumeroAlternance, vide);
}

TEST_F(ModificationsCours, AWeekChoiceRecomputesTheAlternationOfAnUnplacedCourseOnly) {
  auto& alternances = Table<TXiAlternance>();
  TypeAlternance autre = alternances.NouvelArticle();
  autre.Code = "Q1";
  autre.ChoixFrequence = {QZ1};
  const uint32_t numeroAutre = alternances.Creer(autre);
  const uint32_t vide = alternances.AlternancePredefinie(OCA_Vide);
  const uint32_t place = Place(SemainesBaseXiMrv(1, 30));
  // Place 50 makes NouveauCoursSimple leave the course unplaced, which is the one difference that
  // matters here from the placed course above.
  const uint32_t libre = essai::NouveauCoursSimple(FEssai, 50, {{Professeur, FProf}});
  // Both rows are marked as having an automatic alternation and given one that does not match
  // their weeks. A recomputation then shows as a change to vide, and its absence as numeroAutre
  // left in place.
  for (uint32_t numero : {place, libre}) {
    TypeCours ligne = Article(numero);
    ligne.AlternanceAutomatique = true;
    ligne.NumeroAlternance = numeroAutre;
    Cours().Modifier(numero, ligne);
  }
  for (uint32_t numero : {place, libre})
    EXPECT_TRUE(FCours->ModifierChoixSemaine(numero, {S2}, TypeDomaine::Plein()).Vide());
  EXPECT_EQ(Article(libre).ChoixSemaine, TypeChoixSemaine{S2});
  EXPECT_EQ(Article(libre).NumeroAlternance, vide);
  // The placed course takes the new week choice as well; its alternation alone stays as it was.
  EXPECT_EQ(Article(place).ChoixSemaine, TypeChoixSemaine{S2});
  EXPECT_EQ(Article(place).NumeroAlternance, numeroAutre);
  // The form for a single course answers the refusal code itself, without a position.
  EXPECT_EQ(FCours->ModifierChoixSemaine(12345, {S2}, TypeDomaine::Plein()),
            TypeRefus{CODE_REFUS_COURS_INEXISTANT});
}

TEST_F(ModificationsCours, ASubjectReachesTheChildrenThatSharedTheFathersOnly) {
  uint32_t filsAB = 0, filsA = 0;
  const uint32_t pere = PereAvecFils(filsAB, filsA);
  const uint32_t propre = FEssai.NouvelleMatiere("Physique");
  const uint32_t nouvelle = FEssai.NouvelleMatiere("Chimie");
  // Written straight to the table, so that this child has a subject of its own before the father's
  // changes.
  TypeCours ligne = Article(filsA);
  ligne.NumeroMatiere = propre;
  Cours().Modifier(filsA, ligne);
  // The missing course is second in the list this time, hence position 1, and the father before it
  // is still changed.
  EXPECT_EQ(
      TexteRefusMultiple(FCours->ModifierMatiere(Annuel(), {pere, 12345}, nouvelle, Facultative)),
      "1@1,;");
  EXPECT_EQ(Article(pere).NumeroMatiere, nouvelle);
  EXPECT_EQ(Article(filsAB).NumeroMatiere, nouvelle);
  EXPECT_EQ(Article(filsAB).ModaliteDElection, Facultative);
  // This child is left out as a whole: with its subject kept, it does not take the election
  // either.
  EXPECT_EQ(Article(filsA).NumeroMatiere, propre);
  EXPECT_EQ(Article(filsA).ModaliteDElection, SansModalite);
  // Subject 0 keeps the subjects and changes the election alone.
  EXPECT_TRUE(FCours->ModifierMatiere(Annuel(), pere, 0, Obligatoire).Vide());
  EXPECT_EQ(Article(pere).NumeroMatiere, nouvelle);
  EXPECT_EQ(Article(pere).ModaliteDElection, Obligatoire);
  // The first child follows again because it now has the same new subject as its father; the other
  // one still differs and is passed over.
  EXPECT_EQ(Article(filsAB).ModaliteDElection, Obligatoire);
  EXPECT_EQ(Article(filsA).ModaliteDElection, SansModalite);
}

TEST_F(ModificationsCours, CoTeachingFromADateKeepsThePastAndStillChecksTheTeachers) {
  const uint32_t cours = Place(SemainesBaseXiMrv(1, 30));
  // The flag is set directly in the row, since the service would refuse co-teaching for a course
  // with one teacher, as the end of this test shows.
  TypeCours ligne = Article(cours);
  ligne.CoEnseignement = true;
  Cours().Modifier(cours, ligne);
  // Switching it off always goes; the weeks before the date stay co-taught.
  EXPECT_TRUE(FCours
                  ->ModifierCoEnseignementAvecHistorisation(DepuisSemaine(20), cours,
                                                            TypeDomaine::Plein(), false)
                  .Vide());
  EXPECT_FALSE(Article(cours).CoEnseignement);
  const std::vector<uint32_t> historiques =
      Table<TXiRelationCoursSubstitut>().SubstitutsDeCours(cours);
  // One history course, holding the weeks before 20 with the flag as it was before the change.
  ASSERT_EQ(historiques.size(), 1u);
  EXPECT_TRUE(Article(historiques[0]).CoEnseignement);
  EXPECT_EQ(Article(historiques[0]).DomaineCours, SemainesBaseXiMrv(1, 19));
  // One teacher cannot co-teach.
  EXPECT_EQ(TexteRefusMultiple(FCours->ModifierCoEnseignementAvecHistorisation(
                DepuisSemaine(20), std::vector<uint32_t>{cours}, TypeDomaine::Plein(), true)),
            "13@0,;");
  // The refusal, code 13 at position 0, leaves the flag off.
  EXPECT_FALSE(Article(cours).CoEnseignement);
}

// One row at a time, each write in a transaction of its own, with the side effects of the
// record-level writes.
TEST_F(ModificationsCours, TheCorrectionServiceWritesSingleRowsWithTheirSideEffects) {
  // The fixture creates no service under this name; the list is asked for one that offers the
  // interface, and the result is checked before use.
  const TRef<IServiceCorrectionCoursDirect> correction =
      FListe.GetProxyParInterface<IServiceCorrectionCoursDirect>();
  ASSERT_TRUE(correction);
  TypeCours nouveau = Cours().NouvelArticle();
  nouveau.Duree = 2;
  // Place 50 with the state APoser is how these tests write an unplaced course.
  nouveau.Place = 50;
  nouveau.Etat = APoser;
  nouveau.DomainePotentiel = SemainesBaseXiMrv(1, 10);
  const uint32_t cree = correction->DoCreerCours_Corr(nouveau);
  ASSERT_TRUE(Cours().ArticleExiste(cree));
  // The creation makes the course its own father and gives it an identifier; neither was set in
  // the row passed in. NouveauCoursSimple, which writes to the table itself, has to do both by
  // hand.
  EXPECT_EQ(Article(cree).NumeroCoursPere, cree);
  EXPECT_NE(Article(cree).IdentifiantCours, 0u);
  // Starts from the stored row and not from nouveau, so that the father and identifier filled in
  // by the creation are written back unchanged.
  TypeCours change = Article(cree);
  change.Duree = 3;
  correction->DoModifierCours_Corr(cree, change);
  EXPECT_EQ(Article(cree).Duree, 3u);
  auto& relations = Table<TXiRelationCoursRessource>();
  TypeRelationCoursRessource lien = relations.NouvelArticle();
  lien.NumeroCours = cree;
  lien.GenreRessource = Professeur;
  lien.NumeroRessource = FProf;
  lien.DomaineRelation = SemainesBaseXiMrv(1, 10);
  const uint32_t relation = correction->DoCreerRelationCoursRessource_Corr(lien);
  EXPECT_EQ(relations.NumerosDeCours(cree), std::vector<uint32_t>{relation});
  // Read again for the same reason: the change writes the whole row, so it has to start from what
  // is stored.
  lien = relations.Donnees(relation);
  lien.DomaineRelation = SemainesBaseXiMrv(1, 5);
  correction->DoModifierRelationCoursRessource_Corr(relation, lien);
  EXPECT_EQ(relations.Donnees(relation).DomaineRelation, SemainesBaseXiMrv(1, 5));
  // A course goes with its relations.
  correction->DoSupprimerCours_Corr(cree);
  EXPECT_FALSE(Cours().ArticleExiste(cree));
  // The relation was never deleted by name; it went with the course.
  EXPECT_FALSE(relations.ArticleExiste(relation));
  // The number no longer exists, so a second deletion throws instead of passing silently.
  EXPECT_THROW(correction->DoSupprimerCours_Corr(cree), Exception);
}

TEST_F(ModificationsCours, ADeletionOnWeeksKeepsTheOtherWeeksOfTheCourse) {
  DeuxPeriodes();
  struct Cas {
    std::string Nom;
    TypeDomaine Cours;
    TypeDomaine Supprime;
    std::vector<TypeDomaine> Restes;
  };
  // The weeks to delete match whole periods or the full set, since a deletion that cuts a period
  // is an error. Where the course reaches outside them the rest stays, where it does not meet them
  // it stays whole, and where it lies inside them nothing is left.
  const Cas cas[] = {
      {"une période sur deux", SemainesBaseXiMrv(1, 52), SemainesBaseXiMrv(27, 52),
       {SemainesBaseXiMrv(1, 26)}},
      {"aucune semaine du cours", SemainesBaseXiMrv(1, 26), SemainesBaseXiMrv(27, 52),
       {SemainesBaseXiMrv(1, 26)}},
      {"tout le cours", SemainesBaseXiMrv(27, 52), SemainesBaseXiMrv(27, 52), {}},
      {"toute l'année", SemainesBaseXiMrv(1, 52), TypeDomaine::Plein(), {}},
  };
  // The cases share one base and their remaining courses pile up. This set remembers the numbers
  // already seen, so that each case looks at its own remainder alone.
  std::set<uint32_t> anciens;
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    const uint32_t cours = Place(c.Cours);
    EXPECT_EQ(TexteRefusMultiple(FCours->SupprimerSurDomaine(Annuel(), {cours}, c.Supprime)), "");
    std::vector<TypeDomaine> restes;
    for (uint32_t numero : Cours()) {
      // insert reports false for a number that an earlier case left behind. In the second case,
      // the course of weeks 1 to 26 left by the first is skipped and the new one is collected.
      if (!anciens.insert(numero).second) continue;
      restes.push_back(Article(numero).DomainePotentiel);
      // What remains is still placed, over exactly its potential weeks.
      EXPECT_EQ(Article(numero).DomaineCours, Article(numero).DomainePotentiel);
      EXPECT_EQ(Article(numero).Etat, Pose);
    }
    EXPECT_EQ(restes, c.Restes);
  }
}

// A father's one copy brings its children along and stays the only course answered; as simple,
// it comes alone.
TEST_F(ModificationsCours, AFathersSingleCopyIsOneCourseWithOrWithoutItsChildren) {
  uint32_t filsAB = 0, filsA = 0;
  const uint32_t pere = PereAvecFils(filsAB, filsA);
  // The answer is one number, the copy of the father. Its two children are found through the
  // table, not in the answer.
  const uint32_t copie = FCours->DupliquerUnique(pere, SemainesBaseXiMrv(1, 10), 0, false);
  ASSERT_NE(copie, 0u);
  EXPECT_NE(copie, pere);
  EXPECT_EQ(Article(copie).Parente, CoursPere);
  EXPECT_EQ(Cours().NumerosCoursFils(copie).size(), 2u);
  // Counted after the first copy, which leaves six rows: a father with two children, twice. The
  // simple copy then has to add exactly one, which shows that no child came with it.
  const int32_t avant = Cours().NombreArticles();
  const uint32_t simple = FCours->DupliquerCoursEnSimple(pere, SemainesBaseXiMrv(1, 10));
  ASSERT_NE(simple, 0u);
  EXPECT_EQ(Article(simple).Parente, CoursSimple);
  EXPECT_EQ(Cours().NombreArticles(), avant + 1);
  // The original father keeps its own two children, in the order in which they were made.
  EXPECT_EQ(Cours().NumerosCoursFils(pere), (std::vector<uint32_t>{filsAB, filsA}));
}

// A child is deleted from the part of its father on the weeks; the father's other part keeps
// both children.
TEST_F(ModificationsCours, AChildDeletedOnWeeksLeavesItsFatherAndItOnTheOtherWeeks) {
  DeuxPeriodes();
  uint32_t filsAB = 0, filsA = 0;
  const uint32_t pere = PereAvecFils(filsAB, filsA);
  // Copied before the split, which changes the father's row. The expected parts are worked out
  // from it: for a father on weeks 1 to 40 they would be weeks 1 to 26 and 27 to 40.
  const TypeDomaine potentiel = Article(pere).DomainePotentiel;
  // Just the child is named, but its father reaches into both periods and has to be split before
  // the child can go from one of them.
  EXPECT_EQ(TexteRefusMultiple(
                FCours->SupprimerSurDomaine(Annuel(), {filsA}, SemainesBaseXiMrv(27, 52))),
            "");
  EXPECT_FALSE(Cours().ArticleExiste(filsA));
  // The father's number stays with the part on the deleted weeks: none of weeks 1 to 26 are left
  // in it, and it holds all of its former weeks from 27 on.
  EXPECT_TRUE(Article(pere).DomainePotentiel.EstDisjoint(SemainesBaseXiMrv(1, 26)));
  EXPECT_TRUE(potentiel * SemainesBaseXiMrv(27, 52) <= Article(pere).DomainePotentiel);
  EXPECT_EQ(Cours().NumerosCoursFils(pere), std::vector<uint32_t>{filsAB});
  uint32_t autre = 0;
  // The other part is a new father row, recognised by its kind and by not being the original.
  for (uint32_t numero : Cours())
    if (Article(numero).Parente == CoursPere && numero != pere) autre = numero;
  ASSERT_NE(autre, 0u);
  EXPECT_EQ(Article(autre).DomainePotentiel, potentiel * SemainesBaseXiMrv(1, 26));
  // Both children have a counterpart here, the deleted one included, since it was removed from
  // weeks 27 to 52 alone.
  EXPECT_EQ(Cours().NumerosCoursFils(autre).size(), 2u);
}

// Refusals do not stop the list, and a refused course keeps all its weeks: a locked course
// wholly on the weeks is not deleted, one reaching past them is not split.
TEST_F(ModificationsCours, ADeletionOnWeeksRefusesMissingAndLockedCoursesAndDeletesTheOthers) {
  DeuxPeriodes();
  // Locks a course by writing the state Impose into its row and answers the number, so that it can
  // wrap the call that creates the course.
  auto verrouiller = [&](uint32_t ANumero) {
    TypeCours article = Article(ANumero);
    article.Etat = Impose;
    Cours().Modifier(ANumero, article);
    return ANumero;
  };
  const uint32_t verrouilleAnnuel = verrouiller(Place(SemainesBaseXiMrv(1, 52)));
  const uint32_t verrouilleDedans = verrouiller(Place(SemainesBaseXiMrv(27, 52)));
  // Elsewhere in the day: the locked courses stay placed where it would be split.
  const uint32_t libre = essai::NouveauCoursPlace(FEssai, EnseignementNormal, 10, 2,
                                                  SemainesBaseXiMrv(1, 52), {{Professeur, FProf}});
  // The positions follow the list: 999 at 0, the locked course that would need a split at 1, the
  // one wholly inside the weeks at 2. The free course at 3 is accepted and has no entry.
  EXPECT_EQ(TexteRefusMultiple(FCours->SupprimerSurDomaine(
                Annuel(), {999, verrouilleAnnuel, verrouilleDedans, libre},
                SemainesBaseXiMrv(27, 52))),
            std::to_string(CODE_REFUS_COURS_INEXISTANT) + "@0,;" +
                std::to_string(CODE_REFUS_FRACTIONNEMENT) + "@1,;" +
                std::to_string(CODE_REFUS_COURS_VERROUILLE) + "@2,;");
  EXPECT_EQ(Article(verrouilleAnnuel).DomainePotentiel, SemainesBaseXiMrv(1, 52));
  EXPECT_EQ(Article(verrouilleAnnuel).Etat, Impose);
  EXPECT_EQ(Article(verrouilleDedans).DomainePotentiel, SemainesBaseXiMrv(27, 52));
  EXPECT_EQ(Article(verrouilleDedans).Etat, Impose);
  // The original number goes with the deleted weeks, 27 to 52; the remaining weeks 1 to 26 live on
  // under a new number.
  EXPECT_FALSE(Cours().ArticleExiste(libre));
  // Three rows: the two locked courses, untouched, and what remains of the free one. The loop
  // below checks that third row without knowing its number.
  ASSERT_EQ(Cours().NombreArticles(), 3);
  for (uint32_t numero : Cours())
    if (numero != verrouilleAnnuel && numero != verrouilleDedans)
      EXPECT_EQ(Article(numero).DomainePotentiel, SemainesBaseXiMrv(1, 26));
}

// Weeks that cut a period cannot be split off: the whole list is undone.
TEST_F(ModificationsCours, ADeletionOnWeeksThatCutAPeriodChangesNothing) {
  DeuxPeriodes();
  const uint32_t cours = Place(SemainesBaseXiMrv(1, 52));
  // Weeks 30 to 35 are part of the period 27 to 52 without filling it. A site change accepts the
  // same weeks and applies to the whole period, whereas a deletion raises this error.
  EXPECT_EQ(Message([&] {
              FCours->SupprimerSurDomaine(Annuel(), {cours}, SemainesBaseXiMrv(30, 35));
            }),
            "Le domaine de fractionnement est incomplet.");
  ASSERT_EQ(Cours().NombreArticles(), 1);
  EXPECT_EQ(Article(cours).DomainePotentiel, SemainesBaseXiMrv(1, 52));
}

}  // namespace
}  // namespace calvane
