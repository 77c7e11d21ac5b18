#pragma once

// The stored tables of the users, one row each: the table's class, its stored
// name and the first base version that holds it. The catalogue
// (EnregistrerTablesMrvUtilisateurs) and the stored base's instantiators read it.

#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/tables/PremieresVersionsTable.h"
#include "schooldata/tables/RangTable.h"
#include "schooldata/utilisateurs/TableMrv_CopieGroupeUtilisateur.h"
#include "schooldata/utilisateurs/TableMrv_CopieUtilisateur.h"

namespace calvane {

class TCatalogueTablesMrv;

template <class Visiteur>
void VisiterTablesMrvUtilisateurs(Visiteur& AVisiteur) {
  AVisiteur.template Table<TXiCopieGroupeUtilisateur>(240, "COPIEGROUPEUTILISATEUR",
                                                      TypeVersion{20, 0, 0, 0});
  AVisiteur.template Table<TXiCopieUtilisateur>(250, "COPIEUTILISATEUR", TypeVersion{20, 0, 0, 0});
}

void EnregistrerTablesMrvUtilisateurs(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane
