#include "storage/tables/notation/RuzTableMrv_LivretScolaire.h"

#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/matieres/TableMrv_MetaMatiere.h"
#include "schooldata/niveaux/TableMrv_Filiere.h"
#include "schooldata/notation/TableMrv_ItemLivretScolaire.h"
#include "storage/tables/CopieChampsHomonymes.h"

namespace calvane {

namespace {

// The school booklet appeared in 23 for every product.
const TypeVersion kPremiereVersionLivretScolaire{23, 0, 0, 0};

}  // namespace

TRuzXi* TInstanciateurEnseignementLivretScolaire::Instancier(TRuzBaseMrv& ARuzBase) {
  return ARuzBase.AjouterTable<TRuzEnseignementLivretScolaire, TXiEnseignementLivretScolaire>(
      kPremiereVersionLivretScolaire, kNomTable);
}

TRuzXi* TInstanciateurEvaluationLivretScolaire::Instancier(TRuzBaseMrv& ARuzBase) {
  return ARuzBase.AjouterTable<TRuzEvaluationLivretScolaire, TXiEvaluationLivretScolaire>(
      kPremiereVersionLivretScolaire, kNomTable);
}

}  // namespace calvane
