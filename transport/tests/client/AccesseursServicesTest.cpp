/*
 * Checks the shortcuts through which client code reaches a service or a registered component. One
 * group of tests goes through the service list attached to a base, where a listed implementation
 * wins over its proxy and an unlisted interface raises. The other goes through the process-wide
 * extension dictionary, where an absent component gives null instead of an exception.
 */
#include <gtest/gtest.h>

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "foundation/objet/DictionnaireExtensions.h"
#include "foundation/tests/ServiceEssai.h"
#include "foundation/tests/base/BaseEssai.h"
#include "shared/communication/Interlocuteur.h"
#include "transport/client/AccesseursServices.h"

namespace calvane {
namespace {

using essai::TBaseEssai;

class TJournauxAccesseursEssai : public TObjetInterfacable, public virtual IJournauxEvenements {
  CALVANE_CLASSE(TJournauxAccesseursEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IJournauxEvenements)

 public:
  void Ecrire(const std::string&, const std::string&, int32_t, const std::string&,
              const std::string&) override {}
};

// Gives itself a proxy list at construction, so that the accessor under test has a non-null
// pointer to return. The remote call does nothing, since no test here invokes a service through
// it.
class TInterlocuteurAccesseursEssai : public TInterlocuteur {
  CALVANE_CLASSE(TInterlocuteurAccesseursEssai, TInterlocuteur)

 public:
  explicit TInterlocuteurAccesseursEssai(int32_t AIdentifiant) : TInterlocuteur(AIdentifiant) {
    FListeProxies = std::make_unique<TListeProxiesServicesInvocables>();
  }
  void InvoquerADistance(const TGUID&, const TGUID&, int32_t, TOctets&, TOctets&, uint32_t, bool,
                         TOctets&) override {}
};

TEST(AccesseursServices, AServiceOfTheClientListIsItsImplementationElseItsProxy) {
  std::unique_ptr<TBaseEssai> base = CreerBaseXi<TBaseEssai>();
  TListeProxiesServicesInvocables liste;
  TSetupBaseXi::SetServices(*base, &liste);

  // Listed with its implementation: the implementation answers.
  TRef<TServiceEssaiInvocable> service =
      TServiceInvocable::CreerService<TServiceEssaiInvocable>(liste);
  TRef<IServiceEssai> trouve = ServiceListeCliente<IServiceEssai>(*base);
  EXPECT_EQ(trouve.get(), static_cast<IServiceEssai*>(service.get()));

  // A proxy without implementation: the proxy's own interface, which sends the calls.
  TRef<TProxyGeneriqueServiceInvocable> distant =
      TProxyGeneriqueServiceInvocable::De<IServiceEssai>(false, 8);
  // This takes the place of the entry that CreerService made for the same interface, so the next
  // lookup no longer finds the local service.
  liste.SetProxy(IServiceEssai::IID, distant);
  trouve = ServiceListeCliente<IServiceEssai>(*base);
  ASSERT_TRUE(trouve);
  EXPECT_EQ(trouve.get(), Interroger<IServiceEssai>(distant).get());

  // An implementation that does not answer the interface: null.
  distant->SetImplementation(Creer<TJournauxAccesseursEssai>());
  EXPECT_FALSE(ServiceListeCliente<IServiceEssai>(*base));

  // An interface that the list does not hold, or no list at all.
  for (const bool avecListe : {true, false}) {
    SCOPED_TRACE(avecListe);
    // A null list must end in the same message as a list without the interface, so callers handle
    // a single failure.
    TSetupBaseXi::SetServices(*base, avecListe ? &liste : nullptr);
    try {
      ServiceListeCliente<IEvenementEssai>(*base);
      ADD_FAILURE() << "aucune exception";
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), "Service non recensé " + IEvenementEssai::IID.Texte());
    }
  }
}

TEST(AccesseursServices, RegistryAccessorsAnswerNullUntilTheirComponentIsRegistered) {
  EXPECT_FALSE(JournauxEvenementsRecenses());
  EXPECT_FALSE(GestionnaireInterlocuteurs());
  EXPECT_EQ(ListeProxiesInterlocuteur(1), nullptr);

  TSingletonDictionnaireExtensions::Ajouter<IJournauxEvenements>(Creer<TJournauxAccesseursEssai>());
  TRef<TGestionnaireInterlocuteurs> gestionnaire = Creer<TGestionnaireInterlocuteurs>();
  TSingletonDictionnaireExtensions::Ajouter<IGestionnaireInterlocuteurs>(gestionnaire);
  TRef<TInterlocuteurAccesseursEssai> serveur = Creer<TInterlocuteurAccesseursEssai>(1);
  // The interlocutor is registered for kind 1 only, which is why kind 2 still gives null below.
  const int32_t numeros[] = {1};
  gestionnaire->RecenserInterlocuteur(numeros, serveur);

  EXPECT_TRUE(JournauxEvenementsRecenses());
  EXPECT_EQ(GestionnaireInterlocuteurs().get(),
            static_cast<IGestionnaireInterlocuteurs*>(gestionnaire.get()));
  EXPECT_EQ(ListeProxiesInterlocuteur(1), serveur->ListeProxies());
  EXPECT_EQ(ListeProxiesInterlocuteur(2), nullptr);  // no interlocutor of that kind

  // The dictionary outlives the test, so what was added is taken out again. Otherwise the null
  // checks at the top would fail on a repeated run in the same process.
  gestionnaire->Vider();
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionnaireInterlocuteurs::IID);
  TSingletonDictionnaireExtensions::SupprimerExtension(IJournauxEvenements::IID);
  EXPECT_FALSE(JournauxEvenementsRecenses());
  EXPECT_EQ(ListeProxiesInterlocuteur(1), nullptr);
}

}  // namespace
}  // namespace calvane
