#pragma once

// The booklet of a pupil whose course of study has booklet teachings: the cover page for the
// baccalaureate examination, and the inner pages listing each teaching kind's disciplines with
// the pupil's averages by period, the class's yearly average and the yearly appraisal.

#include <cstdint>
#include <string>
#include <vector>

#include "web/livret/ImpCVL_LivretScolaire.h"
#include "web/livret/TableAffCvlLivretScolaire.h"

namespace calvane {

// The cover's texts, one a row; a pupil whose course of study names no series reads as S.
std::vector<std::string> TextesCouvertureGenerale(TBaseXiMrv& ABase, uint32_t AFiliere);

// The fill and text colours of the cover: white and light grey with black text without colour.
struct TypeCouleursCouverture {
  TColor Fond;
  TColor Bandeau;
  TColor Texte;
};
TypeCouleursCouverture CouleursCouverture(bool ASansCouleur);

// A cover page: its rows of text centred in a band, then the pupil, the school and the year.
class TLivretPageCouverture : public TListeLivretScolaireMrv {
 public:
  TLivretPageCouverture(TImprimableLivretScolaire& AImprimable, uint32_t AEleve, uint32_t AClasse,
                        std::vector<std::string> ATextes, int32_t ARangeesAvant);

  void InitialiserColonnes(TBlocImpression& ABloc) override;
  int32_t HauteurLigneCourante(TBlocImpression& ABloc, int32_t ALargeur) override;
  void ImprimerLigne(TBlocImpression& ABloc) override;

  std::vector<std::string> FTextes;
  // Empty rows above the band.
  int32_t FRangeesAvant;
};

class TLivretGenePageEntete : public TLivretPageCouverture {
 public:
  TLivretGenePageEntete(TImprimableLivretScolaire& AImprimable, uint32_t AEleve, uint32_t AClasse);
};

// One row of the inner pages: a teaching kind's heading, or a block of a discipline with at
// most four of the pupil's services of its meta-subject.
struct TypeLigneLivretFiliere {
  bool EstTitre = false;
  TypeGenreEnseignement Genre = EnsCommun;
  std::string Libelle;
  std::vector<uint32_t> Services;
};

// The services a block of the inner pages holds at most.
inline constexpr size_t KServicesParBloc = 4;

// The blocks of the rows, in order: a discipline of more than four services cut into blocks of
// four and the rest; a discipline without service left out unless AAvecDisciplineSansService; of
// two headings in a row the second only; no heading at the end.
std::vector<TypeLigneLivretFiliere> ConstruireBlocsLivretFiliere(
    const std::vector<TypeLigneLivretFiliere>& ALignes, bool AAvecDisciplineSansService);

// The teaching kinds whose table begins on a new page: the languages and the other teachings.
bool GenreSurNouvellePage(TypeGenreEnseignement AGenre);

class TLivretGenePageInterieure : public TListeLivretScolaireMrv {
 public:
  TLivretGenePageInterieure(TImprimableLivretScolaire& AImprimable, uint32_t AEleve,
                            uint32_t AClasse);

  TPrinterOrientation GetOrientationCourante() override { return FChoixOrientation; }
  void InitialiserColonnes(TBlocImpression& ABloc) override;
  int32_t HauteurTitreListe(TBlocImpression& ABloc) override;
  bool ImprimerTitreListe(TBlocImpression& ABloc) override;
  int32_t HauteurLigneCourante(TBlocImpression& ABloc, int32_t ALargeur) override;
  void ImprimerLigne(TBlocImpression& ABloc) override;

  const std::vector<TypeLigneLivretFiliere>& Lignes() const { return FLignes; }
  // The period indexes of the class's rhythm, the year last.
  const std::vector<int32_t>& Periodes() const { return FPeriodes; }

 protected:
  // The teachers' names beside the discipline.
  virtual bool AvecNomsProfesseurs() const { return true; }

  TPrinterOrientation FChoixOrientation = TPrinterOrientation::poLandscape;
  // The block has just begun on its page: a new page is already there for a heading.
  bool FDebutDeBloc = false;

 private:
  std::vector<TypeLigneLivretFiliere> FLignes;
  std::vector<int32_t> FPeriodes;
};

}  // namespace calvane
