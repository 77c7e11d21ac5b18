#include "schooldata/calendrier/Requetes_PeriodeCalendrier.h"

#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/calendrier/TableMrv_Calendrier.h"
#include "schooldata/calendrier/TableMrv_PeriodeCalendrier.h"
#include "schooldata/calendrier/TableMrv_RelationAlternancePeriodeCalendrierCalendrier.h"
