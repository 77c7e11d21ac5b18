// On a school base the server makes, the deletion of a country, a profession, an orientation or a
// host structure reaches the services of the rows that name it through the base's own list.

#include <gtest/gtest.h>

#include <memory>

#include "application/bases/ProxiesServicesLocauxMrv.h"
#include "application/programme/EnregistrementsDemarrage.h"
#include "application/tests/bases/BaseServeurEssai.h"
#include "foundation/base/BaseXi.h"
#include "schooldata/contacts/ServiceVille.h"
#include "schooldata/contacts/TableMrv_Coordonnees.h"
#include "schooldata/contacts/TableMrv_Ville.h"
#include "schooldata/gep/TableMrv_EleveGEP.h"
#include "schooldata/orientation/TableMrv_OrientationEleve.h"
#include "schooldata/orientation/TableMrv_Specialite.h"
#include "schooldata/responsables/TableMrv_Responsable.h"
#include "schooldata/responsables/TableMrv_ResponsableGEP.h"
#include "schooldata/salles/TableMrv_Salle.h"
#include "schooldata/salles/TableMrv_Site.h"
#include "schooldata/salles/TableMrv_TrajetSite.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/viescolaire/TableMrv_Sanction.h"
#include "services/interfaces/salles/ServiceTrajetSite.h"
#include "services/referentiels/ImplServiceMrv_Signature.h"
#include "services/referentiels/ServiceMrv_ModeleOrientation.h"
#include "services/referentiels/ServiceMrv_Orientation.h"
#include "services/referentiels/ServiceMrv_Pays.h"
#include "services/referentiels/ServiceMrv_Profession.h"
#include "services/referentiels/ServiceMrv_Simulation.h"
#include "services/referentiels/ServiceMrv_Situation.h"
#include "services/referentiels/ServiceMrv_StructureAccueil.h"
#include "services/sites/ServiceMrv_Site.h"

namespace calvane {
namespace {

// Gives each test a fresh server base whose services can reach one another. The tests write the
// referring rows straight into the tables, delete the referenced row through its service, then
// read the tables again to see what became of the references.
class FabriquesServicesReferentielsMrv : public ::testing::Test {
 protected:
  // The order matters: the registrations come before the base that draws its services from them,
  // and the list can be attached only once the base exists.
  FabriquesServicesReferentielsMrv() {
    EnregistrerUnitesServeur();
    FServeur = std::make_unique<essai::TBaseServeurEssai>();
    TSetupBaseXi::SetServices(*FServeur->FBase, FServeur->FLocale.get());
  }
  // The body of the destructor runs before the members are destroyed, so the base is still alive
  // when its list is detached.
  ~FabriquesServicesReferentielsMrv() override {
    TSetupBaseXi::SetServices(*FServeur->FBase, nullptr);
  }
  // The reference points into the base held by FServeur and is valid only as long as the fixture.
  template <class X>
  X& Table() {
    return TableDeBase<X>(*FServeur->FBase);
  }
  template <class I>
  TRef<I> Service() {
    return FServeur->FLocale->GetProxyParInterface<I>();
  }

  // Held by pointer so that it can be built in the constructor's body, after the registrations. A
  // plain member would be built before that body runs.
  std::unique_ptr<essai::TBaseServeurEssai> FServeur;
};

// Three rows of different tables name the same country: a contact, a pupil's mirror and a national
// guardian. One deletion must clear the three references.
TEST_F(FabriquesServicesReferentielsMrv, ACountryLeavesContactsMirrorsAndNationalGuardians) {
  uint32_t pays = 0;
  Service<IServicePays>()->Creer("Belgique", "belge", "131", pays);
  auto& coordonnees = Table<TXiCoordonnees>();
  TypeCoordonnees contact = coordonnees.NouvelArticle();
  contact.NumeroPays = pays;
  const uint32_t adresse = coordonnees.Creer(contact);
  auto& miroirs = Table<TXiEleveGEP>();
  TypeEleveGEP miroir = miroirs.NouvelArticle();
  miroir.Ident = miroirs.NouvelIdent();
  miroir.Nom = "MARTIN";
  miroir.InfoNaissance.NumeroPaysNat = pays;
  // The qualified name selects the Creer of TCustomXi, which takes the address of the row. The
  // identifier was therefore put in the row beforehand.
  const uint32_t eleveGEP = miroirs.TCustomXi::Creer(&miroir);
  TypeResponsableGEP national = Table<TXiResponsableGEP>().NouvelArticle();
  national.Nom = "MARTIN";
  national.NumeroPays = pays;
  const uint32_t responsableGEP = Table<TXiResponsableGEP>().TCustomXi::Creer(&national);

  // No other service is called between the deletion and the checks, so the cleared references can
  // come only from this call.
  Service<IServicePays>()->Supprimer(pays);
  // Donnees is still asked for the contact: the row outlives the country and only its reference
  // falls to 0.
  EXPECT_EQ(coordonnees.Donnees(adresse).NumeroPays, 0u);
  EXPECT_EQ(miroirs.Donnees(eleveGEP).InfoNaissance.NumeroPaysNat, 0u);
  EXPECT_EQ(Table<TXiResponsableGEP>().Donnees(responsableGEP).NumeroPays, 0u);
  EXPECT_FALSE(Table<TXiPays>().ArticleExiste(pays));
}

// The same pattern as for a country, but through the birth town of the pupil's mirror and the town
// of the national guardian, which are separate columns.
TEST_F(FabriquesServicesReferentielsMrv, ATownLeavesTheNationalMirrorsThroughTheirServices) {
  uint32_t ville = 0;
  Service<IServiceVille>()->Creer("Lyon", 0, ville);
  auto& miroirs = Table<TXiEleveGEP>();
  TypeEleveGEP miroir = miroirs.NouvelArticle();
  miroir.Ident = miroirs.NouvelIdent();
  miroir.Nom = "MARTIN";
  miroir.InfoNaissance.NumeroVilleNaissance = ville;
  const uint32_t eleveGEP = miroirs.TCustomXi::Creer(&miroir);
  TypeResponsableGEP national = Table<TXiResponsableGEP>().NouvelArticle();
  national.Nom = "MARTIN";
  national.NumeroVille = ville;
  const uint32_t responsableGEP = Table<TXiResponsableGEP>().TCustomXi::Creer(&national);

  // Both mirrors must survive with 0 as their town, while the town's own row disappears.
  Service<IServiceVille>()->Supprimer(ville);
  EXPECT_EQ(miroirs.Donnees(eleveGEP).InfoNaissance.NumeroVilleNaissance, 0u);
  EXPECT_EQ(Table<TXiResponsableGEP>().Donnees(responsableGEP).NumeroVille, 0u);
  EXPECT_FALSE(Table<TXiVille>().ArticleExiste(ville));
}

// Four independent cases follow one another, and the outcome is not the same for each: a guardian
// and a sanction keep their rows and lose the reference, whereas a speciality is deleted with its
// orientation.
TEST_F(FabriquesServicesReferentielsMrv, AProfessionAnOrientationAndAHostStructureLeaveTheirRows) {
  uint32_t profession = 0;
  Service<IServiceProfession>()->Creer("Boulanger", "21", profession);
  auto& responsables = Table<TXiResponsable>();
  TypeResponsable responsable = responsables.NouvelArticle();
  responsable.Ident = responsables.NouvelIdent();
  responsable.Nom = "DURAND";
  responsable.NumeroProfession = profession;
  const uint32_t parent = responsables.TCustomXi::Creer(&responsable);
  Service<IServiceProfession>()->Supprimer(profession);
  EXPECT_EQ(responsables.Donnees(parent).NumeroProfession, 0u);

  uint32_t orientation = 0;
  Service<IServiceOrientation>()->Creer("Seconde", CycleLong, orientation);
  auto& specialites = Table<TXiSpecialite>();
  TypeSpecialite specialite = specialites.NouvelArticle();
  specialite.Libelle = "SES";
  specialite.NumeroOrientation = orientation;
  const uint32_t ses = specialites.Creer(specialite);
  Service<IServiceOrientation>()->Supprimer(orientation, false);
  // The speciality's row itself must be gone; a reference set to 0 would not be enough here.
  EXPECT_FALSE(specialites.ArticleExiste(ses));
  EXPECT_FALSE(Table<TXiOrientation>().ArticleExiste(orientation));

  uint32_t structure = 0;
  Service<IServiceStructureAccueil>()->Creer("Mairie", structure);
  auto& sanctions = Table<TXiSanction>();
  TypeSanction sanction = sanctions.NouvelArticle();
  sanction.Ident = sanctions.NouvelIdent();
  sanction.NumeroStructureAccueil = structure;
  const uint32_t mesure = sanctions.TCustomXi::Creer(&sanction);
  Service<IServiceStructureAccueil>()->Supprimer(structure);
  // The sanction stays on record without its host structure.
  EXPECT_EQ(sanctions.Donnees(mesure).NumeroStructureAccueil, 0u);

  uint32_t modele = 0;
  Service<IServiceModeleOrientation>()->Creer("Par option", modele);
  // No row was made to name this model, so the case covers just the creation and the removal of
  // its own row.
  Service<IServiceModeleOrientation>()->Supprimer(modele);
  EXPECT_FALSE(Table<TXiModeleOrientation>().ArticleExiste(modele));
}

TEST_F(FabriquesServicesReferentielsMrv,
       ASitesRoomsGoToTheMainSiteAndASituationLeavesItsGuardians) {
  auto& sites = Table<TXiSite>();
  // The rooms of a deleted site need somewhere to go. A main site is made only when the base has
  // none, which SitePrincipal reports as 0; otherwise the existing one is kept.
  if (sites.SitePrincipal() == 0) {
    TypeSite principal = sites.NouvelArticle();
    principal.OrigineCreation = OCS_Pre_Principal;
    principal.Nom = "Principal";
    // Creating the row is not enough: its number must also be declared as the main site, as the
    // later comparison relies on SitePrincipal.
    sites.SetSitePrincipal(sites.Creer(principal));
  }
  uint32_t annexe = 0;
  Service<IServiceSite>()->Creer("Annexe", 0x00FF00, annexe);
  // The routes of the new site are requested before it is deleted, as the check on TrajetsVersSite
  // below concerns their removal.
  Service<IServiceTrajetSite>()->CreerDuSite(annexe);
  auto& salles = Table<TXiSalle>();
  TypeSalle salle = salles.NouvelArticle();
  salle.Ident = salles.NouvelIdent();
  salle.Nom = "A1";
  salle.NumeroSite = annexe;
  const uint32_t a1 = salles.TCustomXi::Creer(&salle);
  Service<IServiceSite>()->Supprimer(annexe);
  // The room is neither deleted nor left without a site: its number changes from the annexe to the
  // main site.
  EXPECT_EQ(salles.Donnees(a1).NumeroSite, sites.SitePrincipal());
  // The old number still serves as a search key after the deletion, and no route may lead to it
  // any more.
  EXPECT_TRUE(Table<TXiTrajetSite>().TrajetsVersSite(annexe).empty());
  EXPECT_FALSE(sites.ArticleExiste(annexe));

  uint32_t situation = 0;
  Service<IServiceSituation>()->Creer("Occupe un emploi", "Emploi", situation);
  auto& responsables = Table<TXiResponsable>();
  TypeResponsable responsable = responsables.NouvelArticle();
  responsable.Ident = responsables.NouvelIdent();
  responsable.Nom = "DURAND";
  responsable.NumeroSituation = situation;
  const uint32_t parent = responsables.TCustomXi::Creer(&responsable);
  Service<IServiceSituation>()->Supprimer(situation);
  // Unlike the room, the guardian gets no replacement: the situation simply becomes 0.
  EXPECT_EQ(responsables.Donnees(parent).NumeroSituation, 0u);

  uint32_t simulation = 0;
  Service<IServiceSimulation>()->Creer(0, "Brevet", simulation);
  Service<IServiceSimulation>()->Supprimer(simulation);
  EXPECT_FALSE(Table<TXiSimulation>().ArticleExiste(simulation));
}

// Besides the creation and deletion of a row, this test checks an absence: a second signature
// interface exists, and a school base must not offer it.
TEST_F(FabriquesServicesReferentielsMrv, OnlyTheSchoolSignatureServiceIsMadeAndItDeletesItsRow) {
  const TRef<IServiceSignature> signatures = Service<IServiceSignature>();
  EXPECT_NE(dynamic_cast<TServiceSignature*>(signatures.get()), nullptr);
  // A registration added for this interface on school bases would make this line fail.
  EXPECT_FALSE(FServeur->FLocale->ProxyRecense(IServiceSignatureCP::IID));
  uint32_t signature = 0;
  signatures->Creer("Le proviseur", {0xFF, 0xD8}, signature);
  // The label is read from the table rather than from the service, which shows that the row was
  // written in this base.
  EXPECT_EQ(Table<TXiSignature>().Donnees(signature).Libelle, "Le proviseur");
  signatures->Supprimer(signature);
  EXPECT_FALSE(Table<TXiSignature>().ArticleExiste(signature));
}

}  // namespace
}  // namespace calvane
