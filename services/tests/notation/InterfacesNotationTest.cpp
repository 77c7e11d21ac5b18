// The slots of the assessment and grade services, which travel on the wire, against the
// committed list: each interface's GUID, then each method's slot, name and special
// authorisations.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "foundation/invocation/TableServiceInvocable.h"
#include "services/notation/ServiceMrv_Appreciation.h"
#include "services/notation/ServiceMrv_ExecutionQCM.h"
#include "services/notation/ServiceMrv_MasqueNote.h"
#include "services/notation/ServiceMrv_NoteDEleve.h"
#include "services/notation/ServiceMrv_RelationDevoirService.h"
#include "services/notation/ServiceMrv_RelationPeriodeNotationEleve.h"
#include "services/notation/ServiceMrv_RelationProfMetaMatiere.h"
#include "storage/tables/notation/ServiceDevoir.h"
#include "storage/tables/notation/ServiceMention.h"
#include "storage/tables/notation/ServicePonderation.h"

namespace calvane {
namespace {

std::string Decrire(const TTableServiceInvocable& ATable) {
  std::string texte = ATable.Nom + " " + ATable.Guid.Texte() + "\n";
  for (size_t slot = 3; slot < ATable.Methodes.size(); ++slot) {
    const TMethodeTable& methode = ATable.Methodes[slot];
    texte += std::to_string(slot) + " " + methode.Nom;
    if (methode.AutorisationsSpeciales != 0)
      texte += " " + std::to_string(methode.AutorisationsSpeciales);
    texte += "\n";
  }
  return texte;
}

TEST(InterfacesNotation, SlotsMatchTheCommittedList) {
  std::ifstream fichier(std::string(CALVANE_TEST_DATA) + "/notation/InterfacesNotation.txt");
  ASSERT_TRUE(fichier) << "committed list missing";
  std::stringstream attendu;
  attendu << fichier.rdbuf();
  std::string obtenu;
  for (const TTableServiceInvocable* table :
       {&IServiceDevoir::Table(), &IServiceDevoirServeur::Table(), &IServiceNoteDEleve::Table(),
        &IServiceMasqueNote::Table(), &IServiceRelationDevoirService::Table(),
        &IServiceRelationProfMetaMatiere::Table(), &IServiceAppreciation::Table(),
        &IServiceAppreciationAnnuelle::Table(), &IServiceAppreciationGenerique::Table(),
        &IServiceMention::Table(), &IServicePonderation::Table(),
        &IServiceRelationPeriodeNotationEleve::Table(), &IServiceExecutionQCM::Table(),
        &IServiceRelationExecutionQCMRepondant::Table()})
    obtenu += Decrire(*table);
  EXPECT_EQ(obtenu, attendu.str());
}

}  // namespace
}  // namespace calvane
