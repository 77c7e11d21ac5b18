/*
 * Checks what the class verifier reports and corrects in a small generated school: missing links
 * between classes and grading periods, a name shared with a past year's class, the preferred
 * calendar, and names with spaces around them. Links, renamings and deletions go through services,
 * so test services are registered for the base before the verifier runs. They write to the
 * school's tables and note their calls, which lets a test compare both the calls and the resulting
 * rows.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "foundation/objet/ObjetInterfacable.h"
#include "foundation/basestockee/VerificationArticles.h"
#include "platform/erreurs/Exception.h"
#include "schooldata/calendrier/TableMrv_Calendrier.h"
#include "schooldata/classes/ServiceClasse.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/historiques/TableMrv_Historique.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationClasse.h"
#include "storage/tables/notation/ServiceRelationPeriodeNotationClasse.h"
#include "storage/tests/BaseMrvEssai.h"
#include "storage/tests/ServicesBaseEssai.h"
#include "storage/tests/verificateurs/EcoleVerifieeEssai.h"
#include "storage/verificateurs/VerificateurMrv_Classe.h"

namespace calvane {
namespace {

using essai::Messages;
using testing::HasSubstr;

// Creates the link in its table as the service does; raises for the periods
// of Refusees. Every call noted as "period class".
class TServiceRelationPeriodeEssai : public TObjetInterfacable,
                                     public TServiceRelationPeriodeNotationClasseNonApplicable {
  CALVANE_CLASSE(TServiceRelationPeriodeEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceRelationPeriodeNotationClasse)

 public:
  explicit TServiceRelationPeriodeEssai(essai::TEcoleVerifieeEssai& AEcole) : FEcole(AEcole) {}
  // Holds refused calls too, since a call is noted before the exception is raised.
  std::vector<std::string> Appels;
  std::set<uint32_t> Refusees;

  void Creer(uint32_t APeriode, uint32_t AClasse, uint32_t& ANumeroCree) override {
    Appels.push_back(std::to_string(APeriode) + " " + std::to_string(AClasse));
    if (Refusees.contains(APeriode)) throw Exception("Période close");
    ANumeroCree = Lier(FEcole, APeriode, AClasse);
  }
  // Static, so that the fixture can plant links without a service and without a trace in Appels.
  // It does not look for an existing link; the fixture asks ChercherParClasseEtPeriode first to
  // avoid a duplicate.
  static uint32_t Lier(essai::TEcoleVerifieeEssai& AEcole, uint32_t APeriode, uint32_t AClasse) {
    auto& relations = AEcole.Table<TXiRelationPeriodeNotationClasse>();
    TypeRelationPeriodeNotationClasse relation = relations.NouvelArticle();
    relation.Ident = AEcole.NouvelIdentBrut();
    relation.NumeroClasse = AClasse;
    relation.NumeroPeriodeNotation = APeriode;
    return relations.TCustomXi::Creer(&relation);
  }

 private:
  essai::TEcoleVerifieeEssai& FEcole;
};

// Five more grading periods, every class linked to every period but the
// first class, which lacks three of the five.
class VerificateurClasses : public testing::Test {
 protected:
  // The periods must all exist before the links are made: a period added later would be missing
  // for every class, and the first class would no longer be the one with exactly three gaps.
  VerificateurClasses() {
    auto& periodes = FEcole.Table<TXiPeriodeNotation>();
    for (int32_t rang = 0; rang < 5; ++rang) {
      TypePeriodeNotation periode = periodes.NouvelArticle();
      periode.Ident = FEcole.NouvelIdentBrut();
      periode.Libelle = "Période " + std::to_string(rang);
      FPeriodes.push_back(periodes.TCustomXi::Creer(&periode));
    }
    auto& relations = FEcole.Table<TXiRelationPeriodeNotationClasse>();
    for (uint32_t classe : FEcole.Table<TXiClasse>().ListeNumeros()) {
      if (FClasse == 0) FClasse = classe;
      // Goes over all periods of the table, those of the generated school included, and skips
      // pairs already linked. For FClasse the indices 1, 2 and 4 are left out while 0 and 3 are
      // linked, so the gaps are not one unbroken run.
      for (uint32_t periode : periodes.ListeNumeros())
        if (relations.ChercherParClasseEtPeriode(classe, periode) == 0 &&
            (classe != FClasse ||
             (periode != FPeriodes[1] && periode != FPeriodes[2] && periode != FPeriodes[4])))
          TServiceRelationPeriodeEssai::Lier(FEcole, periode, classe);
    }
    FServices.Ajouter<IServiceRelationPeriodeNotationClasse>(FService);
  }
  std::string Verifier() {
    TRef<IErreur> mere;
    TVerificateurClasse::VerifierRelationPeriodeNotationClasse(*FEcole.FBase, mere);
    return Messages(mere);
  }
  std::string Appel(int32_t ARang) const {
    return std::to_string(FPeriodes[ARang]) + " " + std::to_string(FClasse);
  }

  // Members are built in this order and destroyed in reverse; FServices and FService both take
  // FEcole and must stay after it.
  essai::TEcoleVerifieeEssai FEcole{2, 2};
  essai::TServicesBaseEssai FServices{*FEcole.FBase};
  TRef<TServiceRelationPeriodeEssai> FService = Creer<TServiceRelationPeriodeEssai>(FEcole);
  std::vector<uint32_t> FPeriodes;
  uint32_t FClasse = 0;
};

TEST_F(VerificateurClasses, TheMissingPeriodsAreCountedAndLinked) {
  const std::string rapport = Verifier();
  const std::string classe = std::to_string(FClasse);
  EXPECT_THAT(rapport,
              HasSubstr("TVerificateurClassePeriodeNotationManquante>TXiClasse>" + classe +
                        "> RelationPeriodeNotationClasse manquante pour la classe " + classe +
                        " sur 3 période(s))\r\nComplétion des périodes pour la "
                        "classe " +
                        classe + "¤"));
  // The comparison covers the order too: the calls must follow the order in which the periods were
  // created.
  EXPECT_EQ(FService->Appels, (std::vector<std::string>{Appel(1), Appel(2), Appel(4)}));
  auto& relations = FEcole.Table<TXiRelationPeriodeNotationClasse>();
  for (uint32_t periode : FPeriodes)
    EXPECT_NE(relations.ChercherParClasseEtPeriode(FClasse, periode), 0u);
  // Linked, nothing is left to say.
  EXPECT_EQ(Verifier(), "");
}

// The exception raised for index 2 must stay inside the verifier, as one that came out of Verifier
// would fail the test. Index 4 comes after the refused period and still has to be tried and
// linked.
TEST_F(VerificateurClasses, APeriodThatCannotBeLinkedLeavesTheOthersLinked) {
  FService->Refusees = {FPeriodes[2]};
  Verifier();
  EXPECT_EQ(FService->Appels, (std::vector<std::string>{Appel(1), Appel(2), Appel(4)}));
  auto& relations = FEcole.Table<TXiRelationPeriodeNotationClasse>();
  EXPECT_NE(relations.ChercherParClasseEtPeriode(FClasse, FPeriodes[1]), 0u);
  EXPECT_EQ(relations.ChercherParClasseEtPeriode(FClasse, FPeriodes[2]), 0u);
  EXPECT_NE(relations.ChercherParClasseEtPeriode(FClasse, FPeriodes[4]), 0u);
}

// Runs the verification of the whole class table, corrections included, where Verifier above runs
// the link check alone. A second call on the same school works on the rows the first one
// corrected.
std::string VerifierClasses(essai::TEcoleVerifieeEssai& AEcole) {
  TRef<IErreur> mere;
  const TRef<IOptionsVerification> options = CreerOptionsVerification(0x4D);
  TVerificateurTableMrv::VerifierTable<TVerificateurClasse>(*AEcole.FBase, *options, mere);
  return Messages(mere);
}

// Passes over the class given by ClasseBidon, which the calendar check leaves at 0. It raises
// instead of returning 0, so a school without a usable class stops the test at once.
uint32_t PremiereClasse(essai::TEcoleVerifieeEssai& AEcole) {
  auto& classes = AEcole.Table<TXiClasse>();
  for (uint32_t classe : classes.ListeNumeros())
    if (classe != classes.ClasseBidon()) return classe;
  throw Exception("Aucune classe");
}

TEST(VerificateurClassesNom, AClassBearingThePastYearsNameOfAClassIsReportedOnly) {
  essai::TEcoleVerifieeEssai ecole(3, 2);
  const uint32_t classe = PremiereClasse(ecole);
  const TypeClasse avant = ecole.Table<TXiClasse>().Donnees(classe);
  TypeClasseHistorique historique;
  historique.Ident = ecole.NouvelIdentBrut();
  historique.Nom = avant.Nom;
  // Any capital in the name now differs from the class's own name, so the finding expected below
  // shows that the comparison ignores case.
  for (char& lettre : historique.Nom) lettre = static_cast<char>(std::tolower(lettre));
  ecole.Table<TXiClasseHistorique>().TCustomXi::Creer(&historique);
  EXPECT_THAT(
      VerifierClasses(ecole),
      HasSubstr("TVerificateurUniciteFonctionnelleDeClasse>TXiClasse>" + std::to_string(classe) +
                "> Erreur doublon sur le nom classe historique/classe"));
  EXPECT_EQ(ecole.Table<TXiClasse>().Donnees(classe).Nom, avant.Nom);
}

TEST(VerificateurClassesCalendrier, ClassesTakeTheFirstCalendarOnceThereIsOneButTheDefaultOne) {
  essai::TEcoleVerifieeEssai ecole(3, 2);
  EXPECT_THAT(VerifierClasses(ecole), testing::Not(HasSubstr("NumeroCalendrier incorrect")));
  auto& calendriers = ecole.Table<TXiCalendrier>();
  // Second is created before Premier, yet the classes are expected to take Premier: the choice
  // must not simply follow the order of creation.
  calendriers.Creer(TypeCalendrier{0, "Second", Personnalise, 2});
  const uint32_t premier = calendriers.Creer(TypeCalendrier{0, "Premier", Personnalise, 1});
  auto& classes = ecole.Table<TXiClasse>();
  const uint32_t classe = PremiereClasse(ecole);
  const std::string rapport = VerifierClasses(ecole);
  EXPECT_THAT(rapport, HasSubstr("TVerificateurCalendrierPreferentielDeClasse>TXiClasse>" +
                                 std::to_string(classe) +
                                 "> NumeroCalendrier incorrect pour la "
                                 "classe " +
                                 std::to_string(classe) + " (calendrier 0)"));
  // The message of one class is checked above; this loop makes sure that the others were corrected
  // as well, and that ClasseBidon kept calendar 0.
  for (uint32_t numero : classes.ListeNumeros())
    EXPECT_EQ(classes.Donnees(numero).NumeroCalendrierPreferentiel,
              numero == classes.ClasseBidon() ? 0u : premier)
        << numero;
  EXPECT_THAT(VerifierClasses(ecole), testing::Not(HasSubstr("NumeroCalendrier incorrect")));
}

// A calendar that does not exist is a dangling reference: reported with the
// table's references, and left, as the class table has no corrector for it.
TEST(VerificateurClassesCalendrier, AMissingCalendarIsLeftToTheReferenceReport) {
  essai::TEcoleVerifieeEssai ecole(3, 2);
  const uint32_t classe = PremiereClasse(ecole);
  auto& classes = ecole.Table<TXiClasse>();
  TypeClasse ligne = classes.Donnees(classe);
  // A number that no calendar of this school has. Unlike the 0 of the test before, it must not be
  // replaced by the first calendar.
  ligne.NumeroCalendrierPreferentiel = 4242;
  classes.TCustomXi::Modifier(classe, &ligne);
  const std::string rapport = VerifierClasses(ecole);
  EXPECT_THAT(rapport, HasSubstr("---------------------------\r\nTABLE TXiClasse"));
  EXPECT_THAT(rapport, testing::Not(HasSubstr("TVerificateurCalendrierPreferentielDeClasse")));
  EXPECT_EQ(classes.Donnees(classe).NumeroCalendrierPreferentiel, 4242u);
}

// Renames and deletes in the class table, as the class service does; a
// renaming may be told to change nothing, so that it does not cure.
class TServiceClasseEssai final : public TObjetInterfacable, public TServiceClasseNonApplicable {
  CALVANE_CLASSE(TServiceClasseEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceClasse)

 public:
  explicit TServiceClasseEssai(essai::TEcoleVerifieeEssai& AEcole) : FEcole(AEcole) {}
  // Set by a test before the verifier runs. ModifierNom then still notes the call but leaves the
  // row as it is, so the same finding comes up again.
  bool FRenommageSansEffet = false;
  std::vector<std::string> FAppels;

  void ModifierNom(uint32_t AClasse, const std::string& ANom) override {
    FAppels.push_back("Nom " + ANom);
    if (FRenommageSansEffet) return;
    auto& classes = FEcole.Table<TXiClasse>();
    TypeClasse classe = classes.Donnees(AClasse);
    classe.Nom = ANom;
    classes.TCustomXi::Modifier(AClasse, &classe);
  }
  // Removes the row of the class and nothing else; the two unnamed parameters have no effect here.
  void Supprimer(uint32_t AClasse, TypesForcageDonneesBloquantesSR, TypeEnsembleStatut) override {
    FAppels.push_back("Supprimer " + std::to_string(AClasse));
    FEcole.Table<TXiClasse>().TCustomXi::Supprimer(AClasse);
  }

 private:
  essai::TEcoleVerifieeEssai& FEcole;
};

class VerificateurClassesNomSansTrim : public testing::Test {
 protected:
  // Stores ANom as given, spaces included, by calling the base class's Creer. A new Ident tells
  // the copy from the class it was taken from.
  uint32_t Classe(const std::string& ANom) {
    // A copy of a class of the school, so that its references hold.
    auto& classes = FEcole.Table<TXiClasse>();
    TypeClasse classe = classes.Donnees(PremiereClasse(FEcole));
    classe.Ident = FEcole.NouvelIdentBrut();
    classe.Nom = ANom;
    return classes.TCustomXi::Creer(&classe);
  }
  void SetUp() override { FServices.Ajouter<IServiceClasse>(FService); }

  essai::TEcoleVerifieeEssai FEcole{3, 2};
  essai::TServicesBaseEssai FServices{*FEcole.FBase};
  TRef<TServiceClasseEssai> FService = Creer<TServiceClasseEssai>(FEcole);
};

// With its space trimmed, " 6A" gives "6A", which is taken; "6A_1" is taken as well, and "6A_1_2"
// is free. Each suffix is added to the last name tried, not to the trimmed one, hence the result
// is not "6A_2".
TEST_F(VerificateurClassesNomSansTrim, TheSuffixesPileUpUntilTheNameIsFree) {
  Classe("6A");
  Classe("6A_1");
  const uint32_t classe = Classe(" 6A");
  const std::string numero = std::to_string(classe);
  EXPECT_THAT(
      VerifierClasses(FEcole),
      HasSubstr("TVerificateurNomClasseSansTrim>TXiClasse>" + numero + "> La classe numéro " +
                numero + " existe déjà sans espace\r\nCorrection Nom pour la classe numéro " +
                numero));
  EXPECT_EQ(FEcole.Table<TXiClasse>().Donnees(classe).Nom, "6A_1_2");
  // A single call is expected: the taken names are passed over before the service is asked to
  // rename.
  EXPECT_EQ(FService->FAppels, std::vector<std::string>{"Nom 6A_1_2"});
}

// The first correction asks for "4B" in place of "4B ", but the service leaves the row unchanged.
// The check then finds the class again and the second correction deletes it, all within one run of
// VerifierClasses.
TEST_F(VerificateurClassesNomSansTrim, AClassTheRenamingDoesNotCureIsDeletedAtTheSecondCorrection) {
  FService->FRenommageSansEffet = true;
  const uint32_t classe = Classe("4B ");
  const std::string numero = std::to_string(classe);
  const std::string rapport = VerifierClasses(FEcole);
  EXPECT_THAT(rapport, HasSubstr("Le nom de la classe numéro " + numero + " contient des espaces"));
  EXPECT_THAT(rapport, HasSubstr("Suppression de la Classe numéro " + numero));
  EXPECT_EQ(FService->FAppels, (std::vector<std::string>{"Nom 4B", "Supprimer " + numero}));
  EXPECT_FALSE(FEcole.Table<TXiClasse>().ArticleExiste(classe));
}

}  // namespace
}  // namespace calvane
