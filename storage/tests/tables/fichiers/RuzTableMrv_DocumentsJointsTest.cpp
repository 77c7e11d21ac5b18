/*
 * Checks how stored attachments, lesson contents and progression folders become in-memory articles
 * and go back to disk. On disk a row names its teacher, pupil, file or owner by Ident; in memory
 * it holds a row number, so the referenced rows must exist before a conversion, and
 * LignesDocumentsJoints creates the common ones. Some tests push whole blocks through LireBloc and
 * EcrireBloc to pin the byte layout, others call ConvertirDepuisRuz and ConvertirVersRuz directly
 * to try single field values. A parameterised test checks which product and version have which
 * table.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/serialisation/InfoTypeRecord.h"
#include "foundation/tests/OctetsEssai.h"
#include "schooldata/cahierdetexte/TableMrv_CahierDeTexte.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/entreprises/TableMrv_MaitreDeStage.h"
#include "schooldata/fichiers/TableCP_FichierExterne.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/cahierdetexte/RuzTableMrv_ContenuDeCours.h"
#include "storage/tables/cahierdetexte/RuzTableMrv_DocumentJoint.h"
#include "storage/tables/eleves/RuzTableMrv_DocJointEleve.h"
#include "storage/tables/etablissements/RuzTableMrv_DocJointEtablissement.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

using essai::Messages;
using essai::TBaseEtImage;

const Octets kArTiDocumentsJoints{'A', 'r', 'T', 'i'};

TBaseEtImage ImageDocumentsJoints(const TypeVersion& AVersion, uint8_t AProduit) {
  return TBaseEtImage(
      AVersion, AProduit,
      {InstanciateurTableMrv("DOCUMENTJOINT"), InstanciateurTableMrv("DOCJOINTETABLISSEMENT"),
       InstanciateurTableMrv("DOCJOINTELEVE"), InstanciateurTableMrv("CONTENUDECOURS"),
       InstanciateurTableMrv("DOSSIERPROGRESSION")});
}

// A teacher of Ident 12, a pupil of Ident 44, an internship tutor of Ident 30
// and an external file of Ident 7, each at number 1; teachers and tutors are
// the owners of their kinds.
void LignesDocumentsJoints(TBaseEtImage& AImage) {
  // ASSERT_EQ returns from this helper, not from the calling test, so a failed insertion shows up
  // here and then again as failed lookups in the test. Creer is called on the TCustomXi base class
  // and gets an article whose Ident is already set.
  auto& base = *AImage.Base;
  TypeProfesseur professeur;
  professeur.Ident = 12;
  ASSERT_EQ(base.Table<TXiProfesseur>().TCustomXi::Creer(&professeur), 1u);
  TypeEleve eleve;
  eleve.Ident = 44;
  ASSERT_EQ(base.Table<TXiEleve>().TCustomXi::Creer(&eleve), 1u);
  TypeMaitreDeStage maitre;
  maitre.Ident = 30;
  ASSERT_EQ(base.Table<TXiMaitreDeStage>().TCustomXi::Creer(&maitre), 1u);
  TypeFichierExterne fichier;
  fichier.Ident = 7;
  fichier.Genre = 11;
  fichier.CheminRelatif = "a.pdf";
  ASSERT_EQ(base.Table<TXiFichierExterne>().TCustomXi::Creer(&fichier), 1u);
  // Ties a kind value to the table where the owner's Ident is looked up; the tests on pupil
  // documents depend on these two calls. GPDJE_Administratif is left out because it has no owner
  // row.
  base.AssocParGenre().Associer(&InfoType<TypeGenreProprietaireDocJointEleve>(), GPDJE_Professeur,
                                &base.Table<TXiProfesseur>());
  base.AssocParGenre().Associer(&InfoType<TypeGenreProprietaireDocJointEleve>(),
                                GPDJE_MaitreDeStage, &base.Table<TXiMaitreDeStage>());
}

// Counts overlapping matches, since the search resumes one character after the last match: "aa" is
// found twice in "aaa". A zero-length pattern would match at each position, so the caller tests
// for it first.
size_t OccurrencesDocumentsJoints(const std::string& ATexte, const std::string& AMotif) {
  size_t nombre = 0;
  for (size_t position = ATexte.find(AMotif); position != std::string::npos;
       position = ATexte.find(AMotif, position + 1))
    ++nombre;
  return nombre;
}

struct TCasLecteurDocumentsJoints {
  // Becomes the last part of the test's name, so it must be unique in the suite and made of
  // letters, digits or underscores.
  const char* Nom;
  const char* Table;
  uint8_t Produit;
  TypeVersion Version;
  // Empty: the table is not read.
  const char* Classe;
};

class LecteursDocumentsJoints : public testing::TestWithParam<TCasLecteurDocumentsJoints> {};

TEST_P(LecteursDocumentsJoints, SelonProduitEtVersion) {
  const TCasLecteurDocumentsJoints& cas = GetParam();
  TBaseEtImage image = ImageDocumentsJoints(cas.Version, cas.Produit);
  // A table that this product and version do not have gives a null pointer, not an error.
  TCustomRuzDonnee* table = image.Ruz->GetRuzDonneeParNom(cas.Table);
  if (*cas.Classe == 0) {
    EXPECT_EQ(table, nullptr);
  } else {
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(std::string(table->Classe().Nom), cas.Classe);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cas, LecteursDocumentsJoints,
    testing::Values(
        TCasLecteurDocumentsJoints{"JointMorvex19", "DOCUMENTJOINT", PQS_MORVEX, {19, 9, 9, 9}, ""},
        TCasLecteurDocumentsJoints{
            "JointZav20", "DOCUMENTJOINT", PQS_ZAV, {20, 0, 0, 0}, "TRuzDocumentJoint"},
        TCasLecteurDocumentsJoints{
            "JointCalvane1", "DOCUMENTJOINT", PQS_CALVANE, {1, 0, 0, 0}, "TRuzDocumentJoint"},
        TCasLecteurDocumentsJoints{
            "EtablissementCalvane11", "DOCJOINTETABLISSEMENT", PQS_CALVANE, {11, 9, 9, 9}, ""},
        TCasLecteurDocumentsJoints{"EtablissementCalvane12",
                                   "DOCJOINTETABLISSEMENT",
                                   PQS_CALVANE,
                                   {12, 0, 0, 0},
                                   "TRuzDocJointEtablissement"},
        TCasLecteurDocumentsJoints{"EtablissementOv3",
                                   "DOCJOINTETABLISSEMENT",
                                   PQS_OV,
                                   {3, 0, 0, 0},
                                   "TRuzDocJointEtablissement"},
        TCasLecteurDocumentsJoints{"EleveOv23", "DOCJOINTELEVE", PQS_OV, {23, 9, 9, 9}, ""},
        TCasLecteurDocumentsJoints{
            "EleveCalvane24", "DOCJOINTELEVE", PQS_CALVANE, {24, 0, 0, 0}, "TRuzDocJointEleve"},
        TCasLecteurDocumentsJoints{"ContenuOv19", "CONTENUDECOURS", PQS_OV, {19, 9, 9, 9}, ""},
        TCasLecteurDocumentsJoints{
            "ContenuZav20", "CONTENUDECOURS", PQS_ZAV, {20, 0, 0, 0}, "TRuzContenuDeCours"},
        TCasLecteurDocumentsJoints{
            "DossierCalvane19", "DOSSIERPROGRESSION", PQS_CALVANE, {19, 9, 9, 9}, ""},
        TCasLecteurDocumentsJoints{"DossierCalvane20",
                                   "DOSSIERPROGRESSION",
                                   PQS_CALVANE,
                                   {20, 0, 0, 0},
                                   "TRuzDossierProgression"}),
    [](const testing::TestParamInfo<TCasLecteurDocumentsJoints>& AInfo) {
      return AInfo.param.Nom;
    });

// A file link of nature 1 reads as a file and is written back as the word
// 01 00; a teacher document with its file, Idents on disk.
TEST(DocumentsJointsStockes, NatureFichierEcriteSurDeuxOctets) {
  TBaseEtImage image = ImageDocumentsJoints({24, 0, 0, 0}, PQS_CALVANE);
  LignesDocumentsJoints(image);
  // Row layout: Ident 5, teacher Ident 12, the nature word with its low byte first, label,
  // address, then file Ident 7.
  const Octets ligne =
      Entier(5) + Entier(12) + Octets{1, 0} + Chaine("Cours") + Chaine("cours.pdf") + Entier(7);
  // The block starts with the last Ident given out and the number of rows, then comes the marker,
  // then the single row.
  const Octets bloc = Entier(5) + Entier(1) + kArTiDocumentsJoints + ligne;
  const TRef<IErreur> erreur = image.LireBloc("DOCUMENTJOINT", std::string(Vue(bloc)));
  EXPECT_FALSE(erreur) << Messages(erreur);
  const auto& documents = image.Base->Table<TXiDocumentJoint>();
  ASSERT_EQ(documents.NombreArticles(), 1u);
  const TypeDocumentJoint& lu = documents.Donnees(1);
  EXPECT_EQ(lu.LienExterne.NatureDocument, DJ_Fichier);
  EXPECT_EQ(lu.LienExterne.LibellePublie, "Cours");
  EXPECT_EQ(lu.LienExterne.AdressePhysique, "cours.pdf");
  // File Ident 7 has become row number 1, and so has teacher Ident 12 below; the differing values
  // show that Ident and number are not confused.
  EXPECT_EQ(lu.LienExterne.NumeroFichierExterne, 1u);
  EXPECT_EQ(lu.NumeroProfesseur, 1u);
  const std::string ecrit = image.EcrireBloc("DOCUMENTJOINT");
  // Byte equality covers the way back too: the numbers 1 must turn into Idents 12 and 7 again.
  EXPECT_EQ(Octets(ecrit.begin(), ecrit.end()), bloc);
}

// Only the low byte of the stored word is the nature; an address needs no
// file.
TEST(DocumentsJointsStockes, AdresseSansFichierSansErreur) {
  TBaseEtImage image = ImageDocumentsJoints({24, 0, 0, 0}, PQS_CALVANE);
  LignesDocumentsJoints(image);
  auto* table = dynamic_cast<TRuzDocJointEtablissement*>(
      image.Ruz->GetRuzDonneeParNom("DOCJOINTETABLISSEMENT"));
  ASSERT_NE(table, nullptr);
  // 0x0100 has low byte 0 and reads as DJ_URL; 0x0201 has low byte 1 and reads as DJ_Fichier, so
  // the high byte has no say.
  const struct {
    uint16_t Stocke;
    TypeNatureLienExterne Lue;
  } cas[] = {{0, DJ_URL}, {1, DJ_Fichier}, {0x0100, DJ_URL}, {0x0201, DJ_Fichier}};
  for (const auto& un : cas) {
    // IdentFichierExterne is not set and keeps its initial value. No error is expected even for
    // DJ_Fichier, so a link of that nature may be without a file.
    TypeRuzDocJointEtablissement ruz;
    ruz.Ident = 3;
    ruz.LienExterne.NatureDocument = un.Stocke;
    ruz.LienExterne.AdressePhysique = "https://exemple.test/";
    TypeDocJointEtablissement article;
    TRef<IErreur> erreur;
    table->ConvertirDepuisRuz(ruz, article, TRuzXiMrv::kModeLecture, erreur);
    EXPECT_FALSE(erreur) << Messages(erreur);
    EXPECT_EQ(article.LienExterne.NatureDocument, un.Lue) << un.Stocke;
    EXPECT_EQ(article.LienExterne.NumeroFichierExterne, 0u);
    TypeRuzDocJointEtablissement ecrit;
    table->ConvertirVersRuz(article, ecrit, TRuzXiMrv::kModeLecture, 0, erreur);
    EXPECT_FALSE(erreur) << Messages(erreur);
    // The high byte is not kept: a row stored as 0x0201 is written back as 1.
    EXPECT_EQ(ecrit.LienExterne.NatureDocument, static_cast<uint16_t>(un.Lue));
    EXPECT_EQ(ecrit.LienExterne.IdentFichierExterne, 0u);
  }
  // A file that no longer exists: no row, one error.
  TypeRuzDocJointEtablissement perdu;
  perdu.LienExterne.NatureDocument = 1;
  // LignesDocumentsJoints created file Ident 7, so 8 finds nothing and the number stays 0.
  perdu.LienExterne.IdentFichierExterne = 8;
  TypeDocJointEtablissement article;
  TRef<IErreur> erreur;
  table->ConvertirDepuisRuz(perdu, article, TRuzXiMrv::kModeLecture, erreur);
  EXPECT_EQ(article.LienExterne.NumeroFichierExterne, 0u);
  EXPECT_NE(Messages(erreur).find("Article inexistant TXiFichierExterne - IDENT = 8"),
            std::string::npos)
      << Messages(erreur);
}

// The teacher of a homework document is required.
TEST(DocumentsJointsStockes, ProfesseurObligatoire) {
  TBaseEtImage image = ImageDocumentsJoints({24, 0, 0, 0}, PQS_CALVANE);
  LignesDocumentsJoints(image);
  auto* table = dynamic_cast<TRuzDocumentJoint*>(image.Ruz->GetRuzDonneeParNom("DOCUMENTJOINT"));
  ASSERT_NE(table, nullptr);
  TypeRuzDocumentJoint ruz;
  ruz.Ident = 5;
  // Ident 0 is looked up like another value rather than taken to mean no teacher, hence an error
  // that quotes IDENT = 0.
  ruz.IdentProfesseur = 0;
  TypeDocumentJoint article;
  TRef<IErreur> erreur;
  table->ConvertirDepuisRuz(ruz, article, TRuzXiMrv::kModeLecture, erreur);
  EXPECT_EQ(article.NumeroProfesseur, 0u);
  EXPECT_NE(Messages(erreur).find("Article inexistant TXiProfesseur - IDENT = 0"),
            std::string::npos)
      << Messages(erreur);
}

// The owner of a pupil document, by kind: none for the administration
// whatever the stored ident, the row of its kind's table otherwise, and for a
// kind out of range no row and one error, reading and writing.
TEST(DocumentsJointsStockes, ProprietaireSelonGenre) {
  TBaseEtImage image = ImageDocumentsJoints({24, 0, 0, 0}, PQS_CALVANE);
  LignesDocumentsJoints(image);
  auto* table = dynamic_cast<TRuzDocJointEleve*>(image.Ruz->GetRuzDonneeParNom("DOCJOINTELEVE"));
  ASSERT_NE(table, nullptr);
  const struct {
    uint8_t Genre;
    uint32_t Ident;
    uint32_t Numero;
    // Empty: reading must give no error. Otherwise the text must occur exactly once.
    const char* Lecture;
    // Null: the row is not converted back. Empty: writing must give no error either.
    const char* Ecriture;
  } cas[] = {
      {GPDJE_Administratif, 99, 0, "", ""},
      {GPDJE_Professeur, 12, 1, "", ""},
      {GPDJE_MaitreDeStage, 30, 1, "", ""},
      {GPDJE_Professeur, 13, 0, "Article inexistant TXiProfesseur - IDENT = 13", nullptr},
      {9, 12, 0, "ProprietaireDocJointEleve inexistant", "Individu inexistant"},
  };
  for (const auto& un : cas) {
    TypeRuzDocJointEleve ruz;
    ruz.Ident = 6;
    ruz.IdentEleve = 44;
    // The cast lets 9, a value outside the known kinds, reach the converter as a byte read from
    // disk could. Ident 12 then gives number 0 although teacher 12 exists, because without a valid
    // kind there is no table to search.
    ruz.GenreProprietaire = static_cast<TypeGenreProprietaireDocJointEleve>(un.Genre);
    ruz.IdentProprietaire = un.Ident;
    ruz.DateCreation = 45000.25;
    TypeDocJointEleve article;
    TRef<IErreur> erreur;
    table->ConvertirDepuisRuz(ruz, article, TRuzXiMrv::kModeLecture, erreur);
    EXPECT_EQ(article.NumeroProprietaire, un.Numero) << int(un.Genre);
    // The kind is kept as stored even when it is out of range, and writing gives the same value
    // back.
    EXPECT_EQ(article.GenreProprietaire, un.Genre);
    EXPECT_EQ(article.NumeroEleve, 1u);
    EXPECT_EQ(article.DateCreation, 45000.25);
    if (*un.Lecture == 0) {
      EXPECT_FALSE(erreur) << Messages(erreur);
    } else {
      EXPECT_EQ(OccurrencesDocumentsJoints(Messages(erreur), un.Lecture), 1u) << Messages(erreur);
    }
    if (un.Ecriture == nullptr) continue;
    TypeRuzDocJointEleve ecrit;
    // erreur still holds what the reading reported, so for kind 9 the writing is checked by a
    // different text.
    table->ConvertirVersRuz(article, ecrit, TRuzXiMrv::kModeLecture, 0, erreur);
    EXPECT_EQ(ecrit.GenreProprietaire, un.Genre);
    // A row without an owner is written with Ident 0, so the 99 stored for the administration does
    // not survive a round trip.
    EXPECT_EQ(ecrit.IdentProprietaire, un.Numero == 0 ? 0u : un.Ident) << int(un.Genre);
    EXPECT_EQ(ecrit.IdentEleve, 44u);
    if (*un.Ecriture == 0) {
      EXPECT_FALSE(erreur) << Messages(erreur);
    } else {
      EXPECT_EQ(OccurrencesDocumentsJoints(Messages(erreur), un.Ecriture), 1u) << Messages(erreur);
    }
  }
}

// The stored row of a pupil document, field after field.
TEST(DocumentsJointsStockes, LigneDocumentEleve) {
  TBaseEtImage image = ImageDocumentsJoints({24, 0, 0, 0}, PQS_CALVANE);
  LignesDocumentsJoints(image);
  double date = 45000.5;
  // The date is stored as the bytes of the double in memory order; memcpy takes them without a
  // conversion.
  Octets octetsDate(sizeof date);
  std::memcpy(octetsDate.data(), &date, sizeof date);
  // After the row's Ident come the nature word, label, address and file Ident, then pupil Ident
  // 44, the owner's kind on one byte, owner Ident 30 and the date. The kind comes just before the
  // Ident it qualifies.
  const Octets bloc = Entier(6) + Entier(1) + kArTiDocumentsJoints + Entier(6) + Octets{0, 0} +
                      Chaine("Lien") + Chaine("https://exemple.test/") + Entier(0) + Entier(44) +
                      Octets{GPDJE_MaitreDeStage} + Entier(30) + octetsDate;
  const TRef<IErreur> erreur = image.LireBloc("DOCJOINTELEVE", std::string(Vue(bloc)));
  EXPECT_FALSE(erreur) << Messages(erreur);
  const auto& documents = image.Base->Table<TXiDocJointEleve>();
  ASSERT_EQ(documents.NombreArticles(), 1u);
  EXPECT_EQ(documents.Donnees(1).NumeroProprietaire, 1u);
  EXPECT_EQ(documents.Donnees(1).LienExterne.LibellePublie, "Lien");
  const std::string ecrit = image.EcrireBloc("DOCJOINTELEVE");
  EXPECT_EQ(Octets(ecrit.begin(), ecrit.end()), bloc);
}

// A lesson content's category is optional; a progression folder's
// progression is required, and its table is not in this program yet.
TEST(DocumentsJointsStockes, ContenuEtDossier) {
  TBaseEtImage image = ImageDocumentsJoints({24, 0, 0, 0}, PQS_CALVANE);
  // LignesDocumentsJoints makes no categories, so this test inserts its own, Ident 21 at number 1.
  auto& categories = image.Base->Table<TXiCategorieCahierDeTexte>();
  TypeCategorieCahierDeTexte categorie;
  categorie.Ident = 21;
  categorie.Libelle = "Cours";
  ASSERT_EQ(categories.TCustomXi::Creer(&categorie), 1u);
  auto* contenus =
      dynamic_cast<TRuzContenuDeCours*>(image.Ruz->GetRuzDonneeParNom("CONTENUDECOURS"));
  ASSERT_NE(contenus, nullptr);
  // Ident 0 means no category and gives no error; 22 matches no row, so the number is 0 as well
  // but an error is reported. The number alone does not tell the two apart.
  const struct {
    uint32_t Ident;
    uint32_t Numero;
    bool Erreur;
  } cas[] = {{21, 1, false}, {0, 0, false}, {22, 0, true}};
  for (const auto& un : cas) {
    TypeRuzContenuDeCours ruz;
    ruz.Ident = 2;
    ruz.IdentCategorie = un.Ident;
    ruz.Titre = "Titre";
    ruz.Libelle = "Texte";
    TypeContenuDeCours article;
    TRef<IErreur> erreur;
    contenus->ConvertirDepuisRuz(ruz, article, TRuzXiMrv::kModeLecture, erreur);
    EXPECT_EQ(article.NumeroCategorie, un.Numero) << un.Ident;
    EXPECT_EQ(static_cast<bool>(erreur), un.Erreur) << Messages(erreur);
    // A failed category lookup does not stop the text fields from being copied.
    EXPECT_EQ(article.Titre, "Titre");
    EXPECT_EQ(article.Libelle, "Texte");
  }
  auto* dossiers =
      dynamic_cast<TRuzDossierProgression*>(image.Ruz->GetRuzDonneeParNom("DOSSIERPROGRESSION"));
  ASSERT_NE(dossiers, nullptr);
  TypeRuzDossierProgression ruz;
  ruz.Ident = 4;
  ruz.IdentProgression = 3;
  ruz.Titre = "Chapitre";
  // A negative order checks that the field stays signed through the conversion.
  ruz.Ordre = -2;
  TypeDossierProgression article;
  TRef<IErreur> erreur;
  dossiers->ConvertirDepuisRuz(ruz, article, TRuzXiMrv::kModeLecture, erreur);
  EXPECT_EQ(article.NumeroProgression, 0u);
  EXPECT_EQ(article.Ordre, -2);
  EXPECT_EQ(article.Titre, "Chapitre");
  EXPECT_NE(Messages(erreur).find("Article inexistant TXiProgression - IDENT = 3"),
            std::string::npos)
      << Messages(erreur);
}

}  // namespace
}  // namespace calvane
