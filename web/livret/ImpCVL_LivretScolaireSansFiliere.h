#pragma once

// The booklet of a pupil whose course of study has no booklet teachings: one table of his
// subjects, a line per graded period and the year, with his results, the class's figures and
// the teachers' appraisals, then the general averages and the head teacher's opinion.

#include <cstdint>
#include <string>
#include <vector>

#include "web/livret/ImpCVL_LivretScolaire.h"
#include "web/livret/TableAffCvlLivretSansFiliere.h"

namespace calvane {

// The columns of the table, by identifier.
enum TypeColonneLivretSansFiliere : int32_t {
  colLSF_Service = 0,
  colLSF_Periode = 1,
  colLSF_Rang = 2,
  colLSF_MoyenneEleve = 3,
  colLSF_MoyenneClasse = 4,
  colLSF_Inf8 = 5,
  colLSF_De8A12 = 6,
  colLSF_Sup12 = 7,
  colLSF_Appreciation = 8,
  colLSF_AppreciationAnnuelle = 9,
  colLSF_Signature = 10
};

class TLivretSansFiliere : public TListeLivretScolaireMrv {
 public:
  TLivretSansFiliere(TImprimableLivretScolaire& AImprimable, uint32_t AEleve, uint32_t AClasse,
                     TPrinterOrientation AOrientation);

  TPrinterOrientation GetOrientationCourante() override { return FChoixOrientation; }
  void InitialiserColonnes(TBlocImpression& ABloc) override;
  void ImprimerEntete(TBlocImpression& ABloc, TPoint& AOriginePage, TSize& ATaillePage) override;
  int32_t HauteurTitreListe(TBlocImpression& ABloc) override;
  bool ImprimerTitreListe(TBlocImpression& ABloc) override;
  int32_t HauteurLigneCourante(TBlocImpression& ABloc, int32_t ALargeur) override;
  void ImprimerLigne(TBlocImpression& ABloc) override;

  // The text of a column on a subject or general-average line.
  std::string TexteColonne(int32_t AColonne, const TypeAffichageLivretSansFiliere& ALigne) const;
  // The opinion section's rows; drawn only with AImprimer.
  int32_t ImprimerAvis(TBlocImpression& ABloc, bool AImprimer);
  // The opinion shares of the class's pupils: "33.33  % Favorable", then the remainder.
  std::vector<std::string> LignesRepartitionAvis() const;

  int32_t NombreLignesTable() const { return FLivretSansFiliere.NombreDeLignes(); }
  int32_t NombreLignesMoyennes() const { return static_cast<int32_t>(FMoyennes.size()); }
  bool EstSectionAvis() const { return FIndiceParcoursVertical == FNombreElementsVertical - 1; }
  bool EstLigneDeMoyenne() const;
  // The line of the current element: a table line or a general-average line; null for the
  // opinion section.
  const TypeAffichageLivretSansFiliere* LigneCourante() const;

 private:
  // The rows of the block that starts at the line (its appraisals' needs, or its line count).
  int32_t NombreDeLignesDuBloc(TBlocImpression& ABloc, const TypeAffichageLivretSansFiliere& ALigne,
                               int32_t APosition);
  int32_t RangeesAppreciation(TBlocImpression& ABloc, const std::string& ATexte);
  TRect Cellule(const TBlocImpression& ABloc, int32_t AColonne, int32_t ARangees) const;
  int32_t NumeroColonne(int32_t AIdentifiant) const;

  TXiAffichageLivretSansFiliere FLivretSansFiliere;
  std::vector<TypeAffichageLivretSansFiliere> FMoyennes;
  TPoliceImpression FPoliceSouhaitee;
  TPrinterOrientation FChoixOrientation;
  bool FNomProfEcrit = false;
  int32_t FNbLignesDuBloc = 1;
  std::string FLeRegroupement;
};

}  // namespace calvane
