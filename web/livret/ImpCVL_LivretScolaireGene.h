#pragma once

// The booklet of a pupil whose course of study has booklet teachings: the cover page for the
// baccalaureate examination, and the inner pages listing each teaching kind's disciplines with
// the pupil's averages by period, the class's yearly average and the yearly appraisal.

#include <cstdint>
#include <string>
#include <vector>

#include "schooldata/niveaux/TableMrv_Filiere.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/notation/TableMrv_AvisChefDEtablissement.h"
#include "web/livret/ImpCVL_LivretScolaire.h"
#include "web/livret/ListeLivretPaginee.h"
#include "web/livret/TableAffCvlLivretScolaire.h"

namespace calvane {

// The sixteen texts of the cover: the examination (0 to 5), the series (6 to 11), the captions
// (12 to 15); a pupil whose course of study names no series reads as S.
std::vector<std::string> TextesCouvertureGenerale(TBaseXiMrv& ABase, uint32_t AFiliere);

// The fill and text colours of the cover: white and light grey with black text without colour.
struct TypeCouleursCouverture {
  TColor Fond;
  TColor Bandeau;
  TColor Texte;
};
TypeCouleursCouverture CouleursCouverture(bool ASansCouleur);

// The cover for the baccalaureate: the examination and the series in two coloured halves, then
// the pupil's name, first names, date of birth and the school in bands with their captions.
class TLivretGenePageEntete : public TListeLivretPaginee {
 public:
  TLivretGenePageEntete(TImprimableLivretScolaire& AImprimable, uint32_t AEleve, uint32_t AClasse);

  void InitialiserColonnes(TBlocImpression& ABloc) override;
  int32_t HauteurLigneCourante(TBlocImpression& ABloc, int32_t ALargeur) override;
  void ImprimerLigne(TBlocImpression& ABloc) override;
  bool ImprimerReserveSousListe(TBlocImpression&, const std::string&) override { return true; }

 private:
  std::vector<std::string> FTextes;
  bool FSerieS = true;
};

// The colours of a series' pages: cells of the headers, title cells, bands, the fill of the
// headings and of the cells left without content.
struct TypeCouleursFiliere {
  TColor Claire;
  TColor Moyen;
  TColor Legere;
  TColor Legere2;
  TColor Rien;
};
// By the course of study's origin (first and final year alike), grey for any other origin;
// without colour white and light grey.
TypeCouleursFiliere CouleursFiliereGenerale(TypeOrigineCreationFiliere AOrigine, bool ASansCouleur);
// "Classe de première série S", "Classe terminale série STMG"…; an origin of no series reads
// as the first year of S.
std::string TitreFiliereGenerale(TypeOrigineCreationFiliere AOrigine);

// The competence levels of the inner pages' headers and the language levels' labels.
const std::vector<std::string>& DetailCompetencesStd();
const std::vector<std::string>& DetailCompetencesLV();
const std::vector<std::string>& LabelsCompetencesLV();

// A competence item of a discipline and the pupil's level (0: none).
struct TypeItemLivretImprime {
  std::string Libelle;
  int32_t Evaluation = 0;
};

// The schooling page: the pupil, then the table of his classes from sixième to terminale, two
// rows each (the second for a repeated year), the current year and the one before filled for a
// pupil of première or terminale.
class TLivretGenePageScolarite : public TListeLivretPaginee {
 public:
  TLivretGenePageScolarite(TImprimableLivretScolaire& AImprimable, uint32_t AEleve,
                           uint32_t AClasse);

  TColor CouleurDeFond() const override { return FCouleurs.Legere2; }
  void InitialiserColonnes(TBlocImpression& ABloc) override;
  int32_t HauteurLigneCourante(TBlocImpression& ABloc, int32_t ALargeur) override;
  void ImprimerLigne(TBlocImpression& ABloc) override;

  // The table row (0 to 13) of the current year: 10 in première, 12 in terminale, one more for
  // a repeated year; -1 for any other level.
  static int32_t RangeeAnneeCourante(TypeOrigineCreationNiveau ANiveau, bool ARedoublant);

  // Each filled row of the table: its rank, the school year, the establishment and its town.
  struct TypeRangeeScolarite {
    int32_t Rangee = 0;
    std::string Annee;
    std::string Etablissement;
    std::string Commune;
  };
  std::vector<TypeRangeeScolarite> RangeesRemplies() const;

 private:
  TypeCouleursFiliere FCouleurs{};
};

// The opinion for the examination of a pupil's series: its headcount, the share of its pupils
// in each of the three categories the page offers, the pupil's own category and the comment.
struct TypeAvisSerieLivret {
  int32_t Effectif = 0;
  // Très favorable, Favorable, Doit faire ses preuves, in percent.
  double Parts[3] = {0, 0, 0};
  TypeOrigineCreationAvisChefDEtablissement Categorie = OCACDE_NonRempli;
  std::string Commentaire;
  // The pupil's category is one of the three.
  bool AvecAvis() const;
};
// The pupils of the course of study, or of the class over the year without one.
TypeAvisSerieLivret AvisSerieLivret(TBaseXiMrv& ABase, uint32_t AEleve, uint32_t AClasse);
// "05.00", "33.33".
std::string PartAvisSerie(double APart);

// The opinion page for the baccalaureate: the teaching staff's opinion against its shares in the
// series, the head teacher's visa, the pupil's and the jury's. Without pictures of check marks
// on the server, a box is a square frame, crossed for the pupil's category.
class TLivretGenePageAvis : public TListeLivretPaginee {
 public:
  TLivretGenePageAvis(TImprimableLivretScolaire& AImprimable, uint32_t AEleve, uint32_t AClasse);

  void InitialiserColonnes(TBlocImpression& ABloc) override;
  int32_t HauteurLigneCourante(TBlocImpression& ABloc, int32_t ALargeur) override;
  void ImprimerLigne(TBlocImpression& ABloc) override;

 private:
  TypeCouleursFiliere FCouleurs{};
};

// The B2i attestation of the pathway page: the pupil's level of the pillar "INFCOM" at the
// palier "P4"; 1 acquired ("Oui"), 0 not acquired ("Non"), -1 neither.
int32_t AttestationB2iLivret(TBaseXiMrv& ABase, uint32_t AEleve);

// The pathway page: the pupil's commitments in the school (boxes for the adviser), the staff's
// opinion of each year of the final cycle and the B2i attestation.
class TLivretGenePageParcours : public TListeLivretPaginee {
 public:
  TLivretGenePageParcours(TImprimableLivretScolaire& AImprimable, uint32_t AEleve,
                          uint32_t AClasse);

  void InitialiserColonnes(TBlocImpression& ABloc) override;
  int32_t HauteurLigneCourante(TBlocImpression& ABloc, int32_t ALargeur) override;
  void ImprimerLigne(TBlocImpression& ABloc) override;

 private:
  TypeCouleursFiliere FCouleurs{};
};

// One row of the inner pages: a teaching kind's heading, or a block of a discipline with at
// most four of the pupil's services of its meta-subject.
struct TypeLigneLivretFiliere {
  bool EstTitre = false;
  TypeGenreEnseignement Genre = EnsCommun;
  std::string Libelle;
  std::vector<uint32_t> Services;
  // Only on the first block of a discipline.
  std::vector<TypeItemLivretImprime> Items;
  // A discipline without grades (artistic workshop, cross-disciplinary activities): its items
  // only.
  bool SansNotation = false;
  // The discipline has data beyond its items' levels (a workshop's yearly appraisal).
  bool AvecDonnees = false;
  // The yearly appraisal given to the discipline itself at the class's level, which a block
  // without service prints in place of a service's.
  std::string AppreciationDiscipline;
};

// The languages' kinds, whose pages evaluate on the European scale.
bool EstGenreLangue(TypeGenreEnseignement AGenre);

// The walk lines of a discipline block: five per service (one at least), more when its items
// are more; its items (one at least) for a discipline without grades.
int32_t NombreLignesBloc(const TypeLigneLivretFiliere& ABloc);
// The line of a service (from 0) a walk line of the block tells, and its rank in the service
// (0 to 4); -1 past the services.
int32_t ServiceDeLigne(const TypeLigneLivretFiliere& ABloc, int32_t ALigne);

// The services a block of the inner pages holds at most.
inline constexpr size_t KServicesParBloc = 4;

// The blocks of the rows, in order: a discipline of more than four services cut into blocks of
// four and the rest; a discipline without service left out unless AAvecDisciplineSansService or
// it is without grades and some item is evaluated; of two headings in a row the second only; no
// heading at the end.
std::vector<TypeLigneLivretFiliere> ConstruireBlocsLivretFiliere(
    const std::vector<TypeLigneLivretFiliere>& ALignes, bool AAvecDisciplineSansService);

// The teaching kinds whose table begins on a new page: the languages and the other teachings.
bool GenreSurNouvellePage(TypeGenreEnseignement AGenre);

class TLivretGenePageInterieure : public TListeLivretPaginee {
 public:
  TLivretGenePageInterieure(TImprimableLivretScolaire& AImprimable, uint32_t AEleve,
                            uint32_t AClasse);

  TColor CouleurDeFond() const override { return FCouleurs.Legere2; }
  TPrinterOrientation GetOrientationCourante() override { return FChoixOrientation; }
  void InitialiserColonnes(TBlocImpression& ABloc) override;
  int32_t HauteurTitreListe(TBlocImpression& ABloc) override;
  bool ImprimerTitreListe(TBlocImpression& ABloc) override;
  int32_t HauteurLigneCourante(TBlocImpression& ABloc, int32_t ALargeur) override;
  void ImprimerLigne(TBlocImpression& ABloc) override;
  int32_t HauteurPiedDeListe(TBlocImpression& ABloc) override;
  bool ImprimerPiedDeListe(TBlocImpression& ABloc) override;

  const std::vector<TypeLigneLivretFiliere>& Lignes() const { return FLignes; }
  // The period indexes of the class's rhythm, the year last.
  const std::vector<int32_t>& Periodes() const { return FPeriodes; }
  const TypeCouleursFiliere& Couleurs() const { return FCouleurs; }
  // The heading of a teaching kind in the pupil's series.
  std::string TitreGenre(TypeGenreEnseignement AGenre) const;
  // The text on the title cells' colour: black without colour.
  TColor CouleurTexteSurCouleur() const { return FOptions.FSansCouleur ? clBlack : clWhite; }

 protected:
  // The teachers' names beside the discipline.
  virtual bool AvecNomsProfesseurs() const { return FOptions.FAvecNomProfAvantSignature; }

  TPrinterOrientation FChoixOrientation = TPrinterOrientation::poLandscape;
  // The block has just begun on its page: a new page is already there for a heading.
  bool FDebutDeBloc = false;

 private:
  // The rows of each walk line of a block at the competence column's width.
  std::vector<int32_t> RangeesDesLignes(TBlocImpression& ABloc,
                                        const TypeLigneLivretFiliere& ALigne) const;
  bool EstPageDeLangue() const;
  void ImprimerService(TBlocImpression& ABloc, const TypeLigneLivretFiliere& ALigne, size_t ARang,
                       int32_t AHaut, const std::vector<int32_t>& AHauts);
  void ImprimerCompetences(TBlocImpression& ABloc, const TypeLigneLivretFiliere& ALigne,
                           const std::vector<int32_t>& AHauts);
  // The yearly appraisal in its framed cell between two heights, fitted over several lines.
  void ImprimerAppreciation(TBlocImpression& ABloc, const TypeLigneLivretFiliere& ALigne,
                            const std::string& ATexte, int32_t AHaut, int32_t ABas);

  TypeOrigineCreationFiliere FOrigine = OCF_Pre_Lycee_1ereS;
  TypeCouleursFiliere FCouleurs{};
  std::string FTitreFiliere;
  std::vector<TypeLigneLivretFiliere> FLignes;
  std::vector<int32_t> FPeriodes;
  // The page holds a language table: its foot carries the languages' note.
  bool FAvecPiedDeListe = false;
  bool FEstDebutPage = false;
};

}  // namespace calvane
