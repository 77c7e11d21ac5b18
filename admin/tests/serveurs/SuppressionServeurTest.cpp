/*
 * Checks the removal of a server from the administered list through its question, the stored list,
 * the subscribers and the Windows service. Each case stores two servers, loads them into a
 * manager, sets the answer in advance and removes the first. System calls are replaced by lambdas
 * that record their arguments, and questions go to a recorder registered as a global extension.
 * The outcome is then compared with the case, both in memory and in a freshly opened list.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "admin/serveurs/GestionServeursAdministres.h"
#include "admin/tests/MessagesEnregistres.h"
#include "foundation/objet/DictionnaireExtensions.h"
#include "shared/application/ImplInformationApplicationCustomMrv.h"
#include "shared/application/ListeServeursAdministresProduit.h"
#include "shared/messages/I_MessageSimple.h"
#include "shared/tests/communication/CanalEssai.h"

namespace calvane {
namespace {

const TypeVersion KVersionListe{24, 0, 5, 17};

// Records the removals told to the list's subscribers.
class TAbonneListe : public TObjetInterfacable, public virtual IAbonneGestionServeursAdministres {
  CALVANE_INTERFACES(TObjetInterfacable, IAbonneGestionServeursAdministres)

 public:
  void SurAjoutServeur(TGestionServeurAdministre&) override {}
  void SurSuppressionServeur(TGestionServeurAdministre& AGestion) override {
    // Keeps the identifier as a string, so the record does not depend on the manager's lifetime.
    FSupprimes.push_back(AGestion.IdentifiantServiceWindows());
  }
  std::vector<std::string> FSupprimes;
};

// One row of the table: whether a service is installed and what the user answers, then the exact
// question expected and whether the server goes.
struct TCasSuppression {
  const char* Nom;
  bool ServiceInstalle;
  int32_t Reponse;
  const char* Question;
  bool Supprime;
};

// Lets GoogleTest print a failing case by its name instead of its raw bytes.
std::ostream& operator<<(std::ostream& AFlux, const TCasSuppression& ACas) {
  return AFlux << ACas.Nom;
}

class SuppressionServeur : public ::testing::TestWithParam<TCasSuppression> {
 protected:
  SuppressionServeur() {
    setenv("CALVANE_DOSSIER_DONNEES_PROGRAMME", (FEnv.Dossier() + "/donnees").c_str(), 1);
    FPile->Empiler(TRef<IGestionMessageSimple>(FQuestions.get()));
    // The extension dictionary is shared by the whole process, so the destructor must take this
    // entry out again before another test registers its own.
    TSingletonDictionnaireExtensions::AjouterExtension(IPileGestionMessageSimple::IID,
                                                       TRef<IInterface>(FPile.get()));
  }
  ~SuppressionServeur() override {
    TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID);
    unsetenv("CALVANE_DOSSIER_DONNEES_PROGRAMME");
  }

  // Opens the stored list anew at each call. Entries added through one object are found by the
  // next, so a check through Liste() looks at what was stored, not at the manager's memory.
  std::unique_ptr<TPersistanceInfosServeursAdministres> Liste() {
    const TRef<IInformationApplication> information =
        Creer<TInformationApplicationCV>(KVersionListe, GA_ADMINSERVEURHTTP);
    return OuvrirListeServeursAdministres(*information);
  }

  TEnvironnementCanal FEnv;
  const TRef<TMessagesEnregistres> FQuestions = Creer<TMessagesEnregistres>();
  const TRef<TPileGestionMessageSimple> FPile = Creer<TPileGestionMessageSimple>();
};

TEST_P(SuppressionServeur, TheServerGoesOnlyOnYesAndItsServiceWithItWhenInstalled) {
  const TCasSuppression& cas = GetParam();
  TypeVersion ancienne;
  for (const char* identifiant : {"ServeurA", "ServeurB"})
    ASSERT_TRUE(Liste()->AjouterInfosServeur(
        {"", identifiant, "", identifiant, CALVANE_PROGRAMME_ADMIN, KVersionListe, identifiant},
        ancienne));
  // No pipe name: the managers stay off and try nothing.
  TGestionServeursAdministres serveurs(
      Liste(), KVersionListe,
      [](const std::string&, const std::string& AGUID) {
        return std::make_unique<TGestionServeurAdministre>("", AGUID, nullptr);
      },
      2147483647);
  std::vector<std::string> demandes;
  std::vector<TypeParamConfigAdminWindows> lancements;
  serveurs.SetServicesSysteme(
      {[&](const std::string& AIdentifiant) {
         // The returned value stands for the presence of the service and selects which of the two
         // questions is expected.
         demandes.push_back(AIdentifiant);
         return cas.ServiceInstalle;
       },
       [&](const TypeParamConfigAdminWindows& AParam) { lancements.push_back(AParam); }});
  const TRef<TAbonneListe> abonne = Creer<TAbonneListe>();
  serveurs.Abonner(TRef<IAbonneGestionServeursAdministres>(abonne.get()));
  serveurs.Charger();
  // An ASSERT, because front() below needs a non-empty list.
  ASSERT_EQ(serveurs.GetServeurs().size(), 2u);
  // Must be set before the removal, since the question is answered during that call.
  FQuestions->FReponse = cas.Reponse;

  serveurs.SupprimerServeur(*serveurs.GetServeurs().front());

  // The service is looked up exactly once, for the server being removed, even when the user then
  // refuses.
  EXPECT_EQ(demandes, std::vector<std::string>{"ServeurA"});
  EXPECT_EQ(FQuestions->FMessages, std::vector<std::string>{cas.Question});
  const size_t attendus = cas.Supprime ? 1 : 2;
  ASSERT_EQ(serveurs.GetServeurs().size(), attendus);
  // Holds in both outcomes: ServeurB is last of two after a refusal and alone after a removal.
  EXPECT_EQ(serveurs.GetServeurs().back()->IdentifiantServiceWindows(), "ServeurB");
  EXPECT_EQ(Liste()->GetInfosServeursAdministres().size(), attendus);
  EXPECT_EQ(abonne->FSupprimes,
            cas.Supprime ? std::vector<std::string>{"ServeurA"} : std::vector<std::string>{});
  // Only AvecServiceOui expects one launch. SansServiceOui removes the server with no service to
  // delete, and the two refusals launch nothing.
  ASSERT_EQ(lancements.size(), cas.Supprime && cas.ServiceInstalle ? 1u : 0u);
  for (const TypeParamConfigAdminWindows& param : lancements) {
    EXPECT_TRUE(param.ModeSilencieux);
    EXPECT_EQ(param.ServiceWindows.Action, GASW_Suppression);
    EXPECT_EQ(param.ServiceWindows.Identifiant, "ServeurA");
  }
  serveurs.Desabonner(TRef<IAbonneGestionServeursAdministres>(abonne.get()));
}

// The refusals differ on purpose of coverage: "no" without a service, "cancel" with one, and both
// must leave the two servers in place.
INSTANTIATE_TEST_SUITE_P(
    Cas, SuppressionServeur,
    ::testing::Values(
        TCasSuppression{"SansServiceOui", false, KReponseOui,
                        "Confirmez-vous la suppression de ce serveur ?", true},
        TCasSuppression{"SansServiceNon", false, KReponseNon,
                        "Confirmez-vous la suppression de ce serveur ?", false},
        TCasSuppression{"AvecServiceOui", true, KReponseOui,
                        "Confirmez-vous la suppression de ce serveur ainsi que le service windows "
                        "associé ?",
                        true},
        TCasSuppression{"AvecServiceAnnuler", true, KReponseAnnuler,
                        "Confirmez-vous la suppression de ce serveur ainsi que le service windows "
                        "associé ?",
                        false}),
    [](const ::testing::TestParamInfo<TCasSuppression>& AInfo) {
      // GoogleTest builds the test's name from this text, so names must be unique and hold only
      // letters, digits or underscores.
      return std::string(AInfo.param.Nom);
    });

}  // namespace
}  // namespace calvane
