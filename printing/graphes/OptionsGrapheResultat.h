#pragma once

// The options of the result graphs: what kind of graph of whose results, and how the radar and
// the histogram are laid out.

#include <cstdint>
#include <vector>

#include "printing/rapports/ImpressionOptionsGraphe.h"
#include "printing/rapports/OptionsMultiImprimableBulletin.h"

namespace calvane {

enum TypeImpGrapheResultat : uint8_t {
  impAraignee,
  impHistogrammeMoyennes,
  impHistogrammeEcart,
  impHistogrammeEvolution
};

enum TypeImpGrapheGenreDonnees : uint8_t { grapheProfesseur, grapheEleve, grapheClasse };

enum TypeGenreToile : uint8_t { tgtClasse, tgtEleve };

class TOptionsGrapheResultat : public TOptionsImprimableGraphe {
 public:
  TypeImpGrapheResultat FGrapheImp = impAraignee;
  TypeImpGrapheGenreDonnees FGenreDonneesImp = grapheEleve;
  bool FAvecBareme = true;
  // One graph for the whole list of pupils or classes rather than one each.
  bool FEstGrapheComparaison = true;
  // The teacher's, pupil's or class's name after the title.
  bool FEstTitreNominatif = false;
  bool FAvecLignePiedMatiere = false;
  bool FAvecServicesNonVisible = false;
  // The document options shared with the report cards: orientation, one document a period.
  TOptionsMultiImprimableBulletin FOptionsMultiImprimableBulletin;
  // The classes whose common level chooses the meta-subjects shown.
  std::vector<uint32_t> FSelectionClasses;

  // After the parent's: "EstTitreNominatif", "EstGrapheComparaison", "AvecLignePiedMatiere";
  // a missing key keeps the field.
  void LireProps(const TProprietes& AProps) override;
  void EcrireProps(TProprietes& AProps) const override;
};

class TOptionsGrapheAraignee : public TOptionsGrapheResultat {
 public:
  // The class average of each service as a second series.
  bool FAvecMoyClasse = false;
  bool FAvecMoyGeneraleEleve = false;
  bool FAvecMoyGeneraleClasse = false;
  TColor FCouleurMoyClasse = clRed;
  TColor FCouleurMoyGeneraleEleve = clRed;
  TColor FCouleurMoyGeneraleClasse = clRed;
  bool FClassementMatiereSelonBulletin = false;
};

class TOptionsGrapheHistogramme : public TOptionsGrapheResultat {
 public:
  bool FAvecRepartitionNotes = false;
  bool FAvecMoyNivEquivalence = false;
  // A red line at the class average over a subject's bars.
  bool FAvecMoyClasseParMatiere = false;
  bool FAvecValeurBarre = false;
  bool FAvecLibelleBarre = false;
  bool FAvecMoyNiveauBarre = false;
  bool FAvecMoyClasseBarre = false;
  bool FAvecRetrecissementBarre = false;
  // Nothing turns the period colours off here.
  bool FAvecBarreCouleurPeriode = true;
  bool FLargeurDynamique = false;
  bool FClassementMatiereAlpha = false;
  TColor FCouleurBlocRepartitionNotes = clWhite;
};

}  // namespace calvane
