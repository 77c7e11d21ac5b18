/*
 * Checks how infirmary visits are read from three successive row formats, and how their old act,
 * symptom, kind and outcome references are carried into the current tables. Pupils and acts are
 * put in the base first, a block is built byte by byte and passed to LireBloc, and the resulting
 * rows and links are inspected. For formats before 24 the old kind and outcome are held by a
 * converter, which fills the visits in a second step once the tables it refers to have their rows.
 * The current format has no converter and is also checked by writing the block back.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/tests/OctetsEssai.h"
#include "schooldata/eleves/TableMrv_ActeMedical.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/eleves/TableMrv_IssueInterventionInfirmerie.h"
#include "schooldata/eleves/TableMrv_RelationActeMedicalPassageInfirmerie.h"
#include "schooldata/eleves/TableMrv_RelationSymptomeMedicalPassageInfirmerie.h"
#include "schooldata/eleves/TableMrv_TypeInterventionInfirmerie.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/eleves/RuzTableMrv_IssueInterventionInfirmerie.h"
#include "storage/tables/eleves/RuzTableMrv_PassageInfirmerie.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

using essai::Messages;
using essai::TBaseEtImage;

// Stands before each row of a block, not once per block: the block of five visits further down
// repeats it for every row.
const Octets kArTiPassageInfirmerie{'A', 'r', 'T', 'i'};

// Registers the outcomes and the visits as stored tables. Pupils, acts, kinds and links are
// reached through Base instead, and the tests fill them there by hand.
TBaseEtImage ImagePassageInfirmerie(const TypeVersion& AVersion, uint8_t AProduit) {
  return TBaseEtImage(AVersion, AProduit,
                      {InstanciateurTableMrv("ISSUEINTERVENTIONINFIRMERIE"),
                       InstanciateurTableMrv("PASSAGEINFIRMERIE")});
}

// Copies the eight bytes of the double as they lie in memory, so the result follows the byte order
// and double format of the machine running the tests. An integer argument such as 1 is converted
// to double first.
Octets DateHeurePassageInfirmerie(double AValeur) {
  Octets octets(8);
  std::memcpy(octets.data(), &AValeur, 8);
  return octets;
}

// Gives null when the image has no converters or when the registered one is not of this type,
// since dynamic_cast on a pointer fails with null. The format test takes null as a normal answer;
// the other callers assert on the pointer before using it.
TConvertisseurInterventionInfirmerieMorvexAvant24* ConvertisseurPassageInfirmerie(
    TBaseEtImage& AImage) {
  TDictionnaireConvertisseurs* convertisseurs = AImage.Ruz->Convertisseurs();
  if (!convertisseurs) return nullptr;
  return dynamic_cast<TConvertisseurInterventionInfirmerieMorvexAvant24*>(
      convertisseurs->Get(kNomConvertisseurPassageInfirmerie));
}

// Pupils of idents 0x51 and 0x52, acts of ident 5 and 6.
void PreparerPassageInfirmerie(TBaseEtImage& AImage) {
  // Stored rows name pupils and acts by ident, so idents are fixed here and this must run before
  // LireBloc. The call is qualified with TCustomXi so that the base class's Creer runs, whatever
  // the derived table declares under that name.
  for (const uint32_t ident : {0x51u, 0x52u}) {
    TypeEleve eleve;
    eleve.Ident = ident;
    eleve.Nom = "ELEVE " + std::to_string(ident);
    AImage.Base->Table<TXiEleve>().TCustomXi::Creer(&eleve);
  }
  for (const uint32_t ident : {5u, 6u}) {
    TypeActeMedical acte;
    acte.Ident = ident;
    acte.Libelle = "Acte " + std::to_string(ident);
    AImage.Base->Table<TXiActeMedical>().TCustomXi::Creer(&acte);
  }
}

// The fields every format begins with, for a visit of pupil 0x51 with
// pupil 0x52.
Octets DebutPassageInfirmerie(uint32_t AIdent) {
  // The length is 4 + 4 + 8 + 8 + 4 + 16 + 1 = 45 bytes. The comment counts for 16 because its 11
  // characters take 12 bytes in UTF-8, with four more bytes added by Chaine. The size checks in
  // the tests depend on this text.
  return Entier(static_cast<int32_t>(AIdent)) + Entier(0x51) +
         DateHeurePassageInfirmerie(46000.375) + DateHeurePassageInfirmerie(46000.4) +
         Entier(0x52) + Chaine("Mal de tête") + Octets{1};
}

// Expected reader class and converter for one product and version. A converter goes with the two
// formats before 24; it is absent both for the current format and where there is no table.
struct TCasLecteurPassageInfirmerie {
  const char* Nom;
  uint8_t Produit;
  TypeVersion Version;
  const char* Lecteur;  // empty: no table
  bool Convertisseur;
};

class LecteursPassageInfirmerie : public testing::TestWithParam<TCasLecteurPassageInfirmerie> {};

TEST_P(LecteursPassageInfirmerie, SelonProduitEtVersion) {
  const auto& cas = GetParam();
  TBaseEtImage image = ImagePassageInfirmerie(cas.Version, cas.Produit);
  auto* table = image.Ruz->GetRuzDonneeParNom("PASSAGEINFIRMERIE");
  // An absent table is turned into an empty name, so a single comparison covers both absence and
  // the choice of class.
  EXPECT_EQ(table ? std::string(table->Classe().Nom) : std::string(), cas.Lecteur);
  EXPECT_EQ(ConvertisseurPassageInfirmerie(image) != nullptr, cas.Convertisseur);
}

// The cases sit close to the limits: Morvex 21.9 still has the format before 22, Zav 22.0 already
// has the next one, Calvane 23.5 keeps it and Calvane 24.0 has the current one. The version that
// first holds the table depends on the product: Calvane has it at 10, Morvex still lacks it at 19.
INSTANTIATE_TEST_SUITE_P(
    Cas, LecteursPassageInfirmerie,
    testing::Values(
        TCasLecteurPassageInfirmerie{"Calvane9", PQS_CALVANE, {9, 0, 0, 0}, "", false},
        TCasLecteurPassageInfirmerie{
            "Calvane10", PQS_CALVANE, {10, 0, 0, 0}, "TRuzPassageInfirmerieCVLAvant22_0_0", true},
        TCasLecteurPassageInfirmerie{"Morvex19", PQS_MORVEX, {19, 0, 0, 0}, "", false},
        TCasLecteurPassageInfirmerie{
            "Morvex21", PQS_MORVEX, {21, 9, 0, 0}, "TRuzPassageInfirmerieCVLAvant22_0_0", true},
        TCasLecteurPassageInfirmerie{
            "Zav22", PQS_ZAV, {22, 0, 0, 0}, "TRuzPassageInfirmerieCVLAvant24_0_0", true},
        TCasLecteurPassageInfirmerie{
            "Calvane23", PQS_CALVANE, {23, 5, 0, 0}, "TRuzPassageInfirmerieCVLAvant24_0_0", true},
        TCasLecteurPassageInfirmerie{
            "Calvane24", PQS_CALVANE, {24, 0, 0, 0}, "TRuzPassageInfirmerie", false},
        TCasLecteurPassageInfirmerie{
            "Autre1", PQS_OV, {1, 0, 0, 0}, "TRuzPassageInfirmerieCVLAvant22_0_0", true}),
    [](const testing::TestParamInfo<TCasLecteurPassageInfirmerie>& AInfo) {
      return AInfo.param.Nom;
    });

// Before 22 the act becomes a link of the visit; the symptom too, once the
// symptoms table is in the base (until then its reference is reported).
TEST(PassagesInfirmerieStockes, ActeEtSymptomeAvant22DeviennentDesLiens) {
  // Acts 5 and 6 exist in the base and give one link; 0 means no act and gives none. Symptom 7 is
  // reported as an error, but this does not stop the row: with act 6 and symptom 7 the visit is
  // still loaded and its act still linked.
  const struct {
    int32_t Acte;
    int32_t Symptome;
    size_t Actes;
    bool Erreur;
  } cas[] = {{5, 0, 1, false}, {0, 0, 0, false}, {6, 7, 1, true}, {0, 7, 0, true}};
  for (const auto& un : cas) {
    TBaseEtImage image = ImagePassageInfirmerie({21, 0, 0, 0}, PQS_CALVANE);
    PreparerPassageInfirmerie(image);
    // The symptom comes before the act in this layout. Four integers follow the 45 common bytes,
    // 61 in all, and the size check catches a wrong field width in the helpers before the reader
    // is involved.
    const Octets ligne = DebutPassageInfirmerie(0x71) + Entier(un.Symptome) + Entier(un.Acte) +
                         Entier(TII_Breve) + Entier(III_RetourClasse);
    ASSERT_EQ(ligne.size(), 4u + 4 + 8 + 8 + 4 + 16 + 1 + 16);
    const Octets bloc = Entier(0x71) + Entier(1) + kArTiPassageInfirmerie + ligne;
    const TRef<IErreur> erreur = image.LireBloc("PASSAGEINFIRMERIE", std::string(Vue(bloc)));
    EXPECT_EQ(static_cast<bool>(erreur), un.Erreur) << Messages(erreur);
    // The symptom named by the old row is not in the base.
    if (un.Erreur) {
      EXPECT_NE(Messages(erreur).find("TXiSymptomeMedical"), std::string::npos) << Messages(erreur);
    }
    auto& passages = image.Base->Table<TXiPassageInfirmerie>();
    const uint32_t passage = passages.NumeroDIdent(0x71);
    ASSERT_NE(passage, 0u);
    EXPECT_EQ(passages.Donnees(passage).Commentaire, "Mal de tête");
    EXPECT_TRUE(passages.Donnees(passage).HorsCours);
    EXPECT_EQ(passages.Donnees(passage).NumeroAccompagnateur,
              image.Base->Table<TXiEleve>().NumeroDIdent(0x52));
    auto& actes = image.Base->Table<TXiRelationActeMedicalPassageInfirmerie>();
    const std::vector<uint32_t> liens = actes.NumerosDePassage(passage);
    ASSERT_EQ(liens.size(), un.Actes) << un.Acte;
    // The stored row names the act by ident while the link holds its row number, so the ident is
    // translated before comparing.
    if (!liens.empty()) {
      EXPECT_EQ(actes.Donnees(liens[0]).NumeroActeMedical,
                image.Base->Table<TXiActeMedical>().NumeroDIdent(static_cast<uint32_t>(un.Acte)));
    }
    EXPECT_TRUE(image.Base->Table<TXiRelationSymptomeMedicalPassageInfirmerie>().NombreArticles() ==
                0);
    // The old kind and outcome wait for the converter.
    auto* convertisseur = ConvertisseurPassageInfirmerie(image);
    ASSERT_NE(convertisseur, nullptr);
    // The map is keyed by the ident of the visit, not by its row number. Presence is asserted
    // first because at throws on a missing key.
    ASSERT_EQ(convertisseur->Interventions().count(0x71), 1u);
    EXPECT_EQ(convertisseur->Interventions().at(0x71).TypeIntervention, TII_Breve);
    EXPECT_EQ(convertisseur->Interventions().at(0x71).IssueIntervention, III_RetourClasse);
  }
}

// Between 22 and 24: the old confidentiality covers the comment, the old
// outcomes become the predefined outcomes once the base is read, the old
// act and symptom are ignored.
TEST(PassagesInfirmerieStockes, IssuesEtConfidentialiteAvant24) {
  // 0x102 has 2 as its low byte and must give the return to class, so the upper bytes are ignored.
  // Old numbers are not the new origins, since that outcome has origin 1 in the outcomes table. An
  // unknown number such as 9 ends with no outcome and raises no error.
  const struct {
    uint32_t Issue;
    TypeOrigineCreationIssueInterventionInfirmerie Origine;  // OCIII_Utilisateur: none
  } cas[] = {{III_Aucun, OCIII_Utilisateur},
             {III_Hospitalisation, OCIII_Pre_Hospitalisation},
             {III_RetourClasse, OCIII_Pre_RetourEnClasse},
             {III_RetourDomicile, OCIII_Pre_RetourDomicile},
             {0x102, OCIII_Pre_RetourEnClasse},
             {9, OCIII_Utilisateur}};
  for (const auto& un : cas) {
    TBaseEtImage image = ImagePassageInfirmerie({23, 0, 0, 0}, PQS_CALVANE);
    PreparerPassageInfirmerie(image);
    // Here 7 and 5 fill the symptom and act slots. Act 5 exists in the base and still must not
    // produce a link, and the unknown symptom 7 must not raise the error it causes before 22.
    const Octets ligne = DebutPassageInfirmerie(0x72) + Entier(7) + Entier(5) + Entier(0) +
                         Entier(static_cast<int32_t>(un.Issue)) + Octets{1, 1};
    const Octets bloc = Entier(0x72) + Entier(1) + kArTiPassageInfirmerie + ligne;
    const TRef<IErreur> erreur = image.LireBloc("PASSAGEINFIRMERIE", std::string(Vue(bloc)));
    ASSERT_FALSE(erreur) << Messages(erreur);
    auto& passages = image.Base->Table<TXiPassageInfirmerie>();
    const uint32_t passage = passages.NumeroDIdent(0x72);
    ASSERT_NE(passage, 0u);
    EXPECT_TRUE(passages.Donnees(passage).CommentaireConfidentiel);
    EXPECT_TRUE(passages.Donnees(passage).PublicationWeb);
    EXPECT_FALSE(passages.Donnees(passage).Confidentiel);
    EXPECT_TRUE(image.Base->Table<TXiRelationActeMedicalPassageInfirmerie>().NombreArticles() == 0);
    // The outcomes table is absent below 24: its rows are made after the read.
    auto& issues = image.Base->Table<TXiIssueInterventionInfirmerie>();
    // The converter finds outcomes by their origin in this table, so the rows have to exist before
    // TraiterPostLecture runs. In the opposite order it would have no outcome to attach.
    TGestionnaireArticlesInitiauxIssueInterventionInfirmerie(issues).CreerArticlesSysteme(false);
    TRef<IErreur> erreurConversion;
    image.Ruz->Convertisseurs()->TraiterPostLecture(erreurConversion);
    EXPECT_FALSE(erreurConversion) << Messages(erreurConversion);
    EXPECT_EQ(passages.Donnees(passage).NumeroIssueIntervention, issues.IssueDOrigine(un.Origine))
        << un.Issue;
    EXPECT_EQ(passages.Donnees(passage).NumeroTypeIntervention, 0u);
  }
}

// The old kinds name the predefined kinds of the same number.
TEST(PassagesInfirmerieStockes, TypesAvant24VersTypesPredefinis) {
  TBaseEtImage image = ImagePassageInfirmerie({22, 0, 0, 0}, PQS_MORVEX);
  PreparerPassageInfirmerie(image);
  Octets lignes;
  // The last value, 4, has no predefined counterpart and must end as 0, like TII_Aucun.
  const uint32_t types[] = {TII_Aucun, TII_Breve, TII_Prolongee, TII_Temporaire, 4};
  for (uint32_t i = 0; i < 5; ++i) {
    Octets ligne = Entier(static_cast<int32_t>(0x80 + i)) + Entier(0x51) +
                   DateHeurePassageInfirmerie(46000.0 + i) +
                   DateHeurePassageInfirmerie(46000.1 + i) + Entier(0) + Chaine("") + Octets{0} +
                   Entier(0) + Entier(0) + Entier(static_cast<int32_t>(types[i])) + Entier(0) +
                   Octets{0, 0};
    lignes = lignes + kArTiPassageInfirmerie + ligne;
  }
  // The header holds the last ident, 0x80 + 4 = 0x84, then the number of rows.
  const Octets bloc = Entier(0x84) + Entier(5) + lignes;
  ASSERT_FALSE(image.LireBloc("PASSAGEINFIRMERIE", std::string(Vue(bloc))));
  auto* convertisseur = ConvertisseurPassageInfirmerie(image);
  ASSERT_NE(convertisseur, nullptr);
  // The predefined kinds, made in reverse so that row numbers and origins
  // differ, beside a school's own kind; the converter finds them by origin.
  auto& genres = image.Base->Table<TXiTypeInterventionInfirmerie>();
  TypeTypeInterventionInfirmerie propre = genres.NouvelArticle();
  propre.Libelle = "Propre";
  genres.Creer(propre);
  // Indexed by origin, so slot 0 stays 0 and slot 1 receives the row made last. The expected
  // values below pick from it by old kind: TII_Breve must lead to predefinis[1], even though two
  // other predefined kinds and the school's own were created before it.
  uint32_t predefinis[4] = {0, 0, 0, 0};
  // The unsigned counter takes 3, 2 and 1 and leaves the loop at 0, before it could wrap around.
  for (uint8_t origine = 3; origine >= 1; --origine) {
    TypeTypeInterventionInfirmerie genre = genres.NouvelArticle();
    genre.Libelle = "Genre " + std::to_string(origine);
    genre.OrigineCreation = static_cast<TypeOrigineCreationTypeInterventionInfirmerie>(origine);
    predefinis[origine] = genres.Creer(genre);
  }
  auto& passages = image.Base->Table<TXiPassageInfirmerie>();
  TRef<IErreur> erreur;
  // The kinds were created after the block was read, which works because the converter keeps the
  // old values until it is executed.
  convertisseur->Executer(erreur);
  const uint32_t attendus[] = {0, predefinis[1], predefinis[2], predefinis[3], 0};
  for (uint32_t i = 0; i < 5; ++i)
    EXPECT_EQ(passages.Donnees(passages.NumeroDIdent(0x80 + i)).NumeroTypeIntervention, attendus[i])
        << i;
}

TEST(PassagesInfirmerieStockes, LigneCouranteRelueEtReecriteSansActeNiSymptome) {
  TBaseEtImage image = ImagePassageInfirmerie({24, 0, 0, 0}, PQS_CALVANE);
  PreparerPassageInfirmerie(image);
  auto& issues = image.Base->Table<TXiIssueInterventionInfirmerie>();
  // The visit below refers to ident 0x0F, so this outcome is created with that ident before the
  // block is read.
  TypeIssueInterventionInfirmerie issue;
  issue.Ident = 0x0F;
  issue.OrigineCreation = OCIII_Pre_RetourDomicile;
  issue.Libelle = "Retour au domicile";
  issues.TCustomXi::Creer(&issue);
  const Octets debut = DebutPassageInfirmerie(0x73);
  const Octets fin = Octets{0, 1} + Entier(0) + Entier(0x0F) + Octets{1};
  // The old symptom and act slots still take their eight bytes in the current format. They hold 7
  // and 5 here to show that reading ignores them: no error and no link may result.
  const Octets ligne = debut + Entier(7) + Entier(5) + fin;
  ASSERT_EQ(ligne.size(), 4u + 4 + 8 + 8 + 4 + 16 + 1 + 8 + 2 + 8 + 1);
  const Octets bloc = Entier(0x73) + Entier(1) + kArTiPassageInfirmerie + ligne;
  const TRef<IErreur> erreur = image.LireBloc("PASSAGEINFIRMERIE", std::string(Vue(bloc)));
  ASSERT_FALSE(erreur) << Messages(erreur);
  auto& passages = image.Base->Table<TXiPassageInfirmerie>();
  const TypePassageInfirmerie& passage = passages.Donnees(passages.NumeroDIdent(0x73));
  EXPECT_EQ(passage.NumeroIssueIntervention, issues.NumeroDIdent(0x0F));
  EXPECT_TRUE(passage.Confidentiel);
  EXPECT_FALSE(passage.CommentaireConfidentiel);
  EXPECT_TRUE(image.Base->Table<TXiRelationActeMedicalPassageInfirmerie>().NombreArticles() == 0);
  const std::string ecrit = image.EcrireBloc("PASSAGEINFIRMERIE");
  // The two old slots are written back as 0 while the rest must match byte for byte. The row keeps
  // its 64 bytes, so the block measures 12 + 64 = 76. The size can be compared exactly because no
  // visit is added on loading.
  const Octets attendu = debut + Entier(0) + Entier(0) + fin;
  ASSERT_EQ(ecrit.size(), 12 + attendu.size());
  EXPECT_EQ(Octets(ecrit.begin() + 12, ecrit.end()), attendu);
}

TEST(PassagesInfirmerieStockes, EleveObligatoire) {
  TBaseEtImage image = ImagePassageInfirmerie({24, 0, 0, 0}, PQS_CALVANE);
  PreparerPassageInfirmerie(image);
  // Pupil 0x99 is not one of the two prepared, 0x51 and 0x52, and the visit cannot do without its
  // pupil. The accompanying pupil is 0, which the visits of the five kinds load without error, so
  // that field is optional.
  Octets ligne = Entier(0x74) + Entier(0x99) + DateHeurePassageInfirmerie(1) +
                 DateHeurePassageInfirmerie(2) + Entier(0) + Chaine("") + Octets{0} + Entier(0) +
                 Entier(0) + Octets{0, 0} + Entier(0) + Entier(0) + Octets{0};
  const Octets bloc = Entier(0x74) + Entier(1) + kArTiPassageInfirmerie + ligne;
  const TRef<IErreur> erreur = image.LireBloc("PASSAGEINFIRMERIE", std::string(Vue(bloc)));
  EXPECT_TRUE(erreur);
}

}  // namespace
}  // namespace calvane
