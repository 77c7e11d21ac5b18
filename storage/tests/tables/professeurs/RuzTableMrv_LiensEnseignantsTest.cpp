/*
 * Covers the link tables between teachers or inspectors and disciplines, levels, progressions and
 * the like. A parameterised test looks up a table by name in an image of a given product and
 * version and checks which reader class answers, if there is one. The other tests load one
 * hand-built row into the base: they check the owner flag of a progression link, before and after
 * it was stored, and the signed order of a level link, which is also written back. References are
 * resolved during the load, so the rows a link points to are created beforehand, or left out to
 * provoke an error.
 */
#include <gtest/gtest.h>

#include <string>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/tests/OctetsEssai.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/professeurs/RuzTableMrv_LiensEnseignants.h"
#include "storage/tables/professeurs/RuzTableMrv_RelationProgressionProfesseur.h"
#include "storage/tables/responsables/RuzTableMrv_RelationProfessionSituation.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

using essai::Messages;
using essai::TBaseEtImage;

// The tag that follows the last Ident and the row count in the header of each block built here.
const Octets kArTiLiensEnseignants{'A', 'r', 'T', 'i'};

// The nine tables are registered together, so one image serves both the lookups by name and the
// loads.
TBaseEtImage ImageLiensEnseignants(const TypeVersion& AVersion, uint8_t AProduit) {
  return TBaseEtImage(AVersion, AProduit,
                      {InstanciateurTableMrv("RELATIONINSPECTEURDISCIPLINE"),
                       InstanciateurTableMrv("RELATIONPROFESSEURDISCIPLINE"),
                       InstanciateurTableMrv("RELATIONPROFESSEURETABLISSEMENTVS"),
                       InstanciateurTableMrv("RELATIONPROFESSEURPROFESSEURGEP"),
                       InstanciateurTableMrv("RELATIONPROFMATIERE"),
                       InstanciateurTableMrv("RELATIONPROFPOLEDISCIPLINAIRE"),
                       InstanciateurTableMrv("RELATIONPROFNIVEAU"),
                       InstanciateurTableMrv("RELATIONPROFESSIONSITUATION"),
                       InstanciateurTableMrv("RELATIONPROGRESSIONPROFESSEUR")});
}

// One lookup: a table name, the product and version of the image, and the reader class expected.
struct TCasLecteurLiensEnseignants {
  // Becomes the last part of the test's name, so it must be unique and hold only letters, digits
  // or underscores, as googletest requires.
  const char* Nom;
  const char* Table;
  uint8_t Produit;
  TypeVersion Version;
  // Empty: the table is not read.
  const char* Classe;
};

// Carries no state of its own; it only binds the cases to the test.
class LecteursLiensEnseignants : public testing::TestWithParam<TCasLecteurLiensEnseignants> {};

// An image is built for each case, because the product and the version decide which readers it
// holds.
TEST_P(LecteursLiensEnseignants, SelonProduitEtVersion) {
  const TCasLecteurLiensEnseignants& cas = GetParam();
  TBaseEtImage image = ImageLiensEnseignants(cas.Version, cas.Produit);
  TCustomRuzDonnee* table = image.Ruz->GetRuzDonneeParNom(cas.Table);
  // The absence of a table is marked by an empty string, not by null, so the first character can
  // be read without a test of the pointer.
  if (*cas.Classe == 0) {
    EXPECT_EQ(table, nullptr);
  } else {
    // Stops here on null, since the next line goes through the pointer.
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(std::string(table->Classe().Nom), cas.Classe);
  }
}

// The cases sit next to the limits, and the number of parts in a version counts. {23} still gets
// the Avant23 reader where {23, 0, 0, 0} gets the current one, and {0, 0, 0} finds no
// RELATIONPROFMATIERE where {0, 0, 0, 0} does: a shorter version ranks before the same one filled
// up with zeros.
INSTANTIATE_TEST_SUITE_P(
    Cas, LecteursLiensEnseignants,
    testing::Values(
        TCasLecteurLiensEnseignants{
            "ProgressionMorvex19", "RELATIONPROGRESSIONPROFESSEUR", PQS_MORVEX, {19, 9, 9, 9}, ""},
        TCasLecteurLiensEnseignants{
            "ProgressionOv19", "RELATIONPROGRESSIONPROFESSEUR", PQS_OV, {19, 9, 9, 9}, ""},
        TCasLecteurLiensEnseignants{"Progression2290",
                                    "RELATIONPROGRESSIONPROFESSEUR",
                                    PQS_ZAV,
                                    {22, 9, 0, 0},
                                    "TRuzRelationProgressionProfesseurAvant23"},
        TCasLecteurLiensEnseignants{"Progression23",
                                    "RELATIONPROGRESSIONPROFESSEUR",
                                    PQS_CALVANE,
                                    {23},
                                    "TRuzRelationProgressionProfesseurAvant23"},
        TCasLecteurLiensEnseignants{"Progression2300",
                                    "RELATIONPROGRESSIONPROFESSEUR",
                                    PQS_CALVANE,
                                    {23, 0, 0, 0},
                                    "TRuzRelationProgressionProfesseur"},
        TCasLecteurLiensEnseignants{
            "DisciplineAvant24", "RELATIONPROFESSEURDISCIPLINE", PQS_CALVANE, {23, 9, 9, 9}, ""},
        TCasLecteurLiensEnseignants{"Discipline24",
                                    "RELATIONPROFESSEURDISCIPLINE",
                                    PQS_OV,
                                    {24, 0, 0, 0},
                                    "TRuzRelationProfesseurDiscipline"},
        TCasLecteurLiensEnseignants{
            "EtablissementVS21", "RELATIONPROFESSEURETABLISSEMENTVS", PQS_ZAV, {21, 9, 9, 9}, ""},
        TCasLecteurLiensEnseignants{"InspecteurCalvane1",
                                    "RELATIONINSPECTEURDISCIPLINE",
                                    PQS_CALVANE,
                                    {1, 0, 0, 0},
                                    "TRuzRelationInspecteurDiscipline"},
        TCasLecteurLiensEnseignants{
            "InspecteurZav19", "RELATIONINSPECTEURDISCIPLINE", PQS_ZAV, {19, 0, 0, 0}, ""},
        TCasLecteurLiensEnseignants{
            "ProfMatiereZav000", "RELATIONPROFMATIERE", PQS_ZAV, {0, 0, 0}, ""},
        TCasLecteurLiensEnseignants{"ProfMatiereZav0000",
                                    "RELATIONPROFMATIERE",
                                    PQS_ZAV,
                                    {0, 0, 0, 0},
                                    "TRuzRelationProfMatiere"},
        TCasLecteurLiensEnseignants{"ProfessionCalvane10",
                                    "RELATIONPROFESSIONSITUATION",
                                    PQS_CALVANE,
                                    {10, 0, 0, 0},
                                    "TRuzRelationProfessionSituation"},
        TCasLecteurLiensEnseignants{
            "ProfessionCalvane9", "RELATIONPROFESSIONSITUATION", PQS_CALVANE, {9, 9, 9, 9}, ""},
        TCasLecteurLiensEnseignants{"PoleZav1",
                                    "RELATIONPROFPOLEDISCIPLINAIRE",
                                    PQS_ZAV,
                                    {1, 0, 0, 0},
                                    "TRuzRelationProfPoleDisciplinaire"}),
    [](const testing::TestParamInfo<TCasLecteurLiensEnseignants>& AInfo) {
      // Gives names such as Cas/LecteursLiensEnseignants.SelonProduitEtVersion/Progression23 in
      // place of an index, so a failing case can be run alone.
      return AInfo.param.Nom;
    });

// Before 23.0.0.0 every teacher of a progression owned it; a progression
// missing from its table is reported.
TEST(LiensEnseignantsStockes, ProgressionAncienneProprietaire) {
  TBaseEtImage image = ImageLiensEnseignants({22, 9, 0, 0}, PQS_CALVANE);
  auto& professeurs = image.Base->Table<TXiProfesseur>();
  TypeProfesseur professeur;
  professeur.Ident = 12;
  // Teacher 12 is created and progression 77 is not: one reference resolves and the other fails
  // within the same row.
  ASSERT_EQ(professeurs.TCustomXi::Creer(&professeur), 1u);
  // Header 5, 1 and the tag, then the row: its Ident 5, the progression 77 and the teacher 12.
  const Octets bloc =
      Entier(5) + Entier(1) + kArTiLiensEnseignants + Entier(5) + Entier(77) + Entier(12);
  const TRef<IErreur> erreur =
      image.LireBloc("RELATIONPROGRESSIONPROFESSEUR", std::string(Vue(bloc)));
  EXPECT_NE(Messages(erreur).find("Article inexistant TXiProgression - IDENT = 77"),
            std::string::npos)
      << Messages(erreur);
  const auto& liens = image.Base->Table<TXiRelationProgressionProfesseur>();
  ASSERT_EQ(liens.NombreArticles(), 1u);
  // The flag comes from the reader, as the block holds none. The missing progression leaves number
  // 0 but costs neither the row nor the teacher, which still resolves to 1.
  EXPECT_TRUE(liens.Donnees(1).Proprietaire);
  EXPECT_EQ(liens.Donnees(1).NumeroProfesseur, 1u);
  EXPECT_EQ(liens.Donnees(1).NumeroProgression, 0u);
}

// From 23.0.0.0 the flag is stored after the teacher.
TEST(LiensEnseignantsStockes, ProgressionProprietaireLu) {
  // A new image for each value keeps the table at one row, so number 1 is the row just read.
  for (const uint8_t proprietaire : {0, 1}) {
    TBaseEtImage image = ImageLiensEnseignants({23, 0, 0, 0}, PQS_CALVANE);
    const Octets bloc = Entier(5) + Entier(1) + kArTiLiensEnseignants + Entier(5) + Entier(0) +
                        Entier(0) + Octets{proprietaire};
    // The returned error is not looked at: both references are 0 in this row, and only the flag
    // and the presence of the row are tested.
    image.LireBloc("RELATIONPROGRESSIONPROFESSEUR", std::string(Vue(bloc)));
    const auto& liens = image.Base->Table<TXiRelationProgressionProfesseur>();
    ASSERT_EQ(liens.NombreArticles(), 1u);
    EXPECT_EQ(liens.Donnees(1).Proprietaire, proprietaire == 1);
  }
}

// The order's 32 bits as they stand: 4294967295 is -1.
TEST(LiensEnseignantsStockes, NiveauOrdreSigne) {
  // Both ends of the link are created before the load, so that no error is expected and each
  // reference resolves to number 1.
  TBaseEtImage image = ImageLiensEnseignants({24, 0, 0, 0}, PQS_CALVANE);
  auto& professeurs = image.Base->Table<TXiProfesseur>();
  TypeProfesseur professeur;
  professeur.Ident = 12;
  ASSERT_EQ(professeurs.TCustomXi::Creer(&professeur), 1u);
  auto& niveaux = image.Base->Table<TXiNiveau>();
  TypeNiveau niveau;
  niveau.Ident = 13;
  ASSERT_EQ(niveaux.TCustomXi::Creer(&niveau), 1u);
  // After the Ident 6 come the teacher 12, the level 13, the order, the maximum of 3 classes and
  // one byte for the manual creation.
  const Octets bloc = Entier(6) + Entier(1) + kArTiLiensEnseignants + Entier(6) + Entier(12) +
                      Entier(13) + Octets{0xFF, 0xFF, 0xFF, 0xFF} + Entier(3) + Octets{1};
  const TRef<IErreur> erreur = image.LireBloc("RELATIONPROFNIVEAU", std::string(Vue(bloc)));
  EXPECT_FALSE(erreur) << Messages(erreur);
  const auto& liens = image.Base->Table<TXiRelationProfNiveau>();
  ASSERT_EQ(liens.NombreArticles(), 1u);
  // The four FF bytes give -1 as a signed 32-bit integer; a conversion through an unsigned or
  // wider type would give 4294967295.
  EXPECT_EQ(liens.Donnees(1).Ordre, -1);
  EXPECT_EQ(liens.Donnees(1).NombreMaxClasses, 3);
  EXPECT_TRUE(liens.Donnees(1).CreationManuelle);
  EXPECT_EQ(liens.Donnees(1).NumeroProf, 1u);
  EXPECT_EQ(liens.Donnees(1).NumeroNiveau, 1u);
  // Written back byte for byte; the class count and the level's time are not stored.
  TypeRelationProfNiveau lien = liens.Donnees(1);
  // A value that differs in memory only: if it were stored, the block written below would no
  // longer match the one read.
  lien.NombreClasses = 7;
  // The qualified call is not dispatched to an override in the derived table, so the row is
  // replaced by the base class alone.
  image.Base->Table<TXiRelationProfNiveau>().TCustomXi::Modifier(1, &lien);
  // Pins the first integer of the header to 6, which the comparison of the whole block needs.
  image.Base->Table<TXiRelationProfNiveau>().SetDernierIdent(6);
  const std::string ecrit = image.EcrireBloc("RELATIONPROFNIVEAU");
  EXPECT_EQ(Octets(ecrit.begin(), ecrit.end()), bloc);
}

}  // namespace
}  // namespace calvane
