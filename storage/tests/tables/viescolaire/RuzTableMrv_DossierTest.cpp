/*
 * Checks how pupil files, their linked elements, their subjects and exemptions are read from and
 * written to stored blocks. Each test fills a base with the articles that rows refer to, feeds it
 * a hand-made block, then looks at the resulting articles, at the error returned or at the bytes
 * written back. Stored rows point to other articles by Ident while articles in memory use numbers,
 * so the references must be in the base before a block is read. A table of products and versions
 * also fixes which reader class and which converter are chosen.
 */
#include <gtest/gtest.h>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/tests/OctetsEssai.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/viescolaire/RuzTableMrv_Dispense.h"
#include "storage/tables/viescolaire/RuzTableMrv_Dossier.h"
#include "storage/tables/viescolaire/RuzTableMrv_ObjetDossier.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

using essai::Messages;
using essai::TBaseEtImage;

// Mark that closes the 12-byte block header, after the last Ident given and the number of rows.
const Octets kArTiDossier{'A', 'r', 'T', 'i'};
// 45000.5 as a Double, least significant byte first.
const Octets kDateDossierOctets{0, 0, 0, 0, 0x10, 0xF9, 0xE5, 0x40};

// Registers the four tables whose blocks or readers are tested. Pupils and school subjects are not
// registered here; RemplirReferencesDossier puts them straight into the base.
TBaseEtImage ImageDossiers(const TypeVersion& AVersion, uint8_t AProduit) {
  return TBaseEtImage(AVersion, AProduit,
                      {InstanciateurTableMrv("OBJETDOSSIER"), InstanciateurTableMrv("DISPENSE"),
                       InstanciateurTableMrv("DOSSIER"), InstanciateurTableMrv("ELEMENTDOSSIER")});
}

// A pupil of Ident 201, a file subject of Ident 301, a subject of Ident 401.
void RemplirReferencesDossier(TBaseEtImage& AImage) {
  // The qualified call to TCustomXi::Creer skips any override in the table class, and the article
  // keeps the Ident set here. Each article is the first of its table and so gets number 1: a row
  // storing pupil 201 must come back with NumeroEleve 1, which shows that the Ident was resolved
  // and not copied.
  auto& eleves = AImage.Base->Table<TXiEleve>();
  TypeEleve eleve = eleves.NouvelArticle();
  eleve.Ident = 201;
  eleve.Nom = "Martin";
  eleves.TCustomXi::Creer(&eleve);
  auto& objets = AImage.Base->Table<TXiObjetDossier>();
  TypeObjetDossier objet = objets.NouvelArticle();
  objet.Ident = 301;
  objet.Libelle = "Insulte";
  objets.TCustomXi::Creer(&objet);
  auto& matieres = AImage.Base->Table<TXiMatiere>();
  TypeMatiere matiere = matieres.NouvelArticle();
  matiere.Ident = 401;
  matiere.Libelle = "Sport";
  matieres.TCustomXi::Creer(&matiere);
}

// Ident, category, pupil, subject, staff, teacher, place, victim, witness,
// date, comment, unfolded, published.
Octets LigneDossier(uint32_t AIdent, uint8_t ACategorie, uint32_t AIdentObjet = 301) {
  // The pupil is fixed at 201, so RemplirReferencesDossier must have run before such a row is
  // read. The five zeros, from staff to witness, mean no reference. The last two bytes set
  // unfolded and leave published clear.
  return Entier(static_cast<int32_t>(AIdent)) + Octets{ACategorie} + Entier(201) +
         Entier(static_cast<int32_t>(AIdentObjet)) + Entier(0) + Entier(0) + Entier(0) + Entier(0) +
         Entier(0) + kDateDossierOctets + Chaine("Bagarre") + Octets{1, 0};
}

struct TCasLecteurDossier {
  const char* Nom;
  uint8_t Produit;
  TypeVersion Version;
  bool Tables;  // DOSSIER, ELEMENTDOSSIER and DISPENSE
  // Name of the expected reader class for OBJETDOSSIER; empty when the version has no such table.
  const char* Objets;
  // Whether the converter that renumbers categories after the read must be registered.
  bool Convertisseur;
};

class LecteursDossiers : public testing::TestWithParam<TCasLecteurDossier> {};

TEST_P(LecteursDossiers, SelonProduitEtVersion) {
  const TCasLecteurDossier& cas = GetParam();
  TBaseEtImage image = ImageDossiers(cas.Version, cas.Produit);
  // Turns an absent reader into an empty name, so that presence and class are checked by a single
  // comparison.
  const auto lecteur = [&](const char* ANom) {
    TCustomRuzDonnee* table = image.Ruz->GetRuzDonneeParNom(ANom);
    return table ? std::string(table->Classe().Nom) : std::string();
  };
  EXPECT_EQ(lecteur("DOSSIER"), cas.Tables ? "TRuzDossier" : "");
  EXPECT_EQ(lecteur("ELEMENTDOSSIER"), cas.Tables ? "TRuzElementDossier" : "");
  EXPECT_EQ(lecteur("DISPENSE"), cas.Tables ? "TRuzDispense" : "");
  EXPECT_EQ(lecteur("OBJETDOSSIER"), cas.Objets);
  TDictionnaireConvertisseurs* convertisseurs = image.Ruz->Convertisseurs();
  // The dictionary itself may be null, which counts as no converter; the test on the pointer must
  // come first.
  EXPECT_EQ(convertisseurs && convertisseurs->ContainsKey(kNomConvertisseurDossier),
            cas.Convertisseur);
}

// The cases sit on both sides of each change. Zav 19 has file subjects but no files, so the two
// are decided separately. Between Calvane 9 and 22 the subject reader changes and the converter
// goes away; at 24 the subject reader changes again. The first field becomes the test name suffix,
// so it must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cas, LecteursDossiers,
    testing::Values(
        TCasLecteurDossier{"Morvex19", PQS_MORVEX, {19, 0, 0, 0}, false, "", false},
        TCasLecteurDossier{
            "Zav19", PQS_ZAV, {19, 0, 0, 0}, false, "TRuzObjetDossierCVLAvant22_0_0", false},
        TCasLecteurDossier{"Zav15", PQS_ZAV, {15, 0, 0, 0}, false, "", false},
        TCasLecteurDossier{
            "Morvex20", PQS_MORVEX, {20, 0, 0, 0}, true, "TRuzObjetDossierCVLAvant22_0_0", true},
        TCasLecteurDossier{
            "Calvane9", PQS_CALVANE, {9, 0, 0, 0}, true, "TRuzObjetDossierCVLAvant22_0_0", true},
        TCasLecteurDossier{
            "Calvane22", PQS_CALVANE, {22, 0, 0, 0}, true, "TRuzObjetDossierAvant24_0_0", false},
        TCasLecteurDossier{
            "Calvane24", PQS_CALVANE, {24, 0, 0, 0}, true, "TRuzObjetDossier", false}),
    [](const testing::TestParamInfo<TCasLecteurDossier>& AInfo) { return AInfo.param.Nom; });

TEST(DossiersStockes, LigneOctetParOctet) {
  TBaseEtImage source = ImageDossiers({24, 0, 0, 0}, PQS_CALVANE);
  RemplirReferencesDossier(source);
  auto& dossiers = source.Base->Table<TXiDossier>();
  // Creer gives the next Ident after the last one used: 0x40 here, so the new file gets 0x41,
  // which is then expected both in the header and in the row.
  dossiers.SetDernierIdent(0x40);
  TypeDossier dossier = dossiers.NouvelArticle();
  dossier.GenreCategorieDossier = CD_Social;
  dossier.NumeroEleve = 1;
  dossier.NumeroObjetDossier = 1;
  dossier.DateDossier = 45000.5;
  dossier.Commentaire = "Bagarre";
  ASSERT_EQ(dossiers.Creer(dossier), 1u);
  const std::string bloc = source.EcrireBloc("DOSSIER");
  // CD_Social is stored as 3. The unfolded byte is expected at 1 although the test never sets it:
  // it comes from NouvelArticle.
  EXPECT_EQ(Octets(bloc.begin(), bloc.end()),
            Entier(0x41) + Entier(1) + kArTiDossier + LigneDossier(0x41, 3));
}

// Bases below 22 had no absenteeism category: after the read every file
// moves up one category from the second on, and is rewritten.
TEST(DossiersStockes, CategoriesRenumeroteesSelonLaVersion) {
  // With version 21, a stored 0 stays CD_Comportement, while 1 is raised to 2, CD_Sante, and 2 to
  // 3, CD_Social. Stored 5 and 6 both end as CD_Aucun. From 22 on the stored value is taken as it
  // is: 1 is CD_Absenteisme and 5 is CD_Stage.
  const struct {
    TypeVersion Version;
    uint8_t Stockee;
    TypeGenreCategorieDossier Lue;
  } cas[] = {{{21, 0, 0, 0}, 0, CD_Comportement}, {{21, 0, 0, 0}, 1, CD_Sante},
             {{21, 0, 0, 0}, 2, CD_Social},       {{21, 0, 0, 0}, 5, CD_Aucun},
             {{21, 0, 0, 0}, 6, CD_Aucun},        {{22, 0, 0, 0}, 1, CD_Absenteisme},
             {{24, 0, 0, 0}, 5, CD_Stage}};
  for (const auto& un : cas) {
    TBaseEtImage cible = ImageDossiers(un.Version, PQS_CALVANE);
    RemplirReferencesDossier(cible);
    const Octets bloc = Entier(0x41) + Entier(1) + kArTiDossier + LigneDossier(0x41, un.Stockee);
    const TRef<IErreur> erreur = cible.LireBloc("DOSSIER", std::string(Vue(bloc)));
    EXPECT_FALSE(erreur) << Messages(erreur);
    // The converter works on rows already in the table, so it runs after LireBloc. Get yields null
    // for versions 22 and 24, where no converter is registered, and the category must then be
    // right from the read alone.
    if (auto* convertisseur = cible.Ruz->Convertisseurs()->Get(kNomConvertisseurDossier)) {
      TRef<IErreur> conversion;
      Interroger<IConvertisseurPostLecture>(convertisseur)->Executer(conversion);
      EXPECT_FALSE(conversion);
    }
    auto& dossiers = cible.Base->Table<TXiDossier>();
    ASSERT_EQ(dossiers.NombreArticles(), 1u);
    const TypeDossier& lu = dossiers.Donnees(1);
    EXPECT_EQ(lu.GenreCategorieDossier, un.Lue) << int(un.Stockee);
    EXPECT_TRUE(lu.EstExtrait);
    EXPECT_TRUE(lu.Deploye);
    EXPECT_EQ(lu.NumeroEleve, 1u);
    EXPECT_EQ(lu.Commentaire, "Bagarre");
    EXPECT_DOUBLE_EQ(lu.DateDossier, 45000.5);
  }
}

TEST(DossiersStockes, ObjetInconnuSignale) {
  TBaseEtImage cible = ImageDossiers({24, 0, 0, 0}, PQS_CALVANE);
  RemplirReferencesDossier(cible);
  // No file subject has Ident 999, while pupil 201 exists, so the error can only come from the
  // subject.
  const Octets bloc = Entier(0x41) + Entier(1) + kArTiDossier + LigneDossier(0x41, 0, 999);
  const TRef<IErreur> erreur = cible.LireBloc("DOSSIER", std::string(Vue(bloc)));
  EXPECT_TRUE(erreur);
}

// A file of Ident 0x41 (number 1) and an exemption of Ident 0x51 (number 1).
void RemplirDossierEtDispense(TBaseEtImage& AImage) {
  RemplirReferencesDossier(AImage);
  auto& dossiers = AImage.Base->Table<TXiDossier>();
  TypeDossier dossier = dossiers.NouvelArticle();
  // The Ident is set by hand, as element rows will refer to 0x41 and 0x51. The references are
  // filled first because both articles point to pupil number 1.
  dossier.Ident = 0x41;
  dossier.NumeroEleve = 1;
  dossier.NumeroObjetDossier = 1;
  dossiers.TCustomXi::Creer(&dossier);
  auto& dispenses = AImage.Base->Table<TXiDispense>();
  TypeDispense dispense;
  dispense.Ident = 0x51;
  dispense.NumeroEleve = 1;
  dispense.NumeroMatiere = 1;
  dispenses.TCustomXi::Creer(&dispense);
}

TEST(ElementsDossierStockes, ElementSelonSonGenre) {
  // An exemption is looked up by Ident: 0x51 gives number 1 and 0x52, which does not exist, gives
  // an error. An infirmary visit with Ident 7 is accepted but keeps number 0. A zero Ident is
  // accepted for a missed meal, yet a GE_ConvocationVS element gives an error even with zero.
  const struct {
    uint8_t Genre;
    int32_t IdentElement;
    bool Erreur;
    uint32_t Numero;
  } cas[] = {{GE_Dispense, 0x51, false, 1},
             {GE_Dispense, 0x52, true, 0},
             {GE_PassageInfirmerie, 7, false, 0},
             {GE_AbsenceRepas, 0, false, 0},
             {GE_ConvocationVS, 0, true, 0}};
  for (const auto& un : cas) {
    TBaseEtImage cible = ImageDossiers({24, 0, 0, 0}, PQS_CALVANE);
    RemplirDossierEtDispense(cible);
    // Ident, file, kind, event, published.
    const Octets ligne =
        Entier(0x61) + Entier(0x41) + Octets{un.Genre} + Entier(un.IdentElement) + Octets{1};
    const Octets bloc = Entier(0x61) + Entier(1) + kArTiDossier + ligne;
    const TRef<IErreur> erreur = cible.LireBloc("ELEMENTDOSSIER", std::string(Vue(bloc)));
    EXPECT_EQ(static_cast<bool>(erreur), un.Erreur) << int(un.Genre) << Messages(erreur);
    auto& elements = cible.Base->Table<TXiElementDossier>();
    // The row is examined only when the read is expected to succeed.
    if (un.Erreur) continue;
    ASSERT_EQ(elements.NombreArticles(), 1u);
    const TypeElementDossier& lu = elements.Donnees(1);
    EXPECT_EQ(lu.GenreElement, un.Genre);
    EXPECT_EQ(lu.NumeroElement, un.Numero);
    EXPECT_EQ(lu.NumeroDossier, 1u);
    EXPECT_TRUE(lu.PublicationWeb);
    // The exemption is the kind resolved to a real article, so writing must turn number 1 back
    // into Ident 0x51 and give the same 14-byte row.
    if (un.Genre == GE_Dispense) {
      const std::string ecrit = cible.EcrireBloc("ELEMENTDOSSIER");
      EXPECT_EQ(Octets(ecrit.begin() + 12, ecrit.end()), ligne);
    }
  }
}

TEST(DispensesStockees, LigneLueEtRecrite) {
  TBaseEtImage cible = ImageDossiers({24, 0, 0, 0}, PQS_CALVANE);
  RemplirReferencesDossier(cible);
  // Ident, pupil, subject, first and last dates, comment.
  const Octets ligne = Entier(0x51) + Entier(201) + Entier(401) + kDateDossierOctets +
                       kDateDossierOctets + Chaine("Plâtre");
  const Octets bloc = Entier(0x51) + Entier(1) + kArTiDossier + ligne;
  const TRef<IErreur> erreur = cible.LireBloc("DISPENSE", std::string(Vue(bloc)));
  EXPECT_FALSE(erreur) << Messages(erreur);
  auto& dispenses = cible.Base->Table<TXiDispense>();
  ASSERT_EQ(dispenses.NombreArticles(), 1u);
  // Subject 401 is resolved to its number in the base.
  EXPECT_EQ(dispenses.Donnees(1).NumeroMatiere, 1u);
  EXPECT_EQ(dispenses.Donnees(1).Commentaire, "Plâtre");
  const std::string ecrit = cible.EcrireBloc("DISPENSE");
  // The match also covers the accented letter of the comment, which must survive both ways.
  EXPECT_EQ(Octets(ecrit.begin() + 12, ecrit.end()), ligne);
  // Unlike the optional references of a file, the subject of an exemption is required: Ident 0
  // makes the read return an error.
  const Octets sansMatiere =
      Entier(0x52) + Entier(201) + Entier(0) + kDateDossierOctets + kDateDossierOctets + Chaine("");
  // A second base keeps the exemption already loaded out of this check.
  TBaseEtImage autre = ImageDossiers({24, 0, 0, 0}, PQS_CALVANE);
  RemplirReferencesDossier(autre);
  const Octets blocSansMatiere = Entier(0x52) + Entier(1) + kArTiDossier + sansMatiere;
  EXPECT_TRUE(autre.LireBloc("DISPENSE", std::string(Vue(blocSansMatiere))));
}

}  // namespace
}  // namespace calvane
