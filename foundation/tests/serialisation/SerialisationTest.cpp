/*
 * Checks that the all-fields format passes an object on to its own Serialiser and Deserialiser
 * when it has the IFSTout interface, and passes over it otherwise. A second test looks up the
 * interface's meta-information by name after registration.
 */
#include <gtest/gtest.h>

#include "foundation/serialisation/FSTout.h"
#include "foundation/objet/ListeMetaInfo.h"
#include "foundation/objet/ObjetInterfacable.h"
#include "foundation/serialisation/Serialisation.h"

namespace calvane {
namespace {

// The formats under test never touch the formatter: any reference will do.
IFormatter& FormateurFictif() {
  static char octet;
  return *reinterpret_cast<IFormatter*>(&octet);
}

class TObjetTout : public TObjetInterfacable, public virtual IFSTout {
  CALVANE_CLASSE(TObjetTout, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IFSTout)
 public:
  void Serialiser(IFormatter&, const TCustomFormatSerialisation& AFormat) override {
    // Only counts the call and notes the format, so the test can tell that the object was reached
    // once and with which format.
    ++FEcritures;
    FFormat = &AFormat;
  }
  void Deserialiser(IFormatter&, const TCustomFormatSerialisation&) override { ++FLectures; }
  int FEcritures = 0, FLectures = 0;
  const TCustomFormatSerialisation* FFormat = nullptr;
};

class TObjetSimple : public TObjetInterfacable {
  CALVANE_CLASSE(TObjetSimple, TObjetInterfacable)
};

TEST(Serialisation, AllFieldsFormatHandsObjectsToTheirOwnOperations) {
  IFormatter& formateur = FormateurFictif();
  auto objet = Creer<TObjetTout>();
  Serialiser(TFSTout::Format(), objet.get(), formateur);
  Deserialiser(TFSTout::Format(), objet.get(), formateur);
  EXPECT_EQ(objet->FEcritures, 1);
  EXPECT_EQ(objet->FLectures, 1);
  // Same address, so the object received the shared format itself and not a copy.
  EXPECT_EQ(objet->FFormat, &TFSTout::Format());
  // Objects without the interface, and no object, are skipped.
  auto simple = Creer<TObjetSimple>();
  Serialiser(TFSTout::Format(), simple.get(), formateur);
  Serialiser(TFSTout::Format(), nullptr, formateur);
}

TEST(Serialisation, StartUpDeclaresTheAllFieldsInterfaceOnce) {
  // Registering twice must be harmless, and the lookup below must still find the interface under
  // its identifier.
  EnregistrerFSTout();
  EnregistrerFSTout();
  // Declared before the reference, so the lock is held during the lookup and released after
  // metaInfo is gone.
  TVerrouMetaInfo verrou;
  TRef<IMetaInfo> metaInfo = TSingletonMetaInfo::GetMetaInfoParNom("IFSTout");
  ASSERT_TRUE(metaInfo);
  EXPECT_EQ(TSingletonMetaInfo::GetGuidMetaInfo(metaInfo.get()), IFSTout::IID);
}

}  // namespace
}  // namespace calvane
