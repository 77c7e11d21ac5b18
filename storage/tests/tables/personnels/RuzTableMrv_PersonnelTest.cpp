/*
 * Tests how staff rows and their history rows are read, written and created by default, over
 * stored forms that change with the version. ImagePersonnels builds the image and
 * TReferencesPersonnel adds the accounts, civility and function that a staff row points to, so
 * conversion can turn stored Idents into row numbers and back. The helpers that build older stored
 * rows extend one another, and their bytes go in through LireBloc. The default-row tests prepare
 * the table, run CreerArticlesParDefaut and compare the rows with the manager's journal or with
 * the calls recorded by a service registered on the base. Staff functions must be created first,
 * because the default staff take theirs by label.
 */
#include <gtest/gtest.h>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/tests/OctetsEssai.h"
#include "schooldata/personnels/ServiceFonctionPersonnel.h"
#include "schooldata/personnels/ServicePersonnel.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/personnels/RuzTableMrv_FonctionPersonnel.h"
#include "storage/tables/personnels/RuzTableMrv_Personnel.h"
#include "storage/tables/personnels/RuzTableMrv_PersonnelHistorique.h"
#include "storage/tests/BaseMrvEssai.h"
#include "storage/tests/ServicesBaseEssai.h"

namespace calvane {
namespace {

using essai::TBaseEtImage;

// Just the two staff tables are given storage; accounts, civilities and staff functions are
// reached through Base->Table, so a test that needs them has to fill them itself.
TBaseEtImage ImagePersonnels(const TypeVersion& AVersion, uint8_t AProduit = PQS_CALVANE) {
  return TBaseEtImage(
      AVersion, AProduit,
      {InstanciateurTableMrv("PERSONNEL"), InstanciateurTableMrv("PERSONNELHISTORIQUE")});
}

std::string LecteurPersonnel(TBaseEtImage& AImage, const char* ANomTable) {
  TCustomRuzDonnee* table = AImage.Ruz->GetRuzDonneeParNom(ANomTable);
  return table ? std::string(table->Classe().Nom) : std::string();
}

struct TCasLecteursPersonnel {
  const char* Nom;
  uint8_t Produit;
  TypeVersion Version;
  const char* Personnel;   // empty: no stored table
  const char* Historique;  // empty: no stored table
};

class LecteursPersonnels : public testing::TestWithParam<TCasLecteursPersonnel> {};

TEST_P(LecteursPersonnels, SelonProduitEtVersion) {
  const TCasLecteursPersonnel& cas = GetParam();
  TBaseEtImage image = ImagePersonnels(cas.Version, cas.Produit);
  EXPECT_EQ(LecteurPersonnel(image, "PERSONNEL"), cas.Personnel);
  EXPECT_EQ(LecteurPersonnel(image, "PERSONNELHISTORIQUE"), cas.Historique);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, LecteursPersonnels,
    testing::Values(
        TCasLecteursPersonnel{"Morvex19", PQS_MORVEX, {19, 9, 0, 0}, "", ""},
        TCasLecteursPersonnel{"Morvex20", PQS_MORVEX, {20, 0, 0, 0}, "TRuzPersonnelAvant21", ""},
        TCasLecteursPersonnel{"Zav15", PQS_ZAV, {15, 0, 0, 0}, "", ""},
        TCasLecteursPersonnel{"Zav16", PQS_ZAV, {16, 0, 0, 0}, "TRuzPersonnelAvant21", ""},
        TCasLecteursPersonnel{"Calvane11", PQS_CALVANE, {11, 0, 0, 0}, "", ""},
        TCasLecteursPersonnel{"Calvane12", PQS_CALVANE, {12, 0, 0, 0}, "TRuzPersonnelAvant21", ""},
        TCasLecteursPersonnel{"Calvane21", PQS_CALVANE, {21, 5, 0, 0}, "TRuzPersonnelAvant22", ""},
        TCasLecteursPersonnel{"Calvane22",
                              PQS_CALVANE,
                              {22, 0, 0, 0},
                              "TRuzPersonnelAvant23",
                              "TRuzPersonnelHistorique"},
        TCasLecteursPersonnel{"Calvane2299",
                              PQS_CALVANE,
                              {22, 9, 9, 9},
                              "TRuzPersonnelAvant23",
                              "TRuzPersonnelHistorique"},
        TCasLecteursPersonnel{
            "Calvane23", PQS_CALVANE, {23, 0, 0, 0}, "TRuzPersonnel", "TRuzPersonnelHistorique"},
        TCasLecteursPersonnel{"Ov3", PQS_OV, {3, 0, 0, 0}, "TRuzPersonnelAvant21", ""}),
    [](const testing::TestParamInfo<TCasLecteursPersonnel>& AInfo) { return AInfo.param.Nom; });

// Two login accounts (Idents 31 and 32), a civility (41) and a staff function
// (51), the rows a staff member refers to.
struct TReferencesPersonnel {
  // These are the row numbers returned on creation, not the Idents. Tests put 31, 32, 41 or 51 in
  // stored records and expect these numbers in the converted article.
  uint32_t Login = 0;
  uint32_t LoginENT = 0;
  uint32_t Civilite = 0;
  uint32_t Fonction = 0;

  explicit TReferencesPersonnel(TBaseEtImage& AImage) {
    auto& base = *AImage.Base;
    auto& comptes = base.Table<TXiAuthentifiant>();
    TypeAuthentifiant compte = comptes.NouvelArticle();
    compte.Ident = 31;
    // The qualified name calls TCustomXi's own Creer, past one that the derived table may declare.
    // The stored rows name this account as 31, so the Ident set above must survive creation.
    Login = comptes.TCustomXi::Creer(&compte);
    compte.Ident = 32;
    compte.GenreAuthentifiant = GAut_ENT;
    LoginENT = comptes.TCustomXi::Creer(&compte);
    TypeCivilite civilite = base.Table<TXiCivilite>().NouvelArticle();
    civilite.Ident = 41;
    Civilite = base.Table<TXiCivilite>().TCustomXi::Creer(&civilite);
    TypeFonctionPersonnel fonction = base.Table<TXiFonctionPersonnel>().NouvelArticle();
    fonction.Ident = 51;
    fonction.Nom = "Intendant";
    Fonction = base.Table<TXiFonctionPersonnel>().TCustomXi::Creer(&fonction);
  }
};

// The stored staff rows, one per form: each older form stops short of the
// fields it lacks.
Octets LignePersonnelDebut(uint32_t AIdent, uint8_t AOrigine, const char* ANom) {
  // The part shared by the older forms: Ident, origin on four bytes with the low byte first,
  // civility, two names, function, login, ENT login and an integer 0. The Idents 41, 51, 31 and 32
  // match the rows of TReferencesPersonnel and must change with them.
  return Entier(int32_t(AIdent)) + Octets{AOrigine, 0, 0, 0} + Entier(41) + Chaine(ANom) +
         Chaine("Anne") + Entier(51) + Entier(31) + Entier(32) + Entier(0);
}
// With the 0 that ends the shared part, three zero integers come before the four flag bytes; the
// current form, spelled out in LigneCouranteOctetParOctet, has four there. The second flag, the
// one left at 0, is read as PresidentConseil.
Octets LignePersonnelAvant21(uint32_t AIdent, uint8_t AOrigine, const char* ANom) {
  return LignePersonnelDebut(AIdent, AOrigine, ANom) + Entier(0) + Entier(0) + Octets{1, 0, 1, 1};
}
// Adds two zero integers and the link state on four bytes, where 3 is read as ELU_Desynchronise.
// The form before 23 is this one with a further integer at its end.
Octets LignePersonnelAvant22(uint32_t AIdent, uint8_t AOrigine, const char* ANom) {
  return LignePersonnelAvant21(AIdent, AOrigine, ANom) + Entier(0) + Entier(0) + Octets{3, 0, 0, 0};
}

// Wraps rows as a table block: a fixed integer, the number of rows, then the rows, each behind the
// same four-byte mark. The count is taken from the list, so it agrees with what follows, even for
// an empty list.
Octets BlocPersonnel(const std::vector<Octets>& ALignes) {
  Octets bloc = Entier(20) + Entier(int32_t(ALignes.size()));
  for (const Octets& ligne : ALignes) bloc = bloc + Octets{'A', 'r', 'T', 'i'} + ligne;
  return bloc;
}

// The older forms read into the current row; the fields they lack stay
// empty, the link state undetermined.
struct TCasFormePersonnel {
  const char* Nom;
  TypeVersion Version;
  Octets Ligne;
  TypeEtatLienUtilisateur Etat;
};

// Carries the same person through three older forms, so a difference in the result comes from what
// a form holds or leaves out. The whole block is read, which exercises the choice of reader by
// version, the resolving of references and the default-row rule together.
TEST(PersonnelsStockes, FormesAnciennesLues) {
  const TCasFormePersonnel cas[] = {
      {"Avant21", {20, 5, 0, 0}, LignePersonnelAvant21(7, 2, "Martin"), ELU_NonDetermine},
      {"Avant22", {21, 0, 0, 0}, LignePersonnelAvant22(7, 2, "Martin"), ELU_Desynchronise},
      {"Avant23",
       {22, 1, 0, 0},
       LignePersonnelAvant22(7, 2, "Martin") + Entier(0),
       ELU_Desynchronise},
  };
  for (const TCasFormePersonnel& c : cas) {
    SCOPED_TRACE(c.Nom);
    TBaseEtImage image = ImagePersonnels(c.Version);
    // The referenced rows must exist before the block is read, because the Idents in it are looked
    // up in their tables.
    const TReferencesPersonnel references(image);
    const TRef<IErreur> erreur =
        image.LireBloc("PERSONNEL", std::string(Vue(BlocPersonnel({c.Ligne}))));
    EXPECT_FALSE(image.Exception) << essai::Messages(erreur);
    EXPECT_FALSE(erreur) << essai::Messages(erreur);
    auto& personnels = image.Base->Table<TXiPersonnel>();
    const uint32_t numero = personnels.NumeroDIdent(7);
    ASSERT_NE(numero, 0u);
    const TypePersonnel& lu = personnels.Donnees(numero);
    EXPECT_EQ(lu.OrigineCreation, OCPe_Expl_CPE);
    EXPECT_EQ(lu.Nom, "Martin");
    EXPECT_EQ(lu.Prenom, "Anne");
    EXPECT_EQ(lu.NumeroCivilite, references.Civilite);
    EXPECT_EQ(lu.NumeroFonction, references.Fonction);
    EXPECT_EQ(lu.NumeroAuthentifiant, references.Login);
    EXPECT_EQ(lu.NumeroAuthentifiantENT, references.LoginENT);
    EXPECT_EQ(lu.NumeroAuthentifiantCAS, 0u);
    EXPECT_EQ(lu.NumeroAuthentifiantImportENT, 0u);
    EXPECT_EQ(lu.NumeroFichierExternePhoto, 0u);
    EXPECT_EQ(lu.NumeroLiveEdu, 0u);
    EXPECT_EQ(lu.NumeroCopieUtilisateur, 0u);
    // The form before 21 has no link state and gives ELU_NonDetermine; the other two store 3.
    EXPECT_EQ(lu.EtatLienUtilisateur, c.Etat);
    EXPECT_TRUE(lu.AutoriseSanction);
    EXPECT_FALSE(lu.PresidentConseil);
    EXPECT_TRUE(lu.DestinataireInfosGenerales);
    EXPECT_TRUE(lu.DestinataireInfosParent);
    // A base with staff gets none of the default rows.
    EXPECT_EQ(personnels.NombreArticles(), 1);
  }
}

// The two logins are mandatory, the CAS one is not.
struct TCasLoginsPersonnel {
  const char* Nom;
  // Stored Idents, not row numbers: 31 and 32 exist in TReferencesPersonnel, 33 and 99 do not, and
  // 0 stands for no reference.
  uint32_t Login;
  uint32_t LoginENT;
  uint32_t LoginCAS;
  bool Erreur;
};

class LoginsPersonnel : public testing::TestWithParam<TCasLoginsPersonnel> {};

// Converts one record without any block or stream, so that the login fields are what varies. In
// the cases below an unknown Ident is an error for the login and for the CAS login alike, while 0
// is an error for the login and the ENT login but not for the CAS one.
TEST_P(LoginsPersonnel, ObligatoiresSaufCAS) {
  const TCasLoginsPersonnel& cas = GetParam();
  TBaseEtImage image = ImagePersonnels({24, 0, 0, 0});
  const TReferencesPersonnel references(image);
  auto* table = dynamic_cast<TRuzPersonnel*>(image.Ruz->GetRuzDonneeParNom("PERSONNEL"));
  ASSERT_NE(table, nullptr);
  TypeRuzPersonnel ruz;
  ruz.Ident = 9;
  ruz.Nom = "Durand";
  ruz.IdentAuthentifiant = cas.Login;
  ruz.IdentAuthentifiantENT = cas.LoginENT;
  ruz.IdentAuthentifiantCAS = cas.LoginCAS;
  TypePersonnel article;
  TRef<IErreur> erreur;
  table->ConvertirDepuisRuz(ruz, article, TRuzXiMrv::kModeLecture, erreur);
  EXPECT_EQ(static_cast<bool>(erreur), cas.Erreur) << essai::Messages(erreur);
  // Each login is resolved by itself: with 33 and 32 the first becomes 0 while the ENT login is
  // still filled in, so an error does not leave the article blank.
  EXPECT_EQ(article.NumeroAuthentifiant, cas.Login == 31 ? references.Login : 0u);
  EXPECT_EQ(article.NumeroAuthentifiantENT, cas.LoginENT == 32 ? references.LoginENT : 0u);
}

// CASPresent reuses account 31 for the CAS login, which shows that sharing an account is accepted.
// CASDisparu shows that optional does not mean unchecked: 0 passes, 99 is an error.
INSTANTIATE_TEST_SUITE_P(Cas, LoginsPersonnel,
                         testing::Values(TCasLoginsPersonnel{"Valides", 31, 32, 0, false},
                                         TCasLoginsPersonnel{"CASPresent", 31, 32, 31, false},
                                         TCasLoginsPersonnel{"SansLogin", 0, 32, 0, true},
                                         TCasLoginsPersonnel{"SansLoginENT", 31, 0, 0, true},
                                         TCasLoginsPersonnel{"LoginDisparu", 33, 32, 0, true},
                                         TCasLoginsPersonnel{"CASDisparu", 31, 32, 99, true}),
                         [](const testing::TestParamInfo<TCasLoginsPersonnel>& AInfo) {
                           return AInfo.param.Nom;
                         });

// The current record, byte by byte, and read back equal.
TEST(PersonnelsStockes, LigneCouranteOctetParOctet) {
  TBaseEtImage image = ImagePersonnels({24, 0, 0, 0});
  const TReferencesPersonnel references(image);
  auto* table = dynamic_cast<TRuzPersonnel*>(image.Ruz->GetRuzDonneeParNom("PERSONNEL"));
  ASSERT_NE(table, nullptr);
  TypePersonnel article;
  article.Ident = 5;
  article.OrigineCreation = OCPe_Expl_Surveillant;
  article.NumeroCivilite = references.Civilite;
  article.Nom = "Roux";
  article.Prenom = "Li";
  article.NumeroFonction = references.Fonction;
  article.NumeroAuthentifiant = references.Login;
  article.NumeroAuthentifiantENT = references.LoginENT;
  // With just the second and fourth flags set, the expected bytes are 0, 1, 0, 1, and two
  // neighbouring flags stored in the wrong order would show.
  article.PresidentConseil = true;
  article.DestinataireInfosParent = true;
  article.EstExtrait = true;
  article.EtatLienUtilisateur = ELU_Aucun;
  TypeRuzPersonnel ruz;
  TRef<IErreur> erreur;
  table->ConvertirVersRuz(article, ruz, TRuzXiMrv::kModeLecture, 0, erreur);
  EXPECT_FALSE(erreur) << essai::Messages(erreur);
  TMemoryStream flux;
  TBinaryFormatter formateur(flux);
  TSerialiseurArticle::De<TypeRuzPersonnel>().Ecrire(formateur, &ruz);
  // Origin 4 and link state 2 take four bytes each, low byte first, while the flags take one each.
  // Four zero integers stand between the ENT login and the flags, one more than in the older rows
  // built above.
  const Octets attendu = Entier(5) + Octets{4, 0, 0, 0} + Entier(41) + Chaine("Roux") +
                         Chaine("Li") + Entier(51) + Entier(31) + Entier(32) + Entier(0) +
                         Entier(0) + Entier(0) + Entier(0) + Octets{0, 1, 0, 1} + Entier(0) +
                         Entier(0) + Octets{2, 0, 0, 0} + Entier(0);
  EXPECT_EQ(Contenu(flux), attendu);

  TypePersonnel relu;
  // The way back starts from the record in memory, not from the bytes in flux, so this checks the
  // two conversions against each other.
  table->ConvertirDepuisRuz(ruz, relu, TRuzXiMrv::kModeLecture, erreur);
  EXPECT_FALSE(erreur) << essai::Messages(erreur);
  EXPECT_FALSE(relu.EstExtrait);
  relu.EstExtrait = true;
  EXPECT_EQ(relu.Nom, article.Nom);
  EXPECT_EQ(relu.NumeroCivilite, article.NumeroCivilite);
  EXPECT_EQ(relu.NumeroFonction, article.NumeroFonction);
  EXPECT_EQ(relu.NumeroAuthentifiantENT, article.NumeroAuthentifiantENT);
  EXPECT_EQ(relu.OrigineCreation, article.OrigineCreation);
  EXPECT_EQ(relu.EtatLienUtilisateur, article.EtatLienUtilisateur);
  EXPECT_EQ(relu.PresidentConseil, article.PresidentConseil);
  EXPECT_EQ(relu.DestinataireInfosGenerales, article.DestinataireInfosGenerales);
}

// An enumeration is read from its low byte only.
TEST(PersonnelsStockes, EnumerationsLuesSurLOctetBas) {
  TBaseEtImage image = ImagePersonnels({24, 0, 0, 0});
  const TReferencesPersonnel references(image);
  auto* table = dynamic_cast<TRuzPersonnel*>(image.Ruz->GetRuzDonneeParNom("PERSONNEL"));
  ASSERT_NE(table, nullptr);
  TypeRuzPersonnel ruz;
  ruz.IdentAuthentifiant = 31;
  ruz.IdentAuthentifiantENT = 32;
  // Low byte 0x05 gives OCPe_Expl_ConseilDiscipline and, in the link state, 0x01 gives ELU_Etabli.
  // The higher bytes 0x01 and 0x77 have to be dropped; keeping them would yield 0x0105 and 0x7701
  // instead.
  ruz.OrigineCreation = 0x0105;
  ruz.EtatLienUtilisateur = 0x7701;
  TypePersonnel article;
  TRef<IErreur> erreur;
  table->ConvertirDepuisRuz(ruz, article, TRuzXiMrv::kModeLecture, erreur);
  EXPECT_EQ(article.OrigineCreation, OCPe_Expl_ConseilDiscipline);
  EXPECT_EQ(article.EtatLienUtilisateur, ELU_Etabli);
}

struct TPersonnelAttendu {
  TypeOrigineCreationPersonnel Origine;
  const char* Nom;
  const char* Fonction;  // empty: none
};

// The order matters, since the journal and the service calls are compared entry by entry in this
// order. The function label can differ from the name: "Ass. sociale" goes with "Assistante
// sociale".
constexpr TPersonnelAttendu kPersonnelsAttendus[] = {
    {OCPe_Expl_ChefDEtab, "Chef d'établissement", "Proviseur"},
    {OCPe_Expl_CPE, "CPE", "CPE"},
    {OCPe_Expl_AssSociale, "Ass. sociale", "Assistante sociale"},
    {OCPe_Expl_Surveillant, "Surveillant", "Surveillant"},
    {OCPe_Expl_ConseilDiscipline, "Conseil de discipline", ""},
};

// Goes through the whole table rather than stopping at the first match, so it can return 0 both
// when no row has the origin and when several have it. A duplicate default row therefore fails the
// tests that expect a number.
uint32_t PersonnelAttenduDOrigine(TXiPersonnel& APersonnels,
                                  TypeOrigineCreationPersonnel AOrigine) {
  uint32_t trouve = 0;
  int nombre = 0;
  for (uint32_t numero : APersonnels.ListeNumeros())
    if (APersonnels.Donnees(numero).OrigineCreation == AOrigine) {
      trouve = numero;
      ++nombre;
    }
  return nombre == 1 ? trouve : 0;
}

// A new base: the five rows, each with its origin, the first four with the
// function of their label, each with its two logins.
TEST(PersonnelsStockes, NouvelleBaseRecoitLesCinqPersonnels) {
  TBaseEtImage image = ImagePersonnels({24, 0, 0, 0});
  auto& fonctions = image.Base->Table<TXiFonctionPersonnel>();
  // The staff functions have to be there first: the staff manager looks them up by label, and a
  // label not found leaves the staff row without function.
  TGestionnaireArticlesInitiauxFonctionPersonnel(fonctions).CreerArticlesSysteme(false);
  auto& personnels = image.Base->Table<TXiPersonnel>();
  TGestionnaireArticlesInitiauxPersonnel gestionnaire(*image.Base, personnels, fonctions,
                                                      image.Base->Table<TXiAuthentifiant>());
  gestionnaire.CreerArticlesParDefaut(0);
  ASSERT_EQ(personnels.NombreArticles(), 5);
  std::vector<std::string> journal;
  for (const TPersonnelAttendu& attendu : kPersonnelsAttendus) {
    SCOPED_TRACE(attendu.Nom);
    const uint32_t numero = PersonnelAttenduDOrigine(personnels, attendu.Origine);
    ASSERT_NE(numero, 0u);
    const TypePersonnel& personnel = personnels.Donnees(numero);
    EXPECT_EQ(personnel.Nom, attendu.Nom);
    EXPECT_EQ(personnel.Prenom, "");
    EXPECT_NE(personnel.NumeroAuthentifiant, 0u);
    EXPECT_NE(personnel.NumeroAuthentifiantENT, personnel.NumeroAuthentifiant);
    EXPECT_NE(personnel.Ident, 0u);
    // The expected journal is rebuilt as the rows are checked: a creation, then the function
    // change if there is one. That makes 5 + 4 = 9 entries, as the last row has no function.
    journal.push_back("Creer " + std::to_string(numero));
    if (*attendu.Fonction == '\0') {
      EXPECT_EQ(personnel.NumeroFonction, 0u);
    } else {
      ASSERT_NE(personnel.NumeroFonction, 0u);
      EXPECT_EQ(fonctions.Donnees(personnel.NumeroFonction).Nom, attendu.Fonction);
      journal.push_back("ModifierFonction " + std::to_string(numero) + " " +
                        std::to_string(personnel.NumeroFonction));
    }
  }
  EXPECT_EQ(gestionnaire.Services().Journal(), journal);
}

// Without a function table holding the labels, the rows are made without
// function; a table that held rows before gets none.
TEST(PersonnelsStockes, LignesParDefautSelonLaBase) {
  {
    // The function table is left empty, so no label is found. The staff rows are made all the
    // same, and the journal holds 5 creations with no function change.
    TBaseEtImage image = ImagePersonnels({24, 0, 0, 0});
    auto& personnels = image.Base->Table<TXiPersonnel>();
    TGestionnaireArticlesInitiauxPersonnel gestionnaire(*image.Base, personnels,
                                                        image.Base->Table<TXiFonctionPersonnel>(),
                                                        image.Base->Table<TXiAuthentifiant>());
    gestionnaire.CreerArticlesParDefaut(0);
    ASSERT_EQ(personnels.NombreArticles(), 5);
    for (uint32_t numero : personnels.ListeNumeros())
      EXPECT_EQ(personnels.Donnees(numero).NumeroFonction, 0u);
    EXPECT_EQ(gestionnaire.Services().Journal().size(), 5u);
  }
  {
    TBaseEtImage image = ImagePersonnels({24, 0, 0, 0});
    auto& personnels = image.Base->Table<TXiPersonnel>();
    TGestionnaireArticlesInitiauxPersonnel gestionnaire(*image.Base, personnels,
                                                        image.Base->Table<TXiFonctionPersonnel>(),
                                                        image.Base->Table<TXiAuthentifiant>());
    // The argument decides, not the present state of the table: it is empty here and yet 1 stops
    // the creation, while LignesExistantesAdoptees passes 0 over three rows and still gets the
    // missing ones.
    gestionnaire.CreerArticlesParDefaut(1);
    EXPECT_EQ(personnels.NombreArticles(), 0);
    EXPECT_TRUE(gestionnaire.Services().Journal().empty());
  }
}

// A row named like a default one, with no first name, is adopted and given
// the origin; one with a first name is not; a row already of that origin is
// kept as it stands.
TEST(PersonnelsStockes, LignesExistantesAdoptees) {
  TBaseEtImage image = ImagePersonnels({24, 0, 0, 0});
  const TReferencesPersonnel references(image);
  auto& personnels = image.Base->Table<TXiPersonnel>();
  const auto creer = [&](const char* ANom, const char* APrenom,
                         TypeOrigineCreationPersonnel AOrigine) {
    TypePersonnel personnel = personnels.NouvelArticle();
    personnel.Nom = ANom;
    personnel.Prenom = APrenom;
    personnel.OrigineCreation = AOrigine;
    personnel.NumeroAuthentifiant = references.Login;
    personnel.NumeroAuthentifiantENT = references.LoginENT;
    return personnels.Creer(personnel);
  };
  const uint32_t cpe = creer("CPE", "", OCPe_Utilisateur);
  const uint32_t surveillant = creer("Surveillant", "Paul", OCPe_Utilisateur);
  const uint32_t chef = creer("Mme Leroy", "", OCPe_Expl_ChefDEtab);
  TGestionnaireArticlesInitiauxPersonnel gestionnaire(*image.Base, personnels,
                                                      image.Base->Table<TXiFonctionPersonnel>(),
                                                      image.Base->Table<TXiAuthentifiant>());
  gestionnaire.CreerArticlesParDefaut(0);
  // "CPE" is adopted and the head's origin is already taken, so "Ass. sociale", "Surveillant" and
  // "Conseil de discipline" are added to the three rows.
  EXPECT_EQ(personnels.NombreArticles(), 3 + 3);
  EXPECT_EQ(PersonnelAttenduDOrigine(personnels, OCPe_Expl_CPE), cpe);
  EXPECT_EQ(PersonnelAttenduDOrigine(personnels, OCPe_Expl_ChefDEtab), chef);
  EXPECT_EQ(personnels.Donnees(chef).Nom, "Mme Leroy");
  EXPECT_EQ(personnels.Donnees(surveillant).OrigineCreation, OCPe_Utilisateur);
  const uint32_t nouveau = PersonnelAttenduDOrigine(personnels, OCPe_Expl_Surveillant);
  ASSERT_NE(nouveau, 0u);
  EXPECT_NE(nouveau, surveillant);
  // Adoption leaves no journal entry. The one function in the table, "Intendant", matches no
  // default label, so no function change is added to the 3 creations.
  EXPECT_EQ(gestionnaire.Services().Journal().size(), 3u);
}

TEST(PersonnelsStockes, PersonnelHistoriqueOctetsEtFonctionDisparue) {
  TBaseEtImage image = ImagePersonnels({24, 0, 0, 0});
  const TReferencesPersonnel references(image);
  auto* table =
      dynamic_cast<TRuzPersonnelHistorique*>(image.Ruz->GetRuzDonneeParNom("PERSONNELHISTORIQUE"));
  ASSERT_NE(table, nullptr);
  // The history record has its own order: Ident, both names, then civility and function, with no
  // origin, login or flag.
  const Octets ligne = Entier(3) + Chaine("Petit") + Chaine("Luc") + Entier(41) + Entier(51);
  TMemoryStream flux;
  flux.Write(ligne.data(), static_cast<int64_t>(ligne.size()));
  flux.SetPosition(0);
  TBinaryFormatter lecture(flux);
  TypeRuzPersonnelHistorique ruz;
  TSerialiseurArticle::De<TypeRuzPersonnelHistorique>().Lire(lecture, &ruz);
  TypePersonnelHistorique article;
  TRef<IErreur> erreur;
  table->ConvertirDepuisRuz(ruz, article, TRuzXiMrv::kModeLecture, erreur);
  EXPECT_FALSE(erreur) << essai::Messages(erreur);
  EXPECT_EQ(article.Ident, 3u);
  EXPECT_EQ(article.Nom, "Petit");
  EXPECT_EQ(article.Prenom, "Luc");
  EXPECT_EQ(article.NumeroCivilite, references.Civilite);
  EXPECT_EQ(article.NumeroFonction, references.Fonction);

  TypeRuzPersonnelHistorique ecrit;
  table->ConvertirVersRuz(article, ecrit, TRuzXiMrv::kModeLecture, 0, erreur);
  TMemoryStream sortie;
  TBinaryFormatter formateur(sortie);
  TSerialiseurArticle::De<TypeRuzPersonnelHistorique>().Ecrire(formateur, &ecrit);
  EXPECT_EQ(Contenu(sortie), ligne);

  // No function has Ident 52. The article still holds the number found for 51 by the first
  // conversion, so the check for 0 also shows that a failed lookup clears the old value.
  ruz.IdentFonction = 52;
  table->ConvertirDepuisRuz(ruz, article, TRuzXiMrv::kModeLecture, erreur);
  EXPECT_TRUE(erreur);
  EXPECT_EQ(article.NumeroFonction, 0u);
}

// A staff service that records its calls and makes the row on the table
// (without accounts: those are the service's own business), or answers a
// number of no row.
class TServicePersonnelEssai : public TObjetInterfacable, public TServicePersonnelNonApplicable {
  CALVANE_CLASSE(TServicePersonnelEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServicePersonnel)

 public:
  explicit TServicePersonnelEssai(TXiPersonnel& APersonnels) : FPersonnels(APersonnels) {}
  TRef<IResultat> Creer(const std::string& ANom, const std::string& APrenom,
                        uint32_t& ANumeroCree) override {
    Appels.push_back("Creer [" + ANom + "] [" + APrenom + "]");
    if (SansLigne) {
      // A number that is neither zero nor a row. The null result is the same as on success, so the
      // caller can find out just by looking the number up.
      ANumeroCree = 4242;
      return nullptr;
    }
    TypePersonnel personnel = FPersonnels.NouvelArticle();
    personnel.Nom = ANom;
    personnel.Prenom = APrenom;
    // The Ident is drawn here by hand, and the row then goes straight to TCustomXi's Creer, past
    // the table's own Creer for a staff row.
    personnel.Ident = FPersonnels.NouvelIdent();
    ANumeroCree = FPersonnels.TCustomXi::Creer(&personnel);
    return nullptr;
  }
  // Records the request and leaves the row's function as it is, so the test compares calls and not
  // NumeroFonction.
  void ModifierFonction(uint32_t ANumeroPersonnel, uint32_t ANumeroFonction) override {
    Appels.push_back("ModifierFonction " + std::to_string(ANumeroPersonnel) + " " +
                     std::to_string(ANumeroFonction));
  }
  std::vector<std::string> Appels;
  bool SansLigne = false;

 private:
  TXiPersonnel& FPersonnels;
};

// With the base's staff service, a new base's five rows are asked of it, each
// given its function by the service and its origin by the table; an answer
// that names no row leaves no row behind.
TEST(PersonnelsStockes, NouvelleBaseParLeServiceDeLaBase) {
  for (const bool sansLigne : {false, true}) {
    SCOPED_TRACE(sansLigne);
    TBaseEtImage image = ImagePersonnels({24, 0, 0, 0});
    auto& fonctions = image.Base->Table<TXiFonctionPersonnel>();
    TGestionnaireArticlesInitiauxFonctionPersonnel(fonctions).CreerArticlesSysteme(false);
    auto& personnels = image.Base->Table<TXiPersonnel>();
    essai::TServicesBaseEssai services(*image.Base);
    const auto service = Creer<TServicePersonnelEssai>(personnels);
    service->SansLigne = sansLigne;
    services.Ajouter<IServicePersonnel>(service);
    TGestionnaireArticlesInitiauxPersonnel gestionnaire(*image.Base, personnels, fonctions,
                                                        image.Base->Table<TXiAuthentifiant>());
    gestionnaire.CreerArticlesParDefaut(0);
    std::vector<std::string> attendu;
    for (const TPersonnelAttendu& personnel : kPersonnelsAttendus) {
      attendu.push_back("Creer [" + std::string(personnel.Nom) + "] []");
      // With no row to name, the manager is expected to go on to the next person without asking
      // for a function: 5 calls instead of 9.
      if (sansLigne) continue;
      // The service sets no origin, so finding the row by its origin shows that the manager added
      // it.
      const uint32_t numero = PersonnelAttenduDOrigine(personnels, personnel.Origine);
      ASSERT_NE(numero, 0u) << personnel.Nom;
      EXPECT_EQ(personnels.Donnees(numero).Nom, personnel.Nom);
      if (*personnel.Fonction != '\0')
        attendu.push_back("ModifierFonction " + std::to_string(numero) + " " +
                          std::to_string(fonctions.FonctionDeNom(personnel.Fonction)));
    }
    EXPECT_EQ(service->Appels, attendu);
    EXPECT_EQ(personnels.NombreArticles(), sansLigne ? 0 : 5);
  }
}

// A staff-function service that records the rows it is given.
class TServiceFonctionPersonnelEssai : public TObjetInterfacable,
                                       public TServiceFonctionPersonnelNonApplicable {
  CALVANE_CLASSE(TServiceFonctionPersonnelEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceFonctionPersonnel)

 public:
  explicit TServiceFonctionPersonnelEssai(TXiFonctionPersonnel& AFonctions)
      : FFonctions(AFonctions) {}
  // Unlike the teacher-function service, this one receives a whole row as a model, so the recorded
  // text can show that origin and kind were filled in before the call.
  void CreerSurModele(TypeFonctionPersonnel& AFonction, uint32_t& ANumeroCree) override {
    Appels.push_back(AFonction.Nom + " " + std::to_string(int(AFonction.OrigineCreation)) + " " +
                     std::to_string(int(AFonction.GenreFonction)));
    ANumeroCree = SansLigne ? 4242 : FFonctions.Creer(AFonction);
  }
  std::vector<std::string> Appels;
  bool SansLigne = false;

 private:
  TXiFonctionPersonnel& FFonctions;
};

// With the base's staff-function service, the five predefined functions are
// asked of it from rows holding their origin, name and kind, and protected;
// a user's "CPE" is adopted without asking; an answer naming no row is not
// protected nor kept.
TEST(PersonnelsStockes, FonctionsParLeServiceDeLaBase) {
  for (const bool sansLigne : {false, true}) {
    SCOPED_TRACE(sansLigne);
    TBaseEtImage image = ImagePersonnels({24, 0, 0, 0});
    auto& fonctions = image.Base->Table<TXiFonctionPersonnel>();
    TypeFonctionPersonnel cpe = fonctions.NouvelArticle();
    cpe.Nom = "CPE";
    const uint32_t numeroCPE = fonctions.Creer(cpe);
    essai::TServicesBaseEssai services(*image.Base);
    const auto service = Creer<TServiceFonctionPersonnelEssai>(fonctions);
    service->SansLigne = sansLigne;
    services.Ajouter<IServiceFonctionPersonnel>(service);
    TGestionnaireArticlesInitiauxFonctionPersonnel gestionnaire(fonctions, image.Base.get());
    gestionnaire.CreerArticlesSysteme(false);
    EXPECT_EQ(service->Appels.size(), 4u);
    // Searching backwards from position 0 tests whether the text begins with "CPE ", so no
    // recorded call may be for that name.
    for (const std::string& appel : service->Appels)
      EXPECT_EQ(appel.rfind("CPE ", 0), std::string::npos);
    EXPECT_EQ(fonctions.NombreArticles(), sansLigne ? 1 : 5);
    // The journal counts rows that exist: the 4 answers of 4242 add nothing to it, although the 4
    // calls were made.
    EXPECT_EQ(gestionnaire.Journal().size(), sansLigne ? 0u : 4u);
    EXPECT_FALSE(fonctions.ArticleModifiable(numeroCPE));
    const uint32_t proviseur = fonctions.FonctionDeNom("Proviseur");
    EXPECT_EQ(proviseur != 0, !sansLigne);
    if (proviseur != 0) {
      EXPECT_EQ(fonctions.Donnees(proviseur).GenreFonction, FP_Direction);
      EXPECT_FALSE(fonctions.ArticleModifiable(proviseur));
    }
  }
}

}  // namespace
}  // namespace calvane
