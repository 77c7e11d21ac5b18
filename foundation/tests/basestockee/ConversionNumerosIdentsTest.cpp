/*
 * Checks the conversion of references between a row's Ident and its Numero, in both directions,
 * and the helpers that chain errors. NumeroDepuisIdent serves reading and IdentDepuisNumero serves
 * writing. Both return 0 on failure, or the default if one is allowed, and record the cause in the
 * caller's error variable. The first failure creates a parent error named after the owner table,
 * and later failures join it as children.
 */
#include <gtest/gtest.h>

#include <boost/describe.hpp>

#include "foundation/erreurs/ChainageErreurs.h"
#include "foundation/basestockee/ConversionNumerosIdents.h"
#include "foundation/xi/XiGenerique.h"

namespace calvane {
namespace {

struct TypeServeurDonnees {
  uint32_t Ident;
  std::string Nom;
};
// Boost.Describe sees only the fields listed here, so a field added to the struct must be added to
// this list too.
BOOST_DESCRIBE_STRUCT(TypeServeurDonnees, (), (Ident, Nom))

class TXiServeurDonnees : public TXiClientServeur<TypeServeurDonnees> {
  CALVANE_CLASSE(TXiServeurDonnees, TXiClientServeur<TypeServeurDonnees>)
};

// Acts as the table that owns the references. It stays empty, since the tests need only its class
// name for the parent message.
class TXiAffectation : public TXiClientServeur<TypeServeurDonnees> {
  CALVANE_CLASSE(TXiAffectation, TXiClientServeur<TypeServeurDonnees>)
};

class ConversionReferences : public ::testing::Test {
 protected:
  void SetUp() override {
    // Both rows are created with Ident 0, and the tests expect 2 for the second one. The order of
    // creation therefore matters, as does having exactly one row before "b".
    FServeurs->Creer(TypeServeurDonnees{0, "a"});
    FNumero = FServeurs->Creer(TypeServeurDonnees{0, "b"});
  }
  std::unique_ptr<TXiServeurDonnees> FServeurs = CreerPossede<TXiServeurDonnees>();
  std::unique_ptr<TXiAffectation> FAffectations = CreerPossede<TXiAffectation>();
  uint32_t FNumero = 0;
};

TEST_F(ConversionReferences, KnownReferencesConvertBothWays) {
  TRef<IErreur> erreur;
  EXPECT_EQ(NumeroDepuisIdent(FServeurs.get(), 2, true, FAffectations.get(), erreur), FNumero);
  EXPECT_EQ(IdentDepuisNumero(FServeurs.get(), FNumero, true, FAffectations.get(), erreur), 2u);
  EXPECT_FALSE(erreur);
}

TEST_F(ConversionReferences, OptionalZeroReadsAsZeroWithoutError) {
  TRef<IErreur> erreur;
  // A zero means no reference, which is accepted when the flag after it is false.
  EXPECT_EQ(NumeroDepuisIdent(FServeurs.get(), 0, false, FAffectations.get(), erreur), 0u);
  EXPECT_EQ(IdentDepuisNumero(FServeurs.get(), 0, false, FAffectations.get(), erreur), 0u);
  EXPECT_FALSE(erreur);
}

TEST_F(ConversionReferences, MandatoryZeroIsRecordedUnderTheOwnersParent) {
  TRef<IErreur> erreur;
  // The same zero with the flag set to true is a failure: the result is still 0, so only the error
  // tells the two cases apart.
  EXPECT_EQ(NumeroDepuisIdent(FServeurs.get(), 0, true, FAffectations.get(), erreur), 0u);
  ASSERT_TRUE(erreur);
  EXPECT_EQ(erreur->GetMessage(), "Erreur conversion déserialisation TXiAffectation");
  ASSERT_EQ(erreur->NombreResultats(), 1);
  EXPECT_EQ(erreur->GetResultats()[0]->GetMessage(),
            "Article inexistant TXiServeurDonnees - IDENT = 0");
}

TEST_F(ConversionReferences, FailuresOfOneRowGatherUnderOneParentInOrder) {
  TRef<IErreur> erreur;
  // The false flag excuses only a zero: 77 names a row that does not exist and is still an error.
  NumeroDepuisIdent(FServeurs.get(), 77, false, FAffectations.get(), erreur);
  // Passes the same erreur again, so this failure becomes the second child instead of replacing
  // the first. With no table to name, the message gives only the ident.
  NumeroDepuisIdent(nullptr, 5, false, FAffectations.get(), erreur);
  ASSERT_TRUE(erreur);
  ASSERT_EQ(erreur->NombreResultats(), 2);
  EXPECT_EQ(erreur->GetResultats()[0]->GetMessage(),
            "Article inexistant TXiServeurDonnees - IDENT = 77");
  EXPECT_EQ(erreur->GetResultats()[1]->GetMessage(), "Table inexistante - IDENT = 5");
}

TEST_F(ConversionReferences, WritingFailureAndObsoleteOwner) {
  TRef<IErreur> ecriture;
  EXPECT_EQ(IdentDepuisNumero(FServeurs.get(), 40, true, FAffectations.get(), ecriture), 0u);
  ASSERT_TRUE(ecriture);
  EXPECT_EQ(ecriture->GetMessage(), "Erreur conversion sérialisation TXiAffectation");
  EXPECT_EQ(ecriture->GetResultats()[0]->GetMessage(),
            "Article inexistant TXiServeurDonnees - Numero = 40");
  TRef<IErreur> lecture;
  // Without an owner there is no class name for a parent title, so the message says that the table
  // is obsolete.
  NumeroDepuisIdent(FServeurs.get(), 9, true, nullptr, lecture);
  ASSERT_TRUE(lecture);
  EXPECT_EQ(lecture->GetMessage(), "Table obsolète et supprimée");
}

TEST_F(ConversionReferences, DefaultReplacesAMissingRowWithoutError) {
  TRef<IErreur> erreur;
  // The last two arguments allow a default and give its value. The missing row 77 yields 5 and the
  // null table below yields 6, with no error even though the reference is mandatory.
  EXPECT_EQ(NumeroDepuisIdent(FServeurs.get(), 77, true, FAffectations.get(), erreur, true, 5), 5u);
  EXPECT_EQ(IdentDepuisNumero(nullptr, 3, true, FAffectations.get(), erreur, true, 6), 6u);
  EXPECT_FALSE(erreur);
}

TEST(ChainageErreurs, NullSourceLeavesTheVariableAsItWas) {
  TRef<IErreur> erreur;
  AjouterErreurResultat(nullptr, erreur, "titre");
  AjouterErreur(nullptr, erreur, "titre");
  EXPECT_FALSE(erreur);
}

TEST(ChainageErreurs, AnExistingParentIsNotFormattedAgain) {
  TRef<IErreur> erreur;
  // erreur is empty here, so the parent is created as "parent 1". The next call finds it and only
  // adds "deux"; its own format and argument 2 go unused.
  AjouterErreurFormat(Creer<TErreur>("un"), erreur, "parent %d", {1});
  AjouterErreurFormat(Creer<TErreur>("deux"), erreur, "parent %d", {2});
  ASSERT_TRUE(erreur);
  EXPECT_EQ(erreur->GetMessage(), "parent 1");
  ASSERT_EQ(erreur->NombreResultats(), 2);
  EXPECT_EQ(erreur->GetResultats()[1]->GetMessage(), "deux");
  TRef<IResultat> resultat;
  AjouterResultatFormat(Creer<TErreur>("trois"), resultat, "r%s", {"x"});
  ASSERT_TRUE(resultat);
  EXPECT_EQ(resultat->GetMessage(), "rx");
  EXPECT_TRUE(resultat->EstErreur());
}

TEST(ChainageErreurs, ASourceThatIsNoResultIsRefused) {
  TRef<IErreur> erreur;
  const TRef<IInterface> objet = Creer<TObjetInterfacable>();
  // An object that is not a result raises an exception, whereas a null source is ignored.
  EXPECT_THROW(AjouterErreurResultat(objet, erreur, "titre"), EIntfCastError);
}

}  // namespace
}  // namespace calvane
