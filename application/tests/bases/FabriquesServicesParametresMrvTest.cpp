/*
 * Changes settings through the services that a school base's own list hands out, then reads the
 * result straight from that base's parameter blocks or report-card table. The two routes are kept
 * apart on purpose: a service bound to some other block would accept the write and still fail the
 * read. Each test first runs the server's registrations, then builds a TBaseServeurEssai, and only
 * then asks the list for an interface by its IID. Refused changes are checked as well, by the
 * exception that comes back through the list's proxy and, for one of them, by the block staying as
 * it was.
 */
#include <gtest/gtest.h>

#include <memory>

#include "application/bases/InstanciateurBaseServeurHttp.h"
#include "application/bases/ProxiesServicesLocauxMrv.h"
#include "application/programme/EnregistrementsDemarrage.h"
#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/invocation/TableServiceInvocable.h"
#include "foundation/basestockee/RuzBase.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calculateur/ParametresCalculateur.h"
#include "schooldata/parametres/ParametresConfiguration.h"
#include "schooldata/parametres/ParametresImpression.h"
#include "schooldata/parametres/ParametresLibelle.h"
#include "schooldata/parametres/ParametresPropriete.h"
#include "schooldata/parametres/ParametresTachesAuto.h"
#include "schooldata/parametres/ServiceParametresBrevet.h"
#include "schooldata/calculateur/ServiceParametresCalculateur.h"
#include "schooldata/parametres/ServiceParametresConfiguration.h"
#include "schooldata/parametres/ServiceParametresExportNotanet.h"
#include "schooldata/parametres/ServiceParametresGEP.h"
#include "schooldata/parametres/ServiceParametresIdentite.h"
#include "schooldata/parametres/ServiceParametresImportZav.h"
#include "schooldata/parametres/ServiceParametresImpression.h"
#include "schooldata/parametres/ServiceParametresLibelle.h"
#include "schooldata/parametres/ServiceParametresNotation.h"
#include "schooldata/parametres/ServiceParametresPrevisionnel.h"
#include "schooldata/parametres/ServiceParametresPropriete.h"
#include "schooldata/parametres/ServiceParametresRencontres.h"
#include "schooldata/parametres/ServiceParametresStatistiques.h"
#include "schooldata/parametres/ServiceParametresTachesAuto.h"
#include "schooldata/releves/TableMrv_Bulletin.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {
namespace {

// A school base as the server makes it, with its list of local services.
struct TBaseServeurEssai {
  // The order matters: InstancierBase fills Base and Image through its arguments, and the list is
  // then built on Image's raw pointer, which would still be null before that call.
  TBaseServeurEssai() {
    Instanciateur.InstancierBase(1, Base, Image);
    Locale =
        std::make_unique<TProxiesServicesLocauxMrv>(nullptr, static_cast<IInterface*>(Image.get()));
  }
  // Gives null when the base is not a TBaseXiMrv, so each test asserts on the result before it
  // dereferences it.
  TBaseXiMrv* Mrv() const { return dynamic_cast<TBaseXiMrv*>(Base.get()); }

  // The base image keeps its instantiator: it goes last.
  TInstanciateurBaseServeurHttp Instanciateur{TypeVersion{}, "ServeurHttpCalvane", nullptr};
  std::unique_ptr<TBaseXi> Base;
  TRef<TRuzBase> Image;
  // Declared last and so destroyed first, while the image whose raw pointer it was given still
  // exists.
  std::unique_ptr<TProxiesServicesLocauxMrv> Locale;
};

// The server's start-up registrations give every school base that the server makes a local
// automatic-task service, on that base's own block, found in the base's list by its interface.
TEST(FabriquesServicesParametresMrv, TheServerMakesTheAutomaticTaskServiceOnEachBase) {
  // Every test repeats this call, so that each can run alone; when the tests share one process it
  // therefore runs several times.
  EnregistrerUnitesServeur();
  // Two separate lookups are checked: the factory is found by its class name, the interface by its
  // IID. The second compares addresses, so an equal copy of the table would not do.
  ASSERT_NE(TFabriquesServicesLocauxMrv::Trouver("TServiceParametresTachesAuto"), nullptr);
  EXPECT_EQ(TRegistreInterfacesInvocables::Trouver(IServiceParametresTachesAuto::IID),
            &IServiceParametresTachesAuto::Table());

  TBaseServeurEssai essai;
  TBaseXiMrv* mrv = essai.Mrv();
  ASSERT_NE(mrv, nullptr);
  TProxiesServicesLocauxMrv& locale = *essai.Locale;
  ASSERT_TRUE(locale.ProxyRecense(IServiceParametresTachesAuto::IID));
  const TRef<IServiceParametresTachesAuto> service =
      locale.GetProxyParInterface<IServiceParametresTachesAuto>();
  ASSERT_TRUE(service);

  TypeParametresExportAutoICal ical;
  ical.Activer = true;
  ical.HeureExport = 4;
  service->ModifierParametresExportAutoICAL(teiCal_Classe, ical);
  // Read from the block and not through the service, which shows that the write landed on this
  // base.
  EXPECT_TRUE(mrv->Blocs().TachesAuto->GetParametresExportAutoICal(teiCal_Classe).Activer);
  EXPECT_EQ(mrv->Blocs().TachesAuto->GetParametresExportAutoICal(teiCal_Classe).HeureExport, 4u);

  // The check reads the base's principal establishment, which a new base lacks.
  try {
    // A try block takes the place of EXPECT_THROW because the message is compared too; ADD_FAILURE
    // is reached only if the call returns normally.
    service->ModifierInfoExportCasIdProduit({true, DEIP_Kosmos, "", "https://x", false});
    ADD_FAILURE();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "Le numéro de l'établissement ne doit pas être vide.");
  }
  // The refusal must come before any write: the flag still reads false after the exception.
  EXPECT_FALSE(mrv->Blocs().TachesAuto->GetInfoExportCasIdProduit().RechercheParIdProduit);

  // A list without a school base has no such service.
  TProxiesServicesLocauxMrv sansBase(nullptr, nullptr);
  // The registrations made at the top of the test still stand here, so it is the null base alone
  // that keeps the service out of the list.
  EXPECT_FALSE(sansBase.ProxyRecense(IServiceParametresTachesAuto::IID));
}

// The automatic-import service of a base the server makes writes that base's block.
TEST(FabriquesServicesParametresMrv, TheServerMakesTheAutomaticImportServiceOnEachBase) {
  EnregistrerUnitesServeur();
  TBaseServeurEssai essai;
  TBaseXiMrv* mrv = essai.Mrv();
  ASSERT_NE(mrv, nullptr);
  TProxiesServicesLocauxMrv& locale = *essai.Locale;
  ASSERT_TRUE(locale.ProxyRecense(IServiceParametresImportZav::IID));
  const TRef<IServiceParametresImportZav> service =
      locale.GetProxyParInterface<IServiceParametresImportZav>();
  ASSERT_TRUE(service);
  service->ModifierRepertoireDeLecture("/partage/zav");
  // The second argument is the index into DateGenerationZav: 8 is accepted and its date is read
  // back below at [8], while 9 is refused.
  service->ModifierDateGenerationZav(46000, 8);
  EXPECT_THROW(service->ModifierDateGenerationZav(46000, 9), EArgumentInvalide);
  const TypeParametresLectureAutoZav& lu = mrv->Blocs().TachesAuto->GetParametresLectureAutoZav();
  EXPECT_EQ(lu.RepertoireDeLecture, "/partage/zav");
  EXPECT_EQ(lu.DateGenerationZav[8], 46000);
}

// The calculation and printing services of a base the server makes write that base's blocks.
TEST(FabriquesServicesParametresMrv, TheServerMakesTheCalculationAndPrintingServicesOnEachBase) {
  EnregistrerUnitesServeur();
  TBaseServeurEssai essai;
  TBaseXiMrv* mrv = essai.Mrv();
  ASSERT_NE(mrv, nullptr);
  TProxiesServicesLocauxMrv& locale = *essai.Locale;
  ASSERT_TRUE(locale.ProxyRecense(IServiceParametresCalculateur::IID));
  ASSERT_TRUE(locale.ProxyRecense(IServiceParametresImpression::IID));
  // These are expectations and not assertions, so one run names each interface that is missing;
  // the two asserted above are needed by the rest of the test.
  for (const TGUID& autre : {IServiceParametresConfiguration::IID, IServiceParametresLibelle::IID,
                             IServiceParametresStatistiques::IID, IServiceParametresRencontres::IID,
                             IServiceParametresGEP::IID, IServiceParametresExportNotanet::IID,
                             IServiceParametresPropriete::IID, IServiceParametresNotation::IID,
                             IServiceParametresIdentite::IID, IServiceParametresPrevisionnel::IID,
                             IServiceParametresBrevet::IID})
    EXPECT_TRUE(locale.ProxyRecense(autre));
  locale.GetProxyParInterface<IServiceParametresLibelle>()->ModifierLibelleSemaineA("Paire");
  // The block is found by its dynamic type among all the base's parameters. The pointer stays null
  // if none matches, hence the assertion before it is used.
  const TParametresLibelle* libelles = nullptr;
  for (const auto& b : mrv->Parametres())
    if (auto* l = dynamic_cast<const TParametresLibelle*>(b.get())) libelles = l;
  ASSERT_NE(libelles, nullptr);
  EXPECT_EQ(libelles->GetLibelleSemaineA(), "Paire");
  locale.GetProxyParInterface<IServiceParametresPropriete>()->ModifierDateCNIL(46000);
  EXPECT_EQ(mrv->Blocs().Propriete->GetDateCNIL(), 46000);
  const TRef<IServiceParametresCalculateur> calcul =
      locale.GetProxyParInterface<IServiceParametresCalculateur>();
  const TRef<IServiceParametresImpression> impression =
      locale.GetProxyParInterface<IServiceParametresImpression>();
  ASSERT_TRUE(calcul);
  ASSERT_TRUE(impression);

  // The count is set to 0 before the relaxation is made active, yet it reads back as 1: an active
  // relaxation does not keep a count of zero here.
  calcul->ModifierAssouplissement_SetNbViolations(aspPlageLibreGarantie, 0);
  calcul->ModifierAssouplissement_SetActif(aspPlageLibreGarantie, true);
  EXPECT_TRUE(mrv->Blocs().Calculateur->GetAssouplissementActif(aspPlageLibreGarantie));
  EXPECT_EQ(mrv->Blocs().Calculateur->GetAssouplissementNbViolations(aspPlageLibreGarantie), 1);

  impression->ModifierSeuilAlarmeSurNombrePages(30);
  // Zero does not replace the threshold: after 30 and then 0, the block still holds 30.
  impression->ModifierSeuilAlarmeSurNombrePages(0);
  const TParametresImpression* bloc = nullptr;
  for (const auto& b : mrv->Parametres())
    if (auto* i = dynamic_cast<const TParametresImpression*>(b.get())) bloc = i;
  ASSERT_NE(bloc, nullptr);
  EXPECT_EQ(bloc->GetSeuilAlarmeNombrePages(), 30u);
}

// Turning ECTS off on a base the server makes rewrites only the report-card templates that
// showed them; turning it on touches none.
TEST(FabriquesServicesParametresMrv, ConfigurationAndGradingChangesReachTheTemplates) {
  EnregistrerUnitesServeur();
  TBaseServeurEssai essai;
  TBaseXiMrv* mrv = essai.Mrv();
  ASSERT_NE(mrv, nullptr);
  auto* bulletins = TableDeBaseSiPresente<TXiBulletin>(*mrv);
  ASSERT_NE(bulletins, nullptr);
  TypeBulletin avec;
  avec.Nom = "Avec ECTS";
  avec.AfficherECTS = true;
  TypeBulletin sans;
  sans.Nom = "Sans ECTS";
  const uint32_t numeroAvec = bulletins->Creer(avec);
  const uint32_t numeroSans = bulletins->Creer(sans);
  // Plain auto makes a copy, so this keeps the row as it was before the setting changes, even if
  // the table's own row is rewritten.
  const auto versionSans = bulletins->Donnees(numeroSans);

  const TRef<IServiceParametresConfiguration> service =
      essai.Locale->GetProxyParInterface<IServiceParametresConfiguration>();
  ASSERT_TRUE(service);
  // Switched on first, so that the later call really goes from true to false, and to show that
  // switching on leaves the flag of the first template set.
  service->ModifierGestionECTS(true);
  EXPECT_TRUE(bulletins->Donnees(numeroAvec).AfficherECTS);
  service->ModifierGestionECTS(false);
  EXPECT_FALSE(mrv->Blocs().Configuration->GetGestionECTS());
  EXPECT_FALSE(bulletins->Donnees(numeroAvec).AfficherECTS);
  // Only the flag may change when the template is rewritten; its name has to survive.
  EXPECT_EQ(bulletins->Donnees(numeroAvec).Nom, "Avec ECTS");
  EXPECT_EQ(bulletins->Donnees(numeroSans).Nom, versionSans.Nom);
  EXPECT_FALSE(bulletins->Donnees(numeroSans).AfficherECTS);

  // Showing the general average reaches every template, whatever it showed before.
  const TRef<IServiceParametresNotation> notation =
      essai.Locale->GetProxyParInterface<IServiceParametresNotation>();
  ASSERT_TRUE(notation);
  notation->ModifierAfficherMoyenneGenerale(true);
  // Walks every row of the table, including any that the base holds besides the two created here;
  // the number is printed to tell which one failed.
  for (uint32_t numero : bulletins->ListeNumeros())
    EXPECT_TRUE(bulletins->Donnees(numero).AfficherMoyenneGenerale) << numero;
  notation->ModifierAfficherMoyenneGenerale(false);
  for (uint32_t numero : bulletins->ListeNumeros())
    EXPECT_FALSE(bulletins->Donnees(numero).AfficherMoyenneGenerale) << numero;

  // A minimum effect date far outside the year is refused across the list's proxy too.
  EXPECT_THROW(service->ModifierDateEffetMinimum(1000), EErreurDateEffetMinHorsAnneeScolaire);
}

}  // namespace
}  // namespace calvane
