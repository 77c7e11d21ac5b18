/*
 * Checks how a school's own establishments, the establishments they refer to and the establishment
 * kinds are read, written and completed with predefined rows. Blocks of bytes or stored records
 * are converted into rows whose stored idents become row numbers, so the tests create the
 * referenced rows first. Other tests run the managers of initial rows, either directly on the
 * tables or through the base with services attached. The services used there are a recording
 * double that creates the rows itself or refuses on request.
 */
#include <gtest/gtest.h>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/tests/OctetsEssai.h"
#include "schooldata/etablissements/ServiceEtablissementBase.h"
#include "schooldata/etablissements/ServiceGenreEtablissement.h"
#include "schooldata/etablissements/TableMrv_Entete.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/etablissements/RuzTableMrv_Etablissement.h"
#include "storage/tables/etablissements/RuzTableMrv_EtablissementBase.h"
#include "storage/tables/etablissements/RuzTableMrv_GenreEtablissement.h"
#include "storage/tests/BaseMrvEssai.h"
#include "storage/tests/ServiceEtablissementBaseEssai.h"
#include "storage/tests/ServicesBaseEssai.h"

namespace calvane {
namespace {

using essai::TBaseEtImage;
using essai::TBaseMrvEssai;

TBaseEtImage ImageEtablissements(const TypeVersion& AVersion) {
  return TBaseEtImage(
      AVersion, PQS_CALVANE,
      {InstanciateurTableMrv("ETABLISSEMENT"), InstanciateurTableMrv("GENREETABLISSEMENT"),
       InstanciateurTableMrv("ETABLISSEMENTBASE")});
}

// Establishment 30 and letterhead 40, each at its own row.
struct TReferencesEtablissementBase {
  // The idents are set by hand because the stored records refer to them: 30 and 40 in the bytes
  // must lead to these rows. The members keep the row numbers, which is what a converted article
  // holds in place of the idents.
  explicit TReferencesEtablissementBase(TBaseEtImage& AImage) {
    auto& base = *AImage.Base;
    TypeEtablissement etablissement = base.Table<TXiEtablissement>().NouvelArticle();
    etablissement.Ident = 30;
    etablissement.Nom = "LYCEE HUGO";
    Etablissement = base.Table<TXiEtablissement>().TCustomXi::Creer(&etablissement);
    auto& entetes = base.Table<TXiEntete>();
    TypeEnteteCP entete = entetes.NouvelArticle();
    entete.Ident = 40;
    Entete = entetes.TCustomXi::Creer(&entete);
    entetes.SetEntetePrincipal(Entete);
  }
  uint32_t Etablissement = 0;
  uint32_t Entete = 0;
};

// A 21.x record: no Sconet credentials, the path of the export kept, no
// partner and no address.
TEST(EtablissementsBaseStockes, LigneAvant22) {
  TBaseEtImage image = ImageEtablissements({21, 0, 0, 0});
  // The references must be in the tables before the block is read, since an ident without a row is
  // an error.
  const TReferencesEtablissementBase references(image);
  // The second integer is the rank, 1 for Et_Secondaire, and the byte after it is the Sensible
  // flag. The integer after the year 2020 is the origin, 2 for OC_STSWEB. Near the end come the
  // establishment ident 30, the export path and the letterhead ident 40.
  const Octets ligne = Entier(5) + Entier(1) + Octets{1} + Octets(8, 0) + Chaine("0750001A") +
                       Entier(2020) + Entier(2) + Chaine("C:\\Export") + Chaine("H1") + Entier(30) +
                       Chaine("/srv/ent") + Entier(40);
  // A block starts with the last ident given and the number of rows, then four marker bytes, then
  // the rows.
  const Octets bloc = Entier(5) + Entier(1) + Octets{'A', 'r', 'T', 'i'} + ligne;
  const TRef<IErreur> erreur = image.LireBloc("ETABLISSEMENTBASE", std::string(Vue(bloc)));
  EXPECT_FALSE(image.Exception) << essai::Messages(erreur);
  EXPECT_FALSE(erreur) << essai::Messages(erreur);
  auto& etablissements = image.Base->Table<TXiEtablissementBase>();
  // The row is found through its stored ident 5; 0 would mean that no row has it.
  const uint32_t numero = etablissements.NumeroDIdent(5);
  ASSERT_NE(numero, 0u);
  const TypeEtablissementBase& lu = etablissements.Donnees(numero);
  EXPECT_EQ(lu.Rang, Et_Secondaire);
  EXPECT_TRUE(lu.Sensible);
  EXPECT_EQ(lu.NumeroRNESconet, "0750001A");
  EXPECT_EQ(lu.AnneeScolaireSconet, 2020);
  EXPECT_EQ(lu.OrigineConstruction, OC_STSWEB);
  // The stored 30 and 40 have been replaced by row numbers.
  EXPECT_EQ(lu.NumeroEtablissement, references.Etablissement);
  EXPECT_EQ(lu.NumeroEnteteParDefaut, references.Entete);
  EXPECT_TRUE(lu.CertificatSynchroSconetChiffre.empty());
  EXPECT_TRUE(lu.ReferenceClient.empty());
  // The old format has no partner or destination to read, so these come from the conversion: no
  // partner, and a path as destination because a path is all that was stored.
  EXPECT_EQ(lu.ExportationSocleENT.SocleEntPartenaire, TSEP_Aucun);
  EXPECT_EQ(lu.ExportationSocleENT.SocleEntDestination, TSED_Chemin);
  EXPECT_EQ(lu.ExportationSocleENT.CheminExportationSocleEnt, "/srv/ent");
  EXPECT_EQ(lu.ExportationSocleENT.UrlExportationSocleEnt, "");
}

// The establishment and the letterhead are required in every format.
TEST(EtablissementsBaseStockes, ReferencesObligatoires) {
  TBaseEtImage image = ImageEtablissements({24, 0, 0, 0});
  const TReferencesEtablissementBase references(image);
  // The conversion is called on the table itself, without a block, so each case needs only the
  // fields that it sets.
  auto* table =
      dynamic_cast<TRuzEtablissementBase*>(image.Ruz->GetRuzDonneeParNom("ETABLISSEMENTBASE"));
  ASSERT_NE(table, nullptr);
  const struct {
    uint32_t Etablissement;
    uint32_t Entete;
    bool Erreur;
  } cas[] = {{30, 40, false}, {0, 40, true}, {30, 0, true}, {31, 40, true}};
  for (const auto& c : cas) {
    TypeRuzEtablissementBase ruz;
    ruz.Ident = 6;
    ruz.IdentEtablissement = c.Etablissement;
    ruz.IdentEnteteParDefaut = c.Entete;
    ruz.ExportationSocleENT.SocleEntPartenaire = TSEP_KOSMOS;
    ruz.ExportationSocleENT.SocleEntDestination = TSED_Url;
    ruz.ExportationSocleENT.UrlExportationSocleEnt = "https://ent";
    ruz.CertificatSynchroSconetChiffre = {0xDE, 0xAD};
    TypeEtablissementBase article;
    // A new reference for each case, so that the error of one case cannot be taken for that of the
    // next.
    TRef<IErreur> erreur;
    table->ConvertirDepuisRuz(ruz, article, TRuzXiMrv::kModeLecture, erreur);
    EXPECT_EQ(static_cast<bool>(erreur), c.Erreur) << c.Etablissement << ' ' << c.Entete;
    // These fields are converted in the failing cases too: an error on a reference does not stop
    // the rest of the record from being filled.
    EXPECT_EQ(article.ExportationSocleENT.SocleEntPartenaire, TSEP_KOSMOS);
    EXPECT_EQ(article.ExportationSocleENT.UrlExportationSocleEnt, "https://ent");
    EXPECT_EQ(article.CertificatSynchroSconetChiffre, (std::vector<uint8_t>{0xDE, 0xAD}));
  }
}

// A table empty before the load gets its principal establishment; one that
// had rows gets none, even without a principal one.
TEST(EtablissementsBaseStockes, EtablissementPrincipalDUneBaseVide) {
  const struct {
    const char* Nom;
    bool AvecSecondaire;
    bool Cree;
  } cas[] = {{"Vide", false, true}, {"AvecSecondaire", true, false}};
  for (const auto& c : cas) {
    TBaseEtImage image = ImageEtablissements({24, 0, 0, 0});
    const TReferencesEtablissementBase references(image);
    auto& etablissements = image.Base->Table<TXiEtablissementBase>();
    // This row is secondary, so the table has no principal establishment and yet is not empty.
    if (c.AvecSecondaire) image.Base->CreerEtablissementBaseSecondaire("ANNEXE");
    TGestionnaireArticlesInitiauxEtablissementBase gestionnaire(
        etablissements, &image.Base->Table<TXiEtablissement>());
    // The argument stands for the number of rows before the load. It is 0 in the first case, which
    // creates the principal one, and 1 in the second, which creates nothing.
    gestionnaire.CreerArticlesParDefaut(static_cast<uint32_t>(etablissements.NombreArticles()));
    const uint32_t principal = etablissements.EtablissementPrincipal();
    EXPECT_EQ(principal != 0, c.Cree) << c.Nom;
    EXPECT_EQ(gestionnaire.Journal().size(), c.Cree ? 2u : 0u) << c.Nom;
    // Without a principal establishment its number is 0, and there is no row to read below.
    if (!c.Cree) continue;
    EXPECT_EQ(etablissements.NombreArticles(), 1);
    // The new row refers to an establishment carrying the default name and no RNE number, not to
    // the "LYCEE HUGO" that the references put in the table.
    const uint32_t etablissement = etablissements.Donnees(principal).NumeroEtablissement;
    EXPECT_EQ(image.Base->Table<TXiEtablissement>().Donnees(etablissement).Nom, "QUELM SORBALINT");
    EXPECT_EQ(image.Base->Table<TXiEtablissement>().Donnees(etablissement).NumeroRNE, "");
  }
}

// The kinds: the empty one, "COLLEGE" and "LYCEE", by origin, else a user row
// of that label, else a new row; with creation forbidden only adopted.
TEST(EtablissementsBaseStockes, GenresPredefinis) {
  const struct {
    const char* Nom;
    bool CreationInterdite;
    int32_t Lignes;
  } cas[] = {{"Permise", false, 3}, {"Interdite", true, 1}};
  for (const auto& c : cas) {
    TBaseEtImage image = ImageEtablissements({24, 0, 0, 0});
    auto& genres = image.Base->Table<TXiGenreEtablissement>();
    TypeGenreEtablissement lycee = genres.NouvelArticle();
    lycee.Libelle = "LYCEE";
    const uint32_t numeroLycee = genres.Creer(lycee);
    TGestionnaireArticlesInitiauxGenreEtablissement gestionnaire(genres);
    gestionnaire.CreerArticlesPrealables(c.CreationInterdite);
    gestionnaire.CreerArticlesSysteme(c.CreationInterdite);
    EXPECT_EQ(genres.NombreArticles(), c.Lignes) << c.Nom;
    // Adoption changes the origin of the user's row in place and keeps its number, even when
    // creation is forbidden.
    EXPECT_EQ(genres.Donnees(numeroLycee).OrigineCreation, OCGE_Pre_Lycee) << c.Nom;
    if (c.CreationInterdite) {
      EXPECT_EQ(genres.GenreVide(), 0u);
      continue;
    }
    ASSERT_NE(genres.GenreVide(), 0u);
    EXPECT_EQ(genres.Donnees(genres.GenreVide()).OrigineCreation, OCGE_Vide);
    EXPECT_EQ(genres.Donnees(genres.GenreVide()).Libelle, "");
    // Only the origin of the key is filled in, as the index searches on nothing else.
    TypeGenreEtablissement cle;
    cle.OrigineCreation = OCGE_Pre_College;
    const uint32_t college = genres.IndexOrigine()->ChercherNumero(cle);
    ASSERT_NE(college, 0u);
    EXPECT_EQ(genres.Donnees(college).Libelle, "COLLEGE");
  }
}

// Establishment-base and establishment-kind services that record their
// calls and make their rows in the tables, or fail.
class TServicesEtablissementsEssai : public TObjetInterfacable,
                                     public essai::TServiceEtablissementBaseNeutre,
                                     public TServiceGenreEtablissementNonApplicable {
  CALVANE_CLASSE(TServicesEtablissementsEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceEtablissementBase, IServiceGenreEtablissement)

 public:
  // The service keeps a reference to the base and does not own it, so the base must outlive it.
  explicit TServicesEtablissementsEssai(TBaseMrvEssai& ABase) : FBase(ABase) {}
  void Creer(TypeRangEtablissement ARang, const std::string& ANom, const std::string& ANumeroRNE,
             uint32_t& ANumeroCree) override {
    // The call is recorded before the refusal, so a test sees the same list of calls whether the
    // service fails or not. The rank is written as a number, with a bar between the name and the
    // RNE number.
    Appels.push_back("Base " + std::to_string(ARang) + " " + ANom + "|" + ANumeroRNE);
    // Thrown before anything is created: the tables stay unchanged and ANumeroCree is not set.
    if (Echouer) throw Exception("refus");
    TypeEtablissement etablissement = FBase.Table<TXiEtablissement>().NouvelArticle();
    etablissement.Nom = ANom;
    TypeEtablissementBase article = FBase.Table<TXiEtablissementBase>().NouvelArticle();
    article.Rang = ARang;
    // The establishment is created first because the base row stores its number.
    article.NumeroEtablissement = FBase.Table<TXiEtablissement>().Creer(etablissement);
    ANumeroCree = FBase.Table<TXiEtablissementBase>().Creer(article);
  }
  void Creer(const std::string& ALibelle, uint32_t& ANumeroCree) override {
    Appels.push_back("Genre " + ALibelle);
    if (Echouer) throw Exception("refus");
    TypeGenreEtablissement genre = FBase.Table<TXiGenreEtablissement>().NouvelArticle();
    // Only the label is set here. The origin of a predefined kind is left to the caller.
    genre.Libelle = ALibelle;
    ANumeroCree = FBase.Table<TXiGenreEtablissement>().Creer(genre);
  }
  std::vector<std::string> Appels;
  // Set by a test before the managers run; both Creer methods then throw.
  bool Echouer = false;

 private:
  TBaseMrvEssai& FBase;
};

// With the base's services, the principal establishment and the missing
// kinds are asked of them; a refusal leaves the row missing and the load
// goes on.
TEST(EtablissementsBaseStockes, EtablissementsParLesServices) {
  for (const bool echouer : {false, true}) {
    TBaseEtImage image = ImageEtablissements({24, 0, 0, 0});
    const TReferencesEtablissementBase references(image);
    essai::TServicesBaseEssai services(*image.Base);
    const TRef<TServicesEtablissementsEssai> service =
        Creer<TServicesEtablissementsEssai>(*image.Base);
    service->Echouer = echouer;
    // One object serves both interfaces, so the calls for establishments and for kinds end up in
    // one list, in the order they were made. It must be registered before the managers run.
    services.Ajouter<IServiceEtablissementBase>(service);
    services.Ajouter<IServiceGenreEtablissement>(service);
    auto& bases = image.Base->Table<TXiEtablissementBase>();
    auto& genres = image.Base->Table<TXiGenreEtablissement>();
    TypeGenreEtablissement lycee = genres.NouvelArticle();
    lycee.Libelle = "LYCEE";
    genres.Creer(lycee);
    // The managers that the stored tables registered with the base.
    image.Base->InitialiserArticles(&TXiEtablissementBase::ClasseStatique(), false);
    image.Base->InitialiserArticles(&TXiGenreEtablissement::ClasseStatique(), false);
    // LYCEE is not in the list: the user's row is adopted without asking the service. The empty
    // kind shows as "Genre " with nothing after it. The list is the same when the service refuses,
    // so the refusal of the first kind does not prevent the request for the second.
    EXPECT_EQ(service->Appels,
              (std::vector<std::string>{"Base 0 QUELM SORBALINT|", "Genre ", "Genre COLLEGE"}))
        << echouer;
    ASSERT_EQ(bases.EtablissementPrincipal() != 0, !echouer);
    // After refusals only the user's LYCEE row remains; otherwise the two kinds made by the
    // service are added to it.
    EXPECT_EQ(genres.NombreArticles(), echouer ? 1 : 3);
    EXPECT_EQ(genres.GenreVide() != 0, !echouer);
    if (echouer) continue;
    // The service gave the row a label only, so this origin was set after its call.
    EXPECT_EQ(genres.Donnees(genres.GenreVide()).OrigineCreation, OCGE_Vide);
    const uint32_t etablissement =
        bases.Donnees(bases.EtablissementPrincipal()).NumeroEtablissement;
    EXPECT_EQ(image.Base->Table<TXiEtablissement>().Donnees(etablissement).Nom, "QUELM SORBALINT");
  }
}

// The status of an establishment is stored on four bytes.
TEST(EtablissementsBaseStockes, EtablissementOctetParOctet) {
  TBaseEtImage image = ImageEtablissements({24, 0, 0, 0});
  // The byte 0x05 is the set of uses: two bits are on, for the two uses found below, and
  // UE_Accueil is off. The last integer is the status, 1 for SE_Prive.
  const Octets ligne = Entier(9) + Chaine("Collège Jaurès") + Chaine("CJ") + Chaine("") +
                       Entier(0) + Entier(0) + Octets{0x05} + Chaine("0130001X") + Chaine("AIX") +
                       Entier(0) + Entier(1);
  const Octets bloc = Entier(9) + Entier(1) + Octets{'A', 'r', 'T', 'i'} + ligne;
  const TRef<IErreur> erreur = image.LireBloc("ETABLISSEMENT", std::string(Vue(bloc)));
  EXPECT_FALSE(erreur) << essai::Messages(erreur);
  auto& etablissements = image.Base->Table<TXiEtablissement>();
  const uint32_t numero = etablissements.NumeroDIdent(9);
  ASSERT_NE(numero, 0u);
  const TypeEtablissement& lu = etablissements.Donnees(numero);
  EXPECT_EQ(lu.Statut, SE_Prive);
  EXPECT_TRUE(lu.Utilisation.Contient(UE_Eleve));
  EXPECT_FALSE(lu.Utilisation.Contient(UE_Accueil));
  EXPECT_TRUE(lu.Utilisation.Contient(UE_VSprof));
  // Writing the table back must give the block that was read, byte for byte, including the last
  // ident 9 and the row count in front.
  EXPECT_EQ(image.EcrireBloc("ETABLISSEMENT"), std::string(Vue(bloc)));
}

}  // namespace
}  // namespace calvane
