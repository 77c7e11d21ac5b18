#pragma once

// "Graphique": a pupil's results as a PNG picture, a radar of his averages per meta-subject for
// a period beside his class's, or the histogram of their evolution over the year's periods. The
// pupil is the member of the signature; the graph is given once published, and the grades once the
// class's transcript is published for the period. Main thread.

#include <cstdint>
#include <memory>
#include <vector>

#include "printing/graphes/ImprimableGrapheAraignee.h"
#include "printing/graphes/ImprimableGrapheHistogramme.h"
#include "sessions/requetes/RequeteHttpConsultation.h"
#include "web/notation/ImprimablesGraphesEleve.h"

namespace calvane {

class TBaseXiMrv;
class TListeUtilitaires;

// The largest picture a browser may ask for.
inline constexpr int32_t KLargeurMaxGraphique = 1920;
inline constexpr int32_t KHauteurMaxGraphique = 1200;

// The radar of the pupil over the period (0: the school year): one axis per subject of his
// services in the class whose meta-subject has an average and where he has one, in its
// meta-subject's colour, his average and the class's, on the base's scale; with
// AClassementSelonBulletin in the report card's order of the services; with
// AControlerPublication a class whose transcript is not published for the period counts no grade.
std::unique_ptr<TGrapheAraignee> GrapheAraigneeEleve(TBaseXiMrv& ABase, uint32_t AEleve,
                                                     uint32_t APeriode, TDateTime AAujourdhui,
                                                     bool AControlerPublication,
                                                     bool AClassementSelonBulletin = true);

// Fills the class results (under the caller's guard) with the pupil's services in his class over
// the period (0: the school year), his own average in each, the level left out.
void CalculerResultatsClasseEleve(TBaseXiMrv& ABase, uint32_t AEleve, uint32_t AClasse,
                                  uint32_t APeriode, TDateTime AAujourdhui);

// The pupil's averages (impHistogrammeMoyennes) or their deviations from the class's
// (impHistogrammeEcart) over the period: one group of bars per subject of the meta-subjects with
// an average, a graph a meta-subject in their display order (only the first opens a page); the
// averages with the class's as a red line and their distribution by whole grade, the
// deviations on a scale symmetric about 0, two points wider than the widest of them.
std::vector<std::unique_ptr<TGrapheHistoMetaMatiere>> GraphesHistogrammeEleve(
    TBaseXiMrv& ABase, uint32_t AEleve, uint32_t APeriode, TypeImpGrapheResultat AGenre,
    TDateTime AAujourdhui, bool AControlerPublication);

// The evolution of the pupil's averages over the periods of his class's rhythm (terms or
// semesters; none for another rhythm): a graph a meta-subject, in the order of their labels with
// AClassementAlpha, a series a service, a bar a period; with AControlerPublication a period whose
// transcript is not published reads "Non publié" at 0, and one without a grade "Pas de note".
std::vector<std::unique_ptr<TGrapheHistoMetaMatiere>> GraphesEvolutionEleve(
    TBaseXiMrv& ABase, uint32_t AEleve, TDateTime AAujourdhui, bool AControlerPublication,
    bool AClassementAlpha);

class TRequeteHttpGraphique : public TRequeteHttpConsultation {
  CALVANE_CLASSE(TRequeteHttpGraphique, TRequeteHttpConsultation)

 public:
  TRequeteHttpGraphique(IBaseScolaireEspaces* ABase, TListeUtilitaires& AUtilitaires)
      : TRequeteHttpConsultation(ABase), FUtilitaires(AUtilitaires) {}

  void Traiter(TParametresHttpConsultation& AParametres) override;

  // The picture of the radar, AImage PNG bytes; false when there is nothing to draw.
  static bool GenererImage(TBaseXiMrv& ABase, std::unique_ptr<TGrapheAraignee> AGraphe,
                           int32_t ALargeur, int32_t AHauteur, bool AAvecMoyGeneraleEleve,
                           bool AAvecMoyGeneraleClasse, std::vector<uint8_t>& AImage);
  // The picture of the pupil's graph of that kind, computed as the report starts; false when
  // there is nothing to draw, EExceptionImpressionAucuneDonnee when nothing is printed.
  static bool GenererImageEleve(TBaseXiMrv& ABase, const TypeInfosGrapheEleve& AInfos,
                                TypeImpGrapheResultat AGenre, int32_t ALargeur, int32_t AHauteur,
                                bool AAvecMoyGeneraleEleve, bool AAvecMoyGeneraleClasse,
                                std::vector<uint8_t>& AImage);
  // The picture of the histogram of that kind.
  static bool GenererImage(TBaseXiMrv& ABase,
                           std::vector<std::unique_ptr<TGrapheHistoMetaMatiere>> AGraphes,
                           TypeImpGrapheResultat AGenre, int32_t ALargeur, int32_t AHauteur,
                           std::vector<uint8_t>& AImage);

 protected:
  // Draws the pupil's picture for Traiter: GenererImageEleve.
  virtual bool DessinerImageEleve(TBaseXiMrv& ABase, const TypeInfosGrapheEleve& AInfos,
                                  TypeImpGrapheResultat AGenre, int32_t ALargeur, int32_t AHauteur,
                                  bool AAvecMoyGeneraleEleve, bool AAvecMoyGeneraleClasse,
                                  std::vector<uint8_t>& AImage);

 private:
  TListeUtilitaires& FUtilitaires;
};

}  // namespace calvane
