/*
 * Follows deletions across tables on a base made by the server: a letter template that other rows
 * point to, then a sent letter named by replacement requests. The fixture builds the base and
 * image, then the proxy list, attaches the list to the base and gives the two kinds of letter file
 * a temporary folder. Each test creates linked rows, deletes one through its service and reads the
 * tables to see that the links became 0 while the rows holding them stayed. Attaching the list
 * comes before any deletion, because the services find one another through it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "application/bases/InstanciateurBaseServeurHttp.h"
#include "application/bases/LiaisonServicesBaseMrv.h"
#include "application/bases/ProxiesServicesLocauxMrv.h"
#include "application/programme/EnregistrementsDemarrage.h"
#include "foundation/base/BaseXi.h"
#include "foundation/basestockee/RuzBase.h"
#include "foundation/objet/QSFactoryGUID.h"
#include "schooldata/courriers/TableMrv_LettreEnvoyee.h"
#include "schooldata/courriers/TableMrv_LettreType.h"
#include "schooldata/courriers/Type_OptionVisibiliteMessage.h"
#include "schooldata/cours/TableMrv_AnnulationCours.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_InfosDemandeRemplacement.h"
#include "schooldata/fichiers/TableCP_FichierExterne.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/courriers/ImplServiceCP_LettreEnvoyee.h"
#include "services/courriers/ServiceMrv_MailType.h"
#include "services/interfaces/courriers/ServiceLettreEnvoyee.h"
#include "services/interfaces/cours/ServiceInfosDemandeRemplacement.h"
#include "storage/tables/courriers/ServiceLettreType.h"
#include "storage/tables/courriers/ServicesLettreTypeLocaux.h"

namespace calvane {
namespace {

namespace fs = std::filesystem;

// A school base made by the server's start-up registrations, with its local list and the
// external-file service, the templates' files under a temporary root.
class FabriquesServicesCourriersMrv : public testing::Test {
 protected:
  // Only the base and its image are made here. An ASSERT cannot be used in a constructor, so the
  // check that the base exists waits for SetUp.
  FabriquesServicesCourriersMrv() {
    EnregistrerUnitesServeur();
    FInstanciateur.InstancierBase(1, FBase, FImage);
  }
  // The list goes before the image it was built on. The error_code form of remove_all reports a
  // failure instead of throwing, which matters in a destructor, and a folder that was never
  // created is no error.
  ~FabriquesServicesCourriersMrv() override {
    FLocale.reset();
    FImage.Reset();
    std::error_code erreur;
    fs::remove_all(FDossier, erreur);
  }
  void SetUp() override {
    ASSERT_TRUE(FBase);
    FLocale = std::make_unique<TProxiesServicesLocauxMrv>(nullptr,
                                                          static_cast<IInterface*>(FImage.get()));
    // The external-file service is added to the list by this separate call, before the list is
    // attached to the base and before any template is created.
    CreerServiceFichierExterneMrv(*FLocale, static_cast<IInterface*>(FImage.get()), nullptr);
    // The services reach one another through the base's list, as in the server.
    TSetupBaseXi::SetServices(*FBase, FLocale.get());
    auto& fichiers = TableDeBase<TXiFichierExterne>(*FBase);
    // Both kinds share one root and differ by subfolder, so a template's file is expected under
    // LettresTypes and a sent letter's under LettresEnvoyees.
    fichiers.DeclarerGenre(
        {static_cast<uint32_t>(kGenreFichierModeleLettre), FDossier.string(), "LettresTypes"});
    fichiers.DeclarerGenre({kGenreFichierLettreEnvoyee, FDossier.string(), "LettresEnvoyees"});
    FLettres = FLocale->GetProxyParInterface<IServiceLettreType>();
    ASSERT_TRUE(FLettres);
  }
  // The base drops its pointer first, then the list is emptied while base and image are still
  // alive.
  void TearDown() override {
    TSetupBaseXi::SetServices(*FBase, nullptr);
    FLocale->Vider();
  }

  // Creates a user template named ANom with a three-byte content and returns its row number. The
  // number starts at 0, which the tests take as no row created.
  uint32_t Modele(const std::string& ANom, const std::string& ALibelle) {
    uint32_t numero = 0;
    FLettres->Creer(ANom, {'m', 'o', 'd'}, OCLT_Utilisateur, ALibelle, CM_Retard, 0, 0, 46000.0,
                    GI_Responsable, GI_Eleve, true, TypeProduitsMessage{PQS_MORVEX},
                    TypeOptionsVisibiliteMessage{}, numero);
    return numero;
  }

  // A new GUID in the name gives each test its own folder, so runs side by side do not delete each
  // other's files.
  fs::path FDossier =
      fs::temp_directory_path() / ("courriers_serveur_" + TQSFactoryGUID::CreateGUIDHexa());
  TInstanciateurBaseServeurHttp FInstanciateur{TypeVersion{}, "ServeurHttpCalvane", nullptr};
  std::unique_ptr<TBaseXi> FBase;
  TRef<TRuzBase> FImage;
  std::unique_ptr<TProxiesServicesLocauxMrv> FLocale;
  TRef<IServiceLettreType> FLettres;
};

// Every base the server loads has the letter-template, sent-letter and e-mail services; a
// template's deletion reaches the letters made from it through the sent-letter service the base
// lists, and the template that followed it through its own.
TEST_F(FabriquesServicesCourriersMrv, ADeletedTemplateIsClearedThroughTheServicesOfTheBase) {
  // The server and general interfaces are looked up separately, since each has its own identifier
  // in the list.
  for (const TGUID& guid : {IServiceLettreTypeServeur::IID, IServiceLettreEnvoyee::IID,
                            IServiceLettreEnvoyeeServeur::IID, IServiceMailType::IID})
    EXPECT_TRUE(FLocale->ProxyRecense(guid)) << guid.Texte();
  const uint32_t a = Modele("RESP_RetardA.COU", "Retard");
  const uint32_t b = Modele("RESP_RetardB.COU", "Retard, premier envoi");
  ASSERT_NE(a, 0u);
  auto& modeles = TableDeBase<TXiLettreType>(*FBase);
  // The link holds the Ident of a, not its row number. Template b now names a, which is the one
  // deleted below.
  FLettres->ModifierIdentLettreTypeSuivante(b, modeles.Donnees(a).Ident);
  const TRef<IServiceLettreEnvoyeeLocal> envoyees =
      FLocale->GetProxyParInterface<IServiceLettreEnvoyeeLocal>();
  ASSERT_TRUE(envoyees);
  uint32_t lettre = 0;
  // The letter points to template a by row number and also carries the label as its own text, so
  // the two can part when the template goes.
  envoyees->CreerSansFichier(GI_Responsable, "M. Durand", 0, GI_Eleve, "Paul", "5B", 0, CM_Retard,
                             46000.0, "Retard", a, TypeMediaLettreEnvoyee{MLE_Lettre}, PQS_MORVEX,
                             lettre);
  ASSERT_NE(lettre, 0u);

  FLettres->Supprimer(a);

  EXPECT_FALSE(modeles.ArticleExiste(a));
  EXPECT_FALSE(fs::exists(FDossier / "LettresTypes" / "RESP_RetardA.COU"));
  // Zero stands for no template, both in this link and in the letter's template number.
  EXPECT_EQ(modeles.Donnees(b).IdentLettreTypeSuivante, 0u);
  const TypeLettreEnvoyeeCP& envoyee = TableDeBase<TXiLettreEnvoyee>(*FBase).Donnees(lettre);
  EXPECT_EQ(envoyee.NumeroLettreType, 0u);
  // The label outlives the template, so the letter still tells what it was made from.
  EXPECT_EQ(envoyee.LibelleLettreType, "Retard");
}

// A letter sent with replacement requests goes; the requests stay and forget it, through the
// service the base lists (before, the deletion refused: no such service).
TEST_F(FabriquesServicesCourriersMrv, ADeletedLetterLeavesItsReplacementRequestsWithoutLetter) {
  EXPECT_TRUE(FLocale->ProxyRecense(IServiceInfosDemandeRemplacement::IID));
  const TRef<IServiceLettreEnvoyeeLocal> envoyees =
      FLocale->GetProxyParInterface<IServiceLettreEnvoyeeLocal>();
  ASSERT_TRUE(envoyees);
  uint32_t lettre = 0;
  // Template number 0: this letter was made from no template, so only its links with the requests
  // are in play.
  envoyees->CreerSansFichier(GI_Professeur, "M. Martin", 0, GI_Professeur, "M. Martin", "", 0,
                             CM_Retard, 46000.0, "Remplacement", 0,
                             TypeMediaLettreEnvoyee{MLE_Lettre}, PQS_MORVEX, lettre);
  ASSERT_NE(lettre, 0u);
  // The course, its cancellation and the teacher as a loaded base holds them.
  const auto charge = [&]<class X>(auto ALigne, uint32_t AIdent) {
    // The row is taken by value, so setting Ident leaves the caller's record alone. The qualified
    // call below runs TCustomXi's own Creer, whatever the table's class defines under that name.
    ALigne.Ident = AIdent;
    return TableDeBase<X>(*FBase).TCustomXi::Creer(&ALigne);
  };
  TypeCours cours;
  cours.DomaineCours.AjouterIntervalle(1, 10);
  cours.DomainePotentiel = cours.DomaineCours;
  cours.Duree = 1;
  // The table type appears in no parameter and cannot be deduced, hence the explicit operator()
  // call.
  const uint32_t numeroCours = charge.operator()<TXiCours>(cours, 900001);
  // The cancellation covers the course's weeks 1 to 10, so the requests for weeks 3 and 4 fall
  // inside it.
  const uint32_t annulation = charge.operator()<TXiAnnulationCours>(
      TypeAnnulationCours{0, numeroCours, cacManuelle, 0, cours.DomaineCours}, 900002);
  const uint32_t professeur = charge.operator()<TXiProfesseur>(TypeProfesseur{}, 900003);
  std::vector<uint32_t> demandes;
  // Adding the week keeps the identifiers apart: weeks 3 and 4 give 900006 and 900007, clear of
  // the teacher's 900003.
  for (const uint32_t semaine : {3u, 4u})
    demandes.push_back(charge.operator()<TXiInfosDemandeRemplacement>(
        TypeInfosDemandeRemplacement{0, annulation, semaine, professeur, false, lettre},
        900003 + semaine));

  FLocale->GetProxyParInterface<IServiceLettreEnvoyee>()->Supprimer(lettre);

  EXPECT_FALSE(TableDeBase<TXiLettreEnvoyee>(*FBase).ArticleExiste(lettre));
  auto& table = TableDeBase<TXiInfosDemandeRemplacement>(*FBase);
  for (const uint32_t demande : demandes) {
    // Stops here if a request was deleted with the letter, before its row is read.
    ASSERT_TRUE(table.ArticleExiste(demande));
    EXPECT_EQ(table.Donnees(demande).NumeroLettreEnvoyee, 0u);
  }
}

}  // namespace
}  // namespace calvane
