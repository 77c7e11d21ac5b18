#include "schooldata/matieres/Requetes_Matiere.h"

#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/matieres/TableMrv_RelationMatiereMatiereGEP.h"
#include "schooldata/matieres/TableMrv_SousMatiere.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

std::unique_ptr<TRequetesMatiere> CreerRequetesMatiere(TBaseXi& ABase) {
  return CreerPossede<TRequetesMatiere>(TTablesRequetesMatiere{
      .Matieres = TableDeBase<TXiMatiere>(ABase),
      .SousMatieres = TableDeBase<TXiSousMatiere>(ABase),
      .Cours = TableDeBase<TXiCours>(ABase),
      .Classes = TableDeBase<TXiClasse>(ABase),
      .RelationsMatiereMatiereGEP = TableDeBase<TXiRelationMatiereMatiereGEP>(ABase)});
}

}  // namespace calvane
