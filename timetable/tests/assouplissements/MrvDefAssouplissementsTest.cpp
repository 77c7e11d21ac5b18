/*
 * Checks the concrete relaxations that CreerJeuDAssouplissements makes, against constraint rows
 * written for one teacher, one class and one part of it. A test writes the constraints, takes a
 * relaxation by diagnostic and resource kind, and compares its threshold texts and its deltas with
 * expected values. The set is made before those rows are written, so the limits must be read from
 * the tables when a question is asked. Extended thresholds come from the calculator parameters of
 * the same base.
 */
#include <gtest/gtest.h>

#include <string>

#include "schooldata/calculateur/ParametresCalculateur.h"
#include "schooldata/calculateur/TableMrv_RelationAssouplissementMatiereRessource.h"
#include "schooldata/classes/TableMrv_ContrainteMatiereClasse.h"
#include "schooldata/classes/TableMrv_ContraintesClasse.h"
#include "schooldata/professeurs/TableMrv_ContraintesProfesseur.h"
#include "schooldata/visu/RequetesVisu_Classe.h"
#include "schooldata/visu/RequetesVisu_Professeur.h"
#include "timetable/assouplissements/MrvDefAssouplissements.h"
#include "timetable/contraintes/MrvViolable.h"
#include "timetable/tests/contraintes/CousinsEssai.h"

namespace calvane {
namespace {

// A worked-half-days quantity: the mornings and afternoons of the first days.
TypeQuantiteViolation DemiJours(int32_t AMatins, int32_t ASoirs) {
  // A day takes three entries: the morning is at day * 3 and the afternoon at day * 3 + 2, and the
  // one between is left alone. DemiJours(2, 1) thus sets entries 0 and 3 for the mornings and
  // entry 2 for the afternoon.
  TypeQuantiteViolation quantite;
  for (int32_t jour = 0; jour < AMatins; ++jour)
    quantite.SetEntier(static_cast<size_t>(jour) * 3, 1);
  for (int32_t jour = 0; jour < ASoirs; ++jour)
    quantite.SetEntier(static_cast<size_t>(jour) * 3 + 2, 1);
  return quantite;
}

TypeQuantiteViolation Places(int32_t APlaces) {
  TypeQuantiteViolation quantite;
  quantite.SetPlaces(APlaces);
  return quantite;
}

class DefAssouplissements : public essai::TCousinsEssai, public ::testing::Test {
 protected:
  // The class comes before its part, which stores the class's number.
  DefAssouplissements() {
    FJeu = CreerJeuDAssouplissements(*FEssai.Base);
    FProf = NouveauProfesseur("Martin");
    FClasse = NouvelleClasse("4A");
    FPartie = FEssai.Partie(FClasse, "4A1");
  }
  // Searches with the full domain, so that weeks play no role and the diagnostic and kind decide.
  // It expects to find something; a test for an absent relaxation asks FJeu directly.
  TAssouplissement& Element(TypeDiagnostic ADiagnostic, TypeGenreRessource AGenre) {
    TAssouplissement* element = FJeu->Element(ADiagnostic, AGenre, TypeDomaine::Plein());
    EXPECT_TRUE(element);
    return *element;
  }
  TypeIdentiteViolation Identite(TypeGenreRessource AGenre, uint32_t ANumero,
                                 TypePlageViolation APlage) const {
    TypeIdentiteViolation identite;
    identite.FGenreRessource = AGenre;
    identite.FNumeroRessource = ANumero;
    identite.FPlage = APlage;
    return identite;
  }
  TParametresCalculateur& Calculateur() {
    return ParametresDeBase<TParametresCalculateur>(*FEssai.Base);
  }

  // Belongs to this class, so it is destroyed before the inherited FEssai whose base its
  // relaxations were built on.
  std::unique_ptr<TJeuDAssouplissements> FJeu;
  uint32_t FProf = 0;
  uint32_t FClasse = 0;
  uint32_t FPartie = 0;
};

TEST_F(DefAssouplissements, TheSetHoldsTheTwelveRelaxationsInOrder) {
  EXPECT_EQ(FJeu->Count(), 12);
  EXPECT_TRUE(FJeu->JeuActif);
  // The same diagnostic leads to two different relaxations, told apart by the resource kind: one
  // for teachers, one for classes and their parts.
  EXPECT_EQ(Element(DiagMaximumHoraireRessourceJourneeAB, Professeur).Genre(), aspMaxHoraireProf);
  EXPECT_EQ(Element(DiagMaximumHoraireRessourceJourneeAB, PartieDivision).Genre(),
            aspMaxHoraireClasse);
  EXPECT_EQ(Element(DiagDemiJourneeTravaillee, Classe).Genre(), aspDemiJourneesTravailleesClasse);
  EXPECT_EQ(Element(DiagJoursEcourtesGarantis, Professeur).Genre(), aspJoursEcourtesGarantisProf);
  EXPECT_EQ(FJeu->Element(DiagMaximumHoraireRessourceJourneeAB, Salle, TypeDomaine::Plein()),
            nullptr);
  EXPECT_TRUE(
      dynamic_cast<TPseudoAssouplissementPicOccupation*>(&Element(DiagPicOccupation, Salle)));
}

TEST_F(DefAssouplissements, TheMaximumHoursOfAClassPartAreItsClasss) {
  // The limits are written on the class while the questions below name the part, so the answers
  // depend on the step from the part to its class.
  ContraintesClasse(FClasse, [](TypeContraintesClasse& ALigne) {
    ALigne.MaxHeuresParJour = 4;
    ALigne.MaxHeuresMatin = 3;
  });
  TAssouplissement& classe = Element(DiagMaximumHoraireRessourceJourneeAB, PartieDivision);
  const TypeIdentiteViolation journee = Identite(PartieDivision, FPartie, pvJournee);
  EXPECT_EQ(classe.StrSeuilNormal(journee), "J4");
  EXPECT_EQ(classe.StrSeuilNormal(Identite(PartieDivision, FPartie, pvMatin)), "M3");
  // This relaxation knows limits for the day and the morning but has no text for the whole week,
  // and answers with a marker text instead of throwing.
  EXPECT_EQ(classe.StrSeuilNormal(Identite(PartieDivision, FPartie, pvSemaine)), "!BUG!");
  TypeDeltaSeuilViolation delta;
  // The limit is inclusive: 4 places against 4 hours are respected, and 5 leave an excess of 1.
  classe.DeltaSeuilNormal(journee, Places(4), delta);
  EXPECT_TRUE(delta.FRespecte);
  classe.DeltaSeuilNormal(journee, Places(5), delta);
  EXPECT_FALSE(delta.FRespecte);
  EXPECT_EQ(delta.FPlacesSupp, 1);
}

TEST_F(DefAssouplissements, TheExtendedThresholdOfPlacesLowersTheDeltaAndSetsTheIncrement) {
  TAssouplissement& prof = Element(DiagMaximumHoraireRessourceJourneeAB, Professeur);
  Calculateur().SetAssouplissementActif(aspMaxHoraireProf, true);
  // Being active is not enough here, unlike for the plain relaxation. An extended threshold of 0
  // still refuses one place in excess, while a threshold of 2 accepts it.
  Calculateur().SetAssouplissementSeuil1(aspMaxHoraireProf, 0);
  TypeDeltaSeuilViolation delta;
  delta.FRespecte = false;
  delta.FPlacesSupp = 1;
  EXPECT_FALSE(prof.DansSeuilPlus(delta));
  Calculateur().SetAssouplissementSeuil1(aspMaxHoraireProf, 2);
  EXPECT_TRUE(prof.DansSeuilPlus(delta));
  EXPECT_EQ(prof.StrSeuilPlus(), "2");
  // No counter in excess: the whole extended threshold and one more.
  TViolable violable(FEssai.Base.get(), DiagMaximumHoraireRessourceJourneeAB);
  int32_t increment = 0;
  EXPECT_TRUE(prof.CalculerReincrement(1, 0, increment, violable, TypeViolationForcee{}, false));
  EXPECT_EQ(increment, 3);
}

// One case: the two weekly limits, the half-days worked, then the three deltas and the flag
// expected. A delta is the worked count minus its limit, negative when there is room left, and the
// third compares the total with the sum of both limits.
struct TypeCasDJT {
  const char* Nom;
  uint32_t MaxMatins;
  uint32_t MaxSoirs;
  int32_t Matins;
  int32_t Soirs;
  int32_t DeltaMatins;
  int32_t DeltaSoirs;
  int32_t DeltaDemiJours;
  bool Respecte;
};

// Reuses the fixture, so that a case writes its limits in a fresh base.
class DefAssouplissementsDJT : public DefAssouplissements,
                               public ::testing::WithParamInterface<TypeCasDJT> {};

TEST_P(DefAssouplissementsDJT, WorkedHalfDaysAreCountedAgainstTheLimits) {
  const TypeCasDJT& cas = GetParam();
  ContraintesProfesseur(FProf, [&](TypeContraintesProfesseur& ALigne) {
    ALigne.MaxMatinsTravailles = cas.MaxMatins;
    ALigne.MaxApresMidisTravailles = cas.MaxSoirs;
  });
  TAssouplissement& djt = Element(DiagDemiJourneeTravaillee, Professeur);
  TypeDeltaSeuilViolation delta;
  djt.DeltaSeuilNormal(Identite(Professeur, FProf, pvSemaine), DemiJours(cas.Matins, cas.Soirs),
                       delta);
  EXPECT_EQ(delta.FPlacesSupp, cas.DeltaMatins);
  EXPECT_EQ(delta.FPlacesSupp2, cas.DeltaSoirs);
  EXPECT_EQ(delta.FPlacesSupp3, cas.DeltaDemiJours);
  EXPECT_EQ(delta.FRespecte, cas.Respecte);
}

// In the second case 3 mornings against 2 give 1, and 2 afternoons against 3 give -1. The total, 5
// against 5, gives 0, yet the flag is false: room left in the afternoons does not make up for a
// morning too many.
INSTANTIATE_TEST_SUITE_P(
    Cas, DefAssouplissementsDJT,
    ::testing::Values(TypeCasDJT{"dans_les_limites", 3, 3, 3, 2, 0, -1, -1, true},
                      TypeCasDJT{"un_matin_de_trop", 2, 3, 3, 2, 1, -1, 0, false},
                      // 8 stands for no limit: never a positive delta for mornings.
                      TypeCasDJT{"matins_sans_limite", 8, 8, 7, 7, -1, -1, -2, true},
                      TypeCasDJT{"soirs_sans_limite", 2, 8, 2, 7, 0, -1, -1, true}),
    [](const ::testing::TestParamInfo<TypeCasDJT>& AInfo) { return std::string(AInfo.param.Nom); });

TEST_F(DefAssouplissements, TheWorkedHalfDaysTextsAndTheirTwoThresholds) {
  ContraintesProfesseur(FProf, [](TypeContraintesProfesseur& ALigne) {
    ALigne.MaxMatinsTravailles = 3;
    ALigne.MaxApresMidisTravailles = 8;
    ALigne.TravailEnDemiJournee = true;
  });
  TAssouplissement& djt = Element(DiagDemiJourneeTravaillee, Professeur);
  // The afternoon limit of 8, which stands for no limit, does not appear in the text.
  EXPECT_EQ(djt.StrSeuilNormal(Identite(Professeur, FProf, pvSemaine)), "M3JP0");
  djt.SetActif(true);
  // No threshold was written by hand: once switched on, the relaxation shows one extra morning and
  // one extra afternoon.
  EXPECT_EQ(djt.StrSeuilPlus(), "m1/s1");
  TypeDeltaSeuilViolation delta;
  delta.FPlacesSupp = 1;
  delta.FPlacesSupp2 = 1;
  delta.FPlacesSupp3 = 2;
  delta.FPlacesSupp4 = 1;
  djt.AjusterDeltaPourSeuilPlus(delta);
  EXPECT_TRUE(delta.FRespecte);
  // Two half-days too many fitted in the two thresholds together, 1 + 1, but three do not. The
  // flag is true from the first adjustment, so the second one has to clear it.
  delta.FPlacesSupp3 = 3;
  djt.AjusterDeltaPourSeuilPlus(delta);
  EXPECT_FALSE(delta.FRespecte);
}

// The shortened-days text is the teacher's or the class's display text; other kinds have none.
TEST_F(DefAssouplissements, TheShortenedDaysTextIsTheResourcesDisplayText) {
  ContraintesProfesseur(FProf, [](TypeContraintesProfesseur& ALigne) {
    ALigne.JoursEcourtesAuPlusTotGarantis = 2;
    ALigne.NombreHeuresEcourteesAuPlusTot = 3;
  });
  TAssouplissement& prof = Element(DiagJoursEcourtesGarantis, Professeur);
  const auto* visuProfs = FEssai.Base->Requetes<TRequetesVisuProfesseur>();
  ASSERT_TRUE(visuProfs);
  const std::string attendu = visuProfs->Contraintes(FProf);
  // Guards the comparison that follows. If the expected text were the one of empty constraints,
  // the test would pass even when the teacher's row was never read.
  EXPECT_NE(attendu, visuProfs->TexteContraintes(TypeContraintesRessource{}));
  EXPECT_EQ(prof.StrSeuilNormal(Identite(Professeur, FProf, pvSemaine)), attendu);
  TAssouplissement& classe = Element(DiagJoursEcourtesGarantis, Classe);
  const auto* visuClasses = FEssai.Base->Requetes<TRequetesVisuClasse>();
  ASSERT_TRUE(visuClasses);
  EXPECT_EQ(classe.StrSeuilNormal(Identite(Classe, FClasse, pvSemaine)),
            visuClasses->Contraintes(FClasse));
  EXPECT_EQ(classe.StrSeuilNormal(Identite(PartieDivision, FPartie, pvSemaine)), "");
}

TEST_F(DefAssouplissements, ARoomOfTwoOccurrencesTakesTwoCoursesAtOnceNotThree) {
  const uint32_t salle = NouvelleSalle("S1", 2);
  TAssouplissement& pic = Element(DiagPicOccupation, Salle);
  EXPECT_EQ(pic.StrSeuilPlus(), "N.A.");
  const TypeIdentiteViolation identite = Identite(Salle, salle, pvTransitoire);
  TypeDeltaSeuilViolation delta;
  // For this diagnostic the quantity counts courses held at the same time, compared with the
  // occurrences of the room: 2 against 2 fit, 3 do not.
  pic.DeltaSeuilNormal(identite, Places(2), delta);
  EXPECT_TRUE(delta.FRespecte);
  pic.DeltaSeuilNormal(identite, Places(3), delta);
  EXPECT_FALSE(delta.FRespecte);
  // A room that is gone has no occurrence at all.
  pic.DeltaSeuilNormal(Identite(Salle, 9999, pvTransitoire), Places(1), delta);
  EXPECT_FALSE(delta.FRespecte);
}

TEST_F(DefAssouplissements, ShortenedDaysCountTheDaysLeftWithoutAnEarlyOrLateCourse) {
  ContraintesProfesseur(FProf, [](TypeContraintesProfesseur& ALigne) {
    ALigne.JoursEcourtesAuPlusTotGarantis = 2;
    ALigne.NombreHeuresEcourteesAuPlusTot = 1;
  });
  TAssouplissement& jeg = Element(DiagJoursEcourtesGarantis, Professeur);
  // Early courses on the five days of the grid: no shortened morning left.
  TypeQuantiteViolation quantite;
  // A day takes two entries here, and the even one marks an early course. With all five marked no
  // day is left free, so both of the 2 guaranteed days are missing.
  for (size_t jour = 0; jour < 5; ++jour) quantite.SetEntier(jour * 2, 1);
  TypeDeltaSeuilViolation delta;
  jeg.DeltaSeuilNormal(Identite(Professeur, FProf, pvSemaine), quantite, delta);
  EXPECT_EQ(delta.FPlacesSupp, 2);
  EXPECT_FALSE(delta.FRespecte);
  // Clearing entries 0 and 2 frees the first two days, which is just what the guarantee asks for.
  quantite.SetEntier(0, 0);
  quantite.SetEntier(2, 0);
  jeg.DeltaSeuilNormal(Identite(Professeur, FProf, pvSemaine), quantite, delta);
  EXPECT_TRUE(delta.FRespecte);
}

TEST_F(DefAssouplissements, ASubjectRelaxationNeedsBothSubjectsEnabledForTheClass) {
  const uint32_t maths = FEssai.Matiere("Maths");
  const uint32_t physique = FEssai.Matiere("Physique");
  auto& contraintes = FEssai.Table<TXiContrainteMatiereClasse>();
  TypeContrainteMatiereClasse contrainte = contraintes.NouvelArticle();
  contrainte.NumeroClasse = FClasse;
  contrainte.NumeroMatiere1 = maths;
  contrainte.NumeroMatiere2 = physique;
  contrainte.Incompatibilite = MemeJournee;
  TypeIdentiteViolation identite = Identite(PartieDivision, FPartie, pvJournee);
  identite.FDiagnostic = DiagMatieresIncompatiblesJournee;
  // The identity names the constraint by its number, and the two subjects are found through that
  // row.
  identite.FNumeroContrainteMatiere = contraintes.TCustomXi::Creer(&contrainte);
  TAssouplissement& matieres = Element(DiagMatieresIncompatiblesJournee, PartieDivision);
  auto& actives = FEssai.Table<TXiRelationAssouplissementMatiereRessource>();
  // Enables one subject for one diagnostic. The row names the class, whereas the identity names
  // the part, so the check has to go from the part to its class. The identifier is set by hand
  // because the qualified Creer bypasses the table's own.
  const auto activer = [&](uint32_t AMatiere) {
    TypeRelationAssouplissementMatiereRessource relation;
    relation.Ident = FEssai.NouvelIdent();
    relation.Diagnostic = DiagMatieresIncompatiblesJournee;
    relation.GenreRessource = Classe;
    relation.NumeroRessource = FClasse;
    relation.NumeroMatiere = AMatiere;
    actives.TCustomXi::Creer(&relation);
  };
  // With no row enabled the relaxation is held back, and enabling maths alone changes nothing. The
  // condition holds once physics is enabled as well, since the constraint joins the two.
  EXPECT_FALSE(matieres.ConditionEnPlus(identite));
  activer(maths);
  EXPECT_FALSE(matieres.ConditionEnPlus(identite)) << "one subject of two";
  activer(physique);
  EXPECT_TRUE(matieres.ConditionEnPlus(identite));
  // A diagnostic that names no subject constraint is never held back.
  identite.FDiagnostic = DiagPoidsPedagogiquesJournee;
  EXPECT_TRUE(matieres.ConditionEnPlus(identite));
}

}  // namespace
}  // namespace calvane
