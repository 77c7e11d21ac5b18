/*
 * Checks constraints that weigh a course against its cousins, the courses linked to the same
 * class, teacher or room. One fixture registers the two simultaneity constraints and the other the
 * fortnight balance; both rely on the shared cousin helpers to create courses, link them and
 * evaluate. Tests create the resource, then the courses and their links, and evaluate last,
 * because the refused places are read from that evaluation. Most scenarios are rows of a parameter
 * table that hold the expected refusals.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/calculateur/ParametresCalculateur.h"
#include "timetable/contraintes/MrvContrainteNonSimultaneiteGroupeDeSalles.h"
#include "timetable/contraintes/MrvContrainteNonSimultaneiteRessource.h"
#include "timetable/contraintes/MrvContrainteRepartitionQuinzaineMemeMatiere.h"
#include "timetable/tests/contraintes/CousinsEssai.h"

namespace calvane {
namespace {

using essai::DomaineDe;

// Both constraints are registered together, so each case also shows that the one not concerned
// adds no refusal of its own.
class Occupation : public essai::TCousinsEssai, public ::testing::Test {
 protected:
  Occupation() {
    std::vector<std::unique_ptr<TContrainte>> cousins;
    cousins.push_back(std::make_unique<TContrainteNonSimultaneiteRessource>(FEssai.Base.get()));
    cousins.push_back(
        std::make_unique<TContrainteNonSimultaneiteGroupeDeSalles>(FEssai.Base.get()));
    Jeu(ncContrainteDeCousin, std::move(cousins));
  }
  // The number of occurrences is ignored for a class. Any kind other than class or teacher falls
  // through to a room.
  uint32_t Ressource(TypeGenreRessource AGenre, int32_t AOccurrences) {
    if (AGenre == Classe) return NouvelleClasse("6A");
    if (AGenre == Professeur) return NouveauProfesseur("Martin", AOccurrences);
    return NouvelleSalle("S1", AOccurrences);
  }
  TypeDiagnostics DiagnosticsA(TDiagnostics& ADiagnostics, uint32_t APlace) const {
    return ADiagnostics.GetDiagnostics(DomaineDe({1}), APlace, TDiagnostics::kEntreeTout);
  }
};

struct TypeCasSimultaneite {
  // Becomes the suffix of the generated test name, so it must be unique within its suite and made
  // of letters and digits only.
  std::string Nom;
  TypeGenreRessource Genre;
  int32_t Occurrences;
  TypeEtatCours EtatCousin;
  std::vector<uint32_t> Refusees;
  TypeDiagnostic Diagnostic;
};

// Occupation already derives from the gtest base class, so only the parameter interface is added
// here; TestWithParam would bring in that base a second time.
class SimultaneiteParCas : public Occupation,
                           public ::testing::WithParamInterface<TypeCasSimultaneite> {};

// A cousin of two places at 3-4 on Monday; a course of two places.
TEST_P(SimultaneiteParCas, UnCousinOccupeSesPlaces) {
  const TypeCasSimultaneite& cas = GetParam();
  const uint32_t ressource = Ressource(cas.Genre, cas.Occurrences);
  const uint32_t cours = Cours(2);
  Lien(cours, cas.Genre, ressource);
  // The cousin covers places 3 and 4. A two-place course collides when it starts at 2 (covering 2
  // and 3), 3 or 4 (covering 4 and 5), which gives the expected 2, 3, 4.
  Lien(Cours(2, cas.EtatCousin, 3), cas.Genre, ressource);
  TDiagnostics diagnostics(*FEssai.Base, FInfo.PlacesParSemaine, DomaineDe({1}));
  Evaluer(cours, DomaineDe({1}), &diagnostics);
  EXPECT_EQ(Refusees(0), cas.Refusees);
  // Start 9 is refused whatever the cousin does, as it also appears in the cases where two
  // occurrences let both courses run together. With an argument of 1 the cousin's refusals are
  // gone and only this one is left.
  EXPECT_EQ(Refusees(1), (std::vector<uint32_t>{9}));
  if (cas.Diagnostic != DiagAucun) {
    EXPECT_TRUE(DiagnosticsA(diagnostics, 3).Contient(cas.Diagnostic));
  } else {
    // Here DiagAucun is a real expectation: place 3 must not be reported as occupied.
    EXPECT_FALSE(DiagnosticsA(diagnostics, 3).Contient(DiagOccupe));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cas, SimultaneiteParCas,
    ::testing::Values(
        TypeCasSimultaneite{"Classe", Classe, 1, Pose, {2, 3, 4, 9}, DiagOccupe},
        TypeCasSimultaneite{
            "CousinImpose", Classe, 1, Impose, {2, 3, 4, 9}, DiagOccupeVerrouilleDure},
        TypeCasSimultaneite{"Professeur", Professeur, 1, Pose, {2, 3, 4, 9}, DiagOccupe},
        TypeCasSimultaneite{"ProfesseurADeuxOccurrences", Professeur, 2, Pose, {9}, DiagAucun},
        TypeCasSimultaneite{"Salle", Salle, 1, Pose, {2, 3, 4, 9}, DiagOccupe},
        // Two occurrences: the room constraint, with room for both.
        TypeCasSimultaneite{"SalleADeuxOccurrences", Salle, 2, Pose, {9}, DiagAucun}),
    [](const auto& AInfo) { return AInfo.param.Nom; });

struct TypeCasGroupe {
  std::string Nom;
  // Number of links made between the course and the same room; each link asks for one more
  // occurrence.
  uint32_t Necessaires;
  std::vector<TypeEtatCours> Cousins;
  std::vector<uint32_t> Refusees;
  TypeDiagnostic Diagnostic;
};

class GroupeDeSallesParCas : public Occupation,
                             public ::testing::WithParamInterface<TypeCasGroupe> {};

// A room of three occurrences; one-place cousins at Monday 3; a course of
// one place needing some occurrences.
TEST_P(GroupeDeSallesParCas, PasPlusDeCoursQueDOccurrences) {
  const TypeCasGroupe& cas = GetParam();
  const uint32_t salle = NouvelleSalle("Gymnase", 3);
  const uint32_t cours = Cours(1);
  // A place is refused when the occurrences needed plus those taken by cousins exceed 3. One
  // needed with two cousins makes 3 and passes; one with three cousins, or two with two, makes 4
  // and place 3 is refused.
  for (uint32_t i = 0; i < cas.Necessaires; ++i) Lien(cours, Salle, salle);
  for (TypeEtatCours etat : cas.Cousins) Lien(Cours(1, etat, 3), Salle, salle);
  TDiagnostics diagnostics(*FEssai.Base, FInfo.PlacesParSemaine, DomaineDe({1}));
  Evaluer(cours, DomaineDe({1}), &diagnostics);
  EXPECT_EQ(Refusees(0), cas.Refusees);
  // Four occurrences never fit in a room of three, even with no cousin, so the refusal covers all
  // ten listed places and must hold for this higher argument too.
  if (cas.Necessaires > 3) EXPECT_EQ(Refusees(4), cas.Refusees);
  // Unlike in the simultaneity test, DiagAucun just skips the check on the diagnostic.
  if (cas.Diagnostic != DiagAucun)
    EXPECT_TRUE(DiagnosticsA(diagnostics, 3).Contient(cas.Diagnostic));
}

INSTANTIATE_TEST_SUITE_P(
    Cas, GroupeDeSallesParCas,
    ::testing::Values(
        TypeCasGroupe{"DeuxCousins", 1, {Pose, Pose}, {}, DiagAucun},
        TypeCasGroupe{"TroisCousins", 1, {Pose, Pose, Pose}, {3}, DiagOccupe},
        TypeCasGroupe{"UnCousinImpose", 1, {Pose, Impose, Pose}, {3}, DiagOccupeVerrouilleDure},
        TypeCasGroupe{"DeuxOccurrencesPourDeuxCousins", 2, {Pose, Pose}, {3}, DiagOccupe},
        TypeCasGroupe{"QuatreOccurrences", 4, {}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, DiagOccupe}),
    [](const auto& AInfo) { return AInfo.param.Nom; });

// Weeks 1 and 2 are the A and B weeks of the fortnight; a subject already
// taught two places on A weeks and four on B weeks.
class Quinzaine : public essai::TCousinsEssai, public ::testing::Test {
 protected:
  Quinzaine() {
    ParametresDeBase<TParametresCalculateur>(*FEssai.Base)
        .SetOptionsCalculQuinzaines({oqRepartirQuinzaineMemeMatiere});
    auto& annee = ParametresDeBase<TParametresAnnee>(*FEssai.Base);
    annee.SetDomaineFrequence(1, DomaineDe({1}));
    annee.SetDomaineFrequence(2, DomaineDe({2}));
    std::vector<std::unique_ptr<TContrainte>> cousins;
    cousins.push_back(
        std::make_unique<TContrainteRepartitionQuinzaineMemeMatiere>(FEssai.Base.get()));
    Jeu(ncContrainteDeCousin, std::move(cousins));
    // The class and the subject must exist before the calls to Cousin below, which read both
    // fields.
    FClasse = NouvelleClasse("6A");
    FMatiere = FEssai.Matiere("Maths");
    Cousin(SemaineA, 2, 0, DomaineDe({1}));
    Cousin(SemaineB, 2, 10, DomaineDe({2}));
    Cousin(SemaineB, 2, 20, DomaineDe({2}));
  }
  // Creates a placed course of the shared subject, then writes its weeks straight into the row,
  // and finally links it to the class. The subject is given to the course and to the link alike.
  void Cousin(TypeGenrePeriode APeriode, uint32_t ADuree, uint32_t APlace,
              const TypeDomaine& ASemaines) {
    const uint32_t numero = Cours(ADuree, Pose, APlace, APeriode, FMatiere);
    auto& table = FEssai.Table<TXiCours>();
    TypeCours ligne = table.Donnees(numero);
    ligne.DomaineCours = ASemaines;
    table.Modifier(numero, ligne);
    Lien(numero, Classe, FClasse, FMatiere);
  }
  uint32_t FClasse = 0;
  uint32_t FMatiere = 0;
};

struct TypeCasQuinzaine {
  std::string Nom;
  TypeGenrePeriode Periode;
  bool SemaineBRefusee;
};

class QuinzaineParCas : public Quinzaine, public ::testing::WithParamInterface<TypeCasQuinzaine> {};

// The course lasts one place, so no start is lost for lack of room and week 2 shows either ten
// refusals or none. Week 1, the lighter one with two places against four, must stay open in each
// case.
TEST_P(QuinzaineParCas, LaSemaineLaPlusChargeeEstRefusee) {
  const TypeCasQuinzaine& cas = GetParam();
  const uint32_t cours = Cours(1, APoser, 0, cas.Periode, FMatiere);
  Lien(cours, Classe, FClasse, FMatiere);
  Evaluer(cours, DomaineDe({1, 2}));
  EXPECT_EQ(Refusees(2, 2).size(), cas.SemaineBRefusee ? 10U : 0U);
  EXPECT_TRUE(Refusees(2, 1).empty());
}

// The heavier B week is refused to a fortnightly course and to an A-week course. A B-week course
// and a weekly one keep it, although B carries more.
INSTANTIATE_TEST_SUITE_P(Cas, QuinzaineParCas,
                         ::testing::Values(TypeCasQuinzaine{"Quinzaine", SemaineQ, true},
                                           TypeCasQuinzaine{"CoursDeSemaineA", SemaineA, true},
                                           TypeCasQuinzaine{"CoursDeSemaineB", SemaineB, false},
                                           TypeCasQuinzaine{"ChaqueSemaine", SemaineAB, false}),
                         [](const auto& AInfo) { return AInfo.param.Nom; });

TEST_F(Quinzaine, SansLOptionDuCalculateurRienNEstRefuse) {
  // Same course as the "Quinzaine" case, where week 2 is refused. The option is cleared after the
  // fixture has built the constraint, so the change has to take effect at evaluation.
  ParametresDeBase<TParametresCalculateur>(*FEssai.Base).SetOptionsCalculQuinzaines({});
  const uint32_t cours = Cours(1, APoser, 0, SemaineQ, FMatiere);
  Lien(cours, Classe, FClasse, FMatiere);
  Evaluer(cours, DomaineDe({1, 2}));
  EXPECT_TRUE(Refusees(2, 2).empty());
}

}  // namespace
}  // namespace calvane
