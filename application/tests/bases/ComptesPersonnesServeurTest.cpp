// On a base the server makes, the guardians' and staff's account operations reach the base's
// own accounts' service: a CAS account made on its first login goes with an ENT login, and a
// login another staff member holds is refused.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "application/bases/InstanciateurBaseServeurHttp.h"
#include "application/bases/ProxiesServicesLocauxMrv.h"
#include "application/programme/EnregistrementsDemarrage.h"
#include "foundation/erreurs/Resultat.h"
#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "foundation/stockage/RuzBase.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/contacts/TableMrv_Authentifiant.h"
#include "schooldata/gep/TableMrv_RelationEleveGEPResponsableGEP.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/responsables/TableMrv_Responsable.h"
#include "schooldata/responsables/TableMrv_ResponsableGEP.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/personnels/ServiceMrv_Personnel.h"
#include "services/responsables/ServiceMrv_EleveGEP_Direct.h"
#include "services/responsables/ServiceMrv_EleveHistorique.h"
#include "services/responsables/ServiceMrv_LienParente.h"
#include "services/responsables/ServiceMrv_RelationBourseEleveGEP.h"
#include "services/responsables/ServiceMrv_RelationEleveGEPResponsableGEP.h"
#include "services/responsables/ServiceMrv_RelationGroupeEleveGEP.h"
#include "services/responsables/ServiceMrv_RelationMatiereEleveGEP.h"
#include "services/responsables/ServiceMrv_Responsable.h"
#include "services/responsables/ServiceMrv_ResponsableGEP.h"
#include "transport/client/ProxyServiceLocal.h"

namespace calvane {
namespace {

TEST(ComptesPersonnesServeur, GuardiansAndStaffChangeTheirLoginsThroughTheBasesAccounts) {
  EnregistrerUnitesServeur();
  TInstanciateurBaseServeurHttp instanciateur{TypeVersion{}, "ServeurHttpCalvane", nullptr};
  std::unique_ptr<TBaseXi> base;
  TRef<TRuzBase> image;
  instanciateur.InstancierBase(1, base, image);
  TProxiesServicesLocauxMrv locale(nullptr, static_cast<IInterface*>(image.get()));
  TSetupBaseXi::SetServices(*base, &locale);
  auto login = [](const std::string& AClair) {
    TypeLoginChiffre chiffre;
    chiffre.Creer(AClair);
    return chiffre;
  };
  auto& comptes = TableDeBase<TXiAuthentifiant>(*base);

  const TRef<IServiceResponsable> responsables = locale.GetProxyParInterface<IServiceResponsable>();
  ASSERT_TRUE(responsables);
  uint32_t parent = 0;
  responsables->Creer("DUPONT", "Marie", "1 rue des Lilas", 0, parent);
  responsables->ModifierLoginCAS(parent, login("cas.dupont"));
  const uint32_t cas = TableDeBase<TXiResponsable>(*base).Donnees(parent).NumeroAuthentifiantCAS;
  ASSERT_TRUE(comptes.ArticleExiste(cas));
  EXPECT_EQ(comptes.Donnees(cas).GenreConnexion, GConnex_Resp);
  responsables->ModifierLoginENT(parent, login("ent.dupont.00000001"));
  EXPECT_FALSE(comptes.ArticleExiste(cas));
  EXPECT_EQ(TableDeBase<TXiResponsable>(*base).Donnees(parent).NumeroAuthentifiantCAS, 0u);

  const TRef<IServicePersonnel> personnels = locale.GetProxyParInterface<IServicePersonnel>();
  ASSERT_TRUE(personnels);
  uint32_t martin = 0, durand = 0;
  personnels->Creer("MARTIN", "Paul", martin);
  personnels->Creer("DURAND", "Paul", durand);
  personnels->ModifierLoginInternet(martin, login("direction"));
  try {
    personnels->ModifierLoginInternet(durand, login("direction"));
    ADD_FAILURE() << "a login held by another was taken";
  } catch (EResultat& e) {
    EXPECT_EQ(e.GetResultat()->GetMessage(), "Cet identifiant est déjà utilisé !");
  }
  TSetupBaseXi::SetServices(*base, nullptr);
}

// The national database's guardian mirrors are the base's own: under local proxies, one
// leaving its pupils' links without guardian; the kinship list and the pupil mirrors answer
// peers.
TEST(ComptesPersonnesServeur, TheGuardianMirrorsAreLocalServicesOfTheBase) {
  EnregistrerUnitesServeur();
  TInstanciateurBaseServeurHttp instanciateur{TypeVersion{}, "ServeurHttpCalvane", nullptr};
  std::unique_ptr<TBaseXi> base;
  TRef<TRuzBase> image;
  instanciateur.InstancierBase(1, base, image);
  TProxiesServicesLocauxMrv locale(nullptr, static_cast<IInterface*>(image.get()));
  for (const TGUID& guid :
       {IServiceLienParente::IID, IServiceEleveGEPDirect::IID, IServiceEleveHistorique::IID,
        IServiceRelationBourseEleveGEP::IID, IServiceRelationGroupeEleveGEP::IID,
        IServiceRelationMatiereEleveGEP::IID})
    EXPECT_NE(dynamic_cast<TProxyGeneriqueServiceInvocable*>(locale.GetProxy(guid).get()), nullptr)
        << guid.Texte();
  for (const TGUID& guid :
       {IServiceResponsableGEP::IID, IServiceRelationEleveGEPResponsableGEP::IID}) {
    ASSERT_TRUE(locale.ProxyRecense(guid)) << guid.Texte();
    EXPECT_NE(dynamic_cast<TProxyServiceLocal*>(locale.GetProxy(guid).get()), nullptr)
        << guid.Texte();
  }
  TSetupBaseXi::SetServices(*base, &locale);
  const TRef<IServiceResponsableGEP> miroirs =
      locale.GetProxyParInterface<IServiceResponsableGEP>();
  TypeResponsableGEP ligne;
  ligne.Nom = "DUPONT";
  uint32_t miroir = 0, lien = 0;
  miroirs->CreerSurModele(ligne, miroir);
  locale.GetProxyParInterface<IServiceRelationEleveGEPResponsableGEP>()->Creer(0, miroir, 0, 1,
                                                                               lien);
  miroirs->Supprimer(miroir);
  EXPECT_FALSE(TableDeBase<TXiResponsableGEP>(*base).ArticleExiste(miroir));
  EXPECT_EQ(
      TableDeBase<TXiRelationEleveGEPResponsableGEP>(*base).Donnees(lien).NumeroResponsableGEP, 0u);
  TSetupBaseXi::SetServices(*base, nullptr);
}

}  // namespace
}  // namespace calvane
