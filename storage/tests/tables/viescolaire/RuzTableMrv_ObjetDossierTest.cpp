/*
 * Checks how the subjects of pupil files are read from a block, written back and completed with
 * fixed and example rows. The first test loads one row per version and follows it from bytes to
 * table and, in the current format, back to bytes. The others drive the manager directly:
 * CreerArticlesSysteme handles the three fixed subjects, then CreerArticlesParDefaut adds the
 * examples if the row count it is given is 0.
 */
#include <gtest/gtest.h>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/tests/OctetsEssai.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/viescolaire/RuzTableMrv_ObjetDossier.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

using essai::Messages;
using essai::TBaseEtImage;

const Octets kArTiObjetDossier{'A', 'r', 'T', 'i'};

TBaseEtImage ImageObjetsDossier(const TypeVersion& AVersion) {
  return TBaseEtImage(AVersion, PQS_CALVANE, {InstanciateurTableMrv("OBJETDOSSIER")});
}

// Ident, origin, category, label, file required, colour; the current format
// adds the web flag.
Octets LigneObjetDossierAvant24(uint32_t ACategorie) {
  // The four colour bytes are stored low byte first, so 00 00 FF 00 reads as 0xFF0000. Origin 16
  // is the one expected as OCOD_Expl_Comportement_Insulte.
  return Entier(0x21) + Entier(16) + Entier(static_cast<int32_t>(ACategorie)) + Chaine("Insulte") +
         Octets{1} + Octets{0x00, 0x00, 0xFF, 0x00};
}

TEST(ObjetsDossierStockes, CategorieEtPublicationSelonLaVersion) {
  // The meaning of a stored category depends on the version: 1 reads as CD_Sante in 21 but as
  // CD_Absenteisme in 23 and 24. In 21 the value 0x81 gives the same result as 1, while the
  // unknown 9 falls back to CD_Aucun.
  const struct {
    TypeVersion Version;
    uint32_t Stockee;
    bool AvecPublication;
    TypeGenreCategorieDossier Lue;
    bool Publie;
  } cas[] = {{{21, 0, 0, 0}, 1, false, CD_Sante, false},
             {{21, 0, 0, 0}, 0, false, CD_Comportement, false},
             {{21, 0, 0, 0}, 4, false, CD_Stage, false},
             {{21, 0, 0, 0}, 9, false, CD_Aucun, false},
             {{21, 0, 0, 0}, 0x81, false, CD_Sante, false},
             {{23, 0, 0, 0}, 1, false, CD_Absenteisme, false},
             {{24, 0, 0, 0}, 1, true, CD_Absenteisme, true}};
  for (const auto& un : cas) {
    TBaseEtImage cible = ImageObjetsDossier(un.Version);
    Octets ligne = LigneObjetDossierAvant24(un.Stockee);
    // The web flag exists only in the version 24 row; without it the subject must read as not
    // published.
    if (un.AvecPublication) ligne = ligne + Octets{1};
    const Octets bloc = Entier(0x21) + Entier(1) + kArTiObjetDossier + ligne;
    const TRef<IErreur> erreur = cible.LireBloc("OBJETDOSSIER", std::string(Vue(bloc)));
    EXPECT_FALSE(erreur) << Messages(erreur);
    // The read row, then the three fixed subjects the load adds; no examples.
    auto& objets = cible.Base->Table<TXiObjetDossier>();
    EXPECT_EQ(objets.NombreArticles(), 4u);
    const uint32_t numero = objets.NumeroDIdent(0x21);
    ASSERT_NE(numero, 0u);
    const TypeObjetDossier& lu = objets.Donnees(numero);
    EXPECT_EQ(lu.GenreCategorieDossier, un.Lue) << un.Stockee;
    EXPECT_EQ(lu.PublicationWeb, un.Publie);
    EXPECT_EQ(lu.OrigineCreation, OCOD_Expl_Comportement_Insulte);
    EXPECT_EQ(lu.Libelle, "Insulte");
    EXPECT_TRUE(lu.DossierObligatoire);
    EXPECT_EQ(lu.Couleur, 0xFF0000);
    if (un.AvecPublication) {
      const std::string ecrit = cible.EcrireBloc("OBJETDOSSIER");
      // The first row starts at byte 12, after the last ident, the count and the signature, four
      // bytes each. Only that row is compared, because the three added subjects are also in the
      // table.
      ASSERT_GE(ecrit.size(), 12 + ligne.size());
      EXPECT_EQ(Octets(ecrit.begin() + 12, ecrit.begin() + 12 + ligne.size()), ligne);
    }
  }
}

TEST(ObjetsDossierStockes, TableVideRecoitLesVingtDeuxObjets) {
  TBaseEtImage image = ImageObjetsDossier({24, 0, 0, 0});
  auto& table = image.Base->Table<TXiObjetDossier>();
  TGestionnaireArticlesInitiauxObjetDossier gestionnaire(table);
  // True forbids creation, so the table stays empty and the lookup of the mail subject answers 0,
  // meaning no row.
  gestionnaire.CreerArticlesSysteme(true);
  EXPECT_EQ(table.NombreArticles(), 0u);
  EXPECT_EQ(table.ObjetEnvoiCourrier(), 0u);
  gestionnaire.CreerArticlesSysteme(false);
  // The argument is the number of rows before the load. With 0 the 19 examples join the three
  // fixed subjects, which makes 22.
  gestionnaire.CreerArticlesParDefaut(0);
  ASSERT_EQ(table.NombreArticles(), 22u);
  // The list is copied to a vector so that the fixed subjects can be checked by position: they
  // come first, in this order.
  const auto liste = table.ListeNumeros();
  const std::vector<uint32_t> numeros(liste.begin(), liste.end());
  EXPECT_EQ(table.Donnees(numeros[0]).OrigineCreation, OCOD_Pre_Stage_EnvoieCourrier);
  EXPECT_EQ(table.Donnees(numeros[1]).OrigineCreation, OCOD_Pre_Absenteisme_SignalementALaFamille);
  EXPECT_EQ(table.Donnees(numeros[2]).OrigineCreation, OCOD_Pre_Absenteisme_SignalementAcademique);
  EXPECT_EQ(table.ObjetEnvoiCourrier(), numeros[0]);
  const TypeObjetDossier& violence =
      table.Donnees(table.ObjetDOrigine(OCOD_Expl_Comportement_ViolencePhysique));
  EXPECT_EQ(violence.Libelle, "Violence physique");
  EXPECT_TRUE(violence.DossierObligatoire);
  EXPECT_EQ(violence.Couleur, 0x0000FF);
  EXPECT_EQ(table.Donnees(table.ObjetDOrigine(OCOD_Expl_AbsencesNonJustifieesMultiples)).Libelle,
            "Absences non justifiées multiples");
  // A second load finds every subject by its origin and changes nothing.
  const size_t changements = gestionnaire.Journal().size();
  gestionnaire.CreerArticlesSysteme(false);
  gestionnaire.CreerArticlesParDefaut(22);
  // The size of the journal would also reveal a row modified in place, which the row count would
  // not.
  EXPECT_EQ(gestionnaire.Journal().size(), changements);
}

// A user's subject of the same category and label stands for the fixed one
// and keeps its origin; a table that had rows gets no examples.
TEST(ObjetsDossierStockes, ObjetUtilisateurDeMemeLibelleAdopte) {
  TBaseEtImage image = ImageObjetsDossier({24, 0, 0, 0});
  auto& table = image.Base->Table<TXiObjetDossier>();
  TypeObjetDossier objet = table.NouvelArticle();
  // Label and category are both set to those of the fixed mail subject, as both are needed for the
  // match. The colour differs on purpose, to show that adoption leaves it alone.
  objet.Libelle = "Envoi courrier";
  objet.GenreCategorieDossier = CD_Stage;
  objet.Couleur = 0x123456;
  const uint32_t numero = table.Creer(objet);
  TGestionnaireArticlesInitiauxObjetDossier gestionnaire(table);
  gestionnaire.CreerArticlesSysteme(false);
  gestionnaire.CreerArticlesParDefaut(1);
  // One adopted row and the two other fixed subjects; the count of 1 passed above kept the
  // examples out.
  EXPECT_EQ(table.NombreArticles(), 3u);
  // The mail subject is found although its origin is still OCOD_Utilisateur, so this lookup cannot
  // rest on the origin alone.
  EXPECT_EQ(table.ObjetEnvoiCourrier(), numero);
  EXPECT_EQ(table.Donnees(numero).OrigineCreation, OCOD_Utilisateur);
  EXPECT_EQ(table.Donnees(numero).Couleur, 0x123456);
  // Adoption is recorded as a change to the existing row, ahead of the creation of the other two.
  EXPECT_EQ(gestionnaire.Journal().front(), "Modifier " + std::to_string(numero));
}

}  // namespace
}  // namespace calvane
