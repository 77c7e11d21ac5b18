// The server's start-up registrations give every school base its meeting, session and
// availability services, the meeting service under the proxy it declared with the rows its
// parameters carry, and the meeting facade that reaches it.

#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "application/bases/ProxiesServicesLocauxMrv.h"
#include "application/programme/EnregistrementsDemarrage.h"
#include "application/tests/bases/BaseServeurEssai.h"
#include "foundation/basestockee/RuzBase.h"
#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "foundation/invocation/TableServiceInvocable.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/cours/TableMrv_Disponibilite.h"
#include "schooldata/rencontres/TableMrv_Rencontre.h"
#include "schooldata/rencontres/TableMrv_SessionRencontre.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/interfaces/cours/ServiceMrv_Disponibilite.h"
#include "services/interfaces/rencontres/ServiceDisponibiliteRencontre.h"
#include "services/interfaces/rencontres/ServiceSessionRencontre.h"
#include "services/interfaces/viescolaire/ServiceCoursGenantSession.h"
#include "services/rencontres/ImplServiceMrv_Rencontre.h"
#include "services/rencontres/ImplServiceMrv_Rencontre_Direct.h"
#include "services/rencontres/ServiceMrv_ContrainteMatiereClasse.h"
#include "services/rencontres/ServiceMrv_CoursConseilDeClasse.h"
#include "storage/tables/previsionnel/ServiceCoursPrevisionnel.h"
#include "transport/services/SerialisateurNumeroArticle.h"
#include "transport/services/SerialisateurNumeroEtGenreArticle.h"

namespace calvane {
namespace {

// The checks go from the outside in: the process-wide interface registry, then the base's own
// list, then the objects that list hands out, and last the serializers inside the proxy. A failure
// in an early step usually explains the ones after it.
TEST(FabriquesServicesRencontresMrv, EachBaseGetsItsMeetingServiceAndFacade) {
  EnregistrerUnitesServeur();
  // The comparison is between addresses, so the registry must hold the very table object that the
  // interface returns; an equal copy would fail.
  EXPECT_EQ(TRegistreInterfacesInvocables::Trouver(IServiceRencontreDirect::IID),
            &IServiceRencontreDirect::Table());
  essai::TBaseServeurEssai serveur;
  TProxiesServicesLocauxMrv& locale = *serveur.FLocale;

  // The loop asks for presence alone, and each failure prints the GUID it concerns, so a single
  // run shows which registrations are absent.
  for (const TGUID& guid :
       {IServiceRencontreDirect::IID, IServiceSessionRencontre::IID,
        IServiceDisponibiliteRencontre::IID, IServiceRencontre::IID, IServiceDisponibilite::IID,
        IServiceCoursPrevisionnel::IID, IServiceContrainteMatiereClasse::IID,
        IServiceCoursGenantSession::IID, IServiceCoursConseilDeClasse::IID})
    EXPECT_TRUE(locale.ProxyRecense(guid)) << guid.Texte();
  // The list returns interfaces; the casts to the concrete classes show that it hands out the
  // in-process implementations and not some other object answering to the same interface.
  const TRef<IServiceRencontreDirect> direct =
      locale.GetProxyParInterface<IServiceRencontreDirect>();
  EXPECT_NE(dynamic_cast<TServiceRencontreDirect*>(direct.get()), nullptr);
  const TRef<IServiceRencontre> facade = locale.GetProxyParInterface<IServiceRencontre>();
  EXPECT_NE(dynamic_cast<TAPIRencontre*>(facade.get()), nullptr);

  // This raw pointer takes no reference of its own. It stays usable because the list goes on
  // holding the proxy while the test runs.
  auto* proxy = dynamic_cast<TProxyGeneriqueServiceInvocable*>(
      locale.GetProxy(IServiceRencontreDirect::IID).get());
  ASSERT_NE(proxy, nullptr);
  // Each row names a method, a parameter path and the table its numbers must be bound to. The last
  // path goes through the array parameter to its Elements, since the numbers are carried by the
  // elements and not by the array.
  const struct {
    const char* Methode;
    const char* Parametre;
    const TXiClientServeur_* Table;
  } numeros[] = {
      {"Placer", "ANumeroRencontre", TableDeBaseSiPresente<TXiRencontre>(*serveur.FBase)},
      {"DepositionnerSession", "ANumeroSession",
       TableDeBaseSiPresente<TXiSessionRencontre>(*serveur.FBase)},
      {"SupprimerTableau", "ATableauRencontres.Elements",
       TableDeBaseSiPresente<TXiRencontre>(*serveur.FBase)}};
  for (const auto& attendu : numeros) {
    // The cast gives null when the parameter is described by another kind of serializer, for
    // instance a plain number. The assertion then stops the test before the table is read through
    // that pointer.
    auto* numero = dynamic_cast<TSerialisateurNumeroArticle*>(
        proxy->GetInfoServiceInvocable()
            ->GetInfoMethodeDeNom(attendu.Methode)
            ->GetSerialisateurParametre(attendu.Parametre)
            .get());
    ASSERT_NE(numero, nullptr) << attendu.Methode << " " << attendu.Parametre;
    EXPECT_EQ(numero->Table(), attendu.Table) << attendu.Methode;
  }
}

// An availability row's article travels in the table its kind names: a room as a room.
TEST(FabriquesServicesRencontresMrv, AnAvailabilityArticleTravelsInTheTableOfItsKind) {
  // The test repeats the registrations so that it can run alone. Since the tests of a program
  // share one process, registering again must be harmless.
  EnregistrerUnitesServeur();
  essai::TBaseServeurEssai serveur;
  auto* proxy = dynamic_cast<TProxyGeneriqueServiceInvocable*>(
      serveur.FLocale->GetProxy(IServiceDisponibilite::IID).get());
  ASSERT_NE(proxy, nullptr);
  auto* base = dynamic_cast<TBaseXiMrv*>(serveur.FBase.get());
  ASSERT_NE(base, nullptr);
  // The literals differ in length, but std::pair deduces const char* for both members, which gives
  // the four entries the one type that a braced list needs. CopierArticle is the entry whose
  // number has another parameter name.
  for (const auto& [methode, parametre] :
       {std::pair{"Creer", "ANumeroArticle"}, std::pair{"AjouterArticleNumero", "ANumeroArticle"},
        std::pair{"EnleverArticleNumero", "ANumeroArticle"},
        std::pair{"CopierArticle", "ANumeroArticleDest"}}) {
    auto* numero =
        dynamic_cast<TSerialisateurNumeroEtGenreArticle*>(proxy->GetInfoServiceInvocable()
                                                              ->GetInfoMethodeDeNom(methode)
                                                              ->GetSerialisateurParametre(parametre)
                                                              .get());
    ASSERT_NE(numero, nullptr) << methode << " " << parametre;
    // A number alone does not tell which table it belongs to, so the serializer holds the path of
    // the parameter that carries the kind.
    EXPECT_EQ(numero->CheminGenre(), "AGenreArticle") << methode;
    // Two kinds are compared with the base's own answer: a serializer tied to one fixed table
    // could not satisfy both when the kinds live in different tables.
    EXPECT_EQ(numero->TableDuGenre(GA_Salle), base->TableDeGenreArticleDispo(GA_Salle)) << methode;
    EXPECT_EQ(numero->TableDuGenre(GA_Professeur), base->TableDeGenreArticleDispo(GA_Professeur))
        << methode;
  }
}

}  // namespace
}  // namespace calvane
