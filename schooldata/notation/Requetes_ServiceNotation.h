#pragma once

// Which grading services a pupil follows, and whether a teacher teaches one
// of them. Holds no data: every answer is read from the service table and
// the pupils' memberships at the call.

#include <cstdint>
#include <functional>
#include <vector>

#include "foundation/base/BaseXi.h"
#include "foundation/collections/EnsembleCardinal.h"
#include "foundation/serialisation/InfoType.h"
#include "schooldata/notes/Note.h"
#include "schooldata/valeurs/TypePeriodeDeNotation.h"
#include "shared/images/Couleurs.h"

namespace calvane {

struct IParametresBrevet;
class TParametresAnnee;
class TRequetesCoefficient;
class TRequetesEleve;
class TRequetesGroupe;
class TXiClasse;
class TXiMatiere;
class TXiMetaMatiere;
class TXiEleve;
class TXiNiveau;
class TXiRelationMetaMatiereEleve;
class TXiNoteDEleve;
class TXiRelationNiveauPeriodeNotation;
class TXiRelationEleveService;
class TXiRelationPeriodeNotationClasse;
struct TypePeriodeNotationCalcul;
class TXiCoefficientGeneral;
class TXiDevoir;
class TXiRelationDevoirService;
class TXiPeriodeNotation;
class TXiRelationPeriodeNotationService;
class TXiService;
class TXiSousMatiere;
class TXiExamenScolaire;
class TXiRelationNiveauMetaMatiere;
class TXiRelationProfMetaMatiere;
class TXiEvaluation;
class TXiRelationEvaluationEleve;
class TXiAppreciation;
class TXiAppreciationAnnuelle;

// What the grading-service queries read; the base gives them all.
struct TSourcesServiceNotation {
  TParametresAnnee& Annee;
  const IParametresBrevet& Brevet;
  TXiService& Services;
  TXiRelationPeriodeNotationService& PeriodesServices;
  TRequetesEleve& Eleves;
  TXiPeriodeNotation& Periodes;
  TXiCoefficientGeneral& CoefficientsGeneraux;
  TRequetesCoefficient& Coefficients;
  TXiDevoir& Devoirs;
  TXiRelationDevoirService& DevoirsServices;
  TXiClasse& Classes;
  TRequetesGroupe& Groupes;
  TXiRelationEleveService& Bonus;
  TXiMetaMatiere& MetaMatieres;
  TXiRelationPeriodeNotationClasse& PeriodesClasses;
  TXiNoteDEleve& Notes;
  TXiMatiere& Matieres;
  TXiNiveau& Niveaux;
  TXiRelationNiveauPeriodeNotation& NiveauxPeriodes;
  TXiEleve& TableEleves;
  TXiRelationMetaMatiereEleve& MetaMatieresEleves;
  TXiSousMatiere& SousMatieres;
  TXiExamenScolaire& Examens;
  TXiRelationNiveauMetaMatiere& NiveauxMetaMatieres;
  TXiRelationProfMetaMatiere& ProfesseursMetaMatieres;
  TXiEvaluation& Evaluations;
  TXiRelationEvaluationEleve& EvaluationsEleves;
  TXiAppreciation& Appreciations;
  TXiAppreciationAnnuelle& AppreciationsAnnuelles;
};

class TRequetesServiceNotation : public TRequetesXi {
  CALVANE_CLASSE(TRequetesServiceNotation, TRequetesXi)

 public:
  // Keeps the references for its whole life and owns none.
  explicit TRequetesServiceNotation(const TSourcesServiceNotation& ASources);

  // The services of the pupil's classes over the span that have no group,
  // and the class-and-group services of the groups he is in while he is in
  // that class; with ASansHistoireDesArts, without the history-of-arts
  // services when the exam settings hide that subject.
  TypeEnsembleCardinal ListerServicesDeLEleve(uint32_t AEleve, TDateTime ADateDebut,
                                              TDateTime ADateFin,
                                              bool ASansHistoireDesArts = false);
  // A class's services without a group, in the service table's order, and whether it has
  // class-and-group services: what ListerServicesDeLEleve reads of each of the pupil's classes.
  struct TServicesDeClasse {
    std::vector<uint32_t> SansGroupe;
    bool AvecGroupe = false;
  };
  TServicesDeClasse ServicesDeClasse(uint32_t AClasse);
  // The same, a class's services given by AServicesDeClasse: a caller that lists them for all
  // the pupils of a class keeps them once.
  TypeEnsembleCardinal ListerServicesDeLEleve(
      uint32_t AEleve, TDateTime ADateDebut, TDateTime ADateFin, bool ASansHistoireDesArts,
      const std::function<const TServicesDeClasse&(uint32_t AClasse)>& AServicesDeClasse);
  // The same, the pupil's classes over the span given (as TRequetesEleve::ClassesDEleve gives
  // them): a caller that holds them for every pupil reads them without the memberships' index.
  TypeEnsembleCardinal ListerServicesDesClassesDeLEleve(
      uint32_t AEleve, const TypeEnsembleCardinal& AClasses, TDateTime ADateDebut,
      TDateTime ADateFin, bool ASansHistoireDesArts,
      const std::function<const TServicesDeClasse&(uint32_t AClasse)>& AServicesDeClasse);
  // The service's meta-subject is a history-of-arts one.
  bool EstServiceHistoireDesArts(uint32_t AService);
  // With AParSousServices, a group service is the pupil's when one of its
  // class shares is; otherwise the service is one of ListerServicesDeLEleve.
  bool EstServiceDeLEleve(uint32_t AService, uint32_t AEleve, bool AParSousServices,
                          TDateTime ADateDebut, TDateTime ADateFin,
                          bool ASansHistoireDesArts = false);
  // The class shares of a group service that are the pupil's over the year;
  // none for any other service.
  std::vector<uint32_t> ListerPartsDeServiceDeGroupeDeLEleve(uint32_t AEleve,
                                                             uint32_t AServiceGroupe);
  // The share of a group service the pupil follows: with several, the one
  // of the class he joined last (the first on ties); 0 for another service.
  uint32_t ServiceDeGroupePourEleve(uint32_t AEleve, uint32_t AServiceGroupe);
  // The service of the same subject, group and teacher in the class, else the
  // pupil's share of the group service.
  uint32_t ServiceDeLEleveDansClasse(uint32_t AEleve, uint32_t AClasse, uint32_t AService);
  // The pupil's subject services of the class over the span that belong to
  // the meta-subject: for a pupil sitting an exam through his own links to
  // it, for the others through the subject's meta-subject (ascending).
  std::vector<uint32_t> ListerServicesDeLEleveDansClasseEtMetaMatiere(uint32_t AEleve,
                                                                      uint32_t AClasse,
                                                                      TDateTime ADateDebut,
                                                                      TDateTime ADateFin,
                                                                      uint32_t AMetaMatiere);
  // The pupil's subject services of the year he is linked to in physical
  // education, each followed by its sub-subject and attached services,
  // without repeats.
  std::vector<uint32_t> ListerServicesEPSDeLEleve(uint32_t AEleve);
  // The pupil's subject services of the year of the meta-subject (of the
  // class when AClasse is not 0) that take no other service's grades, a
  // class share standing for its group service; without the history-of-arts
  // services when the exam settings hide that subject (set).
  TypeEnsembleCardinal ListerServicesDeMetaMatiereDeLEleve(uint32_t AEleve, uint32_t AMetaMatiere,
                                                           uint32_t AClasse);
  // The pupil's subject services of the year whose subject is a modern
  // language (ascending), and whether the service is one of them.
  std::vector<uint32_t> ListerServicesLVEDeLEleve(uint32_t AEleve);
  bool EstServiceLVEDeLEleve(uint32_t AService, uint32_t AEleve);
  // One of the pupil's numeric grades is of an assessment shared with a
  // service of the class.
  bool EleveANoteDansClasse(uint32_t AEleve, uint32_t AClasse);
  // In the service's class (AClasseImposee instead, unless 0) within its
  // group's class part when it has a group, at some time in the span; for a
  // service without class, in one of its sub-services. False when missing.
  bool EleveSuitLeServiceEntreDates(uint32_t AEleve, uint32_t AService, TDateTime ADateDebut,
                                    TDateTime ADateFin, uint32_t AClasseImposee);
  bool EleveSuitLeServiceALaDate(uint32_t AEleve, uint32_t AService, TDateTime ADate,
                                 uint32_t AClasseImposee) {
    return EleveSuitLeServiceEntreDates(AEleve, AService, ADate, ADate, AClasseImposee);
  }
  // The level of the class; for a group service the one level of its pupils'
  // classes over the year, 0 when they have several.
  uint32_t GetNiveauDuService(uint32_t AService);
  // The class's level or the levels of the group's classes (set).
  TypeEnsembleCardinal ListerNiveauxDuService(uint32_t AService);

  // One of the service's levels is the base's "3e".
  bool EstServiceDuNiveauTroisieme(uint32_t AService);
  // The levels of the teacher's services, co-taught ones included (set), and
  // the subjects of those that are subject services of ANiveau (set).
  TypeEnsembleCardinal ListerNiveauxDuProfesseur(uint32_t AProfesseur);
  TypeEnsembleCardinal ListerMatieresDuProfesseurAuNiveau(uint32_t AProfesseur, uint32_t ANiveau);
  // The single levels of the subject's services (set), over the subjects of
  // a meta-subject; its subject services of one level (list).
  TypeEnsembleCardinal ListerNiveauxDeMatiere(uint32_t AMatiere);
  TypeEnsembleCardinal ListerNiveauxDeMetaMatiere(uint32_t AMetaMatiere);
  std::vector<uint32_t> ListerServicesDeMetaMatiereAuNiveau(uint32_t ANiveau,
                                                            uint32_t AMetaMatiere);
  // The teacher's own services of the subject (sub-subject) include one of
  // ANiveau; for a meta-subject, through one of its subjects or their
  // sub-subjects.
  bool ProfesseurEnseigneMatiereAuNiveau(uint32_t AProfesseur, uint32_t AMatiere, uint32_t ANiveau);
  bool ProfesseurEnseigneMetaMatiereAuNiveau(uint32_t AProfesseur, uint32_t AMetaMatiere,
                                             uint32_t ANiveau);
  // The teacher teaches one of the pupil's services of the class and
  // meta-subject over the year; for the class, to one of its pupils.
  bool ProfesseurEnseigneMetaMatiereALEleve(uint32_t AProfesseur, uint32_t AMetaMatiere,
                                            uint32_t AClasse, uint32_t AEleve);
  bool ProfesseurEnseigneMetaMatiereDansClasse(uint32_t AProfesseur, uint32_t AMetaMatiere,
                                               uint32_t AClasse);
  // The link of the service's meta-subject to its level, and to its level
  // and teacher; 0 for a missing service or link.
  uint32_t RelationNiveauMetaMatiereDuService(uint32_t AService);
  uint32_t RelationProfMetaMatiereDuService(uint32_t AService);
  // The teacher's link of the service of the assessment's first link (given
  // in AService, 0 without link).
  uint32_t RelationProfMetaMatiereDuDevoir(uint32_t ADevoir, uint32_t& AService);
  // A class of the group has a subject service of AMatiere without group
  // all of whose teachers are among AProfesseurs.
  bool ExisteServiceDeClasseDesProfesseurs(uint32_t AGroupe, uint32_t AMatiere,
                                           const TypeEnsembleCardinal& AProfesseurs);

  // The exams the service's pupils sit over the year (set, 0 left out).
  TypeEnsembleCardinal ListerExamensDesElevesDuService(uint32_t AService);
  // The service's meta-subject is physical education; one of its pupils is
  // linked to physical education through its subject.
  bool EstServiceEPS(uint32_t AService);
  bool EstMatiereEPSDUnEleve(uint32_t AService);
  // A physical-education service of the third year of which a pupil sits a
  // general or vocational series.
  bool EstServiceEPSDExamen(uint32_t AService);
  // Its assessments may count as the brevet's APSA: the physical education of an exam.
  bool EstServiceAPSABrevet(uint32_t AService) { return EstServiceEPSDExamen(AService); }
  // A -2 grade in physical education counts apart for any existing exam but
  // the agricultural vocational series.
  bool EstNoteEPSSpecialeDExamen(uint32_t AMetaMatiere, uint32_t AExamen, TypeNote ANote);

  // The pupils of the service between the dates: of its class, of its group within its class,
  // or of its group's components; none for a missing service.
  TypeEnsembleCardinal ListerElevesDuService(uint32_t AService, TDateTime ADateDebut,
                                             TDateTime ADateFin);
  // True for period 0; a class-and-group service answers for its parent;
  // false without settings for the period.
  bool EstServiceActifSurPeriode(uint32_t APeriode, uint32_t AService);
  // Whether the service counts for the calculation: a class-and-group service
  // answers for its parent; a period's own activity (true without a row), the
  // whole year's on one official period, always for all assessments or dates.
  // True for a missing service.
  bool EstServiceActifPourPeriodeDeCalcul(uint32_t AService,
                                          const TypePeriodeNotationCalcul& AContexte);

  // The sub-subject services of a subject service that count for the
  // calculation (list), and their number.
  std::vector<uint32_t> ListerServicesDeSousMatiereActifs(
      uint32_t AService, const TypePeriodeNotationCalcul& AContexte);
  int32_t NombreServicesDeSousMatiereActifs(uint32_t AService,
                                            const TypePeriodeNotationCalcul& AContexte) {
    return static_cast<int32_t>(ListerServicesDeSousMatiereActifs(AService, AContexte).size());
  }
  // The predefined periods in which the service (its group service for a
  // class-and-group one) is active.
  int32_t NombrePeriodesOfficiellesActives(uint32_t AService);
  // Both services are active in the period (ATousDeuxActifs is then set,
  // never cleared), or AForcer.
  bool ActiviteDeDeuxServices(uint32_t APeriode, uint32_t AService1, uint32_t AService2,
                              bool& ATousDeuxActifs, bool AForcer);
  // Grades (appraisals) are closed for the service active in the period: for
  // its class, or for the class of one of a group service's shares.
  bool EstNoteClotureePourService(uint32_t APeriode, uint32_t AService);
  bool EstAppreciationClotureePourService(uint32_t APeriode, uint32_t AService);
  bool EstClotureePourService(uint32_t APeriode, uint32_t AService) {
    return EstNoteClotureePourService(APeriode, AService) ||
           EstAppreciationClotureePourService(APeriode, AService);
  }
  // The service's period settings whose period is still open for grades in
  // its class (list).
  std::vector<uint32_t> ListerRelationsPeriodesNonClotureesDuService(uint32_t AService);

  // 1 when the period is not one of the class's level, 0 when it is; 0 for
  // a predefined period, which every level has.
  int32_t EstPeriodeHorsNiveauDeClasse(uint32_t APeriode, uint32_t AClasse);
  // The official period that holds ADate in the genre: empty outside the
  // year. A boundary day counts in the earlier period.
  void InfosPeriodeDeDate(TypeGenreNotation AGenre, TypePeriodeDeNotation& AInfos, TDateTime ADate);
  // The period of the genre that holds ADate (when given), else the
  // official period of the genre that matches APeriode's term or semester;
  // false, APeriode unchanged, when none is found.
  bool ConvertirPeriodeVersGenre(uint32_t& APeriode, TypeGenreNotation AGenre, TDateTime ADate);
  // The class's period of its genre holding ADate unless its grades are
  // closed; else the predefined period of the genre still open and starting
  // from ADate that ends first; else that period even closed, or the genre's
  // first period.
  uint32_t PeriodeCouranteDeClasse(uint32_t AClasse, TDateTime ADate);

  // The period settings of the service for the context: none for all
  // assessments or without a period; then the defaults.
  uint32_t RelationDuContexte(const TypePeriodeNotationCalcul& AContexte, uint32_t AService);
  // All of them from one look-up of the settings, as an average reads them.
  struct TReglagesDuContexte {
    TypeArrondiNote Arrondi = TypeArrondiNote::PasDArrondi;
    TypeArrondiNote ArrondiMoyClasseGroupe = TypeArrondiNote::PasDArrondi;
    uint16_t CoefficientService = 0;
    uint16_t CoefficientNoteHaute = 0;
    uint16_t CoefficientNoteBasse = 0;
    bool UniquementNotesSupA10 = false;
  };
  TReglagesDuContexte ReglagesDuContexte(const TypePeriodeNotationCalcul& AContexte,
                                         uint32_t AService);
  TypeArrondiNote ArrondiDuContexte(const TypePeriodeNotationCalcul& AContexte, uint32_t AService);
  TypeArrondiNote ArrondiMoyClasseGroupeDuContexte(const TypePeriodeNotationCalcul& AContexte,
                                                   uint32_t AService);
  uint16_t CoefficientServiceDuContexte(const TypePeriodeNotationCalcul& AContexte,
                                        uint32_t AService);
  uint16_t CoefficientNoteHauteDuContexte(const TypePeriodeNotationCalcul& AContexte,
                                          uint32_t AService);
  uint16_t CoefficientNoteBasseDuContexte(const TypePeriodeNotationCalcul& AContexte,
                                          uint32_t AService);
  bool UniquementNotesSupA10DuContexte(const TypePeriodeNotationCalcul& AContexte,
                                       uint32_t AService);
  // The rounding of the service's settings without a period.
  TypeArrondiNote ArrondiHorsPeriode(uint32_t AService);
  // The pupil's bonus in a subject service without attached service, when
  // the period's settings allow bonuses (or AIgnorerAvecBonus); else 0.
  uint16_t BonusDeLEleve(uint32_t AEleve, uint32_t AService, bool AIgnorerAvecBonus,
                         uint32_t APeriode);
  // The same in two steps, for the pupils of one service: the period's settings of the service
  // that allow bonuses (0 when none do), then a pupil's bonus in them.
  uint32_t ReglagesAvecBonus(uint32_t AService, bool AIgnorerAvecBonus, uint32_t APeriode);
  uint16_t BonusDeLEleveDansReglages(uint32_t AEleve, uint32_t AReglages);

  // Two services without class of the same genre, subject and teacher whose
  // groups share a pupil over the year.
  bool ServicesDeGroupeAvecElevesCommuns(uint32_t AService1, uint32_t AService2);
  // A pupil outside the group's components over the year holds a grade, a
  // competence result, an appraisal or a yearly appraisal in the service or
  // one of its children: narrowing the service to that group would lose it.
  bool ExisteDonneeDEleveHorsGroupe(uint32_t AService, uint32_t AGroupe);

  // Grades are closed for the link's service in its main or secondary period.
  bool EstRelationDevoirCloturee(uint32_t ARelationDevoirService);
  // 0 for a missing assessment; 1 when locked, 2 when one of its links is
  // closed, both 3.
  uint8_t EtatVerrouillageDevoir(uint32_t ADevoir);
  bool EstDevoirModifiable(uint32_t ADevoir) { return EtatVerrouillageDevoir(ADevoir) == 0; }
  // One assessment of the service holds a grade; those that do (list).
  bool ServiceAUneNote(uint32_t AService);
  std::vector<uint32_t> ListerDevoirsNotesDuService(uint32_t AService);
  // The colour of the service's subject; silver grey without one.
  TColor CouleurDuService(uint32_t AService);
  // The teachers of the sub-subject services (set), whether they are several
  // and whether the service's own teacher is not among them.
  void ProfesseursDesSousMatieres(uint32_t AService, bool& AAutreQueTitulaire,
                                  TypeEnsembleCardinal& AProfesseurs, bool& APlusieurs);

  // The teacher teaches one of the pupil's services of the year that belong
  // to the class and are graded in the period.
  bool EstProfesseurDUnServiceDeLEleve(uint32_t AProfesseur, uint32_t APeriode, uint32_t AClasse,
                                       uint32_t AEleve);
  // The same for at least one pupil of the class over the year.
  bool EstProfesseurDUnServiceDeClasse(uint32_t AProfesseur, uint32_t APeriode, uint32_t AClasse);

  // The assessment's link to the service of the pupil's one class on its
  // date; false, with 0, when the assessment is missing, the pupil is not in
  // exactly one class then, or no link's service is of that class.
  bool RelationDevoirDeLEleve(uint32_t AEleve, uint32_t ADevoir, uint32_t& ARelation);
  uint32_t NumeroRelationDevoirDeLEleve(uint32_t AEleve, uint32_t ADevoir);
  uint32_t ServiceDuDevoirPourEleve(uint32_t AEleve, uint32_t ADevoir);

  // The service whose grades this one takes; without one, the subject
  // service above the first of its sub-services that has a class and a group.
  uint32_t ServiceRattachementEffectif(uint32_t AService);
  // The general weight of the service for a period, a simulation or a
  // coefficient set; a group service takes the first of its class shares
  // that has one. The default weight when none applies.
  uint16_t CoefficientGeneralDuService(uint32_t AService, uint32_t APeriode, uint32_t ASimulation,
                                       uint32_t AJeu);

 private:
  // The first period of that description, 0 when none or for no genre.
  uint32_t PeriodeDeDescription(const TypePeriodeDeNotation& AInfos);

  TParametresAnnee& FAnnee;
  const IParametresBrevet& FBrevet;
  TXiService& FServices;
  TXiRelationPeriodeNotationService& FPeriodesServices;
  TRequetesEleve& FEleves;
  TXiPeriodeNotation& FPeriodes;
  TXiCoefficientGeneral& FCoefficientsGeneraux;
  TRequetesCoefficient& FCoefficients;
  TXiDevoir& FDevoirs;
  TXiRelationDevoirService& FDevoirsServices;
  TXiClasse& FClasses;
  TRequetesGroupe& FGroupes;
  TXiRelationEleveService& FBonus;
  TXiMetaMatiere& FMetaMatieres;
  TXiRelationPeriodeNotationClasse& FPeriodesClasses;
  TXiNoteDEleve& FNotes;
  TXiMatiere& FMatieres;
  TXiNiveau& FNiveaux;
  TXiRelationNiveauPeriodeNotation& FNiveauxPeriodes;
  TXiEleve& FTableEleves;
  TXiRelationMetaMatiereEleve& FMetaMatieresEleves;
  TXiSousMatiere& FSousMatieres;
  TXiExamenScolaire& FExamens;
  TXiRelationNiveauMetaMatiere& FNiveauxMetaMatieres;
  TXiRelationProfMetaMatiere& FProfesseursMetaMatieres;
  TXiEvaluation& FEvaluations;
  TXiRelationEvaluationEleve& FEvaluationsEleves;
  TXiAppreciation& FAppreciations;
  TXiAppreciationAnnuelle& FAppreciationsAnnuelles;
};

}  // namespace calvane
