// On a base the server makes, the guardians' and staff's account operations reach the base's
// own accounts' service: a CAS account made on its first login goes with an ENT login, and a
// login another staff member holds is refused.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "application/bases/InstanciateurBaseServeurHttp.h"
#include "application/bases/ProxiesServicesLocauxMrv.h"
#include "application/programme/EnregistrementsDemarrage.h"
#include "foundation/basestockee/RuzBase.h"
#include "foundation/erreurs/Resultat.h"
#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/classes/TableMrv_ContraintesClasse.h"
#include "schooldata/contacts/TableMrv_Authentifiant.h"
#include "schooldata/etablissements/TableMrv_Entete.h"
#include "schooldata/etablissements/TableMrv_Etablissement.h"
#include "schooldata/etablissements/TableMrv_EtablissementBase.h"
#include "schooldata/gep/TableMrv_RelationEleveGEPResponsableGEP.h"
#include "schooldata/personnels/TableMrv_FonctionPersonnel.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/personnels/TableMrv_RelationPersonnelRessource.h"
#include "schooldata/releves/TableMrv_MaquetteReleve.h"
#include "schooldata/responsables/TableMrv_Responsable.h"
#include "schooldata/responsables/TableMrv_ResponsableGEP.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/interfaces/gep/ServiceEleveGEPDirect.h"
#include "services/interfaces/gep/ServiceRelationBourseEleveGEP.h"
#include "services/interfaces/gep/ServiceRelationEleveGEPResponsableGEP.h"
#include "services/interfaces/historiques/ServiceEleveHistorique.h"
#include "services/interfaces/notation/ServiceRelationEleveService.h"
#include "services/personnels/ServiceMrv_Personnel.h"
#include "services/responsables/ServiceMrv_LienParente.h"
#include "services/responsables/ServiceMrv_RelationGroupeEleveGEP.h"
#include "services/responsables/ServiceMrv_RelationMatiereEleveGEP.h"
#include "services/responsables/ServiceMrv_ResponsableGEP.h"
#include "storage/tables/personnels/RuzTableMrv_FonctionPersonnel.h"
#include "storage/tables/personnels/RuzTableMrv_Personnel.h"
#include "storage/tables/responsables/ServiceResponsable.h"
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
        IServiceRelationMatiereEleveGEP::IID, IServiceRelationEleveService::IID})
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

// The staff table's default rows of a new base are asked of the base's own staff service: each
// comes back named, with its function, and linked to the class as only that service links a new
// staff member.
TEST(ComptesPersonnesServeur, TheStaffDefaultRowsAreMadeByTheBasesStaffService) {
  EnregistrerUnitesServeur();
  TInstanciateurBaseServeurHttp instanciateur{TypeVersion{}, "ServeurHttpCalvane", nullptr};
  std::unique_ptr<TBaseXi> base;
  TRef<TRuzBase> image;
  instanciateur.InstancierBase(1, base, image);
  TProxiesServicesLocauxMrv locale(nullptr, static_cast<IInterface*>(image.get()));
  TSetupBaseXi::SetServices(*base, &locale);
  auto& personnels = TableDeBase<TXiPersonnel>(*base);
  // The rows the base was made with become a user's, under other names: the defaults are
  // missing again.
  std::vector<uint32_t> existants;
  for (const uint32_t numero : personnels) existants.push_back(numero);
  for (const uint32_t numero : existants) {
    TypePersonnel personnel = personnels.Donnees(numero);
    personnel.OrigineCreation = OCPe_Utilisateur;
    personnel.Nom = "ANCIEN " + std::to_string(numero);
    personnels.TCustomXi::Modifier(numero, &personnel);
  }
  auto& classes = TableDeBase<TXiClasse>(*base);
  auto& contraintes = TableDeBase<TXiContraintesClasse>(*base);
  TypeClasse donnees = classes.NouvelArticle();
  donnees.Nom = "3A";
  donnees.NumeroContraintes = contraintes.Creer(contraintes.NouvelArticle());
  auto& entetes = TableDeBase<TXiEntete>(*base);
  TypeEnteteCP entete = entetes.NouvelArticle();
  entete.Libelle = "Principal";
  entete.OrigineCreation = OCE_Pre_Principal;
  entetes.SetEntetePrincipal(entetes.Creer(entete));
  auto& etablissements = TableDeBase<TXiEtablissementBase>(*base);
  TypeEtablissementBase principal = etablissements.NouvelArticle();
  principal.NumeroEtablissement = TableDeBase<TXiEtablissement>(*base).Creer(
      TableDeBase<TXiEtablissement>(*base).NouvelArticle());
  principal.Rang = Et_Principal;
  donnees.NumeroEtablissementBase = etablissements.Creer(principal);
  auto& maquettes = TableDeBase<TXiMaquetteReleve>(*base);
  if (maquettes.MaquetteStandard == 0) {
    TypeMaquetteReleve standard;
    standard.OrigineCreation = OCMR_Pre_Standard;
    standard.Libelle = "Standard";
    maquettes.MaquetteStandard = maquettes.Creer(standard);
  }
  donnees.NumeroMaquetteReleve = maquettes.MaquetteStandard;
  const uint32_t classe = classes.Creer(donnees);

  auto& fonctions = TableDeBase<TXiFonctionPersonnel>(*base);
  TGestionnaireArticlesInitiauxFonctionPersonnel predefinies(fonctions, base.get());
  predefinies.CreerArticlesSysteme(false);
  EXPECT_EQ(predefinies.Journal().size(), 5u);
  EXPECT_EQ(fonctions.Donnees(fonctions.FonctionDeNom("Proviseur")).GenreFonction, FP_Direction);

  TGestionnaireArticlesInitiauxPersonnel gestionnaire(*base, personnels, fonctions,
                                                      TableDeBase<TXiAuthentifiant>(*base));
  gestionnaire.CreerArticlesParDefaut(0);
  ASSERT_EQ(personnels.NombreArticles(), static_cast<int>(existants.size()) + 5);
  auto& liens = TableDeBase<TXiRelationPersonnelRessource>(*base);
  int avecFonction = 0;
  for (const uint32_t numero : personnels) {
    if (std::find(existants.begin(), existants.end(), numero) != existants.end()) continue;
    const TypePersonnel& personnel = personnels.Donnees(numero);
    EXPECT_FALSE(personnel.Nom.empty());
    EXPECT_NE(personnel.OrigineCreation, OCPe_Utilisateur) << personnel.Nom;
    EXPECT_TRUE(liens.EstPersonnelDeClasse(numero, classe)) << personnel.Nom;
    if (personnel.NumeroFonction != 0) ++avecFonction;
  }
  EXPECT_GT(avecFonction, 0);
  TSetupBaseXi::SetServices(*base, nullptr);
}

}  // namespace
}  // namespace calvane
