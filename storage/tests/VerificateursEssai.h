/*
 * Replaces the base's data checks with methods that correct nothing and only report that they were
 * called. The checks made by the macro and TrouverSuperpositionCours go through Noter, which
 * appends the method's name to Trace and may chain a message under the caller's parent error. A
 * test therefore fills Signales and Superpositions before the checks run, and reads Trace and
 * NbErreursDemandees afterwards. CousPereManqueOccurrencesGroupeSalles stands apart: it gives the
 * real verifier's answer and leaves no trace.
 */
#pragma once

// Data verifiers for the tests: each check run is noted in order.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/Erreur.h"
#include "foundation/objet/ObjetInterfacable.h"
#include "schooldata/base/BaseXiMrv.h"
#include "storage/cadre/VerificateursDonnees.h"
#include "storage/verificateurs/VerificateurMrv_Cours.h"

namespace calvane::essai {

using Noms = std::vector<std::string>;

// Verifiers that note each check run and, for the checks named in
// Signales, chain a message under the parent error, as a check that
// corrected something does.
class TVerificateursEssai : public TObjetInterfacable, public virtual IVerificateursDonnees {
  CALVANE_CLASSE(TVerificateursEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IVerificateursDonnees)

 public:
  // Grows by one name per noted call, repeats included, and is not emptied here: a test that runs
  // the checks twice on one object finds both runs in it.
  Noms Trace;
  // Names must match the method names exactly, accents and case included. Left empty, no check
  // chains a message.
  Noms Signales;

  // Answered by TrouverSuperpositionCours.
  TypeSuperpositionsCours Superpositions;

  // Returns Superpositions by value and leaves it in place, so a second call gets the same answer.
  TypeSuperpositionsCours TrouverSuperpositionCours(TBaseXiMrv&, int32_t ANbErreur,
                                                    TRef<IErreur>& AErreurMere) override {
    Noter("TrouverSuperpositionCours", AErreurMere);
    NbErreursDemandees = ANbErreur;
    return Superpositions;
  }
  // The limit received by the latest call, overwritten by each one; 0 until the first.
  int32_t NbErreursDemandees = 0;

// #Nom turns the method's name into the noted text, so Trace and Signales cannot drift from the
// declared names. The override makes a name or signature that the interface lacks fail to compile.
#define CALVANE_VERIFICATION_ESSAI(Nom)                        \
  void Nom(TBaseXiMrv&, TRef<IErreur>& AErreurMere) override { \
    Noter(#Nom, AErreurMere);                                  \
  }
  CALVANE_VERIFICATION_ESSAI(VerifierChevauchementAbsence)
  CALVANE_VERIFICATION_ESSAI(VerifierSuperpositionsAbsencesRessource)
  CALVANE_VERIFICATION_ESSAI(VerifierSiAnnulationsInvalides)
  CALVANE_VERIFICATION_ESSAI(VerifierLesReferencementsDesAuthentifiants)
  CALVANE_VERIFICATION_ESSAI(VerifierRelationPeriodeNotationClasse)
  CALVANE_VERIFICATION_ESSAI(VerifierValeurDeCoefficientGeneral)
  CALVANE_VERIFICATION_ESSAI(VerifierChoixSemaineNonVide)
  CALVANE_VERIFICATION_ESSAI(VerifierDomainesCoursHorsPotentiel)
  CALVANE_VERIFICATION_ESSAI(VerifierPrecisionDeGroupeSiUnSeulProfesseur)
  CALVANE_VERIFICATION_ESSAI(VerifierSuperpositionCours)
  CALVANE_VERIFICATION_ESSAI(VerifierRelationDevoirServiceDeDevoir)
  CALVANE_VERIFICATION_ESSAI(VerifierServiceDeDevoir)
  CALVANE_VERIFICATION_ESSAI(VerifierGenreFichierExterneAssocieAuDocumentJoint)
  CALVANE_VERIFICATION_ESSAI(VerifierDossierProgressionRacineOrdreNonAssigne)
  CALVANE_VERIFICATION_ESSAI(VerifierPresenceJournaliereEleveDansPlusieursClasses)
  CALVANE_VERIFICATION_ESSAI(VerifierGenreNotationCalculee)
  CALVANE_VERIFICATION_ESSAI(VerifierGroupeCreeDansZAV)
  CALVANE_VERIFICATION_ESSAI(VerifierPlacesEtDoublonIndisponibiliteConseil)
  CALVANE_VERIFICATION_ESSAI(VerifierAnnulationsSousFerie)
  CALVANE_VERIFICATION_ESSAI(VerifierDoublonsCorrespondanceMatieres)
  CALVANE_VERIFICATION_ESSAI(VerifierPartiesGenereesPourCV)
  CALVANE_VERIFICATION_ESSAI(VerifierDoublonsCorrespondanceProfesseurs)
  CALVANE_VERIFICATION_ESSAI(VerifierSemaineDeRelationCoursEtiquette)
  CALVANE_VERIFICATION_ESSAI(VerifierComposantesGroupeDeRelation)
  CALVANE_VERIFICATION_ESSAI(VerifierDomaineRelationHorsPotentiel)
  CALVANE_VERIFICATION_ESSAI(VerifierPeriodeDomaineDeRelationCoursRessource)
  CALVANE_VERIFICATION_ESSAI(VerifierCoeherenceServiceDeRelation)
  CALVANE_VERIFICATION_ESSAI(VerifierCoherenceRelationStructureMatiereMEF)
  CALVANE_VERIFICATION_ESSAI(VerifierAucuneRelationRessourceAvecRessourceBidon)
  CALVANE_VERIFICATION_ESSAI(VerifierBornesDeRelationRessourceEleve)
  CALVANE_VERIFICATION_ESSAI(VerifierBornesDeRelationRessourceElevePresenceEtab)
  CALVANE_VERIFICATION_ESSAI(VerifierRelationRessourceEleveDansAnneeScolaire)
  CALVANE_VERIFICATION_ESSAI(VerifierAuthentifiantCASDesResponsablesNonUtilises)
  CALVANE_VERIFICATION_ESSAI(VerifierAuthentifiantsDesResponsables)
  CALVANE_VERIFICATION_ESSAI(VerifierSaisiesSansProfPrimaire)
  CALVANE_VERIFICATION_ESSAI(VerifierClasseDeServicePartie)
  CALVANE_VERIFICATION_ESSAI(VerifierPeriodeNotationActive)
  CALVANE_VERIFICATION_ESSAI(VerifierProfesseurDeService)
  CALVANE_VERIFICATION_ESSAI(VerifierRelationPeriodeNotationService)
  CALVANE_VERIFICATION_ESSAI(VerifierRelationProfMetaMatiere)
  CALVANE_VERIFICATION_ESSAI(VerifierServicePereDeService)
  CALVANE_VERIFICATION_ESSAI(VerifierServicesPartiesDeServiceEnGroupe)
  CALVANE_VERIFICATION_ESSAI(VerifierSousMatiereDeSousService)
  CALVANE_VERIFICATION_ESSAI(CorrigerServicePrevisionnelDureeNegative)
  CALVANE_VERIFICATION_ESSAI(VerifierTravauxAFaireHorsAnnee)
#undef CALVANE_VERIFICATION_ESSAI

  bool CousPereManqueOccurrencesGroupeSalles(TBaseXiMrv& ABase, uint32_t ACours) override {
    // Answers from the base's rows, so code that depends on this question behaves as it does with
    // the real verifier.
    return TVerificateurCours::CousPereManqueOccurrencesGroupeSalles(ABase, ACours);
  }

 private:
  void Noter(const char* ANom, TRef<IErreur>& AErreurMere) {
    // Noted before Signales is looked at, so a check appears in Trace whether or not it reports
    // something.
    Trace.emplace_back(ANom);
    // Compares text, not pointers. With Signales holding "VerifierServiceDeDevoir", that check
    // chains "VerifierServiceDeDevoir corrigé" and the others stay silent; a name listed twice
    // chains two messages.
    for (const std::string& signale : Signales)
      if (signale == ANom)
        Creer<TErreur>(std::string(ANom) + " corrigé")->AttacherA(AErreurMere, "Vérification");
  }
};

}  // namespace calvane::essai
