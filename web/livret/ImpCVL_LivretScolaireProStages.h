#pragma once

// The vocational booklet's summary of the periods of training in a company: a title, then one
// framed row per internship period with the pupil's class that year, the company, the content,
// the dates and the appraisals of the teachers and tutors, as high as its tallest text.

#include <cstdint>
#include <string>

#include "web/livret/ImpCVL_LivretScolaire.h"
#include "web/livret/ListeLivretPaginee.h"
#include "web/livret/TableAffCvl_RecapitulatifStage.h"

namespace calvane {

class TLivretProPageStages : public TListeLivretPaginee {
 public:
  TLivretProPageStages(TImprimableLivretScolaire& AImprimable, uint32_t AEleve, uint32_t AClasse);

  void InitialiserColonnes(TBlocImpression& ABloc) override;
  bool ImprimerTitreListe(TBlocImpression& ABloc) override;
  int32_t HauteurTitreListe(TBlocImpression& ABloc) override;
  int32_t HauteurLigneCourante(TBlocImpression& ABloc, int32_t ALargeur) override;
  void ImprimerLigne(TBlocImpression& ABloc) override;

  // The rows of standard height the current line takes: 0 for a year's heading or a sub-title;
  // else its tallest text over the standard height, plus one.
  int32_t NombreDeRangees(TBlocImpression& ABloc);
  std::string TexteDeColonne(int32_t AColonne, const TypeAffichageRecapitulatifStage& ALigne) const;
  const TXiAffichageRecapitulatifStage& Table() const { return FTable; }

 private:
  // The text's room in the cell of a column over ARangees rows.
  TRect ZoneTexte(TBlocImpression& ABloc, int32_t AColonne, int32_t ARangees) const;

  TXiAffichageRecapitulatifStage FTable;
};

}  // namespace calvane
