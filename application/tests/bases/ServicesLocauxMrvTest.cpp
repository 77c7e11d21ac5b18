#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "application/bases/CablageServicesBaseServeurHttp.h"
#include "application/bases/CacheFichiersExternesServeur.h"
#include "application/bases/FabriquesFacadesCoursMrv.h"
#include "application/bases/FabriquesServicesAdministrationMrv.h"
#include "application/bases/FabriquesServicesAnneeMrv.h"
#include "application/bases/FabriquesServicesCahierDeTexteMrv.h"
#include "application/bases/FabriquesServicesCompetencesMrv.h"
#include "application/bases/FabriquesServicesConseilsMrv.h"
#include "application/bases/FabriquesServicesEnseignementMrv.h"
#include "application/bases/FabriquesServicesFamillesMrv.h"
#include "application/bases/FabriquesServicesInternetMrv.h"
#include "application/bases/FabriquesServicesMessagesMrv.h"
#include "application/bases/FabriquesServicesNotationMrv.h"
#include "application/bases/FabriquesServicesParametresMrv.h"
#include "application/bases/FabriquesServicesPartenairesMrv.h"
#include "application/bases/FabriquesServicesPersonnelsMrv.h"
#include "application/bases/FabriquesServicesPrevisionnelMrv.h"
#include "application/bases/FabriquesServicesProfesseursMrv.h"
#include "application/bases/FabriquesServicesProfilsMrv.h"
#include "application/bases/FabriquesServicesQCMMrv.h"
#include "application/bases/FabriquesServicesRelationsMrv.h"
#include "application/bases/FabriquesServicesRencontresMrv.h"
#include "application/bases/FabriquesServicesResponsablesMrv.h"
#include "application/bases/FabriquesServicesSallesMrv.h"
#include "application/bases/FabriquesServicesStructureMrv.h"
#include "application/bases/FabriquesServicesVieScolaireMrv.h"
#include "application/bases/LiaisonServicesBaseMrv.h"
#include "application/bases/ProxiesServicesLocauxMrv.h"
#include "foundation/basestockee/RuzBase.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "http/commun/CustomJournal.h"
#include "services/personnels/ServiceMrv_InspecteurPedagogique.h"
#include "transport/client/ProxyServiceLocal.h"
#include "transport/client/RoutageServicesBase.h"

namespace calvane {

#define CALVANE_METHODES_IServiceCoursLocalEssai(M) M(int32_t, CompterCours)
CALVANE_INTERFACE_INVOCABLE(IServiceCoursLocalEssai, ::calvane::IInterface,
                            "{6D74E0B2-0CC5-4118-ADED-D6856E2377A2}",
                            CALVANE_METHODES_IServiceCoursLocalEssai);
#define CALVANE_METHODES_IServiceQCMServeurEssai(M) M(int32_t, RecupererContenu, (int32_t, AQCM))
CALVANE_INTERFACE_INVOCABLE(IServiceQCMServeurEssai, ::calvane::IInterface,
                            "{E9078B55-820D-47D5-959B-0D0C98BAC395}",
                            CALVANE_METHODES_IServiceQCMServeurEssai);
CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceCoursLocalEssai,
                                        CALVANE_METHODES_IServiceCoursLocalEssai)
CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceQCMServeurEssai,
                                        CALVANE_METHODES_IServiceQCMServeurEssai)

namespace {

const TGUID KGuidMailTypeCPEssai = TGUID::Depuis("{154740FA-D5EC-432A-9C2C-03720BC61CDE}");

class TJournalServicesLocauxEssai : public TCustomJournal {
 public:
  TJournalServicesLocauxEssai() : TCustomJournal("Application", false, 1, true, "") {}
  void EcrireLigne(const std::string& ATexte) override { Lignes.push_back(ATexte); }
  std::string GetTypeMime() override { return "text/plain"; }
  std::vector<std::string> Lignes;
};

// One object for any class: it serves the course interface of the tests and counts its calls.
class TServiceLocalEssai : public TObjetInterfacable, public virtual IServiceCoursLocalEssai {
  CALVANE_CLASSE(TServiceLocalEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceCoursLocalEssai)

 public:
  int32_t CompterCours() override { return ++Appels; }
  int32_t Appels = 0;
};

// Counts what would go to the data server.
class TInvocateurServeurEssai : public TObjetInterfacable, public virtual IInvocateurService {
  CALVANE_CLASSE(TInvocateurServeurEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IInvocateurService)

 public:
  TOctets InvoquerService(const TGUID& AService, int32_t, TOctets, bool, uint32_t) override {
    Services.push_back(AService);
    return TOctets(4, 0);
  }
  uint32_t TypeDeClient() override { return 8; }
  uint32_t GetAutorisationsSupplementaires() override { return 0; }
  void SetAutorisationsSupplementaires(uint32_t) override {}
  TRef<IContexteSerialisation> GetContexteSerialisation() override { return nullptr; }
  TRef<IGestionDonneesAnnexes> GetGestionDonneesAnnexes() override { return nullptr; }
  void SetGestionDonneesAnnexes(TRef<IGestionDonneesAnnexes>) override {}
  std::vector<TGUID> Services;
};

// A plain proxy carrying a GUID, standing for the generic proxy of an interface the tests do
// not describe.
class TProxySimpleEssai : public TProxyServiceInvocable {
 public:
  TProxySimpleEssai(const TGUID& AGuid, int32_t ATypes)
      : TProxyServiceInvocable(AGuid, false, ATypes) {}
  int32_t NombreMethodes() override { return 1; }
  TOctets Executer(int32_t, const TRef<IContexteSerialisation>&, TOctets AParametres) override {
    return AParametres;
  }
};

TRef<IProxyServiceInvocable> ProxyEssai(const TGUID& AGuid, bool, int32_t ATypes) {
  if (AGuid == IServiceCoursLocalEssai::IID)
    return TProxyGeneriqueServiceInvocable::De<IServiceCoursLocalEssai>(false, ATypes);
  return Creer<TProxySimpleEssai>(AGuid, ATypes);
}

// The GUIDs of the interfaces named in the binding; any other name gets a GUID of its own.
TGUID GuidInterfaceEssai(std::string_view ANom) {
  static const std::pair<std::string_view, size_t> locales[] = {
      {"IServiceRencontre", 0},
      {"IServiceAnnulationCours", 1},
      {"IServiceCoordonneesMemoire", 2},
      {"IServiceEleveGEP", 3},
      {"IServiceResponsableGEP", 4},
      {"IServiceRelationEleveGEPResponsableGEP", 5},
      {"IServiceRelationGroupeComposante", 6},
      {"IServiceCoursLocal", 7},
      {"IServiceCoursBasNiveau", 8},
      {"IServiceIntegriteEtablissement", 9},
      {"IServiceIntegriteDiscipline", 10},
      {"IServiceIntegriteInspecteurPedagogique", 11},
      {"IServiceIntegriteVille", 12},
      {"IServiceIntegriteRessourcesDEleve", 13},
      {"IServiceIntegriteGestionGroupe", 14},
      {"IServiceIntegriteGestionParties", 15},
      {"IServiceIntegriteGAEV", 16},
      {"IServiceCorrectionAbsenceRessource", 17},
      {"IServiceLettreEnvoyeeLocal", 18},
      {"IServiceCoursHistorique", 19},
      {"IServiceHabillageCours", 20},
  };
  for (const auto& [nom, indice] : locales)
    if (nom == ANom) return KInterfacesServicesToujoursLocales[indice];
  if (ANom == "IServiceQCMServeur") return KInterfacesServicesToujoursServeur[7];
  if (ANom == "IServiceLettreEnvoyeeServeur") return KInterfacesServicesToujoursServeur[0];
  if (ANom == "IServiceMailTypeCP") return KGuidMailTypeCPEssai;
  // A GUID drawn from the name: distinct for the names of the table.
  uint64_t empreinte = 1469598103934665603ull;
  for (char c : ANom) empreinte = (empreinte ^ static_cast<uint8_t>(c)) * 1099511628211ull;
  TGUID guid{};
  guid.D1 = static_cast<uint32_t>(empreinte);
  guid.D2 = static_cast<uint16_t>(empreinte >> 32);
  guid.D3 = static_cast<uint16_t>(empreinte >> 48);
  return guid;
}

std::vector<TRef<TServiceLocalEssai>>& ServicesCreesEssai() {
  static std::vector<TRef<TServiceLocalEssai>> services;
  return services;
}
std::vector<int32_t>& NumerosFacadesEssai() {
  static std::vector<int32_t> numeros;
  return numeros;
}

TRef<IInterface> FabriqueEssai(const TContexteServiceLocalMrv& AContexte) {
  auto service = Creer<TServiceLocalEssai>();
  ServicesCreesEssai().push_back(service);
  if (AContexte.Constructeur == TypeConstructeurServiceLocalMrv::NumeroZero)
    NumerosFacadesEssai().push_back(AContexte.Numero);
  return service;
}

class ServicesLocauxMrv : public ::testing::Test {
 protected:
  void SetUp() override {
    FJournal = Creer<TJournalServicesLocauxEssai>();
    ServicesCreesEssai().clear();
    NumerosFacadesEssai().clear();
    // Every class of the table but TServiceEleve has a factory; TServiceMailType also names
    // the interface of its base class.
    for (const TDescriptionServiceLocalMrv& description : TableServicesLocauxMrv()) {
      std::vector<TInterfaceServiceLocalMrv> interfaces;
      for (const TEnregistrementServiceLocalMrv& e : description.Enregistrements)
        interfaces.push_back(
            {std::string(e.Interface), GuidInterfaceEssai(e.Interface), &ProxyEssai});
      if (description.Classe == "TServiceMailType")
        interfaces.push_back({"IServiceMailTypeCP", KGuidMailTypeCPEssai, &ProxyEssai});
      if (description.Classe != "TServiceEleve")
        TFabriquesServicesLocauxMrv::Enregistrer(description.Classe, &FabriqueEssai, interfaces);
    }
    TFabriquesServicesLocauxMrv::Enregistrer(
        "TServiceFichierExterne", &FabriqueEssai,
        {{"IServiceFichierExterne", GuidInterfaceEssai("IServiceFichierExterne"), &ProxyEssai}});
    FInvocateur = Creer<TInvocateurServeurEssai>();
    for (const TGUID& guid : KInterfacesServicesToujoursServeur) {
      TRef<IProxyServiceInvocable> proxy =
          guid == IServiceQCMServeurEssai::IID
              ? TRef<IProxyServiceInvocable>(
                    TProxyGeneriqueServiceInvocable::De<IServiceQCMServeurEssai>(false, -1))
              : TRef<IProxyServiceInvocable>(Creer<TProxySimpleEssai>(guid, -1));
      proxy->SetInvocateur(FInvocateur);
      FClient.SetProxy(guid, proxy);
    }
    // The data server's own course service, which the local one must replace.
    auto distant = TProxyGeneriqueServiceInvocable::De<IServiceCoursLocalEssai>(false, -1);
    distant->SetInvocateur(FInvocateur);
    FClient.SetProxy(IServiceCoursLocalEssai::IID, distant);
  }
  void TearDown() override {
    for (const TDescriptionServiceLocalMrv& description : TableServicesLocauxMrv())
      TFabriquesServicesLocauxMrv::Retirer(description.Classe);
    TFabriquesServicesLocauxMrv::Retirer("TServiceFichierExterne");
    // The program's own factories stand again for the cases that follow, all of them: a
    // server-made base of a later case lists every service of the program.
    EnregistrerFabriquesServicesParametresMrv();
    EnregistrerFabriquesFacadesCoursMrv();
    EnregistrerFabriqueServiceFichierExterne();
    EnregistrerFabriquesServicesAdministrationMrv();
    EnregistrerFabriquesServicesStructureMrv();
    EnregistrerFabriquesServicesNotationMrv();
    EnregistrerFabriquesServicesQCMMrv();
    EnregistrerFabriquesServicesProfesseursMrv();
    EnregistrerFabriquesServicesCompetencesMrv();
    EnregistrerFabriquesServicesFamillesMrv();
    EnregistrerFabriquesServicesVieScolaireMrv();
    EnregistrerFabriquesServicesCahierDeTexteMrv();
    EnregistrerFabriquesServicesRelationsMrv();
    EnregistrerFabriquesServicesEnseignementMrv();
    EnregistrerFabriquesServicesAnneeMrv();
    EnregistrerFabriquesServicesRencontresMrv();
    EnregistrerFabriquesServicesConseilsMrv();
    EnregistrerFabriquesServicesResponsablesMrv();
    EnregistrerFabriquesServicesPersonnelsMrv();
    EnregistrerFabriquesServicesProfilsMrv();
    EnregistrerFabriquesServicesPartenairesMrv();
    EnregistrerFabriquesServicesMessagesMrv();
    EnregistrerFabriquesServicesInternetMrv();
    EnregistrerFabriquesServicesPrevisionnelMrv();
    EnregistrerFabriquesServicesSallesMrv();
    ServicesCreesEssai().clear();
  }

  TRef<TJournalServicesLocauxEssai> FJournal;
  TRef<TInvocateurServeurEssai> FInvocateur;
  TListeProxiesServicesInvocables FClient;
};

TEST_F(ServicesLocauxMrv, TableHoldsTheClassesInOrderWithTheirProxies) {
  const std::vector<TDescriptionServiceLocalMrv>& table = TableServicesLocauxMrv();
  ASSERT_EQ(table.size(), 409u);
  struct {
    int32_t Position;
    const char* Classe;
    TypeConstructeurServiceLocalMrv Constructeur;
    int32_t Types;
    const char* Enregistrements;
  } cas[] = {
      {1, "TServiceGestionImportation", TypeConstructeurServiceLocalMrv::Commun, 10,
       "IServiceGestionImportation:G"},
      {10, "TServiceParametresTachesAuto", TypeConstructeurServiceLocalMrv::ListeEtBase, 10,
       "IServiceParametresTachesAuto:G"},
      {11, "TServiceArchivage", TypeConstructeurServiceLocalMrv::Archivage, -1,
       "IServiceArchivage:G"},
      {16, "TServiceParametresAbsenceEleve", TypeConstructeurServiceLocalMrv::Commun, 10,
       "IServiceParametresAbsence:G"},
      {24, "TServiceCoursLocal", TypeConstructeurServiceLocalMrv::Commun, 10,
       "IServiceCoursLocal:G IServiceCoursBasNiveau:G"},
      {26, "TServiceLettreEnvoyee", TypeConstructeurServiceLocalMrv::ListeEtBase, 10,
       "IServiceLettreEnvoyee:G IServiceLettreEnvoyeeServeur:G IServiceLettreEnvoyeeLocal:L"},
      {28, "TServiceRapportDImport", TypeConstructeurServiceLocalMrv::RapportDImport, -1,
       "IServiceRapportDImport:G"},
      {33, "TServiceMailevaCP", TypeConstructeurServiceLocalMrv::TransactionnelSansImage, -1,
       "IServiceMailevaCP:G"},
      {34, "TServiceLiveEdu", TypeConstructeurServiceLocalMrv::LiveEdu, -1, "IServiceLiveEdu:G"},
      {400, "TAPICoursNormal", TypeConstructeurServiceLocalMrv::NumeroZero, 10, "IServiceCours:L"},
      {407, "TAPISubstitut", TypeConstructeurServiceLocalMrv::NumeroZero, 10,
       "IServiceSubstitut:L"},
      {409, "TServiceCoursComplexe", TypeConstructeurServiceLocalMrv::Commun, 2,
       "IServiceCoursComplexe:G"},
  };
  for (const auto& c : cas) {
    const TDescriptionServiceLocalMrv& ligne = table[static_cast<size_t>(c.Position - 1)];
    EXPECT_EQ(ligne.Position, c.Position);
    EXPECT_EQ(ligne.Classe, c.Classe);
    EXPECT_EQ(ligne.Constructeur, c.Constructeur) << c.Classe;
    EXPECT_EQ(ligne.TypesDeClient, c.Types) << c.Classe;
    std::string enregistrements;
    for (const TEnregistrementServiceLocalMrv& e : ligne.Enregistrements)
      enregistrements += (enregistrements.empty() ? "" : " ") + std::string(e.Interface) +
                         (e.Generique ? ":G" : ":L");
    EXPECT_EQ(enregistrements, c.Enregistrements);
  }
  size_t locaux = 0;
  for (const TDescriptionServiceLocalMrv& ligne : table)
    for (const TEnregistrementServiceLocalMrv& e : ligne.Enregistrements) locaux += !e.Generique;
  EXPECT_EQ(locaux, 22u);
}

TEST_F(ServicesLocauxMrv, BindingSharesOneProxyPerFixedInterface) {
  TProxiesServicesLocauxMrv locale(nullptr, nullptr);
  EXPECT_EQ(locale.NombreServices(), 408u) << "TServiceEleve has no factory";
  LierServicesBaseMrv(FClient, locale, 5, nullptr, nullptr);
  for (const TGUID& guid : KInterfacesServicesToujoursLocales)
    EXPECT_EQ(FClient.GetProxy(guid).get(), locale.GetProxy(guid).get()) << guid.Texte();
  for (const TGUID& guid : KInterfacesServicesToujoursServeur)
    EXPECT_EQ(FClient.GetProxy(guid).get(), locale.GetProxy(guid).get()) << guid.Texte();
  EXPECT_EQ(NumerosFacadesEssai(), (std::vector<int32_t>{0, 0, 5, 5}))
      << "the local facades get 0, those of the client list the interlocutor's number";
  EXPECT_TRUE(FClient.ProxyRecense(GuidInterfaceEssai("IServiceCours")));
  EXPECT_TRUE(FClient.ProxyRecense(GuidInterfaceEssai("IServiceSubstitut")));
  EXPECT_TRUE(FClient.ProxyRecense(GuidInterfaceEssai("IServiceFichierExterne")));

  // The course service of the client list runs here; the quiz service of the local list goes
  // to the data server.
  TRef<IServiceCoursLocalEssai> cours = FClient.GetProxyParInterface<IServiceCoursLocalEssai>();
  ASSERT_TRUE(cours);
  EXPECT_EQ(cours->CompterCours(), 1);
  EXPECT_TRUE(FInvocateur->Services.empty());
  TRef<IServiceQCMServeurEssai> qcm = locale.GetProxyParInterface<IServiceQCMServeurEssai>();
  ASSERT_TRUE(qcm);
  qcm->RecupererContenu(3);
  EXPECT_EQ(FInvocateur->Services, std::vector<TGUID>{IServiceQCMServeurEssai::IID});
}

TEST_F(ServicesLocauxMrv, BaseClassInterfacesAreNotRegistered) {
  TProxiesServicesLocauxMrv locale(nullptr, nullptr);
  try {
    locale.GetProxy(KGuidMailTypeCPEssai);
    FAIL() << "no proxy expected";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "Service non recensé " + KGuidMailTypeCPEssai.Texte());
  }
  EXPECT_TRUE(locale.ProxyRecense(GuidInterfaceEssai("IServiceMailType")));
}

TEST_F(ServicesLocauxMrv, LocalProxyRefusesACallFromAPeerAndIsHandedToNone) {
  TProxiesServicesLocauxMrv locale(nullptr, nullptr);
  const TGUID annulation = KInterfacesServicesToujoursLocales[1];
  TRef<IProxyServiceInvocable> proxy = locale.GetProxy(annulation);
  ASSERT_TRUE(dynamic_cast<TProxyServiceLocal*>(proxy.get()));
  try {
    locale.InvoquerViaProxy(annulation, 0, nullptr, {}, {});
    FAIL() << "a peer's call must be refused";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "L'invocation à distance n'est pas autorisée pour ce type de service");
  }
  for (const TRef<IProxyServiceInvocable>& p : locale.TableauProxies(0x7FFFFFFF))
    EXPECT_EQ(dynamic_cast<TProxyServiceLocal*>(p.get()), nullptr);
}

TEST_F(ServicesLocauxMrv, InspectorIntegrityRunsOnTheServersOwnCopyOnly) {
  EXPECT_EQ(KInterfacesServicesToujoursLocales[11], IServiceIntegriteInspecteurPedagogique::IID);
  TProxiesServicesLocauxMrv locale(nullptr, nullptr);
  try {
    locale.InvoquerViaProxy(IServiceIntegriteInspecteurPedagogique::IID, 0, nullptr, {}, {});
    FAIL() << "a peer's call must be refused";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "L'invocation à distance n'est pas autorisée pour ce type de service");
  }
}

TEST_F(ServicesLocauxMrv, ClassWithoutFactoryIsJournalledOnce) {
  auto compter = [this] {
    return std::count_if(FJournal->Lignes.begin(), FJournal->Lignes.end(),
                         [](const std::string& ALigne) {
                           return ALigne.find("TServiceEleve") != std::string::npos;
                         });
  };
  bool dejaVu = TProxiesServicesLocauxMrv::AbsencesJournalisees().count("TServiceEleve") > 0;
  { TProxiesServicesLocauxMrv premiere(nullptr, nullptr); }
  { TProxiesServicesLocauxMrv seconde(nullptr, nullptr); }
  EXPECT_EQ(compter(), dejaVu ? 0 : 1);
  EXPECT_EQ(TProxiesServicesLocauxMrv::AbsencesJournalisees().count("TServiceEleve"), 1u);
}

TEST_F(ServicesLocauxMrv, ImageGetsTheClientListThenTheLocalOne) {
  TRef<TRuzBase> image = Creer<TRuzBase>(0, nullptr, TypeVersion{1, 0, 0});
  auto client = std::make_unique<TListeProxiesServicesInvocables>();
  for (const TGUID& guid : KInterfacesServicesToujoursServeur)
    client->SetProxy(guid, FClient.GetProxy(guid));
  TListeProxiesServicesInvocables* clientBrut = client.get();
  CablerServicesBaseServeurHttp(*image, nullptr, std::move(client), 7);
  EXPECT_EQ(image->GetServicesCourants(), clientBrut);
  image->EntrerModeLocal();
  TListeProxiesServicesInvocables* locale = image->GetServicesCourants();
  ASSERT_NE(locale, clientBrut);
  locale->GetProxyParInterface<IServiceQCMServeurEssai>()->RecupererContenu(1);
  EXPECT_EQ(FInvocateur->Services.size(), 1u);
  EXPECT_EQ(clientBrut->GetProxy(IServiceCoursLocalEssai::IID).get(),
            locale->GetProxy(IServiceCoursLocalEssai::IID).get());
  image->SortirModeLocal();
  EXPECT_EQ(NumerosFacadesEssai(), (std::vector<int32_t>{0, 0, 7, 7}));
}

TEST(RoutageServicesBase, OtherKindsDropTheServerInterfacesOrDoNothing) {
  TListeProxiesServicesInvocables client;
  TListeProxiesServicesInvocables locale;
  for (const TGUID& guid : KInterfacesServicesToujoursServeur)
    locale.SetProxy(guid, Creer<TProxySimpleEssai>(guid, -1));
  RouterServicesBase(5, client, locale);
  EXPECT_TRUE(locale.ProxyRecense(KInterfacesServicesToujoursServeur[0]));
  RouterServicesBase(3, client, locale);
  for (const TGUID& guid : KInterfacesServicesToujoursServeur)
    EXPECT_FALSE(locale.ProxyRecense(guid));
  EXPECT_THROW(RouterServicesBase(1, client, locale), Exception) << "strict routing needs them";
}

}  // namespace
}  // namespace calvane
