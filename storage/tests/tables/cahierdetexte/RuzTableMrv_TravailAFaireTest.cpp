/*
 * Reads one homework row from a hand-built block into an in-memory base, checks the decoded
 * fields, then writes the table out and compares it byte for byte with the expected block. One row
 * builder supplies both the input and the expected output, so the two can differ in nothing but
 * the kind.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/tests/OctetsEssai.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/cahierdetexte/RuzTableMrv_TravailAFaire.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

using essai::Messages;
using essai::TBaseEtImage;

const Octets kArTiTravailAFaire{'A', 'r', 'T', 'i'};

TBaseEtImage ImageTravauxAFaire(const TypeVersion& AVersion, uint8_t AProduit) {
  return TBaseEtImage(AVersion, AProduit, {InstanciateurTableMrv("TRAVAILAFAIRE")});
}

// Field order is ident, date, label, kind, title; the date is the raw eight bytes of a double in
// the host's byte order.
Octets LigneTravailAFaire(uint32_t AGenre) {
  Octets date(8);
  const double valeur = 45050.0;
  std::memcpy(date.data(), &valeur, 8);
  return Entier(0x31) + date + Chaine("Exercice 4") + Entier(static_cast<int32_t>(AGenre)) +
         Chaine("Maths");
}


// The kind is kept from its low byte and written back as four bytes.
TEST(TravauxAFaireStockes, GenreSurQuatreOctets) {
  // 0x0101 has a low byte of 1 and another bit set above it: it reads as G1_AApprendre, and the
  // rewritten field holds 1 with the upper bytes cleared.
  const struct {
    uint32_t Stocke;
    TypeGenreTravailAFaire Lu;
    uint32_t Reecrit;
  } cas[] = {{G2_AFaire, G2_AFaire, G2_AFaire}, {0x0101, G1_AApprendre, G1_AApprendre}};
  for (const auto& un : cas) {
    TBaseEtImage image = ImageTravauxAFaire({24, 0, 0, 0}, PQS_CALVANE);
    const Octets bloc =
        Entier(0x31) + Entier(1) + kArTiTravailAFaire + LigneTravailAFaire(un.Stocke);
    const TRef<IErreur> erreur = image.LireBloc("TRAVAILAFAIRE", std::string(Vue(bloc)));
    ASSERT_FALSE(erreur) << Messages(erreur);
    auto& travaux = image.Base->Table<TXiTravailAFaire>();
    const TypeTravailAFaire& lu = travaux.Donnees(travaux.NumeroDIdent(0x31));
    EXPECT_EQ(lu.GenreTAF, un.Lu);
    EXPECT_EQ(lu.Titre, "Maths");
    EXPECT_EQ(lu.Libelle, "Exercice 4");
    const std::string ecrit = image.EcrireBloc("TRAVAILAFAIRE");
    EXPECT_EQ(Octets(ecrit.begin(), ecrit.end()),
              Entier(0x31) + Entier(1) + kArTiTravailAFaire + LigneTravailAFaire(un.Reecrit));
  }
}

}  // namespace
}  // namespace calvane
