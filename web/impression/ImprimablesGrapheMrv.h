#pragma once

// The school's distribution graphs: the printable over the school report, and the results that
// fill its graphs, read from the school base. Main thread only.

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/collections/EnsembleCardinal.h"
#include "platform/dessin/Canvas.h"
#include "printing/rapports/ImprimableGraphe.h"
#include "schooldata/notes/TableauDeNotes.h"

namespace calvane {

class TBaseXiMrv;
class TRequetesCPCalculMoyenne;

struct TypeInfosMetaMatiere {
  int32_t NumeroMMatiere = 0;
  TColor CouleurMMatiere = clWhite;
  std::string LibelleMMAtiere;
};

struct TypeInfosNiveau {
  uint32_t NumeroNiveau = 0;
  std::string LibelleNiveau;
  uint16_t MoyenneNiveau = 0;
};

// A distribution graph printable of the school: its report must be the school report.
class TImprimableGrapheRepartitionMrv : public TImprimableGrapheRepartition {
 public:
  using TImprimableGrapheRepartition::TImprimableGrapheRepartition;

  // The school base of the report; EInvalidCast for another report.
  TBaseXiMrv& GetBaseXiMrv() const;
  // Adds to AEnsemble the meta-subjects the level shows, in the level's order; the current rows
  // of the levels, their links and the meta-subjects are put back.
  void MetaMatieresAfficheesDuNiveau(uint32_t ANiveau, TypeEnsembleCardinal& AEnsemble) const;
};

// The distribution of the table's grades on the calculator's scale, by whole point: its
// average, bounds, counts and largest count. With ASiMoyenneAuMoinsDemi, a table whose average
// stays below half the scale leaves the distribution as it was.
void CalculerDistributionNotes(const TRequetesCPCalculMoyenne& ACalcul,
                               TypeDistributionNotes& ADistribution, bool ASiMoyenneAuMoinsDemi,
                               const TypeTableauDeNotes& ANotes);
// Frees the counts; 0.
int32_t LibererDistributionNotes(TypeDistributionNotes& ADistribution);

// The level of the grading service with its label and its average in the current meta-subject,
// filled only while the graphs ask for level averages (AAvecMoyenneNiveau); a service without a
// single level leaves the record empty. The current rows of the levels and services are put
// back.
void InitInfosNiveau(TBaseXiMrv& ABase, uint32_t AService, bool AAvecMoyenneNiveau,
                     TypeInfosNiveau& AInfos);

// Adds the pupil's average in the service over the period to ANotes, coefficient 1 on the
// calculator's scale, optional as a bonus with AFacultatifBonus; a pupil without average adds
// its code, which the distribution skips. 0: the walk of the class's pupils goes on.
int32_t AjouterMoyenneEleve(TBaseXiMrv& ABase, TypeTableauDeNotes& ANotes, uint32_t AEleve,
                            uint32_t AService, uint32_t APeriode, TDateTime ADate,
                            bool AFacultatifBonus);

}  // namespace calvane
