#pragma once

// The booklet of a pupil of a vocational course of study: its cover for the examination of the
// stream (CAP, vocational baccalaureate) and its inner pages.

#include <cstdint>
#include <string>
#include <vector>

#include "web/livret/ImpCVL_LivretScolaireGene.h"
#include "web/livret/ListeLivretPaginee.h"
#include "web/livret/TableAffCvlLivretSansFiliere.h"

namespace calvane {

// The cover's texts of a vocational course of study, one a row.
std::vector<std::string> TextesCouvertureProfessionnelle(TBaseXiMrv& ABase, uint32_t AFiliere);

// The address rows of the cover: the non-empty lines, then the postcode and the town.
std::vector<std::string> LignesAdresseCouverture(const std::vector<std::string>& ALignes,
                                                 const std::string& ACodePostal,
                                                 const std::string& AVille);

// The cover of the examination: the diploma, its speciality and option, the intermediate
// diploma's boxes for the baccalaureate, then the candidate's frame (name, first names, date of
// birth, address, school).
class TLivretProPageEntete : public TListeLivretPaginee {
 public:
  TLivretProPageEntete(TImprimableLivretScolaire& AImprimable, uint32_t AEleve, uint32_t AClasse);

  void InitialiserColonnes(TBlocImpression& ABloc) override;
  int32_t HauteurLigneCourante(TBlocImpression& ABloc, int32_t ALargeur) override;
  void ImprimerLigne(TBlocImpression& ABloc) override;
  bool ImprimerReserveSousListe(TBlocImpression&, const std::string&) override { return true; }

 private:
  TypeOrigineCreationFiliere FOrigine = OCF_Pre_Pro_CAP1Production;
};

// Whether the course of study's origin gives the CAP booklet (first or second year).
bool EstOrigineCAP(TypeOrigineCreationFiliere AOrigine);
// The title of the inner pages' first page: the CAP's year, or the vocational level of the
// class (seconde, première, terminale); empty for any other level.
std::string TitreClasseProfessionnelle(TBaseXiMrv& ABase, TypeOrigineCreationFiliere AOrigine,
                                       uint32_t AClasse);
// The lines of a service's block as the vocational pages show them: the year's line left out
// when periods precede it, the others renumbered; groupings kept.
std::vector<TypeAffichageLivretSansFiliere> LignesLivretPro(
    const TXiAffichageLivretSansFiliere& ATable);

// The inner pages: per subject a block of its period lines with the pupil's averages, the
// yearly averages of the pupil and the class, the teachers' appraisal and their signatures;
// groupings in a thick frame named down their first column.
class TLivretProPageInterieure : public TListeLivretPaginee {
 public:
  TLivretProPageInterieure(TImprimableLivretScolaire& AImprimable, uint32_t AEleve,
                           uint32_t AClasse, TPrinterOrientation AOrientation);

  TPrinterOrientation GetOrientationCourante() override { return FChoixOrientation; }
  void InitialiserColonnes(TBlocImpression& ABloc) override;
  void ImprimerEntete(TBlocImpression& ABloc, TPoint& AOriginePage, TSize& ATaillePage) override;
  int32_t HauteurTitreListe(TBlocImpression& ABloc) override;
  bool ImprimerTitreListe(TBlocImpression& ABloc) override;
  int32_t HauteurLigneCourante(TBlocImpression& ABloc, int32_t ALargeur) override;
  void ImprimerLigne(TBlocImpression& ABloc) override;
  bool ImprimerCloreListe(TBlocImpression& ABloc) override;

  const std::vector<TypeAffichageLivretSansFiliere>& Lignes() const { return FLignes; }
  // The rows each line of the current block takes: 1 each, the last the rest of the block.
  static std::vector<int32_t> RangeesDuBloc(int32_t ALignes, int32_t ARangeesAppreciation);

 private:
  const TypeAffichageLivretSansFiliere* LigneCourante() const;
  // The rows of the yearly appraisal in the appraisal column, 1 to 10.
  int32_t RangeesAppreciation(TBlocImpression& ABloc, const std::string& ATexte) const;
  int32_t RangeesDeLigne(TBlocImpression& ABloc, const TypeAffichageLivretSansFiliere& ALigne,
                         size_t AIndice);

  TXiAffichageLivretSansFiliere FTable;
  std::vector<TypeAffichageLivretSansFiliere> FLignes;
  TPoliceImpression FPoliceSouhaitee;
  TPrinterOrientation FChoixOrientation;
  TypeOrigineCreationFiliere FOrigine = OCF_Pre_Pro_CAP1Production;
  int32_t FNbLignesDuBloc = 1;
  std::string FLeRegroupement;
  // Where the open grouping began on this page (pixels below the block's top); 0: none.
  int32_t FOrigineGroupe = 0;
};

}  // namespace calvane
