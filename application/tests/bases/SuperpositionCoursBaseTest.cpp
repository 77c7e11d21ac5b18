// The overlap search of the course verifiers on a server-made base, with the timetable's
// analyser registered as the server registers it and the base's own substitute service.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "application/tests/bases/SuppressionRessourcesBaseEssai.h"
#include "foundation/basestockee/VerificationArticles.h"
#include "foundation/objet/DictionnaireExtensions.h"
#include "foundation/transactions/Transaction.h"
#include "schooldata/calendrier/Requetes_Domaines.h"
#include "schooldata/cours/TableMrv_AnnulationCours.h"
#include "schooldata/cours/TableMrv_RelationCoursSubstitut.h"
#include "schooldata/groupes/ServiceGroupe.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "storage/tests/BaseMrvEssai.h"
#include "storage/verificateurs/VerificateurMrv_Cours.h"
#include "storage/verificateurs/VerificateurMrv_SuperpositionCours.h"
#include "timetable/superposition/AnalyseSuperpositionCoursMrv.h"

namespace calvane {
namespace {

using essai::Messages;
using testing::HasSubstr;
using testing::Not;

// The three headings are written out as the report prints them and are searched for as parts of
// its text, so a change of wording or spacing there has to be repeated here.
constexpr const char* kRecherche = "**** SUPERPOSITION DE COURS";
constexpr const char* kCorrection = "**** TRANSFORMATION,  ANNULATION OU SUPPRESSION DE COURS";
constexpr const char* kAnnuel = "** Cours d'enseignement normal en superposition sur l'ZAV annuel.";

// The fixture builds overlaps by hand: teachers, courses at a chosen place and substitutes on
// chosen weeks. Its remaining helpers run the search alone and read the cancelled weeks back.
class SuperpositionCoursBase : public essai::TSuppressionRessourcesBase {
 protected:
  // The verifier reaches the analyser through the extension dictionary, so it has to be registered
  // before a search. Some tests call SetUp and TearDown themselves to replace or remove it.
  void SetUp() override {
    TSingletonDictionnaireExtensions::Ajouter<IAnalyseSuperpositionCours>(
        CreerAnalyseSuperpositionCoursMrv());
  }
  void TearDown() override {
    // The dictionary is a singleton and outlives the fixture; an analyser left in it would still
    // be there for the next test.
    TSingletonDictionnaireExtensions::SupprimerExtension(IAnalyseSuperpositionCours::IID);
  }
  // The cast is unchecked, so it relies on FBase really being a TBaseXiMrv.
  TBaseXiMrv& Base() { return static_cast<TBaseXiMrv&>(*FBase); }
  uint32_t Professeur() {
    TypeProfesseur professeur = Table<TXiProfesseur>().NouvelArticle();
    professeur.Ident = ++FIdent;
    // The counter is part of the name, so teachers made in one test do not share a name.
    professeur.Nom = "PROF" + std::to_string(FIdent);
    return Table<TXiProfesseur>().TCustomXi::Creer(&professeur);
  }
  // The course has the teacher as its sole resource, so two such courses can meet only through
  // him. The default place is 12; another one is written into the row after its creation.
  uint32_t CoursDe(uint32_t AProfesseur, uint32_t APlace = 12) {
    const uint32_t cours = Cours({{TypeGenreRessource::Professeur, AProfesseur}});
    TypeCours ligne = Table<TXiCours>().Donnees(cours);
    ligne.Place = APlace;
    Table<TXiCours>().TCustomXi::Modifier(cours, &ligne);
    return cours;
  }
  // Creates a substitute at place 12 for the normal course. Its weeks are written in three places:
  // the course, its links to resources and its link to the normal course.
  uint32_t Substitut(uint32_t ANormal, uint32_t AProfesseur, TypeStatutCours AStatut,
                     const TypeDomaine& ASemaines) {
    const uint32_t substitut = CoursDe(AProfesseur);
    TypeCours ligne = Table<TXiCours>().Donnees(substitut);
    ligne.StatutCours = AStatut;
    ligne.DomaineCours = ASemaines;
    ligne.DomainePotentiel = ASemaines;
    Table<TXiCours>().TCustomXi::Modifier(substitut, &ligne);
    auto& relations = Table<TXiRelationCoursRessource>();
    // Each resource link has weeks of its own. Unless they are narrowed too, the teacher's link
    // would go on covering the weeks it was created with.
    for (uint32_t relation : relations.NumerosDeCours(substitut)) {
      TypeRelationCoursRessource lien = relations.Donnees(relation);
      lien.DomaineRelation = ASemaines;
      relations.TCustomXi::Modifier(relation, &lien);
    }
    TypeRelationCoursSubstitut lien{++FIdent, ANormal, substitut, ASemaines};
    Table<TXiRelationCoursSubstitut>().TCustomXi::Creer(&lien);
    return substitut;
  }
  // Gives the weeks cancelled for this one cause, empty if there are none. A cancellation made for
  // another cause does not show here.
  TypeDomaine Annule(uint32_t ACours, TypeCauseAnnulationCours ACause) {
    return Table<TXiAnnulationCours>().DomaineAnnulationDeCoursEtCause(ACours, ACause, 0);
  }
  // Runs the search by itself, without a correction, and leaves AErreur null when nothing is
  // found. The tests use it after a correction to see that no overlap remains.
  TypeSuperpositionsTrouvees Trouver(TRef<IErreur>& AErreur) {
    TypeSuperpositionsTrouvees trouvees;
    uint32_t compte = 0;
    TVerificateurSuperpositionCours::TrouverSuperpositionCours(Base(), 200, true, compte, AErreur,
                                                               trouvees);
    return trouvees;
  }
};

TEST_F(SuperpositionCoursBase, TwoCoursesOfOneTeacherAtOnePlaceAreFoundThenCancelledOnce) {
  const uint32_t prof = Professeur();
  const uint32_t premier = CoursDe(prof);
  const uint32_t second = CoursDe(prof);
  // Same teacher but place 14: this course must stay out of the cancellations.
  const uint32_t ailleurs = CoursDe(prof, 14);

  TRef<IErreur> rapport;
  // This single call both searches and corrects, which is why one report contains the two headings
  // checked below.
  TVerificateurCours::VerifierSuperpositionCours(Base(), rapport);

  const std::string texte = Messages(rapport);
  EXPECT_THAT(texte, HasSubstr(kRecherche));
  EXPECT_THAT(texte, HasSubstr("Cours " + std::to_string(premier) + " sur le domaine [1..30]"));
  EXPECT_THAT(texte, HasSubstr(kAnnuel));
  EXPECT_THAT(texte, HasSubstr(kCorrection));
  EXPECT_THAT(texte, HasSubstr("** Annulation de cours d'enseignement normal sur l'ZAV annuel"));
  EXPECT_THAT(texte, Not(HasSubstr("impossible")));
  const TypeDomaine premierAnnule = Annule(premier, cacCalvaneSuperposition);
  const TypeDomaine secondAnnule = Annule(second, cacCalvaneSuperposition);
  // The test does not fix which of the two courses gives way. It asks that at least one be
  // cancelled and, just below, that no week be cancelled for both, which would lose the lesson
  // altogether.
  EXPECT_FALSE(premierAnnule.EstVide() && secondAnnule.EstVide()) << texte;
  EXPECT_TRUE(premierAnnule.EstDisjoint(secondAnnule)) << "one of the two is kept each week";
  EXPECT_TRUE(Annule(ailleurs, cacCalvaneSuperposition).EstVide());

  TRef<IErreur> encore;
  const TypeSuperpositionsTrouvees trouvees = Trouver(encore);
  // A null error is the sign that the search found nothing.
  EXPECT_FALSE(encore) << Messages(encore);
  EXPECT_TRUE(trouvees.Cours.CoursNormaux.empty());
}

// Each kind of overlap is found by its own pass, corrected as that pass asks, and a second
// search finds nothing left.
TEST_F(SuperpositionCoursBase, EachKindOfOverlapIsFoundByItsPassAndCorrectedAsItAsks) {
  // A case holds the name that selects its setup below, the heading of the pass that must find it
  // and the heading of its correction.
  struct Cas {
    const char* Nom;
    const char* Passe;
    const char* Correction;
  } cas[] = {
      {"historique",
       "** Cours d'enseignement normal en superposition avec historique sur l'ZAV à la semaine.",
       "** Annulation historique de cours d'enseignement normal sur ZAV semaine"},
      {"substituts",
       "** Cours de substitution en superposition avec un autre cours de substitution",
       "** Suppression de cours de substitution"},
  };
  TypeDomaine deux;
  deux.AjouterIntervalle(5, 6);
  for (const auto& [nom, passe, correction] : cas) {
    SCOPED_TRACE(nom);
    // This renews the analyser but not the base: the rows of the previous case are still there, so
    // each case makes teachers of its own.
    TearDown();
    SetUp();
    const uint32_t prof = Professeur();
    uint32_t attendu = 0;
    uint32_t autre = 0;
    if (std::string(nom) == "historique") {
      attendu = CoursDe(prof);
      // The teacher's normal course at 12 meets a historical substitute at 12 on weeks 5 to 6. The
      // course it replaces belongs to another teacher, at place 20, and so adds no overlap of its
      // own.
      autre = Substitut(CoursDe(Professeur(), 20), prof, EnseignementHistorique, deux);
    } else {
      // Two replacement courses of one teacher meet at 12 on weeks 5 to 6. The courses they
      // replace have different teachers and sit at 20 and 22, so the substitutes are the sole
      // overlap.
      attendu = Substitut(CoursDe(Professeur(), 20), prof, EnseignementRemplacement, deux);
      autre = Substitut(CoursDe(Professeur(), 22), prof, EnseignementRemplacement, deux);
    }

    TRef<IErreur> rapport;
    TVerificateurCours::VerifierSuperpositionCours(Base(), rapport);

    const std::string texte = Messages(rapport);
    const std::string constat = "Cours " + std::to_string(attendu) + " sur le domaine [5..6]";
    // The finding has to follow its heading directly, so the same course listed under another pass
    // would not satisfy the check.
    EXPECT_THAT(texte, HasSubstr(std::string(passe) + "\r\n" + constat));
    EXPECT_THAT(texte,
                HasSubstr(std::string(kCorrection) + "\r\n" + correction + "\r\n" + constat));
    // One course of the pair is listed and corrected; the other must not appear, since it is the
    // one that stays.
    EXPECT_THAT(texte, Not(HasSubstr("Cours " + std::to_string(autre) + " sur")));
    if (std::string(nom) == "historique") {
      // The normal course is cancelled on the two shared weeks and no others, and the historical
      // substitute is left in place.
      EXPECT_EQ(Annule(attendu, cacHistorique), deux);
      EXPECT_TRUE(Table<TXiCours>().ArticleExiste(autre));
    } else {
      // Between two substitutes the correction deletes the first instead of cancelling it, and the
      // second survives.
      EXPECT_FALSE(Table<TXiCours>().ArticleExiste(attendu));
      EXPECT_TRUE(Table<TXiCours>().ArticleExiste(autre));
    }
    TRef<IErreur> encore;
    Trouver(encore);
    EXPECT_FALSE(encore) << Messages(encore);
  }
}

TEST_F(SuperpositionCoursBase, WithoutOverlapOrWithoutTheAnalyserNothingIsSaidOrChanged) {
  const uint32_t prof = Professeur();
  // Near misses: one teacher at two different places, and two teachers at the same place. A shared
  // place or a shared teacher is not an overlap by itself.
  CoursDe(prof, 12);
  CoursDe(prof, 14);
  CoursDe(Professeur(), 12);
  TOptionsVerificationArticle options(kVerifCorriger | kVerifSansAbandon);
  {
    TVerificateurSuperpositionCours verification(Base(), true);
    TRef<IErreur> erreur;
    verification.Tester(options, erreur);
    EXPECT_FALSE(erreur) << Messages(erreur);
    // Corriger works from what Tester kept in the same object. With no finding kept, it must
    // report nothing.
    verification.Corriger(options, erreur);
    EXPECT_FALSE(erreur) << "nothing kept for the correction: " << Messages(erreur);
  }
  // An overlapping pair, with nobody to analyse it.
  const uint32_t autre = Professeur();
  // These two do overlap, so the silence expected below can come only from the missing analyser.
  CoursDe(autre, 20);
  CoursDe(autre, 20);
  TearDown();
  {
    TVerificateurSuperpositionCours verification(Base(), false);
    TRef<IErreur> erreur;
    verification.Tester(options, erreur);
    EXPECT_FALSE(erreur) << Messages(erreur);
  }
  // The analyser is put back because GoogleTest calls TearDown once more after the test body, and
  // that call removes it.
  SetUp();
  // Neither trace may remain: no cancellation row, and no course marked for the user.
  EXPECT_EQ(Table<TXiAnnulationCours>().NombreArticles(), 0u);
  for (uint32_t cours : Table<TXiCours>().ListeNumeros())
    EXPECT_FALSE(Table<TXiCours>().Donnees(cours).EstExtrait);
}

// In the full verification the annual overlaps are only marked for the user: the marks are
// the only change the test makes, the closed periods and the week lock come back, and the
// correction leaves the annual timetable alone, cancelling on the weekly one instead.
TEST_F(SuperpositionCoursBase, TheFullVerifierMarksTheAnnualOverlapsAndCancelsOnlyWeekly) {
  const uint32_t prof = Professeur();
  const uint32_t premier = CoursDe(prof);
  const uint32_t second = CoursDe(prof);
  // A course marked beforehand and free of overlap shows that the search replaces the earlier
  // marks instead of adding to them.
  const uint32_t marqueAvant = CoursDe(Professeur(), 30);
  Table<TXiCours>().FixerEstExtrait({marqueAvant}, true);
  // The week lock on 3 to 4 and the closed weeks 1 to 2 get distinct values, so that a setting
  // left cleared or mixed up with the other would show afterwards.
  VerrouillerSemaines(3, 4);
  TypeDomaine cloture;
  cloture.AjouterIntervalle(1, 2);
  auto* domaines = Base().Requetes<TRequetesDomaines>();
  // Asserted because the pointer is dereferenced on the next line.
  ASSERT_NE(domaines, nullptr);
  domaines->SetSemainesPeriodesCloturees(1, cloture);
  // The counts are taken before the search, which creates rows for its own use and must leave as
  // many as it found.
  const uint32_t cours = static_cast<uint32_t>(Table<TXiCours>().NombreArticles());
  const uint32_t liens = static_cast<uint32_t>(Table<TXiRelationCoursRessource>().NombreArticles());

  TVerificateurSuperpositionCours verification(Base(), false);
  TOptionsVerificationArticle options(kVerifCorriger | kVerifSansAbandon);
  TRef<IErreur> constats;
  verification.Tester(options, constats);

  EXPECT_THAT(Messages(constats), HasSubstr(kAnnuel));
  EXPECT_TRUE(Table<TXiCours>().Donnees(premier).EstExtrait);
  EXPECT_TRUE(Table<TXiCours>().Donnees(second).EstExtrait);
  // The earlier mark is gone although this course was not touched otherwise.
  EXPECT_FALSE(Table<TXiCours>().Donnees(marqueAvant).EstExtrait);
  EXPECT_EQ(Table<TXiCours>().NombreArticles(), cours) << "the stand-in classes are rolled back";
  EXPECT_EQ(Table<TXiRelationCoursRessource>().NombreArticles(), liens);
  EXPECT_EQ(Table<TXiAnnulationCours>().NombreArticles(), 0u);
  TypeDomaine verrou;
  verrou.AjouterIntervalle(3, 4);
  EXPECT_EQ(SemainesVerrouillees(), verrou);
  EXPECT_EQ(domaines->SemainesPeriodesCloturees(1), cloture);

  TRef<IErreur> corrections;
  // The correction uses the findings kept by the same verification object, so it has to follow
  // Tester on that object.
  verification.Corriger(options, corrections);
  const std::string texte = Messages(corrections);
  EXPECT_THAT(texte, HasSubstr("** Correction non envisagée des superposition de cours "
                               "d'enseignement normal sur l'ZAV annuel, sera fait sur ZAV "
                               "semaine | Cours " +
                               std::to_string(premier) + " sur le domaine [1..30] | Cours " +
                               std::to_string(second) + " sur le domaine [1..30]"));
  EXPECT_THAT(texte, HasSubstr("** Annulation de cours d'enseignement normal ou historique sur "
                               "ZAV semaine | Cours " +
                               std::to_string(premier) + " sur le domaine [1..30]"));
  // The correction must also leave FContinuer false in the options it was given.
  EXPECT_FALSE(options.FContinuer);
  // No annual cancellation is made. The first course is cancelled under the weekly cause, over all
  // of its weeks, and the second is kept whole.
  EXPECT_TRUE(Annule(premier, cacCalvaneSuperposition).EstVide());
  EXPECT_EQ(Annule(premier, cacPourFairePlace), Table<TXiCours>().Donnees(premier).DomaineCours);
  EXPECT_TRUE(Annule(second, cacPourFairePlace).EstVide());
  // The lock and the closed weeks are checked a second time, since the correction has run since
  // the first check.
  EXPECT_EQ(SemainesVerrouillees(), verrou);
  EXPECT_EQ(domaines->SemainesPeriodesCloturees(1), cloture);
}

// A group without component stands in the search as a class of its own, which the rolled-back
// transaction takes away again with the links copied to it: the school keeps exactly its
// classes and links, and no stand-in class name is left behind.
TEST_F(SuperpositionCoursBase, TheStandInClassOfAGroupWithoutComponentDoesNotOutliveTheSearch) {
  uint32_t groupe = 0;
  FLocale->GetProxyParInterface<IServiceGroupe>()->Creer("Latinistes", false, false, groupe);
  // Number 0 would mean that no group was created, and the two courses below would then share
  // nothing.
  ASSERT_NE(groupe, 0u);
  // Both courses stay at the place Cours gives them and have the group as their one resource, so
  // they can overlap only through it.
  Cours({{TypeGenreRessource::Groupe, groupe}});
  Cours({{TypeGenreRessource::Groupe, groupe}});
  // Lists of numbers are kept rather than counts: a row deleted and another left in its place
  // would give the same count but a different list.
  const auto classes = Table<TXiClasse>().ListeNumeros();
  const auto liens = Table<TXiRelationCoursRessource>().ListeNumeros();

  TVerificateurSuperpositionCours verification(Base(), false);
  // Without kVerifCorriger this is a test-only run, so a lasting change in the tables could not be
  // put down to a correction.
  TOptionsVerificationArticle options(kVerifSansAbandon);
  TRef<IErreur> constats;
  verification.Tester(options, constats);

  EXPECT_THAT(Messages(constats), HasSubstr(kRecherche)) << "the shared group overlaps";
  EXPECT_EQ(Table<TXiClasse>().ListeNumeros(), classes);
  EXPECT_EQ(Table<TXiRelationCoursRessource>().ListeNumeros(), liens);
  for (uint32_t classe : Table<TXiClasse>().ListeNumeros())
    EXPECT_THAT(Table<TXiClasse>().Donnees(classe).Nom, Not(HasSubstr("ClassePourTest")));
}

// The report stops at 200 findings while the search and the correction go on: 201 pairs of
// one teacher's courses give 201 annual overlaps, 200 listed by the search and by the
// correction, and every one of the 201 cancelled.
TEST_F(SuperpositionCoursBase, FindingsBeyondTheTwoHundredthAreCorrectedButNotListed) {
  // 200 + 1 = 201 pairs, the smallest number that goes beyond the limit. It is derived from the
  // constant, so it follows if the limit changes.
  constexpr uint32_t paires = TVerificateurSuperpositionCours::kNombreErreursMax + 1;
  std::vector<uint32_t> premiers;
  for (uint32_t paire = 0; paire < paires; ++paire) {
    // A new teacher per pair keeps the pairs apart: all 402 courses are at place 12, but each one
    // meets only its partner.
    const uint32_t prof = Professeur();
    premiers.push_back(CoursDe(prof));
    CoursDe(prof);
  }
  // Counts the findings listed in a report by the phrase that each of them contains once. The
  // search resumes one character after the last match, so no match is counted twice.
  const auto listes = [](const std::string& ATexte) {
    size_t nombre = 0;
    for (size_t position = ATexte.find(" sur le domaine "); position != std::string::npos;
         position = ATexte.find(" sur le domaine ", position + 1))
      ++nombre;
    return nombre;
  };

  TVerificateurSuperpositionCours verification(Base(), true);
  TOptionsVerificationArticle options(kVerifCorriger | kVerifSansAbandon);
  TRef<IErreur> constats;
  verification.Tester(options, constats);
  // The search lists 200 findings out of 201.
  EXPECT_EQ(listes(Messages(constats)), TVerificateurSuperpositionCours::kNombreErreursMax);

  TRef<IErreur> corrections;
  verification.Corriger(options, corrections);
  const std::string texte = Messages(corrections);
  EXPECT_THAT(texte, Not(HasSubstr("impossible")));
  EXPECT_EQ(listes(texte), TVerificateurSuperpositionCours::kNombreErreursMax);
  // The first course of each pair is the one expected to be cancelled, so counting the cancelled
  // ones among them counts the corrected pairs, including the pair that was not listed.
  size_t annules = 0;
  for (uint32_t cours : premiers)
    annules += Annule(cours, cacCalvaneSuperposition).EstVide() ? 0 : 1;
  EXPECT_EQ(annules, paires);
}

// The check runs in a verification asked by hand (0x08 without 0x40) or when forced (0x20);
// a test-only run keeps nothing for a correction.
TEST_F(SuperpositionCoursBase, TheOptionsDecideWhetherTheSearchRunsAndWhetherItsFindingsAreKept) {
  const uint32_t prof = Professeur();
  const uint32_t premier = CoursDe(prof);
  CoursDe(prof);
  // Cherche says whether the search must report the overlap, Corrige whether the correction must
  // then act. With kVerifSansAbandon alone the two differ: the overlap is found but not corrected.
  const struct {
    uint8_t Options;
    bool Cherche;
    bool Corrige;
  } cas[] = {{kVerifCorriger, false, false},
             {kVerifCorriger | kVerifSansAbandon | 0x40, false, false},
             {kVerifCorriger | 0x20, true, true},
             {kVerifSansAbandon, true, false},
             {kVerifCorriger | kVerifSansAbandon, true, true}};
  for (const auto& [valeur, cherche, corrige] : cas) {
    SCOPED_TRACE(static_cast<int>(valeur));
    TVerificateurSuperpositionCours verification(Base(), true);
    TOptionsVerificationArticle options(valeur);
    TRef<IErreur> erreur;
    verification.Tester(options, erreur);
    EXPECT_EQ(static_cast<bool>(erreur), cherche) << Messages(erreur);
    // The same variable is passed again. With kVerifSansAbandon alone it holds the findings of the
    // search before the call and must be null after it, so Corriger does not leave an earlier
    // report in place.
    verification.Corriger(options, erreur);
    EXPECT_EQ(static_cast<bool>(erreur), corrige) << Messages(erreur);
    // The table must agree with the report: the first course is cancelled exactly in the cases
    // where a correction is announced.
    EXPECT_EQ(Annule(premier, cacCalvaneSuperposition).EstVide(), !corrige);
    if (corrige) {
      // Put the pair back for the next case.
      for (uint32_t annulation : Table<TXiAnnulationCours>().ListeNumeros())
        Table<TXiAnnulationCours>().TCustomXi::Supprimer(annulation);
    }
  }
}

// The product's activation decides when the search runs: never when inactive, in every
// verification when active on all, and 0x20 forces it whatever the product says.
TEST_F(SuperpositionCoursBase, TheProductsActivationDecidesWhenTheSearchRuns) {
  const uint32_t prof = Professeur();
  CoursDe(prof);
  CoursDe(prof);
  // The cases pair an activation with options. Inactive gives way to 0x20 alone here, and the case
  // active on all with 0x40 runs a search that the same options do not start in the preceding
  // test.
  const struct {
    TypeActivationVerificateur Activation;
    uint8_t Options;
    bool Cherche;
  } cas[] = {{TAV_Inactif, kVerifCorriger | kVerifSansAbandon, false},
             {TAV_Inactif, kVerifCorriger | 0x20, true},
             {TAV_ActifSurTouteVerificationBase, kVerifCorriger, true},
             {TAV_ActifSurTouteVerificationBase, kVerifCorriger | kVerifSansAbandon | 0x40, true},
             {TAV_ActifEnVerificationManuelle, kVerifCorriger, false},
             {TAV_ActifEnVerificationManuelle, kVerifCorriger | kVerifSansAbandon, true}};
  for (const auto& [activation, valeur, cherche] : cas) {
    SCOPED_TRACE(std::to_string(activation) + " " + std::to_string(valeur));
    // The current settings are copied and one field is changed, so applying them again leaves the
    // other options of the base as they were.
    TypeOptionsRequetesMrv reglages = Base().OptionsRequetes();
    reglages.VerificateurSuperpositionCours = activation;
    Base().AppliquerOptionsRequetes(reglages);
    TVerificateurSuperpositionCours verification(Base(), true);
    TOptionsVerificationArticle options(valeur);
    TRef<IErreur> erreur;
    verification.Tester(options, erreur);
    EXPECT_EQ(static_cast<bool>(erreur), cherche) << Messages(erreur);
  }
  // Tester alone is called, so after all the cases the pair is still uncancelled. That is also
  // what lets each case start from the same overlap.
  EXPECT_EQ(Table<TXiAnnulationCours>().NombreArticles(), 0u) << "a test corrects nothing";
}

// Two children of one father share a teacher at the same place: the search lists the father
// once with both children, the correction makes them simple courses at their real places and
// the father goes; a father gone before the correction is reported impossible, with the
// children the search noted.
TEST_F(SuperpositionCoursBase, AFatherWhoseChildrenOverlapLosesThemToSimpleCourses) {
  for (const bool pereSupprime : {false, true}) {
    SCOPED_TRACE(pereSupprime ? "father gone" : "father kept");
    // Only the analyser is renewed. The rows of the first pass stay in the base, so the second
    // pass makes a new teacher, father and children.
    TearDown();
    SetUp();
    const uint32_t prof = Professeur();
    // The father is created without resources, so the overlap can come only from the teacher his
    // children share.
    const uint32_t pere = Cours({});
    TypeCours ligne = Table<TXiCours>().Donnees(pere);
    ligne.Parente = CoursPere;
    ligne.Place = 12;
    Table<TXiCours>().TCustomXi::Modifier(pere, &ligne);
    std::vector<uint32_t> fils;
    for (int rang = 0; rang < 2; ++rang) {
      // The children are stored at place 0 under a father at 12. Once they are simple courses they
      // must be at 12, which is the real place checked at the end.
      fils.push_back(CoursDe(prof, 0));
      ligne = Table<TXiCours>().Donnees(fils.back());
      ligne.Parente = CoursFils;
      // Parente and the father's number are set together: one says that the course is a child, the
      // other whose child it is.
      ligne.NumeroCoursPere = pere;
      Table<TXiCours>().TCustomXi::Modifier(fils.back(), &ligne);
    }
    // An unrelated simple course at place 30, there to show that the correction leaves other
    // courses alone.
    const uint32_t seul = CoursDe(Professeur(), 30);
    // The expected line names the father once and the children in the order of their creation; it
    // must read the same in the search and in both forms of the correction.
    const std::string constat = "Cours père " + std::to_string(pere) + " pour les fils " +
                                std::to_string(fils[0]) + ", " + std::to_string(fils[1]) + ".";

    TVerificateurSuperpositionCours verification(Base(), true);
    TOptionsVerificationArticle options(kVerifCorriger | kVerifSansAbandon);
    TRef<IErreur> constats;
    verification.Tester(options, constats);
    const std::string trouve = Messages(constats);
    EXPECT_THAT(trouve, HasSubstr("** Cours fils en superposition avec un frère. | " + constat));
    // The first and last occurrences are at the same position only if there is just one, so a
    // father listed once per child would fail here.
    EXPECT_EQ(trouve.find(constat), trouve.rfind(constat)) << "listed once: " << trouve;
    // The conversion was only simulated.
    ASSERT_TRUE(Table<TXiCours>().ArticleExiste(pere));
    EXPECT_EQ(Table<TXiCours>().Donnees(fils[0]).Parente, CoursFils);

    if (pereSupprime) {
      // The children are removed before their father, so no remaining row names a father that has
      // gone. The verification still has the numbers it noted during the search.
      for (uint32_t enfant : fils) Table<TXiCours>().TCustomXi::Supprimer(enfant);
      Table<TXiCours>().TCustomXi::Supprimer(pere);
    }
    TRef<IErreur> corrections;
    verification.Corriger(options, corrections);
    const std::string texte = Messages(corrections);
    if (pereSupprime) {
      // The rows no longer exist, so the father and children named here can come only from what
      // the search kept.
      EXPECT_THAT(texte, HasSubstr("** Transformation de cours fils en cours simples et "
                                   "indépendants impossible | " +
                                   constat));
      // The checks that follow read the children's rows, which have been deleted in this pass.
      continue;
    }
    EXPECT_THAT(texte, HasSubstr(std::string(kCorrection) +
                                 " | ** Transformation de cours fils en cours simples et "
                                 "indépendants | " +
                                 constat));
    EXPECT_THAT(texte, Not(HasSubstr("impossible")));
    EXPECT_FALSE(Table<TXiCours>().ArticleExiste(pere));
    for (uint32_t enfant : fils) {
      // Asserted because the child's row is read just after. The children must outlive their
      // father, not go with him.
      ASSERT_TRUE(Table<TXiCours>().ArticleExiste(enfant));
      const TypeCours simple = Table<TXiCours>().Donnees(enfant);
      EXPECT_EQ(simple.Parente, CoursSimple);
      EXPECT_EQ(simple.Place, 12u);
    }
    EXPECT_EQ(Table<TXiCours>().Donnees(seul).Parente, CoursSimple);
  }
}

}  // namespace
}  // namespace calvane
