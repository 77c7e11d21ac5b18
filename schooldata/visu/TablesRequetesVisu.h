#pragma once

// The tables and blocks the base gives its display formatters, beside those its other steps
// already know.

#include "schooldata/competences/TableMrv_InfosBrevetEleve.h"
#include "schooldata/courriers/TableMrv_LettreEnvoyee.h"
#include "schooldata/eleves/TableMrv_ActeMedical.h"
#include "schooldata/eleves/TableMrv_InfoMedicale.h"
#include "schooldata/eleves/TableMrv_RegimeEleve.h"
#include "schooldata/eleves/TableMrv_RegimeSortie.h"
#include "schooldata/eleves/TableMrv_RelationActeMedicalPassageInfirmerie.h"
#include "schooldata/eleves/TableMrv_RelationSymptomeMedicalPassageInfirmerie.h"
#include "schooldata/eleves/TableMrv_SymptomeMedical.h"
#include "schooldata/matieres/TableMrv_MetaMatiere.h"
#include "schooldata/notation/TableMrv_AvisChefDEtablissement.h"
#include "schooldata/notation/TableMrv_CorrespondanceLivretScolaire.h"
#include "schooldata/notation/TableMrv_Devoir.h"
#include "schooldata/notation/TableMrv_LivretScolaire.h"
#include "schooldata/parametres/ParametresAbsenceEleve.h"
#include "schooldata/publication/TableMrv_PublicationSurInternet.h"
#include "schooldata/viescolaire/TableMrv_LieuDossier.h"
#include "schooldata/viescolaire/TableMrv_Media.h"
#include "schooldata/viescolaire/TableMrv_NaturePunition.h"
#include "schooldata/viescolaire/TableMrv_NatureSanction.h"
#include "schooldata/viescolaire/TableMrv_ObjetDossier.h"
#include "schooldata/viescolaire/TableMrv_Observation.h"
#include "schooldata/viescolaire/TableMrv_ProgrammationPunition.h"
