/*
 * Checks internships, their follow-ups, sectors of activity and kinds of internship, both as
 * stored and as rows of a base. Older layouts are fed as bytes through an image of the matching
 * version, while the current ones are mostly tried by calling the conversions of a table directly.
 * Those conversions turn idents into row numbers by looking in the base, so the tests on
 * internships and follow-ups first create a few target rows. The last two tests run the managers
 * that fill in initial rows and compare the table, the remembered numbers and the journal
 * afterwards.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/tests/OctetsEssai.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/viescolaire/TableMrv_ObjetDossier.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/orientation/RuzTableMrv_SecteurDActivite.h"
#include "storage/tables/stages/RuzTableMrv_SessionsDeStage.h"
#include "storage/tables/stages/RuzTableMrv_Stage.h"
#include "storage/tables/stages/RuzTableMrv_SuiviStage.h"
#include "storage/tables/stages/RuzTableMrv_TypeDeStage.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

using essai::Messages;
using essai::TBaseEtImage;

const Octets kArTiStage{'A', 'r', 'T', 'i'};

// A date as it is written: the eight bytes of the double, least significant first.
Octets DateStage(double AValeur) {
  // memcpy keeps the host's byte order, so the result has the order described above on a
  // little-endian machine.
  Octets octets(sizeof AValeur);
  std::memcpy(octets.data(), &AValeur, sizeof AValeur);
  return octets;
}

// Pupils, teachers and school-life objects are not among the tables of the image; LignesStage
// creates their rows directly in the base.
TBaseEtImage ImageStage(const TypeVersion& AVersion, uint8_t AProduit) {
  return TBaseEtImage(
      AVersion, AProduit,
      {InstanciateurTableMrv("TYPEDESTAGE"), InstanciateurTableMrv("SUJETDESTAGE"),
       InstanciateurTableMrv("SESSIONDESTAGE"), InstanciateurTableMrv("SESSIONDESTAGEHISTORIQUE"),
       InstanciateurTableMrv("SIEGESOCIAL"), InstanciateurTableMrv("STAGE"),
       InstanciateurTableMrv("SUIVISTAGE"), InstanciateurTableMrv("SECTEURDACTIVITE"),
       InstanciateurTableMrv("SPECIALITE")});
}

// A pupil of Ident 44, a teacher of Ident 12, a school-life object of Ident 8
// and an internship of Ident 3, each at number 1.
void LignesStage(TBaseEtImage& AImage) {
  // Creating through TCustomXi keeps the Ident set by hand. A failed ASSERT leaves only this
  // helper, which must return void for that, and the calling test goes on.
  TypeEleve eleve;
  eleve.Ident = 44;
  ASSERT_EQ(AImage.Base->Table<TXiEleve>().TCustomXi::Creer(&eleve), 1u);
  TypeProfesseur professeur;
  professeur.Ident = 12;
  ASSERT_EQ(AImage.Base->Table<TXiProfesseur>().TCustomXi::Creer(&professeur), 1u);
  TypeObjetDossier objet;
  objet.Ident = 8;
  ASSERT_EQ(AImage.Base->Table<TXiObjetDossier>().TCustomXi::Creer(&objet), 1u);
  TypeStage stage;
  stage.Ident = 3;
  // This is the row number of the pupil created above, not the Ident 44.
  stage.NumeroEleve = 1;
  ASSERT_EQ(AImage.Base->Table<TXiStage>().TCustomXi::Creer(&stage), 1u);
}

struct TCasLecteurStage {
  const char* Nom;
  const char* Table;
  uint8_t Produit;
  TypeVersion Version;
  // Empty: the table is not read.
  const char* Classe;
};

class LecteursStage : public testing::TestWithParam<TCasLecteurStage> {};

TEST_P(LecteursStage, SelonProduitEtVersion) {
  const TCasLecteurStage& cas = GetParam();
  TBaseEtImage image = ImageStage(cas.Version, cas.Produit);
  TCustomRuzDonnee* table = image.Ruz->GetRuzDonneeParNom(cas.Table);
  if (*cas.Classe == 0) {
    EXPECT_EQ(table, nullptr);
  } else {
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(std::string(table->Classe().Nom), cas.Classe);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cas, LecteursStage,
    testing::Values(
        TCasLecteurStage{"StageCalvane9", "STAGE", PQS_CALVANE, {9, 9, 9, 9}, ""},
        TCasLecteurStage{
            "StageCalvane21", "STAGE", PQS_CALVANE, {21, 0, 0, 0}, "TRuzStageMrvAvant22_0_0"},
        TCasLecteurStage{"StageMorvex22", "STAGE", PQS_MORVEX, {22}, "TRuzStage"},
        TCasLecteurStage{
            "SuiviOv21", "SUIVISTAGE", PQS_OV, {21, 9, 9, 9}, "TRuzSuiviStageMrvAvant22_0_0"},
        TCasLecteurStage{"SuiviOv22", "SUIVISTAGE", PQS_OV, {22}, "TRuzSuiviStageMrvAvant23_0_0"},
        TCasLecteurStage{
            "SuiviZav229", "SUIVISTAGE", PQS_ZAV, {22, 9, 9, 9}, "TRuzSuiviStageMrvAvant23_0_0"},
        TCasLecteurStage{"SuiviZav23", "SUIVISTAGE", PQS_ZAV, {23}, "TRuzSuiviStage"},
        TCasLecteurStage{"SujetZav15", "SUJETDESTAGE", PQS_ZAV, {15, 9, 9, 9}, ""},
        TCasLecteurStage{"SujetZav16", "SUJETDESTAGE", PQS_ZAV, {16, 0, 0, 0}, "TRuzSujetDeStage"},
        TCasLecteurStage{"HistoriqueOv21", "SESSIONDESTAGEHISTORIQUE", PQS_OV, {21, 9, 9, 9}, ""},
        TCasLecteurStage{
            "SiegeCalvane20", "SIEGESOCIAL", PQS_CALVANE, {20, 0, 0, 0}, "TRuzSiegeSocial"},
        TCasLecteurStage{"SecteurCalvane1",
                         "SECTEURDACTIVITE",
                         PQS_CALVANE,
                         {1, 0, 0, 0},
                         "TRuzSecteurDActivite"},
        TCasLecteurStage{"SpecialiteZav19", "SPECIALITE", PQS_ZAV, {19, 0, 0, 0}, ""}),
    [](const testing::TestParamInfo<TCasLecteurStage>& AInfo) { return AInfo.param.Nom; });

// Before 22: the interruption date counts only in the interrupted state, and
// the company and the subject are required.
TEST(StageStocke, AncienEtatEtEntrepriseObligatoire) {
  // State 2 keeps the date and state 1 gives 0. The third value, 0x102, is 258, whose low byte is
  // 2; it must count as interrupted too, so the higher bytes of the stored state have no say.
  const struct {
    uint32_t Etat;
    double Date;
  } cas[] = {{2, 45000.5}, {1, 0}, {0x102, 45000.5}};
  for (const auto& un : cas) {
    TBaseEtImage image = ImageStage({21, 0, 0, 0}, PQS_CALVANE);
    LignesStage(image);
    // Every case stores the same date, 45000.5, so a date of 0 in the row can come only from the
    // state. The state takes four bytes, the signature one and the date eight.
    const Octets bloc = Entier(9) + Entier(1) + kArTiStage + Entier(9) + Entier(44) + Entier(0) +
                        Entier(0) + Entier(0) + Entier(0) + Chaine("sujet") +
                        Entier(static_cast<int32_t>(un.Etat)) + Octets{1} + DateStage(45000.5);
    const TRef<IErreur> erreur = image.LireBloc("STAGE", std::string(Vue(bloc)));
    const std::string messages = Messages(erreur);
    EXPECT_NE(messages.find("Article inexistant TXiEntreprise - IDENT = 0"), std::string::npos)
        << messages;
    EXPECT_NE(messages.find("Article inexistant TXiSujetDeStage - IDENT = 0"), std::string::npos)
        << messages;
    auto& stages = image.Base->Table<TXiStage>();
    // Found by its ident, because LignesStage has already created another internship at number 1.
    const uint32_t numero = stages.NumeroDIdent(9);
    ASSERT_NE(numero, 0u);
    EXPECT_EQ(stages.Donnees(numero).DateInterruption, un.Date) << un.Etat;
    EXPECT_EQ(stages.Donnees(numero).SujetDetaille, "sujet");
    EXPECT_TRUE(stages.Donnees(numero).SignatureConvention);
    EXPECT_EQ(stages.Donnees(numero).NumeroEleve, 1u);
    // The older layout has no field for the objectives, so the row keeps them empty.
    EXPECT_TRUE(stages.Donnees(numero).Objectifs.empty());
  }
}

// Today the company and the subject are optional.
TEST(StageStocke, CourantSansEntrepriseSansErreur) {
  TBaseEtImage image = ImageStage({24, 0, 0, 0}, PQS_CALVANE);
  LignesStage(image);
  auto* table = dynamic_cast<TRuzStage*>(image.Ruz->GetRuzDonneeParNom("STAGE"));
  ASSERT_NE(table, nullptr);
  TypeRuzStage ruz;
  ruz.Ident = 9;
  ruz.IdentEleve = 44;
  ruz.Objectifs = "objectifs";
  // No state is set beside the date, yet the date must reach the row: the current layout does not
  // make it depend on the state as the older one does.
  ruz.DateInterruption = 45001;
  TypeStage article;
  TRef<IErreur> erreur;
  table->ConvertirDepuisRuz(ruz, article, TRuzXiMrv::kModeLecture, erreur);
  // The company and the subject were left unset above. The pupil was given as 44, which exists, so
  // no error at all is expected.
  EXPECT_FALSE(erreur) << Messages(erreur);
  EXPECT_EQ(article.Objectifs, "objectifs");
  EXPECT_EQ(article.DateInterruption, 45001);
}

// A free letter keeps its ident both ways; before 22 it is dropped and the
// comment says so.
TEST(StageStocke, SuiviCourrierLibre) {
  TBaseEtImage image = ImageStage({24, 0, 0, 0}, PQS_CALVANE);
  LignesStage(image);
  auto* table = dynamic_cast<TRuzSuiviStage*>(image.Ruz->GetRuzDonneeParNom("SUIVISTAGE"));
  ASSERT_NE(table, nullptr);
  TypeRuzSuiviStage ruz;
  ruz.Ident = 5;
  ruz.IdentStage = 3;
  ruz.IdentObjetDossier = 8;
  ruz.Commentaire = "rien";
  // This value is a mark and not the ident of a row. It must pass through unchanged in both
  // directions; an ordinary search would find nothing and report an error.
  ruz.IdentLettreType = 0xFFFFFFFF;
  TypeSuiviStage article;
  TRef<IErreur> erreur;
  table->ConvertirDepuisRuz(ruz, article, TRuzXiMrv::kModeLecture, erreur);
  EXPECT_FALSE(erreur) << Messages(erreur);
  EXPECT_EQ(article.NumeroLettreType, 0xFFFFFFFFu);
  EXPECT_EQ(article.Commentaire, "rien");
  TypeRuzSuiviStage ecrit;
  table->ConvertirVersRuz(article, ecrit, TRuzXiMrv::kModeLecture, 0, erreur);
  EXPECT_FALSE(erreur) << Messages(erreur);
  EXPECT_EQ(ecrit.IdentLettreType, 0xFFFFFFFFu);
  // The internship makes the full round trip: ident 3 becomes number 1 on reading and ident 3
  // again on writing.
  EXPECT_EQ(ecrit.IdentStage, 3u);

  // A second image is needed because the version given when it is built selects the reader. It
  // needs its own rows, or internship 3 and object 8 would be reported as missing.
  TBaseEtImage ancienne = ImageStage({21, 0, 0, 0}, PQS_CALVANE);
  LignesStage(ancienne);
  // The row holds ident 5, internship 3, object 8, the date, a 0, the comment and then -1, which
  // has the same 32 bits as the 0xFFFFFFFF used above.
  const Octets bloc = Entier(5) + Entier(1) + kArTiStage + Entier(5) + Entier(3) + Entier(8) +
                      DateStage(45000) + Entier(0) + Chaine("rien") + Entier(-1) + Entier(0) +
                      Entier(0);
  const TRef<IErreur> erreurAncienne = ancienne.LireBloc("SUIVISTAGE", std::string(Vue(bloc)));
  EXPECT_FALSE(erreurAncienne) << Messages(erreurAncienne);
  const auto& suivis = ancienne.Base->Table<TXiSuiviStage>();
  ASSERT_EQ(suivis.NombreArticles(), 1u);
  EXPECT_EQ(suivis.Donnees(1).NumeroLettreType, 0u);
  // The stored "rien" is replaced by the sentence, not extended with it.
  EXPECT_EQ(suivis.Donnees(1).Commentaire, "Courrier libre envoyé au(x) maître(s) de stage");
  EXPECT_EQ(suivis.Donnees(1).Date, 45000);
  EXPECT_EQ(suivis.Donnees(1).GenreIndividu, GIA_Administratif);
}

// The author: none for the administration, a staff member or a teacher by
// kind, any other kind refused.
TEST(StageStocke, SuiviAuteurSelonGenre) {
  TBaseEtImage image = ImageStage({24, 0, 0, 0}, PQS_CALVANE);
  LignesStage(image);
  auto* table = dynamic_cast<TRuzSuiviStage*>(image.Ruz->GetRuzDonneeParNom("SUIVISTAGE"));
  ASSERT_NE(table, nullptr);
  // Ident 12 belongs to a real teacher and is reused for kinds that must not look it up. The
  // administration ignores it without an error, and the last two kinds refuse it with one, so the
  // outcome depends on the kind and not on a missing row. Teacher 13 is the case of an accepted
  // kind without a row.
  const struct {
    TypeGenreIndividuAuteur Genre;
    uint32_t Ident;
    uint32_t Numero;
    const char* Message;
  } cas[] = {{GIA_Administratif, 12, 0, ""},
             {GIA_Professeur, 12, 1, ""},
             {GIA_Professeur, 13, 0, "Article inexistant TXiProfesseur - IDENT = 13"},
             {GIA_Inspecteur, 12, 0, "Individu inexistant"},
             {GIA_ProfesseurHistorique, 12, 0, "Individu inexistant"}};
  for (const auto& un : cas) {
    TypeRuzSuiviStage ruz;
    ruz.Ident = 5;
    ruz.IdentStage = 3;
    ruz.IdentObjetDossier = 8;
    ruz.GenreIndividu = un.Genre;
    ruz.IdentIndividu = un.Ident;
    TypeSuiviStage article;
    // Declared inside the loop, so that a message from one case cannot satisfy or spoil the next.
    TRef<IErreur> erreur;
    table->ConvertirDepuisRuz(ruz, article, TRuzXiMrv::kModeLecture, erreur);
    EXPECT_EQ(article.NumeroIndividu, un.Numero) << int(un.Genre);
    if (*un.Message == 0) {
      EXPECT_FALSE(erreur) << Messages(erreur);
    } else {
      EXPECT_NE(Messages(erreur).find(un.Message), std::string::npos) << Messages(erreur);
    }
  }
}

// The order of a sector is written as it stands and read back; a stored 0
// (older writers) keeps the row's own order.
TEST(StageStocke, SecteurOrdreEcritEtRelu) {
  TBaseEtImage image = ImageStage({24, 0, 0, 0}, PQS_CALVANE);
  auto* table =
      dynamic_cast<TRuzSecteurDActivite*>(image.Ruz->GetRuzDonneeParNom("SECTEURDACTIVITE"));
  ASSERT_NE(table, nullptr);
  TypeSecteurDActivite secteur;
  secteur.Ident = 2;
  secteur.Libelle = "S";
  secteur.Ordre = 5;
  TypeRuzSecteurDActivite ruz;
  TRef<IErreur> erreur;
  table->ConvertirVersRuz(secteur, ruz, TRuzXiMrv::kModeLecture, 0, erreur);
  EXPECT_EQ(ruz.Ordre, 5u);
  // A stored 5 replaces the row's 9, a stored 0 leaves the 9 in place, and a stored 7 replaces a
  // 0.
  const struct {
    uint32_t Stocke;
    uint32_t Initial;
    uint32_t Lu;
  } cas[] = {{5, 9, 5}, {0, 9, 9}, {7, 0, 7}};
  for (const auto& un : cas) {
    // Only the order changes from case to case. The rest of the stored form still comes from the
    // conversion above, which is why the label is "S" each time.
    ruz.Ordre = un.Stocke;
    TypeSecteurDActivite lu;
    lu.Ordre = un.Initial;
    table->ConvertirDepuisRuz(ruz, lu, TRuzXiMrv::kModeLecture, erreur);
    EXPECT_EQ(lu.Ordre, un.Lu) << un.Stocke;
    EXPECT_EQ(lu.Libelle, "S");
  }
  // Ident, origin (a byte), label, order.
  auto& secteurs = image.Base->Table<TXiSecteurDActivite>();
  ASSERT_EQ(secteurs.TCustomXi::Creer(&secteur), 1u);
  // Gives the first Entier(2) of the block; the second value is the row count.
  secteurs.SetDernierIdent(2);
  const std::string bloc = image.EcrireBloc("SECTEURDACTIVITE");
  EXPECT_EQ(Octets(bloc.begin(), bloc.end()),
            Entier(2) + Entier(1) + kArTiStage + Entier(2) + Octets{0} + Chaine("S") + Entier(5));
}

// The five sectors only in a table that had none.
TEST(StageStocke, SecteursParDefautDansUneTableVide) {
  const struct {
    bool LigneAvant;
    size_t Attendus;
  } cas[] = {{false, 5}, {true, 1}};
  for (const auto& un : cas) {
    TBaseEtImage image = ImageStage({24, 0, 0, 0}, PQS_CALVANE);
    auto& secteurs = image.Base->Table<TXiSecteurDActivite>();
    if (un.LigneAvant) {
      TypeSecteurDActivite secteur = secteurs.NouvelArticle();
      secteur.Libelle = "Autre";
      secteurs.Creer(secteur);
    }
    TGestionnaireArticlesInitiauxSecteurDActivite gestionnaire(secteurs);
    // The count is passed in as it stood before the call. With 0 the manager adds its five
    // sectors; with 1 it adds nothing, and "Autre" stays alone.
    gestionnaire.InitialiserArticlesParDefaut(secteurs.NombreArticles());
    EXPECT_EQ(secteurs.NombreArticles(), un.Attendus);
    if (!un.LigneAvant) {
      EXPECT_EQ(gestionnaire.Journal().size(), 5u);
      // In a table that was empty, numbers follow the order of creation, so rows 1, 2 and 5 check
      // that order as well as the labels.
      EXPECT_EQ(secteurs.Donnees(1).Libelle, "Ens. agricole");
      EXPECT_EQ(secteurs.Donnees(2).Libelle, "Ens. général");
      EXPECT_EQ(secteurs.Donnees(5).Libelle, "Ens. techn. tertiaire");
      // The default sectors carry the user origin, although the manager and not a user has made
      // them.
      EXPECT_EQ(secteurs.Donnees(1).OrigineCreation, OCSDA_Utilisateur);
    }
  }
}

// The three kinds are recorded as predefined even when creation is forbidden;
// missing ones are made only when it is allowed.
TEST(StageStocke, TypesDeStagePredefinis) {
  // In order: all three kinds present and creation forbidden, none present and creation forbidden,
  // none present and creation allowed.
  const struct {
    bool Existants;
    bool Interdite;
    size_t Lignes;
    bool EnEntreprise;
  } cas[] = {{true, true, 3, true}, {false, true, 0, false}, {false, false, 3, true}};
  for (const auto& un : cas) {
    TBaseEtImage image = ImageStage({24, 0, 0, 0}, PQS_CALVANE);
    auto& types = image.Base->Table<TXiTypeDeStage>();
    if (un.Existants) {
      for (const char* libelle : {"En entreprise", "Ouvrier", "Domaine professionnel"}) {
        TypeTypeDeStage type = types.NouvelArticle();
        // Only the label is set here, and it must match exactly for the manager to recognise the
        // row as one of its kinds.
        type.Libelle = libelle;
        types.Creer(type);
      }
    }
    TGestionnaireArticlesInitiauxTypeDeStage gestionnaire(types);
    gestionnaire.InitialiserArticlesObligatoires(un.Interdite);
    EXPECT_EQ(types.NombreArticles(), un.Lignes);
    // Holds for kinds that were found as well as for kinds just created: both must end up
    // remembered, with "En entreprise" as the default.
    if (un.EnEntreprise) {
      ASSERT_NE(types.TypeDeStageParDefaut(), 0u);
      EXPECT_EQ(types.Donnees(types.TypeDeStageParDefaut()).Libelle, "En entreprise");
      EXPECT_EQ(types.TypesInitiaux().size(), 3u);
      EXPECT_EQ(types.TypesInitiaux().count(types.TypeDeLibelle("Ouvrier")), 1u);
    } else {
      EXPECT_EQ(types.TypeDeStageParDefaut(), 0u);
      // A kind that is neither found nor created is recorded as number 0, so code that goes
      // through the initial kinds can meet a 0 that is no row.
      EXPECT_EQ(types.TypesInitiaux().count(0), 1u);
    }
    // The condition before the question mark is the whole "or", so only the third case expects 3
    // entries, one for each kind created.
    EXPECT_EQ(gestionnaire.Journal().size(), un.Existants || un.Interdite ? 0u : 3u);
  }
}

}  // namespace
}  // namespace calvane
