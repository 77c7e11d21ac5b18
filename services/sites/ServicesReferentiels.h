#pragma once

// The referentials made from a descriptor, in start-up order: recruitment zones, journeys
// between sites, statuses of teachers and pupils, and the infirmary's symptoms and kinds of
// intervention, kinds of establishment, provenances of pupils, first modern languages and
// super-subjects, the named sequences of grid places and the labels of the day's time
// sequences, the display models of the orientation statistics, the orientations, the
// countries, the guardians' professions, the sanctions' host structures, the guardians'
// situations, the school's sites, the coefficient simulations and the activity sectors.

#include "services/referentiels/ImplServiceMrv_AHE.h"
#include "services/referentiels/ImplServiceMrv_GenreEtablissement.h"
#include "services/referentiels/ImplServiceMrv_LV1.h"
#include "services/referentiels/ImplServiceMrv_ModeleOrientation.h"
#include "services/referentiels/ImplServiceMrv_Orientation.h"
#include "services/referentiels/ImplServiceMrv_Pays.h"
#include "services/referentiels/ImplServiceMrv_Profession.h"
#include "services/referentiels/ImplServiceMrv_Provenance.h"
#include "services/referentiels/ImplServiceMrv_RelationEtablissementLV1.h"
#include "services/referentiels/ImplServiceMrv_SecteurDActivite.h"
#include "services/referentiels/ImplServiceMrv_Sequence.h"
#include "services/referentiels/ImplServiceMrv_SequenceHoraire.h"
#include "services/referentiels/ImplServiceMrv_Simulation.h"
#include "services/referentiels/ImplServiceMrv_Situation.h"
#include "services/referentiels/ImplServiceMrv_Statut.h"
#include "services/referentiels/ImplServiceMrv_StatutEleve.h"
#include "services/referentiels/ImplServiceMrv_StructureAccueil.h"
#include "services/referentiels/ImplServiceMrv_SurMatiere.h"
#include "services/referentiels/ImplServiceMrv_SymptomeMedical.h"
#include "services/referentiels/ImplServiceMrv_TypeInterventionInfirmerie.h"
#include "services/referentiels/ImplServiceMrv_Zone.h"
#include "services/relations/ServicesLiens.h"
#include "services/sites/ImplServiceMrv_Site.h"
#include "services/sites/ImplServiceMrv_TrajetSite.h"

namespace calvane {

using TServicesReferentielsMrv = TListeServicesLiens<
    TServiceZone, TServiceTrajetSite, TServiceStatut, TServiceStatutEleve, TServiceSymptomeMedical,
    TServiceTypeInterventionInfirmerie, TServiceGenreEtablissement, TServiceProvenance, TServiceLV1,
    TServiceRelationEtablissementLV1, TServiceSurMatiere, TServiceSequence, TServiceSequenceHoraire,
    TServiceAHE, TServiceModeleOrientation, TServiceOrientation, TServicePays, TServiceProfession,
    TServiceStructureAccueil, TServiceSituation, TServiceSite, TServiceSimulation,
    TServiceSecteurDActivite>;

// Registers the interfaces' descriptions and the descriptors; called at start-up, more than
// once without harm.
void EnregistrerServicesReferentiels();

}  // namespace calvane
