/*
 * Makes the quiz services available to a school base: the quizzes, their publisher versions, their
 * runs and the respondents of a run. The preparatory calls come first, then one factory entry for
 * each service, binding it to its table class and its interfaces.
 */
#include "application/bases/FabriquesServicesQCMMrv.h"

#include "application/bases/FabriqueServiceSurTableMrv.h"
#include "schooldata/notation/TableMrv_ExecutionQCM.h"
#include "schooldata/notation/TableMrv_QCM.h"
#include "schooldata/notation/TableMrv_QCMEditeur.h"
#include "schooldata/notation/TableMrv_RelationExecutionQCMRepondant.h"
#include "services/notation/ImplServiceMrv_ExecutionQCM.h"
#include "services/notation/ImplServiceMrv_RelationExecutionQCMRepondant.h"
#include "services/qcm/ImplServiceMrv_QCM.h"
#include "services/qcm/ImplServiceMrv_QCMEditeur.h"

namespace calvane {

void EnregistrerFabriquesServicesQCMMrv() {
  EnregistrerServicesQCM();
  // The errors of quiz runs are registered by a call of their own, before the factory that can
  // create the run service.
  EnregistrerErreursExecutionQCM();
  // The quiz service answers to two interfaces, IServiceQCM and IServiceQCMServeur, from one class
  // over one table, so both must stay in this single entry.
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceQCM", &CreerServiceSurTableMrv<TServiceQCM, TXiQCM>,
      {InterfaceServiceLocalMrv<IServiceQCM>("IServiceQCM"),
       InterfaceServiceLocalMrv<IServiceQCMServeur>("IServiceQCMServeur")});
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceQCMEditeur", &CreerServiceSurTableMrv<TServiceQCMEditeur, TXiQCMEditeur>,
      {InterfaceServiceLocalMrv<IServiceQCMEditeur>("IServiceQCMEditeur")});
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceExecutionQCM", &CreerServiceSurTableMrv<TServiceExecutionQCM, TXiExecutionQCM>,
      {InterfaceServiceLocalMrv<IServiceExecutionQCM>("IServiceExecutionQCM")});
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceRelationExecutionQCMRepondant",
      &CreerServiceSurTableMrv<TServiceRelationExecutionQCMRepondant,
                               TXiRelationExecutionQCMRepondant>,
      {InterfaceServiceLocalMrv<IServiceRelationExecutionQCMRepondant>(
          "IServiceRelationExecutionQCMRepondant")});
}

}  // namespace calvane
