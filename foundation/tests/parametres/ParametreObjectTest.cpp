/*
 * Checks who frees the object a TParametreObject holds, and how TMethodesObject orders object
 * pointers. The held objects add one to an int of the test when they are destroyed, so each test
 * reads ownership off that counter after replacing, copying or dropping a parameter. The release
 * flag decides the outcome: set, the parameter frees what it held; clear, the object outlives it.
 * The comparison test uses made-up addresses with no object behind them.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "foundation/parametres/ParametreObject.h"

namespace calvane {
namespace {

// Counts its destructions in the counter it is given.
class TObjetCompteParametreObject : public TObjetInterfacable {
 public:
  explicit TObjetCompteParametreObject(int& ADetruits) : FDetruits(ADetruits) {}
  ~TObjetCompteParametreObject() override { ++FDetruits; }

 private:
  // A reference, so the counter must outlive the object: the tests declare it ahead of the
  // parameters that free the objects.
  int& FDetruits;
};

// release() gives up ownership, so whoever receives the raw pointer has to see to its destruction.
TObjetInterfacable* NouvelObjetCompte(int& ADetruits) {
  return CreerPossede<TObjetCompteParametreObject>(ADetruits).release();
}

TEST(ParametreObject, UnNouvelObjetLibereLAncienSelonLeDrapeau) {
  int detruits = 0;
  TRef<TParametreObject> parametre = Creer<TParametreObject>();
  parametre->SetLibererValeur(true);
  parametre->SetValeur(NouvelObjetCompte(detruits));
  parametre->SetValeur(NouvelObjetCompte(detruits));
  EXPECT_EQ(detruits, 1) << "flag set: the replaced object is freed";

  int gardes = 0;
  TObjetInterfacable* garde = NouvelObjetCompte(gardes);
  TRef<TParametreObject> sansDrapeau = Creer<TParametreObject>();
  sansDrapeau->SetValeur(garde);
  // The flag was not set on this parameter, so neither the replacement by null nor the Reset that
  // follows destroys garde, and the test deletes it itself.
  sansDrapeau->SetValeur(nullptr);
  sansDrapeau.Reset();
  EXPECT_EQ(gardes, 0) << "flag clear: the object stays alive";
  delete garde;
  EXPECT_EQ(gardes, 1);

  parametre.Reset();
  EXPECT_EQ(detruits, 2) << "the destructor frees the object held under the flag";
}

TEST(ParametreObject, UneCopiePartageLObjetLibereUneSeuleFois) {
  int detruits = 0;
  TRef<TParametreObject> source = Creer<TParametreObject>();
  source->SetNom("Source");
  source->SetLibererValeur(true);
  TObjetInterfacable* objet = NouvelObjetCompte(detruits);
  source->SetValeur(objet);

  int anciens = 0;
  TRef<TParametreObject> copie = Creer<TParametreObject>();
  copie->SetLibererValeur(false);
  copie->SetValeur(NouvelObjetCompte(anciens));
  // copie starts with the flag clear: if the value were replaced before the flag arrived, the old
  // object would survive and anciens would stay 0.
  copie->Assigner(source.get());
  EXPECT_EQ(anciens, 1) << "the flag copied first frees the object held before";
  EXPECT_EQ(copie->GetNom(), "Source");
  EXPECT_TRUE(copie->GetLibererValeur());
  EXPECT_EQ(copie->GetValeur(), objet) << "shared, not cloned";

  // Both parameters now carry the flag and the same pointer, so the count must stay 0 at the first
  // Reset and reach 1 at the second.
  source.Reset();
  EXPECT_EQ(detruits, 0) << "the copy still holds it";
  copie.Reset();
  EXPECT_EQ(detruits, 1);
}

TEST(MethodesObject, ComparentLesAdressesEntieres) {
  // Equal low 32 bits: only the whole address tells them apart.
  auto* bas = reinterpret_cast<TObjetInterfacable*>(uintptr_t{0x1'0000'0010});
  // A comparison through a difference cut to 32 bits would find 0 here, since both low halves are
  // 0x10.
  auto* haut = reinterpret_cast<TObjetInterfacable*>(uintptr_t{0x2'0000'0010});
  struct Cas {
    TObjetInterfacable* Premier;
    TObjetInterfacable* Second;
    int32_t Mode;
    int32_t Attendu;
  };
  // Mode 1 reverses the answers of mode 0, and null sorts before an address in mode 0.
  const Cas cas[] = {
      {bas, haut, 0, -1}, {haut, bas, 0, 1},  {bas, bas, 0, 0},
      {bas, haut, 1, 1},  {haut, bas, 1, -1}, {nullptr, bas, 0, -1},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(TMethodesObject::Comparer(c.Premier, c.Second, c.Mode, nullptr), c.Attendu)
        << c.Premier << " " << c.Second << " mode " << c.Mode;
}

}  // namespace
}  // namespace calvane
