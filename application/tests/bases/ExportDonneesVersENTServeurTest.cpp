#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "application/programme/EnregistrementsDemarrage.h"
#include "application/tests/bases/BaseServeurEssai.h"
#include "foundation/chiffrement/LoginChiffre.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/contacts/TableMrv_Authentifiant.h"
#include "schooldata/personnels/ServicePersonnel.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/administration/ServiceMrv_GestionExportDonneesVersENT.h"

namespace calvane {
namespace {

// The server's registrations come before the base is made.
struct TUnitesServeurAvantBaseENT {
  TUnitesServeurAvantBaseENT() { EnregistrerUnitesServeur(); }
};

TypeLoginChiffre Login(const std::string& AClair) {
  TypeLoginChiffre login;
  login.Creer(AClair);
  return login;
}

std::vector<uint8_t> Octets(const std::string& ATexte) {
  return std::vector<uint8_t>(ATexte.begin(), ATexte.end());
}

class ExportDonneesVersENTServeur : public ::testing::Test, private TUnitesServeurAvantBaseENT {
 protected:
  ExportDonneesVersENTServeur() { TSetupBaseXi::SetServices(*FEssai.FBase, FEssai.FLocale.get()); }
  ~ExportDonneesVersENTServeur() override { TSetupBaseXi::SetServices(*FEssai.FBase, nullptr); }

  uint32_t Personnel(const char* ANom, const char* ALogin) {
    const TRef<IServicePersonnel> personnels =
        FEssai.FLocale->GetProxyParInterface<IServicePersonnel>();
    uint32_t numero = 0;
    personnels->Creer(ANom, "Paul", numero);
    personnels->ModifierLoginInternet(numero, Login(ALogin));
    return numero;
  }
  // The CAS login of a staff member; empty when none.
  std::string LoginCAS(uint32_t APersonnel) {
    const uint32_t compte =
        TableDeBase<TXiPersonnel>(*FEssai.FBase).Donnees(APersonnel).NumeroAuthentifiantCAS;
    auto& comptes = TableDeBase<TXiAuthentifiant>(*FEssai.FBase);
    return comptes.ArticleExiste(compte) ? comptes.Donnees(compte).Login.EnClair() : "";
  }

  essai::TBaseServeurEssai FEssai;
};

// Each kept item gives its person the portal's login; an item without "IdCas", one naming a
// login nobody holds, and a reply that does not read change nothing.
TEST_F(ExportDonneesVersENTServeur, EachItemGivesItsPersonThePortalsLogin) {
  const uint32_t martin = Personnel("MARTIN", "direction");
  const uint32_t durand = Personnel("DURAND", "secretariat");
  const TRef<IServiceGestionExportDonneesVersENT> service =
      FEssai.FLocale->GetProxyParInterface<IServiceGestionExportDonneesVersENT>();
  ASSERT_TRUE(service);

  service->GererReponseRequetesENT(Octets("<rie:Reponse"));
  service->GererReponseRequetesENT(Octets(
      "<rie:Reponse xmlns:rie=\"http://exemple.test/echangesidentifiantscas\"><rie:Personnels>"
      "<rie:Personnel IdCalvane=\"direction\" IdCas=\"cas.martin\"/>"
      "<rie:Personnel IdCalvane=\"secretariat\"/>"
      "<rie:Personnel IdCalvane=\"inconnu\" IdCas=\"cas.inconnu\"/>"
      "</rie:Personnels></rie:Reponse>"));
  EXPECT_EQ(LoginCAS(martin), "cas.martin");
  EXPECT_EQ(LoginCAS(durand), "");

  // A staff login under the teachers' section is looked up among the teachers only.
  service->GererReponseRequetesENT(
      Octets("<r:Reponse xmlns:r=\"http://exemple.test/echangesidentifiantscas\"><r:Enseignants>"
             "<r:Enseignant IdCalvane=\"secretariat\" IdCas=\"cas.durand\"/></r:Enseignants>"
             "</r:Reponse>"));
  EXPECT_EQ(LoginCAS(durand), "");
}

}  // namespace
}  // namespace calvane
