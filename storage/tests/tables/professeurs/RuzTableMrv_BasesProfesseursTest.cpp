/*
 * Checks how rows of BASESPROFESSEURS are stored, in both directions. A row built in a source base
 * is written to a block, compared with bytes laid out by hand, then read into a second base and
 * compared field by field with the original. The row names its teacher by number in memory and by
 * Ident on disk, so both bases need the teacher created first. The last case calls the converter
 * directly, in a base without teachers, to see the reference reported while the row is kept.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/tests/OctetsEssai.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/professeurs/RuzTableMrv_BasesProfesseurs.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

using essai::Messages;
using essai::TBaseEtImage;

TBaseEtImage ImageBasesProfesseurs(const TypeVersion& AVersion, uint8_t AProduit) {
  return TBaseEtImage(AVersion, AProduit, {InstanciateurTableMrv("BASESPROFESSEURS")});
}

// Teacher 0x41 at number 1, created without the reference checks.
void AjouterProfesseurBasesProfesseurs(TBaseEtImage& AImage) {
  // ASSERT_EQ needs a function returning void and, on failure, leaves only this helper: the
  // calling test goes on. The number must be 1 because the test sets NumeroProfesseur to 1 by
  // hand.
  TypeProfesseur prof = AImage.Base->Table<TXiProfesseur>().NouvelArticle();
  prof.Ident = 0x41;
  prof.Nom = "P";
  ASSERT_EQ(AImage.Base->Table<TXiProfesseur>().TCustomXi::Creer(&prof), 1u);
}

// The eight bytes of the double as they lie in memory, with no conversion of byte order.
Octets DateBasesProfesseurs(double AValeur) {
  Octets octets(8);
  std::memcpy(octets.data(), &AValeur, 8);
  return octets;
}


// The import comes before the export, each element field by field.
TEST(BasesProfesseursStockees, LigneCouranteOctetParOctetEtRelue) {
  TBaseEtImage source = ImageBasesProfesseurs({24, 0, 0, 0}, PQS_CALVANE);
  AjouterProfesseurBasesProfesseurs(source);
  auto& bases = source.Base->Table<TXiBasesProfesseurs>();
  // The next Ident given by Creer is then 9, which the expected bytes need twice: at the head of
  // the block and at the head of the row.
  bases.SetDernierIdent(8);
  TypeBasesProfesseurs base = bases.NouvelArticle();
  base.NumeroProfesseur = 1;
  base.NoGeneration = 3;
  base.Vecteur = VBP_Email;
  TypeNbInfosRecuperees& import = base.InfosRecuperees[ImportBaseProfesseur];
  import.NbDevoirs = 1;
  import.NbNotes = 2;
  import.NbAppreciations = 3;
  import.NbOrientationsEleve = 4;
  import.Date = 45100.5;
  import.NomExecuteur = "imp";
  // The three counters left unset must come out as zeros, not be skipped: 5, 0, 0, 0 before the
  // date.
  TypeNbInfosRecuperees& exportation = base.InfosRecuperees[ExportBaseProfesseur];
  exportation.NbDevoirs = 5;
  exportation.Date = 45000;
  exportation.NomExecuteur = "exp";
  ASSERT_EQ(bases.Creer(base), 1u);
  // The teacher is written as its Ident 0x41, not as its number 1, and VBP_Email takes a single
  // byte of value 1.
  const Octets ligne = Entier(9) + Entier(0x41) + Entier(3) + Octets{1} + Entier(1) + Entier(2) +
                       Entier(3) + Entier(4) + DateBasesProfesseurs(45100.5) + Chaine("imp") +
                       Entier(5) + Entier(0) + Entier(0) + Entier(0) + DateBasesProfesseurs(45000) +
                       Chaine("exp");
  const std::string bloc = source.EcrireBloc("BASESPROFESSEURS");
  const Octets attendus = Entier(9) + Entier(1) + Octets{'A', 'r', 'T', 'i'} + ligne;
  EXPECT_EQ(Octets(bloc.begin(), bloc.end()), attendus);

  // The teacher must exist before the block is read, since the Ident 0x41 is turned into a number
  // during the load; otherwise the reference would be reported.
  TBaseEtImage cible = ImageBasesProfesseurs({24, 0, 0, 0}, PQS_CALVANE);
  AjouterProfesseurBasesProfesseurs(cible);
  const TRef<IErreur> erreur = cible.LireBloc("BASESPROFESSEURS", bloc);
  EXPECT_FALSE(erreur) << Messages(erreur);
  ASSERT_EQ(cible.Base->Table<TXiBasesProfesseurs>().NombreArticles(), 1u);
  const TypeBasesProfesseurs lue = cible.Base->Table<TXiBasesProfesseurs>().Donnees(1);
  EXPECT_EQ(lue.NumeroProfesseur, 1u);
  EXPECT_EQ(lue.NoGeneration, 3u);
  EXPECT_EQ(lue.Vecteur, VBP_Email);
  // The expected values come from the row built in memory, so a field lost by the writer and the
  // reader alike still shows.
  for (TypeGenreImportExport i : {ImportBaseProfesseur, ExportBaseProfesseur}) {
    const TypeNbInfosRecuperees& attendu = base.InfosRecuperees[i];
    const TypeNbInfosRecuperees& infos = lue.InfosRecuperees[i];
    EXPECT_EQ(infos.NbDevoirs, attendu.NbDevoirs) << int(i);
    EXPECT_EQ(infos.NbNotes, attendu.NbNotes) << int(i);
    EXPECT_EQ(infos.NbAppreciations, attendu.NbAppreciations) << int(i);
    EXPECT_EQ(infos.NbOrientationsEleve, attendu.NbOrientationsEleve) << int(i);
    EXPECT_EQ(infos.Date, attendu.Date) << int(i);
    EXPECT_EQ(infos.NomExecuteur, attendu.NomExecuteur) << int(i);
  }
}

// The teacher is mandatory: an unknown one is reported and the row kept.
TEST(BasesProfesseursStockees, ProfesseurObligatoire) {
  TBaseEtImage image = ImageBasesProfesseurs({24, 0, 0, 0}, PQS_CALVANE);
  auto* table =
      dynamic_cast<TRuzBasesProfesseurs*>(image.Ruz->GetRuzDonneeParNom("BASESPROFESSEURS"));
  ASSERT_NE(table, nullptr);
  for (uint32_t ident : {0u, 0x41u}) {
    TypeRuzBasesProfesseurs ruz;
    ruz.IdentProfesseur = ident;
    ruz.NoGeneration = 2;
    TypeBasesProfesseurs article;
    // A new error for each Ident: one kept from the first round would make the second pass
    // whatever the converter did.
    TRef<IErreur> erreur;
    table->ConvertirDepuisRuz(ruz, article, TRuzXiMrv::kModeLecture, erreur);
    EXPECT_TRUE(erreur) << ident;
    EXPECT_EQ(article.NumeroProfesseur, 0u);
    EXPECT_EQ(article.NoGeneration, 2u);
  }
}

}  // namespace
}  // namespace calvane
