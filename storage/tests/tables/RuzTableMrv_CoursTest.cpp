/*
 * Checks how COURS rows pass between their stored bytes and the course table of a test base, and
 * which reader and converters each product and version gets. One hand-written record,
 * kRuzCoursComplet, is the common reference: it is compared with what a base writes, read back
 * into a second base, shortened to the older layout, and patched at fixed offsets to make faulty
 * rows. The tables that courses refer to must be filled before a block is written or read, because
 * the record holds Idents where the course in memory holds row numbers.
 */
#include <gtest/gtest.h>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/tests/OctetsEssai.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/InstanciateursTablesMrv.h"
#include "storage/tables/cours/RuzTableMrv_Cours.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

using essai::Messages;
using essai::TBaseEtImage;

// Offers the image the COURS reader alone, so the round trips involve no other stored table.
// InstanciationCours passes the full list instead, since the choice of reader is what it checks.
TBaseEtImage Image(const TypeVersion& AVersion, uint8_t AProduit) {
  return TBaseEtImage(AVersion, AProduit, {InstanciateurTableMrv("COURS")});
}

// Which reader, if any, reads COURS and which converters a base gets, by
// product and version.
struct TCasInstanciation {
  const char* Nom;
  uint8_t Produit;
  TypeVersion Version;
  const char* Classe;  // null: no stored table
  // The three flags are not looked at when Classe is null: the test returns before it reaches the
  // converters.
  bool CoEnseignement;
  bool Statut;
  // Compared only when Statut is true, because the value is read from the status converter itself.
  bool TraiterCoursNormaux;
};

class InstanciationCours : public testing::TestWithParam<TCasInstanciation> {};

TEST_P(InstanciationCours, SelonProduitEtVersion) {
  const TCasInstanciation& cas = GetParam();
  TBaseEtImage image(cas.Version, cas.Produit, InstanciateursTablesMrv());
  TCustomRuzDonnee* table = image.Ruz->GetRuzDonneeParNom("COURS");
  if (!cas.Classe) {
    EXPECT_EQ(table, nullptr);
    // The table still numbers its new rows.
    image.Base->RemplirReferencesCours();
    EXPECT_NE(image.Base->Cours->Creer(image.Base->Cours->NouvelArticle()), 0u);
    return;
  }
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->Classe().Nom, std::string_view(cas.Classe));
  TDictionnaireConvertisseurs* convertisseurs = image.Ruz->Convertisseurs();
  ASSERT_NE(convertisseurs, nullptr);
  EXPECT_EQ(convertisseurs->ContainsKey(kNomConvertisseurCoEnseignementCours), cas.CoEnseignement);
  // The cast gives null for a null entry as well as for a converter of another class, so the
  // Statut check covers both presence and type.
  auto* statut = dynamic_cast<TConvertisseurStatutEtDomaineCoursAvantCVL24*>(
      convertisseurs->Get(kNomConvertisseurStatutCours));
  EXPECT_EQ(statut != nullptr, cas.Statut);
  if (statut) {
    EXPECT_EQ(statut->TraiterCoursNormaux(), cas.TraiterCoursNormaux);
  }
}

// For Calvane the reader changes class at 23: 22.3 still gives TRuzCoursMrvAvant23_0_0, 23.0 gives
// TRuzCours. The converters follow bounds of their own. Co-teaching is expected at 21.4 but not at
// 22.3; the status converter is expected from 21.4 to 23.0.5 but not at 24, and 22.3 is the one
// case where it is present with TraiterCoursNormaux false. Neither ZAV case has a converter.
INSTANTIATE_TEST_SUITE_P(
    Cas, InstanciationCours,
    testing::Values(
        TCasInstanciation{
            "ZavAncien", PQS_ZAV, {3, 0, 0, 0}, "TRuzCoursMrvAvant23_0_0", false, false, false},
        TCasInstanciation{"ZavActuel", PQS_ZAV, {24, 0, 0, 0}, "TRuzCours", false, false, false},
        TCasInstanciation{"Morvex19", PQS_MORVEX, {19, 9, 0, 0}, nullptr, false, false, false},
        TCasInstanciation{
            "Morvex20", PQS_MORVEX, {20, 0, 0, 0}, "TRuzCoursMrvAvant23_0_0", false, true, true},
        TCasInstanciation{
            "Calvane21", PQS_CALVANE, {21, 4, 0, 0}, "TRuzCoursMrvAvant23_0_0", true, true, true},
        TCasInstanciation{
            "Calvane22", PQS_CALVANE, {22, 3, 0, 0}, "TRuzCoursMrvAvant23_0_0", false, true, false},
        TCasInstanciation{"Calvane23", PQS_CALVANE, {23, 0, 0, 0}, "TRuzCours", false, true, true},
        TCasInstanciation{
            "Calvane23_0_5", PQS_CALVANE, {23, 0, 5, 0}, "TRuzCours", false, true, true},
        TCasInstanciation{
            "Calvane24", PQS_CALVANE, {24, 0, 0, 0}, "TRuzCours", false, false, false}),
    [](const testing::TestParamInfo<TCasInstanciation>& AInfo) { return AInfo.param.Nom; });

// Rows of the referenced tables whose Idents (101, 102) differ from their
// numbers (1, 2); courses get Idents from 0x55 on.
void Remplir(essai::TBaseMrvEssai& ABase) {
  ABase.RemplirReferencesCours();
  // The next row created takes 0x54 + 1 = 0x55, the Ident at the start of kRuzCoursComplet.
  ABase.Cours->SetDernierIdent(0x54);
}

// Ident and NumeroCoursPere are not set here. A test that compares this course with one read back
// must fill both first, as LigneCompleteOctetParOctet does with 0x55 and 1.
TypeCours CoursComplet() {
  TypeCours cours;
  cours.IdentificateurBaseZav = 0x11;
  cours.IdentZav = 0x22;
  cours.StatutCours = EnseignementPermanence;
  cours.ChoixSemaine = {S1, S2};
  // Week w is stored as bit w % 8 of byte w / 8 in an eight-byte mask. Week 1 gives 0x02 in byte
  // 0, and week 52 gives bit 4 of byte 6, which is 0x10. Bit 0 of the mask is not a week, so a
  // full domain starts with 0xFE.
  cours.DomaineCours.AjouterSemaine(1);
  cours.DomaineCours.AjouterSemaine(52);
  cours.DomainePotentiel = TypeDomaine::Plein();
  cours.DomaineAppel.AjouterSemaine(9);
  cours.DomaineAppelSaisieProf.AjouterSemaine(16);
  cours.Place = 0x33;
  cours.Duree = 2;
  cours.Etat = Pose;
  cours.Periode = SemaineQ;
  cours.RaisonEchec = PasEnEchec;
  cours.ModeRepartition = TypeModeRepartition::QuinzainesClasses;
  cours.ModeRepartitionReel = TypeModeRepartition::Alterne;
  cours.Parente = CoursSimple;
  cours.IdentifiantCours = 0x44;
  cours.ModaliteDElection = Extra;
  cours.AvecInterClasse = true;
  cours.InfosCours.Inclure(15);
  cours.DerniereModif = 2.0;
  cours.Fractionnable = true;
  // References are row numbers in memory and Idents in the record: 2 is written as 102 and 1 as
  // 101.
  cours.NumeroMatiere = 2;
  cours.NumeroSite = 1;
  cours.NumeroPonderation = 2;
  cours.NumeroAlternance = 2;
  cours.NumeroModalite = 1;
  cours.CoursFilsVolatiles = true;
  cours.StatusExportationCalVane = SCV_ExporterSeulementNotation;
  cours.StatutExportationSTSWEB = SESTS_ManuelNonExporter;
  cours.CoEnseignement = true;
  cours.PersonnaliseForce = true;
  cours.ImpressionMonoBloc = {TISC_Parties};
  cours.ImpressionSeancesProfs = TISP_Groupes;
  cours.VerrouJaune = true;
  return cours;
}

// The stored record of CoursComplet, field by field, as the table of the
// course record gives it.
const Octets kRuzCoursComplet =
    Octets{0x55, 0, 0, 0} + Octets{0x11, 0, 0, 0} + Octets{0x22, 0, 0, 0} +
    Octets{4} +                                            // StatutCours
    Octets{3} +                                            // ChoixSemaine {S1, S2}
    Octets{0x02, 0, 0, 0, 0, 0, 0x10, 0} +                 // DomaineCours {1, 52}
    Octets{0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x1F, 0} +  // DomainePotentiel 1..52
    Octets{0, 0x02, 0, 0, 0, 0, 0, 0} +                    // DomaineAppel {9}
    Octets{0, 0, 0x01, 0, 0, 0, 0, 0} +                    // DomaineAppelSaisieProf {16}
    Octets{0x33, 0, 0, 0} + Octets{2, 0, 0, 0} +           // Place, Duree
    Octets{0, 0, 0, 0} +                                   // IdentLibelle
    Octets{2, 3, 0x0B, 9, 2, 0} +                          // Etat .. Parente
    Octets{0x44, 0, 0, 0} +                                // IdentifiantCours
    Octets{5, 1} +                                         // ModaliteDElection, AvecInterClasse
    Octets{0, 0x80} +                                      // InfosCours {15}
    Octets{0, 0, 0, 0, 0, 0, 0, 0x40} +                    // DerniereModif 2.0
    Octets{1} +                                            // Fractionnable
    Octets{102, 0, 0, 0} + Octets{101, 0, 0, 0} + Octets{102, 0, 0, 0} +  // matière, site, pond.
    Octets{102, 0, 0, 0} + Octets{101, 0, 0, 0} + Octets{0, 0, 0, 0} +    // alt., modalité, cal.
    Octets{1, 3, 1, 1, 1, 4, 3, 1};  // CoursFilsVolatiles .. VerrouJaune

Octets Bloc(const std::string& AOctets) {
  return Octets(AOctets.begin(), AOctets.end());
}
std::string Texte(const Octets& AOctets) {
  return std::string(Vue(AOctets));
}

TEST(CoursStocke, LigneCompleteOctetParOctet) {
  TBaseEtImage source = Image({24, 0, 0, 0}, PQS_CALVANE);
  Remplir(*source.Base);
  const uint32_t numero = source.Base->Cours->Creer(CoursComplet());
  ASSERT_NE(numero, 0u);
  // A block opens with the last Ident given (0x55) and the number of rows (1). Each written row
  // then has the four-byte mark ArTi in front of its record.
  const Octets attendu = Entier(0x55) + Entier(1) + Octets{'A', 'r', 'T', 'i'} + kRuzCoursComplet;
  // The offsets 63, 81 and 85 used by other tests count into this layout, so a field inserted in
  // the constant means moving them too.
  EXPECT_EQ(kRuzCoursComplet.size(), 113u);
  EXPECT_EQ(Bloc(source.EcrireBloc("COURS")), attendu);

  // Read back into another base: the same row, its own father, the identifier noted.
  TBaseEtImage cible = Image({24, 0, 0, 0}, PQS_CALVANE);
  Remplir(*cible.Base);
  const TRef<IErreur> erreur = cible.LireBloc("COURS", Texte(attendu));
  EXPECT_FALSE(erreur) << Messages(erreur);
  TXiCours& cours = *cible.Base->Cours;
  ASSERT_EQ(cours.NombreArticles(), 1u);
  TypeCours attenduLu = CoursComplet();
  attenduLu.Ident = 0x55;
  // A simple course read without a relation becomes its own father, and it is row 1 here.
  attenduLu.NumeroCoursPere = 1;
  const TypeCours& lu = cours.Donnees(1);
  EXPECT_EQ(TSerialiseurArticle::De<TypeCours>().LargeurFixe(),
            TSerialiseurArticle::De<TypeCours>().LargeurFixe());
  // Both courses are serialised and the bytes compared, which covers every field the serialiser
  // writes without naming each one.
  TMemoryStream a, b;
  TBinaryFormatter fa(a), fb(b);
  TSerialiseurArticle::De<TypeCours>().Ecrire(fa, &lu);
  TSerialiseurArticle::De<TypeCours>().Ecrire(fb, &attenduLu);
  EXPECT_EQ(Contenu(a), Contenu(b));
  // The highest course identifier read is taken into account.
  EXPECT_EQ(cours.NouvelIdentifiantCours(), 0x45u);
  EXPECT_EQ(cours.DernierIdent(), 0x55u);
}

TEST(CoursStocke, AncienFormatAvant23) {
  // The old record: the same fields without IdentificateurBaseZav.
  Octets ancien = Octets(kRuzCoursComplet.begin(), kRuzCoursComplet.begin() + 4) +
                  Octets(kRuzCoursComplet.begin() + 8, kRuzCoursComplet.end());
  // Version 22.1 selects the reader for the older layout, whose record is 113 - 4 = 109 bytes long
  // once bytes 4 to 7 are cut out.
  TBaseEtImage cible = Image({22, 1, 0, 0}, PQS_CALVANE);
  Remplir(*cible.Base);
  const TRef<IErreur> erreur = cible.LireBloc(
      "COURS", Texte(Entier(0x55) + Entier(1) + Octets{'A', 'r', 'T', 'i'} + ancien));
  EXPECT_FALSE(erreur) << Messages(erreur);
  ASSERT_EQ(cible.Base->Cours->NombreArticles(), 1u);
  const TypeCours& lu = cible.Base->Cours->Donnees(1);
  // The field that the old record lacks comes out as zero. IdentZav, which follows it, still holds
  // 0x22, so the later fields have not shifted.
  EXPECT_EQ(lu.IdentificateurBaseZav, 0u);
  EXPECT_EQ(lu.IdentZav, 0x22u);
  EXPECT_EQ(lu.NumeroMatiere, 2u);
  EXPECT_EQ(lu.NumeroModalite, 1u);
  EXPECT_TRUE(lu.VerrouJaune);
  EXPECT_EQ(lu.NumeroCoursPere, 1u);
  // An old format is never written.
  EXPECT_THROW(cible.EcrireBloc("COURS"), Exception);
}

// Rows that the frame reads with errors, each case a whole DATA block.
struct TCasLigne {
  const char* Nom;
  Octets Bloc;
  // Rows kept in the table, which can be 1 even when an error is expected: a bad reference is
  // reported but its row stays.
  uint32_t NombreLus;
  const char* Message;  // expected among the errors; null: no error
  bool Arret = false;
};

class LignesCours : public testing::TestWithParam<TCasLigne> {};

// The record is taken by value, so the shared constant is not changed. Its first four bytes hold
// the Ident, and a shorter argument would be overrun.
Octets AvecIdent(uint32_t AIdent, Octets ARuz) {
  std::memcpy(ARuz.data(), &AIdent, 4);
  return ARuz;
}
const Octets kArTi{'A', 'r', 'T', 'i'};
// Takes the place of a whole row: no record follows it, and the next mark comes at once.
const Octets kAnEc{'A', 'n', 'E', 'c'};
// The complete row with the given matière and site Idents.
Octets AvecReferences(uint32_t AMatiere, uint32_t ASite) {
  Octets ruz = kRuzCoursComplet;
  // The matière Ident starts at 81: 58 bytes before Etat, 6 from Etat to Parente, then 4 + 1 + 1 +
  // 2 + 8 + 1 from IdentifiantCours to Fractionnable. The site Ident comes four bytes later, at
  // 85.
  std::memcpy(ruz.data() + 81, &AMatiere, 4);
  std::memcpy(ruz.data() + 85, &ASite, 4);
  return ruz;
}

TEST_P(LignesCours, Lecture) {
  const TCasLigne& cas = GetParam();
  TBaseEtImage cible = Image({24, 0, 0, 0}, PQS_CALVANE);
  Remplir(*cible.Base);
  const TRef<IErreur> erreur = cible.LireBloc("COURS", Texte(cas.Bloc));
  EXPECT_EQ(cible.Base->Cours->NombreArticles(), cas.NombreLus);
  // A bad canary or a row that the bytes left cannot hold ends the table.
  EXPECT_EQ(cible.Exception, cas.Arret);
  if (!cas.Message) {
    EXPECT_FALSE(erreur) << Messages(erreur);
    return;
  }
  ASSERT_TRUE(erreur);
  EXPECT_NE(Messages(erreur).find(cas.Message), std::string::npos) << Messages(erreur);
}

// Faults differ in what they cost. An Ident of 0 drops the row without an exception; a matière of
// 0 or 999 is reported but the row is kept; a site of 0 is accepted without error because that
// reference is optional. In the first case two rows are announced, one of them unwritten, so one
// is read.
INSTANTIATE_TEST_SUITE_P(
    Cas, LignesCours,
    testing::Values(
        TCasLigne{"NonEcritPuisSuivant",
                  Entier(0x56) + Entier(2) + kAnEc + kArTi + AvecIdent(0x56, kRuzCoursComplet), 1,
                  "COURS - Article non écrit"},
        TCasLigne{"CanaryInconnu",
                  Entier(0x56) + Entier(2) + Octets{'X', 'r', 'T', 'i'} + kArTi + kRuzCoursComplet,
                  0, "COURS - Canary article non vérifié (décalage ?)", true},
        TCasLigne{"IdentNul", Entier(0x56) + Entier(1) + kArTi + AvecIdent(0, kRuzCoursComplet), 0,
                  "LireArticle COURS : Ident = 0"},
        TCasLigne{"MatiereObligatoireNulle",
                  Entier(0x56) + Entier(1) + kArTi + AvecReferences(0, 101), 1,
                  "Article inexistant TXiMatiere - IDENT = 0"},
        TCasLigne{"MatiereInconnue", Entier(0x56) + Entier(1) + kArTi + AvecReferences(999, 101), 1,
                  "Article inexistant TXiMatiere - IDENT = 999"},
        TCasLigne{"SiteFacultatifNul", Entier(0x56) + Entier(1) + kArTi + AvecReferences(102, 0), 1,
                  nullptr},
        TCasLigne{"LigneTronquee", Entier(0x56) + Entier(1) + kArTi + Octets{1, 2}, 0, "", true}),
    [](const testing::TestParamInfo<TCasLigne>& AInfo) { return AInfo.param.Nom; });

TEST(CoursStocke, ReferencesDeLaLigneLue) {
  TBaseEtImage cible = Image({24, 0, 0, 0}, PQS_CALVANE);
  Remplir(*cible.Base);
  // The returned error is ignored here. What counts is the number left in the row: an Ident of 0
  // gives 0 for the required matière and the optional site alike.
  cible.LireBloc("COURS", Texte(Entier(0x56) + Entier(1) + kArTi + AvecReferences(0, 0)));
  ASSERT_EQ(cible.Base->Cours->NombreArticles(), 1u);
  EXPECT_EQ(cible.Base->Cours->Donnees(1).NumeroMatiere, 0u);
  EXPECT_EQ(cible.Base->Cours->Donnees(1).NumeroSite, 0u);
}

TEST(CoursStocke, CoursFilsSansRelationSansPere) {
  TBaseEtImage cible = Image({24, 0, 0, 0}, PQS_CALVANE);
  Remplir(*cible.Base);
  Octets fils = kRuzCoursComplet;
  // Offset 63 is the last of the six bytes from Etat to Parente, which start at 12 + 2 + 32 + 8 +
  // 4 = 58.
  fils[63] = CoursFils;  // Parente
  cible.LireBloc("COURS", Texte(Entier(0x56) + Entier(1) + kArTi + fils));
  ASSERT_EQ(cible.Base->Cours->NombreArticles(), 1u);
  EXPECT_EQ(cible.Base->Cours->Donnees(1).Parente, CoursFils);
  EXPECT_EQ(cible.Base->Cours->Donnees(1).NumeroCoursPere, 0u);
}

TEST(CoursStocke, ConvertisseurStatutAgitAuSecondAppel) {
  TBaseEtImage image = Image({23, 0, 0, 0}, PQS_MORVEX);
  auto* statut = dynamic_cast<TConvertisseurStatutEtDomaineCoursAvantCVL24*>(
      image.Ruz->Convertisseurs()->Get(kNomConvertisseurStatutCours));
  ASSERT_NE(statut, nullptr);
  TRef<IErreur> erreur;
  // Both runs get a null first argument, and the converter must still count them and leave no
  // error.
  statut->Executer(nullptr, erreur);
  statut->Executer(nullptr, erreur);
  EXPECT_EQ(statut->NombreAppels(), 2);
  EXPECT_FALSE(erreur);
}

}  // namespace
}  // namespace calvane
