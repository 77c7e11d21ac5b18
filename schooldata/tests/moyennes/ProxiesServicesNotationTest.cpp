/*
 * Checks how a base hands out a service through the list of proxies set on it. The base is asked
 * without a list, with an empty list, and with a list whose proxy holds an implementation. Stub
 * classes stand for the service and its proxy, and the test must join them and register the proxy
 * under the interface's IID before the service can be read back.
 */
#include <gtest/gtest.h>

#include <string>

#include "foundation/invocation/ProxyServiceInvocable.h"
#include "schooldata/moyennes/ProxiesServicesNotation.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"

namespace calvane {
namespace {

class TServiceMatiereEssai : public TObjetInterfacable, public TServiceMatiereNonApplicable {
  CALVANE_CLASSE(TServiceMatiereEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceMatiere)

 public:
  void Creer(const std::string&, const std::string&, uint32_t, TColor, bool, bool,
             uint32_t& ANumeroCree) override {
    ANumeroCree = 0;
  }
  void AffecterMetaMatiereParDefaut(uint32_t) override {}
};

class TProxyMatiereEssai : public TProxyServiceInvocable {
 public:
  TProxyMatiereEssai() : TProxyServiceInvocable(IServiceMatiere::IID, false, -1) {}
  int32_t NombreMethodes() override { return 2; }
  TOctets Executer(int32_t, const TRef<IContexteSerialisation>&, TOctets AParametres) override {
    return AParametres;
  }
};

class ProxiesServicesNotation : public ::testing::Test, public essai::TBaseXiMrvEssai {
 protected:
  // The list is a local of the test body, so the base must not keep its pointer; this also covers
  // a body that ends early.
  ~ProxiesServicesNotation() override { TSetupBaseXi::SetServices(*FBase, nullptr); }
};

TEST_F(ProxiesServicesNotation, AServiceTheListLacksIsNoneRatherThanAnError) {
  EXPECT_FALSE(ObtenirServiceMatiere(*FBase)) << "a base without list";
  TListeProxiesServicesInvocables liste;
  TSetupBaseXi::SetServices(*FBase, &liste);
  EXPECT_FALSE(ObtenirServiceMatiere(*FBase));

  const TRef<TServiceMatiereEssai> service = Creer<TServiceMatiereEssai>();
  const TRef<TProxyMatiereEssai> proxy = Creer<TProxyMatiereEssai>();
  proxy->SetImplementation(service);
  liste.SetProxy(IServiceMatiere::IID, proxy);
  // Compared as IServiceMatiere because the class has several bases, and the interface part may
  // not start where the object does.
  EXPECT_EQ(ObtenirServiceMatiere(*FBase).get(), static_cast<IServiceMatiere*>(service.get()));
  EXPECT_FALSE(ObtenirServiceClasse(*FBase));
  EXPECT_FALSE(ObtenirServiceEleve(*FBase));
  TSetupBaseXi::SetServices(*FBase, nullptr);
}

}  // namespace
}  // namespace calvane
