// The towns' service over a base built in code: a town found by a name compared without regard
// to case or accents and by department code, completed or made when missing; a deletion that
// clears the town from every row first, or changes nothing.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "foundation/basestockee/ResultatBase.h"
#include "schooldata/contacts/TableMrv_Coordonnees.h"
#include "schooldata/contacts/TableMrv_CoordonneesMemoire.h"
#include "schooldata/contacts/TableMrv_Departement.h"
#include "schooldata/contacts/TableMrv_Ville.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/gep/TableMrv_EleveGEP.h"
#include "schooldata/responsables/TableMrv_ResponsableGEP.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "schooldata/tests/base/CreerSansControle.h"
#include "services/contacts/ImplServiceMrv_Coordonnees.h"
#include "services/contacts/ImplServiceMrv_CoordonneesMemoire.h"
#include "services/eleves/ImplServiceMrv_Eleve.h"
#include "services/referentiels/ImplServiceMrv_Departement.h"
#include "services/referentiels/ImplServiceMrv_Ville.h"
#include "services/responsables/ImplServiceMrv_EleveGEP_Direct.h"
#include "services/responsables/ImplServiceMrv_ResponsableGEP.h"
#include "storage/tests/ImageEcoleDemoEssai.h"

namespace calvane {
namespace {

// Runs the towns' service against tables filled by the test and checks both its answers and the
// rows it leaves behind. Rows are prepared directly through the tables, while the calls under test
// go through FService, so a wrong result points at the service and not at the preparation. The
// services share one list, FListe, whose address is handed to the base; a cascade needs the owning
// services to be in that list when it runs. The derived fixture adds one row per table that can
// name a town, and its tests compare a snapshot of them around a deletion.
class ServiceVilleTest : public ::testing::Test {
 protected:
  ServiceVilleTest() {
    TBaseXiMrv& base = *FEssai.FBase;
    FService = TServiceInvocable::CreerService<TServiceVille>(FListe, *FImage.Ruz, base);
    TServiceInvocable::CreerService<TServiceDepartement>(FListe, *FImage.Ruz, base);
    TServiceInvocable::CreerService<TServiceCoordonnees>(FListe, *FImage.Ruz, base);
    // The base receives the address of the list, so services added later, as the derived fixture
    // does, take part without a second call.
    TSetupBaseXi::SetServices(base, &FListe);
    // Department codes are stored with three characters; the tests search with "69" and " 38 " to
    // show that the service pads and trims what it is given.
    FRhone = Departement("069");
    FAin = Departement("001");
  }
  ~ServiceVilleTest() override {
    // The base is detached before the list is emptied. FListe is declared after FEssai and so
    // destroyed before it; without this line the base would keep the address of a list that no
    // longer exists.
    TSetupBaseXi::SetServices(*FEssai.FBase, nullptr);
    FListe.Vider();
  }
  TXiVille& Villes() { return FEssai.Table<TXiVille>(); }
  uint32_t Departement(const std::string& ACode) {
    TypeDepartement departement = FEssai.Table<TXiDepartement>().NouvelArticle();
    departement.Code = ACode;
    return FEssai.Table<TXiDepartement>().Creer(departement);
  }
  // Writes the row straight to the table and so skips the service's search for an existing town.
  // That is what lets a test prepare two towns of the same name. A department of 0 means none.
  uint32_t Ville(const std::string& ALibelle, uint32_t ADepartement) {
    TypeVille ville = Villes().NouvelArticle();
    ville.Libelle = ALibelle;
    ville.NumeroDepartement = ADepartement;
    return Villes().Creer(ville);
  }
  uint32_t Trouver(const std::string& ANom, const std::string& ACode) {
    // The start value is neither 0 nor a number the tests expect, so a result of 0 proves that the
    // service wrote it. Had it left the parameter alone, 77 would come back.
    uint32_t trouvee = 77;
    FService->TrouverOuModifierOuCreerVille(ANom, ACode, trouvee);
    return trouvee;
  }
  size_t NombreVilles() {
    size_t nombre = 0;
    // Counts by walking the table's list of numbers; the loop variable is needed only for the
    // walk, hence the attribute that silences the unused warning.
    for ([[maybe_unused]] uint32_t ville : Villes().ListeNumeros()) ++nombre;
    return nombre;
  }
  // Turns a raised exception into its text. An empty string stands for a call that returned
  // normally, so a test that only needs a failure compares with "" and one that needs a precise
  // failure compares the text.
  static std::string Message(const std::function<void()>& AAppel) {
    try {
      AAppel();
    } catch (const std::exception& e) {
      return e.what();
    }
    return {};
  }

  essai::TBaseXiMrvEssai FEssai;
  // Built from the base inside FEssai, so it has to stay declared after it: members are
  // initialised in the order of their declaration.
  essai::TBaseEtImageDemo FImage{*FEssai.FBase, TypeVersion{24, 0, 0, 0}};
  TListeProxiesServicesInvocables FListe;
  TRef<TServiceVille> FService;
  uint32_t FRhone = 0;
  uint32_t FAin = 0;
};

TEST_F(ServiceVilleTest, ANameWithoutCodeFindsTheOnlyTownOfThatNameWhateverItsDepartment) {
  const uint32_t lyon = Ville("Lyon", FRhone);
  // Blanks and tabs around the name are dropped before the comparison, and the town is found
  // although it has a department and no code was given.
  EXPECT_EQ(Trouver("  lyon \t", ""), lyon);
  const uint32_t evian = Ville("Évian", FAin);
  EXPECT_EQ(Trouver("EVIAN", ""), evian) << "accents and case ignored";
  // Two of that name, both with a department: a third without one.
  const uint32_t bourg = Ville("Bourg", FRhone);
  Ville("Bourg", FAin);
  // Counted after both towns exist. The new number is compared with the first of them only; the
  // count growing by one is what rules out that the second was returned.
  const size_t avant = NombreVilles();
  const uint32_t troisieme = Trouver("Bourg", "");
  EXPECT_NE(troisieme, bourg);
  EXPECT_EQ(NombreVilles(), avant + 1);
  // With no code there is no department to give, so the created town keeps 0 and the name as
  // typed.
  EXPECT_EQ(Villes().Donnees(troisieme).NumeroDepartement, 0u);
  EXPECT_EQ(Villes().Donnees(troisieme).Libelle, "Bourg");
}

TEST_F(ServiceVilleTest, ACodeCompletesTheOnlyTownWithoutDepartmentOrMakesANewOne) {
  const uint32_t sans = Ville("Vienne", 0);
  // A town of that name without department is completed in place: the same number comes back and
  // no second "Vienne" is needed. The code " 38 " is trimmed, then padded to "038".
  EXPECT_EQ(Trouver("vienne", " 38 "), sans);
  const uint32_t isere = Villes().Donnees(sans).NumeroDepartement;
  // The fixture made only "069" and "001", so this number can only come from a department created
  // by the search. The assertion stops the test before row 0 is read.
  ASSERT_NE(isere, 0u) << "the department is made when missing";
  EXPECT_EQ(FEssai.Table<TXiDepartement>().Donnees(isere).Code, "038");
  // The only town of that name has another department: a new one with the code's.
  const uint32_t nantua = Ville("Nantua", FAin);
  // "69" becomes "069" and matches the department made in the constructor, so the new town must
  // carry FRhone and not a second department with the same code.
  const uint32_t nouvelle = Trouver("Nantua", "69");
  EXPECT_NE(nouvelle, nantua);
  EXPECT_EQ(Villes().Donnees(nouvelle).NumeroDepartement, FRhone);
  // A town that already has a department is never moved to another one by this search; overwriting
  // it here would change the town for every row that names it.
  EXPECT_EQ(Villes().Donnees(nantua).NumeroDepartement, FAin);
  // The exact pair is taken first.
  EXPECT_EQ(Trouver("Nantua", "001"), nantua);
}

TEST_F(ServiceVilleTest, ABlankNameFindsNothingAndAnEmptyOneIsNotCreated) {
  const size_t avant = NombreVilles();
  // The code is valid here, so the blank name alone decides: 0 is returned and no town is added.
  EXPECT_EQ(Trouver(" \t ", "69"), 0u);
  EXPECT_EQ(NombreVilles(), avant);
  uint32_t cree = 0;
  try {
    FService->Creer("", FRhone, cree);
    // Reached only when the creation returned normally. Without it the test would pass silently if
    // the empty name were accepted.
    ADD_FAILURE() << "an empty name is refused";
  } catch (EResultat& e) {
    // The kind of result is checked as well as the text: a pointer cast gives null instead of
    // raising when the result has another type.
    EXPECT_NE(dynamic_cast<TResultatBaseModificationElementImpossible*>(e.GetResultat().get()),
              nullptr);
    EXPECT_EQ(std::string(e.what()), "Modification impossible");
  }
  // No name is set on the model, so creation from a model must apply the same refusal as creation
  // from a name.
  TypeVille modele = Villes().NouvelArticle();
  EXPECT_EQ(Message([&] { FService->CreerSurModele(modele, cree); }), "Modification impossible");
  EXPECT_EQ(NombreVilles(), avant);
  // Renaming is no creation: an empty name is accepted.
  const uint32_t lyon = Ville("Lyon", FRhone);
  FService->ModifierLibelle(lyon, "");
  EXPECT_EQ(Villes().Donnees(lyon).Libelle, "");
}

// Every row that names a town, by table.
class ServiceVilleSuppression : public ServiceVilleTest {
 protected:
  // The base fixture has already attached FListe when this body runs, and these four services join
  // that same list. They own the rows that a deletion has to clear.
  ServiceVilleSuppression() {
    TServiceInvocable::CreerService<TServiceEleve>(FListe, *FImage.Ruz, *FEssai.FBase);
    TServiceInvocable::CreerService<TServiceEleveGEPDirect>(FListe, *FImage.Ruz, *FEssai.FBase);
    TServiceInvocable::CreerService<TServiceResponsableGEP>(FListe, *FImage.Ruz, *FEssai.FBase);
    TServiceInvocable::CreerService<TServiceCoordonneesMemoire>(FListe, *FImage.Ruz,
                                                               *FEssai.FBase);
    FVille = Ville("Lyon", FRhone);
    // The second town exists to give one contact another value, so that a deletion clearing every
    // contact would be noticed.
    FAutre = Ville("Vienne", 0);
    auto& coordonnees = FEssai.Table<TXiCoordonnees>();
    TypeCoordonnees contact = coordonnees.NouvelArticle();
    contact.NumeroVille = FVille;
    FContact = coordonnees.Creer(contact);
    // The same structure is written a second time with only the town changed; the two contacts
    // therefore differ in nothing else that this test sets.
    contact.NumeroVille = FAutre;
    FContactAutre = coordonnees.Creer(contact);
    auto& memoires = FEssai.Table<TXiCoordonneesMemoire>();
    TypeCoordonnees memoire = memoires.NouvelArticle();
    memoire.NumeroVille = FVille;
    FMemoire = essai::CreerSansControle(memoires, memoire);
    FEleve = FEssai.NouvelEleve("Martin");
    // The pupil is created by a helper without a birth town, so the row is read, completed and
    // written back whole to keep its other fields.
    TypeEleve eleve = FEssai.Table<TXiEleve>().Donnees(FEleve);
    eleve.InfoNaissance.NumeroVilleNaissance = FVille;
    FEssai.Table<TXiEleve>().Modifier(FEleve, eleve);
    TypeEleveGEP miroir = FEssai.Table<TXiEleveGEP>().NouvelArticle();
    miroir.Nom = "Martin";
    miroir.InfoNaissance.NumeroVilleNaissance = FVille;
    FEleveGEP = essai::CreerSansControle(FEssai.Table<TXiEleveGEP>(), miroir);
    TypeResponsableGEP responsable = FEssai.Table<TXiResponsableGEP>().NouvelArticle();
    responsable.Nom = "Martin";
    responsable.NumeroVille = FVille;
    // The qualified name calls the TCustomXi version directly, without virtual dispatch, and that
    // version takes the address of the row.
    FResponsableGEP = FEssai.Table<TXiResponsableGEP>().TCustomXi::Creer(&responsable);
  }
  // The town each row names.
  std::map<std::string, uint32_t> Instantane() {
    // The town's own entry holds its number while the row exists and 0 once it is gone. One map
    // comparison can then cover both the references and the deletion itself.
    return {
        {"contact", FEssai.Table<TXiCoordonnees>().Donnees(FContact).NumeroVille},
        {"autre contact", FEssai.Table<TXiCoordonnees>().Donnees(FContactAutre).NumeroVille},
        {"mémoire", FEssai.Table<TXiCoordonneesMemoire>().Donnees(FMemoire).NumeroVille},
        {"élève", FEssai.Table<TXiEleve>().Donnees(FEleve).InfoNaissance.NumeroVilleNaissance},
        {"élève GEP",
         FEssai.Table<TXiEleveGEP>().Donnees(FEleveGEP).InfoNaissance.NumeroVilleNaissance},
        {"responsable GEP", FEssai.Table<TXiResponsableGEP>().Donnees(FResponsableGEP).NumeroVille},
        {"ville", Villes().ArticleExiste(FVille) ? FVille : 0}};
  }

  uint32_t FVille = 0;
  uint32_t FAutre = 0;
  uint32_t FContact = 0;
  uint32_t FContactAutre = 0;
  uint32_t FMemoire = 0;
  uint32_t FEleve = 0;
  uint32_t FEleveGEP = 0;
  uint32_t FResponsableGEP = 0;
};

TEST_F(ServiceVilleSuppression, EveryRowNamingTheTownLosesItThenTheTownGoes) {
  int32_t nes = 0, nesGEP = 0, memoires = 0, eleves = 0, responsables = 0, professeurs = 0,
          personnels = 0, inspecteurs = 0, etablissements = 0;
  EXPECT_TRUE(FService->CompterUtilisations(FVille, nes, nesGEP, memoires, eleves, responsables,
                                            professeurs, personnels, inspecteurs, etablissements));
  // One pupil, one mirror pupil and one row of the memory table were prepared, hence 1, 1, 1. The
  // remaining counters are filled by the call but not compared.
  EXPECT_EQ((std::vector<int32_t>{nes, nesGEP, memoires}), (std::vector<int32_t>{1, 1, 1}));
  FService->Supprimer(FVille);
  // The other contact must still name FAutre: references are cleared by comparing the number, not
  // by emptying the column.
  EXPECT_EQ(Instantane(), (std::map<std::string, uint32_t>{{"contact", 0},
                                                           {"autre contact", FAutre},
                                                           {"mémoire", 0},
                                                           {"élève", 0},
                                                           {"élève GEP", 0},
                                                           {"responsable GEP", 0},
                                                           {"ville", 0}}));
  // The number is no longer valid after the first deletion, and a second attempt raises instead of
  // passing as already done.
  EXPECT_EQ(Message([&] { FService->Supprimer(FVille); }), "Article inexistant");
}

TEST_F(ServiceVilleSuppression, AStepThatFailsLeavesEveryTableAsItWas) {
  // Taken while all rows still name the town, so equality at the end means that nothing was lost,
  // including the steps that had succeeded.
  const std::map<std::string, uint32_t> avant = Instantane();
  // Without the pupils' service the births cannot be cleared, after the contacts were.
  FListe.Vider();
  // FService is replaced along with the list, so the call below goes through the service
  // registered in the new list. The base needs no new call because the address of FListe has not
  // changed.
  FService = TServiceInvocable::CreerService<TServiceVille>(FListe, *FImage.Ruz, *FEssai.FBase);
  TServiceInvocable::CreerService<TServiceCoordonnees>(FListe, *FImage.Ruz, *FEssai.FBase);
  EXPECT_NE(Message([&] { FService->Supprimer(FVille); }), "");
  // The contact entry carries the proof: it was cleared before the failing step, so it can equal
  // FVille again only if that work was undone.
  EXPECT_EQ(Instantane(), avant);
}

}  // namespace
}  // namespace calvane
