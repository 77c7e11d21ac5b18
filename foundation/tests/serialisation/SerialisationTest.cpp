#include <gtest/gtest.h>

#include <thread>
#include <vector>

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
  void Serialiser(IFormatter&, const TCustomFormatSerialisation& aFormat) override {
    ++FEcritures;
    FFormat = &aFormat;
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
  EXPECT_EQ(objet->FFormat, &TFSTout::Format());
  // Objects without the interface, and no object, are skipped.
  auto simple = Creer<TObjetSimple>();
  Serialiser(TFSTout::Format(), simple.get(), formateur);
  Serialiser(TFSTout::Format(), nullptr, formateur);
}

TEST(Serialisation, StartUpDeclaresTheAllFieldsInterfaceOnce) {
  EnregistrerFSTout();
  EnregistrerFSTout();
  TVerrouMetaInfo verrou;
  TRef<IMetaInfo> metaInfo = TSingletonMetaInfo::GetMetaInfoParNom("IFSTout");
  ASSERT_TRUE(metaInfo);
  EXPECT_EQ(TSingletonMetaInfo::GetGuidMetaInfo(metaInfo.get()), IFSTout::IID);
}

constinit TSectionCritiqueGlobale GSection;

TEST(SectionCritiqueGlobale, IsCreatedOnFirstUseAndDeletedAfterFinalisation) {
  constexpr uint32_t kInitialise = 1u << 30, kFinalisation = 1u << 31;
  EXPECT_EQ(GSection.Etat(), 0u);
  GSection.Entrer();
  GSection.Entrer();  // re-entrant
  EXPECT_EQ(GSection.Etat(), kInitialise | 2);
  GSection.Finaliser();
  EXPECT_EQ(GSection.Etat(), kFinalisation | kInitialise | 2);  // still in use
  GSection.Sortir();
  EXPECT_EQ(GSection.Etat(), kFinalisation | kInitialise | 1);
  GSection.Sortir();
  EXPECT_EQ(GSection.Etat(), kFinalisation);  // the last exit deleted it
  // A later use makes it again.
  GSection.Entrer();
  EXPECT_EQ(GSection.Etat(), kFinalisation | kInitialise | 1);
  GSection.Sortir();
  EXPECT_EQ(GSection.Etat(), kFinalisation);
}

TEST(SectionCritiqueGlobale, ExcludesOtherThreads) {
  static TSectionCritiqueGlobale section;
  int compteur = 0;
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([&] {
      for (int i = 0; i < 10000; ++i) {
        section.Entrer();
        int lu = compteur;
        compteur = lu + 1;
        section.Sortir();
      }
    });
  for (auto& t : threads) t.join();
  EXPECT_EQ(compteur, 40000);
  section.Finaliser();
  EXPECT_EQ(section.Etat(), 1u << 31);  // nobody inside: deleted at once
}

}  // namespace
}  // namespace calvane
