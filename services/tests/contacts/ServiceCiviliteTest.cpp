// Civilities and contact rows over a base built in code with the persons' services: every kind
// of person that holds a civility loses it through its own service, a holder that cannot lose
// it keeps everything as it was, and a contact row's staff holder is handed to the staff's
// service.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "schooldata/contacts/TableMrv_Civilite.h"
#include "schooldata/contacts/TableMrv_Coordonnees.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/entreprises/TableMrv_Entreprise.h"
#include "schooldata/entreprises/TableMrv_MaitreDeStage.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/professeurs/TableMrv_InspecteurPedagogique.h"
#include "schooldata/responsables/TableMrv_Responsable.h"
#include "schooldata/responsables/TableMrv_ResponsableGEP.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "services/contacts/ImplServiceMrv_Authentifiant.h"
#include "services/contacts/ImplServiceMrv_Civilite.h"
#include "services/contacts/ImplServiceMrv_Coordonnees.h"
#include "services/eleves/ImplServiceMrv_Eleve.h"
#include "services/personnels/ImplServiceMrv_InspecteurPedagogique.h"
#include "services/personnels/ImplServiceMrv_Personnel.h"
#include "services/responsables/ImplServiceMrv_MaitreDeStage.h"
#include "services/responsables/ImplServiceMrv_Responsable.h"
#include "services/responsables/ImplServiceMrv_ResponsableGEP.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/tables/contacts/ServiceCivilite.h"
#include "storage/tests/ImageEcoleDemoEssai.h"

namespace calvane {
namespace {

// Deletes a civility or a contact row through its service and checks that those who referred to it
// were released, or that nothing moved when one of them could not be. The fixture lists the
// services, creates a civility and gives it to a pupil, a guardian, a staff member and an
// inspector. Deletions go through the proxies, while holders are mostly written and read directly
// in their tables. Which services are in the list decides the outcome: the tutors' one is left out
// at first, and the tests that need further services add them.
class ServiceCiviliteTest : public ::testing::Test {
 protected:
  // The civility is created before any holder, because Porteur copies FCivilite into the rows it
  // writes; called earlier, it would store 0 and the tests would start with nobody holding the
  // civility.
  ServiceCiviliteTest() {
    TBaseXiMrv& base = *FEssai.FBase;
    TServiceInvocable::CreerService<TServiceCivilite>(FListe, *FImage.Ruz, base);
    TServiceInvocable::CreerService<TServiceCoordonnees>(FListe, *FImage.Ruz, base);
    TServiceInvocable::CreerService<TServiceEleve>(FListe, *FImage.Ruz, base);
    TServiceInvocable::CreerService<TServiceResponsable>(FListe, *FImage.Ruz, base);
    TServiceInvocable::CreerService<TServicePersonnel>(FListe, *FImage.Ruz, base);
    TServiceInvocable::CreerService<TServiceInspecteurPedagogique>(FListe, *FImage.Ruz, base);
    TSetupBaseXi::SetServices(base, &FListe);
    FCivilites = FListe.GetProxyParInterface<IServiceCivilite>();
    FCivilites->Creer("Docteur", FCivilite);
    // The pupil comes from the base's own helper, so his civility is set afterwards by reading the
    // row, changing the copy and writing it back.
    FEleve = FEssai.NouvelEleve("LEA");
    TypeEleve eleve = FEssai.Table<TXiEleve>().Donnees(FEleve);
    eleve.NumeroCivilite = FCivilite;
    FEssai.Table<TXiEleve>().Modifier(FEleve, eleve);
    FResponsable = Porteur<TXiResponsable>();
    FPersonnel = Porteur<TXiPersonnel>();
    FInspecteur = Porteur<TXiInspecteurPedagogique>();
  }
  // The base is detached first: it keeps the address of FListe, which is emptied here and
  // destroyed before the base.
  ~ServiceCiviliteTest() override {
    TSetupBaseXi::SetServices(*FEssai.FBase, nullptr);
    FListe.Vider();
  }

  // A row of table X holding the civility, written without its service.
  template <class X>
  uint32_t Porteur() {
    // Works for any table whose rows have Ident, Nom and NumeroCivilite. The same name serves each
    // time, as the fixture writes one such row per table.
    X& table = FEssai.Table<X>();
    auto ligne = table.NouvelArticle();
    ligne.Ident = table.NouvelIdent();
    ligne.Nom = "DURAND";
    ligne.NumeroCivilite = FCivilite;
    return table.TCustomXi::Creer(&ligne);
  }
  template <class X>
  uint32_t CiviliteDe(uint32_t ANumero) {
    // Reads the stored row at each call, so the value is the one left by the last deletion or by
    // its undoing.
    return FEssai.Table<X>().Donnees(ANumero).NumeroCivilite;
  }
  // The order is pupil, guardian, staff member, inspector; the expected lists in the tests follow
  // it.
  std::vector<uint32_t> Civilites() {
    return {CiviliteDe<TXiEleve>(FEleve), CiviliteDe<TXiResponsable>(FResponsable),
            CiviliteDe<TXiPersonnel>(FPersonnel),
            CiviliteDe<TXiInspecteurPedagogique>(FInspecteur)};
  }

  essai::TBaseXiMrvEssai FEssai;
  // Built from the base inside FEssai, so it has to be declared after it.
  essai::TBaseEtImageDemo FImage{*FEssai.FBase, TypeVersion{24, 0, 0, 0}};
  TListeProxiesServicesInvocables FListe;
  TRef<IServiceCivilite> FCivilites;
  uint32_t FCivilite = 0;
  uint32_t FEleve = 0;
  uint32_t FResponsable = 0;
  uint32_t FPersonnel = 0;
  uint32_t FInspecteur = 0;
};

TEST_F(ServiceCiviliteTest, ACivilityGoesOnceEveryKindOfHolderHasLostIt) {
  FCivilites->Supprimer(FCivilite);
  EXPECT_FALSE(FEssai.Table<TXiCivilite>().ArticleExiste(FCivilite));
  // A zero in each place means no holder still names the deleted civility.
  EXPECT_EQ(Civilites(), (std::vector<uint32_t>{0, 0, 0, 0}));
}

TEST_F(ServiceCiviliteTest, AHolderThatCannotLoseItKeepsTheCivilityOnEveryone) {
  // The base lists no tutors' service to take it off them.
  const uint32_t tuteur = Porteur<TXiMaitreDeStage>();
  // Any standard exception will do here; what matters is the state afterwards.
  EXPECT_THROW(FCivilites->Supprimer(FCivilite), std::exception);
  EXPECT_TRUE(FEssai.Table<TXiCivilite>().ArticleExiste(FCivilite));
  // These four have listed services that could release them, yet they must still hold the
  // civility: the deletion is all or nothing.
  EXPECT_EQ(Civilites(), (std::vector<uint32_t>{FCivilite, FCivilite, FCivilite, FCivilite}));
  EXPECT_EQ(CiviliteDe<TXiMaitreDeStage>(tuteur), FCivilite);
}

TEST_F(ServiceCiviliteTest, ATutorLosesTheCivilityThroughItsService) {
  TRegistreInterfacesInvocables::Enregistrer(IServiceMaitreDeStage::Table());
  TServiceInvocable::CreerService<TServiceMaitreDeStage>(FListe, *FImage.Ruz, *FEssai.FBase);
  TServiceInvocable::CreerService<TServiceAuthentifiant>(FListe, *FImage.Ruz, *FEssai.FBase);
  // The tutor is created under a company, so a company row must exist first to supply the number.
  TypeEntreprise entreprise = FEssai.Table<TXiEntreprise>().NouvelArticle();
  entreprise.RaisonSociale = "Garage";
  const uint32_t garage = FEssai.Table<TXiEntreprise>().Creer(entreprise);
  uint32_t tuteur = 0;
  FListe.GetProxyParInterface<IServiceMaitreDeStage>()->Creer(garage, "DURAND", "Luc", tuteur);
  FListe.GetProxyParInterface<IServiceMaitreDeStage>()->ModifierCivilite(tuteur, FCivilite);
  // Makes sure the civility was really set; otherwise the final 0 would prove nothing about the
  // deletion.
  ASSERT_EQ(CiviliteDe<TXiMaitreDeStage>(tuteur), FCivilite);
  FCivilites->Supprimer(FCivilite);
  EXPECT_FALSE(FEssai.Table<TXiCivilite>().ArticleExiste(FCivilite));
  EXPECT_EQ(CiviliteDe<TXiMaitreDeStage>(tuteur), 0u);
}

TEST_F(ServiceCiviliteTest, ANationalDatabaseGuardianLosesTheCivilityThroughItsService) {
  // Added to the list already given to the base, and before the deletion that has to reach this
  // guardian.
  TServiceInvocable::CreerService<TServiceResponsableGEP>(FListe, *FImage.Ruz, *FEssai.FBase);
  auto& gardiens = FEssai.Table<TXiResponsableGEP>();
  TypeResponsableGEP gardien = gardiens.NouvelArticle();
  gardien.Nom = "BERNARD";
  gardien.NumeroCivilite = FCivilite;
  // Written without the service, so the civility is in place before the service has done anything
  // to this row.
  const uint32_t numero = gardiens.Creer(gardien);
  FCivilites->Supprimer(FCivilite);
  EXPECT_FALSE(FEssai.Table<TXiCivilite>().ArticleExiste(FCivilite));
  EXPECT_EQ(gardiens.Donnees(numero).NumeroCivilite, 0u);
  // One more kind of holder must not stop the four of the fixture from being released in the same
  // deletion.
  EXPECT_EQ(Civilites(), (std::vector<uint32_t>{0, 0, 0, 0}));
}

TEST_F(ServiceCiviliteTest, AContactRowHeldByStaffIsHandedToTheStaffsService) {
  auto& coordonnees = FEssai.Table<TXiCoordonnees>();
  // A blank row is enough: only its number matters, as the reference to be released.
  const uint32_t contact = coordonnees.Creer(coordonnees.NouvelArticle());
  auto& personnels = FEssai.Table<TXiPersonnel>();
  TypePersonnel personnel = personnels.Donnees(FPersonnel);
  personnel.NumeroCoordonnees = contact;
  personnels.Modifier(FPersonnel, personnel);
  // The staff's service lets the row go: the holder keeps no reference to a deleted row.
  FListe.GetProxyParInterface<IServiceCoordonnees>()->Supprimer(contact);
  EXPECT_FALSE(coordonnees.ArticleExiste(contact));
  // Only the old number is ruled out: the staff member may end with no contact row or with another
  // one.
  EXPECT_NE(personnels.Donnees(FPersonnel).NumeroCoordonnees, contact);
}

}  // namespace
}  // namespace calvane
