#pragma once

#include <cstdint>

#include "platform/xml/DocumentXml.h"
#include "schooldata/publication/GenresEvenementsVieScolaire.h"
#include "schooldata/viescolaire/TableMrv_ConvocationVieScolaire.h"
#include "sessions/horloge/HorlogeSessions.h"
#include "web/utilitaires/ConteneurHttp.h"
#include "web/viescolaire/TypesEvenementsVieScolaire.h"

namespace calvane {

class TAffichageListeAppelProf;
class TParametresHttpConsultation;
class TUtilitaireDivers;
struct TypeAbsenceEleve;
struct TypeAffLigneEleveAppel;

// Writes the school-life events of pupils into the XML replies of the roll-call and
// school-life requests. A missing row writes nothing. Main thread only; reads the loaded base.
class TUtilitaireHttpAbsence : public TConteneurHttp {
  CALVANE_CLASSE(TUtilitaireHttpAbsence, TConteneurHttp)

 public:
  // The end place that marks an absence still open.
  static constexpr uint32_t KPlaceAbsenceOuverte = KPlaceFinAbsenceOuverte;

  TUtilitaireHttpAbsence(TBaseXiMrv& ABaseXi, TUtilitaireDivers& ADivers, TXmlDonnee& AXmlDonnee,
                         const THorlogeSessions& AHorloge = THorlogeSessions::Systeme())
      : TConteneurHttp(ABaseXi, AXmlDonnee), FDivers(ADivers), FHorloge(AHorloge) {}

  // The last place of an absence; an open one ends at the place of now (never before its
  // start).
  uint32_t PlaceFinEffective(const TypeAbsenceEleve& AAbsence) const;

  // A pupil's absence: pupil, class over the absence, motive (none for the not-yet-known
  // motive), places and dates; with ADetail its report-card days. Nothing when the absence does
  // not exist or, in the staff space, when the staff member may not see the pupil's class.
  TNoeudXml AjouterAbsence(const TParametresHttpConsultation& AParametres, const TNoeudXml& AParent,
                           bool ADetail, uint32_t AAbsence) const;
  // A lateness, with the subject of each lesson of the pupil at its place; same refusals.
  TNoeudXml AjouterRetard(const TParametresHttpConsultation& AParametres, const TNoeudXml& AParent,
                          uint32_t ARetard) const;
  // A punishment: nature, motive, requester, duration (never for homework), its single dated
  // session, and whether a school-life file holds it.
  TNoeudXml AjouterPunition(const TNoeudXml& AParent, uint32_t APunition) const;
  // Under one "ListePunitions", each punishment of the pupil that the author (a teacher or a
  // staff member) requested on the day of ADate; nothing when there is none.
  void AjouterListePunitions(const TNoeudXml& AParent, uint32_t AEleve, TDateTime ADate,
                             TypeGenreIndividuAuteur AGenreAuteur, uint32_t AAuteur) const;
  // An infirmary visit: departure, return, the pupil who went along and the comment, a
  // confidential comment replaced by a notice. Answers the element (null when the visit does
  // not exist).
  TNoeudXml AjouterPassageInfirmerie(const TNoeudXml& AParent, uint32_t APassage) const;

  // An exemption: "Dispense" ("G" its row) with the pupil, his class over the exemption, the
  // subject, its year places and dates, its comment and the lesson time it frees the pupil from
  // between ADebut and AFin. Nothing when it does not exist or, in the staff space, when the
  // staff member may not see the pupil's class.
  TNoeudXml AjouterDispense(const TParametresHttpConsultation& AParametres,
                            const TNoeudXml& AParent, TDateTime ADebut, TDateTime AFin,
                            uint32_t ADispense) const;

  // The pupil's exemption from a lesson in the date's week: "Dispense" with the lesson's first
  // and last year places that week. Nothing without an exemption or a lesson.
  TNoeudXml AjouterDispenseDeCours(const TNoeudXml& AParent, uint32_t AEleve, uint32_t ACours,
                                   TDateTime ADate) const;

  // The element of one pupil of a roll call (mode 0) or of a school-life detail (mode 1): with
  // his row, whether he missed the teacher's previous lesson, has memos and is excluded; his
  // exemptions from each of his lessons of the date; then the roll-call columns of the row
  // (mode 0) or his school-life detail of the date (mode 1, AjouterDetailVieScolaire with the
  // lesson, the author and the punishment-list flag).
  TNoeudXml AjouterEleve(int32_t AMode, const TParametresHttpConsultation& AParametres,
                         TDateTime ADate, uint32_t ACours, TypeGenreIndividuAuteur AGenreAuteur,
                         uint32_t AAuteur, uint32_t AEleve, bool AAvecListePunitions,
                         const TNoeudXml& AParent, const TypeAffLigneEleveAppel* ALigne,
                         const TAffichageListeAppelProf& ATable) const;
  // The same without lesson, author or punishment list.
  TNoeudXml AjouterEleve(int32_t AMode, const TParametresHttpConsultation& AParametres,
                         TDateTime ADate, uint32_t AEleve, const TNoeudXml& AParent,
                         const TypeAffLigneEleveAppel* ALigne,
                         const TAffichageListeAppelProf& ATable) const;

  // A pupil's school-life detail of a date under his element: whether an absence of his is
  // still open, whether he takes the school transport and lunch at the canteen that day, the
  // last place of his latest absence; his absences, lateness, exclusions from lessons and
  // infirmary visits of the date; a "Sanction" per half-day ("G" 0 morning, 1 afternoon) that a
  // temporary exclusion (from the school or the class, or of another kind over either
  // half-day) takes; "EstExcluDefinitivement" only when a definitive exclusion applies; with a
  // lesson, whether an exclusion covers its places that week; and, when AAvecListePunitions
  // (the caller has checked the author's right to see them), the punishments the author asked
  // for that day.
  void AjouterDetailVieScolaire(const TParametresHttpConsultation& AParametres,
                                const TNoeudXml& AElement, uint32_t AEleve, TDateTime ADate,
                                uint32_t ACours, TypeGenreIndividuAuteur AGenreAuteur,
                                uint32_t AAuteur, bool AAvecListePunitions) const;

  // The roll-call columns of a pupil's row under his element: exemption and exclusion flags,
  // convocations, the homework due, one "Colonne" per column with a count or an event, each
  // event under the pupil's element with its own lock.
  void AjouterColonnesAppel(const TParametresHttpConsultation& AParametres, const TNoeudXml& AEleve,
                            const TypeAffLigneEleveAppel& ALigne,
                            const TAffichageListeAppelProf& ATable) const;

  // The exclusion from a lesson of a punishment: its requested places and their times, its
  // file object as motive, circumstance and comment when given, and whether it is published.
  // Answers the element (null when the punishment does not exist).
  TNoeudXml AjouterExclusion(const TNoeudXml& AParent, uint32_t APunition) const;

  // Marks the event element of a cell locked ("A" = "1"); an editable cell gets nothing. Each
  // column marks its own element, never another event element of the pupil.
  static void MarquerVerrou(const TNoeudXml& AEvenement, bool AVerrouille);

 private:
  bool ClasseVisible(const TParametresHttpConsultation& AParametres, uint32_t AEleve,
                     TDateTime ADebut, TDateTime AFin) const;
  void AjouterEleveClasseRegime(const TNoeudXml& AElement, uint32_t AEleve, TDateTime ADebut,
                                TDateTime AFin) const;

  TUtilitaireDivers& FDivers;
  const THorlogeSessions& FHorloge;
};

// Declares the texts of the school-life elements.
void EnregistrerUtilitaireHttpAbsence();

}  // namespace calvane
