/*
 * Checks class councils, the people called to them, and the calls to the school office with their
 * events. It first checks which versions have these tables, then what storing a council does to
 * its course, then how a stored kind decides where the person or event is looked up. The people
 * tests fill the base through TPersonnesConvoquees before reading a block, since idents are
 * resolved during the read. Councils under test are created through the storage object and not
 * through the table, because the effect on the course is expected there. Bad references are
 * expected to leave a row with number 0, along with an error where one is due.
 */
#include <gtest/gtest.h>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/tests/OctetsEssai.h"
#include "schooldata/contacts/TableMrv_Authentifiant.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/eleves/TableMrv_RegimeSortie.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/InstanciateursTablesMrv.h"
#include "storage/tables/viescolaire/RuzTableMrv_ConseilDeClasse.h"
#include "storage/tables/viescolaire/RuzTableMrv_ConvocationVieScolaire.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

using essai::Messages;
using essai::TBaseEtImage;

// Installs the four tables used below. The default version suits the council tests; the others
// pass 22 or 23.
TBaseEtImage ImageConseils(const TypeVersion& AVersion = {24, 0, 5, 0}) {
  return TBaseEtImage(
      AVersion, PQS_CALVANE,
      {InstanciateurTableMrv("CONSEILDECLASSE"), InstanciateurTableMrv("CONVOCATIONCONSEIL"),
       InstanciateurTableMrv("CONVOCATIONVIESCOLAIRE"),
       InstanciateurTableMrv("CONVOCATIONVIESCOLAIREEVENEMENT")});
}

struct TCasPresenceConseils {
  const char* Nom;
  const char* Table;
  uint8_t Produit;
  TypeVersion Version;
  bool Presente;
};

// Carries no state; it gives the parameterised cases a name to run under.
class PresenceTablesConseils : public testing::TestWithParam<TCasPresenceConseils> {};

TEST_P(PresenceTablesConseils, SelonProduitEtVersion) {
  const TCasPresenceConseils& cas = GetParam();
  // Takes the complete list of tables rather than the short one of ImageConseils, so a table
  // missing from that list fails the test too.
  TBaseEtImage image(cas.Version, cas.Produit, InstanciateursTablesMrv());
  EXPECT_EQ(image.Ruz->GetRuzDonneeParNom(cas.Table) != nullptr, cas.Presente);
}

// Most cases come in pairs around the first version: councils at 20 for PQS_MORVEX, people called
// at 20 for PQS_CALVANE, calls to the school office at 22 for PQS_CALVANE and their events at 22
// for PQS_ZAV.
INSTANTIATE_TEST_SUITE_P(
    Cas, PresenceTablesConseils,
    testing::Values(
        TCasPresenceConseils{
            "ConseilMorvex19", "CONSEILDECLASSE", PQS_MORVEX, {19, 9, 0, 0}, false},
        TCasPresenceConseils{"ConseilMorvex20", "CONSEILDECLASSE", PQS_MORVEX, {20, 0, 0, 0}, true},
        TCasPresenceConseils{
            "ConvoqueCalvane19", "CONVOCATIONCONSEIL", PQS_CALVANE, {19, 0, 0, 0}, false},
        TCasPresenceConseils{
            "ConvoqueCalvane20", "CONVOCATIONCONSEIL", PQS_CALVANE, {20, 0, 0, 0}, true},
        TCasPresenceConseils{"ConseilZav3", "CONSEILDECLASSE", PQS_ZAV, {3, 0, 0, 0}, true},
        TCasPresenceConseils{
            "VieScolaireCalvane21", "CONVOCATIONVIESCOLAIRE", PQS_CALVANE, {21, 9, 9, 9}, false},
        TCasPresenceConseils{
            "VieScolaireCalvane22", "CONVOCATIONVIESCOLAIRE", PQS_CALVANE, {22, 0, 0, 0}, true},
        TCasPresenceConseils{
            "EvenementZav21", "CONVOCATIONVIESCOLAIREEVENEMENT", PQS_ZAV, {21, 0, 0, 0}, false},
        TCasPresenceConseils{
            "EvenementZav22", "CONVOCATIONVIESCOLAIREEVENEMENT", PQS_ZAV, {22, 0, 0, 0}, true}),
    [](const testing::TestParamInfo<TCasPresenceConseils>& AInfo) { return AInfo.param.Nom; });

// One course, Ident 201, at number 1.
uint32_t CoursDEssai(TBaseEtImage& AImage, bool ADansDomaine, bool AEstExtrait) {
  // The rows that a course refers to are put in place before the course is created.
  AImage.Base->RemplirReferencesCours();
  TXiCours& cours = *AImage.Base->Cours;
  // Idents follow the last one used, so 200 here gives the new course 201.
  cours.SetDernierIdent(200);
  TypeCours article = cours.NouvelArticle();
  article.DansDomaine = ADansDomaine;
  article.EstExtrait = AEstExtrait;
  return cours.Creer(article);
}

// State of the course before the council is created.
struct TCasCoursDuConseil {
  const char* Nom;
  bool DansDomaine;
  bool EstExtrait;
};

class CoursDuConseilCree : public testing::TestWithParam<TCasCoursDuConseil> {};

// Whatever the course held, a created council leaves it in the timetable and
// not extracted; a modification of the council leaves it alone.
TEST_P(CoursDuConseilCree, RentreDansLeDomaine) {
  const TCasCoursDuConseil& cas = GetParam();
  TBaseEtImage image = ImageConseils();
  const uint32_t cours = CoursDEssai(image, cas.DansDomaine, cas.EstExtrait);
  auto* ruz = dynamic_cast<TRuzConseilDeClasse*>(image.Ruz->GetRuzDonneeParNom("CONSEILDECLASSE"));
  // The reader must be exactly of a type that converts to TRuzConseilDeClasse, otherwise the cast
  // gives null and the calls below cannot be made.
  ASSERT_NE(ruz, nullptr);
  TypeConseilDeClasse conseil;
  // The council points to its course by number, not by ident 201.
  conseil.NumeroCours = cours;
  // Goes through the storage object: this is the call expected to bring the course into the
  // timetable.
  const uint32_t numero = ruz->Creer(&conseil);
  EXPECT_TRUE(image.Base->Cours->Donnees(cours).DansDomaine);
  EXPECT_FALSE(image.Base->Cours->Donnees(cours).EstExtrait);

  // Puts the course in the opposite state, out of the timetable and extracted, so that the next
  // call would show if it touched the course again.
  TypeCours sorti = image.Base->Cours->Donnees(cours);
  sorti.DansDomaine = false;
  sorti.EstExtrait = true;
  image.Base->Cours->Modifier(cours, sorti);
  // Starts from the stored row so that the colour is the one field changed by the modification.
  conseil = image.Base->Table<TXiConseilDeClasse>().Donnees(numero);
  conseil.CouleurConseil = 0x123456;
  ruz->Modifier(numero, &conseil);
  // Still out and still extracted, hence the creation alone acts on the course.
  EXPECT_FALSE(image.Base->Cours->Donnees(cours).DansDomaine);
  EXPECT_TRUE(image.Base->Cours->Donnees(cours).EstExtrait);
}

// The first two cases each have one flag to correct; the third is already as wanted and must stay
// so.
INSTANTIATE_TEST_SUITE_P(Cas, CoursDuConseilCree,
                         testing::Values(TCasCoursDuConseil{"HorsDomaine", false, false},
                                         TCasCoursDuConseil{"Extrait", true, true},
                                         TCasCoursDuConseil{"DejaPlace", true, false}),
                         [](const testing::TestParamInfo<TCasCoursDuConseil>& AInfo) {
                           return AInfo.param.Nom;
                         });

TEST(ConseilsStockes, ConseilSansCoursNeTouchePasAuxCours) {
  TBaseEtImage image = ImageConseils();
  const uint32_t cours = CoursDEssai(image, false, false);
  auto* ruz = dynamic_cast<TRuzConseilDeClasse*>(image.Ruz->GetRuzDonneeParNom("CONSEILDECLASSE"));
  TypeConseilDeClasse conseil;
  // CoursDEssai creates a single course, so this number, five further on, refers to none. The
  // creation must cope with it and leave the existing course as it was.
  conseil.NumeroCours = cours + 5;
  ruz->Creer(&conseil);
  EXPECT_FALSE(image.Base->Cours->Donnees(cours).DansDomaine);
}

// A council Ident 31, a pupil Ident 41 and a staff member Ident 51.
struct TPersonnesConvoquees {
  uint32_t Conseil = 0;
  uint32_t Eleve = 0;
  uint32_t Personnel = 0;

  // Fills the image on construction and keeps the numbers received. The account and the exit
  // regime come before the pupil and the staff member, which need them.
  explicit TPersonnesConvoquees(TBaseEtImage& AImage) {
    auto& conseils = AImage.Base->Table<TXiConseilDeClasse>();
    // The council's session and course do not matter here: the row goes in without them.
    TypeConseilDeClasse conseil = conseils.NouvelArticle();
    // The council's ident is set by hand, whereas the pupil and the staff member get theirs from
    // the last ident: 40 gives 41 and 50 gives 51.
    conseil.Ident = 31;
    Conseil = conseils.TCustomXi::Creer(&conseil);
    auto& comptes = AImage.Base->Table<TXiAuthentifiant>();
    TypeAuthentifiant compte = comptes.NouvelArticle();
    compte.Login.Creer("convoque");
    const uint32_t numeroCompte = comptes.Creer(compte);
    auto& regimes = AImage.Base->Table<TXiRegimeSortie>();
    // The table is told which row is its empty regime before any pupil is created.
    regimes.RegimeSortieVide = regimes.Creer(TypeRegimeSortie{0, "", ""});
    auto& eleves = AImage.Base->Table<TXiEleve>();
    eleves.SetDernierIdent(40);
    TypeEleve eleve = eleves.NouvelArticle();
    // One account is enough for both fields, and the staff member shares it as well; these tests
    // do not look at accounts.
    eleve.NumeroAuthentifiant = numeroCompte;
    eleve.NumeroAuthentifiantENT = numeroCompte;
    Eleve = eleves.Creer(eleve);
    auto& personnels = AImage.Base->Table<TXiPersonnel>();
    personnels.SetDernierIdent(50);
    TypePersonnel personnel = personnels.NouvelArticle();
    personnel.NumeroAuthentifiant = numeroCompte;
    personnel.NumeroAuthentifiantENT = numeroCompte;
    Personnel = personnels.Creer(personnel);
  }
};

// Marker, ident, council, kind on one byte, ident of the person, mandatory flag on one byte. The
// kind tells in which table the ident is to be found.
Octets LigneConvocationConseil(int32_t AIdent, int32_t AConseil, uint8_t AGenre, int32_t AConvoque,
                               uint8_t AObligatoire) {
  return Octets{'A', 'r', 'T', 'i'} + Entier(AIdent) + Entier(AConseil) + Octets{AGenre} +
         Entier(AConvoque) + Octets{AObligatoire};
}

// A kind this program does not know keeps its value and no person, silently;
// the rows are written back as they were read.
TEST(ConseilsStockes, ConvocationsConseilOctetParOctet) {
  // Last ident 62 and three rows: pupil 41, staff member 51, then kind 7 with no person.
  const Octets bloc = Entier(62) + Entier(3) + LigneConvocationConseil(60, 31, GCC_Eleve, 41, 1) +
                      LigneConvocationConseil(61, 31, GCC_AutrePersonnel, 51, 0) +
                      LigneConvocationConseil(62, 31, 7, 0, 0);
  TBaseEtImage image = ImageConseils();
  // Must be built before LireBloc, otherwise idents 31, 41 and 51 would have nothing to resolve
  // to.
  const TPersonnesConvoquees personnes(image);
  const TRef<IErreur> erreur = image.LireBloc("CONVOCATIONCONSEIL", std::string(Vue(bloc)));
  EXPECT_FALSE(erreur) << Messages(erreur);
  auto& table = image.Base->Table<TXiConvocationConseil>();
  ASSERT_EQ(table.NombreArticles(), 3u);
  // Rows are copied in the order of the list, and the checks below expect it to be the order of
  // the block.
  std::vector<TypeConvocationConseil> lues;
  for (uint32_t numero : table.ListeNumeros()) lues.push_back(table.Donnees(numero));
  EXPECT_EQ(lues[0].NumeroConseil, personnes.Conseil);
  EXPECT_EQ(lues[0].NumeroConvoque, personnes.Eleve);
  EXPECT_TRUE(lues[0].EstObligatoire);
  EXPECT_EQ(lues[1].NumeroConvoque, personnes.Personnel);
  // Compared as an int because 7 is a kind the program does not know; the raw value has to survive
  // for the row to be written back unchanged.
  EXPECT_EQ(static_cast<int>(lues[2].GenreConvoque), 7);
  EXPECT_EQ(lues[2].NumeroConvoque, 0u);
  const std::string ecrit = image.EcrireBloc("CONVOCATIONCONSEIL");
  EXPECT_EQ(Octets(ecrit.begin(), ecrit.end()), bloc);
}

// Marker, ident, pupil, a zero integer, kind, ident of the author, eight zero bytes, comment, and
// a final byte at 1.
Octets LigneConvocationVS(int32_t AIdent, int32_t AEleve, uint8_t AGenre, int32_t AIndividu,
                          std::string_view ACommentaire) {
  return Octets{'A', 'r', 'T', 'i'} + Entier(AIdent) + Entier(AEleve) + Entier(0) + Octets{AGenre} +
         Entier(AIndividu) + Octets(8, 0) + Chaine(ACommentaire) + Octets{1};
}

// One author to resolve: the kind and ident stored, then what the row and the messages must show.
struct TCasAuteurConvocationVS {
  const char* Nom;
  uint8_t Genre;
  int32_t Individu;
  bool Personnel;      // the row gets the staff member
  const char* Erreur;  // null: no error
};

class AuteurConvocationVS : public testing::TestWithParam<TCasAuteurConvocationVS> {};

TEST_P(AuteurConvocationVS, SelonLeGenre) {
  const TCasAuteurConvocationVS& cas = GetParam();
  // The first PQS_CALVANE version listed above as having this table.
  TBaseEtImage image = ImageConseils({22, 0, 0, 0});
  const TPersonnesConvoquees personnes(image);
  const Octets bloc =
      Entier(9) + Entier(1) + LigneConvocationVS(9, 41, cas.Genre, cas.Individu, "vu");
  const TRef<IErreur> erreur = image.LireBloc("CONVOCATIONVIESCOLAIRE", std::string(Vue(bloc)));
  auto& table = image.Base->Table<TXiConvocationVieScolaire>();
  ASSERT_EQ(table.NombreArticles(), 1u);
  const TypeConvocationVieScolaire lue = table.Donnees(table.ListeNumeros().GetVal(0));
  // The pupil, comment and kind are checked in all cases: trouble with the author must not cost
  // the rest of the row.
  EXPECT_EQ(lue.NumeroEleve, personnes.Eleve);
  EXPECT_EQ(lue.Commentaire, "vu");
  EXPECT_EQ(static_cast<int>(lue.GenreIndividu), cas.Genre);
  // An author that is not a known staff member gives 0, whether or not an error comes with it.
  EXPECT_EQ(lue.NumeroIndividu, cas.Personnel ? personnes.Personnel : 0u);
  if (!cas.Erreur) {
    EXPECT_FALSE(erreur) << Messages(erreur);
  } else {
    // Looks for the text anywhere in the messages, so they may hold more than what the case names.
    EXPECT_NE(Messages(erreur).find(cas.Erreur), std::string::npos) << Messages(erreur);
  }
}

// The administration has no table, so ident 0 passes and ident 3 is reported. Staff ident 52 is
// unknown, as the only one created is 51. Kind 6 is out of range, and the valid ident 51 beside it
// does not give the row an author.
INSTANTIATE_TEST_SUITE_P(
    Cas, AuteurConvocationVS,
    testing::Values(
        TCasAuteurConvocationVS{"AdministrationSansIdent", GIA_Administratif, 0, false, nullptr},
        TCasAuteurConvocationVS{"AdministrationAvecIdent", GIA_Administratif, 3, false,
                                "Table inexistante"},
        TCasAuteurConvocationVS{"Personnel", GIA_Personnel, 51, true, nullptr},
        TCasAuteurConvocationVS{"PersonnelInconnu", GIA_Personnel, 52, false,
                                "Article inexistant TXiPersonnel"},
        TCasAuteurConvocationVS{"GenreHorsBornes", 6, 51, false,
                                "Erreur conversion déserialisation TXiConvocationVieScolaire "
                                "(Ressource inexistante)"}),
    [](const testing::TestParamInfo<TCasAuteurConvocationVS>& AInfo) { return AInfo.param.Nom; });

// An event kind and the message it must produce; there is no case without an error.
struct TCasEvenementVS {
  const char* Nom;
  uint8_t Genre;
  const char* Erreur;
};

class EvenementConvocationVS : public testing::TestWithParam<TCasEvenementVS> {};

// A behaviour has no table: it always reports, like a kind out of range.
TEST_P(EvenementConvocationVS, SansTableToujoursEnErreur) {
  const TCasEvenementVS& cas = GetParam();
  TBaseEtImage image = ImageConseils({23, 0, 0, 0});
  auto& convocations = image.Base->Table<TXiConvocationVieScolaire>();
  convocations.SetDernierIdent(70);
  // Its pupil does not matter here: written without the checks of its references.
  TypeConvocationVieScolaire convocation = convocations.NouvelArticle();
  // The event row below refers to this ident, 71, and must get number 1 from it.
  convocation.Ident = 71;
  convocations.TCustomXi::Creer(&convocation);
  // Last ident 80 and one row: marker, ident 80, convocation 71, kind on one byte, then ident 5 of
  // the thing that caused the call.
  const Octets bloc = Entier(80) + Entier(1) + Octets{'A', 'r', 'T', 'i'} + Entier(80) +
                      Entier(71) + Octets{cas.Genre} + Entier(5);
  const TRef<IErreur> erreur =
      image.LireBloc("CONVOCATIONVIESCOLAIREEVENEMENT", std::string(Vue(bloc)));
  EXPECT_NE(Messages(erreur).find(cas.Erreur), std::string::npos) << Messages(erreur);
  auto& table = image.Base->Table<TXiConvocationVieScolaireEvenement>();
  ASSERT_EQ(table.NombreArticles(), 1u);
  const TypeConvocationVieScolaireEvenement lu = table.Donnees(table.ListeNumeros().GetVal(0));
  // The link to the convocation and the raw kind are kept although an error is reported; only the
  // number of the cause stays at 0.
  EXPECT_EQ(lu.NumeroConvocationVS, 1u);
  EXPECT_EQ(lu.NumeroGenreVS, 0u);
  EXPECT_EQ(static_cast<int>(lu.GenreConvocationVS), cas.Genre);
}

// The two fives are unrelated: "IDENT = 5" quotes the ident stored in the row, while the second
// case uses 5 as its kind.
INSTANTIATE_TEST_SUITE_P(
    Cas, EvenementConvocationVS,
    testing::Values(TCasEvenementVS{"Comportement", CVS_Comportement,
                                    "Table inexistante - IDENT = 5"},
                    TCasEvenementVS{"HorsBornes", 5,
                                    "La convocation à la Vie Scolaire est d'un genre inexistant"}),
    [](const testing::TestParamInfo<TCasEvenementVS>& AInfo) { return AInfo.param.Nom; });

}  // namespace
}  // namespace calvane
