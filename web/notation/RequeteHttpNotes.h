#pragma once

#include "web/notation/UtilitaireHttpGlobalesCalvane.h"

namespace calvane {

// "PageNotes": a teacher's grade sheet of one service for a period: his two rights on
// coefficients and service settings, the classes of the service with their grading periods
// (inactive when the grades are closed or the service is not graded there) and the period each
// opens on today, the pupils with their bonus or malus per period and when they belong to the
// share's class and group over the year, the assessments of the period with every pupil's grade
// (-2 without one) and its mask, their quiz run and, for a sports exam service, whether each is
// a sports exam assessment, the classes and periods of the parent service's assessments, the
// correction files, the largest attached document, the whole service and the tree of services
// it belongs to. No reply without a known service. No state; main thread only.
class TRequeteHttpNotes : public TUtilitaireHttpGlobalesCalvane {
  CALVANE_CLASSE(TRequeteHttpNotes, TUtilitaireHttpGlobalesCalvane)

 public:
  using TUtilitaireHttpGlobalesCalvane::TUtilitaireHttpGlobalesCalvane;

  void Traiter(TParametresHttpConsultation& AParametres) override;

 private:
  // One "Service" per service of the tree above and below AService, from its top: the subject
  // service it is attached to, the subject service of a sub-service's class share, a
  // sub-service's parent; each with its general coefficient, kind, resources, teacher, subject
  // with its colour and its settings of the period (every period without one), then its
  // sub-services graded in the period and the services attached to it. Inactive where the member
  // may not enter its grades.
  void AjouterArbreServices(const TNoeudXml& AReponse, uint32_t AService, uint32_t APeriode,
                            uint32_t AMembre) const;
  // True when no class of the service (a group service: of its class shares) has a coefficient
  // set for the period, so that the one general coefficient is the one that applies.
  bool SansJeuDeCoefficients(uint32_t AService, uint32_t APeriode) const;
};

}  // namespace calvane
