/*
 * Checks typed parameters, each a name, a release flag and a value, as they are written to a
 * stream, read back, assigned to one another and looked up by name in a dictionary. Writing and
 * reading go through a TBinaryFormatter over a memory stream. The read-back test calls
 * EnregistrerParametres first, because an object is created from the class name found in the
 * stream. The dictionary tests share a fixture that fills a new dictionary before each of them.
 */
#include <gtest/gtest.h>

#include "foundation/erreurs/ExceptionLectureFichier.h"
#include "foundation/parametres/DictionnaireParametres.h"
#include "foundation/parametres/Parametre.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/tests/OctetsEssai.h"

namespace calvane {
namespace {

TEST(Parametre, CardinalWrittenWholeAndValueOnly) {
  TRef<IParametreCardinal> p = CreerParametreCardinal(7, "A");
  TMemoryStream flux;
  TBinaryFormatter f(flux);
  f.EcrireObjet(p.get(), TFSTout::Format());
  const Octets nom = Chaine("TPARAMETRECARDINAL");
  // After the class name come the name (length 1, then 'A'), one byte for the clear flag, and 7 on
  // four bytes.
  EXPECT_EQ(Contenu(flux), (nom + Octets{1, 0, 0, 0, 0x41, 0x00, 7, 0, 0, 0}));

  TMemoryStream valeur;
  TBinaryFormatter fv(valeur);
  // The TFSElements format leaves out the class name, the parameter's name and the flag: 4 bytes
  // remain.
  Serialiser(TFSElements::Format(), p.get(), fv);
  EXPECT_EQ(Contenu(valeur), (Octets{7, 0, 0, 0}));
}

TEST(Parametre, ReadBackThroughItsClassName) {
  EnregistrerParametres();
  TRef<IParametreString> p = CreerParametreString("valeur", "ANom");
  p->SetLibererValeur(true);
  TMemoryStream flux;
  TBinaryFormatter f(flux);
  f.EcrireObjet(p.get(), TFSTout::Format());
  // Reading starts where the stream stands, which is its end after the write.
  flux.Seek(0, TypeOrigineFlux::Debut);
  TRef<IParametreString> lu = Interroger<IParametreString>(f.LireObjet(TFSTout::Format()));
  ASSERT_TRUE(lu);
  EXPECT_EQ(lu->GetNom(), "ANom");
  EXPECT_TRUE(lu->GetLibererValeur());
  EXPECT_EQ(lu->GetValeur(), "valeur");
}

TEST(Parametre, AssignCopiesNameFlagAndValueOfTheSameKindOnly) {
  TRef<IParametreInteger> source = CreerParametreInteger(-4, "ASource");
  source->SetLibererValeur(true);
  TRef<IParametreInteger> cible = CreerParametreInteger(0, "");
  cible->Assigner(source.get());
  EXPECT_EQ(cible->GetNom(), "ASource");
  EXPECT_TRUE(cible->GetLibererValeur());
  EXPECT_EQ(cible->GetValeur(), -4);
  TRef<IParametreCardinal> autre = CreerParametreCardinal(0, "");
  // The kinds must match: the Integer -4 is refused by a Cardinal parameter, not converted.
  EXPECT_THROW(autre->Assigner(source.get()), EIntfCastError);
}

TEST(Parametre, ClassAndDataTypeMetaInformationPointAtEachOther) {
  EnregistrerParametres();
  // The meta-information singleton is consulted under this lock, held here until the test ends.
  TVerrouMetaInfo verrou;
  TRef<IMetaInfoClasse> classe =
      TSingletonMetaInfo::GetMetaInfoClasse(&TParametreReal::ClasseStatique());
  TRef<IAvecMetaInfoTypeDonnee> versType = Interroger<IAvecMetaInfoTypeDonnee>(classe);
  ASSERT_TRUE(versType);
  EXPECT_EQ(versType->GetMetaInfoTypeDonnee(), TMethodesReal::DeclarerMetaInfo());
  TRef<IAvecClasseParametre> versClasse =
      Interroger<IAvecClasseParametre>(TMethodesReal::DeclarerMetaInfo());
  ASSERT_TRUE(versClasse);
  EXPECT_EQ(versClasse->GetClasseParametre(), classe);
}

class DictionnaireDeParametres : public ::testing::Test {
 protected:
  void SetUp() override {
    FDictionnaire.Ajouter(CreerParametreString("texte", "AChaine"));
    FDictionnaire.Ajouter(CreerParametreCardinal(12, "ADuree"));
    FDictionnaire.Ajouter(CreerParametreByteArray({1, 2}, "AOctets"));
  }
  TDictionnaireParametres FDictionnaire;
};

TEST_F(DictionnaireDeParametres, TypedAccessByExactName) {
  EXPECT_EQ(FDictionnaire.GetCardinal("ADuree"), 12u);
  EXPECT_EQ(FDictionnaire.GetString("AChaine"), "texte");
  EXPECT_EQ(FDictionnaire.GetByteArray("AOctets"), (std::vector<uint8_t>{1, 2}));
  // The case counts, and a name that is not found gives an empty reference where the typed getters
  // raise.
  EXPECT_FALSE(FDictionnaire.GetParametre("aduree"));
}

TEST_F(DictionnaireDeParametres, AbsentNameRaisesOrAnswersFalse) {
  std::string valeur = "inchangee";
  EXPECT_FALSE(FDictionnaire.TryGetString("AAbsent", valeur));
  EXPECT_EQ(valeur, "inchangee");
  try {
    FDictionnaire.GetCardinal("AAbsent");
    // Reached only if GetCardinal returned; without it a missing exception would let the test
    // pass.
    FAIL();
  } catch (EExceptionLectureFichier& e) {
    EXPECT_EQ(e.Message(), "Nom de paramètres inconnu");
    ASSERT_TRUE(e.GetResultat());
    EXPECT_TRUE(e.GetResultat()->EstErreur());
  }
  // The name exists but holds a Cardinal, so the error is the cast and not the unknown name.
  EXPECT_THROW(FDictionnaire.GetInteger("ADuree"), EIntfCastError);
}

}  // namespace
}  // namespace calvane
