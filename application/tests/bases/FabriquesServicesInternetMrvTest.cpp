// On a base the server makes, the publication, media, textbook, identity-service account and
// right-precision services are listed and reached through their proxies: a guardian's account
// is made by the base's accounts' service, a setting keeps its default, a medium comes and goes.

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>

#include "application/bases/InstanciateurBaseServeurHttp.h"
#include "application/bases/ProxiesServicesLocauxMrv.h"
#include "application/programme/EnregistrementsDemarrage.h"
#include "foundation/basestockee/RuzBase.h"
#include "foundation/temps/CustomTime.h"
#include "foundation/utilisateurs/XiServeurs.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/droits/TableMrv_PrecisionDroit.h"
#include "schooldata/responsables/TableMrv_Responsable.h"
#include "schooldata/salles/TableMrv_Salle.h"
#include "schooldata/salles/TableMrv_Site.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/utilisateurs/TableMrv_CopieUtilisateur.h"
#include "services/interfaces/droits/ServicePrecisionDroit.h"
#include "services/interfaces/professeurs/ServiceIManuel.h"
#include "services/interfaces/ressources/ServicePublication.h"
#include "services/interfaces/statistiques/ServiceStatsUtilisateurInternet.h"
#include "services/internet/ImplServiceMrv_Publication.h"
#include "services/internet/ServiceMrv_IManuelSSO.h"
#include "services/internet/ServiceMrv_LiveEduUtilisateur.h"
#include "services/internet/ServiceMrv_Media.h"
#include "services/internet/ServiceMrv_StatsPageInternet.h"
#include "storage/tables/publication/ServicePublicationSurInternet.h"
#include "storage/tables/responsables/ServiceResponsable.h"
#include "storage/tables/utilisateurs/ServiceCopieGroupeUtilisateur.h"

namespace calvane {
namespace {

// Gives each test a new base with its list already attached, so a service called through a proxy
// can reach the others. Tests write through the proxies and read back from the tables of FBase.
class FabriquesServicesInternetMrv : public testing::Test {
 protected:
  // Registrations come first, since they supply the services a new base gets; the list needs the
  // image, and the base needs the list.
  FabriquesServicesInternetMrv() {
    EnregistrerUnitesServeur();
    FInstanciateur.InstancierBase(1, FBase, FImage);
    FLocale = std::make_unique<TProxiesServicesLocauxMrv>(nullptr,
                                                          static_cast<IInterface*>(FImage.get()));
    TSetupBaseXi::SetServices(*FBase, FLocale.get());
  }
  // The base lets go of the list, the list is emptied, then the image is released: each step drops
  // a user before the thing it uses.
  ~FabriquesServicesInternetMrv() override {
    TSetupBaseXi::SetServices(*FBase, nullptr);
    FLocale->Vider();
    FImage.Reset();
  }

  // Members are destroyed in reverse order, so the list and the image go before the base, and the
  // base before what made it.
  TInstanciateurBaseServeurHttp FInstanciateur{TypeVersion{}, "ServeurHttpCalvane", nullptr};
  std::unique_ptr<TBaseXi> FBase;
  TRef<TRuzBase> FImage;
  std::unique_ptr<TProxiesServicesLocauxMrv> FLocale;
};

// Only the listing is checked here, and a missing service does not hide the ones after it. The
// following tests call several of these services.
TEST_F(FabriquesServicesInternetMrv, EachBaseListsTheServices) {
  EXPECT_TRUE(FLocale->ProxyRecense(IServicePublication::IID));
  EXPECT_TRUE(FLocale->ProxyRecense(IServicePublicationSurInternet::IID));
  EXPECT_TRUE(FLocale->ProxyRecense(IServiceMedia::IID));
  EXPECT_TRUE(FLocale->ProxyRecense(IServiceIManuel::IID));
  EXPECT_TRUE(FLocale->ProxyRecense(IServiceIManuelSSO::IID));
  EXPECT_TRUE(FLocale->ProxyRecense(IServiceLiveEduUtilisateur::IID));
  EXPECT_TRUE(FLocale->ProxyRecense(IServicePrecisionDroit::IID));
  // The web-space statistics made from descriptors had no factory.
  EXPECT_TRUE(FLocale->ProxyRecense(IServiceStatsPageInternet::IID));
  EXPECT_TRUE(FLocale->ProxyRecense(IServiceStatsUtilisateurInternet::IID));
}

// An infinite date asks for publication now. The test fixes the service's clock, publishes a room
// for one week and expects the clock's value in that week alone.
TEST_F(FabriquesServicesInternetMrv, AnInfiniteDateThroughTheProxyIsTheMomentOfTheCall) {
  auto& salles = TableDeBase<TXiSalle>(*FBase);
  TypeSalle salle = salles.NouvelArticle();
  salle.Nom = "B12";
  salle.NombreDOccurences = 1;
  // The site is created first because the room's row holds its number.
  salle.NumeroSite = TableDeBase<TXiSite>(*FBase).Creer(TypeSite{0, OCS_Utilisateur, "Site", 0});
  const uint32_t b12 = salles.Creer(salle);
  const TRef<IServicePublication> publications =
      FLocale->GetProxyParInterface<IServicePublication>();
  ASSERT_TRUE(publications);
  TypeDomaine semaines;
  semaines.AjouterSemaine(3);
  // The proxy is the service itself: its clock is the one the call reads.
  auto* service = dynamic_cast<TServicePublication*>(publications.get());
  ASSERT_NE(service, nullptr);
  // The fraction 0.375 is three eighths, exact in binary, so the stored date can be compared with
  // EXPECT_EQ without a tolerance.
  constexpr TDateTime kInstant = 46000.375;
  service->DefinirHorloge([] { return kInstant; });
  uint32_t publication = 0;
  publications->Creer(SalleEx, b12, gpZavActualiseHTML, std::numeric_limits<double>::infinity(),
                      semaines, 0, publication);
  const TypeDatesParSemaine& dates =
      TableDeBase<TXiPublication>(*FBase).Donnees(publication).DatesPublication;
  // Weeks count from 1 and the array from 0, so week 3 is at index 2. Indexes 1 and 3, weeks 2 and
  // 4, keep 0.0, which shows that the date was written for the requested week only.
  EXPECT_EQ(dates[2], kInstant);
  EXPECT_EQ(dates[1], 0.0);
  EXPECT_EQ(dates[3], 0.0);
}

// Asks twice for an account for the same guardian. The second call makes another account and moves
// the guardian's link to it, without rewriting or deleting the first.
TEST_F(FabriquesServicesInternetMrv, AGuardiansNewAccountComesFromTheBasesAccountsService) {
  const TRef<IServiceResponsable> responsables =
      FLocale->GetProxyParInterface<IServiceResponsable>();
  const TRef<IServiceLiveEduUtilisateur> comptes =
      FLocale->GetProxyParInterface<IServiceLiveEduUtilisateur>();
  ASSERT_TRUE(responsables && comptes);
  uint32_t parent = 0;
  responsables->Creer("DUPONT", "Marie", "1 rue des Lilas", 0, parent);
  comptes->CreerLiveEduResponsable(parent, "marie@ent.test", TypeMotDePasseChiffre{});
  // The number is copied out now, because the second call replaces it in the guardian's row.
  const uint32_t premier = TableDeBase<TXiResponsable>(*FBase).Donnees(parent).NumeroLiveEdu;
  ASSERT_NE(premier, 0u);
  auto& liveEdu = TableDeBase<TXiLiveEdu>(*FBase);
  EXPECT_EQ(liveEdu.Donnees(premier).Email, "marie@ent.test");
  comptes->CreerLiveEduResponsable(parent, "dupont@ent.test", TypeMotDePasseChiffre{});
  const uint32_t second = TableDeBase<TXiResponsable>(*FBase).Donnees(parent).NumeroLiveEdu;
  // A different number rules out an update of the first account in place, which the new address
  // alone would not show.
  EXPECT_NE(second, premier);
  EXPECT_EQ(liveEdu.Donnees(second).Email, "dupont@ent.test");
  EXPECT_TRUE(liveEdu.ArticleExiste(premier)) << "the old account stays";
}

// A setting is created with a default and then given the same value and another one; a medium is
// created, renamed and deleted. Each step is read back from the tables.
TEST_F(FabriquesServicesInternetMrv, ASettingAndAMediumThroughTheirProxies) {
  const TRef<IServicePublicationSurInternet> reglages =
      FLocale->GetProxyParInterface<IServicePublicationSurInternet>();
  ASSERT_TRUE(reglages);
  uint32_t reglage = 0;
  reglages->Creer(0, "EssaiServeur", 0, TXiPublicationSurInternet::KTypeChaine, "rouge", 1, true,
                  reglage);
  // Writing the value that is already the default must not mark the setting as modified.
  reglages->ModifierValeur(reglage, "rouge", true);
  const auto& lu = TableDeBase<TXiPublicationSurInternet>(*FBase).Donnees(reglage);
  EXPECT_FALSE(lu.ValeurModifie);
  // A different value must leave the default at rouge. The row is fetched again for this check
  // instead of going through the earlier reference.
  reglages->ModifierValeur(reglage, "vert", true);
  EXPECT_EQ(TableDeBase<TXiPublicationSurInternet>(*FBase).Donnees(reglage).ValeurParDefaut,
            "rouge");

  const TRef<IServiceMedia> medias = FLocale->GetProxyParInterface<IServiceMedia>();
  ASSERT_TRUE(medias);
  uint32_t media = 0;
  medias->Creer("PIG", "Pigeon", true, media);
  // The rename keeps the row: the same number is used to read the new label and then to delete the
  // medium.
  medias->ModifierLibelle(media, "Pigeon voyageur");
  EXPECT_EQ(TableDeBase<TXiMedia>(*FBase).Donnees(media).Libelle, "Pigeon voyageur");
  medias->Supprimer(media);
  EXPECT_FALSE(TableDeBase<TXiMedia>(*FBase).ArticleExiste(media));
}

// A user's precisions handed to another and deleted with the user, through the precisions'
// service of the base.
TEST_F(FabriquesServicesInternetMrv, AUsersPrecisionsGoThroughThePrecisionsService) {
  auto& copies = TableDeBase<TXiCopieUtilisateur>(*FBase);
  TypeCopieUtilisateur copie = copies.NouvelArticle();
  copie.Nom = "Durand";
  const uint32_t ancien = copies.Creer(copie);
  // The same record is reused with only the name changed; each Creer returns the number of a
  // separate user.
  copie.Nom = "Martin";
  const uint32_t nouveau = copies.Creer(copie);
  auto& salles = TableDeBase<TXiSalle>(*FBase);
  TypeSalle salle = salles.NouvelArticle();
  salle.Nom = "B12";
  salle.NombreDOccurences = 1;
  salle.NumeroSite = TableDeBase<TXiSite>(*FBase).Creer(TypeSite{0, OCS_Utilisateur, "Site", 0});
  const uint32_t b12 = salles.Creer(salle);
  const TRef<IServicePrecisionDroit> precisions =
      FLocale->GetProxyParInterface<IServicePrecisionDroit>();
  ASSERT_TRUE(precisions);
  uint32_t precision = 0;
  // The precision ties a holder, the first user, to a target, the room. Only the holder is
  // expected to change below.
  precisions->Creer(GPD_ReservationSalleHebdo, {GPDP_Utilisateur, ancien}, {GPDS_Salle, b12},
                    precision);

  const TRef<IServiceCopieUtilisateur> utilisateurs =
      FLocale->GetProxyParInterface<IServiceCopieUtilisateur>();
  ASSERT_TRUE(utilisateurs);
  // The transfer rewrites the holder in the existing row, so the precision keeps its number. This
  // has to be checked before the next deletion removes the row.
  utilisateurs->TransfererA(ancien, nouveau);
  auto& table = TableDeBase<TXiPrecisionDroit>(*FBase);
  EXPECT_EQ(table.Donnees(precision).Pour.NumeroPour, nouveau);
  // The first user is never deleted, so the precision can only disappear here because it now
  // belongs to the second one.
  utilisateurs->Supprimer(nouveau);
  EXPECT_FALSE(table.ArticleExiste(precision));
  EXPECT_FALSE(copies.ArticleExiste(nouveau));
}

}  // namespace
}  // namespace calvane
