/*
 * Puts the separate data checks of the school base behind one IVerificateursDonnees object. Nearly
 * all its methods hand the base and the caller's report to a static method of the verifier that
 * holds the check, and the work is done there. Two methods also return a value: the courses found
 * to overlap, and a yes or no about one course. The class declares no fields, so it carries
 * nothing from one call to the next and imposes no order on them. Callers obtain the object from
 * CreerVerificateursDonneesMrv.
 */
#include "storage/verificateurs/VerificateursDonneesMrv.h"

#include <algorithm>

#include "foundation/objet/ObjetInterfacable.h"
#include "storage/verificateurs/VerificateurMrv_AbsenceEleve.h"
#include "storage/verificateurs/VerificateurMrv_AbsenceRessource.h"
#include "storage/verificateurs/VerificateurMrv_AnnulationCours.h"
#include "storage/verificateurs/VerificateurMrv_Authentifiant.h"
#include "storage/verificateurs/VerificateurMrv_Classe.h"
#include "storage/verificateurs/VerificateurMrv_CoefficientGeneral.h"
#include "storage/verificateurs/VerificateurMrv_Cours.h"
#include "storage/verificateurs/VerificateurMrv_Devoir.h"
#include "storage/verificateurs/VerificateurMrv_DocumentJoint.h"
#include "storage/verificateurs/VerificateurMrv_DossierProgression.h"
#include "storage/verificateurs/VerificateurMrv_Eleve.h"
#include "storage/verificateurs/VerificateurMrv_Groupe.h"
#include "storage/verificateurs/VerificateurMrv_IndisponibiliteConseil.h"
#include "storage/verificateurs/VerificateurMrv_JourFerie.h"
#include "storage/verificateurs/VerificateurMrv_Matiere.h"
#include "storage/verificateurs/VerificateurMrv_PartieDeClasse.h"
#include "storage/verificateurs/VerificateurMrv_Professeur.h"
#include "storage/verificateurs/VerificateurMrv_RelationCoursEtiquette.h"
#include "storage/verificateurs/VerificateurMrv_RelationCoursRessource.h"
#include "storage/verificateurs/VerificateurMrv_RelationDevoirService.h"
#include "storage/verificateurs/VerificateurMrv_RelationMatiereMEF.h"
#include "storage/verificateurs/VerificateurMrv_RelationRessourceEleve.h"
#include "storage/verificateurs/VerificateurMrv_Responsable.h"
#include "storage/verificateurs/VerificateurMrv_SaisiePrecision.h"
#include "storage/verificateurs/VerificateurMrv_Service.h"
#include "storage/verificateurs/VerificateurMrv_ServicePrevisionnel.h"
#include "storage/verificateurs/VerificateurMrv_SuperpositionCours.h"
#include "storage/verificateurs/VerificateurMrv_TravailAFaire.h"

namespace calvane {

namespace {

// Final and in an unnamed namespace, so callers know it only through the interface. A new check
// has to be declared in IVerificateursDonnees first, since the methods here are overrides.
class TVerificateursDonneesMrv final : public TObjetInterfacable,
                                       public virtual IVerificateursDonnees {
  // The base class and the interface named here repeat the inheritance list above and must be kept
  // in step with it.
  CALVANE_CLASSE(TVerificateursDonneesMrv, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IVerificateursDonnees)

 public:
  // Searches without converting: the correction that TVerificateurSuperpositionCours makes in its
  // Corriger is not run from here.
  TypeSuperpositionsCours TrouverSuperpositionCours(TBaseXiMrv& ABase, int32_t ANbErreur,
                                                    TRef<IErreur>& AErreurMere) override {
    // Receives the courses and, for each overlapping father, its children. Only the courses are
    // returned; the map of children is dropped with this local.
    TypeSuperpositionsTrouvees trouvees;
    // Required by the search, which counts in it even the findings beyond the limit. The total is
    // not passed back to the caller.
    uint32_t compte = 0;
    // The limit is unsigned, so a negative one is first raised to 0: -1 becomes 0, where a bare
    // cast would make it 4294967295 and in effect remove the limit. With 0 the findings are still
    // counted but none is written. The literal true is ACoursAnnuelACorriger, so annual courses
    // are searched as courses to correct.
    TVerificateurSuperpositionCours::TrouverSuperpositionCours(
        ABase, static_cast<uint32_t>(std::max(ANbErreur, 0)), true, compte, AErreurMere, trouvees);
    return trouvees.Cours;
  }
  // The pattern of the forwarding methods below: a static call, no verifier kept in this object,
  // and AErreurMere passed by reference, so that what the check writes reaches the caller
  // directly.
  void VerifierAnnulationsSousFerie(TBaseXiMrv& ABase, TRef<IErreur>& AErreurMere) override {
    TVerificateurJourFerie::VerifierAnnulationsSousFerie(ABase, AErreurMere);
  }
  // Goes to the course verifier and not to TVerificateurSuperpositionCours, which serves
  // TrouverSuperpositionCours above. The two entry points have close names but separate paths;
  // this one takes no limit and returns no courses.
  void VerifierSuperpositionCours(TBaseXiMrv& ABase, TRef<IErreur>& AErreurMere) override {
    TVerificateurCours::VerifierSuperpositionCours(ABase, AErreurMere);
  }

  void VerifierChoixSemaineNonVide(TBaseXiMrv& ABase, TRef<IErreur>& AErreurMere) override {
    TVerificateurCours::VerifierChoixSemaineNonVide(ABase, AErreurMere);
  }
  void VerifierDomainesCoursHorsPotentiel(TBaseXiMrv& ABase, TRef<IErreur>& AErreurMere) override {
    TVerificateurCours::VerifierDomainesCoursHorsPotentiel(ABase, AErreurMere);
  }
  // Held by the verifier of the relation table, not by that of the courses.
  void VerifierSemaineDeRelationCoursEtiquette(TBaseXiMrv& ABase,
                                               TRef<IErreur>& AErreurMere) override {
    TVerificateurRelationCoursEtiquette::VerifierSemaineDeRelationCoursEtiquette(ABase,
                                                                                 AErreurMere);
  }
  // This check and the next two belong to the same relation verifier but are launched separately:
  // calling one from here does not run the others.
  void VerifierComposantesGroupeDeRelation(TBaseXiMrv& ABase, TRef<IErreur>& AErreurMere) override {
    TVerificateurRelationCoursRessource::VerifierComposantesGroupeDeRelation(ABase, AErreurMere);
  }
  void VerifierDomaineRelationHorsPotentiel(TBaseXiMrv& ABase,
                                            TRef<IErreur>& AErreurMere) override {
    TVerificateurRelationCoursRessource::VerifierDomaineRelationHorsPotentiel(ABase, AErreurMere);
  }
  void VerifierPeriodeDomaineDeRelationCoursRessource(TBaseXiMrv& ABase,
                                                      TRef<IErreur>& AErreurMere) override {
    TVerificateurRelationCoursRessource::VerifierPeriodeDomaineDeRelationCoursRessource(
        ABase, AErreurMere);
  }
  void VerifierPlacesEtDoublonIndisponibiliteConseil(TBaseXiMrv& ABase,
                                                     TRef<IErreur>& AErreurMere) override {
    TVerificateurIndisponibiliteConseil::VerifierPlacesEtDoublonIndisponibiliteConseil(ABase,
                                                                                       AErreurMere);
  }
  // Pupils' absences only; those of resources go through VerifierSuperpositionsAbsencesRessource,
  // in another verifier.
  void VerifierChevauchementAbsence(TBaseXiMrv& ABase, TRef<IErreur>& AErreurMere) override {
    TVerificateurAbsenceEleve::VerifierChevauchementAbsence(ABase, AErreurMere);
  }
  // Covers the classes; the counterpart for services is VerifierRelationPeriodeNotationService.
  void VerifierRelationPeriodeNotationClasse(TBaseXiMrv& ABase,
                                             TRef<IErreur>& AErreurMere) override {
    TVerificateurClasse::VerifierRelationPeriodeNotationClasse(ABase, AErreurMere);
  }
  // Not to be confused with VerifierAnnulationsSousFerie, which also concerns cancellations but
  // goes through the verifier of the holidays.
  void VerifierSiAnnulationsInvalides(TBaseXiMrv& ABase, TRef<IErreur>& AErreurMere) override {
    TVerificateurAnnulationCours::VerifierSiAnnulationsInvalides(ABase, AErreurMere);
  }
  // The name speaks of groups and teachers, yet the check sits in the course verifier.
  void VerifierPrecisionDeGroupeSiUnSeulProfesseur(TBaseXiMrv& ABase,
                                                   TRef<IErreur>& AErreurMere) override {
    TVerificateurCours::VerifierPrecisionDeGroupeSiUnSeulProfesseur(ABase, AErreurMere);
  }
  // The teachers' twin of the next method. The two share no code here, so a change of rule for one
  // has to be carried to the other by hand.
  void VerifierDoublonsCorrespondanceProfesseurs(TBaseXiMrv& ABase,
                                                 TRef<IErreur>& AErreurMere) override {
    TVerificateurProfesseur::VerifierDoublonsCorrespondanceProfesseurs(ABase, AErreurMere);
  }
  void VerifierDoublonsCorrespondanceMatieres(TBaseXiMrv& ABase,
                                              TRef<IErreur>& AErreurMere) override {
    TVerificateurMatiere::VerifierDoublonsCorrespondanceMatieres(ABase, AErreurMere);
  }
  // Held by the pupil verifier, although the four methods that follow, on the links between pupils
  // and resources, go to the verifier of those links.
  void VerifierPresenceJournaliereEleveDansPlusieursClasses(TBaseXiMrv& ABase,
                                                            TRef<IErreur>& AErreurMere) override {
    TVerificateurEleve::VerifierPresenceJournaliereEleveDansPlusieursClasses(ABase, AErreurMere);
  }
  void VerifierAucuneRelationRessourceAvecRessourceBidon(TBaseXiMrv& ABase,
                                                         TRef<IErreur>& AErreurMere) override {
    TVerificateurRelationRessourceEleve::VerifierAucuneRelationRessourceAvecRessourceBidon(
        ABase, AErreurMere);
  }
  void VerifierBornesDeRelationRessourceEleve(TBaseXiMrv& ABase,
                                              TRef<IErreur>& AErreurMere) override {
    TVerificateurRelationRessourceEleve::VerifierBornesDeRelationRessourceEleve(ABase, AErreurMere);
  }
  // Separate from VerifierBornesDeRelationRessourceEleve: a caller that wants both must make both
  // calls.
  void VerifierBornesDeRelationRessourceElevePresenceEtab(TBaseXiMrv& ABase,
                                                          TRef<IErreur>& AErreurMere) override {
    TVerificateurRelationRessourceEleve::VerifierBornesDeRelationRessourceElevePresenceEtab(
        ABase, AErreurMere);
  }
  void VerifierRelationRessourceEleveDansAnneeScolaire(TBaseXiMrv& ABase,
                                                       TRef<IErreur>& AErreurMere) override {
    TVerificateurRelationRessourceEleve::VerifierRelationRessourceEleveDansAnneeScolaire(
        ABase, AErreurMere);
  }
  // Starts from the authentication table; the two checks that start from the guardians are further
  // down, in TVerificateurResponsable.
  void VerifierLesReferencementsDesAuthentifiants(TBaseXiMrv& ABase,
                                                  TRef<IErreur>& AErreurMere) override {
    TVerificateurAuthentifiant::VerifierLesReferencementsDesAuthentifiants(ABase, AErreurMere);
  }
  void VerifierValeurDeCoefficientGeneral(TBaseXiMrv& ABase, TRef<IErreur>& AErreurMere) override {
    TVerificateurCoefficientGeneral::VerifierValeurDeCoefficientGeneral(ABase, AErreurMere);
  }
  // Ends in a unit correction of the homework table, where correction is allowed: homework outside
  // the school year is deleted, not merely reported, although the name speaks only of verifying.
  void VerifierTravauxAFaireHorsAnnee(TBaseXiMrv& ABase, TRef<IErreur>& AErreurMere) override {
    TVerificateurTravailAFaire::VerifierTravauxAFaireHorsAnnee(ABase, AErreurMere);
  }
  void VerifierDossierProgressionRacineOrdreNonAssigne(TBaseXiMrv& ABase,
                                                       TRef<IErreur>& AErreurMere) override {
    TVerificateurDossierProgression::VerifierDossierProgressionRacineOrdreNonAssigne(ABase,
                                                                                     AErreurMere);
  }
  void VerifierServiceDeDevoir(TBaseXiMrv& ABase, TRef<IErreur>& AErreurMere) override {
    TVerificateurDevoir::VerifierServiceDeDevoir(ABase, AErreurMere);
  }
  // Stays in the homework-assessment verifier TVerificateurDevoir, although the relation table has
  // a verifier of its own, used by VerifierCoeherenceServiceDeRelation.
  void VerifierRelationDevoirServiceDeDevoir(TBaseXiMrv& ABase,
                                             TRef<IErreur>& AErreurMere) override {
    TVerificateurDevoir::VerifierRelationDevoirServiceDeDevoir(ABase, AErreurMere);
  }
  void VerifierSaisiesSansProfPrimaire(TBaseXiMrv& ABase, TRef<IErreur>& AErreurMere) override {
    TVerificateurSaisiePrecision::VerifierSaisiesSansProfPrimaire(ABase, AErreurMere);
  }
  void VerifierAuthentifiantsDesResponsables(TBaseXiMrv& ABase,
                                             TRef<IErreur>& AErreurMere) override {
    TVerificateurResponsable::VerifierAuthentifiantsDesResponsables(ABase, AErreurMere);
  }
  // A second, independent check of the same verifier as the method above; neither call here
  // implies the other.
  void VerifierAuthentifiantCASDesResponsablesNonUtilises(TBaseXiMrv& ABase,
                                                          TRef<IErreur>& AErreurMere) override {
    TVerificateurResponsable::VerifierAuthentifiantCASDesResponsablesNonUtilises(ABase,
                                                                                 AErreurMere);
  }
  void VerifierSuperpositionsAbsencesRessource(TBaseXiMrv& ABase,
                                               TRef<IErreur>& AErreurMere) override {
    TVerificateurAbsenceRessource::VerifierSuperpositionsAbsencesRessource(ABase, AErreurMere);
  }
  // Like VerifierGroupeCreeDansZAV further down, this goes to the group verifier, even though it
  // stands next to the service checks.
  void VerifierGenreNotationCalculee(TBaseXiMrv& ABase, TRef<IErreur>& AErreurMere) override {
    TVerificateurGroupe::VerifierGenreNotationCalculee(ABase, AErreurMere);
  }
  // First of eight methods that end in TVerificateurService. Each launches its own check, and the
  // order in which they run is left to the caller.
  void VerifierProfesseurDeService(TBaseXiMrv& ABase, TRef<IErreur>& AErreurMere) override {
    TVerificateurService::VerifierProfesseurDeService(ABase, AErreurMere);
  }
  void VerifierServicePereDeService(TBaseXiMrv& ABase, TRef<IErreur>& AErreurMere) override {
    TVerificateurService::VerifierServicePereDeService(ABase, AErreurMere);
  }
  void VerifierClasseDeServicePartie(TBaseXiMrv& ABase, TRef<IErreur>& AErreurMere) override {
    TVerificateurService::VerifierClasseDeServicePartie(ABase, AErreurMere);
  }
  void VerifierServicesPartiesDeServiceEnGroupe(TBaseXiMrv& ABase,
                                                TRef<IErreur>& AErreurMere) override {
    TVerificateurService::VerifierServicesPartiesDeServiceEnGroupe(ABase, AErreurMere);
  }
  void VerifierSousMatiereDeSousService(TBaseXiMrv& ABase, TRef<IErreur>& AErreurMere) override {
    TVerificateurService::VerifierSousMatiereDeSousService(ABase, AErreurMere);
  }
  void VerifierGroupeCreeDansZAV(TBaseXiMrv& ABase, TRef<IErreur>& AErreurMere) override {
    TVerificateurGroupe::VerifierGroupeCreeDansZAV(ABase, AErreurMere);
  }
  // The name suggests the teachers' or the subjects' verifier, but the rule is to be found in
  // TVerificateurService.
  void VerifierRelationProfMetaMatiere(TBaseXiMrv& ABase, TRef<IErreur>& AErreurMere) override {
    TVerificateurService::VerifierRelationProfMetaMatiere(ABase, AErreurMere);
  }
  void VerifierPeriodeNotationActive(TBaseXiMrv& ABase, TRef<IErreur>& AErreurMere) override {
    TVerificateurService::VerifierPeriodeNotationActive(ABase, AErreurMere);
  }
  void VerifierRelationPeriodeNotationService(TBaseXiMrv& ABase,
                                              TRef<IErreur>& AErreurMere) override {
    TVerificateurService::VerifierRelationPeriodeNotationService(ABase, AErreurMere);
  }
  // Here the relation table's own verifier holds the check, unlike
  // VerifierRelationDevoirServiceDeDevoir above.
  void VerifierCoherenceRelationStructureMatiereMEF(TBaseXiMrv& ABase,
                                                    TRef<IErreur>& AErreurMere) override {
    TVerificateurRelationMatiereMEF::VerifierCoherenceRelationStructureMatiereMEF(ABase,
                                                                                  AErreurMere);
  }
  // Named as a correction where its neighbours are named as verifications, but called in the same
  // way and reporting through the same parameter.
  void CorrigerServicePrevisionnelDureeNegative(TBaseXiMrv& ABase,
                                                TRef<IErreur>& AErreurMere) override {
    TVerificateurServicePrevisionnel::CorrigerServicePrevisionnelDureeNegative(ABase, AErreurMere);
  }
  void VerifierGenreFichierExterneAssocieAuDocumentJoint(TBaseXiMrv& ABase,
                                                         TRef<IErreur>& AErreurMere) override {
    TVerificateurDocumentJoint::VerifierGenreFichierExterneAssocieAuDocumentJoint(ABase,
                                                                                  AErreurMere);
  }
  void VerifierPartiesGenereesPourCV(TBaseXiMrv& ABase, TRef<IErreur>& AErreurMere) override {
    TVerificateurPartieDeClasse::VerifierPartiesGenereesPourCV(ABase, AErreurMere);
  }
  // A question about a single course: it takes no report, so the answer is the only thing the
  // caller gets. The spelling of the name is part of the interface, and a rename must be made
  // there too.
  bool CousPereManqueOccurrencesGroupeSalles(TBaseXiMrv& ABase, uint32_t ACours) override {
    return TVerificateurCours::CousPereManqueOccurrencesGroupeSalles(ABase, ACours);
  }
  // The spelling has to match the interface exactly, or override no longer compiles.
  void VerifierCoeherenceServiceDeRelation(TBaseXiMrv& ABase, TRef<IErreur>& AErreurMere) override {
    TVerificateurRelationDevoirService::VerifierCoeherenceServiceDeRelation(ABase, AErreurMere);
  }
};

}  // namespace

// Makes a new object at each call, owned through the returned reference. As the class declares no
// state, several can exist side by side.
TRef<IVerificateursDonnees> CreerVerificateursDonneesMrv() {
  return Creer<TVerificateursDonneesMrv>();
}

}  // namespace calvane
