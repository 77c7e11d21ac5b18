/*
 * Checks the storage of teacher and class constraints, closed half-days and availabilities: which
 * tables a product and version have, the exact bytes of a row, and the conversion between stored
 * rows and articles. Constraint rows are serialised directly from their records, without a base.
 * Availabilities need more: their owner is a pair of kind and Ident, and the kind selects the
 * table in which the Ident is looked up. The tests that convert them therefore register the room
 * table for GA_Salle before reading or writing.
 */
#include <gtest/gtest.h>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/serialisation/InfoTypeRecord.h"
#include "foundation/tests/OctetsEssai.h"
#include "schooldata/classes/TableMrv_ContraintesClasse.h"
#include "schooldata/dep/TableMrv_DemiJourneeFermeeDEP.h"
#include "schooldata/professeurs/TableMrv_ContraintesProfesseur.h"
#include "schooldata/salles/TableMrv_Salle.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/RuzXiMrvDeLigne.h"
#include "storage/tables/cours/RuzTableMrv_Disponibilite.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

using essai::Messages;
using essai::TBaseEtImage;

// The four tables are requested for whatever version is asked; a table that the version does not
// have is then simply not found by name.
TBaseEtImage ImageContraintesEtDisponibilites(const TypeVersion& AVersion, uint8_t AProduit) {
  return TBaseEtImage(
      AVersion, AProduit,
      {InstanciateurTableMrv("CONTRAINTESCLASSE"), InstanciateurTableMrv("CONTRAINTESPROFESSEUR"),
       InstanciateurTableMrv("DEMIJOURNEEFERMEEDEP"), InstanciateurTableMrv("DISPONIBILITE")});
}

struct TCasContraintesEtDisponibilites {
  const char* Nom;
  uint8_t Produit;
  TypeVersion Version;
  bool Contraintes;
  bool DemiJournees;
  bool Disponibilites;
};

class LecteursContraintesEtDisponibilites
    : public testing::TestWithParam<TCasContraintesEtDisponibilites> {};

TEST_P(LecteursContraintesEtDisponibilites, SelonProduitEtVersion) {
  const TCasContraintesEtDisponibilites& cas = GetParam();
  TBaseEtImage image = ImageContraintesEtDisponibilites(cas.Version, cas.Produit);
  // Both constraint tables share one flag because they are expected to appear together in each
  // case.
  EXPECT_EQ(image.Ruz->GetRuzDonneeParNom("CONTRAINTESCLASSE") != nullptr, cas.Contraintes);
  EXPECT_EQ(image.Ruz->GetRuzDonneeParNom("CONTRAINTESPROFESSEUR") != nullptr, cas.Contraintes);
  EXPECT_EQ(image.Ruz->GetRuzDonneeParNom("DEMIJOURNEEFERMEEDEP") != nullptr, cas.DemiJournees);
  EXPECT_EQ(image.Ruz->GetRuzDonneeParNom("DISPONIBILITE") != nullptr, cas.Disponibilites);
}

// The tables arrive independently. PQS_ZAV has availabilities at 15.9 but constraints only at 16,
// whereas PQS_CALVANE has constraints at 12 and still no availabilities. Among these cases,
// PQS_MORVEX 24 alone expects the closed half-days, with 23.9 as the case just before.
INSTANTIATE_TEST_SUITE_P(
    Cas, LecteursContraintesEtDisponibilites,
    testing::Values(
        TCasContraintesEtDisponibilites{"Zav15", PQS_ZAV, {15, 9, 0, 0}, false, false, true},
        TCasContraintesEtDisponibilites{"Zav16", PQS_ZAV, {16, 0, 0, 0}, true, false, true},
        TCasContraintesEtDisponibilites{
            "Calvane11", PQS_CALVANE, {11, 0, 0, 0}, false, false, false},
        TCasContraintesEtDisponibilites{
            "Calvane12", PQS_CALVANE, {12, 0, 0, 0}, true, false, false},
        TCasContraintesEtDisponibilites{"Calvane20", PQS_CALVANE, {20, 0, 0, 0}, true, false, true},
        TCasContraintesEtDisponibilites{"Morvex19", PQS_MORVEX, {19, 0, 0, 0}, false, false, false},
        TCasContraintesEtDisponibilites{"Morvex23", PQS_MORVEX, {23, 9, 0, 0}, true, false, true},
        TCasContraintesEtDisponibilites{"Morvex24", PQS_MORVEX, {24, 0, 0, 0}, true, true, true},
        TCasContraintesEtDisponibilites{"Ov1", PQS_OV, {1, 0, 0, 0}, true, false, true}),
    [](const testing::TestParamInfo<TCasContraintesEtDisponibilites>& AInfo) {
      return AInfo.param.Nom;
    });

TEST(ContraintesStockees, LignesOctetParOctet) {
  // Distinct non-zero values mark the position of each chosen field, and the untouched ones must
  // come out as zero. The expected row is an Ident, one byte for the flag, eleven integers and a
  // final byte, so swapping two of the set fields changes the bytes.
  TypeContraintesProfesseur professeur;
  professeur.Ident = 1;
  professeur.TravailEnDemiJournee = true;
  professeur.MaxHeuresParJour = 2;
  professeur.JoursLibresGarantis = 7;
  professeur.DemiJoursLibresGarantis = 8;
  professeur.NombreHeuresEcourteesAuPlusTard = 12;
  professeur.JoursConcernesDemiPension = 0x15;
  TMemoryStream flux;
  TBinaryFormatter formateur(flux);
  TSerialiseurArticle::De<TypeContraintesProfesseur>().Ecrire(formateur, &professeur);
  EXPECT_EQ(Contenu(flux), Entier(1) + Octets{1} + Entier(2) + Entier(0) + Entier(0) + Entier(0) +
                               Entier(0) + Entier(7) + Entier(8) + Entier(0) + Entier(0) +
                               Entier(0) + Entier(12) + Octets{0x15});

  // The class row is not the teacher row with another Ident: nine integers stand between the flag
  // and the last byte instead of eleven. The values 5 and 6 must land in the fifth and sixth of
  // them.
  TypeContraintesClasse classe;
  classe.Ident = 3;
  classe.MaxApresMidisTravailles = 5;
  classe.JoursEcourtesAuPlusTotGarantis = 6;
  classe.JoursConcernesDemiPension = 0x40;
  TMemoryStream fluxClasse;
  TBinaryFormatter formateurClasse(fluxClasse);
  TSerialiseurArticle::De<TypeContraintesClasse>().Ecrire(formateurClasse, &classe);
  EXPECT_EQ(Contenu(fluxClasse), Entier(3) + Octets{0} + Entier(0) + Entier(0) + Entier(0) +
                                     Entier(0) + Entier(5) + Entier(6) + Entier(0) + Entier(0) +
                                     Entier(0) + Octets{0x40});

  TypeDemiJourneeFermeeDEP demiJournee;
  demiJournee.Ident = 4;
  // The date is stored as an eight-byte floating-point number, low byte first: 2.0 is seven zero
  // bytes followed by 0x40. ApresMidi then takes a single byte of value 1.
  demiJournee.Date = 2;
  demiJournee.DemiJournee = ApresMidi;
  TMemoryStream fluxDemiJournee;
  TBinaryFormatter formateurDemiJournee(fluxDemiJournee);
  TSerialiseurArticle::De<TypeDemiJourneeFermeeDEP>().Ecrire(formateurDemiJournee, &demiJournee);
  const Octets attenduDemiJournee = Entier(4) + Octets{0, 0, 0, 0, 0, 0, 0, 0x40} + Octets{1};
  EXPECT_EQ(Contenu(fluxDemiJournee), attenduDemiJournee);
}

TEST(ContraintesStockees, ConversionCopieTousLesChamps) {
  TBaseEtImage image = ImageContraintesEtDisponibilites({24, 0, 0, 0}, PQS_CALVANE);
  // The cast gives access to the conversion methods. For this table the stored row and the article
  // have the same type, so the conversion is a plain field-by-field transfer with no Ident to
  // resolve.
  auto* table = dynamic_cast<TRuzXiMrvDeLigne<TXiContraintesProfesseur>*>(
      image.Ruz->GetRuzDonneeParNom("CONTRAINTESPROFESSEUR"));
  ASSERT_NE(table, nullptr);
  TypeContraintesProfesseur ruz;
  ruz.Ident = 9;
  ruz.TravailEnDemiJournee = true;
  ruz.MaxHeuresMatin = 3;
  ruz.DemiJoursLibresGarantis = 2;
  ruz.JoursEcourtesAuPlusTardGarantis = 4;
  ruz.JoursConcernesDemiPension = 0x7F;
  // A new article, distinct from the source, makes sure the values checked below can only have
  // come through the conversion; retour plays the same part on the way back.
  TypeContraintesProfesseur article;
  TRef<IErreur> erreur;
  table->ConvertirDepuisRuz(ruz, article, TRuzXiMrv::kModeLecture, erreur);
  EXPECT_FALSE(erreur);
  EXPECT_EQ(article.Ident, 9u);
  EXPECT_TRUE(article.TravailEnDemiJournee);
  EXPECT_EQ(article.MaxHeuresMatin, 3u);
  EXPECT_EQ(article.DemiJoursLibresGarantis, 2u);
  EXPECT_EQ(article.JoursEcourtesAuPlusTardGarantis, 4u);
  EXPECT_EQ(article.JoursConcernesDemiPension, 0x7F);
  TypeContraintesProfesseur retour;
  table->ConvertirVersRuz(article, retour, TRuzXiMrv::kModeLecture, 1, erreur);
  EXPECT_EQ(retour.DemiJoursLibresGarantis, 2u);
  EXPECT_EQ(retour.JoursConcernesDemiPension, 0x7F);
}

// In a block this marker stands before each row, not once per block; the two-row block further
// down repeats it.
const Octets kArTiDisponibilite{'A', 'r', 'T', 'i'};

// Ident, kind, owner Ident, places 3..5, hard unavailability, weeks 1 and 52.
Octets LigneDisponibilite(uint32_t AIdent, uint8_t AGenre, uint32_t AArticle) {
  // Weeks are bits counted from the low bit of the first byte: week 1 is 0x02 in byte 0, and week
  // 52 = 6 * 8 + 4 is bit 4 of byte 6, hence 0x10. The eighth byte is the empty flag, here 0.
  return Entier(static_cast<int32_t>(AIdent)) + Octets{AGenre} +
         Entier(static_cast<int32_t>(AArticle)) + Entier(3) + Entier(5) + Octets{2} +
         Octets{0x02, 0, 0, 0, 0, 0, 0x10, 0};
}

// A room of Ident 201 at number 1, the rooms answering the room kind.
void RemplirDisponibilites(TBaseEtImage& AImage) {
  auto& salles = AImage.Base->Table<TXiSalle>();
  // The room gets Ident 201 but number 1. Keeping the two apart shows at once if a conversion
  // stores one in place of the other.
  salles.SetDernierIdent(200);
  TypeSalle salle = salles.NouvelArticle();
  salle.Nom = "S1";
  auto& sites = AImage.Base->Table<TXiSite>();
  TypeSite site = sites.NouvelArticle();
  site.OrigineCreation = OCS_Pre_Principal;
  // The site is created first because the room needs its number before being created itself.
  salle.NumeroSite = sites.Creer(site);
  ASSERT_EQ(salles.Creer(salle), 1u);
  // Without this association GA_Salle would lead to no table, and its rows would end like the
  // unknown kind tested below.
  AImage.Base->AssocParGenre().Associer(&InfoType<TypeGenreArticleDispo>(), GA_Salle, &salles);
}

TEST(DisponibilitesStockees, LigneEcriteEtRelue) {
  TBaseEtImage source = ImageContraintesEtDisponibilites({24, 0, 0, 0}, PQS_CALVANE);
  RemplirDisponibilites(source);
  auto& disponibilites = source.Base->Table<TXiDisponibilite>();
  // The next Ident is 0x21; it appears twice in the block, as the last Ident in the header and as
  // the Ident of the row.
  disponibilites.SetDernierIdent(0x20);
  TypeDisponibilite disponibilite = disponibilites.NouvelArticle();
  disponibilite.GenreArticle = GA_Salle;
  disponibilite.NumeroArticle = 1;
  disponibilite.PlaceDebut = 3;
  disponibilite.PlaceFin = 5;
  disponibilite.GenreDisponibilite = GD_IndisponibiliteDure;
  disponibilite.DomaineDisponibilite.AjouterSemaine(1);
  disponibilite.DomaineDisponibilite.AjouterSemaine(52);
  ASSERT_EQ(disponibilites.Creer(disponibilite), 1u);
  const std::string bloc = source.EcrireBloc("DISPONIBILITE");
  // The owner is written as Ident 201 although the article holds number 1. The argument 2 is the
  // stored byte for GA_Salle.
  EXPECT_EQ(Octets(bloc.begin(), bloc.end()),
            Entier(0x21) + Entier(1) + kArTiDisponibilite + LigneDisponibilite(0x21, 2, 201));

  TBaseEtImage cible = ImageContraintesEtDisponibilites({24, 0, 0, 0}, PQS_CALVANE);
  // The target is a separate base, so it needs its own room 201 for the owner to be resolved back
  // to number 1.
  RemplirDisponibilites(cible);
  const TRef<IErreur> erreur = cible.LireBloc("DISPONIBILITE", bloc);
  EXPECT_FALSE(erreur) << Messages(erreur);
  auto& lues = cible.Base->Table<TXiDisponibilite>();
  ASSERT_EQ(lues.NombreArticles(), 1u);
  const TypeDisponibilite& lue = lues.Donnees(1);
  EXPECT_EQ(lue.GenreArticle, GA_Salle);
  EXPECT_EQ(lue.NumeroArticle, 1u);
  EXPECT_EQ(lue.GenreDisponibilite, GD_IndisponibiliteDure);
  EXPECT_EQ(lue.DomaineDisponibilite, disponibilite.DomaineDisponibilite);
}

// Kind 7 names no table: the row keeps its kind, gets owner 0 and one error;
// the next row is read normally.
TEST(DisponibilitesStockees, GenreInconnuDonneArticleNul) {
  TBaseEtImage cible = ImageContraintesEtDisponibilites({24, 0, 0, 0}, PQS_CALVANE);
  RemplirDisponibilites(cible);
  // Both rows name owner 201, which exists as a room. Only the kind differs, so the failure of the
  // first row comes from the kind and not from the Ident.
  const Octets bloc = Entier(0x40) + Entier(2) + kArTiDisponibilite +
                      LigneDisponibilite(0x3F, 7, 201) + kArTiDisponibilite +
                      LigneDisponibilite(0x40, 2, 201);
  const TRef<IErreur> lecture =
      cible.LireBloc("DISPONIBILITE", std::string(bloc.begin(), bloc.end()));
  EXPECT_NE(Messages(lecture).find("Erreur conversion déserialisation DISPONIBILITE "
                                   "(TRuzDisponibilite) | ArticleDispo référencé inexistant"),
            std::string::npos)
      << Messages(lecture);
  auto& lues = cible.Base->Table<TXiDisponibilite>();
  ASSERT_EQ(lues.NombreArticles(), 2u);
  // Kind 7 has no enumerator to compare with here, so the raw value is checked: it must survive
  // the read unchanged.
  EXPECT_EQ(static_cast<int>(lues.Donnees(1).GenreArticle), 7);
  EXPECT_EQ(lues.Donnees(1).NumeroArticle, 0u);
  EXPECT_EQ(lues.Donnees(2).NumeroArticle, 1u);

  // Written back: owner Ident 0 and the writing message.
  auto* table = dynamic_cast<TRuzDisponibilite*>(cible.Ruz->GetRuzDonneeParNom("DISPONIBILITE"));
  ASSERT_NE(table, nullptr);
  TypeRuzDisponibilite ecrit;
  TRef<IErreur> erreur;
  table->ConvertirVersRuz(lues.Donnees(1), ecrit, TRuzXiMrv::kModeLecture, 1, erreur);
  EXPECT_EQ(ecrit.IdentArticle, 0u);
  EXPECT_EQ(static_cast<int>(ecrit.GenreArticle), 7);
  // The writing message is compared whole, and unlike the reading one it does not name the reader
  // class.
  EXPECT_EQ(Messages(erreur),
            "Erreur conversion sérialisation DISPONIBILITE | ArticleDispo référencé inexistant");
}

// An owner that is not there is a missing mandatory reference, 0 included.
TEST(DisponibilitesStockees, ArticleObligatoire) {
  TBaseEtImage cible = ImageContraintesEtDisponibilites({24, 0, 0, 0}, PQS_CALVANE);
  RemplirDisponibilites(cible);
  auto* table = dynamic_cast<TRuzDisponibilite*>(cible.Ruz->GetRuzDonneeParNom("DISPONIBILITE"));
  ASSERT_NE(table, nullptr);
  // The kind is registered here, so the lookup reaches the room table and the error names it along
  // with the Ident. That differs from the unknown kind, whose message can name no table.
  const struct {
    TypeGenreArticleDispo Genre;
    uint32_t Ident;
    const char* Message;
  } cas[] = {{GA_Salle, 999, "Article inexistant TXiSalle - IDENT = 999"},
             {GA_Salle, 0, "Article inexistant TXiSalle - IDENT = 0"}};
  for (const auto& un : cas) {
    // Row, article and error are new for each case, so a message left by Ident 999 cannot satisfy
    // the check for Ident 0.
    TypeRuzDisponibilite ruz;
    ruz.GenreArticle = un.Genre;
    ruz.IdentArticle = un.Ident;
    TypeDisponibilite article;
    TRef<IErreur> erreur;
    table->ConvertirDepuisRuz(ruz, article, TRuzXiMrv::kModeLecture, erreur);
    EXPECT_EQ(article.NumeroArticle, 0u) << un.Message;
    EXPECT_NE(Messages(erreur).find(un.Message), std::string::npos) << Messages(erreur);
  }
}

}  // namespace
}  // namespace calvane
