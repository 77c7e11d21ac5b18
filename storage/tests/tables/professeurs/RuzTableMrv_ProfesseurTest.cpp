/*
 * Exercises the PROFESSEUR table: the reader chosen for a version, the conversion of old rows, and
 * the two fixed teachers that a base must hold. Old rows carry data now kept elsewhere, so the
 * converter creates the town of birth and leaves the discipline and school-life establishment to
 * post-read actions, prepared with Init before the conversion and run with DoExecuter once the row
 * number is known. The same work is tried without services, where it ends in a journal or on the
 * tables, and with recording services registered on the base. The fixed teachers come from
 * TGestionnaireArticlesInitiauxProfesseur, which may also use a users base registered for the
 * whole process, so the fixture adds and removes it around each test.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "foundation/objet/DictionnaireExtensions.h"
#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/utilisateurs/BaseXiUTI.h"
#include "foundation/utilisateurs/XiUtilisateurs.h"
#include "schooldata/contacts/ServiceVille.h"
#include "schooldata/contacts/TableMrv_Authentifiant.h"
#include "schooldata/contacts/TableMrv_Ville.h"
#include "schooldata/etablissements/TableMrv_Etablissement.h"
#include "schooldata/matieres/TableMrv_Discipline.h"
#include "schooldata/professeurs/ServiceMrv_Professeur.h"
#include "schooldata/professeurs/ServiceRelationProfesseurEtablissementVS.h"
#include "schooldata/professeurs/TableMrv_ContraintesProfesseur.h"
#include "schooldata/professeurs/TableMrv_RelationProfesseurDiscipline.h"
#include "schooldata/professeurs/TableMrv_RelationProfesseurEtablissementVS.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/professeurs/RuzTableMrv_Professeur.h"
#include "storage/tests/BaseMrvEssai.h"
#include "storage/tests/ServicesBaseEssai.h"

namespace calvane {
namespace {

using essai::TBaseEtImage;

// Only PROFESSEUR is given a reader; the other tables used by the tests are filled directly in the
// base.
TBaseEtImage ImageProfesseurs(const TypeVersion& AVersion, uint8_t AProduit = PQS_CALVANE) {
  return TBaseEtImage(AVersion, AProduit, {InstanciateurTableMrv("PROFESSEUR")});
}

// One product and version with the reader class expected for it.
struct TCasLecteurProfesseur {
  // Ends the name of the generated test, so it must be unique and a valid googletest name.
  const char* Nom;
  uint8_t Produit;
  TypeVersion Version;
  const char* Classe;  // empty: no stored table
};

class LecteursProfesseurs : public testing::TestWithParam<TCasLecteurProfesseur> {};

TEST_P(LecteursProfesseurs, SelonProduitEtVersion) {
  const TCasLecteurProfesseur& cas = GetParam();
  TBaseEtImage image = ImageProfesseurs(cas.Version, cas.Produit);
  TCustomRuzDonnee* table = image.Ruz->GetRuzDonneeParNom("PROFESSEUR");
  // A missing table becomes an empty string, which makes a single comparison enough for both
  // outcomes.
  EXPECT_EQ(table ? std::string(table->Classe().Nom) : std::string(), cas.Classe);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, LecteursProfesseurs,
    testing::Values(
        TCasLecteurProfesseur{"Morvex19", PQS_MORVEX, {19, 0, 0, 0}, ""},
        TCasLecteurProfesseur{"Morvex20", PQS_MORVEX, {20, 0, 0, 0}, "TRuzProfesseurAvant21"},
        TCasLecteurProfesseur{"Zav10", PQS_ZAV, {10, 0, 0, 0}, "TRuzProfesseurAvant21"},
        TCasLecteurProfesseur{"Calvane21", PQS_CALVANE, {21, 5, 0, 0}, "TRuzProfesseurAvant22"},
        TCasLecteurProfesseur{"Calvane22", PQS_CALVANE, {22, 0, 0, 0}, "TRuzProfesseurAvant23"},
        TCasLecteurProfesseur{"Calvane23", PQS_CALVANE, {23, 9, 9, 9}, "TRuzProfesseurAvant2400"},
        TCasLecteurProfesseur{"Calvane24", PQS_CALVANE, {24, 0, 0, 0}, "TRuzProfesseur"}),
    [](const testing::TestParamInfo<TCasLecteurProfesseur>& AInfo) { return AInfo.param.Nom; });

// The older forms carry no origin: the name tells it, in the language of the
// installation, ignoring the case of ASCII letters only.
struct TCasOrigineProfesseur {
  const char* Nom;
  // Selects the wording to look for: the cases pair 0 with the French text, 6 with the English
  // one, 5 with the German, 1 with the Italian and 4 with the Dutch.
  uint8_t Pays;
  TypeOrigineCreationProfesseur Origine;
};

// Spaces, tabs and line ends around the name are ignored, and a name made only of them counts as
// empty. The rest must match as a whole, so the added "bis" gives a user's teacher. "DéSIGNé"
// matches because its accented letters are already lower case; "dÉsigné" does not, since É is not
// folded. The French text under 6 is an ordinary name.
TEST(ProfesseursStockes, OrigineDepuisLeNom) {
  const TCasOrigineProfesseur cas[] = {
      {" - non encore désigné - ", 0, OCPr_Pre_NonDesigne},
      {"- NON ENCORE DéSIGNé -", 0, OCPr_Pre_NonDesigne},
      {"- Non encore dÉsigné -", 0, OCPr_Utilisateur},
      {"- Non encore désigné -", 6, OCPr_Utilisateur},
      {"\t- not yet ASSIGNED -\r\n", 6, OCPr_Pre_NonDesigne},
      {"- Noch nicht bezeichnet -", 5, OCPr_Pre_NonDesigne},
      {"- Non ancora assegnato -", 1, OCPr_Pre_NonDesigne},
      {"- Nog niet aangeduid -", 4, OCPr_Pre_NonDesigne},
      {"- Non encore désigné - bis", 0, OCPr_Utilisateur},
      {"", 0, OCPr_Vide},
      {" \t ", 6, OCPr_Vide},
      {"Dupont", 0, OCPr_Utilisateur},
  };
  for (const auto& c : cas)
    EXPECT_EQ(OrigineProfesseurDepuisNom(c.Nom, c.Pays), c.Origine) << c.Nom << ' ' << int(c.Pays);
}

// The same stored name is converted under two settings; only the country changes the origin.
TEST(ProfesseursStockes, LecteurAncienDonneLOrigineSelonLePays) {
  TBaseEtImage image = ImageProfesseurs({20, 0, 0, 0});
  auto* table = dynamic_cast<TRuzProfesseurAvant21*>(image.Ruz->GetRuzDonneeParNom("PROFESSEUR"));
  ASSERT_NE(table, nullptr);
  TypeRuzProfesseurAvant21 ruz;
  ruz.Nom = "- not yet assigned -";
  for (const auto& [pays, origine] :
       {std::pair{uint8_t{0}, OCPr_Utilisateur}, std::pair{uint8_t{6}, OCPr_Pre_NonDesigne}}) {
    // The setting is global, and the converter picks it up without being given it as an argument.
    DefinirPaysDistribution(pays);
    TypeProfesseur article;
    TRef<IErreur> erreur;
    table->ConvertirDepuisRuz(ruz, article, TRuzXiMrv::kModeLecture, erreur);
    EXPECT_EQ(article.OrigineCreation, origine) << int(pays);
  }
  // Puts the global setting back for the tests that follow. The loop uses EXPECT and not ASSERT,
  // so a failed comparison does not skip this line.
  ReinitialiserPaysDistribution();
}

// An unknown town of birth is made once; the next teacher of that town finds it.
TEST(ProfesseursStockes, VilleDeNaissanceCreeeUneFois) {
  TBaseEtImage image = ImageProfesseurs({20, 0, 0, 0});
  auto* table = dynamic_cast<TRuzProfesseurAvant21*>(image.Ruz->GetRuzDonneeParNom("PROFESSEUR"));
  ASSERT_NE(table, nullptr);
  auto& villes = image.Base->Table<TXiVille>();
  // Counted beforehand because the table may already hold towns; only the difference of one
  // matters.
  const int32_t villesAvant = villes.NombreArticles();
  TypeRuzProfesseurAvant21 ruz;
  ruz.Nom = "Martin";
  ruz.LieuNaissance = "Plouzane";
  TypeProfesseur premier;
  TypeProfesseur second;
  TypeProfesseur sansLieu;
  TRef<IErreur> erreur;
  table->ConvertirDepuisRuz(ruz, premier, TRuzXiMrv::kModeLecture, erreur);
  table->ConvertirDepuisRuz(ruz, second, TRuzXiMrv::kModeLecture, erreur);
  // Reusing the row with an empty place checks that no nameless town is made and that the previous
  // one does not stick.
  ruz.LieuNaissance.clear();
  table->ConvertirDepuisRuz(ruz, sansLieu, TRuzXiMrv::kModeLecture, erreur);
  ASSERT_NE(premier.NumeroVilleNaissance, 0u);
  EXPECT_EQ(villes.Donnees(premier.NumeroVilleNaissance).Libelle, "Plouzane");
  // Same number for both teachers: the second conversion finds "Plouzane" by its name instead of
  // adding a row.
  EXPECT_EQ(second.NumeroVilleNaissance, premier.NumeroVilleNaissance);
  EXPECT_EQ(sansLieu.NumeroVilleNaissance, 0u);
  EXPECT_EQ(villes.NombreArticles(), villesAvant + 1);
}

// Which relations the older forms rebuild: the discipline below 24, the
// school-life establishment below 22; a zero Ident makes nothing.
struct TCasRelationsProfesseur {
  // Ends the name of the generated test, so it must be unique.
  const char* Nom;
  TypeVersion Version;
  // Whether the row's discipline must be turned into a relation; true in each of the cases below.
  bool Discipline;
  // Whether the establishment must become a relation as well; true for 20 and 21 only.
  bool EtablissementVS;
};

class RelationsProfesseurs : public testing::TestWithParam<TCasRelationsProfesseur> {};

// Plays the part of the block reader for a single row of the old form R: prepare the actions,
// convert, then run the actions with the row number. ANumero is by default 7, a number that is
// only recorded when the tables are not touched; a test that expects relation rows passes the
// number of a real teacher. Only errors from the actions reach AErreur.
template <class R>
void LireProfesseurAncien(TBaseEtImage& AImage, uint32_t AIdentDiscipline,
                          uint32_t AIdentEtablissement, TRef<IErreur>& AErreur,
                          uint32_t ANumero = 7) {
  auto* table = dynamic_cast<R*>(AImage.Ruz->GetRuzDonneeParNom("PROFESSEUR"));
  // A wrong R gives null here; the assertion then leaves this helper, not the test that called it.
  ASSERT_NE(table, nullptr);
  typename R::TypeRuzX ruz;
  ruz.Nom = "Leroy";
  ruz.IdentDiscipline = AIdentDiscipline;
  // The old service quota becomes the hours of the discipline relation: 0.75 is looked for again
  // in the journal and in the relation row.
  ruz.QuotiteService = TypeDuree(0.75);
  // The field does not exist in each old form; the requires expression drops the assignment at
  // compile time for those without it, and AIdentEtablissement is then ignored.
  if constexpr (requires { ruz.IdentEtablissementVS; })
    ruz.IdentEtablissementVS = AIdentEtablissement;
  // Init must come before the conversion, which hands the actions the Idents they will use. The
  // casts give both pointers a common type so that one loop can hold them, and an action may be
  // null in a form that has nothing to rebuild.
  for (auto* action : {static_cast<TActionPostLectureArticle*>(table->ActionDiscipline),
                       static_cast<TActionPostLectureArticle*>(table->ActionEtablissementVS)})
    if (action) action->Init();
  TypeProfesseur article;
  // Kept apart from AErreur and not passed on: the bare row may lack other references that are not
  // the subject here.
  TRef<IErreur> conversion;
  table->ConvertirDepuisRuz(ruz, article, TRuzXiMrv::kModeLecture, conversion);
  // The row would be number ANumero.
  for (auto* action : {static_cast<TActionPostLectureArticle*>(table->ActionDiscipline),
                       static_cast<TActionPostLectureArticle*>(table->ActionEtablissementVS)})
    if (action) action->DoExecuter(ANumero, AErreur);
}

TEST_P(RelationsProfesseurs, SelonLaVersion) {
  const TCasRelationsProfesseur& cas = GetParam();
  TBaseEtImage image = ImageProfesseurs(cas.Version);
  // This first image serves to learn the numbers that the two rows receive. Each image used for
  // reading below creates the same rows in the same kind of base, so the numbers agree.
  TypeDiscipline discipline;
  discipline.Ident = 600;
  discipline.Nom = "Maths";
  const uint32_t numeroDiscipline =
      image.Base->Table<TXiDiscipline>().TCustomXi::Creer(&discipline);
  TypeEtablissement etablissement;
  etablissement.Ident = 700;
  etablissement.Nom = "Lycee";
  const uint32_t numeroEtablissement =
      image.Base->Table<TXiEtablissement>().TCustomXi::Creer(&etablissement);
  // 0 stands for a row without relations and must leave the journal empty; 600 is the Ident of the
  // discipline just described.
  for (uint32_t identDiscipline : {0u, 600u}) {
    TBaseEtImage lecture = ImageProfesseurs(cas.Version);
    lecture.Base->Table<TXiDiscipline>().TCustomXi::Creer(&discipline);
    lecture.Base->Table<TXiEtablissement>().TCustomXi::Creer(&etablissement);
    TRef<IErreur> erreur;
    // Both Idents are empty together or set together: 0 with 0, or 600 with 700.
    const uint32_t identEtablissement = identDiscipline == 0 ? 0 : 700;
    TCustomRuzDonnee* table = lecture.Ruz->GetRuzDonneeParNom("PROFESSEUR");
    // The form is known only at run time while R is a template argument, so the casts choose the
    // instantiation that fits the version.
    if (dynamic_cast<TRuzProfesseurAvant21*>(table))
      LireProfesseurAncien<TRuzProfesseurAvant21>(lecture, identDiscipline, identEtablissement,
                                                  erreur);
    else if (dynamic_cast<TRuzProfesseurAvant22*>(table))
      LireProfesseurAncien<TRuzProfesseurAvant22>(lecture, identDiscipline, identEtablissement,
                                                  erreur);
    else if (dynamic_cast<TRuzProfesseurAvant23*>(table))
      LireProfesseurAncien<TRuzProfesseurAvant23>(lecture, identDiscipline, identEtablissement,
                                                  erreur);
    else
      LireProfesseurAncien<TRuzProfesseurAvant2400>(lecture, identDiscipline, identEtablissement,
                                                    erreur);
    EXPECT_FALSE(erreur) << essai::Messages(erreur);
    std::vector<std::string> attendu;
    if (identDiscipline != 0) {
      // std::to_string writes six decimals, so the entry reads "AjouterDiscipline 7 n 0.750000", n
      // being the number of the discipline. The order counts too: the discipline comes before the
      // establishment.
      if (cas.Discipline)
        attendu.push_back("AjouterDiscipline 7 " + std::to_string(numeroDiscipline) + " " +
                          std::to_string(0.75));
      if (cas.EtablissementVS)
        attendu.push_back("CreerRelationProfesseurEtablissementVS 7 " +
                          std::to_string(numeroEtablissement));
    }
    std::vector<std::string> journal;
    // No service is registered on this base, so the calls asked for are read from the journal of
    // the reader's own Services(), reached through the concrete class.
    if (auto* t = dynamic_cast<TRuzProfesseurAvant21*>(table)) journal = t->Services().Journal();
    if (auto* t = dynamic_cast<TRuzProfesseurAvant22*>(table)) journal = t->Services().Journal();
    if (auto* t = dynamic_cast<TRuzProfesseurAvant23*>(table)) journal = t->Services().Journal();
    if (auto* t = dynamic_cast<TRuzProfesseurAvant2400*>(table)) journal = t->Services().Journal();
    EXPECT_EQ(journal, attendu) << identDiscipline;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cas, RelationsProfesseurs,
    testing::Values(TCasRelationsProfesseur{"Base20", {20, 0, 0, 0}, true, true},
                    TCasRelationsProfesseur{"Base21", {21, 0, 0, 0}, true, true},
                    TCasRelationsProfesseur{"Base22", {22, 0, 0, 0}, true, false},
                    TCasRelationsProfesseur{"Base23", {23, 0, 0, 0}, true, false}),
    [](const testing::TestParamInfo<TCasRelationsProfesseur>& AInfo) { return AInfo.param.Nom; });

// A current base: the preferred subject falls back silently on the empty
// subject; the discipline is written 0.
TEST(ProfesseursStockes, MatierePreferenteEtDisciplineCourantes) {
  TBaseEtImage image = ImageProfesseurs({24, 0, 0, 0});
  // Fills the subjects that the expected values rely on: Ident 102 is number 2, and Ident 101 is
  // the empty subject.
  image.Base->RemplirReferencesCours();
  auto* table = dynamic_cast<TRuzProfesseur*>(image.Ruz->GetRuzDonneeParNom("PROFESSEUR"));
  ASSERT_NE(table, nullptr);
  const uint32_t vide = image.Base->Matieres->MatiereVide();
  ASSERT_NE(vide, 0u);
  // 0 is an empty reference, 999 an unknown one and 102 a known one; the first two must end on the
  // same empty subject.
  for (uint32_t ident : {0u, 999u, 102u}) {
    TypeRuzProfesseur ruz;
    ruz.IdentMatierePref = ident;
    // Set to a value other than 0 so that the 0 written back shows the field being dropped, not
    // merely left unset.
    ruz.IdentDiscipline = 600;
    TypeProfesseur article;
    TRef<IErreur> erreur;
    table->ConvertirDepuisRuz(ruz, article, TRuzXiMrv::kModeLecture, erreur);
    EXPECT_EQ(article.NumeroMatierePref, ident == 102 ? 2u : vide) << ident;
    // Only messages about subjects are ruled out, as the nearly empty row may be reported for
    // other references.
    EXPECT_EQ(essai::Messages(erreur).find("TXiMatiere"), std::string::npos) << ident;
    TypeRuzProfesseur ecrit;
    table->ConvertirVersRuz(article, ecrit, TRuzXiMrv::kModeLecture, 0, erreur);
    EXPECT_EQ(ecrit.IdentDiscipline, 0u);
    // The fallback does not return to the stored value: 0 and 999 both come back as 101, the Ident
    // of the empty subject.
    EXPECT_EQ(ecrit.IdentMatierePref, ident == 102 ? 102u : 101u);
  }
}

// The two fixed teachers: made once in a new base, found by origin the next
// time, a user's row of the same name adopted, nothing made when creation is
// forbidden.
TEST(ProfesseursStockes, ProfesseursFixesAssuresUneFois) {
  TBaseEtImage image = ImageProfesseurs({24, 0, 0, 0});
  auto& professeurs = image.Base->Table<TXiProfesseur>();
  // Works on the table it is given, and publishes the two results there as ProfesseurVide and
  // ProfesseurNonDesigne.
  TGestionnaireArticlesInitiauxProfesseur gestionnaire(professeurs, *image.Base);

  // The argument true forbids creation: no row is made and both numbers stay 0.
  gestionnaire.CreerArticlesPrealables(true);
  gestionnaire.CreerArticlesSysteme(true);
  EXPECT_EQ(professeurs.NombreArticles(), 0);
  EXPECT_EQ(professeurs.ProfesseurVide, 0u);
  EXPECT_EQ(professeurs.ProfesseurNonDesigne, 0u);

  // The first pass makes the two teachers; the second must find them again, which the count of two
  // rows proves.
  for (int passage = 0; passage < 2; ++passage) {
    gestionnaire.CreerArticlesPrealables(false);
    gestionnaire.CreerArticlesSysteme(false);
  }
  EXPECT_EQ(professeurs.NombreArticles(), 2);
  ASSERT_NE(professeurs.ProfesseurVide, 0u);
  ASSERT_NE(professeurs.ProfesseurNonDesigne, 0u);
  const TypeProfesseur& vide = professeurs.Donnees(professeurs.ProfesseurVide);
  EXPECT_EQ(vide.OrigineCreation, OCPr_Vide);
  EXPECT_EQ(vide.Nom, "");
  // The empty teacher has one occurrence and the one not yet designated has 300; the service tests
  // below expect the same figures.
  EXPECT_EQ(vide.NombreDOccurences, 1);
  EXPECT_NE(vide.Ident, 0u);
  const TypeProfesseur& nonDesigne = professeurs.Donnees(professeurs.ProfesseurNonDesigne);
  EXPECT_EQ(nonDesigne.OrigineCreation, OCPr_Pre_NonDesigne);
  EXPECT_EQ(nonDesigne.Nom, "- Non encore désigné -");
  EXPECT_EQ(nonDesigne.NombreDOccurences, 300);
  EXPECT_NE(nonDesigne.Ident, vide.Ident);
  EXPECT_EQ(gestionnaire.Journal().size(), 4u);

  // Each made row has its default constraints and its accounts, which its stored form
  // requires: without them the base cannot be written.
  auto& contraintes = image.Base->Table<TXiContraintesProfesseur>();
  auto& authentifiants = image.Base->Table<TXiAuthentifiant>();
  for (const uint32_t numero : {professeurs.ProfesseurVide, professeurs.ProfesseurNonDesigne}) {
    const TypeProfesseur& professeur = professeurs.Donnees(numero);
    EXPECT_TRUE(contraintes.ArticleExiste(professeur.NumeroContraintes)) << numero;
    // Pairs the account number held by the teacher with the kind that the account must have, so
    // that swapped accounts are noticed.
    struct Compte {
      uint32_t Numero;
      TypeGenreAuthentifiant Genre;
    };
    for (const Compte compte : {Compte{professeur.NumeroAuthentifiant, GAut_Morvex},
                                Compte{professeur.NumeroAuthentifiantENT, GAut_ENT},
                                Compte{professeur.NumeroAuthentifiantDalvarin, GAut_Dalvarin}}) {
      // Stops the test if there is no such account, because the next line reads its data.
      ASSERT_TRUE(authentifiants.ArticleExiste(compte.Numero)) << numero;
      EXPECT_EQ(authentifiants.Donnees(compte.Numero).GenreAuthentifiant, compte.Genre) << numero;
    }
  }
}

TEST(ProfesseursStockes, ProfesseurNonDesigneDUtilisateurAdopte) {
  TBaseEtImage image = ImageProfesseurs({24, 0, 0, 0});
  auto& professeurs = image.Base->Table<TXiProfesseur>();
  // Stands for a base in which a user has already entered a teacher under the reserved name; its
  // origin is not set here.
  TypeProfesseur utilisateur = professeurs.NouvelArticle();
  utilisateur.Nom = "- Non encore désigné -";
  utilisateur.NombreDOccurences = 5;
  utilisateur.Ident = 42;
  const uint32_t numero = professeurs.TCustomXi::Creer(&utilisateur);
  TGestionnaireArticlesInitiauxProfesseur gestionnaire(professeurs, *image.Base);
  // Only this step deals with the teacher not yet designated, so the empty one is not made and the
  // table must stay at one row.
  gestionnaire.CreerArticlesSysteme(false);
  EXPECT_EQ(professeurs.ProfesseurNonDesigne, numero);
  EXPECT_EQ(professeurs.NombreArticles(), 1);
  EXPECT_EQ(professeurs.Donnees(numero).OrigineCreation, OCPr_Pre_NonDesigne);
  // Adoption changes the origin but not the user's data: the 5 occurrences are not raised to 300.
  EXPECT_EQ(professeurs.Donnees(numero).NombreDOccurences, 5);
  // A single modification and no creation in the journal.
  EXPECT_EQ(gestionnaire.Journal(),
            (std::vector<std::string>{"Modifier " + std::to_string(numero)}));
}

// The teacher, school-life establishment and town services, recording their
// calls; the teacher service makes its rows on the table itself (or answers a
// number of no row), the others change nothing.
// Every method of the teachers' service refuses, but those a test answers.
#define CALVANE_PARAMETRE_PROFESSEUR_ESSAI(donnee, parametre) \
  CALVANE_PARAMETRE_PROFESSEUR_ESSAI_I parametre
// Each parameter arrives as a parenthesised pair such as (type, nom). Put after this macro's name,
// the pair becomes its argument list and splits into the two parts. The attribute silences
// warnings about parameters that the refusing bodies do not use.
#define CALVANE_PARAMETRE_PROFESSEUR_ESSAI_I(type, nom) \
  [[maybe_unused]] ::calvane::TTypeDeclare<type> nom
// Builds one overriding method that throws with its own name as the message, so an unexpected call
// shows which method was reached. The word override makes the build fail if the list of methods no
// longer matches the interface.
#define CALVANE_METHODE_PROFESSEUR_REFUSEE(Resultat, Nom, ...)                                  \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PARAMETRE_PROFESSEUR_ESSAI, _, __VA_ARGS__)) override { \
    throw std::logic_error(#Nom);                                                               \
  }
// Base for test services: it implements the whole interface by refusing, and a derived class
// overrides only the calls it expects.
class TServiceProfesseurRefusEssai : public TObjetInterfacable, public virtual IServiceProfesseur {
  CALVANE_CLASSE(TServiceProfesseurRefusEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceProfesseur)

 public:
  // The interface's list macro applies the refusing macro to its methods, so none has to be
  // written by hand here.
  CALVANE_METHODES_IServiceProfesseur(CALVANE_METHODE_PROFESSEUR_REFUSEE)
};

// Answers three calls and notes each one in Appels before doing anything else; the methods it does
// not override still throw.
class TServiceProfesseurEssai : public TServiceProfesseurRefusEssai {
  CALVANE_CLASSE(TServiceProfesseurEssai, TServiceProfesseurRefusEssai)

 public:
  // The table is held by reference, so the image that owns it must outlive the calls made to this
  // service.
  explicit TServiceProfesseurEssai(TXiProfesseur& AProfesseurs) : FProfesseurs(AProfesseurs) {}
  // Notes the call but makes no relation row, and answers 1 as the created number; that is how a
  // test can see that the caller adds no row itself.
  void AjouterDiscipline(uint32_t ANumeroProfesseur, uint32_t ANumeroDiscipline,
                         const TypeDuree& AApportHoraire, uint32_t& ANumeroCree) override {
    Appels.push_back("AjouterDiscipline " + std::to_string(ANumeroProfesseur) + " " +
                     std::to_string(ANumeroDiscipline) + " " +
                     std::to_string(AApportHoraire.FValeur));
    ANumeroCree = 1;
  }
  // The many unnamed parameters are ignored: only the name, the first name and the occurrences are
  // noted, as in "Creer [] [] 1" for the empty teacher.
  void CreerAvecInfosCompletAvecAuthEtContraintesDef(
      const std::string& ANom, const std::string& APrenom, const std::string&, const std::string&,
      int32_t ANombreDoccurences, uint32_t, const std::string&, uint32_t, const TypeDuree&,
      const TypeDuree&, const TypeDuree&, const TypeDuree&, bool, uint32_t, TDateTime, uint32_t,
      const std::string&, const std::string&, const std::string&, TDateTime, double, uint32_t,
      uint32_t, uint32_t, uint32_t, const std::string&, uint32_t, uint32_t, uint32_t, uint32_t,
      uint32_t, uint32_t, uint32_t, TypeSupport, TDateTime, TDateTime, TDateTime, uint32_t,
      const std::string&, const std::string&, bool, const std::string&, TDateTime,
      const TypeTableauTentativeConnexionCompteProfesseur&, bool, bool,
      uint32_t& ANumeroCree) override {
    Appels.push_back("Creer [" + ANom + "] [" + APrenom + "] " +
                     std::to_string(ANombreDoccurences));
    if (SansLigne) {
      // A number that no row has, given without an error: the caller must check that the row
      // exists before using it.
      ANumeroCree = 4242;
      return;
    }
    // The origin is not set on the row; the tests find it set afterwards, so that is left to the
    // caller. The base class Creer does not assign an Ident here, hence NouvelIdent.
    TypeProfesseur professeur = FProfesseurs.NouvelArticle();
    professeur.Nom = ANom;
    professeur.Prenom = APrenom;
    professeur.NombreDOccurences = ANombreDoccurences;
    professeur.Ident = FProfesseurs.NouvelIdent();
    ANumeroCree = FProfesseurs.TCustomXi::Creer(&professeur);
  }
  void ModifierMotDePasseDalvarin(uint32_t ANumeroProfesseur,
                                  const TypeMotDePasseChiffre& AMotDePasse,
                                  bool AMasquerLeMot) override {
    // The bytes are written in decimal one after the other: {9, 8, 7} gives "987", followed by 0
    // or 1 for the masking flag.
    std::string octets;
    for (uint8_t octet : AMotDePasse.FValeurChiffree) octets += std::to_string(octet);
    Appels.push_back("ModifierMotDePasseDalvarin " + std::to_string(ANumeroProfesseur) + " " +
                     octets + " " + std::to_string(AMasquerLeMot));
    // Thrown after the call has been noted, so a refused password still counts in Appels.
    if (EchecMotDePasse) throw std::runtime_error("mot de passe refusé");
  }
  // The calls in the order received; the tests compare the whole list, so an extra or misplaced
  // call fails too.
  std::vector<std::string> Appels;
  // When true, creation answers a number without making a row.
  bool SansLigne = false;
  // When true, setting the password throws.
  bool EchecMotDePasse = false;

 private:
  TXiProfesseur& FProfesseurs;
};

// Notes the creations of establishment relations without making rows; the three other methods
// throw, as the reading of a teacher should not need them.
class TServiceEtablissementVSEssai : public TObjetInterfacable,
                                     public virtual IServiceRelationProfesseurEtablissementVS {
  CALVANE_CLASSE(TServiceEtablissementVSEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceRelationProfesseurEtablissementVS)

 public:
  void Creer(uint32_t ANumeroProfesseur, uint32_t ANumeroEtablissement,
             uint32_t& ANumeroCree) override {
    Appels.push_back(std::to_string(ANumeroProfesseur) + " " +
                     std::to_string(ANumeroEtablissement));
    // A fixed answer: the relation it would number does not exist in the table.
    ANumeroCree = 1;
  }
  void Supprimer(uint32_t) override { throw Exception("non attendu"); }
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>&,
                                   TypeOptionOperationTableau) override {
    throw Exception("non attendu");
  }
  void DefinirEtablissementPourProfesseur(uint32_t, const std::vector<uint32_t>&) override {
    throw Exception("non attendu");
  }
  // One entry for each creation, with the teacher's number and then the establishment's.
  std::vector<std::string> Appels;
};

// Makes the town on the table, or answers a number of no row.
class TServiceVilleEssai : public TObjetInterfacable, public TServiceVilleNonApplicable {
  CALVANE_CLASSE(TServiceVilleEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceVille)

 public:
  // Keeps a reference to the table, which must live as long as the service is in use.
  explicit TServiceVilleEssai(TXiVille& AVilles) : FVilles(AVilles) {}
  void Creer(const std::string& ALibelle, uint32_t ANumeroDepartement,
             uint32_t& ANumeroCree) override {
    // Noted before the choice below, so the call is counted even when no town is made.
    Appels.push_back(ALibelle + " " + std::to_string(ANumeroDepartement));
    if (SansLigne) {
      ANumeroCree = 4242;
      return;
    }
    // The row must really be added: the next teacher of the same town is matched against the
    // table, not against this service. The table's own Creer is used, not the one of the base
    // class.
    TypeVille ville = FVilles.NouvelArticle();
    ville.Libelle = ALibelle;
    ville.NumeroDepartement = ANumeroDepartement;
    ANumeroCree = FVilles.Creer(ville);
  }
  std::vector<std::string> Appels;
  // When true, the answer is the number of a town that does not exist.
  bool SansLigne = false;

 private:
  TXiVille& FVilles;
};

// A 20.x teacher read with the base's services: the town of birth is asked
// of the town service once (the next teacher finds it), the discipline and
// the school-life establishment of the teacher services; the relation tables
// are left to them.
TEST(ProfesseursStockes, Base20ParLesServicesDeLaBase) {
  TBaseEtImage image = ImageProfesseurs({20, 0, 0, 0});
  auto& professeurs = image.Base->Table<TXiProfesseur>();
  auto& villes = image.Base->Table<TXiVille>();
  TypeDiscipline discipline;
  discipline.Ident = 600;
  discipline.Nom = "Maths";
  const uint32_t numeroDiscipline =
      image.Base->Table<TXiDiscipline>().TCustomXi::Creer(&discipline);
  TypeEtablissement etablissement;
  etablissement.Ident = 700;
  etablissement.Nom = "Lycee";
  const uint32_t numeroEtablissement =
      image.Base->Table<TXiEtablissement>().TCustomXi::Creer(&etablissement);
  // Attaches services to this base; those added below are the ones that the reader and its actions
  // will find.
  essai::TServicesBaseEssai services(*image.Base);
  const auto serviceProfesseur = Creer<TServiceProfesseurEssai>(professeurs);
  const auto serviceEtablissement = Creer<TServiceEtablissementVSEssai>();
  const auto serviceVille = Creer<TServiceVilleEssai>(villes);
  // Each service is registered under its interface, which is how the code under test looks it up.
  services.Ajouter<IServiceProfesseur>(serviceProfesseur);
  services.Ajouter<IServiceRelationProfesseurEtablissementVS>(serviceEtablissement);
  services.Ajouter<IServiceVille>(serviceVille);

  auto* table = dynamic_cast<TRuzProfesseurAvant21*>(image.Ruz->GetRuzDonneeParNom("PROFESSEUR"));
  ASSERT_NE(table, nullptr);
  TypeRuzProfesseurAvant21 ruz;
  ruz.Nom = "Martin";
  ruz.LieuNaissance = "Plouzane";
  ruz.IdentDiscipline = 600;
  ruz.IdentEtablissementVS = 700;
  // 0.5 is noted by the service as "0.500000".
  ruz.QuotiteService = TypeDuree(0.5);
  TypeProfesseur premier;
  TypeProfesseur second;
  TRef<IErreur> erreur;
  // Both actions must be prepared before the conversion that fills them.
  table->ActionDiscipline->Init();
  table->ActionEtablissementVS->Init();
  table->ConvertirDepuisRuz(ruz, premier, TRuzXiMrv::kModeLecture, erreur);
  TRef<IErreur> actions;
  // 7 is the number given to the row being read; the recording services accept it although no
  // teacher has been created.
  table->ActionDiscipline->DoExecuter(7, actions);
  table->ActionEtablissementVS->DoExecuter(7, actions);
  EXPECT_FALSE(actions) << essai::Messages(actions);
  // The second teacher is converted only for its town. The actions are not run again, so the
  // teacher services must show one call each.
  table->ConvertirDepuisRuz(ruz, second, TRuzXiMrv::kModeLecture, erreur);

  ASSERT_EQ(serviceVille->Appels.size(), 1u);
  // Only the start of the entry is compared: the name and the space, not the department number
  // that follows.
  EXPECT_EQ(serviceVille->Appels[0].rfind("Plouzane ", 0), 0u) << serviceVille->Appels[0];
  ASSERT_NE(premier.NumeroVilleNaissance, 0u);
  EXPECT_EQ(villes.Donnees(premier.NumeroVilleNaissance).Libelle, "Plouzane");
  EXPECT_EQ(second.NumeroVilleNaissance, premier.NumeroVilleNaissance);
  EXPECT_EQ(serviceProfesseur->Appels,
            std::vector<std::string>{"AjouterDiscipline 7 " + std::to_string(numeroDiscipline) +
                                     " " + std::to_string(0.5)});
  EXPECT_EQ(serviceEtablissement->Appels,
            std::vector<std::string>{"7 " + std::to_string(numeroEtablissement)});
  // The services noted the requests without making rows, so empty tables prove that the reader
  // adds none of its own beside them.
  EXPECT_EQ(image.Base->Table<TXiRelationProfesseurDiscipline>().NombreArticles(), 0);
  EXPECT_EQ(image.Base->Table<TXiRelationProfesseurEtablissementVS>().NombreArticles(), 0);
}

// A town service answering a number of no row leaves the teacher without a
// town rather than with a dangling one.
TEST(ProfesseursStockes, VilleSansLigneParLeServiceDonneAucuneVille) {
  TBaseEtImage image = ImageProfesseurs({20, 0, 0, 0});
  essai::TServicesBaseEssai services(*image.Base);
  const auto serviceVille = Creer<TServiceVilleEssai>(image.Base->Table<TXiVille>());
  // Set before the conversion so that the town is answered as 4242, a number the table does not
  // hold.
  serviceVille->SansLigne = true;
  services.Ajouter<IServiceVille>(serviceVille);
  auto* table = dynamic_cast<TRuzProfesseurAvant21*>(image.Ruz->GetRuzDonneeParNom("PROFESSEUR"));
  ASSERT_NE(table, nullptr);
  TypeRuzProfesseurAvant21 ruz;
  ruz.Nom = "Martin";
  ruz.LieuNaissance = "Brest";
  TypeProfesseur article;
  TRef<IErreur> erreur;
  table->ConvertirDepuisRuz(ruz, article, TRuzXiMrv::kModeLecture, erreur);
  // The service was asked once; the 0 below is therefore a rejected answer, not a town that was
  // never requested.
  EXPECT_EQ(serviceVille->Appels.size(), 1u);
  EXPECT_EQ(article.NumeroVilleNaissance, 0u);
}

// Without services, the older forms' relations are rows of the relation
// tables: the discipline with the old service quota, and below 22 the
// school-life establishment.
TEST(ProfesseursStockes, RelationsAnciennesSurLesTablesSansService) {
  // Here the results are looked for in the tables and not in a journal, with one version on each
  // side of 22.
  struct {
    TypeVersion Version;
    bool EtablissementVS;
  } const cas[] = {{{21, 0, 0, 0}, true}, {{23, 0, 0, 0}, false}};
  for (const auto& c : cas) {
    // Adds the version to failure messages, including those raised inside LireProfesseurAncien.
    SCOPED_TRACE(c.Version.EnChaine());
    TBaseEtImage image = ImageProfesseurs(c.Version);
    auto& professeurs = image.Base->Table<TXiProfesseur>();
    TypeDiscipline discipline;
    discipline.Ident = 600;
    discipline.Nom = "Maths";
    const uint32_t numeroDiscipline =
        image.Base->Table<TXiDiscipline>().TCustomXi::Creer(&discipline);
    TypeEtablissement etablissement;
    etablissement.Ident = 700;
    etablissement.Nom = "Lycee";
    const uint32_t numeroEtablissement =
        image.Base->Table<TXiEtablissement>().TCustomXi::Creer(&etablissement);
    // The relation rows need a teacher that exists, so one is created and its number replaces the
    // default 7.
    TypeProfesseur professeur = professeurs.NouvelArticle();
    professeur.Ident = 90;
    professeur.Nom = "Leroy";
    const uint32_t numero = professeurs.TCustomXi::Creer(&professeur);
    TRef<IErreur> erreur;
    if (c.EtablissementVS)
      LireProfesseurAncien<TRuzProfesseurAvant22>(image, 600, 700, erreur, numero);
    else
      LireProfesseurAncien<TRuzProfesseurAvant2400>(image, 600, 700, erreur, numero);
    EXPECT_FALSE(erreur) << essai::Messages(erreur);
    auto& disciplines = image.Base->Table<TXiRelationProfesseurDiscipline>();
    ASSERT_EQ(disciplines.NombreArticles(), 1);
    // The iterator gives a row number, so the row is reached without assuming that it is number 1.
    const TypeRelationProfesseurDiscipline& relation = disciplines.Donnees(*disciplines.begin());
    EXPECT_EQ(relation.NumeroProfesseur, numero);
    EXPECT_EQ(relation.NumeroDiscipline, numeroDiscipline);
    // The quota of the old row, 0.75, is now carried by the relation.
    EXPECT_EQ(relation.ApportHoraire.FValeur, 0.75);
    auto& etablissements = image.Base->Table<TXiRelationProfesseurEtablissementVS>();
    // 700 is passed in both cases, but must leave no relation for 23.0.0.0.
    ASSERT_EQ(etablissements.NombreArticles(), c.EtablissementVS ? 1 : 0);
    if (c.EtablissementVS) {
      EXPECT_EQ(etablissements.Donnees(*etablissements.begin()).NumeroEtablissement,
                numeroEtablissement);
    }
  }
}

// A users base registered as the live one, its super-user holding an
// enciphered password.
class TGestionBaseUtilisateursProfesseurs : public TObjetInterfacable,
                                            public virtual IGestionBaseUtilisateurs {
  CALVANE_CLASSE(TGestionBaseUtilisateursProfesseurs, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IGestionBaseUtilisateurs)

 public:
  // Lends the base without giving it away: the pointer is valid only while this object lives.
  TBaseXiUTI* GetBaseUtilisateurs() override { return Base.get(); }
  // The sole owner of the users base, which SetUp fills before the object is registered.
  std::unique_ptr<TBaseXiUTI> Base = CreerBaseXi<TBaseXiUTI>();
};

// Registers a users base in the extension dictionary, which is shared by the whole process, before
// each test, and removes it afterwards.
class ProfesseursFixesParLeService : public testing::Test {
 protected:
  void SetUp() override {
    FGestion = Creer<TGestionBaseUtilisateursProfesseurs>();
    TXiUtilisateur& utilisateurs = *FGestion->Base->Utilisateurs;
    TypeUtilisateur super = TypeUtilisateur{};
    super.Ident = 1;
    super.GenreUtilisateur = GU_SuperUtilisateur;
    // Three recognisable bytes: the teacher service notes them as "987", which proves that the
    // enciphered value is passed on as it stands.
    super.MotDePasse.FValeurChiffree = {9, 8, 7};
    // The table must know which row is the super-user; creating the row alone does not tell it.
    utilisateurs.NumeroSuperUtilisateur = utilisateurs.TCustomXi::Creer(&super);
    // Done last, so that the base is already complete when other code can reach it.
    TSingletonDictionnaireExtensions::Ajouter<IGestionBaseUtilisateurs>(
        Interroger<IGestionBaseUtilisateurs>(FGestion));
  }
  void TearDown() override {
    // Keeps the users base out of the tests that follow. One test has already removed the
    // extension itself, so a second removal has to be harmless.
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionBaseUtilisateurs::IID);
  }

  // Holds the users base for the duration of the test, even after its registration has been
  // removed.
  TRef<TGestionBaseUtilisateursProfesseurs> FGestion;
};

// The two fixed teachers asked of the teacher service, once: the empty one
// (no name, one occurrence) takes the super-user's password as its
// grade-book password, the one not yet designated (300 occurrences) does not.
TEST_F(ProfesseursFixesParLeService, CreesUneFoisEtMotDePasseDuSuperUtilisateur) {
  TBaseEtImage image = ImageProfesseurs({24, 0, 0, 0});
  auto& professeurs = image.Base->Table<TXiProfesseur>();
  essai::TServicesBaseEssai services(*image.Base);
  const auto service = Creer<TServiceProfesseurEssai>(professeurs);
  services.Ajouter<IServiceProfesseur>(service);
  TGestionnaireArticlesInitiauxProfesseur gestionnaire(professeurs, *image.Base);
  // Two passes, yet the service must see a single creation for each teacher: the second pass
  // recognises the existing rows.
  for (int passage = 0; passage < 2; ++passage) {
    gestionnaire.CreerArticlesPrealables(false);
    gestionnaire.CreerArticlesSysteme(false);
  }
  ASSERT_NE(professeurs.ProfesseurVide, 0u);
  ASSERT_NE(professeurs.ProfesseurNonDesigne, 0u);
  // The password is set straight after the empty teacher is created and before the second
  // creation; the final 0 means that masking is not requested. No such call follows the teacher
  // with 300 occurrences.
  EXPECT_EQ(service->Appels,
            (std::vector<std::string>{"Creer [] [] 1",
                                      "ModifierMotDePasseDalvarin " +
                                          std::to_string(professeurs.ProfesseurVide) + " 987 0",
                                      "Creer [- Non encore désigné -] [] 300"}));
  // The test service does not set the origin, so the value found for the teacher not yet
  // designated comes from the manager.
  EXPECT_EQ(professeurs.Donnees(professeurs.ProfesseurVide).OrigineCreation, OCPr_Vide);
  EXPECT_EQ(professeurs.Donnees(professeurs.ProfesseurNonDesigne).OrigineCreation,
            OCPr_Pre_NonDesigne);
  EXPECT_EQ(professeurs.NombreArticles(), 2);
}

// A service answer that names no row leaves no fixed teacher and asks for no
// password; without a users base, the empty teacher is made all the same.
TEST_F(ProfesseursFixesParLeService, SansLigneOuSansBaseUtilisateurs) {
  {
    // The inner block ends this base and its services before the second half sets up its own.
    TBaseEtImage image = ImageProfesseurs({24, 0, 0, 0});
    auto& professeurs = image.Base->Table<TXiProfesseur>();
    essai::TServicesBaseEssai services(*image.Base);
    const auto service = Creer<TServiceProfesseurEssai>(professeurs);
    service->SansLigne = true;
    services.Ajouter<IServiceProfesseur>(service);
    TGestionnaireArticlesInitiauxProfesseur gestionnaire(professeurs, *image.Base);
    gestionnaire.CreerArticlesPrealables(false);
    // The answer 4242 names no row, so it is not kept as the number of the empty teacher, and the
    // single call below shows that no password was requested for it.
    EXPECT_EQ(professeurs.ProfesseurVide, 0u);
    EXPECT_EQ(service->Appels, std::vector<std::string>{"Creer [] [] 1"});
  }
  // From here on there is no users base, and so no super-user's password to copy.
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionBaseUtilisateurs::IID);
  TBaseEtImage image = ImageProfesseurs({24, 0, 0, 0});
  auto& professeurs = image.Base->Table<TXiProfesseur>();
  essai::TServicesBaseEssai services(*image.Base);
  const auto service = Creer<TServiceProfesseurEssai>(professeurs);
  services.Ajouter<IServiceProfesseur>(service);
  TGestionnaireArticlesInitiauxProfesseur gestionnaire(professeurs, *image.Base);
  gestionnaire.CreerArticlesPrealables(false);
  EXPECT_NE(professeurs.ProfesseurVide, 0u);
  // The creation alone: the password step is skipped, not called with an empty value.
  EXPECT_EQ(service->Appels, std::vector<std::string>{"Creer [] [] 1"});
}

// A refused password leaves the empty teacher made and recorded, only
// without that password.
TEST_F(ProfesseursFixesParLeService, MotDePasseRefuseGardeLeProfesseurVide) {
  TBaseEtImage image = ImageProfesseurs({24, 0, 0, 0});
  auto& professeurs = image.Base->Table<TXiProfesseur>();
  essai::TServicesBaseEssai services(*image.Base);
  const auto service = Creer<TServiceProfesseurEssai>(professeurs);
  // The service notes the password request and then throws; the exception must not escape from
  // CreerArticlesPrealables.
  service->EchecMotDePasse = true;
  services.Ajouter<IServiceProfesseur>(service);
  TGestionnaireArticlesInitiauxProfesseur gestionnaire(professeurs, *image.Base);
  gestionnaire.CreerArticlesPrealables(false);
  // The number is kept although the step after the creation failed, so a later pass has no reason
  // to make a second empty teacher.
  ASSERT_NE(professeurs.ProfesseurVide, 0u);
  EXPECT_EQ(professeurs.Donnees(professeurs.ProfesseurVide).OrigineCreation, OCPr_Vide);
  // The creation and the refused password: the request was really made, and was not repeated after
  // the failure.
  EXPECT_EQ(service->Appels.size(), 2u);
  EXPECT_EQ(professeurs.NombreArticles(), 1);
}

}  // namespace
}  // namespace calvane
