#pragma once

// The stored tables of the files, one row each: the table's class, its stored
// name, the first base version that holds it and its rank (TRangTable). The
// catalogue and the stored base's instantiators read it, through the list of
// domains (DomainesTablesMrv.h).

#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/fichiers/TableCP_FichierExterne.h"
#include "schooldata/fichiers/TableMrv_RapportDImport.h"
#include "schooldata/fichiers/TableMrv_SourceImportAuto.h"
#include "schooldata/tables/PremieresVersionsTable.h"
#include "schooldata/tables/RangTable.h"

namespace calvane {

struct TTablesMrvFichiers {
  template <class Visiteur>
  static void Visiter(Visiteur& AVisiteur) {
    AVisiteur.template Table<TXiRapportDImport>(1130, "RAPPORTDIMPORT",
                                                {{PQS_MORVEX, {20, 0, 0, 0}},
                                                 {PQS_ZAV, {20, 0, 0, 0}},
                                                 {PQS_CALVANE, {20, 0, 0, 0}},
                                                 {PQS_OV, {10, 0, 0, 0}}});
    AVisiteur.template Table<TXiSourceImportAuto>(1430, "SOURCEIMPORTAUTO",
                                                  {{PQS_MORVEX, {21, 0, 0, 0}},
                                                   {PQS_ZAV, {21, 0, 0, 0}},
                                                   {PQS_CALVANE, {22, 0, 0, 0}},
                                                   {PQS_OV, {10, 0, 0, 0}}});
    AVisiteur.template Table<TXiFichierExterne>(
        380, "FICHIEREXTERNE",
        {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {16, 0, 0, 0}}, {PQS_CALVANE, {11, 0, 0, 0}}});
  }
};

}  // namespace calvane
