// Classes: their timetable constraints keep the half-day maxima under the daily one and the
// shortenings inside the grid, a class without a constraints row refuses every constraint and
// falls out of a reset, and the codes of the orientation dates fill defaults.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "foundation/invocation/TableServiceInvocable.h"
#include "foundation/basestockee/ResultatBase.h"
#include "schooldata/etablissements/TableMrv_Etablissement.h"
#include "schooldata/etablissements/TableMrv_EtablissementBase.h"
#include "schooldata/gep/TableMrv_DivisionGEP.h"
#include "services/structure/ImplServiceMrv_Classe.h"
#include "services/tests/structure/ClassesEssai.h"
#include "services/tests/structure/EmplacementsEssai.h"
#include "shared/resultats/ExceptionsServices.h"
#include "transport/services/SerialisateurArticle.h"
#include "transport/services/SerialisateurNumeroArticle.h"

namespace calvane {
namespace {

using ServiceClasses = essai::TClassesEssai;

TEST_F(ServiceClasses, TheDailyMaximumBoundsTheHalfDayOnes) {
  // Each case gives the starting maxima, one operation with its value, and the three maxima
  // expected afterwards. 0 means no limit: in the first case the daily maximum becomes 5, the
  // morning comes down from 6 to 5, and the afternoon at 0 stays unlimited.
  const struct {
    const char* Nom;
    uint32_t Jour, Matin, ApresMidi;
    // A pointer to a member lets the same loop call three different operations; an operation added
    // here must take the class and then the value.
    void (TServiceClasse::*Operation)(uint32_t, uint32_t);
    uint32_t Valeur;
    uint32_t JourAttendu, MatinAttendu, ApresMidiAttendu;
  } cas[] = {
      {"daily 5 over morning 6, afternoon unlimited", 0, 6, 0,
       &TServiceClasse::ModifierMaxHeuresParJour, 5, 5, 5, 0},
      {"daily 0 changes only the daily maximum", 6, 6, 4, &TServiceClasse::ModifierMaxHeuresParJour,
       0, 0, 6, 4},
      {"morning 7 under daily 6", 6, 0, 0, &TServiceClasse::ModifierMaxHeuresMatin, 7, 6, 6, 0},
      {"morning 7 without a daily maximum", 0, 0, 0, &TServiceClasse::ModifierMaxHeuresMatin, 7, 0,
       7, 0},
      {"afternoon 8 under daily 6", 6, 0, 0, &TServiceClasse::ModifierMaxHeuresApresMidi, 8, 6, 0,
       6},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    // Every case sets all three maxima again, so the result of the one before has no influence.
    FixerContraintes(FClasse, c.Jour, c.Matin, c.ApresMidi);
    (FService.get()->*c.Operation)(FClasse, c.Valeur);
    EXPECT_EQ(Contraintes(FClasse).MaxHeuresParJour, c.JourAttendu);
    EXPECT_EQ(Contraintes(FClasse).MaxHeuresMatin, c.MatinAttendu);
    EXPECT_EQ(Contraintes(FClasse).MaxHeuresApresMidi, c.ApresMidiAttendu);
  }
}

TEST_F(ServiceClasses, ShorteningsStayInsideTheGrid) {
  // The fixture's grid: five days of ten places.
  FService->ModifierHeuresEcourteesMatin(FClasse, 10);
  // With ten places in a day, a request for 10 is brought down to 9, so that one place is always
  // left.
  EXPECT_EQ(Contraintes(FClasse).NombreHeuresEcourteesAuPlusTot, 9u);
  FService->ModifierHeuresEcourteesApresMidi(FClasse, 9);
  // 9 is the largest value kept as given; the 14 below ends at the same limit.
  EXPECT_EQ(Contraintes(FClasse).NombreHeuresEcourteesAuPlusTard, 9u);
  FService->ModifierHeuresEcourteesApresMidi(FClasse, 14);
  EXPECT_EQ(Contraintes(FClasse).NombreHeuresEcourteesAuPlusTard, 9u);
  FService->ModifierJoursEcourtesApresMidi(FClasse, 9);
  // Shortened days are limited by the days of the grid: 9 becomes 5, while 4, below the limit, is
  // kept for the mornings.
  EXPECT_EQ(Contraintes(FClasse).JoursEcourtesAuPlusTardGarantis, 5u);
  FService->ModifierJoursEcourtesMatin(FClasse, 4);
  EXPECT_EQ(Contraintes(FClasse).JoursEcourtesAuPlusTotGarantis, 4u);
}

TEST_F(ServiceClasses, HalfBoardDaysAreAddedAndTakenAway) {
  FService->ModifierJoursConcernesDemiPension(FClasse, 0b00101);
  // The days form a mask of bits. From 0b00101, adding 0b00010 gives 0b00111; taking away 0b00110
  // then leaves 0b00001. Days that are not named in the call keep their state in both directions.
  FService->AjouterOuRetirerJoursDansJoursConcernesDemiPension(FClasse, 0b00010, true);
  EXPECT_EQ(Contraintes(FClasse).JoursConcernesDemiPension, 0b00111);
  FService->AjouterOuRetirerJoursDansJoursConcernesDemiPension(FClasse, 0b00110, false);
  EXPECT_EQ(Contraintes(FClasse).JoursConcernesDemiPension, 0b00001);
}

TEST_F(ServiceClasses, AConstraintOfAMissingOrProtectedClassIsRefused) {
  EXPECT_THROW(FService->ModifierMaxHeuresParJour(4242, 3), EExceptionArticleInexistant);
  // Makes a new class the table's protected one, the class that ClasseBidon() then returns. It is
  // a real row, so the refusal comes from its role and not from a missing number.
  Table().NumeroClasseVide = FEssai.NouvelleClasse("Modele");
  EXPECT_ANY_THROW(FService->ModifierMaxHeuresParJour(Table().ClasseBidon(), 3));
  // The refusal has to come before the write: the protected class still has no daily maximum.
  EXPECT_EQ(Contraintes(Table().ClasseBidon()).MaxHeuresParJour, 0u);
}

TEST_F(ServiceClasses, AResetLeavesOutAClassRefusedAtItsFirstStep) {
  const uint32_t absente = 4242;
  // A fresh article holds the default values, so the test compares with them and does not repeat
  // their numbers.
  const TypeContraintesClasse defaut = FEssai.Table<TXiContraintesClasse>().NouvelArticle();
  auto& table = FEssai.Table<TXiContraintesClasse>();
  const uint32_t numero = Table().Donnees(FClasse).NumeroContraintes;
  TypeContraintesClasse change = table.Donnees(numero);
  // Every field is moved away from its default, by negation, by adding 1 or by flipping the lowest
  // bit; a step that did nothing would otherwise go unnoticed.
  change.TravailEnDemiJournee = !defaut.TravailEnDemiJournee;
  change.MaxHeuresParJour = defaut.MaxHeuresParJour + 1;
  change.MaxHeuresMatin = defaut.MaxHeuresMatin + 1;
  change.MaxHeuresApresMidi = defaut.MaxHeuresApresMidi + 1;
  change.MaxMatinsTravailles = defaut.MaxMatinsTravailles + 1;
  change.MaxApresMidisTravailles = defaut.MaxApresMidisTravailles + 1;
  change.JoursEcourtesAuPlusTotGarantis = defaut.JoursEcourtesAuPlusTotGarantis + 1;
  change.JoursEcourtesAuPlusTardGarantis = defaut.JoursEcourtesAuPlusTardGarantis + 1;
  change.NombreHeuresEcourteesAuPlusTard = defaut.NombreHeuresEcourteesAuPlusTard + 1;
  change.NombreHeuresEcourteesAuPlusTot = defaut.NombreHeuresEcourteesAuPlusTot + 1;
  change.JoursConcernesDemiPension = defaut.JoursConcernesDemiPension ^ 1;
  table.Modifier(numero, change);

  // The missing class is passed along with a real one, and the option to go on after an error lets
  // the real one be reset.
  const TRef<IResultat> resultat =
      FService->ReInitialiserContraintesTableau({FClasse, absente}, OOT_ContinuerSiErreur);

  ASSERT_TRUE(resultat);
  // One result for each step, and nine fields are found back at their defaults below. The count is
  // asserted because the results are then read by index.
  ASSERT_EQ(resultat->NombreResultats(), 9);
  EXPECT_EQ(ArticlesEnErreurDeResultat(resultat->GetResultats()[0]),
            std::vector<uint32_t>{absente});
  // The missing class is in error in the first step alone. If it were handed on to the others,
  // each of them would report it again, so empty lists show that it was dropped from the array.
  for (size_t i = 1; i < 9; ++i)
    EXPECT_TRUE(ArticlesEnErreurDeResultat(resultat->GetResultats()[i]).empty()) << "step " << i;
  const TypeContraintesClasse& apres = Contraintes(FClasse);
  EXPECT_EQ(apres.TravailEnDemiJournee, defaut.TravailEnDemiJournee);
  EXPECT_EQ(apres.MaxHeuresParJour, defaut.MaxHeuresParJour);
  EXPECT_EQ(apres.MaxHeuresMatin, defaut.MaxHeuresMatin);
  EXPECT_EQ(apres.MaxHeuresApresMidi, defaut.MaxHeuresApresMidi);
  EXPECT_EQ(apres.MaxMatinsTravailles, defaut.MaxMatinsTravailles);
  EXPECT_EQ(apres.MaxApresMidisTravailles, defaut.MaxApresMidisTravailles);
  EXPECT_EQ(apres.JoursEcourtesAuPlusTotGarantis, defaut.JoursEcourtesAuPlusTotGarantis);
  EXPECT_EQ(apres.JoursEcourtesAuPlusTardGarantis, defaut.JoursEcourtesAuPlusTardGarantis);
  EXPECT_EQ(apres.NombreHeuresEcourteesAuPlusTard, defaut.NombreHeuresEcourteesAuPlusTard);
  // These two fields are outside the reset: they keep the changed values, not the defaults.
  EXPECT_EQ(apres.NombreHeuresEcourteesAuPlusTot, change.NombreHeuresEcourteesAuPlusTot);
  EXPECT_EQ(apres.JoursConcernesDemiPension, change.JoursConcernesDemiPension);
}

TEST_F(ServiceClasses, TheFillCodeSetsOnlyEmptyOrientationDates) {
  TypeClasse classe = Table().Donnees(FClasse);
  // One date is already filled and the other is left at 0, so the same call meets both situations.
  classe.DatesSaisieOrientations[DSO_Avis] = 46000;
  Table().Modifier(FClasse, classe);
  TypeSetDateSaisieOrientation dates;
  dates.Inclure(DSO_Avis);
  dates.Inclure(DSO_Decision);
  // 2.0 is a code here and not a date: it asks for empty dates to be filled with a default. Avis
  // keeps 46000, and Decision receives a value that is neither 0 nor the code itself.
  FService->ModifierDatesSaisieOrientations(FClasse, dates, 2.0);
  const TypeClasse& apres = Table().Donnees(FClasse);
  EXPECT_EQ(apres.DatesSaisieOrientations[DSO_Avis], 46000);
  EXPECT_NE(apres.DatesSaisieOrientations[DSO_Decision], 0);
  EXPECT_NE(apres.DatesSaisieOrientations[DSO_Decision], 2.0);
  EXPECT_EQ(apres.DatesSaisieOrientations[DSO_Fin1iereDemandeFamille], 0) << "not in the set";
  // An ordinary date, in contrast, replaces whatever is there, so both dates of the set become
  // 46100.
  FService->ModifierDatesSaisieOrientations(FClasse, dates, 46100);
  EXPECT_EQ(Table().Donnees(FClasse).DatesSaisieOrientations[DSO_Avis], 46100);
  EXPECT_EQ(Table().Donnees(FClasse).DatesSaisieOrientations[DSO_Decision], 46100);
}

TEST_F(ServiceClasses, ADivisionGivesItsHeadCountOnlyToAnEmptyClass) {
  auto& divisions = FEssai.Table<TXiDivisionGEP>();
  TypeDivisionGEP division = divisions.NouvelArticle();
  division.Nom = "6EME A";
  division.Effectif = 30;
  const uint32_t numero = divisions.Creer(division);
  // With 25 pupils already entered the class keeps 25; with 0 it takes the division's 30. The
  // second round gives the class a division it already has, and the empty head count is filled all
  // the same.
  for (const auto& [avant, attendu] : {std::pair{25u, 25u}, std::pair{0u, 30u}}) {
    SCOPED_TRACE(avant);
    FService->ModifierEffectif(FClasse, avant);
    FService->ModifierDivisionGEP(FClasse, numero, true);
    EXPECT_EQ(Table().Donnees(FClasse).Effectif, attendu);
    EXPECT_EQ(Table().Donnees(FClasse).NomDivisionGEP, "6EME A");
  }
  // The number 0 detaches the division and empties the name copied into the class.
  FService->ModifierDivisionGEP(FClasse, 0, true);
  EXPECT_EQ(Table().Donnees(FClasse).NomDivisionGEP, "");
  // Any other number must belong to an existing division.
  EXPECT_THROW(FService->ModifierDivisionGEP(FClasse, 4242, true), EExceptionArticleInexistant);
}

TEST_F(ServiceClasses, MissingReferencesAreRefusedBeforeAnyChange) {
  EXPECT_THROW(FService->ModifierCalendrierPreferentiel(FClasse, 4242),
               EExceptionArticleInexistant);
  EXPECT_THROW(FService->ModifierExamenScolaire(FClasse, 4242), EExceptionArticleInexistant);
  EXPECT_THROW(FService->ModifierFiliere(FClasse, 4242), EExceptionArticleInexistant);
  // The establishment is compulsory, so 0 is refused here, whereas 0 for the preferred calendar
  // just below is accepted and means none.
  EXPECT_THROW(FService->ModifierEtablissement(FClasse, 0), EExceptionArticleInexistant);
  FService->ModifierCalendrierPreferentiel(FClasse, 0);
  EXPECT_EQ(Table().Donnees(FClasse).NumeroCalendrierPreferentiel, 0u);
}

TEST_F(ServiceClasses, OnlyTheCountingArraysCountTheirSuccesses) {
  const uint32_t autre = FEssai.NouvelleClasse("6B");
  // Reads the number of successes from the result, which must also be an
  // IResultatOperationTableau: the outcome of the cast is used without a test.
  const auto succes = [](const TRef<IResultat>& AResultat) {
    return dynamic_cast<IResultatOperationTableau*>(AResultat.get())->NombreSucces();
  };
  EXPECT_EQ(succes(FService->ModifierPublierBrevetTableau({FClasse, autre}, false,
                                                          OOT_ContinuerSiErreurRetourSucces)),
            2);
  // The count is 0 although both classes were handled, as the colour checked below shows. A caller
  // must therefore not take 0 from this operation for a failure.
  EXPECT_EQ(succes(FService->ModifierCouleurTableau({FClasse, autre}, 0x123456,
                                                    OOT_ContinuerSiErreurRetourSucces)),
            0);
  EXPECT_FALSE(Table().Donnees(autre).PublierBrevet);
  EXPECT_EQ(Table().Donnees(autre).Couleur, 0x123456);
}

TEST_F(ServiceClasses, ATransferMovesEveryClassOfTheEstablishmentsAndReportsTheOnesThatStay) {
  auto& bases = FEssai.Table<TXiEtablissementBase>();
  // Makes an establishment and the base row that refers to it, and returns the number of the base
  // row, because that is what a class stores.
  const auto nouvelEtablissement = [&] {
    TypeEtablissementBase ligne = bases.NouvelArticle();
    ligne.Rang = Et_Secondaire;
    auto& etablissements = FEssai.Table<TXiEtablissement>();
    ligne.NumeroEtablissement = etablissements.Creer(etablissements.NouvelArticle());
    return bases.Creer(ligne);
  };
  // Places the class by writing its row directly, so that the transfer is the only service
  // operation involved.
  const auto placer = [&](uint32_t AClasse, uint32_t AEtablissement) {
    TypeClasse classe = Table().Donnees(AClasse);
    classe.NumeroEtablissementBase = AEtablissement;
    Table().Modifier(AClasse, classe);
  };
  const uint32_t premier = nouvelEtablissement(), second = nouvelEtablissement(),
                 cible = nouvelEtablissement(), autre = nouvelEtablissement();
  const uint32_t deuxieme = FEssai.NouvelleClasse("6B"), troisieme = FEssai.NouvelleClasse("6C"),
                 ailleurs = FEssai.NouvelleClasse("6D");
  // FClasse and 6C are in the first establishment, 6B is in the second, and 6D is in one that the
  // first transfer does not name.
  placer(FClasse, premier);
  placer(deuxieme, second);
  placer(troisieme, premier);
  placer(ailleurs, autre);

  // The second establishment is listed twice, and before the first: neither the repetition nor the
  // order may disturb the transfer. It is empty afterwards, which the last call of this test
  // relies on.
  FService->TransfererDEtablissementsVersEtablissement(cible, {second, premier, second});
  for (const uint32_t classe : {FClasse, deuxieme, troisieme})
    EXPECT_EQ(Table().Donnees(classe).NumeroEtablissementBase, cible) << classe;
  EXPECT_EQ(Table().Donnees(ailleurs).NumeroEtablissementBase, autre);

  // A destination that does not exist refuses every class: the call says so.
  try {
    // Written as a try block because the message is checked too; FAIL ends the test if nothing is
    // thrown.
    FService->TransfererDEtablissementsVersEtablissement(4242, {autre});
    FAIL() << "a class that could not move went unreported";
  } catch (const EEtapeRefusee& e) {
    EXPECT_STREQ(e.what(), "Classe non transferée vers un autre établissement");
  }
  // The refused class stays where it was.
  EXPECT_EQ(Table().Donnees(ailleurs).NumeroEtablissementBase, autre);
  // No class to move is no failure.
  FService->TransfererDEtablissementsVersEtablissement(4242, {second});
}

// A creation that fails on the way leaves neither a class nor a constraints row.
TEST_F(ServiceClasses, AFailedCreationLeavesNoRow) {
  // A full creation involves two tables, the classes and their constraints, so both are counted
  // before and after; comparing the classes alone would miss a constraints row left without its
  // class.
  const size_t classes = Table().NombreArticles();
  const size_t lignes = FEssai.Table<TXiContraintesClasse>().NombreArticles();
  uint32_t numero = 0;
  TypeContraintesClasse contraintes;
  EXPECT_ANY_THROW(FService->CreerInfosCompletAvecContraintes("6C", "", 0, 4242, 0, 0, "", 0, 0,
                                                              contraintes, Aucun, numero))
      << "an unknown calendar";
  // The caller's number is not set by a creation that failed.
  EXPECT_EQ(numero, 0u);
  EXPECT_EQ(Table().NombreArticles(), classes);
  EXPECT_EQ(FEssai.Table<TXiContraintesClasse>().NombreArticles(), lignes);
  // Undoing the creation must not reach the classes that were there before.
  EXPECT_TRUE(Table().ArticleExiste(FClasse));
}

TEST_F(ServiceClasses, ClassArraysTravelAsRowsOnlyWhereDeclared) {
  // The proxy is taken from the list under the interface's identifier, and its description tells
  // how each parameter is carried.
  auto* proxy =
      dynamic_cast<TProxyGeneriqueServiceInvocable*>(FListe.GetProxy(IServiceClasse::IID).get());
  ASSERT_NE(proxy, nullptr);
  const TRef<IInfoServiceInvocable> description = proxy->GetInfoServiceInvocable();
  // Finds a parameter's serialiser from the names of the method and the parameter; the suffix
  // .Elements names what the array holds and not the array itself.
  const auto serialisateur = [&](const char* AMethode, const char* AParametre) {
    return description->GetInfoMethodeDeNom(AMethode)->GetSerialisateurParametre(AParametre);
  };
  auto* elements = dynamic_cast<TSerialisateurNumeroArticle*>(
      serialisateur("ModifierFiliereTableau", "ATableauClasses.Elements").get());
  ASSERT_NE(elements, nullptr);
  // The addresses are compared: the serialiser must be bound to this base's own table, not merely
  // to one of the same type.
  EXPECT_EQ(elements->Table(), &Table());
  // ModifierEffectifTableau has a parameter of the same name without that declaration, so the cast
  // gives null. The name alone does not decide how an array travels.
  EXPECT_EQ(dynamic_cast<TSerialisateurNumeroArticle*>(
                serialisateur("ModifierEffectifTableau", "ATableauClasses.Elements").get()),
            nullptr);
  // The constraints travel as a whole article, where a class is carried by its number.
  auto* ligne = dynamic_cast<TSerialisateurArticle*>(
      serialisateur("CreerInfosCompletAvecContraintes", "AContraintesClasse").get());
  ASSERT_NE(ligne, nullptr);
  EXPECT_EQ(ligne->Table(), &FEssai.Table<TXiContraintesClasse>());
  auto* classe = dynamic_cast<TSerialisateurNumeroArticle*>(
      serialisateur("ModifierMaxHeuresMatin", "ANumeroClasse").get());
  ASSERT_NE(classe, nullptr);
  EXPECT_EQ(classe->Table(), &Table());
}

TEST(ServiceMrvClasseTable, SlotsOfTheClassService) {
  // This test has no fixture, so it registers the service itself before it reads the interface's
  // table.
  EnregistrerServiceClasse();
  // The order matters as much as the names, since each name is tied to its slot. A method inserted
  // in the middle shifts all those after it.
  const std::vector<std::string> methodes = {
      "Creer",
      "CreerInfosCompletAvecContraintes",
      "ModifierNom",
      "ModifierInfos",
      "ModifierInfosTableau",
      "ModifierEffectif",
      "ModifierEffectifTableau",
      "ModifierTravailEnDemiJournee",
      "ModifierTravailEnDemiJourneeTableau",
      "ModifierMaxHeuresParJour",
      "ModifierMaxHeuresParJourTableau",
      "ModifierMaxHeuresMatin",
      "ModifierMaxHeuresMatinTableau",
      "ModifierMaxHeuresApresMidi",
      "ModifierMaxHeuresApresMidiTableau",
      "ModifierMaxMatinsTravailles",
      "ModifierMaxMatinsTravaillesTableau",
      "ModifierMaxApresMidisTravailles",
      "ModifierMaxApresMidisTravaillesTableau",
      "ModifierCalendrierPreferentiel",
      "ModifierCalendrierPreferentielTableau",
      "InitialiserNiveau",
      "ModifierNiveau",
      "ModifierNiveauTableau",
      "ModifierDivisionGEP",
      "ModifierNomDivisionGEP",
      "ModifierEtablissement",
      "ModifierEtablissementTableau",
      "ModifierJoursEcourtesMatin",
      "ModifierJoursEcourtesMatinTableau",
      "ModifierHeuresEcourteesMatin",
      "ModifierHeuresEcourteesMatinTableau",
      "ModifierJoursEcourtesApresMidi",
      "ModifierJoursEcourtesApresMidiTableau",
      "ModifierHeuresEcourteesApresMidi",
      "ModifierHeuresEcourteesApresMidiTableau",
      "ModifierJoursConcernesDemiPension",
      "ModifierJoursConcernesDemiPensionTableau",
      "AjouterOuRetirerJoursDansJoursConcernesDemiPension",
      "AjouterOuRetirerJoursDansJoursConcernesDemiPensionTableau",
      "ModifierCouleur",
      "ModifierCouleurTableau",
      "AffecterContraintesInitiales",
      "ModifierGenreNotation",
      "ModifierGenreNotationTableau",
      "ModifierAttributBulletinPersonnalise",
      "ModifierExamenScolaire",
      "ModifierExamenScolaireTableau",
      "ModifierFiliere",
      "ModifierFiliereTableau",
      "ModifierDatesSaisieOrientations",
      "ModifierDatesSaisieOrientationsTableau",
      "ModifierPublierSaisieOrientations",
      "ModifierPublierSaisieOrientationsTableau",
      "ModifierAttributRelevePersonnalise",
      "ModifierAttributRelevePersonnaliseTableau",
      "ModifierPublierBrevet",
      "ModifierPublierBrevetTableau",
      "ModifierDatePublierBrevet",
      "ModifierDatePublierBrevetTableau",
      "ModifierPublierCompetence",
      "ModifierMaquetteReleve",
      "ModifierSuffixePourGroupe",
      "ReInitialiserContraintesTableau",
      "TransfererDEtablissementsVersEtablissement",
      "Supprimer",
      "SupprimerTableau",
      "SupprimerToutes"};
  essai::VerifierEmplacements(IServiceClasse::Table(), "{ECAB7DF9-CED8-4049-AB50-A04794F1D752}",
                              methodes);
  // A fatal failure inside the helper only leaves the helper; this line also stops the test,
  // before it indexes a table that may not be as expected.
  ASSERT_FALSE(HasFatalFailure());
  // The constraints of a full creation come back to the caller.
  const TMethodeTable& creation = IServiceClasse::Table().Methodes[3 + 1];
  // The size is asserted first, because index 9 is read next: the tenth of the twelve parameters
  // is the constraints.
  ASSERT_EQ(creation.Parametres.size(), 12u);
  EXPECT_EQ(creation.Parametres[9].Nom, "AContraintesClasse");
  // The parameter goes both ways: the caller supplies the constraints and receives them back, so
  // losing either mode would change what one side sees.
  EXPECT_TRUE(creation.Parametres[9].Modes.Contient(mpSortant));
  EXPECT_TRUE(creation.Parametres[9].Modes.Contient(mpEntrant));
}

}  // namespace
}  // namespace calvane
