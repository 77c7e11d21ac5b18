/*
 * Checks how replacement requests are stored in an image built for one product and version. It
 * first looks at which images offer the table, then feeds a hand-built block through LireBloc,
 * looks the record up by Ident and compares what EcrireBloc gives back. Stored rows hold Idents
 * while records hold row numbers, so the rows a request points to must be created before the block
 * is read.
 */
#include <gtest/gtest.h>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/tests/OctetsEssai.h"
#include "schooldata/cours/TableMrv_AnnulationCours.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/cours/RuzTableMrv_InfosDemandeRemplacement.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

using essai::Messages;
using essai::TBaseEtImage;

// Stands in front of each row in a block, after the two header integers.
const Octets kArTiDemandeRemplacement{'A', 'r', 'T', 'i'};

TBaseEtImage ImageDemandeRemplacement(const TypeVersion& AVersion, uint8_t AProduit) {
  return TBaseEtImage(AVersion, AProduit, {InstanciateurTableMrv("DEMANDEREMPLACEMENT")});
}

TEST(DemandesRemplacementStockees, PremiereVersionVingtPourTous) {
  const struct {
    uint8_t Produit;
    TypeVersion Version;
    bool Present;
  } cas[] = {{PQS_CALVANE, {19, 9, 9, 9}, false},
             {PQS_CALVANE, {20, 0, 0, 0}, true},
             {PQS_MORVEX, {19, 0, 0, 0}, false},
             {PQS_OV, {24, 0, 0, 0}, true}};
  for (const auto& un : cas) {
    TBaseEtImage image = ImageDemandeRemplacement(un.Version, un.Produit);
    EXPECT_EQ(image.Ruz->GetRuzDonneeParNom("DEMANDEREMPLACEMENT") != nullptr, un.Present)
        << int(un.Produit);
  }
}

// A request whose letter is gone is reported and kept without its letter; a
// request never sent is read silently.
TEST(DemandesRemplacementStockees, LettreDisparueSignaleeLigneGardee) {
  const struct {
    int32_t Lettre;
    bool Erreur;
  } cas[] = {{0, false}, {0x55, true}};
  for (const auto& un : cas) {
    TBaseEtImage image = ImageDemandeRemplacement({24, 0, 0, 0}, PQS_CALVANE);
    TypeAnnulationCours annulation;
    annulation.Ident = 0x21;
    // The qualified call runs TCustomXi's own Creer on a record whose Ident is already set, so the
    // row below can point to 0x21.
    ASSERT_NE(image.Base->Table<TXiAnnulationCours>().TCustomXi::Creer(&annulation), 0u);
    TypeProfesseur professeur;
    professeur.Ident = 0x22;
    professeur.Nom = "PETIT";
    ASSERT_NE(image.Base->Table<TXiProfesseur>().TCustomXi::Creer(&professeur), 0u);
    // Request, cancellation, week, teacher, excluded flag and letter: 4+4+4+4+1+4 = 21 bytes.
    const Octets ligne =
        Entier(0x23) + Entier(0x21) + Entier(12) + Entier(0x22) + Octets{1} + Entier(un.Lettre);
    const Octets bloc = Entier(0x23) + Entier(1) + kArTiDemandeRemplacement + ligne;
    const TRef<IErreur> erreur = image.LireBloc("DEMANDEREMPLACEMENT", std::string(Vue(bloc)));
    EXPECT_EQ(static_cast<bool>(erreur), un.Erreur) << Messages(erreur);
    auto& demandes = image.Base->Table<TXiInfosDemandeRemplacement>();
    const uint32_t numero = demandes.NumeroDIdent(0x23);
    // The row must exist even in the 0x55 case, where reading returned an error.
    ASSERT_NE(numero, 0u) << un.Lettre;
    const TypeInfosDemandeRemplacement& demande = demandes.Donnees(numero);
    EXPECT_EQ(demande.NumeroLettreEnvoyee, 0u);
    EXPECT_EQ(demande.SemaineRemplacement, 12u);
    EXPECT_TRUE(demande.EstProfesseurExclu);
    EXPECT_EQ(demande.NumeroProfesseur, image.Base->Table<TXiProfesseur>().NumeroDIdent(0x22));
    // The lost letter is not remembered: a row read with 0x55 is written back with 0, like the one
    // read with 0. The first 12 bytes are the last Ident, the count and the marker.
    const std::string ecrit = image.EcrireBloc("DEMANDEREMPLACEMENT");
    const Octets attendu =
        Entier(0x23) + Entier(0x21) + Entier(12) + Entier(0x22) + Octets{1} + Entier(0);
    ASSERT_EQ(ecrit.size(), 12 + attendu.size());
    EXPECT_EQ(Octets(ecrit.begin() + 12, ecrit.end()), attendu);
  }
}

}  // namespace
}  // namespace calvane
