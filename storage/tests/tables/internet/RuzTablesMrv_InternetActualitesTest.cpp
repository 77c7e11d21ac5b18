/*
 * Checks the stored form of the internet news tables and the creation of their predefined
 * categories. ImageActualites builds a base and its readers for one version and product, and
 * TReferencesActualiteEssai adds the category, teacher and guardian that news rows refer to. The
 * conversion tests go from idents to row numbers and, for audiences, back again. The category
 * tests run TGestionnaireArticlesInitiauxInternetCategorie either straight on the table or with a
 * base whose listed service does the creating, for which TCategoriesServiceEssai and
 * TProxyCategoriesEssai stand in.
 */
#include <gtest/gtest.h>

#include "foundation/invocation/ProxyServiceInvocable.h"
#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/tests/OctetsEssai.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/responsables/TableMrv_Responsable.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/internet/RuzTablesMrv_InternetActualites.h"
#include "storage/tables/internet/ServiceInternetCategorie.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

using essai::TBaseEtImage;

// Version and product decide both whether a listed table has a reader and which class reads it: at
// PQS_MORVEX 20 the news table gets a reader of its own.
TBaseEtImage ImageActualites(const TypeVersion& AVersion, uint8_t AProduit) {
  return TBaseEtImage(
      AVersion, AProduit,
      {InstanciateurTableMrv("INTERNETCATEGORIE"), InstanciateurTableMrv("INTERNETINFOSDIVERSES"),
       InstanciateurTableMrv("INTERNETENUMERE"),
       InstanciateurTableMrv("INTERNETRELATIONACTUALITEPUBLIC"),
       InstanciateurTableMrv("INTERNETRELATIONACTUALITEDOCJOINTETABLISSEMENT")});
}

// A category (ident 11), a teacher (ident 21) and a guardian (ident 31).
struct TReferencesActualiteEssai {
  explicit TReferencesActualiteEssai(TBaseEtImage& AImage) {
    auto& categories = AImage.Base->Table<TXiInternetCategorie>();
    // Creer on the category table hands out the ident after the last one, so setting 10 gives the
    // category ident 11. The teacher and the guardian go through TCustomXi::Creer instead and keep
    // the idents 21 and 31 set by hand.
    categories.SetDernierIdent(10);
    TypeInternetCategorie categorie = categories.NouvelArticle();
    categorie.Nom = "Vie du lycée";
    Categorie = categories.Creer(categorie);
    auto& professeurs = AImage.Base->Table<TXiProfesseur>();
    TypeProfesseur professeur = professeurs.NouvelArticle();
    professeur.Ident = 21;
    professeur.Nom = "Petit";
    Professeur = professeurs.TCustomXi::Creer(&professeur);
    auto& responsables = AImage.Base->Table<TXiResponsable>();
    TypeResponsable responsable = responsables.NouvelArticle();
    responsable.Ident = 31;
    responsable.Nom = "Durand";
    Responsable = responsables.TCustomXi::Creer(&responsable);
  }
  // Row numbers in the base, not idents: these are what converted articles are compared with.
  uint32_t Categorie = 0;
  uint32_t Professeur = 0;
  uint32_t Responsable = 0;
};

TEST(ActualitesInternetStockees, PremieresVersions) {
  struct Cas {
    const char* Table;
    uint8_t Produit;
    TypeVersion Version;
    bool Presente;
  };
  // Several cases stand on either side of a first version: INTERNETENUMERE is absent from PQS_ZAV
  // at 15 and present at 16, and the audience table appears in PQS_CALVANE between 10 and 11.
  // PQS_OV has the latter from version 1 on.
  const Cas cas[] = {
      {"INTERNETCATEGORIE", PQS_MORVEX, {19, 0, 0, 0}, false},
      {"INTERNETCATEGORIE", PQS_ZAV, {20, 0, 0, 0}, true},
      {"INTERNETCATEGORIE", PQS_CALVANE, {5, 0, 0, 0}, true},
      {"INTERNETENUMERE", PQS_ZAV, {16, 0, 0, 0}, true},
      {"INTERNETENUMERE", PQS_ZAV, {15, 0, 0, 0}, false},
      {"INTERNETRELATIONACTUALITEPUBLIC", PQS_CALVANE, {10, 0, 0, 0}, false},
      {"INTERNETRELATIONACTUALITEPUBLIC", PQS_CALVANE, {11, 0, 0, 0}, true},
      {"INTERNETRELATIONACTUALITEPUBLIC", PQS_OV, {1, 0, 0, 0}, true},
      {"INTERNETRELATIONACTUALITEDOCJOINTETABLISSEMENT", PQS_CALVANE, {11, 0, 0, 0}, false},
      {"INTERNETRELATIONACTUALITEDOCJOINTETABLISSEMENT", PQS_CALVANE, {12, 0, 0, 0}, true},
  };
  // The image is a temporary that goes away with the expression, so the reader's pointer is only
  // compared with null and never kept.
  for (const Cas& c : cas)
    EXPECT_EQ(ImageActualites(c.Version, c.Produit).Ruz->GetRuzDonneeParNom(c.Table) != nullptr,
              c.Presente)
        << c.Table << " " << int(c.Produit) << " " << int(c.Version.Numeros[0]);
}

TEST(ActualitesInternetStockees, LigneOctetParOctet) {
  TypeRuzInternetInfosDiverses ruz;
  ruz.Ident = 1;
  ruz.IdentCategorie = 2;
  ruz.IdentEnumere = 3;
  ruz.Titre = "T";
  ruz.TitreQuestion = "Q";
  ruz.Signataire = "S";
  ruz.GenreReponse = OuiNon;
  ruz.DateCreation = 2.0;
  ruz.InfoPubliee = true;
  ruz.TexteQuestion = "X";
  ruz.TailleReponse = 9;
  // Stored as one byte with a bit for each audience: the two chosen here give 0x08 and 0x80,
  // together 0x88.
  ruz.ListePublics = {InternetPublic_Parent, InternetPublic_Personnel};
  ruz.GenreIndividu = GIA_Professeur;
  ruz.IdentIndividu = 21;
  TMemoryStream flux;
  TBinaryFormatter formateur(flux);
  TSerialiseurArticle::De<TypeRuzInternetInfosDiverses>().Ecrire(formateur, &ruz);
  const Octets zero8 = {0, 0, 0, 0, 0, 0, 0, 0};
  // The fields follow each other with no marker or padding. The kind of answer takes a full
  // integer, here 2. The date 2.0 is an eight-byte double, low byte first, so only its last byte,
  // 0x40, is not zero; two more eight-byte fields left at zero follow it. The row ends with the
  // author's kind on one byte and ident 21.
  const Octets attendu = Entier(1) + Entier(2) + Entier(3) + Chaine("T") + Chaine("Q") +
                         Chaine("S") + Entier(2) + Octets{0, 0, 0, 0, 0, 0, 0, 0x40} + zero8 +
                         zero8 + Octets{1} + Chaine("X") + Entier(9) + Octets{0x88} + Octets{3} +
                         Entier(21);
  EXPECT_EQ(Contenu(flux), attendu);
}

TEST(ActualitesInternetStockees, AuteurSelonSonGenre) {
  TBaseEtImage image = ImageActualites({24, 0, 0, 0}, PQS_CALVANE);
  TReferencesActualiteEssai references(image);
  auto* table = dynamic_cast<TRuzInternetInfosDiverses*>(
      image.Ruz->GetRuzDonneeParNom("INTERNETINFOSDIVERSES"));
  ASSERT_NE(table, nullptr);
  struct Cas {
    TypeGenreIndividuAuteur Genre;
    uint32_t Ident;
    uint32_t NumeroAttendu;
    bool Erreur;
  };
  // The administrative kind refers to no row: ident 21 is ignored and gives 0 without an error,
  // although a teacher has that ident. The inspector and former teacher kinds do look for a row,
  // and ident 5 is not found.
  const Cas cas[] = {
      {GIA_Professeur, 21, references.Professeur, false},
      {GIA_Administratif, 21, 0, false},
      {GIA_Inspecteur, 5, 0, true},
      {GIA_ProfesseurHistorique, 5, 0, true},
  };
  for (const Cas& c : cas) {
    TypeRuzInternetInfosDiverses ruz;
    ruz.Ident = 4;
    ruz.IdentCategorie = 11;
    ruz.GenreReponse = 0x103;  // the low byte is the kind of answer
    ruz.GenreIndividu = c.Genre;
    ruz.IdentIndividu = c.Ident;
    TypeInternetInfosDiverses article;
    TRef<IErreur> erreur;
    table->ConvertirDepuisRuz(ruz, article, TRuzXiMrv::kModeLecture, erreur);
    EXPECT_EQ(article.NumeroIndividu, c.NumeroAttendu) << int(c.Genre);
    EXPECT_EQ(static_cast<bool>(erreur), c.Erreur) << int(c.Genre) << essai::Messages(erreur);
    if (c.Erreur) {
      EXPECT_NE(essai::Messages(erreur).find("Individu inexistant"), std::string::npos);
    }
    // The category is found whatever happens to the author, since a failed reference does not stop
    // the rest of the conversion.
    EXPECT_EQ(article.NumeroCategorie, references.Categorie);
    // Of 0x103, which is 259, only the low byte 3 counts; the 0x100 above it must not reach the
    // article.
    EXPECT_EQ(article.GenreReponse, Enumere);
  }
}

TEST(ActualitesInternetStockees, UneBaseAvant21NAPasDAuteur) {
  TBaseEtImage image = ImageActualites({20, 0, 0, 0}, PQS_MORVEX);
  // This cast also proves that version 20 picked the older reader, whose row type has no author
  // fields.
  auto* table = dynamic_cast<TRuzInternetInfosDiversesMorvexAvant21_0_0*>(
      image.Ruz->GetRuzDonneeParNom("INTERNETINFOSDIVERSES"));
  ASSERT_NE(table, nullptr);
  TReferencesActualiteEssai references(image);
  TypeRuzInternetInfosDiversesMorvexAvant21_0_0 ruz;
  ruz.Ident = 4;
  ruz.IdentCategorie = 11;
  ruz.Titre = "Sortie";
  TypeInternetInfosDiverses article;
  // The article starts with an author on purpose. The conversion has to overwrite it with the
  // administrative kind and number 0; leaving the fields alone would let the old values through.
  article.GenreIndividu = GIA_Professeur;
  article.NumeroIndividu = 7;
  TRef<IErreur> erreur;
  table->ConvertirDepuisRuz(ruz, article, TRuzXiMrv::kModeLecture, erreur);
  EXPECT_FALSE(erreur) << essai::Messages(erreur);
  EXPECT_EQ(article.GenreIndividu, GIA_Administratif);
  EXPECT_EQ(article.NumeroIndividu, 0u);
  EXPECT_EQ(article.Titre, "Sortie");
  EXPECT_EQ(article.NumeroCategorie, references.Categorie);
}

TEST(ActualitesInternetStockees, PublicsSelonLeurGenre) {
  TBaseEtImage image = ImageActualites({24, 0, 0, 0}, PQS_CALVANE);
  TReferencesActualiteEssai references(image);
  auto& actualites = image.Base->Table<TXiInternetInfosDiverses>();
  // The news item created below gets the next ident, 41, which the audience rows refer to.
  actualites.SetDernierIdent(40);
  TypeInternetInfosDiverses actualite = actualites.NouvelArticle();
  actualite.NumeroCategorie = references.Categorie;
  const uint32_t numeroActualite = actualites.Creer(actualite);
  auto* table = dynamic_cast<TRuzInternetRelationActualitePublic*>(
      image.Ruz->GetRuzDonneeParNom("INTERNETRELATIONACTUALITEPUBLIC"));
  ASSERT_NE(table, nullptr);
  struct Cas {
    uint8_t Genre;
    uint32_t Ident;
    uint32_t NumeroAttendu;
    bool Erreur;
  };
  // The last case uses kind 9: it gives number 0 without an error even though ident 31 exists. An
  // unknown ident under a known kind, such as guardian 99, is an error.
  const Cas cas[] = {
      {InternetPublic_Parent, 31, references.Responsable, false},
      {InternetPublic_Professeur, 21, references.Professeur, false},
      {InternetPublic_Parent, 99, 0, true},
      {9, 31, 0, false},
  };
  for (const Cas& c : cas) {
    TypeRuzInternetRelationActualitePublic ruz;
    ruz.IdentInternetActualite = 41;
    // The cast lets a value such as 9 through, as a stored byte could hold it.
    ruz.GenrePublic = static_cast<TypeGenreInternetPublic>(c.Genre);
    ruz.IdentPublic = c.Ident;
    TypeInternetRelationActualitePublic article;
    TRef<IErreur> erreur;
    table->ConvertirDepuisRuz(ruz, article, TRuzXiMrv::kModeLecture, erreur);
    EXPECT_EQ(article.NumeroPublic, c.NumeroAttendu) << int(c.Genre);
    EXPECT_EQ(static_cast<bool>(erreur), c.Erreur) << int(c.Genre) << essai::Messages(erreur);
    EXPECT_EQ(article.NumeroInternetActualite, numeroActualite);
    // A reference that failed has nothing to write back, so the return trip is tried for the other
    // cases only.
    if (c.Erreur) continue;
    TypeRuzInternetRelationActualitePublic reecrit;
    table->ConvertirVersRuz(article, reecrit, TRuzXiMrv::kModeLecture, 0, erreur);
    // An audience with number 0 is written as ident 0, so the 31 stored under kind 9 does not
    // survive the return trip.
    EXPECT_EQ(reecrit.IdentPublic, c.NumeroAttendu ? c.Ident : 0u) << int(c.Genre);
  }
}

TEST(ActualitesInternetStockees, CategoriesPredefinies) {
  struct Cas {
    uint8_t Produit;
    bool CreationInterdite;
    bool SportsUtilisateur;
    size_t NombreAttendu;
  };
  // Four categories are expected even when the user already has one named Sports, because that row
  // is taken over and not doubled. With creation forbidden the table stays empty.
  const Cas cas[] = {
      {PQS_CALVANE, false, false, 4},
      {PQS_MORVEX, false, true, 4},
      {PQS_ZAV, false, false, 4},
      {PQS_CALVANE, true, false, 0},
  };
  for (const Cas& c : cas) {
    TBaseEtImage image = ImageActualites({24, 0, 0, 0}, c.Produit);
    auto& categories = image.Base->Table<TXiInternetCategorie>();
    // Stays 0 when the user has no such category. As found numbers are checked to be nonzero, the
    // comparisons with sports below then exempt no row.
    uint32_t sports = 0;
    if (c.SportsUtilisateur) {
      TypeInternetCategorie categorie = categories.NouvelArticle();
      categorie.Nom = "Sports";
      sports = categories.Creer(categorie);
    }
    TGestionnaireArticlesInitiauxInternetCategorie gestionnaire(categories,
                                                                c.Produit == PQS_MORVEX);
    // The argument forbids creation: when it is true nothing is added and the journal stays empty.
    gestionnaire.CreerArticlesSysteme(c.CreationInterdite);
    EXPECT_EQ(categories.NombreArticles(), c.NombreAttendu) << int(c.Produit);
    if (c.CreationInterdite) {
      EXPECT_TRUE(gestionnaire.Journal().empty());
      continue;
    }
    const struct {
      TypeOrigineCreationInternetCategorie Origine;
      const char* Nom;
    } attendues[] = {{OCIC_Pre_Sorties, "Sorties"},
                     {OCIC_Pre_EvenementsSportifs, "Sports"},
                     {OCIC_Pre_EvenementsArtistiques, "Arts"},
                     {OCIC_Pre_Divers, "Divers"}};
    for (const auto& attendue : attendues) {
      const uint32_t numero = categories.CategorieDOrigine(attendue.Origine);
      // Zero means that no category has this origin. The test must stop here, since Donnees below
      // needs an existing row.
      ASSERT_NE(numero, 0u) << attendue.Nom;
      const TypeInternetCategorie& categorie = categories.Donnees(numero);
      EXPECT_EQ(categorie.Nom, attendue.Nom);
      // Categories made by the manager accept answers and are published. The user's own row is
      // exempt, because being taken over does not oblige it to have either setting.
      EXPECT_TRUE(categorie.AvecReponse || numero == sports);
      EXPECT_TRUE(categorie.Publiee || numero == sports);
      EXPECT_EQ(categorie.NumeroFichierExterne, 0u) << "the server carries no pictures";
    }
    if (c.SportsUtilisateur) {
      EXPECT_EQ(categories.CategorieDOrigine(OCIC_Pre_EvenementsSportifs), sports)
          << "the user's category is adopted";
    }
    // A second pass finds them all by origin.
    const size_t changements = gestionnaire.Journal().size();
    // The journal must not grow: a row that already has its origin is neither created nor changed
    // again, which makes the call repeatable.
    gestionnaire.CreerArticlesSysteme(false);
    EXPECT_EQ(gestionnaire.Journal().size(), changements);
  }
}

// The base's category service, which creates a category unpublished and keeps the names it
// was asked for: the manager's creations are seen to be its.
class TCategoriesServiceEssai : public TObjetInterfacable,
                                public TServiceInternetCategorieNonApplicable {
  CALVANE_CLASSE(TCategoriesServiceEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceInternetCategorie)

 public:
  // Only a reference to the table is kept, so the base has to outlive the service.
  explicit TCategoriesServiceEssai(TXiInternetCategorie& ACategories) : FCategories(ACategories) {}
  // The third argument has no name and is ignored, so Publiee keeps the value given by
  // NouvelArticle. The number of the new row goes back through ANumeroCree.
  void Creer(const std::string& ANom, bool AAvecReponse, bool, uint32_t& ANumeroCree) override {
    TypeInternetCategorie categorie = FCategories.NouvelArticle();
    categorie.Nom = ANom;
    categorie.AvecReponse = AAvecReponse;
    ANumeroCree = FCategories.Creer(categorie);
    // Names are kept in the order of the calls, which the test compares as well.
    FNoms.push_back(ANom);
  }

  TXiInternetCategorie& FCategories;
  std::vector<std::string> FNoms;
};

// Serves only to carry an implementation in the list of services: it declares no methods, and
// Executer hands its parameters back unchanged.
class TProxyCategoriesEssai : public TProxyServiceInvocable {
 public:
  TProxyCategoriesEssai() : TProxyServiceInvocable(IServiceInternetCategorie::IID, false, -1) {}
  int32_t NombreMethodes() override { return 0; }
  TOctets Executer(int32_t, const TRef<IContexteSerialisation>&, TOctets AParametres) override {
    return AParametres;
  }
};

// With a base that lists a category service, the missing categories are that service's
// creations; the found ones only change their origin, on the table.
TEST(ActualitesInternetStockees, CategoriesPredefiniesCreeesParLeServiceDeLaBase) {
  TBaseEtImage image = ImageActualites({24, 0, 0, 0}, PQS_CALVANE);
  auto& categories = image.Base->Table<TXiInternetCategorie>();
  // A user category that matches a predefined name, so that one of the four is found and need not
  // be asked of the service.
  TypeInternetCategorie arts = categories.NouvelArticle();
  arts.Nom = "Arts";
  const uint32_t artsUtilisateur = categories.Creer(arts);
  const TRef<TCategoriesServiceEssai> service = Creer<TCategoriesServiceEssai>(categories);
  const TRef<TProxyCategoriesEssai> proxy = Creer<TProxyCategoriesEssai>();
  // The service has several bases; the cast settles that the reference is taken through its
  // IServiceInternetCategorie part.
  proxy->SetImplementation(
      TRef<IInterface>(static_cast<IServiceInternetCategorie*>(service.get())));
  TListeProxiesServicesInvocables services;
  services.SetProxy(IServiceInternetCategorie::IID, proxy);
  // The base receives the address of a local list, so the list must stay alive until it is taken
  // away again below.
  TSetupBaseXi::SetServices(*image.Base, &services);

  // The base passed as third argument gives the manager its way to the services; the previous test
  // leaves it out, and there the categories are created on the table.
  TGestionnaireArticlesInitiauxInternetCategorie gestionnaire(categories, false, image.Base.get());
  gestionnaire.CreerArticlesSysteme(false);
  // Detached before the list is emptied and destroyed: image was declared first and so outlives
  // it, and the base would otherwise keep the address of a dead object.
  TSetupBaseXi::SetServices(*image.Base, nullptr);
  services.Vider();

  // Arts is missing from the list because the existing row was found; the other three are
  // requested in this order.
  EXPECT_EQ(service->FNoms, (std::vector<std::string>{"Sorties", "Sports", "Divers"}));
  EXPECT_EQ(categories.CategorieDOrigine(OCIC_Pre_EvenementsArtistiques), artsUtilisateur);
  for (const auto origine : {OCIC_Pre_Sorties, OCIC_Pre_EvenementsSportifs, OCIC_Pre_Divers}) {
    const uint32_t numero = categories.CategorieDOrigine(origine);
    ASSERT_NE(numero, 0u);
    // The direct path gives published categories, so an unpublished one shows that the row came
    // from the service and was not altered afterwards.
    EXPECT_FALSE(categories.Donnees(numero).Publiee) << "made by the service";
  }
}

}  // namespace
}  // namespace calvane
