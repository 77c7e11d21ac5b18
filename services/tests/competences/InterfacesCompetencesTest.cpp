// The slots of the competence services, which travel on the wire, against the
// committed list: each interface's GUID, then each method's slot, name and special
// authorisations.

#include <gtest/gtest.h>

#include <string>

#include "services/competences/ServiceMrv_Competence.h"
#include "services/competences/ServiceMrv_ElementPilierDeCompetence.h"
#include "services/competences/ServiceMrv_Palier.h"
#include "services/competences/ServiceMrv_PilierDeCompetence.h"
#include "services/structure/ServiceMrv_RelationClassePilierDeCompetence.h"
#include "services/competences/ServiceMrv_RelationSousItemNiveau.h"
#include "services/competences/ServiceMrv_RelationSousItemNiveauPersonnel.h"
#include "services/competences/ServiceMrv_RelationSousItemNiveauProfesseur.h"
#include "services/tests/notation/SlotsInterfacesEssai.h"
#include "storage/tables/competences/ServiceInfosBrevetEleve.h"
#include "storage/tables/competences/ServiceRelationElevePilierDeCompetence.h"
#include "storage/tables/competences/ServiceRelationPalierPilierDeCompetence.h"
#include "storage/tables/competences/ServiceSousItem.h"

namespace calvane {
namespace {

// Guards the wire contract: a caller and a service that number the methods differently would not
// understand each other, so a changed slot has to show up here as a changed text.
TEST(InterfacesCompetences, SlotsMatchTheCommittedList) {
  // The twelve interfaces are described in one string, in the order given here. An interface is
  // covered only if its table stands in this list, so a new one has to be added both here and in
  // the committed text.
  const std::string obtenu = essai::DecrireSlots(
      {&IServiceRelationElevePilierDeCompetence::Table(), &IServiceInfosBrevetEleve::Table(),
       &IServiceRelationClassePilierDeCompetence::Table(), &IServicePilierDeCompetence::Table(),
       &IServicePalier::Table(), &IServiceCompetence::Table(),
       &IServiceElementPilierDeCompetence::Table(), &IServiceSousItem::Table(),
       &IServiceRelationPalierPilierDeCompetence::Table(), &IServiceRelationSousItemNiveau::Table(),
       &IServiceRelationSousItemNiveauPersonnel::Table(),
       &IServiceRelationSousItemNiveauProfesseur::Table()});
  // The whole text is compared at once, so a single renamed method or moved slot is enough to fail
  // the test.
  EXPECT_EQ(obtenu, essai::ListeSlotsCommise("competences/InterfacesCompetences.txt"));
}

}  // namespace
}  // namespace calvane
