/*
 * Checks how stored pupil rows become records and back, for each layout that a product and version
 * select. Most tests build an image, fill the tables a pupil refers to with ReferencesEleve, fetch
 * the reader by table name, cast it to the class expected for that version and call its
 * conversion. The references must exist before the conversion, because it turns stored Idents into
 * the numbers of rows in the base and reports an error for a mandatory one it can't resolve. The
 * last tests run the converter that fills in the curriculum for bases below 24, first with a class
 * lookup supplied by the test and then as registered on a school base.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <stdexcept>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/tests/OctetsEssai.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/eleves/ServiceMrv_Eleve.h"
#include "schooldata/eleves/TableMrv_RelationRessourceEleve.h"
#include "schooldata/historiques/TableMrv_Historique.h"
#include "schooldata/niveaux/TableMrv_Filiere.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/eleves/RuzTableMrv_Eleve.h"
#include "storage/tables/eleves/RuzTableMrv_EleveGEP.h"
#include "storage/tests/BaseMrvEssai.h"
#include "storage/tests/ServicesBaseEssai.h"

namespace calvane {
namespace {

using essai::TBaseEtImage;

// The three tables are declared together because the reader cases ask one image for each of them;
// whether a table then has a reader depends on the version and product.
TBaseEtImage ImageEleves(const TypeVersion& AVersion, uint8_t AProduit) {
  return TBaseEtImage(AVersion, AProduit,
                      {InstanciateurTableMrv("ELEVE"), InstanciateurTableMrv("ELEVEGEP"),
                       InstanciateurTableMrv("ELEVEHISTORIQUE")});
}

// An absent table gives an empty string, so a case can write "" for it and be compared in the same
// way as a class name.
std::string ClasseLectrice(TBaseEtImage& AImage, const char* ANomTable) {
  TCustomRuzDonnee* table = AImage.Ruz->GetRuzDonneeParNom(ANomTable);
  return table ? std::string(table->Classe().Nom) : std::string();
}

// Copies the double's eight bytes as they lie in memory. On a little-endian machine 2.0 gives
// seven zero bytes and then 0x40, the form spelled out in the history row test.
Octets DoubleStocke(double AValeur) {
  Octets octets(8);
  std::memcpy(octets.data(), &AValeur, 8);
  return octets;
}

struct TCasLecteursEleve {
  const char* Nom;
  uint8_t Produit;
  TypeVersion Version;
  const char* Eleve;
  const char* EleveGEP;         // empty: no stored table
  const char* EleveHistorique;  // empty: no stored table
  // True where the image must register the converter that works out the curriculum from the
  // pupil's class.
  bool ConvertisseurFiliere;
};

class LecteursEleves : public testing::TestWithParam<TCasLecteursEleve> {};

TEST_P(LecteursEleves, SelonProduitEtVersion) {
  const TCasLecteursEleve& cas = GetParam();
  TBaseEtImage image = ImageEleves(cas.Version, cas.Produit);
  EXPECT_EQ(ClasseLectrice(image, "ELEVE"), cas.Eleve);
  EXPECT_EQ(ClasseLectrice(image, "ELEVEGEP"), cas.EleveGEP);
  EXPECT_EQ(ClasseLectrice(image, "ELEVEHISTORIQUE"), cas.EleveHistorique);
  // The dictionary pointer can be null, so it is tested before ContainsKey; a null dictionary
  // counts as having no converter.
  TDictionnaireConvertisseurs* convertisseurs = image.Ruz->Convertisseurs();
  EXPECT_EQ(convertisseurs && convertisseurs->ContainsKey(kNomConvertisseurFiliereEleve),
            cas.ConvertisseurFiliere);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, LecteursEleves,
    testing::Values(
        TCasLecteursEleve{"Morvex16", PQS_MORVEX, {16, 0, 0, 0}, "TRuzEleveAvant21", "", "", true},
        TCasLecteursEleve{"Zav16",
                          PQS_ZAV,
                          {16, 0, 0, 0},
                          "TRuzEleveAvant21",
                          "TRuzEleveGEPAvant22",
                          "TRuzEleveHistorique",
                          true},
        TCasLecteursEleve{"Calvane20",
                          PQS_CALVANE,
                          {20, 9, 9, 9},
                          "TRuzEleveAvant21",
                          "TRuzEleveGEPAvant22",
                          "TRuzEleveHistorique",
                          true},
        TCasLecteursEleve{"Calvane21",
                          PQS_CALVANE,
                          {21, 0, 0, 0},
                          "TRuzEleveAvant22",
                          "TRuzEleveGEPAvant22",
                          "TRuzEleveHistorique",
                          true},
        TCasLecteursEleve{"Calvane22",
                          PQS_CALVANE,
                          {22, 9, 9, 9},
                          "TRuzEleveAvant23",
                          "TRuzEleveGEP",
                          "TRuzEleveHistorique",
                          true},
        TCasLecteursEleve{"Calvane23",
                          PQS_CALVANE,
                          {23, 0, 0, 0},
                          "TRuzEleveAvant24",
                          "TRuzEleveGEP",
                          "TRuzEleveHistorique",
                          true},
        TCasLecteursEleve{"Calvane24",
                          PQS_CALVANE,
                          {24, 0, 0, 0},
                          "TRuzEleve",
                          "TRuzEleveGEP",
                          "TRuzEleveHistorique",
                          false},
        TCasLecteursEleve{"Morvex19", PQS_MORVEX, {19, 0, 0, 0}, "TRuzEleveAvant21", "", "", true},
        TCasLecteursEleve{
            "Calvane11", PQS_CALVANE, {11, 0, 0, 0}, "TRuzEleveAvant21", "", "", true},
        TCasLecteursEleve{"Ov3",
                          PQS_OV,
                          {3, 0, 0, 0},
                          "TRuzEleveAvant21",
                          "TRuzEleveGEPAvant22",
                          "TRuzEleveHistorique",
                          true}),
    [](const testing::TestParamInfo<TCasLecteursEleve>& AInfo) { return AInfo.param.Nom; });

// The rows a stored pupil points to, Idents from 101.
struct ReferencesEleve {
  // These hold the numbers returned by Creer. A test writes the literal Idents, such as 201, into
  // the stored row and expects the matching number from here in the record, so the two are never
  // mixed.
  uint32_t Authentifiant = 0;
  uint32_t AuthentifiantENT = 0;
  uint32_t AuthentifiantCAS = 0;
  uint32_t RegimeSortie = 0;
  uint32_t LiveEdu = 0;
  uint32_t Filiere = 0;

  // Adds rows to the image's base, so it has to run before a conversion that uses these Idents,
  // even in a test that reads none of the fields.
  explicit ReferencesEleve(TBaseEtImage& AImage) {
    auto& base = *AImage.Base;
    auto& authentifiants = base.Table<TXiAuthentifiant>();
    // The next row created takes the Ident after this one, so 100 leads to 101. Each table has its
    // own hundred, which means that an Ident looked up in the wrong table finds no row.
    authentifiants.SetDernierIdent(100);
    // Distinct kinds: logins are unique per kind.
    const auto compte = [&](TypeGenreAuthentifiant AGenre) {
      TypeAuthentifiant article = authentifiants.NouvelArticle();
      article.GenreAuthentifiant = AGenre;
      return authentifiants.Creer(article);
    };
    // The order of these three calls fixes the Idents 101, 102 and 103 that the stored rows quote.
    Authentifiant = compte(GAut_Morvex);  // 101
    AuthentifiantENT = compte(GAut_ENT);  // 102
    AuthentifiantCAS = compte(GAut_CAS);  // 103
    auto& regimes = base.Table<TXiRegimeSortie>();
    regimes.SetDernierIdent(200);
    TypeRegimeSortie regime;
    regime.Code = "R";
    RegimeSortie = regimes.Creer(regime);  // 201
    auto& liveEdu = base.Table<TXiLiveEdu>();
    liveEdu.SetDernierIdent(300);
    LiveEdu = liveEdu.Creer(TypeLiveEdu{});  // 301
    auto& filieres = base.Table<TXiFiliere>();
    filieres.SetDernierIdent(400);
    TypeFiliere filiere = filieres.NouvelArticle();
    filiere.LibelleCourt = "F";
    Filiere = filieres.Creer(filiere);  // 401
  }
};

// A 21.x pupil row as stored: everything empty but the name, the meals, the
// accounts, the leaving regime and the identity-service account at the end.
Octets LigneEleveAvant22() {
  // Fields follow each other with no separator, so one byte too many or too few shifts everything
  // after it. Parentheses and braces differ here: Octets(16, 0) is sixteen zero bytes, room for
  // two dates, while Octets{3, 0} would be two bytes. Likewise Octets(9, 0) is an empty
  // certificate, one state byte and an eight-byte date, the same size as Octets{1} +
  // DoubleStocke(41000.0).
  return Entier(55) + Entier(0) + Chaine("Durand") + Chaine("Lea") + Entier(0) + Entier(0) +
         Entier(0) +
         // InfoNaissance
         DoubleStocke(40000.0) + Entier(0) + Entier(0) + Entier(0) + Octets{1} +
         // IdentCoordonnees, ScolariteActive
         Entier(0) + Entier(0) + Octets{0} + Entier(0) + Entier(201) + Entier(0) + Octets(16, 0) +
         // ScolaritePrecedente
         Entier(0) + Entier(0) + Octets(16, 0) + Entier(0) + Chaine("6B") +
         // IdentDefautEtablissementBase, dates, establishment, provenance, motive
         Entier(0) + Octets(16, 0) + Entier(0) + Entier(0) + Entier(0) +
         // InfoParents, delegate, transport, exam, options
         Octets{0, 1, 1, 0} + Entier(0) + Octets{0, 0} +
         // RegimeHebdomadaire: Monday lunch and dinner, Wednesday dinner, Sunday lunch
         Octets{3, 0, 2, 0, 0, 0, 1} +
         // IdentDossierMedical, Appel, accounts
         Entier(0) + Octets{1} + Entier(101) + Entier(102) + Entier(103) +
         // meetings, five certificates and their dates
         Octets{0} + Octets{1} + DoubleStocke(41000.0) + Octets(9, 0) + Octets(9, 0) +
         Octets(9, 0) + Octets(9, 0) +
         // insurance, GEP, national ids, LiveEdu
         Entier(0) + Chaine("") + Chaine("") + Entier(0) + Entier(77) + Chaine("N12") + Entier(9) +
         Octets(8, 0) + Entier(301);
}

TEST(ElevesStockes, LigneDeBase21LueOctetParOctet) {
  const Octets ligne = LigneEleveAvant22();
  TMemoryStream flux;
  flux.Write(ligne.data(), static_cast<int64_t>(ligne.size()));
  // Writing leaves the position at the end, so it goes back to the start before the row is read.
  flux.SetPosition(0);
  TBinaryFormatter formateur(flux);
  TypeRuzEleveAvant22 ruz;
  TSerialiseurArticle::De<TypeRuzEleveAvant22>().Lire(formateur, &ruz);
  // Nothing left over shows that the layout's total length is that of the hand-written row.
  EXPECT_EQ(flux.Restant(), 0);

  TBaseEtImage image = ImageEleves({21, 0, 0, 0}, PQS_CALVANE);
  const ReferencesEleve references(image);
  // The cast also checks the reader chosen for 21.0: another class gives null and the test stops
  // at the assertion.
  auto* table = dynamic_cast<TRuzEleveAvant22*>(image.Ruz->GetRuzDonneeParNom("ELEVE"));
  ASSERT_NE(table, nullptr);
  TypeEleve article;
  TRef<IErreur> erreur;
  // The row was read on its own above, so this step tests only the conversion, against the tables
  // that the references have just filled.
  table->ConvertirDepuisRuz(ruz, article, TRuzXiMrv::kModeLecture, erreur);
  EXPECT_FALSE(erreur) << essai::Messages(erreur);
  EXPECT_EQ(article.Ident, 55u);
  EXPECT_EQ(article.Nom, "Durand");
  EXPECT_EQ(article.InfoNaissance.Date, 40000.0);
  EXPECT_TRUE(article.InfoNaissance.Sexe);
  EXPECT_EQ(article.ScolariteActive.NumeroRegimeSortie, references.RegimeSortie);
  EXPECT_EQ(article.ScolaritePrecedente.NomClasse, "6B");
  EXPECT_TRUE(article.InfoParents.Pupille);
  EXPECT_TRUE(article.EstDelegue);
  // In the stored week, bit 1 is the midday meal and bit 2 the evening one. Monday's 3 is
  // therefore both, Wednesday's 2 the evening and Sunday's 1 midday, with Monday at index 0.
  const TypeRepasEleve midiEtSoir = RepasDe(RepasMidi) | RepasDe(RepasSoir);
  const TypeRepasEleve attendu[7] = {midiEtSoir, 0, RepasDe(RepasSoir), 0,
                                     0,          0, RepasDe(RepasMidi)};
  for (int jour = 0; jour < 7; ++jour)
    EXPECT_EQ(article.RegimeHebdomadaire[jour], attendu[jour]) << jour;
  EXPECT_TRUE(article.Appel);
  EXPECT_EQ(article.NumeroAuthentifiant, references.Authentifiant);
  EXPECT_EQ(article.NumeroAuthentifiantENT, references.AuthentifiantENT);
  EXPECT_EQ(article.NumeroAuthentifiantCAS, references.AuthentifiantCAS);
  // Comes from the first of the five certificates, the only one filled: state byte 1 reads as yes,
  // with 41000 as its date.
  EXPECT_EQ(article.APER, TE_Oui);
  EXPECT_EQ(article.DateAPER, 41000.0);
  EXPECT_EQ(article.IdentSconet, 77u);
  EXPECT_EQ(article.NumeroDansEtablissement, "N12");
  EXPECT_EQ(article.IdPrv, 9u);
  EXPECT_EQ(article.NumeroLiveEdu, references.LiveEdu);
  // Not in this form: filled by the converter, or never.
  EXPECT_EQ(article.NumeroFiliere, 0u);
  EXPECT_EQ(article.NumeroAuthentifiantIManuel, 0u);
  EXPECT_EQ(article.NumeroMutuelle, 0u);
  EXPECT_EQ(article.CotisationMutuelle, TE_Inconnu);
}

// The accounts of the last two kinds and the curriculum, by the form read.
struct TCasComptesEleve {
  const char* Nom;
  TypeVersion Version;
  // Governs the import account as well as the IManuel one: both are kept or both are dropped.
  bool IManuelGarde;
  bool FiliereLue;
};

class ComptesEleves : public testing::TestWithParam<TCasComptesEleve> {};

// The same fully filled row goes to either reader, so a field that ends at 0 was dropped by the
// conversion and was not absent from the input.
TEST_P(ComptesEleves, SelonLaFormeLue) {
  const TCasComptesEleve& cas = GetParam();
  TBaseEtImage image = ImageEleves(cas.Version, PQS_CALVANE);
  const ReferencesEleve references(image);
  TypeRuzEleve ruz;
  ruz.ScolariteActive.IdentRegimeSortie = 201;
  ruz.IdentAuthentifiant = 101;
  ruz.IdentAuthentifiantENT = 102;
  // 103 and 101 are rows created for other kinds of account and reused here. That is why the
  // checks below compare with AuthentifiantCAS and Authentifiant, and why the 24.0 case shows them
  // resolving without an error despite the kind.
  ruz.IdentAuthentifiantIManuel = 103;
  ruz.IdentAuthentifiantImportENT = 101;
  ruz.IdentFiliere = 401;
  TypeEleve article;
  TRef<IErreur> erreur;
  TCustomRuzDonnee* table = image.Ruz->GetRuzDonneeParNom("ELEVE");
  // At 24.0 the table is a TRuzEleve and at 23.x a TRuzEleveAvant24. Both take the current row
  // type, so one row serves the two branches.
  if (auto* courante = dynamic_cast<TRuzEleve*>(table)) {
    courante->ConvertirDepuisRuz(ruz, article, TRuzXiMrv::kModeLecture, erreur);
  } else {
    auto* avant24 = dynamic_cast<TRuzEleveAvant24*>(table);
    ASSERT_NE(avant24, nullptr);
    avant24->ConvertirDepuisRuz(ruz, article, TRuzXiMrv::kModeLecture, erreur);
  }
  EXPECT_FALSE(erreur) << essai::Messages(erreur);
  EXPECT_EQ(article.NumeroAuthentifiantIManuel,
            cas.IManuelGarde ? references.AuthentifiantCAS : 0u);
  EXPECT_EQ(article.NumeroAuthentifiantImportENT, cas.IManuelGarde ? references.Authentifiant : 0u);
  EXPECT_EQ(article.NumeroFiliere, cas.FiliereLue ? references.Filiere : 0u);
}

// 23.0 and 23.9 bracket the older form. For both, the 103 stored as IManuel account and the 401
// stored as curriculum must come out as 0, with no error; 24.0 keeps them.
INSTANTIATE_TEST_SUITE_P(Cas, ComptesEleves,
                         testing::Values(TCasComptesEleve{"Base23", {23, 0, 0, 0}, false, false},
                                         TCasComptesEleve{"Base23_9", {23, 9, 0, 0}, false, false},
                                         TCasComptesEleve{"Base24", {24, 0, 0, 0}, true, true}),
                         [](const testing::TestParamInfo<TCasComptesEleve>& AInfo) {
                           return AInfo.param.Nom;
                         });

// A mandatory reference at 0, or naming no row, is a conversion error; an
// optional one at 0 is not.
TEST(ElevesStockes, ReferencesObligatoires) {
  TBaseEtImage image = ImageEleves({24, 0, 0, 0}, PQS_CALVANE);
  const ReferencesEleve references(image);
  auto* table = dynamic_cast<TRuzEleve*>(image.Ruz->GetRuzDonneeParNom("ELEVE"));
  ASSERT_NE(table, nullptr);
  // The first case is valid and each of the others changes one value of it, so the error can only
  // come from that value. The CAS account is the optional one: 0 is accepted, but 999 names no row
  // and fails.
  struct {
    uint32_t RegimeSortie, Authentifiant, CAS;
    bool Erreur;
  } const cas[] = {{201, 101, 0, false},
                   {0, 101, 0, true},
                   {201, 0, 0, true},
                   {201, 101, 999, true},
                   {999, 101, 0, true}};
  for (const auto& c : cas) {
    // Row, record and error are new on each turn, so a failure in one case can't show up in the
    // next.
    TypeRuzEleve ruz;
    ruz.ScolariteActive.IdentRegimeSortie = c.RegimeSortie;
    ruz.IdentAuthentifiant = c.Authentifiant;
    ruz.IdentAuthentifiantENT = 102;
    ruz.IdentAuthentifiantCAS = c.CAS;
    TypeEleve article;
    TRef<IErreur> erreur;
    table->ConvertirDepuisRuz(ruz, article, TRuzXiMrv::kModeLecture, erreur);
    EXPECT_EQ(bool(erreur), c.Erreur) << c.RegimeSortie << ' ' << c.Authentifiant << ' ' << c.CAS;
    // Whether the leaving regime is 0 or the unknown 999, the record must be left with 0 and not
    // with the stored Ident.
    if (c.RegimeSortie != 201) {
      EXPECT_EQ(article.ScolariteActive.NumeroRegimeSortie, 0u);
    }
  }
}

// A current row whose references the image's tables hold.
TypeRuzEleve LigneCourante() {
  // The Idents are those that ReferencesEleve creates, so the image given to the conversion must
  // have been through it first; otherwise the mandatory references fail.
  TypeRuzEleve ruz;
  ruz.Ident = 9;
  ruz.Nom = "Martin";
  ruz.ScolariteActive.IdentRegimeSortie = 201;
  ruz.IdentAuthentifiant = 101;
  ruz.IdentAuthentifiantENT = 102;
  ruz.IdentAuthentifiantCAS = 103;
  ruz.IdentLiveEdu = 301;
  ruz.IdentFiliere = 401;
  return ruz;
}

// The record converted back to a row that is written to ARuz's bytes.
void VerifierMemesOctets(TRuzEleve& ATable, const TypeRuzEleve& ARuz, const TypeEleve& AArticle) {
  TRef<IErreur> erreur;
  // Starts from defaults, so a field that the way back forgets differs from ARuz as soon as the
  // caller gave it another value.
  TypeRuzEleve relu;
  ATable.ConvertirVersRuz(AArticle, relu, TRuzXiMrv::kModeLecture, 0, erreur);
  EXPECT_FALSE(erreur) << essai::Messages(erreur);
  // Both rows go through one serialiser and are compared as bytes. No list of fields has to be
  // kept here, and a field added to the stored layout is covered without a change.
  const TSerialiseurArticle& serialiseur = TSerialiseurArticle::De<TypeRuzEleve>();
  TMemoryStream avant;
  TMemoryStream apres;
  TBinaryFormatter ecritureAvant(avant);
  TBinaryFormatter ecritureApres(apres);
  serialiseur.Ecrire(ecritureAvant, &ARuz);
  serialiseur.Ecrire(ecritureApres, &relu);
  EXPECT_EQ(Contenu(apres), Contenu(avant));
}

// A current row converts to the row and back to the same record.
TEST(ElevesStockes, LigneCouranteAllerRetour) {
  TBaseEtImage image = ImageEleves({24, 0, 0, 0}, PQS_CALVANE);
  const ReferencesEleve references(image);
  auto* table = dynamic_cast<TRuzEleve*>(image.Ruz->GetRuzDonneeParNom("ELEVE"));
  ASSERT_NE(table, nullptr);
  TypeRuzEleve ruz = LigneCourante();
  ruz.RegimeHebdomadaire = {1, 2, 3, 0, 0, 0, 0};
  ruz.NumeroSecuriteSociale.Numero = "1234";
  ruz.NumeroSecuriteSociale.Cle = "56";
  ruz.CotisationMutuelle = TE_Non;
  ruz.Dortoir = "D";
  ruz.IdentifiantSelf = "S9";
  TypeEleve article;
  // Set before the conversion so that the check below proves the conversion clears it; a fresh
  // record could pass without that.
  article.EstExtrait = true;
  TRef<IErreur> erreur;
  table->ConvertirDepuisRuz(ruz, article, TRuzXiMrv::kModeLecture, erreur);
  EXPECT_FALSE(erreur) << essai::Messages(erreur);
  EXPECT_FALSE(article.EstExtrait);
  VerifierMemesOctets(*table, ruz, article);
}

// The current version's image, with the tables a current row refers to.
class ElevesStockesCourants : public testing::Test {
 protected:
  // Members are initialised in the order they are declared, and the next two use the image, so it
  // has to stay first.
  TBaseEtImage FImage = ImageEleves({24, 0, 0, 0}, PQS_CALVANE);
  const ReferencesEleve FReferences{FImage};
  // Null if the reader is of another class, hence the assertion at the start of a test that uses
  // it.
  TRuzEleve* FTable = dynamic_cast<TRuzEleve*>(FImage.Ruz->GetRuzDonneeParNom("ELEVE"));
};

// The texts that most pupils leave empty, held in 8 bytes: every one filled, some within the
// seven bytes held in place and some past them, converts to the row and back to the same bytes.
TEST_F(ElevesStockesCourants, TextesRaresAllerRetour) {
  ASSERT_NE(FTable, nullptr);
  TypeRuzEleve ruz = LigneCourante();
  // The limit counts bytes, not letters. In UTF-8 the accented letters take two each, which makes
  // this text 14 bytes long, while the next one takes 4 and stays in place.
  ruz.Prenom2 = "Marie-Hélène";
  ruz.Prenom3 = "Léa";
  ruz.ScolaritePrecedente.NomClasse = "3e B";
  ruz.NumeroSecuriteSociale.Cle = "56";
  ruz.PoliceAssurance = "POL-2026-000417";
  ruz.NomDivisionGEP = "TERMINALE GÉNÉRALE 2";
  // Exactly seven bytes, the longest text that is still held in place.
  ruz.NumeroDansEtablissement = "1234567";
  ruz.NumeroChambre = "B-214-bis";
  ruz.Dortoir = "Nord";
  // Eight bytes, the shortest text that no longer fits in place.
  ruz.IdentifiantSelf = "12345678";
  TypeEleve article;
  TRef<IErreur> erreur;
  FTable->ConvertirDepuisRuz(ruz, article, TRuzXiMrv::kModeLecture, erreur);
  EXPECT_FALSE(erreur) << essai::Messages(erreur);
  EXPECT_EQ(article.Prenom2, "Marie-Hélène");
  EXPECT_FALSE(article.Prenom2.EnPlace());
  EXPECT_TRUE(article.Prenom3.EnPlace());
  EXPECT_EQ(article.ScolaritePrecedente.NomClasse, "3e B");
  EXPECT_EQ(article.NumeroDansEtablissement, "1234567");
  EXPECT_TRUE(article.NumeroDansEtablissement.EnPlace());
  EXPECT_EQ(article.IdentifiantSelf, "12345678");
  EXPECT_FALSE(article.IdentifiantSelf.EnPlace());
  VerifierMemesOctets(*FTable, ruz, article);
}

// The record type is written directly, without a separate stored type, so its fields and their
// order are the file's layout.
TEST(ElevesStockes, LigneHistoriqueOctetParOctet) {
  TypeEleveHistorique ruz;
  ruz.Ident = 3;
  ruz.Nom = "Roy";
  ruz.Prenom = "Al";
  ruz.DateDeNaissance = 2.0;
  ruz.NumeroNational = "X1";
  TMemoryStream flux;
  TBinaryFormatter formateur(flux);
  TSerialiseurArticle::De<TypeEleveHistorique>().Ecrire(formateur, &ruz);
  // Each text is preceded by its length in four bytes, low byte first, so "Roy" is 3, 0, 0, 0 and
  // three letters. The row is 4 + 7 + 6 + 8 + 6 = 31 bytes long, and the date 2.0 ends in 0x40
  // because its high byte comes last.
  const Octets attendu = Octets{3, 0, 0, 0} + Octets{3, 0, 0, 0, 'R', 'o', 'y'} +
                         Octets{2, 0, 0, 0, 'A', 'l'} + Octets{0, 0, 0, 0, 0, 0, 0, 0x40} +
                         Octets{2, 0, 0, 0, 'X', '1'};
  EXPECT_EQ(Contenu(flux), attendu);
}

// A national-import pupil of a base below 22 has no entry date; its
// establishment is mandatory.
TEST(ElevesStockes, EleveGEPAvant22) {
  TBaseEtImage image = ImageEleves({21, 0, 0, 0}, PQS_ZAV);
  const ReferencesEleve references(image);
  auto& etablissements = image.Base->Table<TXiEtablissementBase>();
  // Without its letterhead: only its Ident matters here.
  TypeEtablissementBase nouvelEtablissement = etablissements.NouvelArticle();
  const uint32_t identBase = 500;
  nouvelEtablissement.Ident = identBase;
  // Naming TCustomXi calls the base class's Creer and passes over the table's own. The number it
  // returns is what the record must hold, while the stored row quotes the Ident 500.
  const uint32_t etablissementBase = etablissements.TCustomXi::Creer(&nouvelEtablissement);
  auto* table = dynamic_cast<TRuzEleveGEPAvant22*>(image.Ruz->GetRuzDonneeParNom("ELEVEGEP"));
  ASSERT_NE(table, nullptr);
  TypeRuzEleveGEPAvant22 ruz;
  ruz.Nom = "Petit";
  ruz.InfoAnneeEnCours.IdentRegimeSortie = 201;
  ruz.DateSortieEtablissement = 45000.0;
  ruz.IdentEtablissementBase = identBase;
  TypeEleveGEP article;
  article.DateEntreeEtablissement = 1.0;
  // Preset to true so that finding it false afterwards shows the conversion reset it.
  article.ATraiter = true;
  TRef<IErreur> erreur;
  table->ConvertirDepuisRuz(ruz, article, TRuzXiMrv::kModeLecture, erreur);
  EXPECT_FALSE(erreur) << essai::Messages(erreur);
  EXPECT_EQ(article.Nom, "Petit");
  EXPECT_EQ(article.InfoAnneeEnCours.NumeroRegimeSortie, references.RegimeSortie);
  EXPECT_EQ(article.DateSortieEtablissement, 45000.0);
  EXPECT_EQ(article.NumeroEtablissementBase, etablissementBase);
  EXPECT_FALSE(article.ATraiter);

  // The second pass reuses the record, which still holds the establishment found by the first. The
  // 0 expected below therefore shows that a failed reference overwrites the old number and doesn't
  // leave it in place.
  ruz.IdentEtablissementBase = 0;
  table->ConvertirDepuisRuz(ruz, article, TRuzXiMrv::kModeLecture, erreur);
  EXPECT_TRUE(erreur);
  EXPECT_EQ(article.NumeroEtablissementBase, 0u);
}

// The converter: the curriculum of the class each pupil belongs to last in
// the year, 0 without class, and one failing pupil leaves the others done.
TEST(ElevesStockes, ConvertisseurFiliereParClasseDeLAnnee) {
  TBaseEtImage image = ImageEleves({23, 0, 0, 0}, PQS_CALVANE);
  const ReferencesEleve references(image);
  auto& base = *image.Base;
  auto& classes = base.Table<TXiClasse>();
  TypeClasse classe = classes.NouvelArticle();
  classe.Nom = "3A";
  classe.NumeroFiliere = references.Filiere;
  // Without its constraints and report model: only its curriculum matters here.
  const uint32_t classeAvecFiliere = classes.TCustomXi::Creer(&classe);
  auto& eleves = base.Table<TXiEleve>();
  // Each pupil gets its mandatory account and leaving regime, and starts with a curriculum, so
  // that a later 0 can only have been written by the converter.
  const auto creerEleve = [&](const char* ANom) {
    TypeEleve eleve = eleves.NouvelArticle();
    eleve.Nom = ANom;
    eleve.NumeroAuthentifiant = references.Authentifiant;
    eleve.NumeroAuthentifiantENT = references.AuthentifiantENT;
    eleve.ScolariteActive.NumeroRegimeSortie = references.RegimeSortie;
    eleve.NumeroFiliere = references.Filiere;
    return eleves.Creer(eleve);
  };
  const uint32_t enClasse = creerEleve("A");
  const uint32_t enEchec = creerEleve("B");
  const uint32_t sansClasse = creerEleve("C");
  const uint32_t apresEchec = creerEleve("D");
  // Only A and D have a class. C is left out to get 0, and B never reaches the map because the
  // lookup throws for it first.
  const std::map<uint32_t, uint32_t> classesDeLAnnee = {{enClasse, classeAvecFiliere},
                                                        {apresEchec, classeAvecFiliere}};
  // Stands in for the search of the year's class: it takes a pupil's number and returns a class
  // number, or 0 for none. It captures the locals by reference, so they must live until Executer
  // has run.
  TConvertisseurNumeroFiliereAvant24 convertisseur(*image.Ruz, [&](uint32_t AEleve) -> uint32_t {
    if (AEleve == enEchec) throw std::runtime_error("classe illisible");
    const auto trouve = classesDeLAnnee.find(AEleve);
    return trouve == classesDeLAnnee.end() ? 0 : trouve->second;
  });
  // The other pupils start without curriculum.
  for (uint32_t eleve : {enClasse, apresEchec}) {
    TypeEleve article = eleves.Donnees(eleve);
    article.NumeroFiliere = 0;
    eleves.TCustomXi::Modifier(eleve, &article);
  }
  TRef<IErreur> erreur;
  convertisseur.Executer(erreur);
  // The exception thrown for B stays inside the converter and isn't reported through this error.
  EXPECT_FALSE(erreur);
  EXPECT_EQ(eleves.Donnees(enClasse).NumeroFiliere, references.Filiere);
  EXPECT_EQ(eleves.Donnees(apresEchec).NumeroFiliere, references.Filiere);
  EXPECT_EQ(eleves.Donnees(sansClasse).NumeroFiliere, 0u);
  // Left as it was.
  EXPECT_EQ(eleves.Donnees(enEchec).NumeroFiliere, references.Filiere);
  const std::string filiere = std::to_string(references.Filiere);
  // The journal follows the order in which the pupils were created. B has no entry because its
  // lookup failed before any change was asked for, and C has one with 0, since clearing is a
  // change like the others.
  EXPECT_EQ(convertisseur.Services().Journal(),
            (std::vector<std::string>{
                "ModifierNumeroFiliere " + std::to_string(enClasse) + " " + filiere,
                "ModifierNumeroFiliere " + std::to_string(sansClasse) + " 0",
                "ModifierNumeroFiliere " + std::to_string(apresEchec) + " " + filiere}));
}

// A pupil service that records the curricula it is asked to set.
class TServiceEleveEssai : public TObjetInterfacable, public TServiceEleveNonApplicable {
  // ModifierNumeroFiliere is the only override here with an effect, and it only notes the request
  // without changing a row. A curriculum that changes in the table while this service is
  // registered was thus written by the converter itself.
  CALVANE_CLASSE(TServiceEleveEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceEleve)

 public:
  TRef<IResultat> ModifierExamenScolaireTableau(const std::vector<uint32_t>&, uint32_t,
                                                TypeOptionOperationTableau) override {
    return nullptr;
  }
  TRef<IResultat> ModifierEmailAutoriseTableau(const std::vector<uint32_t>&, bool,
                                               TypeOptionOperationTableau) override {
    return nullptr;
  }
  void ModifierNom(uint32_t, const std::string&) override {}
  void ModifierPrenom(uint32_t, const std::string&) override {}
  void ModifierNumeroFiliere(uint32_t ANumeroEleve, uint32_t ANumeroFiliere) override {
    // Pupil number, a space, then the curriculum number; the test compares these texts in order of
    // call.
    Appels.push_back(std::to_string(ANumeroEleve) + " " + std::to_string(ANumeroFiliere));
  }
  std::vector<std::string> Appels;
};

// A pupil service whose operations are not served yet.
class TServiceEleveNonServiEssai : public TObjetInterfacable, public TServiceEleveNonApplicable {
  // Overrides nothing, so a change of curriculum ends in TServiceEleveNonApplicable. It is there
  // to take the converter down its fallback path.
  CALVANE_CLASSE(TServiceEleveNonServiEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceEleve)
};

// A 23.x school base read whole: the registered converter gives each pupil
// the curriculum of the class whose membership ends last in the year (the
// class left at Christmas does not count), 0 without class; with the base's
// pupil service, the same curricula are asked of it and the rows left alone; a service that
// does not serve the change yet leaves it to the table.
TEST(ElevesStockes, ConvertisseurFiliereInscritSurLaBaseScolaire) {
  // Mode 0 has no pupil service, mode 1 the recording one and mode 2 the one that serves nothing.
  // Modes 0 and 2 must end with the same rows.
  for (const int mode : {0, 1, 2}) {
    SCOPED_TRACE(mode);
    const bool avecService = mode == 1;
    essai::TBaseXiMrvEssai ecole;
    TBaseXiMrv& base = *ecole.FBase;
    auto ruz = CreerPossede<TRuzBaseMrv>(
        base, 0, Creer<essai::TListeFormatsVide>(), TypeVersion{24, 0, 0, 0},
        std::vector<TInstanciateurTable>{InstanciateurTableMrv("ELEVE")});
    // The choice of readers and converters depends on the product as well as the version, so the
    // product is set before InstancierPourVersion. The storage is built as a 24.0 one and then
    // told that the file read is 23.0, which is what brings the converter in.
    ruz->SetProduitLu(PQS_CALVANE);
    ruz->InstancierPourVersion(TypeVersion{23, 0, 0, 0}, true);
    ASSERT_NE(ruz->Convertisseurs(), nullptr);
    // Taken from the dictionary by name, not built here, so the test covers the registration and
    // the class lookup that comes with it.
    auto* convertisseur = dynamic_cast<TConvertisseurNumeroFiliereAvant24*>(
        ruz->Convertisseurs()->Get(kNomConvertisseurFiliereEleve));
    ASSERT_NE(convertisseur, nullptr);

    const auto filiere = [&](uint32_t AIdent, const char* ALibelle) {
      TypeFiliere ligne;
      ligne.Ident = AIdent;
      ligne.LibelleCourt = ALibelle;
      return ecole.Table<TXiFiliere>().TCustomXi::Creer(&ligne);
    };
    // The helper class comes without the wanted curriculum, so its row is copied, changed and
    // stored again through the base class's Modifier.
    const auto classe = [&](const char* ANom, uint32_t AFiliere) {
      const uint32_t numero = ecole.NouvelleClasse(ANom);
      TypeClasse ligne = ecole.Table<TXiClasse>().Donnees(numero);
      ligne.NumeroFiliere = AFiliere;
      ecole.Table<TXiClasse>().TCustomXi::Modifier(numero, &ligne);
      return numero;
    };
    const uint32_t generale = filiere(31, "2nde GT");
    const uint32_t pro = filiere(32, "2nde Pro");
    const uint32_t classeQuittee = classe("2A", generale);
    const uint32_t classeFinale = classe("2P", pro);
    auto& eleves = ecole.Table<TXiEleve>();
    const auto eleve = [&](uint32_t AIdent, uint32_t AFiliere) {
      TypeEleve ligne = eleves.NouvelArticle();
      ligne.Ident = AIdent;
      ligne.Nom = "E" + std::to_string(AIdent);
      ligne.NumeroFiliere = AFiliere;
      return eleves.TCustomXi::Creer(&ligne);
    };
    // Both pupils start with the general curriculum, so each expected result, the professional one
    // and 0, differs from the starting value.
    const uint32_t change = eleve(61, generale);
    const uint32_t sansClasse = eleve(62, generale);
    uint32_t identRelation = 70;
    // Returns nothing, as ASSERT_NE requires of the function it stands in. The Ident is raised
    // before use, so the first relation gets 71.
    const auto membre = [&](uint32_t AEleve, uint32_t AClasse, TDateTime ADebut, TDateTime AFin) {
      TypeRelationRessourceEleve relation;
      relation.Ident = ++identRelation;
      relation.GenreRessource = TypeGenreRessource::Classe;
      relation.NumeroRessource = AClasse;
      relation.NumeroEleve = AEleve;
      relation.DateDebut = ADebut;
      relation.DateFin = AFin;
      ASSERT_NE(ecole.Table<TXiRelationRessourceEleve>().TCustomXi::Creer(&relation), 0u);
    };
    // The first membership ends on 20 December 2025 and the second has no end, so the class that
    // counts is 2P and its curriculum is the one with Ident 32. The pupil 62 gets no membership at
    // all.
    membre(change, classeQuittee, EncoderDate(2025, 9, 1), EncoderDate(2025, 12, 20));
    membre(change, classeFinale, EncoderDate(2026, 1, 5), DateInfinie);

    essai::TServicesBaseEssai services(base);
    // Created in every mode but registered only in mode 1. Registration comes after the converter
    // was fetched and before Executer, so the service has to be looked up when the converter runs.
    const TRef<TServiceEleveEssai> service = Creer<TServiceEleveEssai>();
    if (avecService) services.Ajouter<IServiceEleve>(service);
    if (mode == 2) services.Ajouter<IServiceEleve>(Creer<TServiceEleveNonServiEssai>());
    TRef<IErreur> erreur;
    convertisseur->Executer(erreur);
    EXPECT_FALSE(erreur);
    if (avecService) {
      // The requests must match what the other modes write to the table: the professional
      // curriculum for the first pupil and 0 for the one without class.
      EXPECT_EQ(service->Appels,
                (std::vector<std::string>{std::to_string(change) + " " + std::to_string(pro),
                                          std::to_string(sansClasse) + " 0"}));
      // The service only recorded the requests, so the rows still holding the starting curriculum
      // show that the converter didn't also write them itself.
      EXPECT_EQ(eleves.Donnees(change).NumeroFiliere, generale);
      EXPECT_EQ(eleves.Donnees(sansClasse).NumeroFiliere, generale);
    } else {
      EXPECT_EQ(eleves.Donnees(change).NumeroFiliere, pro);
      EXPECT_EQ(eleves.Donnees(sansClasse).NumeroFiliere, 0u);
    }
  }
}

}  // namespace
}  // namespace calvane
