/*
 * Checks the rules for constraints between two subjects of a class: which rows a creation adds,
 * which it removes or yields to, and how changes and deletions reach the symmetric row. Tests
 * create through the service, then look rows up in the table by class, ordered pair of subjects
 * and kind. Later tests follow a deletion down to violations and their course links, and spread
 * constraints from class 0 or over the classes. The last test needs no base, as it checks the
 * plain function GenresIncoherents.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "schooldata/calculateur/TableMrv_RelationViolationCours.h"
#include "schooldata/calculateur/TableMrv_Violation.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "services/rencontres/ImplServiceMrv_ContrainteMatiereClasse.h"
#include "services/salles/ImplServiceMrv_Violation.h"
#include "shared/resultats/ExceptionsServices.h"
#include "timetable/tests/BaseCalculEssai.h"

namespace calvane {
namespace {

// Each test gets a fresh base with one class and two subjects. The helpers work on FClasse; tests
// about other classes call the service and the table directly.
class ServiceContrainteMatiereClasse : public ::testing::Test {
 protected:
  ServiceContrainteMatiereClasse() {
    FService = TServiceInvocable::CreerService<TServiceContrainteMatiereClasse>(
        FListe, *FBase.Image, *FBase.Base);
    FClasse = FBase.Classe("4A");
    FMaths = FBase.Matiere("Maths");
    FFrancais = FBase.Matiere("Français");
  }
  ~ServiceContrainteMatiereClasse() override { FListe.Vider(); }

  // Wraps the service call with the defaults most tests share. An imposed succession is sent with
  // gsiDemiJournee and the other kinds with gsiAucune, so that a refusal comes from the subjects
  // or the hours under test.
  uint32_t Creer(uint32_t AMatiere1, uint32_t AMatiere2, TypeIncompatibiliteMatiereClasse AGenre,
                 bool ASupprimerIncoherence = true, bool AUniquementSiPossible = false,
                 uint32_t AMaxHeures = 0) {
    // The start value 99 is neither 0 nor a likely row number, so a returned 0 shows that the
    // service wrote its answer instead of leaving the variable alone.
    uint32_t cree = 99;
    FService->Creer(FClasse, AMatiere1, AMatiere2, AGenre, AMaxHeures,
                    AGenre == SuccessionImposee ? gsiDemiJournee : gsiAucune, ASupprimerIncoherence,
                    AUniquementSiPossible, cree);
    return cree;
  }
  // The order of the subjects counts: (Maths, Français) and (Français, Maths) are two separate
  // rows. A result of 0 means that no such row exists.
  uint32_t Trouver(uint32_t AMatiere1, uint32_t AMatiere2,
                   TypeIncompatibiliteMatiereClasse AGenre) {
    return FBase.Table<TXiContrainteMatiereClasse>().TrouverContrainte(FClasse, AMatiere1,
                                                                       AMatiere2, AGenre);
  }
  size_t Nombre() {
    return FBase.Table<TXiContrainteMatiereClasse>().ContraintesDeClasse(FClasse).size();
  }

  essai::TBaseCalculEssai FBase;
  TListeProxiesServicesInvocables FListe;
  TRef<TServiceContrainteMatiereClasse> FService;
  uint32_t FClasse = 0;
  uint32_t FMaths = 0;
  uint32_t FFrancais = 0;
};

TEST_F(ServiceContrainteMatiereClasse, DeuxMatieresDonnentLaLigneEtSaSymetrique) {
  const uint32_t cree = Creer(FMaths, FFrancais, MemeJournee);
  // The number handed back belongs to the row in the order asked for, not to its symmetric row.
  EXPECT_EQ(cree, Trouver(FMaths, FFrancais, MemeJournee));
  EXPECT_NE(Trouver(FFrancais, FMaths, MemeJournee), 0u);
  EXPECT_EQ(Nombre(), 2u);
  // Already there: nothing answered, nothing added.
  EXPECT_EQ(Creer(FMaths, FFrancais, MemeJournee), 0u);
  EXPECT_EQ(Nombre(), 2u);
}

TEST_F(ServiceContrainteMatiereClasse, UneSuccessionInterditeEstOrienteeEtBloqueLeReste) {
  EXPECT_NE(Creer(FMaths, FFrancais, SuccessionInterdite), 0u);
  // A forbidden succession has a direction, so a single row is stored where MemeJournee stored
  // two.
  EXPECT_EQ(Nombre(), 1u);
  // The last argument asks for the creation only if it is possible. The forbidden succession then
  // wins: the answer is 0 and the existing row stays, although removal of incoherent rows is also
  // requested.
  EXPECT_EQ(Creer(FMaths, FFrancais, MemeDemiJournee, true, true), 0u);
  EXPECT_EQ(Nombre(), 1u);
  EXPECT_NE(Trouver(FMaths, FFrancais, SuccessionInterdite), 0u);
}

TEST_F(ServiceContrainteMatiereClasse, DeuxJoursEnleveLaSuccessionImposeeGardeLOrdre) {
  Creer(FMaths, FMaths, SuccessionImposee);
  Creer(FMaths, FFrancais, OrdreHebdo);
  // DeuxJours on (Maths, Maths) drives out the imposed succession on that same pair, while
  // DeuxJours on (Maths, Français) can live beside the weekly order. Both calls are needed to show
  // that the outcome depends on the existing kind.
  Creer(FMaths, FMaths, DeuxJours);
  Creer(FMaths, FFrancais, DeuxJours);
  EXPECT_EQ(Trouver(FMaths, FMaths, SuccessionImposee), 0u);
  EXPECT_NE(Trouver(FMaths, FFrancais, OrdreHebdo), 0u);
  // A weekly order removes the reverse one.
  Creer(FFrancais, FMaths, OrdreHebdo);
  EXPECT_EQ(Trouver(FMaths, FFrancais, OrdreHebdo), 0u);
}

TEST_F(ServiceContrainteMatiereClasse, LesValeursSuiventLeGenre) {
  // The value 3 is accepted with MaxHJournee and refused with MemeJournee. A weekly order needs
  // two different subjects, whereas an imposed succession is refused between two different ones.
  EXPECT_NE(Creer(FMaths, FFrancais, MaxHJournee, true, false, 3), 0u);
  EXPECT_THROW(Creer(FMaths, FFrancais, MemeJournee, true, false, 3), EArgumentInvalide);
  EXPECT_THROW(Creer(FMaths, FMaths, OrdreHebdo), EArgumentInvalide);
  EXPECT_THROW(Creer(FMaths, FFrancais, SuccessionImposee), EArgumentInvalide);
  // The change goes in through the symmetric row and is read from the other one, so both rows must
  // carry 5 hours afterwards.
  FService->ModifierMaxHeures(Trouver(FFrancais, FMaths, MaxHJournee), 5);
  EXPECT_EQ(FBase.Table<TXiContrainteMatiereClasse>()
                .Donnees(Trouver(FMaths, FFrancais, MaxHJournee))
                .MaxHeures,
            5u);
}

TEST_F(ServiceContrainteMatiereClasse, LaSuppressionSymetriqueEmporteLesViolations) {
  const uint32_t ligne = Creer(FMaths, FFrancais, MemeJournee);
  const uint32_t symetrique = Trouver(FFrancais, FMaths, MemeJournee);
  auto& violations = FBase.Table<TXiViolation>();
  // One violation is attached to each row of the pair, so the deletion has to clean up behind the
  // symmetric row as well as behind the row it was given.
  for (uint32_t contrainte : {ligne, symetrique}) {
    TypeViolation violation;
    violation.Ident = FBase.NouvelIdent();
    violation.FIdentite.FGenreRessource = Classe;
    violation.FIdentite.FNumeroRessource = FClasse;
    violation.FIdentite.FNumeroContrainteMatiere = contrainte;
    // The qualified call picks the base class Creer, which takes the filled row by pointer.
    violations.TCustomXi::Creer(&violation);
  }
  // The second argument extends the deletion to the symmetric row, which is why the class ends
  // with no constraint.
  FService->Supprimer(ligne, true);
  EXPECT_EQ(Nombre(), 0u);
  EXPECT_TRUE(violations.ViolationsDeContrainteMatiere(ligne).empty());
  EXPECT_TRUE(violations.ViolationsDeContrainteMatiere(symetrique).empty());
  EXPECT_THROW(FService->Supprimer(ligne, true), EExceptionArticleInexistant);
}

TEST_F(ServiceContrainteMatiereClasse, UneViolationSupprimeeEmporteSesLiensAuxCours) {
  // The second service is registered in the same list and works on the same base, so it sees the
  // rows created through FService.
  const TRef<TServiceViolation> service =
      TServiceInvocable::CreerService<TServiceViolation>(FListe, *FBase.Image, *FBase.Base);
  // A subject paired with itself is its own symmetric, so this single row is all that has to be
  // deleted.
  const uint32_t ligne = Creer(FMaths, FMaths, MemeJournee);
  TypeViolation violation = FBase.Table<TXiViolation>().NouvelArticle();
  violation.FIdentite.FGenreRessource = Classe;
  violation.FIdentite.FNumeroRessource = FClasse;
  violation.FIdentite.FNumeroContrainteMatiere = ligne;
  uint32_t numero = 0;
  // The violation must exist before the course link, because the link stores the number returned
  // here.
  service->CreerSurModele(violation, numero);
  TypeRelationViolationCours lien;
  lien.FNumeroCours = FBase.Cours(FMaths);
  lien.FNumeroViolation = numero;
  uint32_t relation = 0;
  service->CreerRelationCoursSurModele(lien, relation);
  // The deletion has to run through two levels: the constraint takes its violation, and the
  // violation takes its link to the course.
  FService->Supprimer(ligne, true);
  EXPECT_FALSE(FBase.Table<TXiViolation>().ArticleExiste(numero));
  EXPECT_FALSE(FBase.Table<TXiRelationViolationCours>().ArticleExiste(relation));
}

// A new class takes the constraints of class 0, each with its symmetric row, a forbidden
// succession keeping out what it blocks; the standard class takes none.
TEST_F(ServiceContrainteMatiereClasse, UneNouvelleClassePrendLesContraintesDeLaClasseZero) {
  auto& table = FBase.Table<TXiContrainteMatiereClasse>();
  uint32_t cree = 0;
  FService->Creer(0, FMaths, FFrancais, MemeJournee, 0, gsiAucune, false, false, cree);
  FService->Creer(0, FMaths, FMaths, MaxHJournee, 3, gsiAucune, false, false, cree);
  const size_t standard = table.ContraintesDeClasse(0).size();
  // The pair Maths and Français gives two rows and Maths with itself gives one, hence 2 + 1 = 3.
  ASSERT_EQ(standard, 3u);

  FService->InitialiserDeLaClasse(FClasse);

  EXPECT_EQ(Nombre(), standard);
  EXPECT_NE(Trouver(FMaths, FFrancais, MemeJournee), 0u);
  EXPECT_NE(Trouver(FFrancais, FMaths, MemeJournee), 0u);
  const uint32_t max = Trouver(FMaths, FMaths, MaxHJournee);
  ASSERT_NE(max, 0u);
  // The kind alone would not prove a full copy, so the limit of 3 hours is checked too.
  EXPECT_EQ(table.Donnees(max).MaxHeures, 3u);
  EXPECT_EQ(table.ContraintesDeClasse(0).size(), standard) << "class 0 keeps its own";
  EXPECT_THROW(FService->InitialiserDeLaClasse(4242), EExceptionArticleInexistant);
  auto& classes = FBase.Table<TXiClasse>();
  // The standard class is designated only now, after the ordinary copy has been checked. The call
  // for it must fail and leave it without constraints.
  classes.NumeroClasseVide = FBase.Classe("Modèle");
  EXPECT_ANY_THROW(FService->InitialiserDeLaClasse(classes.NumeroClasseVide));
  EXPECT_TRUE(table.ContraintesDeClasse(classes.NumeroClasseVide).empty());
}

// Class 0 and every class but the standard one take the pair; a class whose forbidden
// succession blocks it keeps what it has.
TEST_F(ServiceContrainteMatiereClasse, InitialiserPoseLaPaireSurToutesLesClasses) {
  auto& table = FBase.Table<TXiContrainteMatiereClasse>();
  auto& classes = FBase.Table<TXiClasse>();
  const uint32_t bloquee = FBase.Classe("3B");
  // The standard class and the blocked one both exist before Initialiser runs, otherwise they
  // could not show that it passes over them.
  classes.NumeroClasseVide = FBase.Classe("Modèle");
  uint32_t cree = 0;
  FService->Creer(bloquee, FMaths, FFrancais, SuccessionInterdite, 0, gsiAucune, false, false,
                  cree);

  FService->Initialiser(FMaths, FFrancais, MemeJournee);

  for (const uint32_t classe : {0u, FClasse}) {
    EXPECT_NE(table.TrouverContrainte(classe, FMaths, FFrancais, MemeJournee), 0u) << classe;
    EXPECT_NE(table.TrouverContrainte(classe, FFrancais, FMaths, MemeJournee), 0u) << classe;
  }
  EXPECT_EQ(table.TrouverContrainte(bloquee, FMaths, FFrancais, MemeJournee), 0u);
  // The blocked class must also keep its forbidden succession: the new pair yields to it and does
  // not replace it.
  EXPECT_NE(table.TrouverContrainte(bloquee, FMaths, FFrancais, SuccessionInterdite), 0u);
  EXPECT_TRUE(table.ContraintesDeClasse(classes.NumeroClasseVide).empty());
}

TEST_F(ServiceContrainteMatiereClasse, ReinitialiserLaisseUneMemeJourneeParMatiere) {
  auto& table = FBase.Table<TXiContrainteMatiereClasse>();
  auto& matieres = FBase.Table<TXiMatiere>();
  matieres.SetMatiereVide(FBase.Matiere("Sans matière"));
  Creer(FMaths, FFrancais, DeuxJours);
  const int32_t avant = table.ListeNumeros().Count();
  // Two rows, DeuxJours and its symmetric, form the baseline for the call that must add nothing.
  ASSERT_EQ(avant, 2);

  // The standard subject twice: nothing to do.
  FService->Initialiser(matieres.MatiereVide(), matieres.MatiereVide(), MemeJournee);
  EXPECT_EQ(table.ListeNumeros().Count(), avant);

  // Rebuilding drops the existing DeuxJours rows, then gives each ordinary subject a MemeJournee
  // row with itself, in class 0 as well as in FClasse. The standard subject gets none.
  FService->Reinitialiser();

  EXPECT_EQ(Trouver(FMaths, FFrancais, DeuxJours), 0u);
  for (const uint32_t classe : {0u, FClasse}) {
    EXPECT_NE(table.TrouverContrainte(classe, FMaths, FMaths, MemeJournee), 0u) << classe;
    EXPECT_NE(table.TrouverContrainte(classe, FFrancais, FFrancais, MemeJournee), 0u) << classe;
    EXPECT_EQ(table.TrouverContrainte(classe, matieres.MatiereVide(), matieres.MatiereVide(),
                                      MemeJournee),
              0u);
  }
}

TEST(GenresIncoherents, UnGenreNEstJamaisIncoherentAvecLuiMeme) {
  // The loop walks the enumeration by its integer values and includes Rien, so a kind placed after
  // Rien would escape this check.
  for (int32_t g = MemeDemiJournee; g <= Rien; ++g) {
    const auto genre = static_cast<TypeIncompatibiliteMatiereClasse>(g);
    const std::vector<TypeIncompatibiliteMatiereClasse> incoherents = GenresIncoherents(genre);
    EXPECT_EQ(std::count(incoherents.begin(), incoherents.end(), genre), 0) << g;
  }
  EXPECT_TRUE(GenresIncoherents(Rien).empty());
}

}  // namespace
}  // namespace calvane
