/*
 * Takes serialisable objects through a binary stream and back, and shows that reading creates an
 * instance only of a class declared beforehand. The two note classes differ in just that: one is
 * declared with DeclarerMetaInfo, the other is not.
 */
#include <gtest/gtest.h>

#include "foundation/objet/ObjetSerialisable.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/FSTout.h"

namespace calvane {
namespace {

class TNoteEssai : public TObjetSerialisable {
  CALVANE_OBJET_SERIALISABLE(TNoteEssai, TObjetSerialisable)

 public:
  int32_t Valeur = 0;
  void Serialiser(IFormatter& AFormateur, const TCustomFormatSerialisation& AFormat) override {
    // The base part comes first, and Deserialiser must read in the same order, as each value is
    // taken from where the previous one ended.
    TObjetSerialisable::Serialiser(AFormateur, AFormat);
    AFormateur.EcrireInteger(Valeur);
  }
  void Deserialiser(IFormatter& AFormateur, const TCustomFormatSerialisation& AFormat) override {
    TObjetSerialisable::Deserialiser(AFormateur, AFormat);
    AFormateur.LireInteger(Valeur);
  }
};

// No test declares this class, and having a declared base class does not make it creatable.
class TNoteNonDeclaree : public TNoteEssai {
  CALVANE_OBJET_SERIALISABLE(TNoteNonDeclaree, TNoteEssai)
};

TEST(ObjetSerialisable, DeclaredClassComesBackWithItsFields) {
  TObjetSerialisable::DeclarerMetaInfo<TNoteEssai>();
  TMemoryStream flux;
  TBinaryFormatter formateur(flux);
  TRef<TNoteEssai> note = Creer<TNoteEssai>();
  note->Valeur = 17;
  formateur.EcrireObjet(static_cast<IFSTout*>(note.get()), TFSTout::Format());
  // Writing leaves the position at the end, so the stream is rewound before it is read.
  flux.SetPosition(0);
  std::unique_ptr<TNoteEssai> relue = formateur.LireInstance<TNoteEssai>(TFSTout::Format());
  ASSERT_TRUE(relue);
  EXPECT_EQ(relue->Valeur, 17);
}

TEST(ObjetSerialisable, WritingAnObjectDoesNotMakeItsClassCreatable) {
  TMemoryStream flux;
  TBinaryFormatter formateur(flux);
  TRef<TNoteNonDeclaree> note = Creer<TNoteNonDeclaree>();
  formateur.EcrireObjet(static_cast<IFSTout*>(note.get()), TFSTout::Format());
  flux.SetPosition(0);
  try {
    formateur.LireInstance<TNoteNonDeclaree>(TFSTout::Format());
    // Reached only if the read did not throw, which is the failure to report.
    ADD_FAILURE() << "created";
  } catch (const Exception& e) {
    EXPECT_EQ(dynamic_cast<const EReadError*>(&e), nullptr);  // a plain exception
    EXPECT_NE(e.Message().find("Pas d'instanciateur"), std::string::npos) << e.Message();
  }
}

}  // namespace
}  // namespace calvane
