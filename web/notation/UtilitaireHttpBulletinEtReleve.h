#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "schooldata/releves/TableMrv_Bulletin.h"
#include "web/notation/UtilitaireHttpGlobalesCalvane.h"

namespace calvane {

// Base of the report-card pages: the blocks a report card's reply is made of (its display
// parameters, one line per teaching service with its figures and appraisals, the general
// line) and the class a pupil's report card is made in. Adds no state; main thread only.
class TUtilitaireHttpBulletinEtReleve : public TUtilitaireHttpGlobalesCalvane {
  CALVANE_CLASSE(TUtilitaireHttpBulletinEtReleve, TUtilitaireHttpGlobalesCalvane)

 public:
  using TUtilitaireHttpGlobalesCalvane::TUtilitaireHttpGlobalesCalvane;

  // The display switches of one page, filled from its template.
  struct TypeParametresAffichageMaquette {
    bool PourEleve = false;
    bool AvecBulletin_VolumeHoraire = false;
    bool AvecBulletin_Coefficient = false;
    bool AvecBulletin_NombreDevoirs = false;
    bool AvecBulletin_Evolution = false;
    bool AvecBulletin_ClassementEleve = false;
    bool AvecBulletin_MoyenneAnnuelle = false;
    bool AvecBulletin_MoyennePeriode = false;
    bool AvecBulletin_NombrePointsEleve = false;
    bool AvecBulletin_NombreNotesEntre = false;
    bool AvecBulletin_MoyenneEleve = false;
    bool AvecBulletin_MoyenneClasse = false;
    bool AvecBulletin_MoyenneInfEtSup = false;
    bool AvecBulletin_ECTS = false;
    bool AvecMoyenneGenerale = false;
    bool AvecDevoirs = false;
    bool AvecDevoirs_Commentaire = false;
    bool AvecDevoirs_Date = false;
    bool AvecDevoirs_Coefficient = false;
    bool AvecAppreciationParSousService = false;
    bool AvecAppreciationBulletin = false;
    bool AvecAppreciationReleve = false;
    bool AvecAppreciationConseilDeClasse = false;
    uint32_t DebAppreciation = 0;
    uint32_t FinAppreciation = 0;
    uint32_t NombreAppreciations = 0;
    uint32_t NombreMoyennesPeriodes = 0;
    bool AvecStage_Sujet = false;
    bool AvecStage_Entreprise = false;
    bool AvecStage_AppreciationsProfReferents = false;
    bool AvecStage_AppreciationsMDS = false;
  };
  // Which lines a page keeps.
  struct TypeParametresAffichageImpression {
    bool AvecService_DevoirAbsent = false;
    bool AvecService_DevoirNonNote = false;
    bool AvecService_DevoirDispense = false;
    bool AvecService_DevoirInapte = false;
    bool AvecService_DevoirNonRendu = false;
    bool AvecService_SansNotation = false;
    bool AvecService_SansDevoir = false;
    bool AvecService_CoefficientNul = false;
    bool AvecService_SansAppreciation = false;
    bool AvecMoyenne_Annotation = false;
  };
  // Element 0 for subject lines, 1 for sub-lines.
  using TypeTabParametresAffichageImpression = std::array<TypeParametresAffichageImpression, 2>;

  // The print switches of a page from the printing settings' service options of subject lines
  // and sub-lines (bit n the n-th switch from AvecService_DevoirAbsent on, ANombreBits of them)
  // and their annotation switch.
  static TypeTabParametresAffichageImpression ParametresImpression(uint32_t AOptionsMatiere,
                                                                   uint32_t AOptionsSousMatiere,
                                                                   int ANombreBits,
                                                                   bool AAnnotation);

 protected:
  // What a report-card page of a pupil and a period starts from.
  struct TPageBulletin {
    uint32_t Eleve = 0;
    uint32_t Classe = 0;
    uint32_t Periode = 0;
    // The teacher of the teachers' space, else 0.
    uint32_t Utilisateur = 0;
    TypeChoixNotation Mode = TousLesDevoirs;
    // The class-period relation and its report-card template.
    uint32_t Relation = 0;
    uint32_t NumeroBulletin = 0;
    TypeBulletin Bulletin;
    TypeTabParametresAffichageImpression Impression{};
    // A transcript's: its grades' limit and the class's transcript template.
    bool Releve = false;
    TDateTime Limite = 0;
    uint32_t NumeroMaquetteReleve = 0;
  };
  // Reads the pupil, the class (the pupil's when none) and the period, which must be of the
  // class's cycle or another grading period (any for a teacher's transcript); sets the grading
  // context, writes "Editable" (the teachers' space) and outside the teachers' space takes the
  // class of the pupil's report card. False, with nothing written, when the page has no reply.
  // AReleve: a transcript, whose families' grades stop today, whose user is the teacher of the
  // desktop or mobile teachers' space and whose print switches are the transcript's.
  bool PreparerPageBulletin(TParametresHttpConsultation& AParametres, TPageBulletin& APage,
                            bool AReleve = false) const;
  // Outside the teachers' space, before the relation's publication date of the page's report
  // card or transcript: writes "Message", AMessage with the date "dd/mm/yy", and answers true.
  bool AvantPublication(TParametresHttpConsultation& AParametres, const TPageBulletin& APage,
                        const char* AMessage) const;

  // "ParametresAffichage" with the switches, then the recalled periods' labels and the
  // appraisal titles they ask for.
  void AjouterParametresAffichage(const TNoeudXml& ANoeud, uint32_t ABulletin, uint32_t AClasse,
                                  const TypeParametresAffichageMaquette& AAffichage) const;
  // One "Service" line per service of the pupil in the context's dates that the period keeps,
  // each under the line of the service it belongs to, for the page's class only; with a
  // transcript template, the lines' switches are the template's and their assessments follow.
  void AjouterServices(const TNoeudXml& ANoeud, uint32_t AEleve,
                       const TypeTabParametresAffichageImpression& AImpression,
                       const TypeParametresAffichageMaquette& AAffichage, TDateTime ALimite,
                       TypeGenreEspace AEspace, uint32_t APeriode, uint32_t AUtilisateur,
                       uint32_t ABulletin, uint32_t AClasse, uint32_t AMaquetteReleve = 0) const;
  // "nbECTSService": the service's credits for the period, when above 0.
  void AjouterECTSService(const TNoeudXml& ANoeud, uint32_t AService, uint32_t APeriode) const;
  // The general appraisals of the class's pupils are entered by its principal teachers who
  // hold the right to enter them.
  bool PeutSaisirAppreciationGenerale(uint32_t AUtilisateur, uint32_t AClasse) const;
  // A pupil's ECTS block for a service and period: "nbECTSService", "ECTSEditable" as given,
  // then "ECTS", the pupil's credits, when recorded.
  void AjouterECTSEleve(const TNoeudXml& ANoeud, uint32_t AService, uint32_t APeriode,
                        uint32_t AEleve, bool AEditable) const;
  // The figures of the absences footer that a template shows.
  struct TypeAbsencesPied {
    bool Absences = false;
    bool AbsencesInjustifiees = false;
    bool CoursManques = false;
    bool Retards = false;
    bool Punitions = false;
    bool Sanctions = false;
  };
  // "ListeAbsences": the pupil's half-days of absence (all, then those without an acceptable
  // reason), missed lesson time, lateness, punishments and sanctions, each under its switch,
  // over the dates of the context's period as AClasse sees it (the context's dates without a
  // period), absences for an exemption left out; counted as the printed card counts them.
  // Nothing when a date is 0 or no switch is on.
  void AjouterAbsences(const TNoeudXml& ANoeud, uint32_t AEleve, const TypeAbsencesPied& APied,
                       uint32_t AClasse) const;
  // The class council's "ListeAbsences": the class's totals over the same dates (its pupils'
  // half-days of absence, those without an acceptable reason, lateness, punishments and
  // sanctions) under the report-card template's class switches, then always the missed lesson
  // time and whether only unjustified absences are to be shown. Nothing for an unknown template,
  // a date 0, or none of absences, lateness, punishments and sanctions shown.
  void AjouterAbsencesConseil(const TNoeudXml& ANoeud, uint32_t AClasse, uint32_t ABulletin) const;
  // "General": the pupil's and the class's general averages with the figures the switches ask.
  // AReleve: a transcript's line, which carries only the two averages, the pupil's under its
  // switch; a report card's always carries the pupil's.
  void AjouterGeneral(const TNoeudXml& ANoeud, uint32_t AEleve,
                      const TypeParametresAffichageMaquette& AAffichage, TDateTime ALimite,
                      uint32_t ABulletin, uint32_t AClasse, bool AReleve = false) const;
  // The appraisal-entry pages of a service: reads "Ressource" (G 1 a class, 2 a group),
  // "Service" and "Periode", sets the grading context and writes one line per pupil following
  // each class service of the resource between the context's dates, then the service's class
  // figures. AReleve: the transcript's appraisal, else the report card's. Nothing without a
  // known service and period.
  void AjouterAppreciationsDeService(TParametresHttpConsultation& AParametres, bool AReleve) const;
  // One "Appreciation" of the rank: the row element when the appraisal exists, else a bare
  // node of that genre. Rank 9 is the class's, without pupil.
  void AjouterAppreciation(const TNoeudXml& ANoeud, uint32_t ARang, uint32_t AClasse,
                           uint32_t AEleve, uint32_t AService) const;
  // Among the pupil's classes of the context's period, the first in which he has a general
  // average; 0 when none.
  uint32_t ClasseDeBulletin(uint32_t AEleve, TDateTime ALimite) const;
  // The number of period averages a page of the class recalls in the current context.
  uint32_t NombreMoyennesPeriodesARappeler(uint32_t AClasse) const;
  // The predefined periods whose averages are recalled, in order.
  std::vector<uint32_t> PeriodesARappeler(uint32_t AClasse) const;
};

}  // namespace calvane
