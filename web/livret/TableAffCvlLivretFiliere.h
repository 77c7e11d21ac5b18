#pragma once

// The pupil's and the class's figures of one service of the booklet, per period of the service's
// grading rhythm, and the shares and rank the booklet's tables compute on the class's averages.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/objet/ObjetInterfacable.h"
#include "schooldata/valeurs/TypeGenreNotation.h"
#include "web/livret/IAffichageLivretScolaire.h"
#include "web/livret/TableAffCvlLivretScolaire.h"

namespace calvane {

class TBaseXiMrv;

class TInfosElevesClasses {
 public:
  // Computes the figures of the periods of the service's rhythm: through the service and its
  // group for a group service, else through the parent service and the class. The year carries
  // the pupil's yearly appreciation.
  TInfosElevesClasses(TBaseXiMrv& ABaseXIMrv, bool AAvecDonneesClasse, bool AAvecDonneesEleve,
                      uint32_t AEleve, uint32_t AClasse, uint32_t AService);
  // Copies (the cache held the triple).
  TInfosElevesClasses(TBaseXiMrv& ABaseXIMrv, const TypesInfosEleveLivret& AInfosEleve,
                      const TypesInfosRessource& AInfosClasse, uint32_t AClasse, uint32_t AService);

  // The figures of the triple through the cache: a hit copies them; otherwise the class's come
  // from another pupil of the same class and service when the cache holds one, the rest is
  // computed, and the result is stored for the triple.
  static TInfosElevesClasses DepuisCache(TBaseXiMrv& ABase, TXiTypeInfosCache& ACache,
                                         bool AAvecDonneesClasse, uint32_t AEleve, uint32_t AClasse,
                                         uint32_t AService);

  // The periods filled, at least 2.
  int32_t NombreDeLignes() const;

  // The scale the base's averages are computed on (20 without a calculator).
  static TypeNote BaremeMoyennes(TBaseXiMrv& ABase);
  // The shares of the class's averages below two fifths of ABareme, from two fifths to below
  // three fifths, from three fifths up to ABareme, truncated to one decimal; 0 without grades.
  // A grade on another scale is brought to ABareme first.
  static void CalculerParts(const TypeTableauDeNotes& ATabMoyennes, TypeNote ABareme, double& AINF8,
                            double& ADE8A12, double& ASUPA12);
  // 0 when the average (on ABareme) is no number; else 1 + the numeric averages of the table
  // above it.
  static uint32_t Rang(TypeNote AMoyenne, const TypeTableauDeNotes& ATabMoyennes, TypeNote ABareme);

  uint32_t FNumeroService = 0;
  uint32_t FNumeroClasse = 0;
  TypesInfosRessource FTabInfosClasse;
  TypesInfosEleveLivret FTabInfosEleve;

 private:
  TBaseXiMrv& FBaseXIMrv;
};

// The predefined periods' indexes (0..5) a rhythm fills: the three terms, the two semesters,
// the year only, or all six for any other rhythm.
std::vector<int32_t> IndicesPeriodesDuGenre(TypeGenreNotation AGenre, bool ATousSansGenre);

// The figures of one period of a service for one pupil and its class (or group); AIndice 5 is
// the school year. The pupil's figures carry no appreciation.
void CalculerInfosPeriodeService(TBaseXiMrv& ABase, uint32_t AEleve, uint32_t AClasse,
                                 uint32_t AGroupe, uint32_t AService, int32_t AIndice,
                                 bool AAvecDonneesClasse, bool AAvecDonneesEleve,
                                 TypeInfosRessource& AInfosClasse,
                                 TypeInfosEleveLivret& AInfosEleve);

// The services of one discipline row, in order, each with its figures.
class TListeInfosElevesClasse {
 public:
  // ACache may be null: every service's figures are then computed.
  TListeInfosElevesClasse(TBaseXiMrv& ABaseXiMrv, bool AAvecDonneesClasse, bool AAvecDonneesEleve,
                          uint32_t AClasse, uint32_t AEleve, std::vector<uint32_t> AServices,
                          TXiTypeInfosCache* ACache);

  void Remplir(bool AAvecDonneesEleve, bool AAvecDonneesClasse);
  void Actualiser(std::vector<uint32_t> AServices, bool AAvecDonneesClasse, bool AAvecDonneesEleve);
  // The sum of the services' lines.
  int32_t NombreDeLignes() const;
  // -1 when the service is not in the list.
  int32_t IndexOfService(uint32_t AService) const;
  int32_t Count() const { return static_cast<int32_t>(FItems.size()); }
  const TInfosElevesClasses& GetItem(int32_t AIndex) const { return *FItems.at(AIndex); }
  const std::vector<uint32_t>& Services() const { return FLensServices; }
  uint32_t GetNumeroClasse() const { return FNumeroClasse; }

 private:
  TBaseXiMrv& FBaseXiMrv;
  TXiTypeInfosCache* FTableCache;
  std::vector<uint32_t> FLensServices;
  uint32_t FNumeroEleve;
  uint32_t FNumeroClasse;
  std::vector<std::unique_ptr<TInfosElevesClasses>> FItems;
};

// A discipline row of a booklet teaching, or the title row of a teaching kind (no meta-subject).
struct TypeAffichageLivretFiliere {
  uint32_t FNumeroMetaMatiere = 0;
  TypeGenreEnseignement FGenreEnseignement = EnsCommun;
  std::string FMetaMatiere;
  int32_t FRangMatiere = 0;
  std::unique_ptr<TListeInfosElevesClasse> FListeInfosEleveClasse;
  uint32_t FNumeroEnseignementLS = 0;
  bool FEstVisible = true;
  bool FEstDeploye = true;
  // The kind's title row, from 1.
  uint32_t FNumeroArticlePere = 0;
  TypesInfosEvaluations FTabInfosEvaluations;
  // Lines count over every row, folded or not, from 1.
  int32_t FNumeroDerniereLigne = 0;
};

// What a display line shows.
struct TInfosLigneLivretFiliere {
  // The row, from 1; 0 outside every row.
  uint32_t Article = 0;
  // The line's place in its row, from 1, and the row's lines.
  int32_t Place = 0;
  int32_t Hauteur = 0;
  // The position of the line's service in the row (-1: none) and the line's place in it.
  int32_t RangService = -1;
  int32_t PlaceDansService = 0;
  uint32_t Service = 0;
  const TInfosElevesClasses* Infos = nullptr;
  // 0..4 a period, 5 the year, 6 none.
  int32_t IndicePeriode = 6;
  // The line carries the period's pupil and class figures.
  bool AvecFigures = false;
  const TypeInfosEvaluation* Item = nullptr;
  bool DerniereLigne = false;
};

// The stream booklet of a pupil: a title row per teaching kind of the stream's booklet teachings,
// then the kind's disciplines by rank, each with the pupil's services of the teaching, their
// figures per period and the teaching's competence items. A row takes its height in lines: 1
// for a title, else the most of 2, its services' lines and its items, at least the class's lines
// per service for a row without service.
class TXiAffichageLivretFiliere : public TObjetInterfacable,
                                  public virtual IAffichageLivretScolaire {
  CALVANE_CLASSE(TXiAffichageLivretFiliere, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IAffichageLivretScolaire)

 public:
  explicit TXiAffichageLivretFiliere(TBaseXiMrv& ABase) : FBase(ABase) {}

  // AProfesseur: the teacher who reads the table (0: none). Filling again rebuilds the rows.
  void Remplir(uint32_t AClasse, uint32_t AEleve, bool AAvecDonneesClasse, bool AAvecDonneesEleve,
               uint32_t AProfesseur, TXiTypeInfosCache* ACache);
  void RemplirSansCache(uint32_t AClasse, uint32_t AEleve, bool AAvecDonneesClasse,
                        bool AAvecDonneesEleve, uint32_t AProfesseur);

  uint32_t Filiere() const { return FFiliere; }
  int32_t NombreArticles() const { return static_cast<int32_t>(FArticles.size()); }
  // Rows from 1; null outside.
  const TypeAffichageLivretFiliere* Article(uint32_t AArticle) const;
  int32_t HauteurArticle(uint32_t AArticle) const;
  int32_t NombreServices(uint32_t AArticle) const;
  // Through the service's class, the table's class for a service without one: 4 for terms, 3 for
  // semesters, 1 for the year, 0 for any other rhythm.
  int32_t GetNombreDeLigneParTypeNotation(uint32_t AService) const;
  // The subject " / " its teachers, with the group, or the class when not the table's, in
  // brackets.
  std::string LibelleService(uint32_t AService) const;
  // Some item evaluated; a discipline without grading obligation with a yearly appraisal; or a
  // service with a filled yearly line and an appraisal.
  bool ArticleAvecDonnees(uint32_t AArticle) const;
  // The line among all rows, folded or not, of a display line; 0 past the end.
  int32_t TranslateNumeroDeLigne(int32_t ALigne) const;
  // False outside every row; else whether the line is its row's last.
  bool InfosLigne(int32_t ALigne, TInfosLigneLivretFiliere& AInfos) const;

  TBaseXiMrv& BaseXi() override { return FBase; }
  void RemplirAvecCache(uint32_t AClasse, uint32_t AEleve, uint32_t AProfesseur,
                        TXiTypeInfosCache& ACache) override;
  std::string TexteCellule(int32_t AColonne, int32_t ALigne) override;
  bool BasculerDeploiement(uint32_t AArticle) override;
  void AfficherTout(bool AValeur) override;
  uint32_t ArticleDeLigne(int32_t ALigne) override;
  // For the teacher who reads the table: a competence item and its level when he may enter one
  // of the row's services, the appraisal when he may enter the line's service (a principal
  // teacher of the class for a discipline without grading obligation); nothing for any other
  // reader.
  bool EstCelluleEditable(int32_t AColonne, int32_t ALigne) override;
  int32_t NombreDeLignes() override { return static_cast<int32_t>(FVisibles.size()); }
  bool AvecRegroupements() override;
  bool EtatDeploiement() override;
  bool EstLivretAvecFiliere() override { return true; }
  void Liberer() override { TObjetInterfacable::Liberer(); }

 private:
  void Construire(const std::vector<uint32_t>& AEnseignements);
  void Afficher();
  bool PeutModifierService(uint32_t AService) const;

  TBaseXiMrv& FBase;
  std::vector<TypeAffichageLivretFiliere> FArticles;
  // The lines shown, each its line among all rows.
  std::vector<int32_t> FVisibles;
  uint32_t FClasse = 0;
  uint32_t FEleve = 0;
  uint32_t FFiliere = 0;
  uint32_t FProfesseur = 0;
  TXiTypeInfosCache* FCache = nullptr;
  bool FAvecDonneesClasse = true;
  bool FAvecDonneesEleve = true;
};

}  // namespace calvane
