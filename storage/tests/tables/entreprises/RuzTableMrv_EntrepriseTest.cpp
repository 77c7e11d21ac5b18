/*
 * Checks how stored company rows are read for several products and versions, and how the
 * responsible person held in an older row becomes a tutor. Rows are built byte by byte, or as Ruz
 * structures, and passed to the reader chosen for the version. For the older format, reading the
 * block queues the responsible person in a converter, and the tutor appears when Executer is
 * called, so tests look at tutors after that call. The conversion is run both without services,
 * writing to the tables, and with recording fakes, where the calls themselves are compared.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/tests/OctetsEssai.h"
#include "schooldata/contacts/ServiceCoordonnees.h"
#include "schooldata/contacts/TableMrv_Authentifiant.h"
#include "schooldata/contacts/TableMrv_Coordonnees.h"
#include "schooldata/entreprises/ServiceMaitreDeStage.h"
#include "schooldata/entreprises/TableMrv_FonctionEntreprise.h"
#include "schooldata/entreprises/TableMrv_MaitreDeStage.h"
#include "schooldata/entreprises/TableMrv_SiegeSocial.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/entreprises/RuzTableMrv_Entreprise.h"
#include "storage/tables/etablissements/RuzTableMrv_EtablissementBase.h"
#include "storage/tests/BaseMrvEssai.h"
#include "storage/tests/ServiceCoordonneesEssai.h"
#include "storage/tests/ServicesBaseEssai.h"

namespace calvane {
namespace {

using essai::TBaseEtImage;

// The version and product given here decide which readers the image creates for its three tables,
// so a test picks a format by its arguments alone.
TBaseEtImage ImageEntreprises(const TypeVersion& AVersion, uint8_t AProduit = PQS_CALVANE) {
  return TBaseEtImage(
      AVersion, AProduit,
      {InstanciateurTableMrv("FONCTIONENTREPRISE"), InstanciateurTableMrv("ENTREPRISE"),
       InstanciateurTableMrv("ETABLISSEMENTBASE")});
}

// Gives the class name of the reader chosen for a table, or an empty string when the image has
// none, so that a missing reader can be compared like the others.
std::string LecteurEntreprise(TBaseEtImage& AImage, const char* ANomTable) {
  TCustomRuzDonnee* table = AImage.Ruz->GetRuzDonneeParNom(ANomTable);
  return table ? std::string(table->Classe().Nom) : std::string();
}

// One product and version with the readers expected for it; an empty class name means that the
// table must have no reader. Convertisseur tells whether the company converter must be registered.
struct TCasLecteursEntreprises {
  const char* Nom;
  uint8_t Produit;
  TypeVersion Version;
  const char* Entreprise;
  const char* EtablissementBase;
  bool Convertisseur;
};

class LecteursEntreprises : public testing::TestWithParam<TCasLecteursEntreprises> {};

// Builds an image for the case and looks at what was registered, without reading a row.
TEST_P(LecteursEntreprises, SelonProduitEtVersion) {
  const TCasLecteursEntreprises& cas = GetParam();
  TBaseEtImage image = ImageEntreprises(cas.Version, cas.Produit);
  EXPECT_EQ(LecteurEntreprise(image, "ENTREPRISE"), cas.Entreprise);
  EXPECT_EQ(LecteurEntreprise(image, "ETABLISSEMENTBASE"), cas.EtablissementBase);
  TDictionnaireConvertisseurs* convertisseurs = image.Ruz->Convertisseurs();
  // The dictionary may be null, so it is tested first; a null dictionary counts as having no
  // converter.
  EXPECT_EQ(
      convertisseurs && convertisseurs->ContainsKey(TConvertisseurEntrepriseCvlAvant22_0_0::kNom),
      cas.Convertisseur);
}

// The cases sit on both sides of the format changes. The company reader changes at 22, the
// establishment reader at 22 and again at 23. Morvex and Calvane share their readers at 21, but
// the converter is expected for Calvane alone.
INSTANTIATE_TEST_SUITE_P(
    Cas, LecteursEntreprises,
    testing::Values(
        TCasLecteursEntreprises{"Morvex19", PQS_MORVEX, {19, 0, 0, 0}, "", "", false},
        TCasLecteursEntreprises{"Morvex21",
                                PQS_MORVEX,
                                {21, 0, 0, 0},
                                "TRuzEntrepriseCVLAvant22_0_0",
                                "TRuzEtablissementBaseMrvAvant2200",
                                false},
        TCasLecteursEntreprises{"Calvane21",
                                PQS_CALVANE,
                                {21, 0, 0, 0},
                                "TRuzEntrepriseCVLAvant22_0_0",
                                "TRuzEtablissementBaseMrvAvant2200",
                                true},
        TCasLecteursEntreprises{"Calvane22",
                                PQS_CALVANE,
                                {22, 0, 0, 0},
                                "TRuzEntreprise",
                                "TRuzEtablissementBaseMrvAvant2300",
                                false},
        TCasLecteursEntreprises{"Calvane23",
                                PQS_CALVANE,
                                {23, 0, 0, 0},
                                "TRuzEntreprise",
                                "TRuzEtablissementBase",
                                false},
        TCasLecteursEntreprises{
            "Zav16", PQS_ZAV, {16, 0, 0, 0}, "", "TRuzEtablissementBaseMrvAvant2200", false}),
    [](const testing::TestParamInfo<TCasLecteursEntreprises>& AInfo) { return AInfo.param.Nom; });

// The responsible person as the older company row holds it, in raw text: spaces and letter case
// are kept so that the conversion has to deal with them.
struct TResponsableEssai {
  const char* Nom;
  const char* Prenom;
  const char* Telephone;
  const char* Fax;
  const char* Email;
  const char* Mobile;
};

// Builds the body of one older row. The fields carry no names, so their order and types must match
// the reader exactly; a field added or moved here would shift the ones after it.
Octets LigneEntrepriseAvant22(uint32_t AIdent, const TResponsableEssai& AResponsable) {
  return Entier(static_cast<int32_t>(AIdent)) + Entier(0) + Chaine("GARAGE DU PONT") + Entier(0) +
         Entier(0) + Chaine(AResponsable.Nom) + Chaine(AResponsable.Prenom) + Entier(0) +
         Chaine(AResponsable.Telephone) + Chaine(AResponsable.Fax) + Chaine(AResponsable.Email) +
         Chaine("Accueil le matin") + Chaine("123") + Chaine("") + Chaine("") + Entier(0) +
         Chaine("") + Octets{1} + Chaine(AResponsable.Mobile) + Chaine("") + Entier(0);
}

// The company 8 of a 21.x base of this product, with its responsible person;
// when asked, a tutor "DUPONT JEAN" of that company already exists with a
// contact row holding only another telephone.
struct TEntreprisesAvant22 {
  // Reads the company first, because the tutor needs its row number. The converter is fetched but
  // not run, which leaves each test free to add services or people before calling Executer.
  explicit TEntreprisesAvant22(const TResponsableEssai& AResponsable, bool AAvecMaitre)
      : Image({21, 0, 0, 0}, PQS_CALVANE, {InstanciateurTableMrv("ENTREPRISE")}) {
    const Octets bloc = Entier(8) + Entier(1) + Octets{'A', 'r', 'T', 'i'} +
                        LigneEntrepriseAvant22(8, AResponsable);
    // The error is kept instead of checked here, so that the test can report its messages.
    Erreur = Image.LireBloc("ENTREPRISE", std::string(Vue(bloc)));
    // Turns the stored ident 8 into a row number, 0 if the row was not read. The tutor is then not
    // made, and the test sees the failure through Entreprise.
    Entreprise = Image.Base->Table<TXiEntreprise>().NumeroDIdent(8);
    if (AAvecMaitre && Entreprise != 0) {
      auto& coordonnees = Image.Base->Table<TXiCoordonnees>();
      TypeCoordonnees contact = coordonnees.NouvelArticle();
      // Only this number is filled in, which gives the conversion empty fields to complete and one
      // value it must not overwrite.
      contact.AutreTelephone = "0999";
      TypeMaitreDeStage maitre = Image.Base->Table<TXiMaitreDeStage>().NouvelArticle();
      maitre.Nom = "DUPONT";
      maitre.Prenoms = "JEAN";
      maitre.NumeroEntreprise = Entreprise;
      // Sent nothing yet, so that the conversion is seen to leave that as it is.
      maitre.DestinataireBulletin = false;
      maitre.DestinataireLettre = false;
      // The contact row is created before the tutor because the tutor stores its number; the same
      // goes for the account below.
      maitre.NumeroCoordonnees = coordonnees.Creer(contact);
      auto& comptes = Image.Base->Table<TXiAuthentifiant>();
      TypeAuthentifiant compte = comptes.NouvelArticle();
      compte.Login.Creer("dupont.jean");
      maitre.NumeroAuthentifiant = maitre.NumeroAuthentifiantENT = comptes.Creer(compte);
      MaitreExistant = Image.Base->Table<TXiMaitreDeStage>().Creer(maitre);
    }
    // The pointer is not owned: it refers to a converter held by the dictionary of Image and must
    // not be used after the fixture is gone. The cast gives null for another type, hence the
    // assertions in the tests.
    Convertisseur = dynamic_cast<TConvertisseurEntrepriseCvlAvant22_0_0*>(
        Image.Ruz->Convertisseurs()->Get(TConvertisseurEntrepriseCvlAvant22_0_0::kNom));
  }

  TBaseEtImage Image;
  TRef<IErreur> Erreur;
  // Row number of the company in the table, not its stored ident.
  uint32_t Entreprise = 0;
  // Stays 0 when no tutor was asked for.
  uint32_t MaitreExistant = 0;
  TConvertisseurEntrepriseCvlAvant22_0_0* Convertisseur = nullptr;
};

// One responsible person with the tutor expected from it. The contact and permission fields
// describe the state after the conversion, whether the tutor was created or found.
struct TCasResponsableEntreprise {
  const char* Nom;
  TResponsableEssai Responsable;
  bool AvecMaitre;
  int32_t NombreMaitres;  // after the conversion
  const char* NomMaitre;
  const char* Email;
  const char* TelephoneFixe;
  const char* AutreTelephone;
  bool EmailAutorise;
  bool SMSAutorise;
};

class ResponsableEntreprise : public testing::TestWithParam<TCasResponsableEntreprise> {};

// Runs without registered services, so the converter changes the tables itself and the result is
// read back from them.
TEST_P(ResponsableEntreprise, DevientMaitreDeStage) {
  const TCasResponsableEntreprise& cas = GetParam();
  TEntreprisesAvant22 fixture(cas.Responsable, cas.AvecMaitre);
  EXPECT_FALSE(fixture.Erreur) << essai::Messages(fixture.Erreur);
  ASSERT_NE(fixture.Entreprise, 0u);
  const TypeEntreprise& entreprise =
      fixture.Image.Base->Table<TXiEntreprise>().Donnees(fixture.Entreprise);
  // These values come from the row itself and are checked before the conversion, so a shifted
  // field shows up here and not as a wrong tutor.
  EXPECT_EQ(entreprise.RaisonSociale, "GARAGE DU PONT");
  EXPECT_EQ(entreprise.Commentaire, "Accueil le matin");
  EXPECT_EQ(entreprise.NoSIRET, "123");
  EXPECT_TRUE(entreprise.Hebergement);
  EXPECT_TRUE(entreprise.EstExtrait);
  ASSERT_NE(fixture.Convertisseur, nullptr);
  TRef<IErreur> erreur;
  fixture.Convertisseur->Executer(erreur);
  EXPECT_FALSE(erreur);

  auto& maitres = fixture.Image.Base->Table<TXiMaitreDeStage>();
  EXPECT_EQ(maitres.NombreArticles(), cas.NombreMaitres);
  // With no tutor expected there is no row to look at, and taking the first number of an empty
  // list would be invalid.
  if (cas.NombreMaitres == 0) return;
  // A tutor that existed is looked up by its own number, which also shows that it was the row
  // updated. Otherwise the single row of the table is the new one.
  const uint32_t numero = cas.AvecMaitre ? fixture.MaitreExistant : *maitres.ListeNumeros().begin();
  const TypeMaitreDeStage& maitre = maitres.Donnees(numero);
  EXPECT_EQ(maitre.Nom, cas.NomMaitre);
  EXPECT_EQ(maitre.NumeroEntreprise, fixture.Entreprise);
  EXPECT_TRUE(maitre.EstResponsableEntreprise);
  // A new tutor is the responsible person only; one found is both.
  EXPECT_EQ(maitre.EstMaitreDeStage, cas.AvecMaitre);
  // False in both situations: a new tutor is sent nothing, and one that was found keeps the values
  // set by the fixture.
  EXPECT_FALSE(maitre.DestinataireBulletin);
  EXPECT_FALSE(maitre.DestinataireLettre);
  const TypeCoordonnees& contact =
      fixture.Image.Base->Table<TXiCoordonnees>().Donnees(maitre.NumeroCoordonnees);
  EXPECT_EQ(contact.Email, cas.Email);
  EXPECT_EQ(contact.TelephoneFixe, cas.TelephoneFixe);
  EXPECT_EQ(contact.AutreTelephone, cas.AutreTelephone);
  EXPECT_EQ(contact.EmailAutorise, cas.EmailAutorise);
  EXPECT_EQ(contact.SMSAutorise, cas.SMSAutorise);
}

// "Dupont " with "Jean" must match the existing DUPONT JEAN, so spaces and case are ignored and
// the count stays 1; 0102 fills the empty landline while 0999 stays despite the fax 0111. A blank
// name with a telephone still makes a tutor, under a placeholder name. A person with nothing
// filled in makes none. The permissions follow the e-mail and the mobile for a new tutor, but stay
// off for one that was found.
INSTANTIATE_TEST_SUITE_P(
    Cas, ResponsableEntreprise,
    testing::Values(
        TCasResponsableEntreprise{"EmailSeul",
                                  {"DUPONT", "Jean", "", "", " j@d.fr ", ""},
                                  false,
                                  1,
                                  "DUPONT",
                                  "j@d.fr",
                                  "",
                                  "",
                                  true,
                                  false},
        TCasResponsableEntreprise{"MaitreEnMajuscules",
                                  {"Dupont ", "Jean", "0102", "0111", "j@d.fr", ""},
                                  true,
                                  1,
                                  "DUPONT",
                                  "j@d.fr",
                                  "0102",
                                  "0999",
                                  false,
                                  false},
        TCasResponsableEntreprise{"NomVide",
                                  {"  ", "", "0102", "", "", "0611"},
                                  false,
                                  1,
                                  "<Non désigné>",
                                  "",
                                  "0102",
                                  "",
                                  false,
                                  true},
        TCasResponsableEntreprise{
            "SansResponsable", {"", "", "", "", "", ""}, false, 0, "", "", "", "", false, false}),
    [](const testing::TestParamInfo<TCasResponsableEntreprise>& AInfo) { return AInfo.param.Nom; });

// A responsible person whose company no longer exists is not made a tutor of
// no company; its company ident is recorded.
TEST(EntreprisesStockees, ResponsableSansEntrepriseIgnore) {
  TEntreprisesAvant22 fixture({"DUPONT", "Jean", "", "", "j@d.fr", ""}, false);
  ASSERT_NE(fixture.Convertisseur, nullptr);
  TypeInfosResponsableEntreprise orphelin;
  orphelin.Nom = "MARTIN";
  orphelin.EmailResponsable = "m@x.fr";
  // No company has the ident 99. DUPONT was already queued by reading the block, so the converter
  // now holds one person it can place and one it cannot.
  fixture.Convertisseur->AjouterResponsable(99, orphelin);
  TRef<IErreur> erreur;
  fixture.Convertisseur->Executer(erreur);
  EXPECT_FALSE(erreur);
  auto& maitres = fixture.Image.Base->Table<TXiMaitreDeStage>();
  // One tutor for two queued people: the orphan was left out and did not prevent the other from
  // being converted.
  ASSERT_EQ(maitres.NombreArticles(), 1);
  EXPECT_EQ(maitres.Donnees(*maitres.ListeNumeros().begin()).Nom, "DUPONT");
  const std::vector<std::string>& journal = fixture.Convertisseur->Journal();
  // The ident is written to the journal, while the error reference stays empty: a missing company
  // is recorded but does not count as an error.
  EXPECT_NE(std::find(journal.begin(), journal.end(), "EntrepriseInexistante 99"), journal.end());
  for (uint32_t numero : maitres.ListeNumeros())
    EXPECT_NE(maitres.Donnees(numero).NumeroEntreprise, 0u);
}

// A tutor made from a responsible person gets its product and ENT login
// accounts, without which its row could not be written back.
TEST(EntreprisesStockees, MaitreCreeAvecSesComptes) {
  TEntreprisesAvant22 fixture({"DUPONT", "Jean", "", "", "j@d.fr", ""}, false);
  ASSERT_NE(fixture.Convertisseur, nullptr);
  TRef<IErreur> erreur;
  fixture.Convertisseur->Executer(erreur);
  auto& maitres = fixture.Image.Base->Table<TXiMaitreDeStage>();
  ASSERT_EQ(maitres.NombreArticles(), 1);
  const TypeMaitreDeStage& maitre = maitres.Donnees(*maitres.ListeNumeros().begin());
  auto& comptes = fixture.Image.Base->Table<TXiAuthentifiant>();
  // Both numbers must lead to existing rows, and to different ones, before the accounts are
  // compared below.
  ASSERT_TRUE(comptes.ArticleExiste(maitre.NumeroAuthentifiant));
  ASSERT_TRUE(comptes.ArticleExiste(maitre.NumeroAuthentifiantENT));
  EXPECT_NE(maitre.NumeroAuthentifiant, maitre.NumeroAuthentifiantENT);
  const TypeAuthentifiant& produit = comptes.Donnees(maitre.NumeroAuthentifiant);
  const TypeAuthentifiant& ent = comptes.Donnees(maitre.NumeroAuthentifiantENT);
  // The two accounts differ by their kind but share the same connection kind, that of tutors.
  EXPECT_EQ(produit.GenreAuthentifiant, GAut_Morvex);
  EXPECT_EQ(ent.GenreAuthentifiant, GAut_ENT);
  EXPECT_EQ(produit.GenreConnexion, GConnex_MaitresStages);
  EXPECT_EQ(ent.GenreConnexion, GConnex_MaitresStages);
  // The older row holds no login, so a non-empty one must have been made during the conversion.
  EXPECT_FALSE(produit.Login.EnClair().empty());
  EXPECT_FALSE(ent.Login.EnClair().empty());
  // No CAS account is created; 0 means that there is none.
  EXPECT_EQ(maitre.NumeroAuthentifiantCAS, 0u);
}

// The parameter arrives as a parenthesised pair, so putting the second macro's name in front of it
// makes a call: (type, nom) becomes the two arguments of CALVANE_PARAMETRE_MAITRE_ESSAI_I.
#define CALVANE_PARAMETRE_MAITRE_ESSAI(donnee, parametre) CALVANE_PARAMETRE_MAITRE_ESSAI_I parametre
#define CALVANE_PARAMETRE_MAITRE_ESSAI_I(type, nom) \
  [[maybe_unused]] ::calvane::TTypeDeclare<type> nom
// Produces an override that throws its own name, so an unexpected call tells which method was
// reached. The parameters are not used in the body, which is why they are marked maybe_unused.
#define CALVANE_METHODE_MAITRE_REFUSEE(Resultat, Nom, ...)                                  \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PARAMETRE_MAITRE_ESSAI, _, __VA_ARGS__)) override { \
    throw std::logic_error(#Nom);                                                           \
  }
// A tutor service that the conversion must not call but for what the test below records.
class TServiceMaitreDeStageRefusEssai : public virtual IServiceMaitreDeStage {
 public:
  // The interface's method list applies the macro to its entries, so the overrides follow that
  // list and need not be written by hand. The class below replaces the four that the conversion
  // may use.
  CALVANE_METHODES_IServiceMaitreDeStage(CALVANE_METHODE_MAITRE_REFUSEE)
};

// Tutor and contact-details services that record their calls; a created
// tutor is made in the table, changes are only recorded.
class TServicesMaitreDeStageEssai : public TObjetInterfacable,
                                    public TServiceMaitreDeStageRefusEssai,
                                    public essai::TServiceCoordonneesNeutre {
  CALVANE_CLASSE(TServicesMaitreDeStageEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceMaitreDeStage, IServiceCoordonnees)

 public:
  // Refers to the tutor table of the image, so the service must not be called after that image is
  // destroyed.
  explicit TServicesMaitreDeStageEssai(TXiMaitreDeStage& AMaitres) : FMaitres(AMaitres) {}
  void CreerAvecInfosCompletAuthDefaut(const std::string& ANom, const std::string& APrenoms,
                                       uint32_t, uint32_t, uint32_t ANumeroEntreprise,
                                       bool ADestinataireBulletin, bool ADestinataireLettre,
                                       bool AEstMaitreDeStage, bool AEstResponsableEntreprise,
                                       TypeCoordonnees& ACoordonnees,
                                       uint32_t& ANumeroCree) override {
    // The four flags are joined in parameter order: "0001" means no bulletin, no letter, not a
    // tutor, but responsible for the company.
    Appels.push_back("Creer " + ANom + "|" + APrenoms + " " + std::to_string(ANumeroEntreprise) +
                     " " + std::to_string(ADestinataireBulletin) +
                     std::to_string(ADestinataireLettre) + std::to_string(AEstMaitreDeStage) +
                     std::to_string(AEstResponsableEntreprise) + " " + Contact(ACoordonnees));
    // A real row is created because the caller gets its number back through ANumeroCree. It holds
    // just the name and the company; the other values are checked through the recorded call.
    TypeMaitreDeStage maitre = FMaitres.NouvelArticle();
    maitre.Nom = ANom;
    maitre.NumeroEntreprise = ANumeroEntreprise;
    ANumeroCree = FMaitres.Creer(maitre);
  }
  void ModifierEstMaitreDeStage(uint32_t ANumeroMaitre, bool AValeur) override {
    // The table is left alone on purpose. If the flag changes there as well, the converter wrote
    // it without going through the service.
    Appels.push_back("EstMaitre " + std::to_string(ANumeroMaitre) + " " + std::to_string(AValeur));
  }
  void ModifierEstResponsableEntreprise(uint32_t ANumeroMaitre, bool AValeur) override {
    Appels.push_back("EstResponsable " + std::to_string(ANumeroMaitre) + " " +
                     std::to_string(AValeur));
  }
  void ModifierSurModele(uint32_t ANumeroCoordonnees,
                         const TypeCoordonnees& ACoordonnees) override {
    Appels.push_back("Coordonnees " + std::to_string(ANumeroCoordonnees) + " " +
                     Contact(ACoordonnees));
  }
  std::vector<std::string> Appels;

 private:
  static std::string Contact(const TypeCoordonnees& AContact) {
    return AContact.Email + "|" + AContact.TelephoneFixe + "|" + AContact.AutreTelephone + "|" +
           AContact.TelephonePortable.Numero + "|" + std::to_string(AContact.EmailAutorise) +
           std::to_string(AContact.SMSAutorise);
  }
  TXiMaitreDeStage& FMaitres;
};

// With the base's services, the responsible person becomes a tutor through
// the tutor service, and a tutor found by name is flagged and has its empty
// contact fields filled through the tutor and contact-details services.
TEST(EntreprisesStockees, ResponsableParLesServices) {
  // The row numbers are known only once the fixture is built, so the expected calls use markers
  // that are replaced in the loop.
  const struct {
    const char* Nom;
    TResponsableEssai Responsable;
    bool AvecMaitre;
    const char* Appels;  // ';' between calls, "#M" the tutor, "#C" its contact row
  } cas[] = {
      {"Nouveau",
       {"DUPONT", "Jean", "", "", " j@d.fr ", "0611"},
       false,
       "Creer DUPONT|Jean #E 0001 j@d.fr|||0611|11"},
      {"Existant",
       {"Dupont ", "Jean", "0102", "0111", "j@d.fr", ""},
       true,
       "EstMaitre #M 1;EstResponsable #M 1;Coordonnees #C j@d.fr|0102|0999||00"},
  };
  for (const auto& c : cas) {
    TEntreprisesAvant22 fixture(c.Responsable, c.AvecMaitre);
    ASSERT_NE(fixture.Convertisseur, nullptr);
    auto& maitres = fixture.Image.Base->Table<TXiMaitreDeStage>();
    essai::TServicesBaseEssai services(*fixture.Image.Base);
    const TRef<TServicesMaitreDeStageEssai> service = Creer<TServicesMaitreDeStageEssai>(maitres);
    services.Ajouter<IServiceMaitreDeStage>(service);
    services.Ajouter<IServiceCoordonnees>(service);
    // Counted after the fixture has made its own contact row, so that a difference can come only
    // from the conversion.
    const int32_t coordonneesAvant = fixture.Image.Base->Table<TXiCoordonnees>().NombreArticles();
    TRef<IErreur> erreur;
    fixture.Convertisseur->Executer(erreur);
    EXPECT_FALSE(erreur) << c.Nom;
    std::string attendus = c.Appels;
    // Replaces each occurrence of a marker. The search restarts from the beginning and still ends,
    // because the digits put in never contain a marker.
    const auto remplacer = [&attendus](const std::string& AMarque, uint32_t AValeur) {
      for (size_t pos = attendus.find(AMarque); pos != std::string::npos;
           pos = attendus.find(AMarque))
        attendus.replace(pos, AMarque.size(), std::to_string(AValeur));
    };
    remplacer("#E", fixture.Entreprise);
    remplacer("#M", fixture.MaitreExistant);
    // Skipped without an existing tutor, since MaitreExistant is then 0 and has no row to read the
    // contact number from.
    if (c.AvecMaitre) remplacer("#C", maitres.Donnees(fixture.MaitreExistant).NumeroCoordonnees);
    std::string appels;
    // Joins the calls with ';' as in the table of cases, so one comparison covers their number,
    // order and content.
    for (const std::string& appel : service->Appels) appels += (appels.empty() ? "" : ";") + appel;
    EXPECT_EQ(appels, attendus) << c.Nom;
    // The converter changed no contact row itself.
    EXPECT_EQ(fixture.Image.Base->Table<TXiCoordonnees>().NombreArticles(), coordonneesAvant)
        << c.Nom;
    // The fake recorded the changes without applying them, so the rows must still hold their old
    // values. A filled e-mail here would mean that the converter had bypassed the services.
    if (c.AvecMaitre) {
      EXPECT_FALSE(maitres.Donnees(fixture.MaitreExistant).EstResponsableEntreprise);
      EXPECT_EQ(fixture.Image.Base->Table<TXiCoordonnees>()
                    .Donnees(maitres.Donnees(fixture.MaitreExistant).NumeroCoordonnees)
                    .Email,
                "");
    }
  }
}

// A row read or created is extracted; a replayed modification keeps the flag.
TEST(EntreprisesStockees, EstExtraitSelonLeMode) {
  // Version 24 selects the current reader, TRuzEntreprise, whose rows have no responsible person.
  TBaseEtImage image = ImageEntreprises({24, 0, 0, 0});
  auto* table = dynamic_cast<TRuzEntreprise*>(image.Ruz->GetRuzDonneeParNom("ENTREPRISE"));
  ASSERT_NE(table, nullptr);
  const Octets ligne = Entier(4) + Entier(0) + Chaine("SARL X") + Entier(0) + Chaine("") +
                       Chaine("") + Chaine("") + Chaine("") + Entier(0) + Chaine("P1") + Octets{0} +
                       Chaine("") + Entier(0);
  TMemoryStream flux;
  flux.Write(ligne.data(), static_cast<int64_t>(ligne.size()));
  // Writing leaves the position at the end, so it is set back to 0 before the row is read.
  flux.SetPosition(0);
  TBinaryFormatter lecture(flux);
  TypeRuzEntreprise ruz;
  TSerialiseurArticle::De<TypeRuzEntreprise>().Lire(lecture, &ruz);
  // Reading turns the flag from false to true, while a modification leaves false as false and true
  // as true. Both starting values are needed to tell keeping the flag from setting it.
  const struct {
    uint8_t Mode;
    bool Avant;
    bool Apres;
  } cas[] = {{TRuzXiMrv::kModeLecture, false, true},
             {TRuzXiMrv::kModeModification, false, false},
             {TRuzXiMrv::kModeModification, true, true}};
  for (const auto& c : cas) {
    TypeEntreprise article;
    article.EstExtrait = c.Avant;
    TRef<IErreur> erreur;
    table->ConvertirDepuisRuz(ruz, article, c.Mode, erreur);
    EXPECT_FALSE(erreur);
    EXPECT_EQ(article.RaisonSociale, "SARL X");
    EXPECT_EQ(article.PoliceAssurance, "P1");
    EXPECT_EQ(article.EstExtrait, c.Apres) << int(c.Mode) << c.Avant;
  }
  TypeEntreprise article;
  TRef<IErreur> erreur;
  table->ConvertirDepuisRuz(ruz, article, TRuzXiMrv::kModeLecture, erreur);
  TypeRuzEntreprise ecrit;
  // The way back: the article is converted to its stored form and serialised again. The bytes must
  // equal the first row, so a field that is lost, moved or given another type is caught.
  table->ConvertirVersRuz(article, ecrit, TRuzXiMrv::kModeLecture, 0, erreur);
  TMemoryStream sortie;
  TBinaryFormatter formateur(sortie);
  TSerialiseurArticle::De<TypeRuzEntreprise>().Ecrire(formateur, &ecrit);
  EXPECT_EQ(Contenu(sortie), ligne);
}

// The head office and the professional domain resolve through their tables:
// 0 is none, an ident without its row an error that leaves the company
// without it.
TEST(EntreprisesStockees, DomaineEtSiegeSocial) {
  // 0x71 is the ident of the one head office created below, which becomes row 1. 0x72 and domain 5
  // have no row. The last case shows that the two links resolve separately: the domain fails, yet
  // the head office is still found.
  const struct {
    uint32_t Domaine;
    uint32_t Siege;
    uint32_t NumeroSiege;
    const char* Erreur;  // empty: none
  } cas[] = {{0, 0, 0, ""},
             {0, 0x71, 1, ""},
             {0, 0x72, 0, "Article inexistant"},
             {5, 0x71, 1, "Article inexistant TXiDomaineProfessionnel"}};
  for (const auto& un : cas) {
    TBaseEtImage image = ImageEntreprises({24, 0, 0, 0});
    auto& sieges = image.Base->Table<TXiSiegeSocial>();
    TypeSiegeSocial siege;
    siege.Ident = 0x71;
    siege.Nom = "Groupe X";
    // Requires row number 1 exactly, because the cases use it as the expected NumeroSiege.
    ASSERT_EQ(sieges.TCustomXi::Creer(&siege), 1u);
    auto* table = dynamic_cast<TRuzEntreprise*>(image.Ruz->GetRuzDonneeParNom("ENTREPRISE"));
    ASSERT_NE(table, nullptr);
    TypeRuzEntreprise ruz;
    ruz.Ident = 4;
    ruz.Raisonsociale = "SARL X";
    ruz.IdentDomaineProfessionnel = un.Domaine;
    ruz.IdentSiegeSocial = un.Siege;
    TypeEntreprise article;
    TRef<IErreur> erreur;
    table->ConvertirDepuisRuz(ruz, article, TRuzXiMrv::kModeLecture, erreur);
    const std::string messages = essai::Messages(erreur);
    // Tests the first character, so a case without text expects no error at all and the others
    // look for their text in the messages.
    if (*un.Erreur)
      EXPECT_NE(messages.find(un.Erreur), std::string::npos) << messages;
    else
      EXPECT_FALSE(erreur) << messages;
    // Holds in all four cases: the domain is either not given or has no row, and both leave 0.
    EXPECT_EQ(article.NumeroDomaineProfessionnel, 0u);
    EXPECT_EQ(article.NumeroSiegeSocial, un.NumeroSiege) << un.Siege;
    // An unresolved link does not stop the conversion, so the company's own fields are still
    // filled in.
    EXPECT_EQ(article.RaisonSociale, "SARL X");
  }
}

}  // namespace
}  // namespace calvane
