/*
 * Checks the contract table and a group of small list tables, from the choice of reader by product
 * and version to the conversion of single rows. Contracts get the closest look: an empty one must
 * exist for other rows to point to, and it is created either by the initial-rows manager or
 * through a contract service attached to the base. The other tests convert rows or whole blocks
 * both ways, and check that idents become row numbers, that required links are reported when
 * missing and that optional ones are not. Rows that are referred to must be created before the
 * rows that name them.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "foundation/invocation/ProxyServiceInvocable.h"
#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/tests/OctetsEssai.h"
#include "schooldata/contacts/TableMrv_Departement.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/etablissements/ServiceContrat.h"
#include "schooldata/stages/TableMrv_SessionDeStage.h"
#include "schooldata/stages/TableMrv_Stage.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/etablissements/RuzTableMrv_Contrat.h"
#include "storage/tables/gep/RuzTableMrv_DivisionGEP.h"
#include "storage/tables/matieres/RuzTableMrv_Discipline.h"
#include "storage/tables/stages/RuzTableMrv_DatesStages.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

using essai::Messages;
using essai::TBaseEtImage;

const Octets kArTiContratEtListes{'A', 'r', 'T', 'i'};

// Returns the raw bytes of the double in the byte order of the machine, with no conversion to a
// calendar date.
Octets DateContratEtListes(double AValeur) {
  Octets octets(sizeof AValeur);
  std::memcpy(octets.data(), &AValeur, sizeof AValeur);
  return octets;
}

// Registers the ten tables together, so that a case of the parameterized test can look up its
// table by name in the same kind of image.
TBaseEtImage ImageContratEtListes(const TypeVersion& AVersion, uint8_t AProduit) {
  return TBaseEtImage(
      AVersion, AProduit,
      {InstanciateurTableMrv("CONTRAT"), InstanciateurTableMrv("DIVISIONGEP"),
       InstanciateurTableMrv("DISCIPLINEGEP"), InstanciateurTableMrv("DISCIPLINE"),
       InstanciateurTableMrv("DEPARTEMENT"), InstanciateurTableMrv("DOMAINEPROFESSIONNEL"),
       InstanciateurTableMrv("COMPAGNIEASSURANCE"), InstanciateurTableMrv("COMMENTAIREORIENTATION"),
       InstanciateurTableMrv("DATESSESSION"), InstanciateurTableMrv("DATESSTAGE")});
}

struct TCasLecteurContratEtListes {
  const char* Nom;
  const char* Table;
  uint8_t Produit;
  TypeVersion Version;
  // Empty: the table is not read.
  const char* Classe;
};

// Adds nothing to the GoogleTest base class; it gives the suite its name and its parameter type.
class LecteursContratEtListes : public testing::TestWithParam<TCasLecteurContratEtListes> {};

TEST_P(LecteursContratEtListes, SelonProduitEtVersion) {
  const TCasLecteurContratEtListes& cas = GetParam();
  TBaseEtImage image = ImageContratEtListes(cas.Version, cas.Produit);
  TCustomRuzDonnee* table = image.Ruz->GetRuzDonneeParNom(cas.Table);
  // Tests the first character, so an empty name means that no reader may exist for this product
  // and version.
  if (*cas.Classe == 0) {
    EXPECT_EQ(table, nullptr);
  } else {
    // Stops the test on a null table, since the next line dereferences it.
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(std::string(table->Classe().Nom), cas.Classe);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cas, LecteursContratEtListes,
    testing::Values(
        TCasLecteurContratEtListes{"ContratMorvex19", "CONTRAT", PQS_MORVEX, {19, 9, 9, 9}, ""},
        TCasLecteurContratEtListes{"ContratCalvane11", "CONTRAT", PQS_CALVANE, {11, 9, 9, 9}, ""},
        TCasLecteurContratEtListes{
            "ContratCalvane12", "CONTRAT", PQS_CALVANE, {12, 0, 0, 0}, "TRuzContrat"},
        TCasLecteurContratEtListes{"ContratZav1", "CONTRAT", PQS_ZAV, {1, 0, 0, 0}, "TRuzContrat"},
        TCasLecteurContratEtListes{
            "DisciplineCalvane9", "DISCIPLINE", PQS_CALVANE, {9, 0, 0, 0}, "TRuzDiscipline"},
        TCasLecteurContratEtListes{
            "DisciplineCalvane8", "DISCIPLINE", PQS_CALVANE, {8, 9, 9, 9}, ""},
        TCasLecteurContratEtListes{
            "DisciplineGEPCalvane9", "DISCIPLINEGEP", PQS_CALVANE, {9, 0, 0, 0}, ""},
        TCasLecteurContratEtListes{
            "DivisionGEPCalvane9", "DIVISIONGEP", PQS_CALVANE, {9, 0, 0, 0}, ""},
        TCasLecteurContratEtListes{
            "DivisionGEPCalvane12", "DIVISIONGEP", PQS_CALVANE, {12, 0, 0, 0}, "TRuzDivisionGEP"},
        TCasLecteurContratEtListes{"DepartementZav15", "DEPARTEMENT", PQS_ZAV, {15, 9, 9, 9}, ""},
        TCasLecteurContratEtListes{
            "DepartementZav16", "DEPARTEMENT", PQS_ZAV, {16, 0, 0, 0}, "TRuzDepartement"},
        TCasLecteurContratEtListes{
            "DepartementCalvane1", "DEPARTEMENT", PQS_CALVANE, {1, 0, 0, 0}, "TRuzDepartement"},
        TCasLecteurContratEtListes{
            "DomaineCalvane9", "DOMAINEPROFESSIONNEL", PQS_CALVANE, {9, 9, 9, 9}, ""},
        TCasLecteurContratEtListes{"DomaineCalvane10",
                                   "DOMAINEPROFESSIONNEL",
                                   PQS_CALVANE,
                                   {10, 0, 0, 0},
                                   "TRuzDomaineProfessionnel"},
        TCasLecteurContratEtListes{
            "CompagnieOv19", "COMPAGNIEASSURANCE", PQS_OV, {19, 9, 9, 9}, ""},
        TCasLecteurContratEtListes{
            "CompagnieOv20", "COMPAGNIEASSURANCE", PQS_OV, {20, 0, 0, 0}, "TRuzCompagnieAssurance"},
        TCasLecteurContratEtListes{
            "CommentaireCalvane20", "COMMENTAIREORIENTATION", PQS_CALVANE, {20, 9, 9, 9}, ""},
        TCasLecteurContratEtListes{"CommentaireCalvane21",
                                   "COMMENTAIREORIENTATION",
                                   PQS_CALVANE,
                                   {21, 0, 0, 0},
                                   "TRuzCommentaireOrientation"},
        TCasLecteurContratEtListes{"SessionZav19", "DATESSESSION", PQS_ZAV, {19, 9, 9, 9}, ""},
        TCasLecteurContratEtListes{
            "StageZav20", "DATESSTAGE", PQS_ZAV, {20, 0, 0, 0}, "TRuzDatesStage"}),
    [](const testing::TestParamInfo<TCasLecteurContratEtListes>& AInfo) {
      // GoogleTest builds the test name from this value, so it must be unique in the list and free
      // of spaces and punctuation.
      return AInfo.param.Nom;
    });

// The empty contract: kept when the base has one, created when it has none
// and creation is allowed, none otherwise.
TEST(ContratStocke, ContratVide) {
  // An Existant of "" is a contract whose code is empty, whereas nullptr means no contract at all.
  // With CT01 present and creation allowed, the empty contract becomes row 2 and the journal gets
  // one entry; with creation forbidden, CT01 stays alone and ContratVide returns 0.
  const struct {
    const char* Existant;  // code of a contract already there, or none
    bool Interdite;
    size_t Lignes;
    uint32_t Vide;
    size_t Creations;
  } cas[] = {{"", false, 1, 1, 0},      {"", true, 1, 1, 0},     {nullptr, true, 0, 0, 0},
             {nullptr, false, 1, 1, 1}, {"CT01", true, 1, 0, 0}, {"CT01", false, 2, 2, 1}};
  for (const auto& un : cas) {
    TBaseEtImage image = ImageContratEtListes({24, 0, 0, 0}, PQS_CALVANE);
    auto& contrats = image.Base->Table<TXiContrat>();
    // The pointer is tested, not the text, because "" must still create a row.
    if (un.Existant != nullptr) {
      TypeContrat contrat = contrats.NouvelArticle();
      contrat.Code = un.Existant;
      contrat.LabelCourt = "existant";
      ASSERT_EQ(contrats.Creer(contrat), 1u);
    }
    TGestionnaireArticlesInitiauxContrat gestionnaire(contrats);
    gestionnaire.InitialiserArticlesReference(un.Interdite);
    EXPECT_EQ(contrats.NombreArticles(), un.Lignes) << (un.Existant ? un.Existant : "-");
    EXPECT_EQ(contrats.ContratVide(), un.Vide) << (un.Existant ? un.Existant : "-");
    // The journal counts only what the manager created, so an empty contract that was already
    // there leaves it empty.
    EXPECT_EQ(gestionnaire.Journal().size(), un.Creations);
    if (un.Vide != 0) {
      EXPECT_EQ(contrats.Donnees(un.Vide).Code, "");
    }
  }
}

// Creates the contract in the table, or fails, and counts the calls.
class TServiceContratEssai : public TObjetInterfacable, public virtual IServiceContrat {
  CALVANE_CLASSE(TServiceContratEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceContrat)

 public:
  // Keeps a reference and no copy, so the table must outlive the service.
  explicit TServiceContratEssai(TXiContrat& AContrats) : FContrats(AContrats) {}
  void Creer(const std::string& ACode, uint32_t& ANumeroCree) override {
    // Counted before the possible failure, so that a refused call still shows as one call.
    ++Appels;
    if (Echouer) throw Exception("refus");
    TypeContrat contrat = FContrats.NouvelArticle();
    contrat.Code = ACode;
    // This label marks a row made here, and the test uses it to tell that row from one the manager
    // would create itself.
    contrat.LabelCourt = "par le service";
    ANumeroCree = FContrats.Creer(contrat);
  }
  // This method and the three after it only throw, as the empty contract is expected to need
  // nothing but creation by code.
  void CreerSurModele(TypeContrat&, uint32_t&) override { throw Exception("absent"); }
  void ModifierLabelLong(uint32_t, const std::string&) override { throw Exception("absent"); }
  void ModifierLabelCourt(uint32_t, const std::string&) override { throw Exception("absent"); }
  void Supprimer(uint32_t) override { throw Exception("absent"); }
  int Appels = 0;
  bool Echouer = false;

 private:
  TXiContrat& FContrats;
};

class TProxyContratEssai : public TProxyServiceInvocable {
 public:
  TProxyContratEssai() : TProxyServiceInvocable(IServiceContrat::IID, false, -1) {}
  // Matches the five methods that the service class above overrides.
  int32_t NombreMethodes() override { return 5; }
  // Hands the parameters back untouched; the working service is attached separately with
  // SetImplementation.
  TOctets Executer(int32_t, const TRef<IContexteSerialisation>&, TOctets AParametres) override {
    return AParametres;
  }
};

// With the base's contract service, the empty contract is asked of it: a
// refusal leaves none, creation forbidden asks nothing.
TEST(ContratStocke, ContratVideParLeService) {
  // Reading the second case: one call is made, the service throws, and ContratVide stays at 0
  // without the exception reaching the test. In the third case creation is forbidden, so the
  // service is not called.
  const struct {
    bool Interdite;
    bool Echouer;
    int Appels;
    uint32_t Vide;
  } cas[] = {{false, false, 1, 1}, {false, true, 1, 0}, {true, false, 0, 0}};
  for (const auto& un : cas) {
    TBaseEtImage image = ImageContratEtListes({24, 0, 0, 0}, PQS_CALVANE);
    auto& contrats = image.Base->Table<TXiContrat>();
    TListeProxiesServicesInvocables services;
    const TRef<TServiceContratEssai> service = Creer<TServiceContratEssai>(contrats);
    service->Echouer = un.Echouer;
    const TRef<TProxyContratEssai> proxy = Creer<TProxyContratEssai>();
    // The service is put behind the proxy, the proxy is filed under the interface identifier, and
    // the list is then given to the base. This must be complete before InitialiserArticles, which
    // looks for the service.
    proxy->SetImplementation(service);
    services.SetProxy(IServiceContrat::IID, proxy);
    TSetupBaseXi::SetServices(*image.Base, &services);
    image.Base->InitialiserArticles(&TXiContrat::ClasseStatique(), un.Interdite);
    // Detaches the list while it still exists. It is a local declared after the image, so it is
    // destroyed first, and the base would otherwise be left with a pointer to a dead object.
    TSetupBaseXi::SetServices(*image.Base, nullptr);
    EXPECT_EQ(service->Appels, un.Appels);
    EXPECT_EQ(contrats.ContratVide(), un.Vide);
    if (un.Vide != 0) {
      EXPECT_EQ(contrats.Donnees(un.Vide).LabelCourt, "par le service");
    }
  }
}

// The instantiator registers the manager even for a base without the table.
TEST(ContratStocke, GestionnaireSansTableStockee) {
  // Version 11 comes before the first Calvane version that stores contracts, so no reader is
  // found, yet the empty contract below is still created as row 1.
  TBaseEtImage image = ImageContratEtListes({11, 0, 0, 0}, PQS_CALVANE);
  EXPECT_EQ(image.Ruz->GetRuzDonneeParNom("CONTRAT"), nullptr);
  auto& contrats = image.Base->Table<TXiContrat>();
  image.Base->InitialiserArticles(&TXiContrat::ClasseStatique(), false);
  ASSERT_EQ(contrats.NombreArticles(), 1u);
  EXPECT_EQ(contrats.ContratVide(), 1u);
}

// A division reads without a contract; written back it is reported, and its
// row still goes out with contract Ident 0.
TEST(ContratStocke, DivisionSansContrat) {
  TBaseEtImage image = ImageContratEtListes({24, 0, 0, 0}, PQS_CALVANE);
  // Has to come first: the division needs the ident of the main establishment, and the end of the
  // test needs the empty contract.
  image.Base->CreerLignesSpeciales();
  auto& bases = image.Base->Table<TXiEtablissementBase>();
  const uint32_t identBase = bases.Donnees(bases.EtablissementPrincipal()).Ident;
  auto* table = dynamic_cast<TRuzDivisionGEP*>(image.Ruz->GetRuzDonneeParNom("DIVISIONGEP"));
  ASSERT_NE(table, nullptr);
  TypeRuzDivisionGEP ruz;
  // The contract and main teacher idents are left at their defaults, which must give row number 0
  // for both without an error.
  ruz.Ident = 8;
  ruz.Nom = "3A";
  ruz.Effectif = 27;
  ruz.Partie = true;
  ruz.Traite = true;
  ruz.ANFF = "X";
  ruz.IdentEtablissementBase = identBase;
  TypeDivisionGEP article;
  TRef<IErreur> erreur;
  table->ConvertirDepuisRuz(ruz, article, TRuzXiMrv::kModeLecture, erreur);
  EXPECT_FALSE(erreur) << Messages(erreur);
  EXPECT_EQ(article.NumeroContrat, 0u);
  EXPECT_EQ(article.NumeroProfPrincipal, 0u);
  EXPECT_NE(article.NumeroEtablissementBase, 0u);
  EXPECT_EQ(article.Effectif, 27u);
  TypeRuzDivisionGEP ecrit;
  table->ConvertirVersRuz(article, ecrit, TRuzXiMrv::kModeLecture, 0, erreur);
  // Number 0 is accepted on reading but reported on writing. The other fields are filled all the
  // same, so an error does not mean an empty result.
  EXPECT_NE(Messages(erreur).find("Article inexistant TXiContrat - Numero = 0"), std::string::npos)
      << Messages(erreur);
  EXPECT_EQ(ecrit.IdentContrat, 0u);
  EXPECT_EQ(ecrit.IdentEtablissementBase, identBase);
  EXPECT_EQ(ecrit.Nom, "3A");
  EXPECT_TRUE(ecrit.Partie);
  // With the empty contract it goes out clean.
  article.NumeroContrat = image.Base->Table<TXiContrat>().ContratVide();
  // The error variable still holds the earlier report, so the conversion has to clear it for the
  // next check to pass.
  table->ConvertirVersRuz(article, ecrit, TRuzXiMrv::kModeLecture, 0, erreur);
  EXPECT_FALSE(erreur) << Messages(erreur);
  EXPECT_NE(ecrit.IdentContrat, 0u);
}

// A school discipline's national one is optional both ways.
TEST(ContratStocke, DisciplineNationaleOptionnelle) {
  TBaseEtImage image = ImageContratEtListes({24, 0, 0, 0}, PQS_CALVANE);
  auto& nationales = image.Base->Table<TXiDisciplineGEP>();
  TypeDisciplineGEP nationale;
  nationale.Ident = 15;
  nationale.Nom = "L0100";
  ASSERT_EQ(nationales.TCustomXi::Creer(&nationale), 1u);
  auto* table = dynamic_cast<TRuzDiscipline*>(image.Ruz->GetRuzDonneeParNom("DISCIPLINE"));
  ASSERT_NE(table, nullptr);
  // Ident 15 exists and gives number 1, ident 0 means no national discipline and gives 0 quietly,
  // and ident 16 is unknown and gives 0 with an error.
  const struct {
    uint32_t Ident;
    uint32_t Numero;
    bool Erreur;
  } cas[] = {{15, 1, false}, {0, 0, false}, {16, 0, true}};
  for (const auto& un : cas) {
    TypeRuzDiscipline ruz;
    ruz.Ident = 2;
    ruz.Nom = "LET";
    ruz.IdentDisciplineGEP = un.Ident;
    ruz.Libelle = "Lettres";
    TypeDiscipline article;
    TRef<IErreur> erreur;
    table->ConvertirDepuisRuz(ruz, article, TRuzXiMrv::kModeLecture, erreur);
    EXPECT_EQ(article.NumeroDisciplineGEP, un.Numero) << un.Ident;
    EXPECT_EQ(static_cast<bool>(erreur), un.Erreur) << Messages(erreur);
    // The remaining fields are copied even when the link could not be resolved.
    EXPECT_EQ(article.Libelle, "Lettres");
    TypeRuzDiscipline ecrit;
    table->ConvertirVersRuz(article, ecrit, TRuzXiMrv::kModeLecture, 0, erreur);
    EXPECT_FALSE(erreur) << Messages(erreur);
    // An unresolved link is not kept: 16 was read as number 0, so it is written back as 0 and
    // without an error.
    EXPECT_EQ(ecrit.IdentDisciplineGEP, un.Numero == 0 ? 0u : un.Ident);
  }
}

// Departments are copied field by field, bytes in and bytes out.
TEST(ContratStocke, DepartementCopie) {
  TBaseEtImage image = ImageContratEtListes({24, 0, 0, 0}, PQS_CALVANE);
  // The header holds 4, the larger of the two row idents, then the count 2. The marker is repeated
  // before each row. The codes are strings, which keeps the leading zero of 075 and allows 2A.
  const Octets bloc = Entier(4) + Entier(2) + kArTiContratEtListes + Entier(3) + Chaine("075") +
                      Chaine("Paris") + kArTiContratEtListes + Entier(4) + Chaine("2A") +
                      Chaine("Corse-du-Sud");
  const TRef<IErreur> erreur = image.LireBloc("DEPARTEMENT", std::string(Vue(bloc)));
  EXPECT_FALSE(erreur) << Messages(erreur);
  const auto& departements = image.Base->Table<TXiDepartement>();
  ASSERT_EQ(departements.NombreArticles(), 2u);
  EXPECT_EQ(departements.Donnees(1).Code, "075");
  EXPECT_EQ(departements.Donnees(2).Libelle, "Corse-du-Sud");
  const std::string ecrit = image.EcrireBloc("DEPARTEMENT");
  EXPECT_EQ(Octets(ecrit.begin(), ecrit.end()), bloc);
}

// Internship dates: the internship is required, the two days follow.
TEST(ContratStocke, DatesDeStage) {
  TBaseEtImage image = ImageContratEtListes({24, 0, 0, 0}, PQS_CALVANE);
  TypeEleve eleve;
  eleve.Ident = 44;
  // The student comes first because the internship refers to it by row number, and the check makes
  // sure that number is 1.
  ASSERT_EQ(image.Base->Table<TXiEleve>().TCustomXi::Creer(&eleve), 1u);
  TypeStage stage;
  stage.Ident = 3;
  stage.NumeroEleve = 1;
  ASSERT_EQ(image.Base->Table<TXiStage>().TCustomXi::Creer(&stage), 1u);
  // The row takes 24 bytes: two four-byte idents, then the start and end as eight-byte doubles.
  const Octets ligne =
      Entier(9) + Entier(3) + DateContratEtListes(45000) + DateContratEtListes(45004.5);
  const Octets bloc = Entier(9) + Entier(1) + kArTiContratEtListes + ligne;
  const TRef<IErreur> erreur = image.LireBloc("DATESSTAGE", std::string(Vue(bloc)));
  EXPECT_FALSE(erreur) << Messages(erreur);
  const auto& dates = image.Base->Table<TXiDatesStage>();
  ASSERT_EQ(dates.NombreArticles(), 1u);
  // The stored ident 3 has become row number 1, while the half day in the end date comes through
  // unchanged.
  EXPECT_EQ(dates.Donnees(1).NumeroStage, 1u);
  EXPECT_EQ(dates.Donnees(1).DateFin, 45004.5);
  const std::string ecrit = image.EcrireBloc("DATESSTAGE");
  EXPECT_EQ(Octets(ecrit.begin(), ecrit.end()), bloc);

  // The second half converts a session row directly, without a block, to look at a link that
  // fails.
  auto* sessions = dynamic_cast<TRuzDatesSession*>(image.Ruz->GetRuzDonneeParNom("DATESSESSION"));
  ASSERT_NE(sessions, nullptr);
  TypeRuzDatesSession ruz;
  ruz.Ident = 1;
  // No session was created in this base, so ident 5 cannot be found: the number stays 0 and the
  // message names both the table and the ident.
  ruz.IdentSession = 5;
  TypeDatesSession article;
  TRef<IErreur> erreurSession;
  sessions->ConvertirDepuisRuz(ruz, article, TRuzXiMrv::kModeLecture, erreurSession);
  EXPECT_EQ(article.NumeroSession, 0u);
  EXPECT_NE(Messages(erreurSession).find("Article inexistant TXiSessionDeStage - IDENT = 5"),
            std::string::npos)
      << Messages(erreurSession);
}

}  // namespace
}  // namespace calvane
