/*
 * Checks the stored form of pupil memos, above all their author, held as a kind plus an Ident
 * whose table depends on that kind. Pupils, teachers and former staff are put in the base first,
 * then a one-row block is read and the memo, the error text or the rewritten bytes are compared.
 * An unresolved author is reported without losing the memo.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/tests/OctetsEssai.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/historiques/TableMrv_Historique.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/viescolaire/RuzTableMrv_MemoEleve.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

using essai::Messages;
using essai::TBaseEtImage;

TBaseEtImage ImageMemosEleves(const TypeVersion& AVersion, uint8_t AProduit) {
  return TBaseEtImage(AVersion, AProduit, {InstanciateurTableMrv("MEMOELEVE")});
}

// Copies the bytes as they lie in memory; on a little-endian host this is the stored order, least
// significant byte first.
Octets DateMemoEleve(double AValeur) {
  Octets octets(8);
  std::memcpy(octets.data(), &AValeur, 8);
  return octets;
}

// Ident, date, pupil, text, author kind, author, shown to teachers.
Octets LigneMemoEleve(uint8_t AGenre, uint32_t AAuteur) {
  // Memo 0x11 always concerns pupil 0x21; only the author varies between cases.
  return Entier(0x11) + DateMemoEleve(45000.5) + Entier(0x21) + Chaine("Retard") + Octets{AGenre} +
         Entier(static_cast<int32_t>(AAuteur)) + Octets{1};
}

// The pupil 0x21, the teacher 0x31 and the former staff member 0x31, each
// at number 1.
void RemplirReferencesMemoEleve(TBaseEtImage& AImage) {
  // ASSERT_EQ returns from the function it stands in, which must therefore return void; a failure
  // here ends this helper but not the calling test.
  auto& eleves = AImage.Base->Table<TXiEleve>();
  TypeEleve eleve = eleves.NouvelArticle();
  eleve.Ident = 0x21;
  eleve.Nom = "Martin";
  ASSERT_EQ(eleves.TCustomXi::Creer(&eleve), 1u);
  auto& profs = AImage.Base->Table<TXiProfesseur>();
  TypeProfesseur prof = profs.NouvelArticle();
  prof.Ident = 0x31;
  prof.Nom = "P";
  ASSERT_EQ(profs.TCustomXi::Creer(&prof), 1u);
  auto& anciens = AImage.Base->Table<TXiPersonnelHistorique>();
  TypePersonnelHistorique ancien = anciens.NouvelArticle();
  ancien.Ident = 0x31;
  ancien.Nom = "A";
  ASSERT_EQ(anciens.TCustomXi::Creer(&ancien), 1u);
}


// The author is looked up in the table of its kind; a kind past the known
// ones keeps author 0 and one error; the memo is kept in every case.
TEST(MemosElevesStockes, AuteurSelonSonGenre) {
  // Ident 0 means no author and raises no error for a known kind. Teacher 0x99 is missing from a
  // table that exists, whereas GIA_Administratif with Ident 5 has no table to search, hence two
  // different messages. Kinds 6 and 200 are refused before the Ident matters: 6 fails although
  // 0x31 exists elsewhere, and 200 fails even with Ident 0.
  const struct {
    uint8_t Genre;
    uint32_t Auteur;
    uint32_t Numero;
    const char* Erreur;  // empty: none
  } cas[] = {{GIA_Professeur, 0x31, 1, ""},
             {GIA_PersonnelHistorique, 0x31, 1, ""},
             {GIA_Professeur, 0, 0, ""},
             {GIA_Professeur, 0x99, 0, "Article inexistant"},
             {GIA_Administratif, 0, 0, ""},
             {GIA_Administratif, 5, 0, "Table inexistante"},
             {6, 0x31, 0, "Genre individu inexistant"},
             {200, 0, 0, "Genre individu inexistant"}};
  for (const auto& un : cas) {
    TBaseEtImage image = ImageMemosEleves({24, 0, 0, 0}, PQS_CALVANE);
    RemplirReferencesMemoEleve(image);
    const Octets bloc =
        Entier(0x11) + Entier(1) + Octets{'A', 'r', 'T', 'i'} + LigneMemoEleve(un.Genre, un.Auteur);
    const TRef<IErreur> erreur = image.LireBloc("MEMOELEVE", std::string(Vue(bloc)));
    const std::string messages = Messages(erreur);
    // The expected text is searched for inside the messages, so they may carry more than that.
    if (*un.Erreur)
      EXPECT_NE(messages.find(un.Erreur), std::string::npos) << messages;
    else
      EXPECT_FALSE(erreur) << messages;
    auto& memos = image.Base->Table<TXiMemoEleve>();
    ASSERT_EQ(memos.NombreArticles(), 1u) << int(un.Genre);
    // The memo is fetched by its stored Ident, whatever number it received.
    const TypeMemoEleve& memo = memos.Donnees(memos.NumeroDIdent(0x11));
    EXPECT_EQ(memo.NumeroIndividu, un.Numero) << int(un.Genre);
    // The kind is kept as read, even when it is unknown, such as 200.
    EXPECT_EQ(memo.GenreIndividu, un.Genre);
    EXPECT_EQ(memo.NumeroEleve, 1u);
    EXPECT_EQ(memo.Texte, "Retard");
    EXPECT_EQ(memo.Date, 45000.5);
    EXPECT_TRUE(memo.PublicationEnseignant);
  }
}

TEST(MemosElevesStockes, LigneRelueEtReecriteALIdentique) {
  TBaseEtImage image = ImageMemosEleves({24, 0, 0, 0}, PQS_CALVANE);
  RemplirReferencesMemoEleve(image);
  const Octets ligne = LigneMemoEleve(GIA_Professeur, 0x31);
  const Octets bloc = Entier(0x11) + Entier(1) + Octets{'A', 'r', 'T', 'i'} + ligne;
  const TRef<IErreur> erreur = image.LireBloc("MEMOELEVE", std::string(Vue(bloc)));
  ASSERT_FALSE(erreur) << Messages(erreur);
  const std::string ecrit = image.EcrireBloc("MEMOELEVE");
  // The whole block is compared, header included: the last Ident 0x11 and the count of 1 must be
  // written back, and the author's number must become Ident 0x31 again.
  EXPECT_EQ(Octets(ecrit.begin(), ecrit.end()), bloc);
}

}  // namespace
}  // namespace calvane
