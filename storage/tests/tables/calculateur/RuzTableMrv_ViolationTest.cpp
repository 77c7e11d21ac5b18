/*
 * Checks how violation rows are chosen, written, read and given up in a base image that holds the
 * VIOLATION table. The tests that convert or load rows first call RemplirRessourcesViolations,
 * which fixes the next Idents and the resource tables that the rows refer to. The same full record
 * exists twice, as a value and as bytes built by hand, so a change to one needs the matching
 * change in the other. In memory a violation names its resource by row number, in storage by
 * Ident, and the conversion tests follow that mapping in both directions. Old rows are dropped on
 * reading, and the converter run at the end switches violations off and marks the table.
 */
#include <gtest/gtest.h>

#include "foundation/basestockee/RapportLectureBase.h"
#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/serialisation/InfoTypeRecord.h"
#include "foundation/tests/OctetsEssai.h"
#include "schooldata/calculateur/ParametresCalculateur.h"
#include "schooldata/salles/TableMrv_Salle.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/calculateur/RuzTableMrv_Violation.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

using essai::Messages;
using essai::TBaseEtImage;

// Registers the VIOLATION table alone, so version and product decide whether the image has it and
// under which class.
TBaseEtImage ImageViolations(const TypeVersion& AVersion, uint8_t AProduit) {
  return TBaseEtImage(AVersion, AProduit, {InstanciateurTableMrv("VIOLATION")});
}

// One product and version, with the table class expected for it and whether a rebuild converter
// must be registered. Reconstruction is compared only in rows that name a class.
struct TCasLecteurViolation {
  const char* Nom;
  uint8_t Produit;
  TypeVersion Version;
  const char* Classe;  // null: the base has no stored violations
  bool Reconstruction;
};

class LecteursViolations : public testing::TestWithParam<TCasLecteurViolation> {};

TEST_P(LecteursViolations, SelonProduitEtVersion) {
  const TCasLecteurViolation& cas = GetParam();
  TBaseEtImage image = ImageViolations(cas.Version, cas.Produit);
  TCustomRuzDonnee* table = image.Ruz->GetRuzDonneeParNom("VIOLATION");
  // Without a table there is no class to ask for, so the case ends here, before the converter is
  // looked up.
  if (!cas.Classe) {
    EXPECT_EQ(table, nullptr);
    return;
  }
  // Stops the case on a missing table, because the next line dereferences it.
  ASSERT_NE(table, nullptr);
  // The string_view makes this a comparison of text. Two const char pointers would be compared by
  // address.
  EXPECT_EQ(table->Classe().Nom, std::string_view(cas.Classe));
  TDictionnaireConvertisseurs* convertisseurs = image.Ruz->Convertisseurs();
  // The converter dictionary may be null, which counts as no rebuild, so it is tested before
  // ContainsKey is called on it.
  const bool reconstruction =
      convertisseurs && convertisseurs->ContainsKey(kNomConvertisseurViolation);
  EXPECT_EQ(reconstruction, cas.Reconstruction);
}

// The cases sit on both sides of each change. Calvane has no table at 19, the old class with a
// rebuild at 23.5, and the current class without one at 24.0.0.0. Zav 3 and Ov 1 already have the
// old class.
INSTANTIATE_TEST_SUITE_P(
    Cas, LecteursViolations,
    testing::Values(
        TCasLecteurViolation{"Morvex19", PQS_MORVEX, {19, 9, 0, 0}, nullptr, false},
        TCasLecteurViolation{"Morvex20", PQS_MORVEX, {20, 0, 0, 0}, "TRuzViolationAvant2400", true},
        TCasLecteurViolation{"Zav3", PQS_ZAV, {3, 0, 0, 0}, "TRuzViolationAvant2400", true},
        TCasLecteurViolation{"Calvane19", PQS_CALVANE, {19, 0, 0, 0}, nullptr, false},
        TCasLecteurViolation{
            "Calvane23_5", PQS_CALVANE, {23, 5, 0, 0}, "TRuzViolationAvant2400", true},
        // 24 is before 24.0.0.0 but not before 24: rows dropped, nothing rebuilds them.
        TCasLecteurViolation{"Calvane24Court", PQS_CALVANE, {24}, "TRuzViolationAvant2400", false},
        TCasLecteurViolation{"Calvane24", PQS_CALVANE, {24, 0, 0, 0}, "TRuzViolation", false},
        TCasLecteurViolation{"Ov1", PQS_OV, {1, 0, 0, 0}, "TRuzViolationAvant2400", true}),
    [](const testing::TestParamInfo<TCasLecteurViolation>& AInfo) { return AInfo.param.Nom; });

// Two rooms of Idents 201 and 202 (numbers 1 and 2), answering the room kind
// and, for the class-only rules, the class kind too.
void RemplirRessourcesViolations(TBaseEtImage& AImage) {
  // The next room created gets Ident 201 and the one after 202, values that cannot be mistaken for
  // row numbers 1 and 2.
  auto& salles = AImage.Base->Table<TXiSalle>();
  salles.SetDernierIdent(200);
  auto& sites = AImage.Base->Table<TXiSite>();
  TypeSite site = sites.NouvelArticle();
  site.OrigineCreation = OCS_Pre_Principal;
  // The site comes first because each room stores its row number.
  const uint32_t numeroSite = sites.Creer(site);
  for (const char* nom : {"S1", "S2"}) {
    TypeSalle salle = salles.NouvelArticle();
    salle.Nom = nom;
    salle.NumeroSite = numeroSite;
    salles.Creer(salle);
  }
  // Conversions find the table for a resource kind through this association. Groupe is left
  // without one on purpose, as the group cases below need a kind that leads to no table.
  AImage.Base->AssocParGenre().Associer(&InfoType<TypeGenreRessource>(), Salle, &salles);
  AImage.Base->AssocParGenre().Associer(&InfoType<TypeGenreRessource>(), Classe, &salles);
  // The first violation created then takes Ident 0x41, the value that starts the expected row.
  AImage.Base->Table<TXiViolation>().SetDernierIdent(0x40);
}

// A violation with values at both ends of its weekly arrays, so that a shifted index or a wrong
// element size shows up in the bytes. Ident is not set here, since the table gives it on creation.
TypeViolation ViolationComplete() {
  TypeViolation violation;
  violation.FIdentite.FGenreRessource = Salle;
  // This is a row number. Room 2 has Ident 202, and 202 is what the stored row must hold.
  violation.FIdentite.FNumeroRessource = 2;
  violation.FIdentite.FPremierJour = 1;
  violation.FIdentite.FDernierJour = 5;
  violation.FIdentite.FPlage = pvSemaine;
  violation.FIdentite.FDiagnostic = DiagSuccessionMatiere;
  // Weeks count from 1 while the arrays count from 0, so weeks 1 and 52 go with indexes 0 and 51
  // below.
  violation.FDomaineViole.AjouterSemaine(1);
  violation.FDomaineViole.AjouterSemaine(52);
  violation.FQuantiteHebdo[0].SetPlaces(3);
  // A day form filling the whole record in the last week.
  for (size_t i = 0; i < 21; ++i)
    violation.FQuantiteHebdo[51].SetEntier(i, static_cast<int32_t>(0x01020300 + i));
  violation.FNbComplicesHebdo[0] = 2;
  // A negative count shows that the sign survives, as it is stored as four 0xFF bytes.
  violation.FNbComplicesHebdo[51] = -1;
  violation.FDebutDP = 7;
  violation.FDureeDP = 3;
  return violation;
}

// The stored form of ViolationComplete, built without the serialiser so that the two can disagree.
// It is tied to the Idents set in RemplirRessourcesViolations: 0x41 for the violation and 202 for
// the room.
Octets OctetsViolationComplete() {
  // Each week takes 84 bytes, that is 21 integers of 4 bytes, and 52 weeks make 4368 bytes. Weeks
  // without a quantity stay zero.
  Octets quantites(52 * 84, 0);
  quantites[0] = 3;
  for (size_t i = 0; i < 21; ++i) {
    // Week 52 starts at 51 * 84 = 4284. Integer i is 0x01020300 + i, stored low byte first, so for
    // i = 5 the bytes are 5, 3, 2, 1.
    const size_t base = 51 * 84 + i * 4;
    quantites[base] = static_cast<uint8_t>(i);
    quantites[base + 1] = 3;
    quantites[base + 2] = 2;
    quantites[base + 3] = 1;
  }
  Octets complices(52 * 4, 0);
  complices[0] = 2;
  for (size_t i = 51 * 4; i < 52 * 4; ++i) complices[i] = 0xFF;
  // In the week set, week 1 is bit 1 of byte 0, hence 0x02, and week 52 is bit 4 of byte 6 (6 * 8
  // + 4), hence 0x10.
  return Entier(0x41) + Octets{0x02, 0, 0, 0, 0, 0, 0x10, 0} + quantites + complices + Entier(7) +
         Entier(3) +
         // kind, resource Ident, days, span, diagnostic, subject constraint Ident
         Octets{4} + Entier(202) + Octets{1, 5, pvSemaine, DiagSuccessionMatiere} + Entier(0);
}

// Copies byte for byte through iterators, so zero bytes inside a row do not end the text.
std::string TexteViolation(const Octets& AOctets) {
  return std::string(AOctets.begin(), AOctets.end());
}
Octets BlocViolation(const std::string& ATexte) {
  return Octets(ATexte.begin(), ATexte.end());
}
// Four-byte mark that stands before each row in a block.
const Octets kArTiViolation{'A', 'r', 'T', 'i'};

// Writes one violation, compares the block with the hand-built bytes, then loads those bytes into
// a second base and writes them again.
TEST(ViolationStockee, LigneOctetParOctetEtRelecture) {
  TBaseEtImage source = ImageViolations({24, 0, 0, 0}, PQS_CALVANE);
  RemplirRessourcesViolations(source);
  ASSERT_NE(source.Base->Table<TXiViolation>().Creer(ViolationComplete()), 0u);
  const Octets ligne = OctetsViolationComplete();
  // Before its identity: Ident, weeks, 52 quantities, 52 counts, DebutDP, DureeDP.
  EXPECT_EQ(ligne.size() - 13, 4u + 8u + 4368u + 208u + 4u + 4u);
  // A block opens with the last Ident given and the number of rows, here 0x41 and 1, followed by
  // the mark and the row.
  const Octets attendu = Entier(0x41) + Entier(1) + kArTiViolation + ligne;
  EXPECT_EQ(BlocViolation(source.EcrireBloc("VIOLATION")), attendu);

  // The target needs the same rooms, or Ident 202 in the row would lead to no row number.
  TBaseEtImage cible = ImageViolations({24, 0, 0, 0}, PQS_CALVANE);
  RemplirRessourcesViolations(cible);
  const TRef<IErreur> erreur = cible.LireBloc("VIOLATION", TexteViolation(attendu));
  EXPECT_FALSE(erreur) << Messages(erreur);
  auto& violations = cible.Base->Table<TXiViolation>();
  // Must hold before row 1 is read below.
  ASSERT_EQ(violations.NombreArticles(), 1u);
  TypeViolation attenduLu = ViolationComplete();
  attenduLu.Ident = 0x41;
  const TypeViolation& lu = violations.Donnees(1);
  EXPECT_EQ(lu.FQuantiteHebdo, attenduLu.FQuantiteHebdo);
  EXPECT_EQ(lu.FNbComplicesHebdo, attenduLu.FNbComplicesHebdo);
  EXPECT_EQ(lu.FIdentite.FNumeroRessource, 2u);
  EXPECT_EQ(lu.FIdentite.FPlage, pvSemaine);
  EXPECT_EQ(lu.FDebutDP, 7u);
  EXPECT_EQ(lu.FDureeDP, 3u);
  // Writing again also covers the fields that are not compared one by one, such as the days and
  // the diagnostic, since a lost value would change the bytes.
  EXPECT_EQ(BlocViolation(cible.EcrireBloc("VIOLATION")), attendu);
}

// Builds a stored record with just the identity fields that the conversion cases vary. The other
// fields keep their defaults.
TypeRuzViolation RuzViolation(uint8_t AGenre, uint32_t AIdentRessource, uint8_t ADiagnostic,
                              uint32_t AIdentContrainte) {
  TypeRuzViolation ruz;
  ruz.Ident = 0x41;
  ruz.FRuzIdentite.FGenreRessource = AGenre;
  ruz.FRuzIdentite.FIdentRessource = AIdentRessource;
  ruz.FRuzIdentite.FDiagnostic = ADiagnostic;
  ruz.FRuzIdentite.FIdentContrainteMatiere = AIdentContrainte;
  return ruz;
}

// A stored identity and what reading it must give: the row number of the resource and, where one
// is due, an error.
struct TCasIdentiteViolation {
  const char* Nom;
  uint8_t Genre;
  uint32_t IdentRessource;
  uint8_t Diagnostic;
  uint32_t NumeroRessource;  // expected
  const char* Erreur;        // a part of the expected error, null: none
};

class IdentitesViolations : public testing::TestWithParam<TCasIdentiteViolation> {};

// Converts one stored identity in read mode and checks the resource, the subject constraint and
// the error together.
TEST_P(IdentitesViolations, RessourceEtContrainteMatiere) {
  const TCasIdentiteViolation& cas = GetParam();
  TBaseEtImage image = ImageViolations({24, 0, 0, 0}, PQS_CALVANE);
  RemplirRessourcesViolations(image);
  auto* table = dynamic_cast<TRuzViolation*>(image.Ruz->GetRuzDonneeParNom("VIOLATION"));
  ASSERT_NE(table, nullptr);
  TypeViolation violation;
  // Starts from a number other than 0, so the check for 0 below proves that the conversion wrote
  // the field.
  violation.FIdentite.FNumeroContrainteMatiere = 9;
  TRef<IErreur> erreur;
  // 77 is given as the constraint Ident in each case. An error about it therefore tells that a
  // mapping was tried.
  table->ConvertirDepuisRuz(RuzViolation(cas.Genre, cas.IdentRessource, cas.Diagnostic, 77),
                            violation, TRuzXiMrv::kModeLecture, erreur);
  EXPECT_EQ(violation.FIdentite.FNumeroRessource, cas.NumeroRessource);
  // Never mapped outside the class-only diagnostics; the subject constraint
  // table holds no row, so a mapping always fails.
  EXPECT_EQ(violation.FIdentite.FNumeroContrainteMatiere, 0u);
  // Looks for a part of the message, so text around it may change. Without an expected part, no
  // error at all may be raised.
  if (cas.Erreur) {
    ASSERT_TRUE(erreur);
    EXPECT_NE(Messages(erreur).find(cas.Erreur), std::string::npos) << Messages(erreur);
  } else {
    EXPECT_FALSE(erreur) << Messages(erreur);
  }
}

// Room 201 becomes number 1, while 999 gives 0 and an error. Groupe has no table, so 55 is copied
// as it stands with an error, but 0 passes silently. Kind 9 is out of range and gives 0 without an
// error. Constraint 77 is looked up for a class with DiagOrdreHebdo; DiagRecreation, or a room
// with DiagSuccessionMatiere, leaves it at 0 without a lookup.
INSTANTIATE_TEST_SUITE_P(
    Cas, IdentitesViolations,
    testing::Values(TCasIdentiteViolation{"SalleTrouvee", Salle, 201, DiagOccupe, 1, nullptr},
                    TCasIdentiteViolation{"SalleAbsente", Salle, 999, DiagOccupe, 0, "IDENT = 999"},
                    TCasIdentiteViolation{"GroupeCopie", Groupe, 55, DiagOccupe, 55,
                                          "Ressource invalide dans identité violation"},
                    TCasIdentiteViolation{"GroupeVide", Groupe, 0, DiagOccupe, 0, nullptr},
                    TCasIdentiteViolation{"GenreHorsBornes", 9, 201, DiagOrdreHebdo, 0, nullptr},
                    TCasIdentiteViolation{"RecreationGardeZero", Classe, 202, DiagRecreation, 2,
                                          nullptr},
                    TCasIdentiteViolation{"OrdreHebdoMappe", Classe, 202, DiagOrdreHebdo, 2,
                                          "TXiContrainteMatiereClasse - IDENT = 77"},
                    TCasIdentiteViolation{"SalleSuccessionGardeZero", Salle, 202,
                                          DiagSuccessionMatiere, 2, nullptr}),
    [](const testing::TestParamInfo<TCasIdentiteViolation>& AInfo) { return AInfo.param.Nom; });

// In deletion mode the conversion returns without writing the violation or looking up its
// resource. Room 999 would raise an error in read mode, so the absence of one shows that the
// lookup was skipped.
TEST(ViolationStockee, SuppressionNeToucheRien) {
  TBaseEtImage image = ImageViolations({24, 0, 0, 0}, PQS_CALVANE);
  RemplirRessourcesViolations(image);
  auto* table = dynamic_cast<TRuzViolation*>(image.Ruz->GetRuzDonneeParNom("VIOLATION"));
  ASSERT_NE(table, nullptr);
  TypeViolation violation;
  // A value unlike the default of the stored record, so that a copy would be seen.
  violation.FDebutDP = 5;
  TRef<IErreur> erreur;
  table->ConvertirDepuisRuz(RuzViolation(Salle, 999, DiagOccupe, 0), violation,
                            TRuzXiMrv::kModeSuppression, erreur);
  EXPECT_EQ(violation.FDebutDP, 5u);
  EXPECT_FALSE(erreur);
}

// The writing side of the group case: with no table to turn number 12 into an Ident, 12 itself is
// stored and the error is still reported.
TEST(ViolationStockee, GroupeEcritSansChangerLaValeur) {
  TBaseEtImage image = ImageViolations({24, 0, 0, 0}, PQS_CALVANE);
  RemplirRessourcesViolations(image);
  auto* table = dynamic_cast<TRuzViolation*>(image.Ruz->GetRuzDonneeParNom("VIOLATION"));
  ASSERT_NE(table, nullptr);
  TypeViolation violation;
  violation.FIdentite.FGenreRessource = Groupe;
  violation.FIdentite.FNumeroRessource = 12;
  TypeRuzViolation ruz;
  TRef<IErreur> erreur;
  table->ConvertirVersRuz(violation, ruz, TRuzXiMrv::kModeLecture, 0, erreur);
  EXPECT_EQ(ruz.FRuzIdentite.FIdentRessource, 12u);
  EXPECT_NE(Messages(erreur).find("Ressource invalide dans identité violation"), std::string::npos)
      << Messages(erreur);
}

// Loads two rows in the old layout and expects none of them in the table, with neither an error
// nor an exception.
TEST(ViolationStockee, AnciennesLignesIgnoreesSansErreur) {
  TBaseEtImage image = ImageViolations({23, 5, 0, 0}, PQS_CALVANE);
  RemplirRessourcesViolations(image);
  // An old row: one-byte quantities, 21 bytes a week.
  const Octets ligne = Entier(0x41) + Octets(8, 0) + Octets(52 * 21, 1) + Octets(52 * 4, 0) +
                       Entier(7) + Entier(3) + Octets{4} + Entier(201) +
                       Octets{0, 4, pvJournee, DiagOccupe} + Entier(0);
  const TRef<IErreur> erreur = image.LireBloc(
      "VIOLATION",
      TexteViolation(Entier(0x42) + Entier(2) + kArTiViolation + ligne + kArTiViolation + ligne));
  EXPECT_FALSE(erreur) << Messages(erreur);
  EXPECT_FALSE(image.Exception);
  EXPECT_EQ(image.Base->Table<TXiViolation>().NombreArticles(), 0u);
}

// The old rows given up leave the load without an error, but not without a word: the base's
// load report names the table, their count, the reason and their Idents.
TEST(ViolationStockee, AnciennesLignesNommeesDansLeRapportDeChargement) {
  TBaseEtImage image = ImageViolations({23, 5, 0, 0}, PQS_CALVANE);
  RemplirRessourcesViolations(image);
  // Same old layout with the Ident left open, because the report must list each dropped row by its
  // own: 0x41 and 0x43 are printed as 65 and 67.
  const auto ligne = [](int32_t AIdent) {
    return Entier(AIdent) + Octets(8, 0) + Octets(52 * 21, 1) + Octets(52 * 4, 0) + Entier(7) +
           Entier(3) + Octets{4} + Entier(201) + Octets{0, 4, pvJournee, DiagOccupe} + Entier(0);
  };
  const TRef<IErreur> erreur =
      image.LireBloc("VIOLATION", TexteViolation(Entier(0x43) + Entier(2) + kArTiViolation +
                                                 ligne(0x41) + kArTiViolation + ligne(0x43)));
  EXPECT_FALSE(erreur) << Messages(erreur);
  const TRef<IResultat> rapport = RapportLectureBase(*image.Ruz);
  // The report is dereferenced below, so its absence must end the test here.
  ASSERT_TRUE(rapport);
  EXPECT_FALSE(rapport->EstErreur());
  std::string texte;
  // The bar closes each message, so one comparison checks the texts, their number and their order.
  for (const auto& r : rapport->GetTousLesResultats()) texte += r->GetMessage() + "|";
  EXPECT_EQ(texte,
            "VIOLATION : 2 ligne(s) abandonnée(s)|Violations : articles ignorables car seront "
            "reconstruits : 2 (Ident 65, 67)|");
}

// Whether violations were active before the converter ran.
struct TCasReconstructionViolations {
  const char* Nom;
  bool Actives;
};

class ReconstructionViolations : public testing::TestWithParam<TCasReconstructionViolations> {};

// Runs the rebuild converter directly. Violations end up switched off in both cases, but the table
// is marked only if they were active before.
TEST_P(ReconstructionViolations, EteintEtMarqueSeulementSiActives) {
  const TCasReconstructionViolations& cas = GetParam();
  TBaseEtImage image = ImageViolations({23, 5, 0, 0}, PQS_CALVANE);
  auto& parametres = ParametresDeBase<TParametresCalculateur>(*image.Base);
  parametres.SetViolationsActives(cas.Actives);
  auto* convertisseur = dynamic_cast<TConvertisseurReconstruireViolations*>(
      image.Ruz->Convertisseurs()->Get(kNomConvertisseurViolation));
  ASSERT_NE(convertisseur, nullptr);
  TRef<IErreur> erreur;
  convertisseur->Executer(erreur);
  EXPECT_FALSE(erreur);
  EXPECT_FALSE(parametres.GetViolationsActives());
  // The mark is an object attached to the base under the class of the violation table, and that
  // object is the table itself.
  TObjetInterfacable* marque = image.Base->ObjetAttache(TXiViolation::ClasseStatique());
  if (cas.Actives)
    EXPECT_EQ(marque, &image.Base->Table<TXiViolation>());
  else
    EXPECT_EQ(marque, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Cas, ReconstructionViolations,
                         testing::Values(TCasReconstructionViolations{"Actives", true},
                                         TCasReconstructionViolations{"Eteintes", false}),
                         [](const testing::TestParamInfo<TCasReconstructionViolations>& AInfo) {
                           return AInfo.param.Nom;
                         });

}  // namespace
}  // namespace calvane
