/*
 * Loads small hand-built byte blocks into an in-memory base and checks the natures of punishments
 * and sanctions, the support natures and the default mentions that come out. Each block holds the
 * last ident, the row count and then the rows, each row led by four signature bytes, and the
 * version given to the image decides how a row is read. The parameterised tests go through
 * LireBloc and find the row again by its stored ident. The plain tests skip the block and call the
 * managers of initial rows on the tables directly, where the boolean argument means that creation
 * is forbidden. Rows are then compared by origin, kind, label and count.
 */
#include <gtest/gtest.h>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/tests/OctetsEssai.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/modalites/RuzTableMrv_NatureSupport.h"
#include "storage/tables/notation/RuzTableMrv_Mention.h"
#include "storage/tables/orientation/RuzTableMrv_Nature.h"
#include "storage/tables/viescolaire/RuzTableMrv_NaturePunition.h"
#include "storage/tables/viescolaire/RuzTableMrv_NatureSanction.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

using essai::Messages;
using essai::TBaseEtImage;

// All four nature tables are registered together, so one image serves each test on natures; only
// the version changes how their rows are laid out.
TBaseEtImage ImageNatures(const TypeVersion& AVersion) {
  return TBaseEtImage(
      AVersion, PQS_CALVANE,
      {InstanciateurTableMrv("NATURE"), InstanciateurTableMrv("NATUREPUNITION"),
       InstanciateurTableMrv("NATURESANCTION"), InstanciateurTableMrv("NATURESUPPORT")});
}

// One row to read and the flag expected from it. Stocke reaches the block only from version 24 on,
// so the 23 cases leave it at 0.
struct TCasNaturePunition {
  const char* Nom;
  TypeVersion Version;
  uint8_t Genre;
  uint8_t Stocke;  // the flag of a 24 row
  bool Programmable;
};

class ProgrammableNaturePunition : public testing::TestWithParam<TCasNaturePunition> {};

TEST_P(ProgrammableNaturePunition, SelonGenreAvant24) {
  const TCasNaturePunition& cas = GetParam();
  // Signature, ident 9, a zero byte, label, kind and two zero integers. The order must match the
  // stored row exactly, since nothing in the block names the fields.
  Octets ligne = Octets{'A', 'r', 'T', 'i'} + Entier(9) + Octets{0} + Chaine("Colle") +
                 Octets{cas.Genre} + Entier(0) + Entier(0);
  if (!VersionAvant(cas.Version, TypeVersion{24})) ligne.push_back(cas.Stocke);
  TBaseEtImage image = ImageNatures(cas.Version);
  // The header gives 9 as the last ident and 1 as the row count, ahead of the single row.
  const TRef<IErreur> erreur =
      image.LireBloc("NATUREPUNITION", std::string(Vue(Entier(9) + Entier(1) + ligne)));
  EXPECT_FALSE(erreur) << Messages(erreur);
  auto& table = image.Base->Table<TXiNaturePunition>();
  // Ident 9 is the stored key; NumeroDIdent turns it into the row number that Donnees expects.
  const TypeNaturePunition lue = table.Donnees(table.NumeroDIdent(9));
  EXPECT_EQ(lue.Programmable, cas.Programmable);
  EXPECT_EQ(lue.Libelle, "Colle");
  EXPECT_EQ(static_cast<int>(lue.GenrePunition), cas.Genre);
}

// Before 24 the flag follows from the kind: GP_ExclusionCours gives false, GP_Autre and
// GP_Retenues give true. From 24 on the stored byte wins, and both 24 cases are chosen to
// contradict the old rule: GP_ExclusionCours with 1 reads true, GP_Autre with 0 reads false.
INSTANTIATE_TEST_SUITE_P(
    Cas, ProgrammableNaturePunition,
    testing::Values(
        TCasNaturePunition{"ExclusionCours23", {23, 0, 2, 0}, GP_ExclusionCours, 0, false},
        TCasNaturePunition{"Autre23", {23, 0, 2, 0}, GP_Autre, 0, true},
        TCasNaturePunition{"Retenue23", {23, 9, 0, 0}, GP_Retenues, 0, true},
        TCasNaturePunition{"Stocke24", {24, 0, 0, 0}, GP_ExclusionCours, 1, true},
        TCasNaturePunition{"NonStocke24", {24, 0, 5, 0}, GP_Autre, 0, false}),
    [](const testing::TestParamInfo<TCasNaturePunition>& AInfo) { return AInfo.param.Nom; });

using OrigineSanctionEssai = TypeOrigineCreationNatureSanction;

// Origine and Genre carry the numbering used before 22, while the expected fields use the current
// enumerations, so the two sides must not be compared directly.
struct TCasNatureSanction21 {
  const char* Nom;
  uint8_t Origine;
  const char* Libelle;
  uint8_t Genre;
  OrigineSanctionEssai OrigineAttendue;
  TypeGenreSanction GenreAttendu;
  const char* LibelleAttendu;
};

class NatureSanctionAvant22 : public testing::TestWithParam<TCasNatureSanction21> {};

TEST_P(NatureSanctionAvant22, Renumerotee) {
  const TCasNatureSanction21& cas = GetParam();
  // The same layout as a punishment nature, but the byte after the ident varies here, because the
  // origin takes part in the conversion.
  const Octets bloc = Entier(4) + Entier(1) + Octets{'A', 'r', 'T', 'i'} + Entier(4) +
                      Octets{cas.Origine} + Chaine(cas.Libelle) + Octets{cas.Genre} + Entier(0) +
                      Entier(0);
  // Any version from 22 on would take the stored origin and kind as current values, so the image
  // must stay below it.
  TBaseEtImage image = ImageNatures({21, 0, 3, 0});
  const TRef<IErreur> erreur = image.LireBloc("NATURESANCTION", std::string(Vue(bloc)));
  EXPECT_FALSE(erreur) << Messages(erreur);
  auto& table = image.Base->Table<TXiNatureSanction>();
  const TypeNatureSanction lue = table.Donnees(table.NumeroDIdent(4));
  EXPECT_EQ(lue.OrigineCreation, cas.OrigineAttendue);
  EXPECT_EQ(lue.GenreSanction, cas.GenreAttendu);
  EXPECT_EQ(lue.Libelle, cas.LibelleAttendu);
}

// An old "other exclusion" made by a user is split by its label: "une EXCLUSION de la classe"
// becomes the fixed temporary exclusion from class, despite the capitals and the leading word,
// while "Exclusion du foyer" stays a user row. Labels are mostly kept, as "Renvoi" shows, but the
// old temporary exclusion labelled "Exclu" comes out with the full fixed label.
INSTANTIATE_TEST_SUITE_P(
    Cas, NatureSanctionAvant22,
    testing::Values(
        TCasNatureSanction21{"ExclusionDeClasse", OCNS_UtilisateurAvant22,
                             "une EXCLUSION de la classe", GS_Autre_ExclusionAvant22,
                             OrigineSanctionEssai::OCNS_Pre_ExclusionTemporaireClasse,
                             GS_ExclusionTemporaireClasse, "une EXCLUSION de la classe"},
        TCasNatureSanction21{"ExclusionSeule", OCNS_UtilisateurAvant22, "Exclusion du foyer",
                             GS_Autre_ExclusionAvant22, OrigineSanctionEssai::OCNS_Utilisateur,
                             GS_Autre_Exclusion, "Exclusion du foyer"},
        TCasNatureSanction21{"AutreSanction", OCNS_UtilisateurAvant22, "Rappel",
                             GS_Autre_SanctionAvant22, OrigineSanctionEssai::OCNS_Utilisateur,
                             GS_Autre_Sanction, "Rappel"},
        TCasNatureSanction21{"BlameUtilisateur", OCNS_UtilisateurAvant22, "Grand blâme",
                             GS_BlameAvant22, OrigineSanctionEssai::OCNS_Utilisateur, GS_Blame,
                             "Grand blâme"},
        TCasNatureSanction21{"ExclusionTemporaire", OCNS_Pre_ExclusionTemporaireAvant22, "Exclu",
                             GS_ExclusionTemporaireAvant22,
                             OrigineSanctionEssai::OCNS_Pre_ExclusionTemporaireEtablissement,
                             GS_ExclusionTemporaireEtablissement,
                             "Exclusion temporaire de l'établissement"},
        TCasNatureSanction21{"Definitive", OCNS_Pre_ExclusionDefinitiveAvant22, "Renvoi",
                             GS_ExclusionDefinitiveAvant22,
                             OrigineSanctionEssai::OCNS_Pre_ExclusionDefinitive,
                             GS_ExclusionDefinitive, "Renvoi"},
        TCasNatureSanction21{"DP", OCNS_Pre_ExclusionDPAvant22, "DP", GS_ExclusionDPAvant22,
                             OrigineSanctionEssai::OCNS_Pre_ExclusionDP, GS_ExclusionDP, "DP"}),
    [](const testing::TestParamInfo<TCasNatureSanction21>& AInfo) { return AInfo.param.Nom; });

// A nature created by a replayed command comes after the five others.
TEST(NaturesStockees, CreationRejoueeEnDernier) {
  TBaseEtImage image = ImageNatures({24, 0, 5, 0});
  auto& natures = image.Base->Table<TXiNature>();
  // False allows creation, which fills the empty table with its five fixed rows.
  TGestionnaireArticlesInitiauxNature(natures).CreerArticlesSysteme(false);
  // The order expected below is 5 + 1, so the test stops here if the starting count differs.
  ASSERT_EQ(natures.NombreArticles(), 5u);
  auto* ruz = dynamic_cast<TRuzNature*>(image.Ruz->GetRuzDonneeParNom("NATURE"));
  ASSERT_NE(ruz, nullptr);
  TypeNature nature = natures.NouvelArticle();
  nature.Libelle = "Service civique";
  // Creation goes through the storage object rather than the table. The test sets no Ordre, so the
  // 6 checked next has to come from this call.
  const uint32_t numero = ruz->Creer(&nature);
  EXPECT_EQ(natures.Donnees(numero).Ordre, 6u);
  EXPECT_EQ(natures.Donnees(numero).Libelle, "Service civique");
}

TEST(NaturesStockees, CreationPermiseDonneLesLignesFixes) {
  TBaseEtImage image = ImageNatures({24, 0, 5, 0});
  auto& sanctions = image.Base->Table<TXiNatureSanction>();
  TGestionnaireArticlesInitiauxNatureSanction gestionnaire(sanctions);
  gestionnaire.CreerArticlesSysteme(false);
  ASSERT_EQ(sanctions.NombreArticles(), 8u);
  // The row is picked by its origin and not by its position, so this check does not depend on the
  // order in which the fixed rows are made.
  for (uint32_t numero : sanctions.ListeNumeros()) {
    const TypeNatureSanction nature = sanctions.Donnees(numero);
    if (nature.OrigineCreation == OrigineSanctionEssai::OCNS_Pre_Responsabilisation) {
      EXPECT_EQ(nature.GenreSanction, GS_Responsabilisation);
      EXPECT_EQ(nature.Libelle, "Mesure de responsabilisation");
    }
  }
  // A second load finds them all by origin.
  gestionnaire.CreerArticlesSysteme(false);
  EXPECT_EQ(sanctions.NombreArticles(), 8u);
  auto& punitions = image.Base->Table<TXiNaturePunition>();
  TGestionnaireArticlesInitiauxNaturePunition(punitions).CreerArticlesSysteme(false);
  ASSERT_EQ(punitions.NombreArticles(), 4u);
  // This one is taken by its place in the list, so the order of the fixed punishment natures is
  // checked along with their content.
  const TypeNaturePunition devoir = punitions.Donnees(punitions.ListeNumeros().GetVal(3));
  EXPECT_EQ(devoir.OrigineCreation, OCNP_Pre_DevoirsSupp);
  EXPECT_EQ(devoir.GenrePunition, GP_Devoir);
  EXPECT_EQ(devoir.Libelle, "Devoir supplémentaire");
}

// With creation forbidden a support nature found by label is still adopted,
// a sanction nature is not even looked for.
TEST(NaturesStockees, CreationInterdite) {
  TBaseEtImage image = ImageNatures({24, 0, 5, 0});
  auto& supports = image.Base->Table<TXiNatureSupport>();
  TypeNatureSupport peps = supports.NouvelArticle();
  peps.Libelle = "PEPS";
  // The row starts without the fixed origin; its label "PEPS" is the only thing set that can link
  // it to the fixed nature.
  const uint32_t numeroPeps = supports.Creer(peps);
  TGestionnaireArticlesInitiauxNatureSupport(supports).CreerArticlesSysteme(true);
  EXPECT_EQ(supports.Donnees(numeroPeps).OrigineCreation, OCNS_Pre_PEPS);
  // Still one row: adoption changes the existing row, and the other fixed support natures are not
  // added.
  EXPECT_EQ(supports.NombreArticles(), 1u);

  auto& sanctions = image.Base->Table<TXiNatureSanction>();
  TypeNatureSanction blame = sanctions.NouvelArticle();
  blame.Libelle = "Blâme";
  const uint32_t numeroBlame = sanctions.Creer(blame);
  TGestionnaireArticlesInitiauxNatureSanction gestionnaire(sanctions);
  gestionnaire.CreerArticlesSysteme(true);
  EXPECT_EQ(sanctions.Donnees(numeroBlame).OrigineCreation, OrigineSanctionEssai::OCNS_Utilisateur);
  // An empty journal shows that the manager recorded no change at all, which the row count alone
  // could not tell.
  EXPECT_TRUE(gestionnaire.Journal().empty());
  // Allowed, the same row is adopted rather than a second one made.
  gestionnaire.CreerArticlesSysteme(false);
  EXPECT_EQ(sanctions.Donnees(numeroBlame).OrigineCreation, OrigineSanctionEssai::OCNS_Pre_Blame);
  EXPECT_EQ(sanctions.Donnees(numeroBlame).GenreSanction, GS_Blame);
  // The adopted row counts among the eight, so seven were created beside it.
  EXPECT_EQ(sanctions.NombreArticles(), 8u);
}

// Attendues is the row count after the load, including the user's row when there is one.
struct TCasMentions {
  const char* Nom;
  bool AvecLigneUtilisateur;
  uint32_t Attendues;
};

class MentionsParDefaut : public testing::TestWithParam<TCasMentions> {};

// The four mentions go only to a table that had no row.
TEST_P(MentionsParDefaut, SeulementTableVide) {
  const TCasMentions& cas = GetParam();
  // An empty table is written as last ident 0 and count 0; with the user's row the header becomes
  // 2 and 1.
  Octets bloc = Entier(cas.AvecLigneUtilisateur ? 2 : 0) + Entier(cas.AvecLigneUtilisateur ? 1 : 0);
  if (cas.AvecLigneUtilisateur)
    bloc = bloc + Octets{'A', 'r', 'T', 'i'} + Entier(2) + Chaine("Bravo") + Octets{0};
  TBaseEtImage image(TypeVersion{24, 0, 5, 0}, PQS_CALVANE, {InstanciateurTableMrv("MENTION")});
  // No manager is called in this test: the load itself adds the default mentions, even when the
  // block has no rows.
  const TRef<IErreur> erreur = image.LireBloc("MENTION", std::string(Vue(bloc)));
  EXPECT_FALSE(erreur) << Messages(erreur);
  auto& mentions = image.Base->Table<TXiMention>();
  ASSERT_EQ(mentions.NombreArticles(), cas.Attendues);
  // With a user row there are no default mentions to look at, so the checks below apply to the
  // empty table only.
  if (cas.AvecLigneUtilisateur) return;
  const TypeMention conduite = mentions.Donnees(mentions.ListeNumeros().GetVal(3));
  EXPECT_EQ(conduite.Libelle, "Avertissement de conduite");
  EXPECT_EQ(conduite.OrigineCreation, OCMent_Expl_AvertissementDeConduite);
}

// Zero stored rows give four mentions; one stored row stays alone.
INSTANTIATE_TEST_SUITE_P(Cas, MentionsParDefaut,
                         testing::Values(TCasMentions{"Vide", false, 4},
                                         TCasMentions{"UneLigneUtilisateur", true, 1}),
                         [](const testing::TestParamInfo<TCasMentions>& AInfo) {
                           return AInfo.param.Nom;
                         });

}  // namespace
}  // namespace calvane
