/*
 * Checks how report card models are read from older and current stored forms, and how the standard
 * model is ensured. Small builders assemble the bytes of a row in pieces, and LireUnBulletin wraps
 * them in a block, reads it and returns the first row for comparison. Versions before 22 also need
 * a converter, run as a separate step after the load, to bring the footer styles into their new
 * layout. The remaining tests call the conversion or the manager of initial rows directly, with
 * and without a principal letterhead.
 */
#include <gtest/gtest.h>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/tests/OctetsEssai.h"
#include "schooldata/etablissements/TableMrv_Entete.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/etablissements/RuzTableMrv_Entete.h"
#include "storage/tables/releves/RuzTableMrv_Bulletin.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

using essai::Messages;
using essai::TBaseEtImage;

TBaseEtImage ImageBulletins(const TypeVersion& AVersion, uint8_t AProduit) {
  return TBaseEtImage(AVersion, AProduit, {InstanciateurTableMrv("BULLETIN")});
}

// One product and version pair with the reader class it must select, and whether a converter must
// be registered with it.
struct TCasLecteurBulletin {
  const char* Nom;
  uint8_t Produit;
  TypeVersion Version;
  const char* Classe;  // empty: no table
  bool Convertisseur;
};

class LecteursBulletins : public testing::TestWithParam<TCasLecteurBulletin> {};

TEST_P(LecteursBulletins, SelonProduitEtVersion) {
  const TCasLecteurBulletin& cas = GetParam();
  TBaseEtImage image = ImageBulletins(cas.Version, cas.Produit);
  TCustomRuzDonnee* table = image.Ruz->GetRuzDonneeParNom("BULLETIN");
  // A missing table is turned into an empty string, which matches the empty Classe of the case, so
  // presence and class are checked in one comparison.
  EXPECT_EQ(table ? std::string(table->Classe().Nom) : std::string(), cas.Classe);
  TDictionnaireConvertisseurs* convertisseurs = image.Ruz->Convertisseurs();
  // A missing dictionary counts as having no converter. In the cases below the converter goes with
  // the two reader classes for bases before 22.
  EXPECT_EQ(convertisseurs && convertisseurs->ContainsKey(kNomConvertisseurBulletin),
            cas.Convertisseur);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, LecteursBulletins,
    testing::Values(
        TCasLecteurBulletin{"Zav19", PQS_ZAV, {19, 9, 0, 0}, "", false},
        TCasLecteurBulletin{"Morvex20", PQS_MORVEX, {20, 5, 0, 0}, "TRuzBulletinAvant21_0_0", true},
        TCasLecteurBulletin{
            "Calvane21", PQS_CALVANE, {21, 3, 0, 0}, "TRuzBulletinAvant22_0_0", true},
        TCasLecteurBulletin{"Calvane22", PQS_CALVANE, {22, 0, 0, 0}, "TRuzBulletin", false},
        TCasLecteurBulletin{"Ov3", PQS_OV, {3, 0, 0, 0}, "TRuzBulletinAvant21_0_0", true}),
    [](const testing::TestParamInfo<TCasLecteurBulletin>& AInfo) { return AInfo.param.Nom; });

// Zero bytes standing in for fields these tests do not look at. The count must match the stored
// size of those fields exactly, or everything after them is read from the wrong place.
Octets FauxBulletin(size_t ANombre) {
  return Octets(ANombre, 0);
}

Octets IntituleBulletinStocke(std::string_view ATexte, bool AAffiche) {
  return Chaine(ATexte) + Octets{uint8_t(AAffiche)};
}

// The fields up to the competences of a model without the town of the
// previous school (before 22), named ANom.
Octets DebutBulletinAvant22(uint32_t AIdent, std::string_view ANom, uint8_t AOrigine) {
  // Fields have no names or separators in the bytes, so their order here is the format itself.
  // Values the tests check, such as the name, are spread among zero filler.
  Octets octets = Entier(static_cast<int32_t>(AIdent)) + Octets{AOrigine} + Chaine(ANom) +
                  Chaine("Titre") + Octets{1} + Chaine("") + FauxBulletin(7);
  octets = octets + FauxBulletin(4) + Octets{2} + FauxBulletin(4) + Chaine("") + FauxBulletin(13);
  // The 5 is the tolerance of the pupil's evolution, checked after the read. The three "Prof"
  // captions that follow fill Appreciations 0 to 2.
  octets = octets + Octets{1, 1} + Entier(5) + FauxBulletin(1);
  for (int i = 0; i < 3; ++i) octets = octets + IntituleBulletinStocke("Prof", true);
  // The 3 comes back as NombreAppreciations.
  octets = octets + Entier(3) + FauxBulletin(7) + FauxBulletin(4) + FauxBulletin(7);
  for (int i = 0; i < 8; ++i) octets = octets + IntituleBulletinStocke("", false);
  octets = octets + Entier(0);
  for (int i = 0; i < 3; ++i) octets = octets + IntituleBulletinStocke("", false);
  return octets + FauxBulletin(10);
}

// The signatory, the absences of the class report card and the orientation.
Octets SignataireBulletin() {
  return Octets{1} + Chaine("Chef") + Octets{1} + FauxBulletin(6) + Octets{1};
}

// Eight footer styles: the frame on every other block, colour 0x100 + block.
Octets StylesBulletinAvant22() {
  Octets octets;
  // Block 5 gets a frame and colour 0x105, block 6 no frame and 0x106. The colour thus tells from
  // which stored block a style was taken.
  for (int bloc = 0; bloc < 8; ++bloc)
    octets = octets + Octets{uint8_t(bloc % 2)} + Entier(0x100 + bloc);
  return octets;
}

// Reads one row as a block with last Ident 9 and returns it by value, so the result keeps the
// state right after the load even if the table changes later.
TypeBulletin LireUnBulletin(TBaseEtImage& AImage, const Octets& ALigne, bool AErreurAttendue) {
  const Octets bloc = Entier(9) + Entier(1) + Octets{'A', 'r', 'T', 'i'} + ALigne;
  const TRef<IErreur> erreur = AImage.LireBloc("BULLETIN", std::string(bloc.begin(), bloc.end()));
  // An exception during the load is checked apart from reported errors, since AErreurAttendue
  // allows only for the latter.
  EXPECT_FALSE(AImage.Exception) << Messages(erreur);
  EXPECT_EQ(bool(erreur), AErreurAttendue) << Messages(erreur);
  // After the rows the fixed model is ensured: the row read is the first.
  auto& bulletins = AImage.Base->Table<TXiBulletin>();
  EXPECT_GE(bulletins.NombreArticles(), 1u);
  // If row 1 is missing, an empty model is returned and the caller's own expectations fail,
  // instead of a row that does not exist being read.
  return bulletins.ArticleExiste(1) ? bulletins.Donnees(1) : TypeBulletin();
}

// Before 21 the model named Standard, in any case, is the fixed one whatever
// origin was stored; its letterhead is the principal one.
TEST(BulletinsStockes, OrigineSelonLeNomAvant21) {
  // The name decides, not the stored byte: "standard" with origin 0 becomes the fixed model.
  // "Standard 2" does not count, because the whole name has to match.
  const struct {
    const char* Nom;
    uint8_t OrigineStockee;
    TypeOrigineCreationBulletin Origine;
  } cas[] = {{"standard", 0, OCB_Pre_Standard},
             {"STANDARD", 0, OCB_Pre_Standard},
             {"Standard 2", 1, OCB_Utilisateur},
             {"Mon modele", 1, OCB_Utilisateur}};
  for (const auto& un : cas) {
    TBaseEtImage image = ImageBulletins({20, 5, 0, 0}, PQS_MORVEX);
    auto& entetes = image.Base->Table<TXiEntete>();
    TypeEnteteCP entete = entetes.NouvelArticle();
    entete.Libelle = "Principal";
    entete.Ident = 0x31;
    ASSERT_EQ(entetes.TCustomXi::Creer(&entete), 1u);
    // Must be set before the read. The 20.x row built below carries no letterhead, so the number 1
    // found afterwards can only come from the principal one.
    entetes.SetEntetePrincipal(1);
    const TypeBulletin lu = LireUnBulletin(image,
                                           DebutBulletinAvant22(9, un.Nom, un.OrigineStockee) +
                                               SignataireBulletin() + StylesBulletinAvant22(),
                                           false);
    EXPECT_EQ(lu.OrigineCreation, un.Origine) << un.Nom;
    EXPECT_EQ(lu.Nom, un.Nom);
    EXPECT_EQ(lu.NumeroEntete, 1u);
    EXPECT_FALSE(lu.AfficherVilleEtabPrecedent);
    EXPECT_EQ(lu.AfficherDestinataire, AD_AfficherAdresse);
    EXPECT_EQ(lu.EvolutionEleve.GenreEvolution, ComparaisonEleve);
    EXPECT_EQ(lu.EvolutionEleve.Tolerance, 5u);
    EXPECT_EQ(lu.Appreciations[2].IntituleBulletin, "Prof");
    EXPECT_EQ(lu.NombreAppreciations, 3u);
    EXPECT_EQ(lu.NomSignataire, "Chef");
    EXPECT_TRUE(lu.OrientationPortrait);
    // This caption appears nowhere in the bytes. The load supplies it, and marks the block as
    // shown, for a model too old to store one.
    EXPECT_EQ(lu.AppreciationProfPrincipal.IntituleBulletin,
              "Appréciation générale du professeur principal");
    EXPECT_TRUE(lu.AppreciationProfPrincipal.Affiche);
  }
}

// A 21.x model: a zero letterhead is silent; after the load the internship
// block is styled like the comment block, the signatory and the class report
// card keep the styles they had.
TEST(BulletinsStockes, StylesDUneBase21ReplacesParLeConvertisseur) {
  TBaseEtImage image = ImageBulletins({21, 3, 0, 0}, PQS_CALVANE);
  const Octets cosignataire = Octets{1, 0, 0, 0, 1, 1} + Chaine("Adjoint") + Octets{1};
  // Compared with the 20.x row, this one has two more bytes after the opening fields, the
  // co-signatory after the styles, and a letterhead Ident, here 0, at the end.
  const TypeBulletin lu =
      LireUnBulletin(image,
                     DebutBulletinAvant22(9, "Modele", 0) + Octets{1, 0} + SignataireBulletin() +
                         StylesBulletinAvant22() + cosignataire + Entier(0),
                     false);
  EXPECT_TRUE(lu.AfficherItemsValides);
  EXPECT_TRUE(lu.AfficherECTS);
  EXPECT_EQ(lu.NomCoSignataire, "Adjoint");
  EXPECT_TRUE(lu.AfficherCoSignature);
  EXPECT_EQ(lu.NumeroEntete, 0u);
  // The load alone leaves this style at 0 although the bytes hold 0x107 for the last block. The
  // stored styles reach the model only when the converter runs.
  EXPECT_EQ(lu.EsthetiqueBulletin[BPB_BulletinDeClasse].CouleurFond, 0);

  auto* convertisseur = dynamic_cast<TConvertisseurTypeBlocsPiedDeBulletinMRVAvant22*>(
      image.Ruz->Convertisseurs()->Get(kNomConvertisseurBulletin));
  ASSERT_NE(convertisseur, nullptr);
  TRef<IErreur> erreur;
  // Run explicitly here; reading the block does not do it.
  convertisseur->Executer(erreur);
  EXPECT_FALSE(erreur) << Messages(erreur);
  // The row is fetched again because lu is a copy made before the conversion.
  const TypeBulletin converti = image.Base->Table<TXiBulletin>().Donnees(1);
  // Stored blocks 0 and 5 keep their styles, and the internship block takes those of block 5. The
  // signatory gets block 6, 0x106 without a frame, and the class report card block 7, 0x107 with
  // one.
  const struct {
    TypeBlocsPiedDeBulletin Bloc;
    bool Cadre;
    int32_t Couleur;
  } attendus[] = {{BPB_VieScolaire, false, 0x100},
                  {BPB_Commentaire, true, 0x105},
                  {BPB_Stages, true, 0x105},
                  {BPB_Signataire, false, 0x106},
                  {BPB_BulletinDeClasse, true, 0x107}};
  for (const auto& un : attendus) {
    EXPECT_EQ(converti.EsthetiqueBulletin[un.Bloc].AvecCadre, un.Cadre) << int(un.Bloc);
    EXPECT_EQ(converti.EsthetiqueBulletin[un.Bloc].CouleurFond, un.Couleur) << int(un.Bloc);
  }
}

// In a current base the letterhead is mandatory: 0 is reported, the row kept.
TEST(BulletinsStockes, EnteteObligatoireDansUneBaseCourante) {
  TBaseEtImage image = ImageBulletins({22, 0, 0, 0}, PQS_CALVANE);
  auto* table = dynamic_cast<TRuzBulletin*>(image.Ruz->GetRuzDonneeParNom("BULLETIN"));
  ASSERT_NE(table, nullptr);
  // Filled in memory instead of from bytes, and with no letterhead set, which is the case under
  // test.
  TypeRuzBulletin ruz;
  ruz.Nom = "Modele";
  ruz.AfficherVilleEtabPrecedent = true;
  ruz.EsthetiqueBulletin[BPB_Stages].CouleurFond = 0x42;
  TypeBulletin article;
  TRef<IErreur> erreur;
  // The missing letterhead is reported through erreur, but the conversion goes on: name, town and
  // styles must still arrive in the row.
  table->ConvertirDepuisRuz(ruz, article, TRuzXiMrv::kModeLecture, erreur);
  EXPECT_TRUE(erreur);
  EXPECT_EQ(article.Nom, "Modele");
  EXPECT_TRUE(article.AfficherVilleEtabPrecedent);
  // In this version the internship style is copied straight across, with no converter involved.
  EXPECT_EQ(article.EsthetiqueBulletin[BPB_Stages].CouleurFond, 0x42);
  EXPECT_EQ(article.NumeroEntete, 0u);
}

// A user model named Standard takes the fixed origin only when creation is
// allowed; it is the standard model either way. With none, one is created
// only when allowed.
TEST(BulletinsStockes, ModeleStandard) {
  // The four combinations of a user's model being present and creation being forbidden, each with
  // the origin and row count expected. In the last case no row exists and the origin is not looked
  // at.
  const struct {
    bool ModeleUtilisateur;
    bool CreationInterdite;
    TypeOrigineCreationBulletin Origine;
    size_t Nombre;
  } cas[] = {{true, false, OCB_Pre_Standard, 1},
             {true, true, OCB_Utilisateur, 1},
             {false, false, OCB_Pre_Standard, 1},
             {false, true, OCB_Utilisateur, 0}};
  for (const auto& un : cas) {
    TBaseEtImage image = ImageBulletins({24, 0, 0, 0}, PQS_CALVANE);
    auto& bulletins = image.Base->Table<TXiBulletin>();
    if (un.ModeleUtilisateur) {
      TypeBulletin modele = bulletins.NouvelArticle();
      modele.Nom = "Standard";
      ASSERT_EQ(bulletins.Creer(modele), 1u);
    }
    // No letterhead table is passed here, so these cases depend only on the model's name and the
    // creation flag.
    TGestionnaireArticlesInitiauxBulletin gestionnaire(bulletins);
    gestionnaire.CreerArticlesSysteme(un.CreationInterdite);
    ASSERT_EQ(bulletins.NombreArticles(), un.Nombre);
    // With no model BulletinStandard() gives 0, and the case ends before row 1 is read.
    if (un.Nombre == 0) {
      EXPECT_EQ(bulletins.BulletinStandard(), 0u);
      continue;
    }
    EXPECT_EQ(bulletins.BulletinStandard(), 1u);
    // Holds even where the origin stays OCB_Utilisateur: a model named "Standard" is treated as
    // fixed although its row was not touched.
    EXPECT_TRUE(bulletins.EstBulletinFixe(1));
    EXPECT_EQ(bulletins.Donnees(1).OrigineCreation, un.Origine);
    EXPECT_EQ(bulletins.Donnees(1).Nom, "Standard");
  }
}

// The standard model made in a new base takes the principal letterhead, which its stored form
// requires: without it the loaded base could not be written.
TEST(BulletinsStockes, ModeleStandardCreeSurLEntetePrincipal) {
  TBaseEtImage image = ImageBulletins({24, 0, 0, 0}, PQS_CALVANE);
  auto& entetes = image.Base->Table<TXiEntete>();
  // Letterheads come first, because the model created below looks for the principal one at that
  // moment.
  TGestionnaireArticlesInitiauxEntete(entetes).CreerArticlesSysteme(false);
  // Without this the final comparison could pass with 0 on both sides.
  ASSERT_NE(entetes.EntetePrincipal(), 0u);
  auto& bulletins = image.Base->Table<TXiBulletin>();
  // The optional second argument gives the manager the letterhead table, from which the new model
  // takes its number.
  TGestionnaireArticlesInitiauxBulletin gestionnaire(bulletins, &entetes);
  gestionnaire.CreerArticlesSysteme(false);
  ASSERT_NE(bulletins.BulletinStandard(), 0u);
  EXPECT_EQ(bulletins.Donnees(bulletins.BulletinStandard()).NumeroEntete,
            entetes.EntetePrincipal());
}

}  // namespace
}  // namespace calvane
