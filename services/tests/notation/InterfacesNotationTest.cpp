// The slots of the assessment and grade services, which travel on the wire, against the
// committed list: each interface's GUID, then each method's slot, name and special
// authorisations.

#include <gtest/gtest.h>

#include <string>

#include "schooldata/notation/ServiceLivretScolaire.h"
#include "services/interfaces/notation/ServiceCoefficientGeneral.h"
#include "services/interfaces/notation/ServiceEnseignementLivretScolaire.h"
#include "services/interfaces/notation/ServiceEvaluationLivretScolaire.h"
#include "services/interfaces/notation/ServiceExecutionQCM.h"
#include "services/interfaces/notation/ServiceInfosLivretScolaireEleve.h"
#include "services/interfaces/notation/ServiceJeuCoefficient.h"
#include "services/interfaces/notation/ServiceNoteDEleve.h"
#include "services/interfaces/notation/ServiceRelationEleveJeuCoefficient.h"
#include "services/interfaces/notation/ServiceRelationPeriodeNotationEleve.h"
#include "services/notation/ServiceMrv_Appreciation.h"
#include "services/notation/ServiceMrv_ECTSEleve.h"
#include "services/notation/ServiceMrv_ItemLivretScolaire.h"
#include "services/notation/ServiceMrv_MasqueNote.h"
#include "services/notation/ServiceMrv_NoteExamen.h"
#include "services/notation/ServiceMrv_RelationDevoirService.h"
#include "services/notation/ServiceMrv_RelationExamenScolaireMetaMatiere.h"
#include "services/notation/ServiceMrv_RelationProfMetaMatiere.h"
#include "services/tests/notation/SlotsInterfacesEssai.h"
#include "storage/tables/niveaux/ServiceExamenScolaire.h"
#include "storage/tables/notation/ServiceCorrespondanceLivretScolaire.h"
#include "storage/tables/notation/ServiceDevoir.h"
#include "storage/tables/notation/ServiceMention.h"
#include "storage/tables/notation/ServicePonderation.h"
#include "storage/tables/releves/ServiceBulletin.h"
#include "storage/tables/releves/ServiceMaquetteReleve.h"

namespace calvane {
namespace {

// A change to any interface listed here that alters its description fails this test until the
// committed list is changed with it. That makes a moved slot or a renamed method a visible
// decision instead of a side effect, which matters because both ends of a call have to agree on
// the slots.
TEST(InterfacesNotation, SlotsMatchTheCommittedList) {
  // The whole set is described as one string, so the list and the text have to cover the same
  // interfaces: adding one here without its text in the committed list fails, and so does removing
  // one. The address of each Table() result is taken, which needs a reference to a lasting object
  // and not a temporary. Some entries have no header of their own name above, such as
  // IServiceAppreciationAnnuelle, IServiceAppreciationGenerique and
  // IServiceRelationExecutionQCMRepondant.
  const std::string obtenu =
      essai::DecrireSlots({&IServiceDevoir::Table(),
                           &IServiceDevoirServeur::Table(),
                           &IServiceNoteDEleve::Table(),
                           &IServiceMasqueNote::Table(),
                           &IServiceRelationDevoirService::Table(),
                           &IServiceRelationProfMetaMatiere::Table(),
                           &IServiceAppreciation::Table(),
                           &IServiceAppreciationAnnuelle::Table(),
                           &IServiceAppreciationGenerique::Table(),
                           &IServiceMention::Table(),
                           &IServicePonderation::Table(),
                           &IServiceRelationPeriodeNotationEleve::Table(),
                           &IServiceExecutionQCM::Table(),
                           &IServiceRelationExecutionQCMRepondant::Table(),
                           &IServiceExamenScolaire::Table(),
                           &IServiceRelationExamenScolaireMetaMatiere::Table(),
                           &IServiceNoteExamen::Table(),
                           &IServiceCoefficientGeneral::Table(),
                           &IServiceJeuCoefficient::Table(),
                           &IServiceRelationEleveJeuCoefficient::Table(),
                           &IServiceECTSEleve::Table(),
                           &IServiceMaquetteReleve::Table(),
                           &IServiceItemLivretScolaire::Table(),
                           &IServiceEvaluationLivretScolaire::Table(),
                           &IServiceInfosLivretScolaireEleve::Table(),
                           &IServiceEnseignementLivretScolaire::Table(),
                           &IServiceLivretScolaire::Table(),
                           &IServiceCorrespondanceLivretScolaire::Table(),
                           &IServiceBulletin::Table()});
  // The comparison is exact text against exact text, so even a difference in spacing or line ends
  // counts. EXPECT_EQ takes the description first and the committed list second, so in a failure
  // message the first value is what the code declares now and the second is what was agreed.
  EXPECT_EQ(obtenu, essai::ListeSlotsCommise("notation/InterfacesNotation.txt"));
}

}  // namespace
}  // namespace calvane
