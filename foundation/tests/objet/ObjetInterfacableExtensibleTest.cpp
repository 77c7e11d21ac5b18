/*
 * Exercises an object that gains interfaces at run time, through extensions registered under a
 * GUID. TFacette serves as the extension: it answers IFacette with the number given at
 * construction and reports its own destruction through a flag, so a test can tell which extension
 * was kept and how long it lived.
 */
#include <gtest/gtest.h>

#include "foundation/objet/ObjetInterfacableExtensible.h"

namespace calvane {
namespace {

struct IFacette : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{0FACE77E-0000-4000-8000-000000000001}");
  virtual int Numero() = 0;
};

class TFacette : public TObjetInterfacable, public virtual IFacette {
  CALVANE_CLASSE(TFacette, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IFacette)

 public:
  TFacette(int ANumero, bool* ADetruite) : FNumero(ANumero), FDetruite(ADetruite) {}
  ~TFacette() override {
    if (FDetruite) *FDetruite = true;
  }
  int Numero() override { return FNumero; }

 private:
  int FNumero;
  // May be null, and then nothing is reported; otherwise the flag must outlive the object, as the
  // destructor writes to it.
  bool* FDetruite;
};

TEST(ObjetInterfacableExtensible, RefusesAGuidTheExtensionDoesNotImplement) {
  TRef<TObjetInterfacableExtensible> objet = Creer<TObjetInterfacableExtensible>();
  TRef<TFacette> facette = Creer<TFacette>(1, nullptr);
  EXPECT_FALSE(objet->AjouterExtension(IInterfaceExtensible::IID, facette.get()));
  EXPECT_FALSE(Interroger<IFacette>(objet));
}

TEST(ObjetInterfacableExtensible, FirstExtensionUnderAGuidStays) {
  TRef<TObjetInterfacableExtensible> objet = Creer<TObjetInterfacableExtensible>();
  TRef<TFacette> premiere = Creer<TFacette>(1, nullptr);
  TRef<TFacette> seconde = Creer<TFacette>(2, nullptr);
  EXPECT_TRUE(objet->AjouterExtension(IFacette::IID, premiere.get()));
  // The refused call must also leave the registration as it was: the query below has to give 1,
  // not 2.
  EXPECT_FALSE(objet->AjouterExtension(IFacette::IID, seconde.get()));
  EXPECT_EQ(Interroger<IFacette>(objet)->Numero(), 1);
  // Queries of the extension go to the container.
  EXPECT_TRUE(Interroger<IInterfaceExtensible>(premiere));
}

TEST(ObjetInterfacableExtensible, ContainerTakesItsExtensionsAlong) {
  bool detruite = false;
  TRef<TObjetInterfacableExtensible> objet = Creer<TObjetInterfacableExtensible>();
  {
    TRef<TFacette> facette = Creer<TFacette>(7, &detruite);
    // The local reference ends with this block, so from there on the container alone keeps the
    // extension alive.
    ASSERT_TRUE(objet->AjouterExtension(IFacette::IID, facette.get()));
  }
  EXPECT_FALSE(detruite);
  objet.Reset();
  EXPECT_TRUE(detruite);
}

}  // namespace
}  // namespace calvane
