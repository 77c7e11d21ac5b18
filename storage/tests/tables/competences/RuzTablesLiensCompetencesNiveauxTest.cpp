/*
 * Checks how the tables that link subjects, stages, pillars and items are read from a stored base.
 * A test asks for an image of one product and version, creates the rows that the links will name,
 * feeds in a hand-built block of bytes, then looks at the rows that reached the base. The links
 * are stored as idents but held in memory as row numbers, so the named rows must be created before
 * the block is read. An ident that finds no row leaves 0 in the link and yields an error, while
 * the row itself is kept. The first test works without blocks: it compares which reader class, if
 * there is one, the image picked for a table.
 */
#include <gtest/gtest.h>

#include <string>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/tests/OctetsEssai.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/competences/TableMrv_Competence.h"
#include "schooldata/competences/TableMrv_Palier.h"
#include "schooldata/competences/TableMrv_PilierDeCompetence.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/matieres/TableMrv_MetaMatiere.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/competences/RuzTableMrv_RelationItemNiveau.h"
#include "storage/tables/competences/RuzTableMrv_RelationItemNiveauPersonnel.h"
#include "storage/tables/competences/RuzTableMrv_RelationItemNiveauProfesseur.h"
#include "storage/tables/competences/RuzTableMrv_RelationPalierPilierDeCompetence.h"
#include "storage/tables/competences/RuzTableMrv_RelationSousItemNiveau.h"
#include "storage/tables/competences/RuzTableMrv_RelationSousItemNiveauPersonnel.h"
#include "storage/tables/competences/RuzTableMrv_RelationSousItemNiveauProfesseur.h"
#include "storage/tables/matieres/RuzTableMrv_RelationMetaMatiereEleve.h"
#include "storage/tables/matieres/RuzTableMrv_RelationNiveauMetaMatiere.h"
#include "storage/tables/matieres/RuzTableMrv_RelationProfMetaMatiere.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

using essai::Messages;
using essai::TBaseEtImage;

// Marker that stands between the row count and the first row of a stored block.
const Octets kArTiCompetencesNiveaux{'A', 'r', 'T', 'i'};

#define CALVANE_INSTANCIATEUR(N) \
  { TInstanciateur##N::kNomTable, &TInstanciateur##N::Instancier }

// The ten tables are requested whatever the version. The image then decides which of them exist,
// so a test has to expect a null reader for a table its version does not have.
TBaseEtImage ImageCompetencesNiveaux(const TypeVersion& AVersion, uint8_t AProduit = PQS_CALVANE) {
  return TBaseEtImage(AVersion, AProduit,
                      {InstanciateurTableMrv("RELATIONMETAMATIEREELEVE"),
                       InstanciateurTableMrv("RELATIONNIVEAUMETAMATIERE"),
                       InstanciateurTableMrv("RELATIONPROFMETAMATIERE"),
                       InstanciateurTableMrv("RELATIONPALIERPILIERDECOMPETENCE"),
                       InstanciateurTableMrv("RELATIONITEMNIVEAU"),
                       InstanciateurTableMrv("RELATIONITEMNIVEAUPERSONNEL"),
                       InstanciateurTableMrv("RELATIONITEMNIVEAUPROFESSEUR"),
                       InstanciateurTableMrv("RELATIONSOUSITEMNIVEAU"),
                       InstanciateurTableMrv("RELATIONSOUSITEMNIVEAUPERSONNEL"),
                       InstanciateurTableMrv("RELATIONSOUSITEMNIVEAUPROFESSEUR")});
}

#undef CALVANE_INSTANCIATEUR

// Entier takes a signed integer while idents are unsigned. The idents used here are small, so the
// cast changes no value: 0x71 stays 113.
Octets CardinalCompetencesNiveaux(uint32_t AValeur) {
  return Entier(static_cast<int32_t>(AValeur));
}

// Puts a bare row with a chosen ident into a table, so that a link read later can find it. Returns
// the new row's number, which is distinct from the ident: 0x21 can be row 1. The callers treat 0
// as a failed creation.
template <class X>
uint32_t LigneReferenceCompetencesNiveaux(X& ATable, uint32_t AIdent) {
  auto article = ATable.NouvelArticle();
  article.Ident = AIdent;
  // The qualified name picks the base class's Creer, which takes a pointer to the row, and
  // bypasses a Creer declared by the table's own class. This lets one template serve tables with
  // different row types.
  return ATable.TCustomXi::Creer(&article);
}

// Block of exactly one row: last ident used, row count, marker, row. The header announces 0x71 as
// the last ident, so ALigne must start with the ident 0x71 too.
Octets BlocCompetencesNiveaux(const Octets& ALigne) {
  return CardinalCompetencesNiveaux(0x71) + Entier(1) + kArTiCompetencesNiveaux + ALigne;
}

// Gives the class name of the reader chosen for a table, or an empty string if the image has no
// such table. One string comparison thus covers both the choice of reader and its absence.
std::string LecteurCompetencesNiveaux(TBaseEtImage& AImage, const char* ATable) {
  TCustomRuzDonnee* table = AImage.Ruz->GetRuzDonneeParNom(ATable);
  return table ? std::string(table->Classe().Nom) : std::string();
}

TEST(LiensCompetencesNiveauxStockes, LecteurSelonProduitEtVersion) {
  const struct {
    uint8_t Produit;
    TypeVersion Version;
    // An empty name means that the table must be absent. For this table the reader changes between
    // 22.9 and 23.
    const char* MetaMatiereEleve;
    const char* PalierPilier;
    // Expected presence of the item table and of the sub-item table, which are checked against the
    // same flag.
    bool ItemNiveau;
    // Also expected of the sub-item staff table. The 21.5 case sets this one without ItemNiveau:
    // the assessors' tables come earlier than the level links they refer to.
    bool ItemNiveauProfesseur;
  } cas[] = {
      {PQS_CALVANE, {10, 9, 0, 0}, "", "", false, false},
      {PQS_CALVANE,
       {12, 0, 0, 0},
       "TRuzRelationMetaMatiereEleveAvant23",
       "TRuzRelationPalierPilierDeCompetenceAvant21",
       false,
       false},
      {PQS_ZAV, {16, 0, 0, 0}, "", "TRuzRelationPalierPilierDeCompetenceAvant21", false, false},
      {PQS_MORVEX,
       {21, 5, 0, 0},
       "TRuzRelationMetaMatiereEleveAvant23",
       "TRuzRelationPalierPilierDeCompetence",
       false,
       true},
      {PQS_CALVANE,
       {22, 9, 0, 0},
       "TRuzRelationMetaMatiereEleveAvant23",
       "TRuzRelationPalierPilierDeCompetence",
       true,
       true},
      {PQS_CALVANE,
       {23},
       "TRuzRelationMetaMatiereEleve",
       "TRuzRelationPalierPilierDeCompetence",
       true,
       true}};
  for (const auto& un : cas) {
    TBaseEtImage image = ImageCompetencesNiveaux(un.Version, un.Produit);
    // The product is a uint8_t, which a stream would print as a character, so int() is needed to
    // show its number in the failure message.
    EXPECT_EQ(LecteurCompetencesNiveaux(image, "RELATIONMETAMATIEREELEVE"), un.MetaMatiereEleve)
        << int(un.Produit) << " " << int(un.Version.VersionMajeure());
    EXPECT_EQ(LecteurCompetencesNiveaux(image, "RELATIONPALIERPILIERDECOMPETENCE"), un.PalierPilier)
        << int(un.Produit) << " " << int(un.Version.VersionMajeure());
    EXPECT_EQ(!LecteurCompetencesNiveaux(image, "RELATIONITEMNIVEAU").empty(), un.ItemNiveau)
        << int(un.Produit) << " " << int(un.Version.VersionMajeure());
    EXPECT_EQ(!LecteurCompetencesNiveaux(image, "RELATIONSOUSITEMNIVEAU").empty(), un.ItemNiveau)
        << int(un.Produit) << " " << int(un.Version.VersionMajeure());
    EXPECT_EQ(!LecteurCompetencesNiveaux(image, "RELATIONITEMNIVEAUPROFESSEUR").empty(),
              un.ItemNiveauProfesseur)
        << int(un.Produit) << " " << int(un.Version.VersionMajeure());
    EXPECT_EQ(!LecteurCompetencesNiveaux(image, "RELATIONSOUSITEMNIVEAUPERSONNEL").empty(),
              un.ItemNiveauProfesseur)
        << int(un.Produit) << " " << int(un.Version.VersionMajeure());
  }
}

// Meta-subject 0x11, pupil 0x21, subject 0x31 exist; no service exists, so a
// current row naming one reports it.
TEST(LiensCompetencesNiveauxStockes, ServiceDeMetaMatiereSelonLeFormat) {
  const struct {
    const char* Nom;
    TypeVersion Version;
    // Before 23 a row has four fields: ident, meta-subject, pupil, subject. From 23 a service sits
    // between pupil and subject, so 0x31 moves from fourth to fifth place. Reading with the wrong
    // layout would take the subject for a service.
    Octets Ligne;
    // A service of 0 means none and is no error, whereas 0x55 names a service that does not exist
    // and must be reported.
    bool Erreur;
  } cas[] = {{"avant 23",
              {22, 9, 0, 0},
              CardinalCompetencesNiveaux(0x71) + CardinalCompetencesNiveaux(0x11) +
                  CardinalCompetencesNiveaux(0x21) + CardinalCompetencesNiveaux(0x31),
              false},
             {"courant sans service",
              {23, 0, 0, 0},
              CardinalCompetencesNiveaux(0x71) + CardinalCompetencesNiveaux(0x11) +
                  CardinalCompetencesNiveaux(0x21) + CardinalCompetencesNiveaux(0) +
                  CardinalCompetencesNiveaux(0x31),
              false},
             {"courant service absent",
              {23, 0, 0, 0},
              CardinalCompetencesNiveaux(0x71) + CardinalCompetencesNiveaux(0x11) +
                  CardinalCompetencesNiveaux(0x21) + CardinalCompetencesNiveaux(0x55) +
                  CardinalCompetencesNiveaux(0x31),
              true}};
  for (const auto& un : cas) {
    TBaseEtImage image = ImageCompetencesNiveaux(un.Version);
    // The three targets have to exist before the block is read. Otherwise their own missing
    // references would raise an error and hide what the case says about the service.
    ASSERT_NE(LigneReferenceCompetencesNiveaux(image.Base->Table<TXiMetaMatiere>(), 0x11), 0u);
    ASSERT_EQ(LigneReferenceCompetencesNiveaux(image.Base->Table<TXiEleve>(), 0x21), 1u);
    const uint32_t matiere =
        LigneReferenceCompetencesNiveaux(image.Base->Table<TXiMatiere>(), 0x31);
    ASSERT_NE(matiere, 0u);
    const TRef<IErreur> erreur = image.LireBloc("RELATIONMETAMATIEREELEVE",
                                                std::string(Vue(BlocCompetencesNiveaux(un.Ligne))));
    EXPECT_EQ(static_cast<bool>(erreur), un.Erreur) << un.Nom << ": " << Messages(erreur);
    auto& liens = image.Base->Table<TXiRelationMetaMatiereEleve>();
    // The row is expected even in the case that reports an error: a missing reference does not
    // drop the link.
    ASSERT_EQ(liens.NombreArticles(), 1u) << un.Nom;
    // Zero in the three cases, for different reasons: the old layout has no such field, the second
    // row stores 0, and 0x55 matches no row.
    EXPECT_EQ(liens.Donnees(1).NumeroService, 0u) << un.Nom;
    EXPECT_EQ(liens.Donnees(1).NumeroMatiere, matiere) << un.Nom;
    EXPECT_EQ(liens.Donnees(1).NumeroEleve, 1u) << un.Nom;
  }
}

// Stage 0x11, pillar 0x21: read-only, with sub-items, reference "BO",
// domain validation, from XML, order -3; then the national id and exam code.
Octets DebutPalierPilier() {
  // Stops before the two strings that come with version 21, so it is a whole row for version 20
  // and the beginning of one for version 21. The order is negative to show that its sign survives.
  return CardinalCompetencesNiveaux(0x71) + CardinalCompetencesNiveaux(0x11) +
         CardinalCompetencesNiveaux(0x21) + Octets{1} + Octets{1} + Chaine("BO") + Octets{1} +
         Octets{1} + Entier(-3);
}

TEST(LiensCompetencesNiveauxStockes, PalierPilierSelonLeFormat) {
  const struct {
    const char* Nom;
    TypeVersion Version;
    Octets Ligne;
    // Both texts are expected empty for version 20, whose rows do not hold them.
    const char* IdLPC;
    const char* CodeNOTANET;
  } cas[] = {{"avant 21", {20, 0, 0, 0}, DebutPalierPilier(), "", ""},
             {"courant",
              {21, 0, 0, 0},
              DebutPalierPilier() + Chaine("LPC7") + Chaine("N12"),
              "LPC7",
              "N12"}};
  for (const auto& un : cas) {
    TBaseEtImage image = ImageCompetencesNiveaux(un.Version);
    // The stage is asserted to be row 1 because the link is compared with that number below.
    ASSERT_EQ(LigneReferenceCompetencesNiveaux(image.Base->Table<TXiPalier>(), 0x11), 1u);
    ASSERT_NE(LigneReferenceCompetencesNiveaux(image.Base->Table<TXiPilierDeCompetence>(), 0x21),
              0u);
    const TRef<IErreur> erreur = image.LireBloc("RELATIONPALIERPILIERDECOMPETENCE",
                                                std::string(Vue(BlocCompetencesNiveaux(un.Ligne))));
    EXPECT_FALSE(erreur) << un.Nom << ": " << Messages(erreur);
    auto& liens = image.Base->Table<TXiRelationPalierPilierDeCompetence>();
    ASSERT_EQ(liens.NombreArticles(), 1u) << un.Nom;
    const TypeRelationPalierPilierDeCompetence& lu = liens.Donnees(1);
    EXPECT_EQ(lu.NumeroPalier, 1u) << un.Nom;
    EXPECT_NE(lu.NumeroPilierDeCompetence, 0u) << un.Nom;
    EXPECT_TRUE(lu.LectureSeule) << un.Nom;
    EXPECT_TRUE(lu.AvecSousItems) << un.Nom;
    EXPECT_EQ(lu.ReferenceBO, "BO") << un.Nom;
    EXPECT_TRUE(lu.AvecValidationDomaine) << un.Nom;
    EXPECT_TRUE(lu.DepuisXML) << un.Nom;
    EXPECT_EQ(lu.OrdreDansPalier, -3) << un.Nom;
    EXPECT_EQ(lu.IdLPC, un.IdLPC) << un.Nom;
    EXPECT_EQ(lu.CodeNOTANET, un.CodeNOTANET) << un.Nom;
    // The byte-for-byte rewrite is compared for the current layout alone; the version 20 case ends
    // here.
    if (un.Version.VersionMajeure() < 21) continue;
    const std::string ecrit = image.EcrireBloc("RELATIONPALIERPILIERDECOMPETENCE");
    EXPECT_EQ(Octets(ecrit.begin(), ecrit.end()), BlocCompetencesNiveaux(un.Ligne)) << un.Nom;
  }
}

// A base 21 reads the assessors of items whose level links only come with
// 22: every row loads with the missing reference and no item link.
TEST(LiensCompetencesNiveauxStockes, EvaluateursDItemsSansLiensEnBase21) {
  // In version 21 the assessors' table exists but the item level links do not, so the ident 0x21
  // in the row below cannot be resolved.
  TBaseEtImage image = ImageCompetencesNiveaux({21, 0, 0, 0});
  // Staff member 0x11 and class 0x31 are created so that 0x21 is the one reference left
  // unresolved.
  ASSERT_EQ(LigneReferenceCompetencesNiveaux(image.Base->Table<TXiPersonnel>(), 0x11), 1u);
  ASSERT_EQ(LigneReferenceCompetencesNiveaux(image.Base->Table<TXiClasse>(), 0x31), 1u);
  const Octets ligne = CardinalCompetencesNiveaux(0x71) + CardinalCompetencesNiveaux(0x11) +
                       CardinalCompetencesNiveaux(0x21) + CardinalCompetencesNiveaux(0x31);
  const TRef<IErreur> erreur = image.LireBloc("RELATIONITEMNIVEAUPERSONNEL",
                                              std::string(Vue(BlocCompetencesNiveaux(ligne))));
  // The error comes with a loaded row: the unresolved link is 0, and the staff and class links are
  // still filled.
  EXPECT_TRUE(erreur);
  auto& liens = image.Base->Table<TXiRelationItemNiveauPersonnel>();
  ASSERT_EQ(liens.NombreArticles(), 1u);
  EXPECT_EQ(liens.Donnees(1).NumeroRelationItemNiveau, 0u);
  EXPECT_EQ(liens.Donnees(1).NumeroPersonnel, 1u);
  EXPECT_EQ(liens.Donnees(1).NumeroClasse, 1u);
}

}  // namespace
}  // namespace calvane
