/*
 * Reads forecast alignments and their subject participations from hand-built blocks, checks that
 * stored Idents become article numbers, and writes the tables again to compare the bytes. Both
 * tables belong to one image because a participation refers to an alignment.
 * RemplirReferencesCours has to run before a block is read, as it supplies the subjects that the
 * rows refer to.
 */
#include <gtest/gtest.h>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/tests/OctetsEssai.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/previsionnel/RuzTableMrv_AlignementMatierePrevisionnel.h"
#include "storage/tables/previsionnel/RuzTableMrv_AlignementPrevisionnel.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

using essai::Messages;
using essai::TBaseEtImage;

// Marker bytes placed before the row, after a header made of the highest Ident and the row count.
const Octets kArTiAlignementPrevisionnel{'A', 'r', 'T', 'i'};

TBaseEtImage ImageAlignementsPrevisionnels() {
  return TBaseEtImage({24, 0, 0, 0}, PQS_CALVANE,
                      {InstanciateurTableMrv("ALIGNEMENTPREVISIONNEL"),
                       InstanciateurTableMrv("ALIGNEMENTMATIEREPREVISIONNEL")});
}

// Subjects 101 and 102 at numbers 1 and 2.
TEST(AlignementsPrevisionnelsStockes, MatiereObligatoire) {
  // Ident 102 resolves to number 2. Ident 0 and the unknown 999 both give an error and number 0,
  // so a missing subject is not accepted as an empty reference.
  const struct {
    uint32_t IdentMatiere;
    uint32_t Numero;
    bool Erreur;
  } cas[] = {{102, 2, false}, {0, 0, true}, {999, 0, true}};
  for (const auto& un : cas) {
    // A new base for each case, since all three rows use Ident 0x21 and a row left by one case
    // would be found by the next.
    TBaseEtImage image = ImageAlignementsPrevisionnels();
    image.Base->RemplirReferencesCours();
    // The last four bytes are the colour, lowest byte first: 10 20 30 00 reads as 0x302010.
    const Octets ligne = Entier(0x21) + Entier(static_cast<int32_t>(un.IdentMatiere)) +
                         Octets{0x10, 0x20, 0x30, 0x00};
    const Octets bloc = Entier(0x21) + Entier(1) + kArTiAlignementPrevisionnel + ligne;
    const TRef<IErreur> erreur = image.LireBloc("ALIGNEMENTPREVISIONNEL", std::string(Vue(bloc)));
    EXPECT_EQ(static_cast<bool>(erreur), un.Erreur) << Messages(erreur);
    auto& alignements = image.Base->Table<TXiAlignementPrevisionnel>();
    const uint32_t numero = alignements.NumeroDIdent(0x21);
    if (numero == 0) continue;  // a row the table refuses without its subject
    EXPECT_EQ(alignements.Donnees(numero).NumeroMatiere, un.Numero);
    EXPECT_EQ(alignements.Donnees(numero).Couleur, 0x302010);
    // Only a resolved row can give its own bytes back: with subject number 0 in memory, the Ident
    // 999 is no longer known.
    if (!un.Erreur) {
      const std::string ecrit = image.EcrireBloc("ALIGNEMENTPREVISIONNEL");
      EXPECT_EQ(Octets(ecrit.begin(), ecrit.end()), bloc);
    }
  }
}

// The subject and the alignment of each participation, both required.
TEST(AlignementsPrevisionnelsStockes, ParticipationsDesMatieres) {
  TBaseEtImage image = ImageAlignementsPrevisionnels();
  image.Base->RemplirReferencesCours();
  auto& alignements = image.Base->Table<TXiAlignementPrevisionnel>();
  TypeAlignementPrevisionnel alignement = alignements.NouvelArticle();
  // The alignment is put straight into its table, as number 1, so that the Ident 0x21 in the
  // participation row has something to resolve to.
  alignement.Ident = 0x21;
  alignement.NumeroMatiere = 2;
  ASSERT_EQ(alignements.TCustomXi::Creer(&alignement), 1u);
  // Ident of the participation, then of the subject, then of the alignment.
  const Octets ligne = Entier(0x31) + Entier(102) + Entier(0x21);
  const Octets bloc = Entier(0x31) + Entier(1) + kArTiAlignementPrevisionnel + ligne;
  const TRef<IErreur> erreur =
      image.LireBloc("ALIGNEMENTMATIEREPREVISIONNEL", std::string(Vue(bloc)));
  ASSERT_FALSE(erreur) << Messages(erreur);
  auto& participations = image.Base->Table<TXiAlignementMatierePrevisionnel>();
  // The lookup takes numbers, not Idents: subject 2 is Ident 102 and alignment 1 is Ident 0x21.
  EXPECT_EQ(participations.AlignementMatiere(2, 1), participations.NumeroDIdent(0x31));
  const std::string ecrit = image.EcrireBloc("ALIGNEMENTMATIEREPREVISIONNEL");
  EXPECT_EQ(Octets(ecrit.begin(), ecrit.end()), bloc);

  // The same bytes are read into a base that has the subjects but no alignment. The message gives
  // the unresolved Ident in decimal, 0x21 being 33.
  TBaseEtImage autre = ImageAlignementsPrevisionnels();
  autre.Base->RemplirReferencesCours();
  const TRef<IErreur> sansAlignement =
      autre.LireBloc("ALIGNEMENTMATIEREPREVISIONNEL", std::string(Vue(bloc)));
  EXPECT_NE(Messages(sansAlignement).find("IDENT = 33"), std::string::npos)
      << Messages(sansAlignement);
}

}  // namespace
}  // namespace calvane
