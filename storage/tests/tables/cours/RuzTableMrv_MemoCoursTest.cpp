/*
 * Checks how course memos are read from and written to a stored block, above all their link to a
 * course. One test sends blocks through LireBloc and, when the course is known, expects EcrireBloc
 * to return the same bytes. The other calls the table's conversion directly, to see both the
 * stored record and the error it raises.
 */
#include <gtest/gtest.h>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/tests/OctetsEssai.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/cours/RuzTableMrv_MemoCours.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

using essai::Messages;
using essai::TBaseEtImage;

const Octets kArTiMemoCours{'A', 'r', 'T', 'i'};

TBaseEtImage ImageMemosCours(const TypeVersion& AVersion, uint8_t AProduit = PQS_CALVANE) {
  return TBaseEtImage(AVersion, AProduit, {InstanciateurTableMrv("MEMOCOURS")});
}

// Ident, label, course, weeks 3 and 4 with FEmpty.
Octets LigneMemoCours(uint32_t AIdentCours) {
  // Week w is bit w % 8 of byte w / 8, so 0x18 in the first byte sets bits 3 and 4.
  return Entier(0x0C) + Chaine("Sortie") + Entier(static_cast<int32_t>(AIdentCours)) +
         Octets{0x18, 0, 0, 0, 0, 0, 0, 0};
}


// The course is optional when reading.
TEST(MemosCoursStockes, CoursFacultatifALaLecture) {
  // Ident 7 exists and becomes number 1; 0 means no course and is silent; 99 is unknown, so the
  // memo is kept with course 0 and an error is returned.
  const struct {
    uint32_t IdentCours;
    uint32_t Numero;
    bool Erreur;
  } cas[] = {{7, 1, false}, {0, 0, false}, {99, 0, true}};
  for (const auto& un : cas) {
    TBaseEtImage image = ImageMemosCours({24, 0, 0, 0});
    image.Base->RemplirReferencesCours();
    auto& cours = *image.Base->Cours;
    // The next article created takes Ident 7, the one the first case refers to.
    cours.SetDernierIdent(6);
    ASSERT_EQ(cours.Creer(cours.NouvelArticle()), 1u);
    const Octets bloc = Entier(0x0C) + Entier(1) + kArTiMemoCours + LigneMemoCours(un.IdentCours);
    const TRef<IErreur> erreur = image.LireBloc("MEMOCOURS", std::string(Vue(bloc)));
    EXPECT_EQ(static_cast<bool>(erreur), un.Erreur) << un.IdentCours << Messages(erreur);
    auto& memos = image.Base->Table<TXiMemoCours>();
    ASSERT_EQ(memos.NombreArticles(), 1u);
    const TypeMemoCours& memo = memos.Donnees(memos.NumeroDIdent(0x0C));
    EXPECT_EQ(memo.NumeroCours, un.Numero);
    EXPECT_EQ(memo.Libelle, "Sortie");
    EXPECT_TRUE(memo.Domaine.Contient(4));
    EXPECT_FALSE(memo.Domaine.Contient(5));
    // Only a resolved course can give back the original block, since an unknown Ident is not kept
    // in the memo.
    if (un.Numero != 0) {
      EXPECT_EQ(memos.MemosDeCours(1), std::vector<uint32_t>{memos.NumeroDIdent(0x0C)});
      const std::string ecrit = image.EcrireBloc("MEMOCOURS");
      EXPECT_EQ(Octets(ecrit.begin(), ecrit.end()), bloc);
    }
  }
}

// A memo without course is written with course 0 and reported.
TEST(MemosCoursStockes, SansCoursALEcriture) {
  TBaseEtImage image = ImageMemosCours({24, 0, 0, 0});
  auto* table = dynamic_cast<TRuzMemoCours*>(image.Ruz->GetRuzDonneeParNom("MEMOCOURS"));
  ASSERT_NE(table, nullptr);
  TypeMemoCours memo;
  memo.Ident = 0x0C;
  memo.Libelle = "Sortie";
  TypeRuzMemoCours ruz;
  // Starts from a non-zero value, so the 0 expected below proves that the conversion overwrites
  // the field.
  ruz.IdentCours = 55;
  TRef<IErreur> erreur;
  table->ConvertirVersRuz(memo, ruz, TRuzXiMrv::kModeLecture, 0, erreur);
  EXPECT_EQ(ruz.IdentCours, 0u);
  EXPECT_NE(Messages(erreur).find("Erreur conversion sérialisation"), std::string::npos)
      << Messages(erreur);
}

}  // namespace
}  // namespace calvane
