// The departments' service over a base built in code: the code normalised on creation only,
// and a deletion that hands a town's rows to its twin without department or leaves the town
// without department.

#include <gtest/gtest.h>

#include <string>

#include "schooldata/contacts/TableMrv_Coordonnees.h"
#include "schooldata/contacts/TableMrv_Departement.h"
#include "schooldata/contacts/TableMrv_Ville.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "services/contacts/ImplServiceMrv_Coordonnees.h"
#include "services/referentiels/ImplServiceMrv_Departement.h"
#include "services/referentiels/ImplServiceMrv_Ville.h"
#include "storage/tests/ImageEcoleDemoEssai.h"

namespace calvane {
namespace {

// Checks how a department's code is stored and what deleting a department does to its towns and to
// the contact rows that name them. Towns and contacts are written straight into their tables,
// while departments are created through the service under test. The deletion has two outcomes for
// a town, depending on whether another town has the same name and no department. The services for
// contacts and towns are in the list too, and the last test takes one away to make the deletion
// fail half-way.
class ServiceDepartementTest : public ::testing::Test {
 protected:
  ServiceDepartementTest() {
    TBaseXiMrv& base = *FEssai.FBase;
    TServiceInvocable::CreerService<TServiceDepartement>(FListe, *FImage.Ruz, base);
    TServiceInvocable::CreerService<TServiceCoordonnees>(FListe, *FImage.Ruz, base);
    TServiceInvocable::CreerService<TServiceVille>(FListe, *FImage.Ruz, base);
    TSetupBaseXi::SetServices(base, &FListe);
    FService = FListe.GetProxyParInterface<IServiceDepartement>();
  }
  ~ServiceDepartementTest() override {
    // The base must stop pointing to the list before the list is emptied.
    TSetupBaseXi::SetServices(*FEssai.FBase, nullptr);
    FListe.Vider();
  }
  TXiDepartement& Departements() { return FEssai.Table<TXiDepartement>(); }
  TXiVille& Villes() { return FEssai.Table<TXiVille>(); }
  // Goes through the table rather than the towns' service; a department of 0 makes a town without
  // one.
  uint32_t Ville(const std::string& ALibelle, uint32_t ADepartement) {
    TypeVille ville = Villes().NouvelArticle();
    ville.Libelle = ALibelle;
    ville.NumeroDepartement = ADepartement;
    return Villes().Creer(ville);
  }
  uint32_t Contact(uint32_t AVille, uint32_t ADepartement) {
    auto& coordonnees = FEssai.Table<TXiCoordonnees>();
    TypeCoordonnees contact = coordonnees.NouvelArticle();
    contact.NumeroVille = AVille;
    contact.NumeroDepartement = ADepartement;
    return coordonnees.Creer(contact);
  }

  essai::TBaseXiMrvEssai FEssai;
  essai::TBaseEtImageDemo FImage{*FEssai.FBase, TypeVersion{24, 0, 0, 0}};
  TListeProxiesServicesInvocables FListe;
  TRef<IServiceDepartement> FService;
};

TEST_F(ServiceDepartementTest, ACodeIsNormalisedOnCreationOnly) {
  // " 9 " loses its spaces, then is padded to "009"; "75" becomes "075". "2b" is only put in
  // capitals, not padded to three characters. Tabs and line ends are trimmed like spaces.
  const struct {
    const char* Code;
    const char* Attendu;
  } cas[] = {{" 9 ", "009"}, {"2b", "2B"}, {"75", "075"}, {"\t974\n", "974"}, {"2A", "2A"}};
  uint32_t premier = 0;
  for (const auto& c : cas) {
    uint32_t numero = 0;
    FService->Creer(c.Code, std::string("Département ") + c.Code, numero);
    EXPECT_EQ(Departements().Donnees(numero).Code, c.Attendu) << c.Code;
    // Keeps the first row, stored as "009", for the change of code at the end.
    if (premier == 0) premier = numero;
  }
  TypeDepartement modele = Departements().NouvelArticle();
  modele.Code = " 1";
  modele.Libelle = "Ain";
  uint32_t copie = 0;
  FService->CreerSurModele(modele, copie);
  // The model passed in is changed too: the caller gets the normalised code back in its own
  // variable, not just in the stored row.
  EXPECT_EQ(modele.Code, "001");
  EXPECT_EQ(Departements().Donnees(copie).Code, "001");
  // A change keeps the code as given.
  FService->ModifierCode(premier, "9");
  EXPECT_EQ(Departements().Donnees(premier).Code, "9");
}

TEST_F(ServiceDepartementTest, ATownWithATwinHandsItItsRowsAndOneWithoutStaysWithoutDepartment) {
  uint32_t rhone = 0;
  FService->Creer("69", "Rhône", rhone);
  const uint32_t lyon = Ville("Lyon", rhone);
  // The twin has the same name and no department; without it, Lyon would be kept and merely lose
  // its department, as Vienne does.
  const uint32_t jumelle = Ville("Lyon", 0);
  const uint32_t vienne = Ville("Vienne", rhone);
  // This contact names both the town and the department, so the deletion has two numbers to change
  // in it.
  const uint32_t contactLyon = Contact(lyon, rhone);
  const uint32_t contactVienne = Contact(vienne, 0);
  FService->Supprimer(rhone);
  EXPECT_FALSE(Departements().ArticleExiste(rhone));
  // Once stripped of its department, Lyon would duplicate its twin, so it goes and its contact
  // moves to the twin.
  EXPECT_FALSE(Villes().ArticleExiste(lyon));
  const auto& coordonnees = FEssai.Table<TXiCoordonnees>();
  EXPECT_EQ(coordonnees.Donnees(contactLyon).NumeroVille, jumelle);
  EXPECT_EQ(coordonnees.Donnees(contactLyon).NumeroDepartement, 0u);
  ASSERT_TRUE(Villes().ArticleExiste(vienne));
  EXPECT_EQ(Villes().Donnees(vienne).NumeroDepartement, 0u);
  // Vienne keeps its number, so a contact that names it needs no change.
  EXPECT_EQ(coordonnees.Donnees(contactVienne).NumeroVille, vienne);
}

TEST_F(ServiceDepartementTest, AFailingStepKeepsTheDepartmentAndItsTowns) {
  uint32_t rhone = 0;
  FService->Creer("69", "Rhône", rhone);
  const uint32_t lyon = Ville("Lyon", rhone);
  // The twin is what makes the deletion move Lyon's contact, and so reach the service removed
  // below.
  Ville("Lyon", 0);
  Contact(lyon, rhone);
  // The contact rows' service is gone: moving the town's contact fails.
  FListe.SetProxy(IServiceCoordonnees::IID, nullptr);
  EXPECT_THROW(FService->Supprimer(rhone), std::exception);
  EXPECT_TRUE(Departements().ArticleExiste(rhone));
  ASSERT_TRUE(Villes().ArticleExiste(lyon));
  // The town must still name the department: a failure part of the way through leaves no half-made
  // change.
  EXPECT_EQ(Villes().Donnees(lyon).NumeroDepartement, rhone);
}

}  // namespace
}  // namespace calvane
