#include <gtest/gtest.h>

#include <cstring>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/tests/OctetsEssai.h"
#include "schooldata/matieres/TableMrv_MetaMatiere.h"
#include "schooldata/niveaux/TableMrv_Filiere.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/notation/RuzTableMrv_ExecutionQCM.h"
#include "storage/tables/notation/RuzTableMrv_LivretScolaire.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

using essai::Messages;
using essai::TBaseEtImage;

TBaseEtImage ImageLivretScolaire(const TypeVersion& AVersion, uint8_t AProduit) {
  return TBaseEtImage(
      AVersion, AProduit,
      {InstanciateurTableMrv("ENSEIGNEMENTLIVRETSCOLAIRE"),
       InstanciateurTableMrv("EVALUATIONLIVRETSCOLAIRE"), InstanciateurTableMrv("EXECUTIONQCM")});
}

struct TCasTablesLivretScolaire {
  const char* Nom;
  uint8_t Produit;
  TypeVersion Version;
  bool Livret;
  bool ExecutionQCM;
};

class TablesLivretScolaire : public testing::TestWithParam<TCasTablesLivretScolaire> {};

TEST_P(TablesLivretScolaire, PresentesSelonLaVersion) {
  const TCasTablesLivretScolaire& cas = GetParam();
  TBaseEtImage image = ImageLivretScolaire(cas.Version, cas.Produit);
  EXPECT_EQ(image.Ruz->GetRuzDonneeParNom("ENSEIGNEMENTLIVRETSCOLAIRE") != nullptr, cas.Livret);
  EXPECT_EQ(image.Ruz->GetRuzDonneeParNom("EVALUATIONLIVRETSCOLAIRE") != nullptr, cas.Livret);
  EXPECT_EQ(image.Ruz->GetRuzDonneeParNom("EXECUTIONQCM") != nullptr, cas.ExecutionQCM);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, TablesLivretScolaire,
    testing::Values(
        TCasTablesLivretScolaire{"Calvane22_9", PQS_CALVANE, {22, 9, 0, 0}, false, false},
        TCasTablesLivretScolaire{"Morvex23", PQS_MORVEX, {23, 0, 0, 0}, true, false},
        TCasTablesLivretScolaire{"Calvane23_9", PQS_CALVANE, {23, 9, 9, 9}, true, false},
        TCasTablesLivretScolaire{"Zav24", PQS_ZAV, {24, 0, 0}, true, true},
        TCasTablesLivretScolaire{"Calvane24_1", PQS_CALVANE, {24, 1, 0, 0}, true, true}),
    [](const testing::TestParamInfo<TCasTablesLivretScolaire>& AInfo) { return AInfo.param.Nom; });

const Octets kArTiLivret{'A', 'r', 'T', 'i'};

std::string TexteLivret(const Octets& AOctets) {
  return std::string(AOctets.begin(), AOctets.end());
}

// One curriculum (Ident 0x11) and one meta-subject (Ident 0x21), at number 1.
void RemplirReferencesLivret(TBaseEtImage& AImage) {
  auto& filieres = AImage.Base->Table<TXiFiliere>();
  filieres.SetDernierIdent(0x10);
  TypeFiliere filiere = filieres.NouvelArticle();
  filiere.LibelleCourt = "F";
  ASSERT_EQ(filieres.Creer(filiere), 1u);
  auto& metas = AImage.Base->Table<TXiMetaMatiere>();
  metas.SetDernierIdent(0x20);
  TypeMetaMatiere meta = metas.NouvelArticle();
  meta.Libelle = "M";
  ASSERT_EQ(metas.Creer(meta), 1u);
}

TEST(LivretScolaireStocke, EnseignementOctetParOctet) {
  TBaseEtImage source = ImageLivretScolaire({24, 0, 0, 0}, PQS_CALVANE);
  RemplirReferencesLivret(source);
  auto& enseignements = source.Base->Table<TXiEnseignementLivretScolaire>();
  enseignements.SetDernierIdent(2);
  TypeEnseignementLivretScolaire enseignement = enseignements.NouvelArticle();
  enseignement.NumeroFiliere = 1;
  enseignement.NumeroMetaMatiere = 1;
  enseignement.GenreEnseignement = EnsSpecialite;
  enseignement.RangAffichage = -2;
  ASSERT_EQ(enseignements.Creer(enseignement), 1u);
  const std::string bloc = source.EcrireBloc("ENSEIGNEMENTLIVRETSCOLAIRE");
  const Octets attendu = Entier(3) + Entier(1) + kArTiLivret + Entier(3) + Entier(0x11) +
                         Entier(0x21) + Octets{3} + Octets{0xFE, 0xFF, 0xFF, 0xFF};
  EXPECT_EQ(Octets(bloc.begin(), bloc.end()), attendu);

  TBaseEtImage cible = ImageLivretScolaire({24, 0, 0, 0}, PQS_CALVANE);
  RemplirReferencesLivret(cible);
  const TRef<IErreur> erreur = cible.LireBloc("ENSEIGNEMENTLIVRETSCOLAIRE", bloc);
  EXPECT_FALSE(erreur) << Messages(erreur);
  auto& lus = cible.Base->Table<TXiEnseignementLivretScolaire>();
  ASSERT_EQ(lus.NombreArticles(), 1u);
  EXPECT_EQ(lus.Donnees(1).NumeroFiliere, 1u);
  EXPECT_EQ(lus.Donnees(1).NumeroMetaMatiere, 1u);
  EXPECT_EQ(lus.Donnees(1).GenreEnseignement, EnsSpecialite);
  EXPECT_EQ(lus.Donnees(1).RangAffichage, -2);
}

// Both references are mandatory: a zero or unknown ident is reported, the
// row is still read.
TEST(LivretScolaireStocke, ReferencesObligatoires) {
  const struct {
    int32_t Filiere, MetaMatiere;
    uint32_t NumeroFiliere, NumeroMetaMatiere;
    bool Erreur;
  } cas[] = {{0x11, 0x21, 1, 1, false}, {0, 0x21, 0, 1, true}, {0x11, 0x99, 1, 0, true}};
  for (const auto& un : cas) {
    TBaseEtImage image = ImageLivretScolaire({23, 0, 0, 0}, PQS_CALVANE);
    RemplirReferencesLivret(image);
    const TRef<IErreur> erreur = image.LireBloc(
        "ENSEIGNEMENTLIVRETSCOLAIRE",
        TexteLivret(Entier(1) + Entier(1) + kArTiLivret + Entier(1) + Entier(un.Filiere) +
                    Entier(un.MetaMatiere) + Octets{0} + Entier(1)));
    EXPECT_EQ(static_cast<bool>(erreur), un.Erreur) << un.Filiere << " " << un.MetaMatiere;
    auto& lus = image.Base->Table<TXiEnseignementLivretScolaire>();
    ASSERT_EQ(lus.NombreArticles(), 1u);
    EXPECT_EQ(lus.Donnees(1).NumeroFiliere, un.NumeroFiliere);
    EXPECT_EQ(lus.Donnees(1).NumeroMetaMatiere, un.NumeroMetaMatiere);
  }
}

Octets DoubleQCM(double AValeur) {
  Octets octets(8);
  std::memcpy(octets.data(), &AValeur, 8);
  return octets;
}

// The quizzes are not in this base: a run's quiz is reported missing, every
// field is still read in its place.
TEST(ExecutionQCMStockee, LigneLueChampParChamp) {
  TBaseEtImage image = ImageLivretScolaire({24, 0, 0}, PQS_CALVANE);
  const Octets ligne = Entier(4) + Entier(0x31) + DoubleQCM(45000) + DoubleQCM(45010.5) +
                       Octets{MQZ_NoteInformative} + Entier(0) + Entier(0) + Octets{1} +
                       Octets{FBQ_CorrigeALaFin} + DoubleQCM(0.5) + Octets{1, 0, 1} + Entier(12) +
                       Octets{1};
  const TRef<IErreur> erreur =
      image.LireBloc("EXECUTIONQCM", TexteLivret(Entier(4) + Entier(1) + kArTiLivret + ligne));
  EXPECT_FALSE(image.Exception) << Messages(erreur);
  EXPECT_TRUE(erreur);
  auto& executions = image.Base->Table<TXiExecutionQCM>();
  ASSERT_EQ(executions.NombreArticles(), 1u);
  const TypeExecutionQCM& lue = executions.Donnees(1);
  EXPECT_EQ(lue.Ident, 4u);
  EXPECT_EQ(lue.NumeroQCM, 0u);
  EXPECT_EQ(lue.DateDebutPublication, 45000);
  EXPECT_EQ(lue.DateFinPublication, 45010.5);
  EXPECT_EQ(lue.ModeQuestionnaire, MQZ_NoteInformative);
  EXPECT_TRUE(lue.AutoriserLaNavigation);
  EXPECT_EQ(lue.ModeDiffusionCorrige, FBQ_CorrigeALaFin);
  EXPECT_EQ(lue.DureeMaxQCM.FValeur, 0.5);
  EXPECT_TRUE(lue.MelangerLesQuestions);
  EXPECT_FALSE(lue.MelangerLesReponses);
  EXPECT_TRUE(lue.RessentiRepondant);
  EXPECT_EQ(lue.NombreQuestionsSoumises, 12);
  EXPECT_TRUE(lue.PublierCorrige);
}

}  // namespace
}  // namespace calvane
