#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/invocation/InfoServiceInvocableAuto.h"
#include "foundation/invocation/TableServiceInvocable.h"
#include "services/cours/ServiceMrv_AnnulationCours_Direct.h"
#include "services/cours/ServiceMrv_Substitut_Direct.h"

namespace calvane {
namespace {

// What a peer relies on: the interface's GUID, each slot's method and parameters in
// order, and which parameters travel as row Idents. Changing any of them breaks the peers.
struct TInterfaceAttendue {
  std::string Nom;
  const TTableServiceInvocable& Table;
  std::string Guid;
  // One line per slot from 3: the method, then its parameters ("Result" first for a function).
  std::vector<std::string> Slots;
  const std::vector<TNumeroArticleParametre>& Numeros;
  std::vector<std::string> NumerosAttendus;
};

std::string Ligne(const TMethodeTable& AMethode) {
  std::string ligne = AMethode.Nom;
  for (const TParametreTable& parametre : AMethode.Parametres) ligne += " " + parametre.Nom;
  return ligne;
}

std::vector<TInterfaceAttendue> Interfaces() {
  return {
      {"IServiceAnnulationCoursDirect",
       IServiceAnnulationCoursDirect::Table(),
       "{8DBCE69F-9B29-428D-AA9A-D10B2D5534CC}",
       {"Creer ANumeroCours AGenreCauseAnnulation ANumeroCauseAnnulation ADomaineAnnulation "
        "ANumeroCree",
        "ModifierDomaine ANumeroAnnulationCours ADomaineEnleve ADomaineAjoute",
        "ModifierDomaineTableau Result ATableauAnnulations ADomaineEnleve ADomaineAjoute AOption",
        "Supprimer ANumeroAnnulationCours", "SupprimerTableau Result ATableauAnnulations AOption"},
       NumerosArticlesServiceAnnulationCoursDirect(),
       {"Creer ANumeroCours Cours", "Creer ANumeroCree AnnulationCours",
        "ModifierDomaine ANumeroAnnulationCours AnnulationCours",
        "ModifierDomaineTableau ATableauAnnulations AnnulationCours",
        "Supprimer ANumeroAnnulationCours AnnulationCours",
        "SupprimerTableau ATableauAnnulations AnnulationCours"}},
      {"IServiceSubstitutDirect",
       IServiceSubstitutDirect::Table(),
       "{489A7991-1228-4542-A0DE-0C84046A8E97}",
       {"MettreAJourAnnulationsPourFairePlace ADomaine", "FairePlaceTousSubstituts ADomaine",
        "AnnulerCours ACoursInitial ADomaine AGenreCauseAnnulation ANumeroCauseAnnulation",
        "AnnulerOuSupprimer Result ANumerosCours ADomaine AGenreCauseAnnulation "
        "ANumeroCauseAnnulation AOption",
        "VerrouillerMajAnnulationsPourFairePlace", "DeverrouillerMajAnnulationsPourFairePlace"},
       NumerosArticlesServiceSubstitutDirect(),
       {"AnnulerCours ACoursInitial Cours", "AnnulerOuSupprimer ANumerosCours Cours"}},
  };
}

TEST(InterfacesCoursDistantes, GuidsSlotsAndRowNumbersAreThoseThePeersKnow) {
  for (const TInterfaceAttendue& attendue : Interfaces()) {
    SCOPED_TRACE(attendue.Nom);
    const TTableServiceInvocable& table = attendue.Table;
    EXPECT_EQ(table.Nom, attendue.Nom);
    EXPECT_EQ(table.Guid, TGUID::Depuis(attendue.Guid.c_str()));
    // Slots 0 to 2 are those of the base interface.
    ASSERT_EQ(table.Methodes.size(), attendue.Slots.size() + 3);
    for (size_t i = 0; i < attendue.Slots.size(); ++i)
      EXPECT_EQ(Ligne(table.Methodes[i + 3]), attendue.Slots[i]) << "slot " << i + 3;

    std::vector<std::string> numeros;
    for (const TNumeroArticleParametre& numero : attendue.Numeros) {
      numeros.push_back(std::string(numero.Methode) + " " + std::string(numero.Parametre) + " " +
                        std::string(numero.Table));
      // Each names a parameter of the list, so that its serialiser finds where to go.
      const TMethodeTable* methode = table.MethodeDeNom(numero.Methode);
      ASSERT_NE(methode, nullptr) << numero.Methode;
      EXPECT_TRUE(Ligne(*methode).find(" " + std::string(numero.Parametre)) != std::string::npos)
          << numero.Parametre;
    }
    EXPECT_EQ(numeros, attendue.NumerosAttendus);
  }
}

// The generic proxy serves the interface from its description: every slot is described.
TEST(InterfacesCoursDistantes, TheirDescriptionsHoldEveryMethodOfTheList) {
  for (const TInterfaceAttendue& attendue : Interfaces()) {
    SCOPED_TRACE(attendue.Nom);
    TRef<IInfoServiceInvocable> description =
        attendue.Nom == "IServiceSubstitutDirect"
            ? TInfoServiceInvocableAuto::De<IServiceSubstitutDirect>()
            : TInfoServiceInvocableAuto::De<IServiceAnnulationCoursDirect>();
    ASSERT_TRUE(description);
    EXPECT_EQ(description->GetNombreMethodes(), static_cast<int32_t>(attendue.Slots.size() + 3));
    for (const TNumeroArticleParametre& numero : attendue.Numeros) {
      TInfoMethodeServiceInvocable* methode = description->GetInfoMethodeDeNom(numero.Methode);
      ASSERT_NE(methode, nullptr) << numero.Methode;
      EXPECT_FALSE(methode->GetListeInfoParametreDeNom(numero.Parametre).empty())
          << numero.Parametre;
    }
  }
}

}  // namespace
}  // namespace calvane
