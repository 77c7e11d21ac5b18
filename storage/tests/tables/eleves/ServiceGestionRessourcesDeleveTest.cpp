/*
 * Fixes what callers of the pupil resource service depend on: the identifier of the interface, the
 * slot of each operation, the size of the set of refusal causes, and the error raised by an
 * operation that is not served. The first two tests need no service object, as they look at the
 * interface's static table and at a value type. The last creates a service without operations of
 * its own and calls one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/invocation/TableServiceInvocable.h"
#include "foundation/objet/ObjetInterfacable.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/tables/eleves/ServiceGestionRessourcesDeleve.h"

namespace calvane {
namespace {

// Peers reach the operations by slot: the order is the wire contract.
TEST(ServiceGestionRessourcesDeleve, SlotsFollowTheWireOrder) {
  // The list starts at slot 3 of the table. An operation inserted, removed or moved here shifts
  // the ones after it, and a peer calling by number would then reach another operation.
  const std::vector<std::string> methodes = {
      "AffecterLEleveALaClasseEntreLesDates",
      "AffecterTableauDElevesALaClasseEntreLesDates",
      "AffecterLEleveALaClasseEtAuxGroupesPartiesEntreLesDates",
      "AffecterLEleveALaClasseEtAuxGroupesPartiesPourLesDates",
      "AffecterLEleveALaClasseSurLeDomaine",
      "EnleverLEleveDeSesClassesEntreLesDates",
      "EnleverLEleveDeSesClassesSurLeDomaine",
      "AffecterLEleveALaPartieEntreLesDates",
      "AffecterLEleveAuxPartiesEntreLesDates",
      "AffecterLEleveALaPartieSurLeDomaine",
      "EnleverLEleveDeLaPartieEntreLesDates",
      "EnleverLEleveDeLaPartieSurLeDomaine",
      "EnleverTableauDElevesDeLaPartieSurLeDomaine",
      "EnleverLesElevesDesPartiesEntreLesDates",
      "ViderLaPartieEntreLesDates",
      "ViderTableauPartiesEntreLesDates",
      "ViderLaPartieSurLeDomaine",
      "ViderTableauPartiesSurLeDomaine",
      "ChangerLEleveDePartieEntreLesDates",
      "AffecterLEleveAuGroupeEntreLesDates",
      "AffecterTableauDElevesAuGroupeEntreLesDates",
      "AffecterLEleveAuGroupeSurLeDomaine",
      "AffecterLEleveAuxGroupesEntreLesDates",
      "EnleverLEleveDuGroupeEntreLesDates",
      "EnleverTableauDElevesDuGroupeEntreLesDates",
      "EnleverLEleveDuGroupeSurLeDomaine",
      "EnleverTableauDElevesDuGroupeSurLeDomaine",
      "ChangerLEleveDeGroupeEntreLesDates",
      "ModifierLesElevesDuCoursGAEVSurLeDomaine",
      "TraiterLesRessourcesDesElevesPourFabricationBaseExempleCV",
  };
  const TTableServiceInvocable& table = IServiceGestionRessourcesDeleve::Table();
  EXPECT_EQ(table.Guid, TGUID::Depuis("{E5AD70CC-FB47-4F05-9302-EAA6FEAFA9E4}"));
  // The 30 names plus the three slots before them make 33. The size must be right before the loop,
  // which reads up to index 32.
  ASSERT_EQ(table.Methodes.size(), 33u);
  for (size_t i = 0; i < methodes.size(); ++i)
    EXPECT_EQ(table.Methodes[3 + i].Nom, methodes[i]) << "slot " << 3 + i;
}

// The refusal causes travel as 16 bits, bit k for cause k.
TEST(ServiceGestionRessourcesDeleve, RefusalCausesTravelAsTwoBytes) {
  // Checked at compile time, so a cause that made the set outgrow two bytes would stop the build.
  static_assert(TypeCausesRefusAjoutEleveGroupe::kTaille == 2);
  TypeCausesRefusAjoutEleveGroupe causes{craeg_ClasseEntiereEleveDansGroupe, craeg_Autre};
  EXPECT_TRUE(causes.Contient(craeg_ClasseEntiereEleveDansGroupe));
  EXPECT_TRUE(causes.Contient(craeg_Autre));
  // A cause that was not given must read as absent, which shows that the set does not simply
  // answer yes.
  EXPECT_FALSE(causes.Contient(craeg_Exception));
}

// The smallest service that can be created: the object base gives it its lifetime and interfaces,
// and the NonApplicable base supplies every operation. Overriding one here would take it out of
// the refusal tested below.
class TServiceRessourcesEleveVide : public TObjetInterfacable,
                                    public TServiceGestionRessourcesDeleveNonApplicable {
  CALVANE_CLASSE(TServiceRessourcesEleveVide, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceGestionRessourcesDeleve)
};

// A service that does not serve an operation says so by name instead of answering nothing.
TEST(ServiceGestionRessourcesDeleve, AnUnservedOperationRefusesByName) {
  const TRef<TServiceRessourcesEleveVide> service = Creer<TServiceRessourcesEleveVide>();
  try {
    service->EnleverLEleveDuGroupeEntreLesDates(1, 2, 0, 0, false, false);
    // Reached only if the call returns normally. An exception of another type is not caught here
    // and makes the test fail too.
    FAIL() << "an unserved operation answered";
  } catch (const EOperationNonApplicable& e) {
    // Only the operation's name is required in the message, so the wording around it is free to
    // change.
    EXPECT_NE(std::string(e.what()).find("EnleverLEleveDuGroupeEntreLesDates"), std::string::npos);
  }
}

}  // namespace
}  // namespace calvane
