#include "schooldata/notation/Requetes_PeriodeNotation.h"

#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "schooldata/viescolaire/TableMrv_SessionConseil.h"
