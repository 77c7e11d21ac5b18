#pragma once

// The repair patches of the product family's school bases. The timetabling
// product's bases of 22.0 and 23.0 were written by the family's later
// products and are patched as theirs.

#include <cstdint>
#include <functional>

#include "storage/cadre/VerificateursDonnees.h"
#include "storage/patchs/ListePatcheursRuzBase.h"

namespace calvane {

class TBaseXiMrv;

class TCustomListePatcheursRuzBaseMorvex : public TListePatcheursRuzBase {
  CALVANE_CLASSE(TCustomListePatcheursRuzBaseMorvex, TListePatcheursRuzBase)

 public:
  // One check of the data verifiers over the base.
  using TypeVerification = void (IVerificateursDonnees::*)(TBaseXiMrv&, TRef<IErreur>&);

  TCustomListePatcheursRuzBaseMorvex(TBaseXi& ABase, uint8_t AProduitBase,
                                     const TypeVersion& AVersionBase);

  // The product whose patches a base gets: a timetabling-product base of
  // 22.0 is patched as the second product's, one of 23.0 as this one's.
  static uint8_t ProduitPatche(uint8_t AProduitBase, const TypeVersion& AVersionBase);

 protected:
  // A base that is not a school base raises EInvalidCast.
  void AffecterBase(TBaseXi& ABase) override;
  // Runs the check, which corrects what it finds; what it reports joins the
  // list's node. Without registered verifiers there is nothing to run.
  void Verifier(TypeVerification AVerification);
  // The same with a verifier of this layer, called directly.
  void VerifierAvec(const std::function<void(TBaseXiMrv&, TRef<IErreur>&)>& AVerification);

  TBaseXiMrv* FBaseMrv = nullptr;
};

// The family's list, in the order of application. Most of its patches act
// through the data verifiers of the base, the others through the school
// services; the patches whose service operations do not exist here are not
// registered.
class TListePatcheursRuzBaseMorvex : public TCustomListePatcheursRuzBaseMorvex {
  CALVANE_CLASSE(TListePatcheursRuzBaseMorvex, TCustomListePatcheursRuzBaseMorvex)

 public:
  using TCustomListePatcheursRuzBaseMorvex::TCustomListePatcheursRuzBaseMorvex;

  // Service patches, silent: a refusal of the service leaves the row as it
  // is and the patch goes on; without the service there is nothing to run.
  // The predefined empty alternation created when missing, its weeks
  // emptied when it has any.
  void RestaurerAlternanceVide();
  // The simple courses that still carry a repartition mode (planned or real) lose it: only
  // a father shares its time between its children. Each row through the single-row
  // correction, so that its side effects follow.
  void EnleverModesRepartitionCoursSimples();
  // Room made, in every week, for every substitute and historical course;
  // the first form with the locked weeks lifted meanwhile, which reports a
  // refusal with its own message.
  void FairePlaceTousSubstitutsSemainesLevees();
  void FairePlaceTousSubstituts();
  // The course cancellations that the resources' absences require and that
  // are missing created, with the locked weeks lifted meanwhile; a refusal
  // is reported with its own message.
  void CreerAnnulationsDuesAuxAbsences();
  // The cancellations made to make room for substitutes brought up to date
  // over every week.
  void MettreAJourAnnulationsPourFairePlace();
  // The weeks of a substitution link that its substitute course does not
  // hold taken off the link; a link left without a week goes.
  void LimiterRelationsSubstitutionAuxSemainesDuCours();
  // The weights of the subjects in the classes brought back to their normal
  // form, in one call.
  void NormaliserPoidsClasseMatiere();
  // The subjects whose meta-subject is gone given the one their label and
  // origin call for.
  void AffecterMetaMatieresParDefautManquantes();
  // The classes whose transcript template is gone given the standard one.
  void DonnerMaquetteReleveStandardClasses();
  // Every class council without its agenda event given one, as a new
  // council gets it: unpublished, for teachers, parents and pupils, on the
  // council's day and hours (0 while it is not placed).
  void CreerEvenementsConseilsDeClasse();
  // The pupils without any diploma details given those of the third level.
  void CreerInfosBrevetElevesManquantes();
  // The homework-book entries of no course and no detached lesson deleted,
  // in one call; their external files are kept.
  void SupprimerCahiersDeTexteOrphelins();
  // The pupils' names and first names given without the blanks around
  // them.
  void SupprimerBlancsNomsEleves();
  // The report-card models whose letterhead is gone given the principal
  // letterhead.
  void DonnerEnteteParDefautBulletins();
  // The grading kind of every group computed again.
  void RecalculerGenreNotationGroupes();
  // The courses' week sets computed again from the weeks without an open
  // day, as after entering the public holidays; no course is deleted.
  void RecalculerDomainesFrequences();
  // The substitute, cancelled and duty courses that no resource takes part
  // in deleted.
  void SupprimerCoursSansRessources();
  // The first afternoon place of the absence count set back to the end of
  // the lunch break, as a new grid has it.
  void ReinitialiserPlaceDemiJourneeAbsence();
  // The links of the school exams to the school-life meta-subject deleted:
  // that meta-subject is not examined.
  void SupprimerRelationsExamensMetaMatiereVieScolaire();
  // The school year's label written again from its first date, when it
  // says otherwise.
  void ReecrireLibelleAnneeScolaire();
  // Every teaching service deleted, with its content, in one call; no
  // group goes with them.
  void SupprimerTousServicesNotation();
  // The links whose other side is gone, deleted: orientations of no
  // establishment; subject choices of a missing subject or pupil; first
  // languages of a missing establishment or language; options of a missing
  // speciality or option.
  // The establishments of pupils that nothing names any more, through the establishments'
  // service.
  void SupprimerEtablissementsElevesInutilises();
  void SupprimerRelationsOrientationEtablissementOrphelines();
  void SupprimerRelationsMatiereEleveOrphelines();
  void SupprimerRelationsEtablissementLV1Orphelines();
  void SupprimerRelationsSpecialiteOptionOrphelines();
  // The follow-ups of absences, lateness, canteen and boarding absences
  // whose absence or lateness is gone deleted, in one call.
  void SupprimerSuivisAbsenceRetardOrphelins();
  // The pupils' results on the LVE-A2 pillar that belong to no teaching
  // service deleted; locked results are kept.
  void SupprimerRelationsElevePilierLVEA2SansService();
  // E-mail allowed for every pupil who has no contact row or whose contact
  // row does not allow it, in one call.
  void AutoriserEmailEleves();
  // The course label "Changement de salle" made the built-in room-change
  // label again when no label holds that origin.
  void RestaurerOrigineEtiquetteChangementSalle();
  // The predefined curricula given back their built-in short labels.
  void RestaurerLibellesCourtsFilieresPredefinies();
  // The canteen absences dated on a day the grid does not work deleted.
  void SupprimerAbsencesRepasHorsJoursOuvres();
  // The staff members' links to the placeholder class deleted.
  void SupprimerRelationsPersonnelClasseVide();
  // The grading periods of the historical internships (of a past year's
  // session, of none of this year) deleted.
  void SupprimerRelationsPeriodeNotationStagesHistoriques();
  // The read-only level-pillar links imported from the reference file made
  // to validate the domain.
  void ValiderDomaineRelationsPalierPilierImportees();
  // Every room given 100 occurrences, so that any number of courses may
  // share it.
  void FixerNombreDOccurencesSalles();
  // The teacher profiles whose homework-book rights set no attachment size
  // limit, in class or on the web, given the limit of 5000.
  void LimiterTailleDocJointProfilsProfesseurs();
  // The signatures' pictures brought within 800 × 400 pixels and 40,960 bytes.
  void ReduireImagesSignatures();
  // The report-card models with more than 3 general appraisals cut to 3.
  void LimiterAppreciationsGeneralesBulletins();
  // The school's attachment size limit set to 2048.
  void FixerTailleMaxDocJointEtablissement();
  // A grid whose sequences last nothing given sequences of one hour.
  void FixerDureeSequenceNulle();

  // Patches through the services of assessments, class periods,
  // competences, school life, the booklet, the web spaces, letters, motives,
  // teacher profiles and login accounts.
  // The assessments whose weight holds no value (not given, nothing to
  // compute) weighted 1.
  void FixerCoefficientsDevoirsSansValeur();
  // Every class given the links to the grading periods it lacks: its own
  // (period 0), then one per grading period.
  void CreerRelationsPeriodeNotationClassesManquantes();
  // The links of the web spaces' news items and agenda events whose item or
  // public is gone deleted, in one call for each kind of link.
  void SupprimerRelationsPublicsInternetFantomes();
  // The absences of an exempting motive counted again: no half-day on the
  // report card.
  void RecalculerDemiJourneesAbsencesDispensees();
  // The punishments of a nature that may be scheduled and without any
  // programmation given a blank one.
  void CreerProgrammationsPunitionsManquantes();
  // The punishments that keep a single programmation (schedulable, of the
  // "other" genre) and hold several reduced to one: the first carried out,
  // else the first by date and place.
  void ReduireProgrammationsPunitionsUniques();
  // Every login account given the kind of the person's field that holds it
  // and the population of that person.
  void CorrigerGenresComptes();
  // The pupils of the classes given the pillar results of their class's
  // pillars that they lack, through the service's arrival in a class.
  void CreerRelationsElevePilierElevesDesClasses();
  // The classes of a track given, for their pupils, the booklet
  // correspondences of the meta-subjects the track's booklet teaches.
  void CreerCorrespondancesLivretClassesAvecFiliere();
  // The booklet correspondences of a grading service that has sub-services
  // deleted, in one call: the sub-services feed the booklet.
  void SupprimerCorrespondancesLivretServicesAvecSousServices();
  // The teacher profiles lose the management of the groups that are not
  // GAEV groups, in class and on the web.
  void RetirerGestionNonGAEVProfilsProfesseurs();
  // The letter templates whose file was not found given their delivered
  // model back.
  void RestaurerLettresTypesSansFichier();
  // The not-yet-known motives of absences and lateness given back their
  // built-in label, code and flags.
  void RestaurerMotifsNonEncoreConnus();

 protected:
  // Runs AOperation with the weeks locked against changes lifted, and locks
  // them again in every case; a refusal is reported with its own message.
  // Without the configuration service there is nothing to run.
  void AvecSemainesVerrouilleesLevees(const std::function<void()>& AOperation);

  void EnregistrerPatchs() override;
};

}  // namespace calvane
