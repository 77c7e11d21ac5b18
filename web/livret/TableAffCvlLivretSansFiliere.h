#pragma once

// The lines of the booklet without course of study, which its web page and its printed page
// both show: the pupil's subject services of the class in the report card's order, a grouping
// heading before the first service of each grouping, one line per graded period, and the
// general averages kept in the cache's row of no service.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/objet/ObjetInterfacable.h"
#include "web/livret/IAffichageLivretScolaire.h"
#include "web/livret/TableAffCvlLivretFiliere.h"

namespace calvane {

class TBaseXiMrv;

// The layout choices of the standard booklet; the school's come from its configuration.
struct TOptionsLivretSansFiliere {
  bool AvecMoyenneAnnuelle = true;
  bool AvecAppreciationsParPeriode = true;
  bool AvecMoyenneGenerale = true;
};
TOptionsLivretSansFiliere OptionsLivretSansFiliereDeBase(TBaseXiMrv& ABase);

// The pupil's services of the year that are services of the class or its groups, subject
// services graded in at least one official period only; with AAffichesSeulement (families,
// pupils) those his booklet shows; attached services left out; in the report card's grouping
// order, then the order within the grouping.
std::vector<uint32_t> ServicesDuLivretSansFiliere(TBaseXiMrv& ABase, uint32_t AEleve,
                                                  uint32_t AClasse, bool AAffichesSeulement);

// The report-card appraisals of the ranks 1 to 3 the class's template for the period shows,
// each after a space; APremiere the row of the first rank, 0 when none.
std::string AppreciationsDePeriodeLivret(TBaseXiMrv& ABase, uint32_t AEleve, uint32_t AClasse,
                                         uint32_t AService, uint32_t APeriode, uint32_t& APremiere);

// The general averages of the pupil and of the class per period of the class's rhythm, the
// year last, with the pupil's general appraisals of the ranks the template shows, stored in the
// cache's row of no service, whose yearly line follows AAfficherMoyAnnuelles.
TypeInfosCache& CalculerMoyennesGeneralesLivret(TBaseXiMrv& ABase, TXiTypeInfosCache& ACache,
                                                uint32_t AClasse, uint32_t AEleve,
                                                bool AAfficherMoyAnnuelles = true);

// The period indexes of a service's block: the filled ones, the year left out when the yearly
// line is hidden and another period is filled.
std::vector<int32_t> IndicesLignesServiceLivret(const TypesInfosEleveLivret& AInfos,
                                                bool AAfficherMoyAnnuelles);

// Whether the teacher (0: no teacher is the user) reads the service's appraisals: a main teacher
// of the class, a teacher of the service, or one whose teaching-mode rights show appraisals.
bool AppreciationVisibleLivret(TBaseXiMrv& ABase, uint32_t AProfesseur, uint32_t AService,
                               uint32_t AClasse);
// The text with each character a "*".
std::string AppreciationMasquee(const std::string& ATexte);

// A printed line: a grouping heading, or one period of a service.
struct TypeAffichageLivretSansFiliere {
  bool EstRegroupement = false;
  std::string Libelle;
  std::string Professeurs;
  uint32_t NumeroService = 0;
  uint32_t NumeroSurMatiere = 0;
  // The period index (0..5) and the line's rank in its service's block, from 1.
  int32_t IndicePeriode = 0;
  int32_t LigneDansArticle = 0;
  int32_t NombreDeLignesArticle = 0;
  bool EstLaDerniereLigne = false;
  TypeInfosEleveLivret Eleve;
  TypeInfosRessource Classe;
  // On the block's last line: the yearly appraisal.
  std::string AppreciationAnnuelle;
  // A service's line under a folded grouping is hidden; a grouping's line says whether it is
  // unfolded.
  bool EstVisible = true;
  bool EstDeploye = true;
};

class TXiAffichageLivretSansFiliere : public TObjetInterfacable,
                                      public virtual IAffichageLivretScolaire {
  CALVANE_CLASSE(TXiAffichageLivretSansFiliere, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IAffichageLivretScolaire)

 public:
  TXiAffichageLivretSansFiliere() = default;
  explicit TXiAffichageLivretSansFiliere(TBaseXiMrv& ABase) : FBase(&ABase) {}

  // With the school's layout choices.
  void Remplir(TBaseXiMrv& ABase, TXiTypeInfosCache& ACache, uint32_t AClasse, uint32_t AEleve,
               bool AAffichesSeulement);
  // AProfesseur: the teacher who reads the table (0: no teacher).
  void RemplirAvecOptions(TBaseXiMrv& ABase, TXiTypeInfosCache& ACache, uint32_t AClasse,
                          uint32_t AEleve, bool AAffichesSeulement,
                          const TOptionsLivretSansFiliere& AOptions, uint32_t AProfesseur = 0);
  const TOptionsLivretSansFiliere& Options() const { return FOptions; }
  // The visible lines.
  int32_t NombreDeLignes() const { return static_cast<int32_t>(FVisibles.size()); }
  // Visible lines from 1; null past the end.
  const TypeAffichageLivretSansFiliere* Ligne(int32_t ALigne) const;
  // The text of a line's cell, whether the line is the table's or not.
  std::string TexteCelluleDeLigne(int32_t AColonne,
                                  const TypeAffichageLivretSansFiliere& ALigne) const;

  TBaseXiMrv& BaseXi() override;
  void RemplirAvecCache(uint32_t AClasse, uint32_t AEleve, uint32_t AProfesseur,
                        TXiTypeInfosCache& ACache) override;
  std::string TexteCellule(int32_t AColonne, int32_t ALigne) override;
  bool BasculerDeploiement(uint32_t AArticle) override;
  void AfficherTout(bool AValeur) override;
  // The row (its first line among all lines, from 1) of a display line; 0 past the end.
  uint32_t ArticleDeLigne(int32_t ALigne) override;
  // Only the appraisals of a yearly line, for a teacher who may enter the service's.
  bool EstCelluleEditable(int32_t AColonne, int32_t ALigne) override;
  int32_t NombreDeLignes() override { return static_cast<int32_t>(FVisibles.size()); }
  bool AvecRegroupements() override;
  bool EtatDeploiement() override;
  bool EstLivretAvecFiliere() override { return false; }
  void Liberer() override;

 private:
  void Afficher();

  TBaseXiMrv* FBase = nullptr;
  std::vector<TypeAffichageLivretSansFiliere> FLignes;
  // The positions in FLignes of the visible lines.
  std::vector<size_t> FVisibles;
  TOptionsLivretSansFiliere FOptions;
  uint32_t FClasse = 0;
  uint32_t FProfesseur = 0;
};

}  // namespace calvane
