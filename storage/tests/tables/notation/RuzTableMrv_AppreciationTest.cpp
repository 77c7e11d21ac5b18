/*
 * Checks how the three appraisal tables are stored: which products and versions have them, the
 * exact bytes of their rows, and how stored Idents turn into article numbers. Each test builds its
 * own image with ImageAppreciations. Where references must resolve, RemplirReferencesAppreciation
 * runs first, because stored rows hold Idents while articles hold numbers. Expected blocks are put
 * together by hand, then either given to LireBloc or compared with what EcrireBloc returns; single
 * conversions call ConvertirDepuisRuz directly.
 */
#include <gtest/gtest.h>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/tests/OctetsEssai.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/matieres/TableMrv_MetaMatiere.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/notation/RuzTableMrv_Appreciation.h"
#include "storage/tables/notation/RuzTableMrv_AppreciationAnnuelle.h"
#include "storage/tables/notation/RuzTableMrv_AppreciationGenerique.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

using essai::Messages;
using essai::TBaseEtImage;

const Octets kArTiAppreciation{'A', 'r', 'T', 'i'};

// Product and version decide whether the three tables exist in the image, so tests that read or
// write rows use PQS_CALVANE at version 24.
TBaseEtImage ImageAppreciations(const TypeVersion& AVersion, uint8_t AProduit) {
  return TBaseEtImage(
      AVersion, AProduit,
      {InstanciateurTableMrv("APPRECIATION"), InstanciateurTableMrv("APPRECIATIONANNUELLE"),
       InstanciateurTableMrv("APPRECIATIONGENERIQUE")});
}

// Built from the iterator range so that zero bytes inside a block are kept; a constructor taking a
// C string would stop at the first one.
std::string TexteAppreciation(const Octets& AOctets) {
  return std::string(AOctets.begin(), AOctets.end());
}

// The second integer is fixed at 1, so ALigne must hold exactly one row. ADernierIdent has to
// agree with the table's last Ident after creation, such as 7 for a row with Ident 7.
Octets BlocAppreciation(uint32_t ADernierIdent, const Octets& ALigne) {
  return Entier(static_cast<int32_t>(ADernierIdent)) + Entier(1) + kArTiAppreciation + ALigne;
}

// Rows the appraisals point to, created without the reference checks (which
// number but give no Ident): pupil 0x11, class 0x21, service 0x31, teacher
// 0x41, meta-subject 0x51, level 0x61, each at number 1.
void RemplirReferencesAppreciation(TBaseEtImage& AImage) {
  auto& base = *AImage.Base;
  TypeEleve eleve = base.Table<TXiEleve>().NouvelArticle();
  // Idents differ from table to table, so a reference looked up in the wrong table finds nothing:
  // 0x21 matches a class but no service.
  eleve.Ident = 0x11;
  // The tests write 1 as the number of each reference, so each creation must return 1. ASSERT_EQ
  // needs a void function, and a failure ends this helper, not the test that called it.
  ASSERT_EQ(base.Table<TXiEleve>().TCustomXi::Creer(&eleve), 1u);
  TypeClasse classe = base.Table<TXiClasse>().NouvelArticle();
  classe.Ident = 0x21;
  classe.Nom = "3A";
  ASSERT_EQ(base.Table<TXiClasse>().TCustomXi::Creer(&classe), 1u);
  TypeService service = base.Table<TXiService>().NouvelArticle();
  service.Ident = 0x31;
  ASSERT_EQ(base.Table<TXiService>().TCustomXi::Creer(&service), 1u);
  TypeProfesseur prof = base.Table<TXiProfesseur>().NouvelArticle();
  prof.Ident = 0x41;
  prof.Nom = "P";
  ASSERT_EQ(base.Table<TXiProfesseur>().TCustomXi::Creer(&prof), 1u);
  TypeMetaMatiere metaMatiere = base.Table<TXiMetaMatiere>().NouvelArticle();
  metaMatiere.Ident = 0x51;
  ASSERT_EQ(base.Table<TXiMetaMatiere>().TCustomXi::Creer(&metaMatiere), 1u);
  TypeNiveau niveau = base.Table<TXiNiveau>().NouvelArticle();
  niveau.Ident = 0x61;
  ASSERT_EQ(base.Table<TXiNiveau>().TCustomXi::Creer(&niveau), 1u);
}

// Nom becomes the test's suffix, so it must be unique and use only characters googletest accepts
// in names. Presentes holds for all three tables at once.
struct TCasPresenceAppreciations {
  const char* Nom;
  uint8_t Produit;
  TypeVersion Version;
  bool Presentes;
};

class PresenceAppreciations : public testing::TestWithParam<TCasPresenceAppreciations> {};

TEST_P(PresenceAppreciations, SelonProduitEtVersion) {
  const TCasPresenceAppreciations& cas = GetParam();
  TBaseEtImage image = ImageAppreciations(cas.Version, cas.Produit);
  for (const char* nom : {"APPRECIATION", "APPRECIATIONANNUELLE", "APPRECIATIONGENERIQUE"})
    EXPECT_EQ(image.Ruz->GetRuzDonneeParNom(nom) != nullptr, cas.Presentes) << nom;
}

INSTANTIATE_TEST_SUITE_P(
    Cas, PresenceAppreciations,
    testing::Values(TCasPresenceAppreciations{"Morvex19", PQS_MORVEX, {19, 9, 9, 9}, false},
                    TCasPresenceAppreciations{"Morvex20", PQS_MORVEX, {20, 0, 0, 0}, true},
                    TCasPresenceAppreciations{"Zav19", PQS_ZAV, {19, 0, 0, 0}, false},
                    TCasPresenceAppreciations{"Zav21", PQS_ZAV, {21, 0, 0, 0}, true},
                    TCasPresenceAppreciations{"Calvane5", PQS_CALVANE, {5, 0, 0, 0}, true},
                    TCasPresenceAppreciations{"Ov1", PQS_OV, {1, 0, 0, 0}, true}),
    [](const testing::TestParamInfo<TCasPresenceAppreciations>& AInfo) { return AInfo.param.Nom; });

// Order is Ident, pupil, class, service, period, rank, text, then the trend with its low byte
// first: 0x0102 gives the bytes 02 01. The Ident is always 7, so the block around it is built with
// 7 too.
Octets LigneAppreciation(uint32_t AClasse, uint32_t AService, uint16_t AEvolution) {
  return Entier(7) + Entier(0x11) + Entier(static_cast<int32_t>(AClasse)) +
         Entier(static_cast<int32_t>(AService)) + Entier(0) + Entier(2) + Chaine("Bien") +
         Octets{uint8_t(AEvolution), uint8_t(AEvolution >> 8)};
}

// The trend is the low byte of the stored Word.
TEST(AppreciationsStockees, EvolutionSelonLOctetBas) {
  // The last two cases carry a non-zero high byte: 0xFF03 must read as Baisse from its 03 alone,
  // which comparing the whole Word would miss.
  const struct {
    uint16_t Stockee;
    TypeEvolution Lue;
  } cas[] = {{0x0000, Vide}, {0x0001, Hausse}, {0x0102, sTable}, {0xFF03, Baisse}};
  for (const auto& un : cas) {
    TBaseEtImage image = ImageAppreciations({24, 0, 0, 0}, PQS_CALVANE);
    RemplirReferencesAppreciation(image);
    const TRef<IErreur> erreur = image.LireBloc(
        "APPRECIATION",
        TexteAppreciation(BlocAppreciation(7, LigneAppreciation(0x21, 0x31, un.Stockee))));
    EXPECT_FALSE(erreur) << Messages(erreur);
    auto& appreciations = image.Base->Table<TXiAppreciation>();
    ASSERT_EQ(appreciations.NombreArticles(), 1u);
    const TypeAppreciation lue = appreciations.Donnees(1);
    EXPECT_EQ(lue.Evolution, un.Lue) << un.Stockee;
    // Stored Idents 0x11, 0x21 and 0x31 have become article number 1, and the zero period stays 0.
    EXPECT_EQ(lue.NumeroEleve, 1u);
    EXPECT_EQ(lue.NumeroClasse, 1u);
    EXPECT_EQ(lue.NumeroService, 1u);
    EXPECT_EQ(lue.NumeroPeriodeNotation, 0u);
    EXPECT_EQ(lue.Rang, 2u);
    EXPECT_EQ(lue.Intitule, "Bien");
  }
}

// The class is mandatory, the service optional: a zero service is silent, a
// zero class is reported.
TEST(AppreciationsStockees, ReferencesObligatoiresEtFacultatives) {
  const struct {
    uint32_t Classe, Service;
    // Service 0x99 matches no row: an optional reference may be zero, but a non-zero one that
    // cannot be resolved is still reported.
    bool Erreur;
  } cas[] = {{0x21, 0x31, false}, {0x21, 0, false}, {0, 0x31, true}, {0x21, 0x99, true}};
  for (const auto& un : cas) {
    TBaseEtImage image = ImageAppreciations({24, 0, 0, 0}, PQS_CALVANE);
    RemplirReferencesAppreciation(image);
    TRuzAppreciation* table =
        dynamic_cast<TRuzAppreciation*>(image.Ruz->GetRuzDonneeParNom("APPRECIATION"));
    // The cast gives null if the table is absent or of another class, so this must stop the test
    // before the pointer is used.
    ASSERT_NE(table, nullptr);
    // Only the two Idents under test are set. The other fields keep their defaults, and the first
    // two cases expect no error from them.
    TypeRuzAppreciation ruz;
    ruz.IdentClasse = un.Classe;
    ruz.IdentService = un.Service;
    TypeAppreciation article;
    // Declared inside the loop so that an error from one case cannot be taken for the next one's.
    TRef<IErreur> erreur;
    table->ConvertirDepuisRuz(ruz, article, TRuzXiMrv::kModeLecture, erreur);
    EXPECT_EQ(bool(erreur), un.Erreur) << un.Classe << " " << un.Service << Messages(erreur);
    EXPECT_EQ(article.NumeroClasse, un.Classe == 0x21 ? 1u : 0u);
    // An error does not stop the conversion: with class 0 and service 0x31, the class number is 0
    // but the service is still resolved to 1.
    EXPECT_EQ(article.NumeroService, un.Service == 0x31 ? 1u : 0u);
  }
}

TEST(AppreciationsStockees, LigneCouranteOctetParOctet) {
  TBaseEtImage source = ImageAppreciations({24, 0, 0, 0}, PQS_CALVANE);
  RemplirReferencesAppreciation(source);
  auto& appreciations = source.Base->Table<TXiAppreciation>();
  // The new row takes the next Ident, 7, which the expected block holds both in its header and in
  // its row.
  appreciations.SetDernierIdent(6);
  TypeAppreciation appreciation = appreciations.NouvelArticle();
  appreciation.NumeroEleve = 1;
  appreciation.NumeroClasse = 1;
  appreciation.NumeroService = 1;
  appreciation.Rang = 2;
  appreciation.Intitule = "Bien";
  appreciation.Evolution = sTable;
  ASSERT_EQ(appreciations.Creer(appreciation), 1u);
  const std::string bloc = source.EcrireBloc("APPRECIATION");
  // Writing sTable gives 0x0002, with the high byte at zero.
  EXPECT_EQ(Octets(bloc.begin(), bloc.end()),
            BlocAppreciation(7, LigneAppreciation(0x21, 0x31, 0x0002)));
}

TEST(AppreciationsAnnuellesStockees, LigneCouranteOctetParOctetEtRelue) {
  TBaseEtImage source = ImageAppreciations({24, 0, 0, 0}, PQS_CALVANE);
  RemplirReferencesAppreciation(source);
  auto& annuelles = source.Base->Table<TXiAppreciationAnnuelle>();
  // Starting from 2 gives the new row Ident 3, expected in both header and row.
  annuelles.SetDernierIdent(2);
  TypeAppreciationAnnuelle annuelle = annuelles.NouvelArticle();
  annuelle.NumeroEleve = 1;
  annuelle.NumeroMetaMatiere = 1;
  annuelle.NumeroNiveau = 1;
  annuelle.Prioritaire = true;
  annuelle.Libelle = "Assez bien";
  ASSERT_EQ(annuelles.Creer(annuelle), 1u);
  // After the level comes a zero for the service, which was never set, then a single byte for
  // Prioritaire and the text.
  const Octets ligne = Entier(3) + Entier(0x11) + Entier(0x51) + Entier(0x61) + Entier(0) +
                       Octets{1} + Chaine("Assez bien");
  const std::string bloc = source.EcrireBloc("APPRECIATIONANNUELLE");
  EXPECT_EQ(Octets(bloc.begin(), bloc.end()), Entier(3) + Entier(1) + kArTiAppreciation + ligne);

  // Reading into a second image proves that the values come from the block. It needs its own
  // reference rows, since the block carries only their Idents.
  TBaseEtImage cible = ImageAppreciations({24, 0, 0, 0}, PQS_CALVANE);
  RemplirReferencesAppreciation(cible);
  const TRef<IErreur> erreur = cible.LireBloc("APPRECIATIONANNUELLE", bloc);
  EXPECT_FALSE(erreur) << Messages(erreur);
  ASSERT_EQ(cible.Base->Table<TXiAppreciationAnnuelle>().NombreArticles(), 1u);
  const TypeAppreciationAnnuelle lue = cible.Base->Table<TXiAppreciationAnnuelle>().Donnees(1);
  EXPECT_EQ(lue.NumeroEleve, 1u);
  EXPECT_EQ(lue.NumeroMetaMatiere, 1u);
  EXPECT_EQ(lue.NumeroNiveau, 1u);
  EXPECT_EQ(lue.NumeroService, 0u);
  EXPECT_TRUE(lue.Prioritaire);
  EXPECT_EQ(lue.Libelle, "Assez bien");
}

// The level is mandatory: a yearly appraisal without one is reported.
TEST(AppreciationsAnnuellesStockees, NiveauObligatoire) {
  TBaseEtImage image = ImageAppreciations({24, 0, 0, 0}, PQS_CALVANE);
  RemplirReferencesAppreciation(image);
  auto* table = dynamic_cast<TRuzAppreciationAnnuelle*>(
      image.Ruz->GetRuzDonneeParNom("APPRECIATIONANNUELLE"));
  ASSERT_NE(table, nullptr);
  TypeRuzAppreciationAnnuelle ruz;
  // The level's Ident is left at its default, so no level can be found.
  ruz.IdentEleve = 0x11;
  TypeAppreciationAnnuelle article;
  TRef<IErreur> erreur;
  table->ConvertirDepuisRuz(ruz, article, TRuzXiMrv::kModeLecture, erreur);
  EXPECT_TRUE(erreur);
  // The pupil is resolved even though the conversion reports an error.
  EXPECT_EQ(article.NumeroEleve, 1u);
  EXPECT_EQ(article.NumeroNiveau, 0u);
}

// A sentence is read with its teacher whatever becomes of its family; a
// family reference that cannot be resolved is reported, never silent.
TEST(AppreciationsGeneriquesStockees, LigneLueAvecSonProfesseur) {
  TBaseEtImage image = ImageAppreciations({24, 0, 0, 0}, PQS_CALVANE);
  RemplirReferencesAppreciation(image);
  // Family 0x71 is not among the rows created above, whereas teacher 0x41 is, so one reference
  // fails and the other resolves to 1.
  const Octets ligne = Entier(4) + Entier(0x71) + Chaine("Bon trimestre") + Entier(0x41);
  const TRef<IErreur> erreur =
      image.LireBloc("APPRECIATIONGENERIQUE",
                     TexteAppreciation(Entier(4) + Entier(1) + kArTiAppreciation + ligne));
  // An error from LireBloc does not mean that nothing was loaded: the row is expected in the table
  // with family number 0.
  EXPECT_TRUE(erreur);
  auto& generiques = image.Base->Table<TXiAppreciationGenerique>();
  ASSERT_EQ(generiques.NombreArticles(), 1u);
  const TypeAppreciationGenerique lue = generiques.Donnees(1);
  EXPECT_EQ(lue.Ident, 4u);
  EXPECT_EQ(lue.Libelle, "Bon trimestre");
  EXPECT_EQ(lue.NumeroProfesseur, 1u);
  EXPECT_EQ(lue.NumeroFamilleGenerique, 0u);
}

// A deletion converts nothing.
TEST(AppreciationsGeneriquesStockees, SuppressionNeConvertitRien) {
  // No reference rows are created, as a deletion is expected to look none up.
  TBaseEtImage image = ImageAppreciations({24, 0, 0, 0}, PQS_CALVANE);
  auto* table = dynamic_cast<TRuzAppreciationGenerique*>(
      image.Ruz->GetRuzDonneeParNom("APPRECIATIONGENERIQUE"));
  ASSERT_NE(table, nullptr);
  TypeRuzAppreciationGenerique ruz;
  ruz.Libelle = "nouveau";
  TypeAppreciationGenerique article;
  // The two texts differ so that any copying from the stored row would show.
  article.Libelle = "ancien";
  TRef<IErreur> erreur;
  table->ConvertirDepuisRuz(ruz, article, TRuzXiMrv::kModeSuppression, erreur);
  EXPECT_EQ(article.Libelle, "ancien");
  EXPECT_FALSE(erreur);
}

}  // namespace
}  // namespace calvane
