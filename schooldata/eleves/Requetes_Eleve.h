#pragma once

// Which pupils belong to a class, a class part or a group over a period, and
// which classes, parts and groups a pupil belongs to; all from the pupils'
// memberships. Groups hold no pupil of their own: theirs are those of their
// components. The linked-parts test keeps an optional cache of answered pairs,
// emptied when memberships change and restored when a transaction that
// emptied it is rolled back.

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/base/BaseXi.h"
#include "foundation/collections/Ensemble.h"
#include "foundation/collections/EnsembleCardinal.h"
#include "foundation/transactions/Transaction.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/calendrier/IntervalDateTime.h"
#include "schooldata/collections/EnsembleInt64.h"
#include "schooldata/collections/RedBlackTree.h"
#include "schooldata/eleves/ModeCachePartiesLiees.h"
#include "schooldata/eleves/TableMrv_RelationRessourceEleve.h"
#include "schooldata/groupes/TableMrv_RelationGroupeComposante.h"
#include "schooldata/historiques/TableMrv_Historique.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "schooldata/personnels/TableMrv_RelationPersonnelRessource.h"
#include "schooldata/valeurs/DateEffet.h"

namespace calvane {

// The GAEV mode of the membership operations: 0 memberships as stored; 1 GAEV
// parts and groups left out; 2 a GAEV part stands for its class, a GAEV group
// for the classes it touches; 3 only GAEV parts and groups count.
using TypeModeGAEV = uint8_t;

class TInfosRollbackCachePartiesLiees;
class TXiInfosLivretScolaireEleve;

class TRequetesEleve : public TRequetesXi {
  CALVANE_CLASSE(TRequetesEleve, TRequetesXi)

 public:
  // Keeps every reference for its whole life and owns none.
  TRequetesEleve(TParametresAnnee& AAnnee, TXiClasse& AClasses, TXiGroupe& AGroupes,
                 TXiPartieDeClasse& AParties, TXiRelationGroupeComposante& AComposantes,
                 TXiRelationPersonnelRessource& APersonnels, TXiRelationRessourceEleve& ARelations,
                 TXiHistorique& AHistoriques, TXiEleve& AEleves, TXiNiveau& ANiveaux,
                 TXiPeriodeNotation& APeriodes,
                 TypeModeCachePartiesLiees AModeCache = {cCacheEnsemble});
  ~TRequetesEleve() override;

  // Pupils of a resource.
  TypeEnsembleCardinal ElevesDeRessource(TypeGenreRessource AGenre, uint32_t ANumero, TDateTime AD1,
                                         TDateTime AD2, TypeModeGAEV AMode);
  TypeEnsembleCardinal ElevesDeRessourceSurAnnee(TypeGenreRessource AGenre, uint32_t ANumero,
                                                 TypeModeGAEV AMode);
  TypeEnsembleCardinal ElevesDeRessourceSurIntervalles(
      TypeGenreRessource AGenre, uint32_t ANumero, TypeModeGAEV AMode,
      const TTableauIntervalDateTime& AIntervalles);
  TypeEnsembleCardinal ElevesDesComposantesDeGroupe(uint32_t ANumeroGroupe, TypeModeGAEV AMode,
                                                    TDateTime AD1, TDateTime AD2);
  int32_t NombreElevesDesComposantesDeGroupe(uint32_t ANumeroGroupe, TypeModeGAEV AMode,
                                             TDateTime AD1, TDateTime AD2) {
    return ElevesDesComposantesDeGroupe(ANumeroGroupe, AMode, AD1, AD2).Count();
  }
  int32_t NombreElevesDesComposantesDeGroupeSurAnnee(uint32_t ANumeroGroupe, TypeModeGAEV AMode);
  // Over a grading period; empty for a missing period.
  TypeEnsembleCardinal ElevesDesComposantesDeGroupeSurPeriode(uint32_t ANumeroGroupe,
                                                              uint32_t ANumeroPeriode,
                                                              TypeModeGAEV AMode);
  TypeEnsembleCardinal ElevesDeClasse(uint32_t ANumeroClasse, bool ASurToutePeriode, TDateTime AD1,
                                      TDateTime AD2);
  TypeEnsembleCardinal ElevesDeClasseALaDate(uint32_t ANumeroClasse, TDateTime AD) {
    return ElevesDeClasse(ANumeroClasse, false, AD, AD);
  }
  TypeEnsembleCardinal ElevesDeClasseSurPeriode(uint32_t ANumeroClasse, uint32_t ANumeroPeriode);
  int32_t NombreElevesDeClasse(uint32_t ANumeroClasse, TDateTime AD1, TDateTime AD2) {
    return ElevesDeClasse(ANumeroClasse, false, AD1, AD2).Count();
  }
  // NombreElevesDeClasse(...) > 0 without listing them.
  bool ClasseAvecEleves(uint32_t ANumeroClasse, TDateTime AD1, TDateTime AD2) {
    return FRelations.RessourceAvecEleves(ANumeroClasse, TypeGenreRessource::Classe, AD1, AD2);
  }
  TypeEnsembleCardinal ElevesDePartie(uint32_t ANumeroPartie, TypeModeGAEV AMode, TDateTime AD1,
                                      TDateTime AD2);
  int32_t NombreElevesDePartie(uint32_t ANumeroPartie, TypeModeGAEV AMode, TDateTime AD1,
                               TDateTime AD2) {
    return ElevesDePartie(ANumeroPartie, AMode, AD1, AD2).Count();
  }
  TypeEnsembleCardinal ElevesDontClasse(uint32_t ANumeroClasse, TDateTime AD1, TDateTime AD2);
  TypeEnsembleCardinal ElevesDontClasseSurAnnee(uint32_t ANumeroClasse);
  // The pupils of the course of study when ANumeroFiliere is not 0, else
  // those whose class over the year is the class.
  TypeEnsembleCardinal ElevesDeFiliereOuDeClasse(uint32_t ANumeroFiliere, uint32_t ANumeroClasse);
  TypeEnsembleCardinal ElevesDeClasseDansGroupe(uint32_t ANumeroClasse, uint32_t ANumeroGroupe,
                                                TDateTime AD1, TDateTime AD2);
  TypeEnsembleCardinal ElevesDeClasseDansGroupeSurAnnee(uint32_t ANumeroClasse,
                                                        uint32_t ANumeroGroupe);
  int32_t NombreElevesDeClasseDansGroupe(uint32_t ANumeroClasse, uint32_t ANumeroGroupe,
                                         TDateTime AD1, TDateTime AD2) {
    return ElevesDeClasseDansGroupe(ANumeroClasse, ANumeroGroupe, AD1, AD2).Count();
  }
  TypeEnsembleCardinal ElevesDeClasseSurDomaine(uint32_t ANumeroClasse,
                                                const TypeDomaine& ADomaine);
  TypeEnsembleCardinal ElevesDontClasseSurDomaine(uint32_t ANumeroClasse,
                                                  const TypeDomaine& ADomaine, TDateTime AD);
  TypeEnsembleCardinal ElevesDePartieSurDomaine(uint32_t ANumeroPartie, const TypeDomaine& ADomaine,
                                                TypeModeGAEV AMode);
  TypeEnsembleCardinal ElevesDontPartieSurDomaine(uint32_t ANumeroPartie,
                                                  const TypeDomaine& ADomaine, TypeModeGAEV AMode,
                                                  TDateTime AD);
  // An empty array answers false.
  bool TousElevesDansRessourceALaDate(const std::vector<uint32_t>& AEleves, TDateTime AD,
                                      TypeGenreRessource AGenre, uint32_t ANumero);

  // Resources of a pupil.
  TypeEnsembleCardinal RessourcesDEleve(TypeGenreRessource AGenre, uint32_t ANumeroEleve,
                                        TypeModeGAEV AMode, TDateTime AD1, TDateTime AD2);
  TypeEnsembleCardinal RessourcesDEleveALaDate(TypeGenreRessource AGenre, uint32_t ANumeroEleve,
                                               TypeModeGAEV AMode, TDateTime AD) {
    return RessourcesDEleve(AGenre, ANumeroEleve, AMode, AD, AD);
  }
  TypeEnsembleCardinal ClassesDEleve(uint32_t ANumeroEleve, TDateTime AD1, TDateTime AD2);
  TypeEnsembleCardinal ClassesDEleveALaDate(uint32_t ANumeroEleve, TDateTime AD) {
    return ClassesDEleve(ANumeroEleve, AD, AD);
  }
  TypeEnsembleCardinal ClassesDEleveSurAnnee(uint32_t ANumeroEleve);
  // Latest-ending relation first; for equal ends the greater class first.
  std::vector<uint32_t> ClassesDEleveParFinDecroissante(uint32_t ANumeroEleve, TDateTime AD1,
                                                        TDateTime AD2);
  // The smallest class on the date; 0 when none.
  uint32_t ClasseDEleveALaDate(uint32_t ANumeroEleve, TDateTime AD);
  // The class of the covering relation that ends last (the smallest class
  // among equal ends); 0 when none.
  uint32_t ClasseDEleve(uint32_t ANumeroEleve, TDateTime AD1, TDateTime AD2);
  uint32_t ClasseDEleveSurAnnee(uint32_t ANumeroEleve);
  uint32_t PremiereClasseDEleve(uint32_t ANumeroEleve, TDateTime AD1, TDateTime AD2);
  TypeEnsembleCardinal PartiesDEleve(uint32_t ANumeroEleve, TypeModeGAEV AMode, TDateTime AD1,
                                     TDateTime AD2);
  TypeEnsembleCardinal PartiesDEleveALaDate(uint32_t ANumeroEleve, TypeModeGAEV AMode,
                                            TDateTime AD) {
    return PartiesDEleve(ANumeroEleve, AMode, AD, AD);
  }
  TypeEnsembleCardinal GroupesDEleve(uint32_t ANumeroEleve, TypeModeGAEV AMode, TDateTime AD1,
                                     TDateTime AD2);
  TypeEnsembleCardinal GroupesDEleveSurAnnee(uint32_t ANumeroEleve, TypeModeGAEV AMode);
  TypeEnsembleCardinal GroupesDEleveALaDate(uint32_t ANumeroEleve, TypeModeGAEV AMode,
                                            TDateTime AD) {
    return GroupesDEleve(ANumeroEleve, AMode, AD, AD);
  }
  TypeEnsembleCardinal RessourcesDesElevesDeRessource(TypeGenreRessource AGenreResultat,
                                                      TypeGenreRessource AGenre, uint32_t ANumero,
                                                      TDateTime AD1, TDateTime AD2);
  TypeEnsembleCardinal ClassesDEleveSurDomaine(uint32_t ANumeroEleve, const TypeDomaine& ADomaine);
  uint32_t ClasseDEleveSurDomaineALaDate(uint32_t ANumeroEleve, const TypeDomaine& ADomaine,
                                         TDateTime AD);
  // The classes the pupil is in on the date, read within the weeks: a date outside them stands
  // for the first of their days that follows it, or for their last day once they are over.
  // None for a week set without a week.
  TypeEnsembleCardinal ClassesDEleveSurDomaineALaDate(uint32_t ANumeroEleve,
                                                      const TypeDomaine& ADomaine, TDateTime AD);
  uint32_t ClasseDEleveSurDomaineAujourdhui(uint32_t ANumeroEleve, const TypeDomaine& ADomaine);
  TypeEnsembleCardinal PartiesDEleveSurDomaine(uint32_t ANumeroEleve, const TypeDomaine& ADomaine,
                                               TypeModeGAEV AMode);
  TypeEnsembleCardinal PartiesDEleveSurDomaineALaDate(uint32_t ANumeroEleve,
                                                      const TypeDomaine& ADomaine,
                                                      TypeModeGAEV AMode, TDateTime AD);
  TypeEnsembleCardinal RessourcesDEleveSurDomaine(TypeGenreRessource AGenre, uint32_t ANumeroEleve,
                                                  TypeModeGAEV AMode, const TypeDomaine& ADomaine,
                                                  const TypeIntervalDateTime& ABornes);

  // Membership tests.
  bool EleveDansRessource(uint32_t ANumeroEleve, TypeGenreRessource AGenre, TypeModeGAEV AMode,
                          TDateTime AD1, TDateTime AD2, uint32_t ANumero);
  // The pupil belongs to the group, class or class part at some time between
  // the dates; false for any other kind.
  bool EleveDansRessourceSurPeriode(uint32_t AEleve, TypeGenreRessource AGenre, uint32_t ARessource,
                                    TDateTime ADebut, TDateTime AFin, TypeModeGAEV AMode) {
    if (AGenre != Groupe && AGenre != TypeGenreRessource::Classe && AGenre != PartieDivision)
      return false;
    return EleveDansRessource(AEleve, AGenre, AMode, ADebut, AFin, ARessource);
  }
  // Bit 0 of ADrapeaux: the pupil must be in the class over the whole period.
  bool EleveDansClasse(uint32_t ANumeroEleve, uint32_t ANumeroClasse, uint8_t ADrapeaux,
                       TDateTime AD1, TDateTime AD2);
  bool EleveDansClasseALaDate(uint32_t ANumeroEleve, uint32_t ANumeroClasse, TDateTime AD) {
    return EleveDansClasse(ANumeroEleve, ANumeroClasse, 0, AD, AD);
  }
  bool EleveDansPartie(uint32_t ANumeroEleve, uint32_t ANumeroPartie, TypeModeGAEV AMode,
                       TDateTime AD1, TDateTime AD2);
  bool EleveDansGroupe(uint32_t ANumeroEleve, uint32_t ANumeroGroupe, TypeModeGAEV AMode,
                       TDateTime AD1, TDateTime AD2);
  bool EleveDansGroupeALaDate(uint32_t ANumeroEleve, uint32_t ANumeroGroupe, TDateTime AD) {
    return EleveDansGroupe(ANumeroEleve, ANumeroGroupe, 0, AD, AD);
  }
  bool EleveDansClassePendantGroupe(uint32_t ANumeroEleve, uint32_t ANumeroClasse, TDateTime AD1,
                                    TDateTime AD2, uint32_t ANumeroGroupe);
  bool PersonnelLieAClasseDEleve(uint32_t ANumeroEleve, uint32_t ANumeroPersonnel, TDateTime AD1,
                                 TDateTime AD2);
  bool EstPartieGAEV(uint32_t ANumeroPartie) const;
  bool EstGroupeGAEV(uint32_t ANumeroGroupe);
  bool PartieSansEleve(uint32_t ANumeroPartie);

  // Intervals and weeks of membership, merged.
  TTableauIntervalDateTime IntervallesDEleveDansRessource(uint32_t ANumeroEleve,
                                                          TypeGenreRessource AGenre,
                                                          uint32_t ANumero, TDateTime AD1,
                                                          TDateTime AD2, bool ABorner);
  // ANumeroClasse 0: any class.
  TTableauIntervalDateTime IntervallesDEleveDansClasse(uint32_t ANumeroEleve,
                                                       uint32_t ANumeroClasse, bool ABorner,
                                                       TDateTime AD1, TDateTime AD2);
  TTableauIntervalDateTime IntervallesDEleveDansPartie(uint32_t ANumeroEleve,
                                                       uint32_t ANumeroPartie, bool ABorner,
                                                       TDateTime AD1, TDateTime AD2);
  TTableauIntervalDateTime IntervallesDEleveDansGroupe(uint32_t ANumeroEleve,
                                                       uint32_t ANumeroGroupe, bool ABorner,
                                                       TDateTime AD1, TDateTime AD2);
  bool BornesDEleveDansPartie(uint32_t ANumeroEleve, uint32_t ANumeroPartie, TDateTime AD1,
                              TDateTime AD2, bool ABorner, TDateTime& ADebut, TDateTime& AFin);
  TDateTime PremiereDateDeClasse(uint32_t ANumeroEleve, TDateTime AD1, TDateTime AD2);
  TDateTime DerniereDateDeClasse(uint32_t ANumeroEleve, TDateTime AD1, TDateTime AD2);
  TDateTime DebutDerniereRelationDeClasse(uint32_t ANumeroEleve, uint32_t ANumeroClasse,
                                          TDateTime AD1, TDateTime AD2);
  void DomaineDEleveDansRessource(uint32_t ANumeroEleve, TypeGenreRessource AGenre,
                                  uint32_t ANumero, TDateTime AD1, TDateTime AD2, bool ABorner,
                                  TypeModeGAEV AMode, TypeDomaine& ADomaine);
  void DomaineDEleveDansClasse(uint32_t ANumeroEleve, uint32_t ANumeroClasse, bool ABorner,
                               TDateTime AD1, TDateTime AD2, TypeDomaine& ADomaine);
  void DomaineDEleveDansPartie(uint32_t ANumeroEleve, uint32_t ANumeroPartie, TypeModeGAEV AMode,
                               bool ABorner, TDateTime AD1, TDateTime AD2, TypeDomaine& ADomaine);
  void DomaineDEleveDansGroupe(uint32_t ANumeroEleve, uint32_t ANumeroGroupe, TypeModeGAEV AMode,
                               bool ABorner, TDateTime AD1, TDateTime AD2, TypeDomaine& ADomaine);

  // Levels of the pupil's classes over the year.
  TypeEnsembleCardinal NiveauxDEleve(uint32_t ANumeroEleve);
  uint32_t NiveauDEleve(uint32_t ANumeroEleve);
  // The class over the year is at the predefined level of that origin (a
  // class without level matches an origin no level has); false without class.
  bool EstDansNiveauDOrigine(uint32_t ANumeroEleve, TypeOrigineCreationNiveau AOrigine);
  // The greatest maximum of family requests of that index among his levels.
  int32_t NombreMaxDemandesFamille(uint32_t ANumeroEleve, uint8_t AIndice);
  // The booklet rows the two operations below read; until it is given they
  // find no pupil.
  void AttacherInfosLivretScolaire(TXiInfosLivretScolaireEleve& AInfosLivret) {
    FInfosLivret = &AInfosLivret;
  }
  // The class's pupils over the year whose booklet row at the class's level
  // carries that head's opinion.
  TypeEnsembleCardinal ElevesDeClasseAvecAvis(uint32_t ANumeroClasse, uint32_t ANumeroAvis);
  // The same over the pupils of a course of study (ANumeroFiliere not 0) or of
  // a class: their booklet rows are looked for at the levels of the course's
  // classes, or of the pupils' own classes when the course has none.
  TypeEnsembleCardinal ElevesDeFiliereOuClasseAvecAvis(uint32_t ANumeroFiliere,
                                                       uint32_t ANumeroClasse,
                                                       uint32_t ANumeroAvis);
  // The class of a calendar year: the current year's from the memberships,
  // a past year's from the pupil's first history row of that year.
  uint32_t ClasseDEleveDAnnee(uint32_t ANumeroEleve, int32_t AAnnee,
                              TypeGenreClasseHistorique& AGenre);

  // Two parts are linked over the range when a pupil of the first belongs to
  // the second while he is in the first.
  bool PartiesLiees(const TypeDateEffet& ADateEffet, uint32_t ANumeroPartie1,
                    uint32_t ANumeroPartie2);
  void ReinitialiserCaches();
  // The snapshot a transaction carries, to put back on its rollback.
  std::unique_ptr<TInfosRollbackCachePartiesLiees> CreerInfosRollback();
  TypeModeCachePartiesLiees ModeCache() const { return FModeCache; }
  // Changes which structures keep the answers; the cache starts empty again.
  void SetModeCache(TypeModeCachePartiesLiees AModeCache);

 private:
  friend class TInfosRollbackCachePartiesLiees;

  struct TCachesPartiesLiees {
    TypeEnsembleInt64 Liees;
    TypeEnsembleInt64 NonLiees;
    TRedBlackTree<int64_t> ArbreLiees;
    TRedBlackTree<int64_t> ArbreNonLiees;
    uint64_t TimeStamp = 0;
  };

  TTableauIntervalDateTime IntervallesDeRelations(const std::vector<uint32_t>& ARelations,
                                                  bool ABorner, TDateTime AD1, TDateTime AD2);
  void DomaineDeRelations(const std::vector<uint32_t>& ARelations, bool ABorner, TDateTime AD1,
                          TDateTime AD2, TypeDomaine& ADomaine);
  TTableauIntervalDateTime IntervallesDomaineFusionnes(const TypeDomaine& ADomaine);
  // The pupils with a booklet row at the level of one of the classes with
  // that opinion; classes that do not exist are skipped.
  TypeEnsembleCardinal ElevesAvecAvisAuxNiveauxDe(const TypeEnsembleCardinal& AClasses,
                                                  uint32_t ANumeroAvis);
  // False for an empty week set.
  bool DateDeReference(const TypeDomaine& ADomaine, TDateTime AD, TDateTime& AReference);
  void ViderCaches(TCachesPartiesLiees& ACaches);
  void Enregistrer(TCachesPartiesLiees& ACaches, bool ALiees, int64_t APaire);
  // 1 linked, 0 not linked, -1 unknown.
  int32_t Chercher(const TCachesPartiesLiees& ACaches, int64_t APaire) const;
  bool CouvreAnnee(const TypeDateEffet& ADateEffet) const;

  TParametresAnnee& FAnnee;
  TXiClasse& FClasses;
  TXiGroupe& FGroupes;
  TXiPartieDeClasse& FParties;
  TXiRelationGroupeComposante& FComposantes;
  TXiRelationPersonnelRessource& FPersonnels;
  TXiRelationRessourceEleve& FRelations;
  TXiHistorique& FHistoriques;
  TXiEleve& FEleves;
  TXiNiveau& FNiveaux;
  TXiPeriodeNotation& FPeriodes;
  TXiInfosLivretScolaireEleve* FInfosLivret = nullptr;
  TypeModeCachePartiesLiees FModeCache;
  TypeDateEffet FCachePourDateEffet;
  TCachesPartiesLiees FCachePeriode;
  TCachesPartiesLiees FCacheAnnuel;
  // Stamps of the emptyings: a counter, so that "not earlier" holds within
  // one tick of the clock.
  uint64_t FCompteurTimeStamp = 0;
};

// A snapshot of the linked-parts cache for one transaction: on rollback it
// puts back the caches emptied since it was taken.
class TInfosRollbackCachePartiesLiees : public TInfosTransactionSupplementaire {
 public:
  explicit TInfosRollbackCachePartiesLiees(TRequetesEleve& ACache);
  void Rollback(bool AEtaitSimulation) override;
  void Commit() override {}

 private:
  TRequetesEleve& FCache;
  TypeDateEffet FCachePourDateEffet;
  TRequetesEleve::TCachesPartiesLiees FCachePeriode;
  TRequetesEleve::TCachesPartiesLiees FCacheAnnuel;
  uint64_t FCacheTimeStamp;
};

}  // namespace calvane
