/*
 * Checks how the DETACHEMENTCDT table is read and written across its two stored forms. Versions
 * from 24.0.0 up to 24.0.4 use a short row; 24.0.5 appends two sets of weeks to it, and 23.x has
 * no table. The tests fill a subject of Ident 101 first, because a row names its subject by Ident
 * while the article holds a table number. The expected bytes of the current form are built from
 * the old row plus its two additions, so the two forms are tied together.
 */
#include <gtest/gtest.h>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/tests/OctetsEssai.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/cours/RuzTableMrv_DetachementCDT.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

using essai::Messages;
using essai::TBaseEtImage;

TBaseEtImage ImageDetachementsCDT(const TypeVersion& AVersion) {
  return TBaseEtImage(AVersion, PQS_CALVANE, {InstanciateurTableMrv("DETACHEMENTCDT")});
}

struct TCasLecteurDetachementCDT {
  const char* Nom;
  TypeVersion Version;
  const char* Classe;  // empty: no table
};

class LecteursDetachementsCDT : public testing::TestWithParam<TCasLecteurDetachementCDT> {};

TEST_P(LecteursDetachementsCDT, SelonVersion) {
  const TCasLecteurDetachementCDT& cas = GetParam();
  TBaseEtImage image = ImageDetachementsCDT(cas.Version);
  TCustomRuzDonnee* table = image.Ruz->GetRuzDonneeParNom("DETACHEMENTCDT");
  // The first character is read, so Classe must point to a string even when no table is expected.
  // The early return keeps the missing table from being dereferenced below.
  if (*cas.Classe == 0) {
    EXPECT_EQ(table, nullptr);
    return;
  }
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->Classe().Nom, std::string_view(cas.Classe));
}

INSTANTIATE_TEST_SUITE_P(
    Cas, LecteursDetachementsCDT,
    testing::Values(TCasLecteurDetachementCDT{"V23", {23, 9, 9, 9}, ""},
                    TCasLecteurDetachementCDT{"V24", {24, 0, 0, 0}, "TRuzDetachementCDTAvant2405"},
                    TCasLecteurDetachementCDT{
                        "V2404", {24, 0, 4, 9}, "TRuzDetachementCDTAvant2405"},
                    TCasLecteurDetachementCDT{"V2405", {24, 0, 5, 0}, "TRuzDetachementCDT"}),
    [](const testing::TestParamInfo<TCasLecteurDetachementCDT>& AInfo) { return AInfo.param.Nom; });

const Octets kArTiDetachementCDT{'A', 'r', 'T', 'i'};
// Weeks 1 and 52, then the empty flag.
const Octets kSemainesDetachementCDT{0x02, 0, 0, 0, 0, 0, 0x10, 0};

// Ident 7, place 10, two slots, week B, weeks 1 and 52, subject Ident 101.
Octets LigneDetachementCDTAvant2405() {
  // The row takes 25 bytes: three integers, one byte for the period, eight for the weeks and one
  // more integer for the subject. The current form starts with these same bytes.
  return Entier(7) + Entier(10) + Entier(2) + Octets{SemaineB} + kSemainesDetachementCDT +
         Entier(101);
}

void RemplirMatieresDetachementCDT(TBaseEtImage& AImage) {
  auto& matieres = AImage.Base->Table<TXiMatiere>();
  // The next subject gets Ident 101, the one the stored rows refer to.
  matieres.SetDernierIdent(100);
  TypeMatiere matiere = matieres.NouvelArticle();
  matiere.Libelle = "Maths";
  ASSERT_NE(matieres.Creer(matiere), 0u);
}

TEST(DetachementsCDTStockes, AncienneFormeSansSemainesDAppel) {
  TBaseEtImage image = ImageDetachementsCDT({24, 0, 0, 0});
  RemplirMatieresDetachementCDT(image);
  const Octets bloc = Entier(7) + Entier(1) + kArTiDetachementCDT + LigneDetachementCDTAvant2405();
  const TRef<IErreur> erreur =
      image.LireBloc("DETACHEMENTCDT", std::string(bloc.begin(), bloc.end()));
  EXPECT_FALSE(erreur) << Messages(erreur);
  auto& detachements = image.Base->Table<TXiDetachementCDT>();
  ASSERT_EQ(detachements.NombreArticles(), 1u);
  const TypeDetachementCDT& lu = detachements.Donnees(detachements.ListeNumeros().Items()[0]);
  EXPECT_EQ(lu.Ident, 7u);
  EXPECT_EQ(lu.Place, 10u);
  EXPECT_EQ(lu.Duree, 2u);
  EXPECT_EQ(lu.Periode, SemaineB);
  EXPECT_TRUE(lu.DomaineDetachement.Contient(52));
  // The subject is checked through its label: this shows that Ident 101 was turned into the number
  // of the right article, whatever that number is.
  EXPECT_EQ(image.Base->Table<TXiMatiere>().Donnees(lu.NumeroMatiere).Libelle, "Maths");
  // The old row has no bytes for these two sets, so they must be left empty rather than filled
  // from what follows in the stream.
  EXPECT_TRUE(lu.DomaineAppel.EstVide());
  EXPECT_TRUE(lu.DomaineAppelSaisieProf.EstVide());
}

TEST(DetachementsCDTStockes, FormeCouranteEcriteEtRelue) {
  TBaseEtImage source = ImageDetachementsCDT({24, 0, 5, 0});
  RemplirMatieresDetachementCDT(source);
  auto& detachements = source.Base->Table<TXiDetachementCDT>();
  detachements.SetDernierIdent(6);
  TypeDetachementCDT detachement = detachements.NouvelArticle();
  detachement.Place = 10;
  detachement.Duree = 2;
  detachement.Periode = SemaineB;
  detachement.DomaineDetachement.AjouterSemaine(1);
  detachement.DomaineDetachement.AjouterSemaine(52);
  // The filling helper returns no number, so the subject is taken from the end of the list of
  // numbers.
  detachement.NumeroMatiere = source.Base->Table<TXiMatiere>().ListeNumeros().Items().back();
  detachement.DomaineAppel.AjouterSemaine(1);
  ASSERT_NE(detachements.Creer(detachement), 0u);
  const std::string bloc = source.EcrireBloc("DETACHEMENTCDT");
  // Week 1 in the first added set is DomaineAppel; the second, DomaineAppelSaisieProf, was left
  // empty and still takes its eight bytes. The row thus grows from 25 to 41 bytes.
  const Octets attendu = Entier(7) + Entier(1) + kArTiDetachementCDT +
                         LigneDetachementCDTAvant2405() + Octets{0x02, 0, 0, 0, 0, 0, 0, 0} +
                         Octets{0, 0, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(Octets(bloc.begin(), bloc.end()), attendu);

  TBaseEtImage cible = ImageDetachementsCDT({24, 0, 5, 0});
  // The subject must exist in the target too, otherwise Ident 101 would be reported as missing.
  RemplirMatieresDetachementCDT(cible);
  const TRef<IErreur> erreur = cible.LireBloc("DETACHEMENTCDT", bloc);
  EXPECT_FALSE(erreur) << Messages(erreur);
  auto& lus = cible.Base->Table<TXiDetachementCDT>();
  ASSERT_EQ(lus.NombreArticles(), 1u);
  EXPECT_EQ(lus.Donnees(lus.ListeNumeros().Items()[0]).DomaineAppel, detachement.DomaineAppel);
}

TEST(DetachementsCDTStockes, MatiereObligatoire) {
  TBaseEtImage image = ImageDetachementsCDT({24, 0, 5, 0});
  RemplirMatieresDetachementCDT(image);
  auto* table = dynamic_cast<TRuzDetachementCDT*>(image.Ruz->GetRuzDonneeParNom("DETACHEMENTCDT"));
  ASSERT_NE(table, nullptr);
  // Ident 0 is not accepted as "no subject": like the unknown 999, it leaves number 0 and raises
  // an error.
  for (uint32_t ident : {0u, 999u}) {
    TypeRuzDetachementCDT ruz;
    ruz.IdentMatiere = ident;
    TypeDetachementCDT article;
    TRef<IErreur> erreur;
    table->ConvertirDepuisRuz(ruz, article, TRuzXiMrv::kModeLecture, erreur);
    EXPECT_EQ(article.NumeroMatiere, 0u);
    EXPECT_NE(Messages(erreur).find("Article inexistant TXiMatiere"), std::string::npos)
        << Messages(erreur);
  }
}

}  // namespace
}  // namespace calvane
