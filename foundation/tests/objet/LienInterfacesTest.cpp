/*
 * Checks that two links of one group, fetched by GUID, reach each other's interface until one of
 * them is released.
 */
#include <gtest/gtest.h>

#include "foundation/erreurs/Erreur.h"
#include "foundation/objet/LienInterfaces.h"

namespace calvane {
namespace {

const TGUID kGuidPremierLien = TGUID::Depuis("{0C6F3A21-52D4-4B8E-9E17-3A5B7C9D1E01}");
const TGUID kGuidSecondLien = TGUID::Depuis("{0C6F3A21-52D4-4B8E-9E17-3A5B7C9D1E02}");

TEST(LienInterfaces, EachLinkReachesTheOthersInterfaceUntilThatLinkGoes) {
  // These two references keep the objects alive for the whole test, since the links hold them
  // uncounted.
  const TRef<IInterface> premier = Interroger<IInterface>(Creer<TErreur>("premier"));
  const TRef<IInterface> second = Interroger<IInterface>(Creer<TErreur>("second"));
  // A plain pointer, valid only while a link remains, so the group is not used after the last
  // Reset.
  TReferencementMutuelDInterfaces* groupe = TReferencementMutuelDInterfaces::Nouveau();
  TRef<ILienInterfaces> lienPremier = groupe->GetLienInterfaces(kGuidPremierLien);
  TRef<ILienInterfaces> lienSecond = groupe->GetLienInterfaces(kGuidSecondLien);
  EXPECT_EQ(groupe->GetLienInterfaces(kGuidPremierLien), lienPremier);
  lienPremier->SetInterface(premier.get());
  // Fills the second link from the first: lienSecond then answers this interface without a
  // SetInterface call of its own.
  lienPremier->SetInterfaceLiee(kGuidSecondLien, second.get());
  EXPECT_EQ(lienSecond->GetInterface(), second);
  EXPECT_EQ(lienSecond->GetInterfaceLiee(kGuidPremierLien), premier);
  // The links do not count what they keep.
  EXPECT_EQ(lienPremier->GetInterface().get(), premier.get());
  lienSecond.Reset();
  EXPECT_EQ(lienPremier->GetInterfaceLiee(kGuidSecondLien), nullptr);
  EXPECT_FALSE(groupe->EstVide());
  // The last link frees the group (the sanitizers see a leak or a double free).
  lienPremier.Reset();
}

}  // namespace
}  // namespace calvane
