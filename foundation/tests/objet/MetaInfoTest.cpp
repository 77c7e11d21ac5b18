/*
 * Exercises a registry of type descriptions that are found by GUID, by name or by class. Most
 * tests use a local TListeMetaInfo, so no entry passes from one to the next. A class description
 * leads to those of its parents, and an extension attached to a description answers interface
 * queries made on it. The last test works on the process-wide TSingletonMetaInfo in a child
 * process, and checks that another thread can take the section while finalisation destroys an
 * extension.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <thread>

#include "foundation/objet/Instanciateur.h"
#include "foundation/objet/ListeMetaInfo.h"

namespace calvane {
namespace {

class TParentEssai : public TObjetInterfacable {
  CALVANE_CLASSE(TParentEssai, TObjetInterfacable)
};
class TEnfantEssai : public TParentEssai {
  CALVANE_CLASSE(TEnfantEssai, TParentEssai)
};

const TGUID GCardinal = TGUID::Depuis("{6D5A0C61-0000-4000-8000-000000000001}");

TEST(ListeMetaInfo, DataTypeIsFoundByAnyOfItsNamesInAnyCase) {
  TListeMetaInfo liste;
  TRef<IMetaInfo> cardinal = liste.GetMetaInfo(GCardinal, "CARDINAL", {"LONGWORD", "UINT32"});
  EXPECT_EQ(liste.GetMetaInfoParNom("uint32"), cardinal);
  EXPECT_EQ(liste.GetMetaInfoParNom("Cardinal"), cardinal);
  // The GUID decides: a known one returns the existing entry, and the new name is not added to it,
  // as the next check shows.
  EXPECT_EQ(liste.GetMetaInfo(GCardinal, "AUTRE"), cardinal);
  EXPECT_FALSE(liste.GetMetaInfoParNom("AUTRE"));
  EXPECT_EQ(liste.GetGuidMetaInfo(cardinal.get()), GCardinal);
}

TEST(ListeMetaInfo, TwoTypesUnderOneNameAreAmbiguous) {
  TListeMetaInfo liste;
  liste.GetMetaInfo(TGUID::Depuis("{00000000-0000-0000-0000-0000000000A1}"), "DOUBLE");
  liste.GetMetaInfo(TGUID::Depuis("{00000000-0000-0000-0000-0000000000A2}"), "double");
  // The two names differ only in case but belong to different GUIDs, so the lookup answers null
  // instead of choosing one.
  EXPECT_FALSE(liste.GetMetaInfoParNom("DOUBLE"));
}

TEST(ListeMetaInfo, ClassMetaInfoBringsItsAncestors) {
  TListeMetaInfo liste;
  EXPECT_FALSE(liste.GetMetaInfoParNom("TEnfantEssai"));
  // Asking for the class is what registers it: the same name found nothing just before, and is
  // found afterwards in any case.
  TRef<IMetaInfoClasse> enfant = liste.GetMetaInfoClasse(&TEnfantEssai::ClasseStatique());
  ASSERT_TRUE(enfant);
  EXPECT_EQ(enfant->GetNom(), "TENFANTESSAI");
  EXPECT_EQ(enfant->GetClasse(), &TEnfantEssai::ClasseStatique());
  TRef<IMetaInfoClasse> parent = enfant->GetMetaInfoParent();
  ASSERT_TRUE(parent);
  EXPECT_EQ(parent->GetClasse(), &TParentEssai::ClasseStatique());
  EXPECT_EQ(parent->GetMetaInfoParent()->GetClasse(), &TObjetInterfacable::ClasseStatique());
  // The chain ends at TObjetInterfacable, whose own parent is null.
  EXPECT_FALSE(parent->GetMetaInfoParent()->GetMetaInfoParent());
  EXPECT_EQ(liste.GetMetaInfoParNom("tenfantessai"), Interroger<IMetaInfo>(enfant));
  EXPECT_EQ(liste.GetMetaInfoClasse(&TEnfantEssai::ClasseStatique()), enfant);
}

TEST(ListeMetaInfo, ClassGetsOneNewGuidThatStays) {
  TListeMetaInfo liste;
  TRef<IMetaInfo> meta =
      Interroger<IMetaInfo>(liste.GetMetaInfoClasse(&TParentEssai::ClasseStatique()));
  // No GUID is supplied for the class, so the registry provides one; a second request must return
  // that same value.
  TGUID premier = liste.GetGuidMetaInfo(meta.get());
  EXPECT_FALSE(premier.EstNul());
  EXPECT_EQ(liste.GetGuidMetaInfo(meta.get()), premier);
}

TEST(ListeMetaInfo, UnknownNameAddsNothing) {
  TListeMetaInfo liste;
  EXPECT_FALSE(liste.GetMetaInfoParNom("INCONNU"));
  liste.GetMetaInfo(TGUID::Depuis("{00000000-0000-0000-0000-0000000000B1}"), "INCONNU");
  EXPECT_TRUE(liste.GetMetaInfoParNom("INCONNU"));
}

TEST(ListeMetaInfo, InstantiatorAttachedAsExtensionCreatesTheClass) {
  TListeMetaInfo liste;
  TRef<IMetaInfoClasse> meta = liste.GetMetaInfoClasse(&TEnfantEssai::ClasseStatique());
  TRef<TInstanciateurObjet<TEnfantEssai>> instanciateur =
      Creer<TInstanciateurObjet<TEnfantEssai>>();
  ASSERT_TRUE(meta->AjouterExtension(IInstanciateur::IID, instanciateur.get()));
  // A second extension under the same IID is refused, even though it is a different object.
  EXPECT_FALSE(meta->AjouterExtension(IInstanciateur::IID,
                                      Creer<TInstanciateurObjet<TEnfantEssai>>().get()));
  // The query starts from the description found by name and reaches the instantiator through its
  // extensions.
  TRef<IInstanciateur> trouve = Interroger<IInstanciateur>(liste.GetMetaInfoParNom("TENFANTESSAI"));
  ASSERT_TRUE(trouve);
  TRef<IInterface> objet = trouve->InstancierInterface();
  ASSERT_TRUE(objet);
  // A query of the extension for the container's interfaces answers the container.
  EXPECT_EQ(Interroger<IMetaInfo>(trouve), Interroger<IMetaInfo>(meta));
}

// An extension whose going needs another thread to take the meta-information section, as any
// code outside the registry may: its destructor waits for that thread (bounded, to fail
// instead of hanging).
struct IEssaiFinMetaInfo : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{6D5A0C61-0000-4000-8000-0000000000F1}");
};

// Shared by the extension's destructor, the thread it starts and the test body, so it must outlive
// all use by the first two.
struct TPassageSection {
  std::mutex Verrou;
  std::condition_variable Passe;
  // Set under Verrou once the other thread holds the section. As the wait tests it, a notification
  // sent before the wait begins is not lost.
  bool Passee = false;
  // Result of the bounded wait: it stays false if the section could not be taken in time or if the
  // destructor never ran.
  bool Attendue = false;
  // Kept outside the extension so that it can be joined after the destructor returns; destroying a
  // joinable std::thread would end the process.
  std::thread Autre;
};

class TExtensionFinMetaInfo : public TObjetInterfacable, public virtual IEssaiFinMetaInfo {
  CALVANE_CLASSE(TExtensionFinMetaInfo, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IEssaiFinMetaInfo)

 public:
  explicit TExtensionFinMetaInfo(TPassageSection& APassage) : FPassage(APassage) {}
  ~TExtensionFinMetaInfo() override {
    // Captures the address of the passage and not this, because after a timeout the thread may
    // still run when the extension is gone.
    FPassage.Autre = std::thread([passage = &FPassage] {
      // Blocks here for as long as the finalising thread keeps the section, which leaves Passee
      // false and lets the wait expire.
      TVerrouMetaInfo verrou;
      std::lock_guard garde(passage->Verrou);
      passage->Passee = true;
      passage->Passe.notify_all();
    });
    std::unique_lock garde(FPassage.Verrou);
    FPassage.Attendue = FPassage.Passe.wait_for(garde, std::chrono::seconds(10),
                                                [this] { return FPassage.Passee; });
  }

 private:
  TPassageSection& FPassage;
};

// The inner block gives up both the section and the local reference before Finaliser runs. A
// section still held there would stop the other thread, and a reference still held would keep the
// description, and its extension with it, alive.
TEST(ListeMetaInfoDeathTest, FinalisingReleasesTheSectionBeforeTheMetaInformationGoes) {
  // The child's exit code carries the result: 0 when the thread got the section during the wait, 1
  // when it did not, 2 when the extension could not be attached.
  EXPECT_EXIT(
      {
        TPassageSection passage;
        {
          TVerrouMetaInfo verrou;
          TRef<IInterfaceExtensible> meta = Interroger<IInterfaceExtensible>(
              TSingletonMetaInfo::GetMetaInfo(IEssaiFinMetaInfo::IID, "IEssaiFinMetaInfo"));
          if (!meta || !meta->AjouterExtension(IEssaiFinMetaInfo::IID,
                                               Creer<TExtensionFinMetaInfo>(passage).get()))
            std::_Exit(2);
        }
        TSingletonMetaInfo::Finaliser();
        if (passage.Autre.joinable()) passage.Autre.join();
        std::_Exit(passage.Attendue ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace calvane
