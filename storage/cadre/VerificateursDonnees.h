#pragma once

// The data-integrity verifiers that the repair patches and the load
// converters call: each operation runs one check over its table of the given
// school base, corrects what it finds and chains its errors under the
// caller's parent error. The verifiers are one object registered in the
// interface registry; code that needs them asks VerificateursDonnees() and
// does without when none is registered.

#include <cstdint>
#include <map>

#include "foundation/erreurs/Erreur.h"
#include "foundation/objet/Interface.h"
#include "foundation/temps/TypeDomaine.h"

namespace calvane {

class TBaseXiMrv;

// A course number and the weeks concerned.
using TypeDictionnaireCoursDomaine = std::map<uint32_t, TypeDomaine>;

// What the search for overlapping courses answers; an empty map stands for
// "none".
struct TypeSuperpositionsCours {
  // Normal courses that overlap over the year.
  TypeDictionnaireCoursDomaine CoursNormaux;
  // Historical normal courses that overlap in a week.
  TypeDictionnaireCoursDomaine CoursNormauxHistoriques;
  // Cancellable courses that overlap in a week.
  TypeDictionnaireCoursDomaine CoursAnnulables;
  // Substitution courses to delete.
  TypeDictionnaireCoursDomaine CoursSubstitutionASupprimer;
  // Parent courses whose own parts overlap.
  TypeDictionnaireCoursDomaine CoursPeresSuperpositionInterne;
};

struct IVerificateursDonnees : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{9D780F6E-4B8E-4895-A0BF-721187B4B20E}");

  // Overlapping courses of the base: at most ANbErreur errors are chained
  // under AErreurMere.
  virtual TypeSuperpositionsCours TrouverSuperpositionCours(TBaseXiMrv& ABase, int32_t ANbErreur,
                                                            TRef<IErreur>& AErreurMere) = 0;

  // One check and its correction each, errors under AErreurMere.
  virtual void VerifierChevauchementAbsence(TBaseXiMrv& ABase, TRef<IErreur>& AErreurMere) = 0;
  virtual void VerifierSuperpositionsAbsencesRessource(TBaseXiMrv& ABase,
                                                       TRef<IErreur>& AErreurMere) = 0;
  virtual void VerifierSiAnnulationsInvalides(TBaseXiMrv& ABase, TRef<IErreur>& AErreurMere) = 0;
  virtual void VerifierLesReferencementsDesAuthentifiants(TBaseXiMrv& ABase,
                                                          TRef<IErreur>& AErreurMere) = 0;
  virtual void VerifierRelationPeriodeNotationClasse(TBaseXiMrv& ABase,
                                                     TRef<IErreur>& AErreurMere) = 0;
  virtual void VerifierValeurDeCoefficientGeneral(TBaseXiMrv& ABase,
                                                  TRef<IErreur>& AErreurMere) = 0;
  virtual void VerifierChoixSemaineNonVide(TBaseXiMrv& ABase, TRef<IErreur>& AErreurMere) = 0;
  virtual void VerifierDomainesCoursHorsPotentiel(TBaseXiMrv& ABase,
                                                  TRef<IErreur>& AErreurMere) = 0;
  virtual void VerifierPrecisionDeGroupeSiUnSeulProfesseur(TBaseXiMrv& ABase,
                                                           TRef<IErreur>& AErreurMere) = 0;
  virtual void VerifierSuperpositionCours(TBaseXiMrv& ABase, TRef<IErreur>& AErreurMere) = 0;
  virtual void VerifierRelationDevoirServiceDeDevoir(TBaseXiMrv& ABase,
                                                     TRef<IErreur>& AErreurMere) = 0;
  virtual void VerifierServiceDeDevoir(TBaseXiMrv& ABase, TRef<IErreur>& AErreurMere) = 0;
  virtual void VerifierGenreFichierExterneAssocieAuDocumentJoint(TBaseXiMrv& ABase,
                                                                 TRef<IErreur>& AErreurMere) = 0;
  virtual void VerifierDossierProgressionRacineOrdreNonAssigne(TBaseXiMrv& ABase,
                                                               TRef<IErreur>& AErreurMere) = 0;
  virtual void VerifierPresenceJournaliereEleveDansPlusieursClasses(TBaseXiMrv& ABase,
                                                                    TRef<IErreur>& AErreurMere) = 0;
  virtual void VerifierGenreNotationCalculee(TBaseXiMrv& ABase, TRef<IErreur>& AErreurMere) = 0;
  virtual void VerifierGroupeCreeDansZAV(TBaseXiMrv& ABase, TRef<IErreur>& AErreurMere) = 0;
  virtual void VerifierPlacesEtDoublonIndisponibiliteConseil(TBaseXiMrv& ABase,
                                                             TRef<IErreur>& AErreurMere) = 0;
  virtual void VerifierAnnulationsSousFerie(TBaseXiMrv& ABase, TRef<IErreur>& AErreurMere) = 0;
  virtual void VerifierDoublonsCorrespondanceMatieres(TBaseXiMrv& ABase,
                                                      TRef<IErreur>& AErreurMere) = 0;
  virtual void VerifierPartiesGenereesPourCV(TBaseXiMrv& ABase, TRef<IErreur>& AErreurMere) = 0;
  virtual void VerifierDoublonsCorrespondanceProfesseurs(TBaseXiMrv& ABase,
                                                         TRef<IErreur>& AErreurMere) = 0;
  virtual void VerifierSemaineDeRelationCoursEtiquette(TBaseXiMrv& ABase,
                                                       TRef<IErreur>& AErreurMere) = 0;
  virtual void VerifierComposantesGroupeDeRelation(TBaseXiMrv& ABase,
                                                   TRef<IErreur>& AErreurMere) = 0;
  virtual void VerifierDomaineRelationHorsPotentiel(TBaseXiMrv& ABase,
                                                    TRef<IErreur>& AErreurMere) = 0;
  virtual void VerifierPeriodeDomaineDeRelationCoursRessource(TBaseXiMrv& ABase,
                                                              TRef<IErreur>& AErreurMere) = 0;
  virtual void VerifierCoeherenceServiceDeRelation(TBaseXiMrv& ABase,
                                                   TRef<IErreur>& AErreurMere) = 0;
  virtual void VerifierCoherenceRelationStructureMatiereMEF(TBaseXiMrv& ABase,
                                                            TRef<IErreur>& AErreurMere) = 0;
  virtual void VerifierAucuneRelationRessourceAvecRessourceBidon(TBaseXiMrv& ABase,
                                                                 TRef<IErreur>& AErreurMere) = 0;
  virtual void VerifierBornesDeRelationRessourceEleve(TBaseXiMrv& ABase,
                                                      TRef<IErreur>& AErreurMere) = 0;
  virtual void VerifierBornesDeRelationRessourceElevePresenceEtab(TBaseXiMrv& ABase,
                                                                  TRef<IErreur>& AErreurMere) = 0;
  virtual void VerifierRelationRessourceEleveDansAnneeScolaire(TBaseXiMrv& ABase,
                                                               TRef<IErreur>& AErreurMere) = 0;
  virtual void VerifierAuthentifiantCASDesResponsablesNonUtilises(TBaseXiMrv& ABase,
                                                                  TRef<IErreur>& AErreurMere) = 0;
  virtual void VerifierAuthentifiantsDesResponsables(TBaseXiMrv& ABase,
                                                     TRef<IErreur>& AErreurMere) = 0;
  virtual void VerifierSaisiesSansProfPrimaire(TBaseXiMrv& ABase, TRef<IErreur>& AErreurMere) = 0;
  virtual void VerifierClasseDeServicePartie(TBaseXiMrv& ABase, TRef<IErreur>& AErreurMere) = 0;
  virtual void VerifierPeriodeNotationActive(TBaseXiMrv& ABase, TRef<IErreur>& AErreurMere) = 0;
  virtual void VerifierProfesseurDeService(TBaseXiMrv& ABase, TRef<IErreur>& AErreurMere) = 0;
  virtual void VerifierRelationPeriodeNotationService(TBaseXiMrv& ABase,
                                                      TRef<IErreur>& AErreurMere) = 0;
  virtual void VerifierRelationProfMetaMatiere(TBaseXiMrv& ABase, TRef<IErreur>& AErreurMere) = 0;
  virtual void VerifierServicePereDeService(TBaseXiMrv& ABase, TRef<IErreur>& AErreurMere) = 0;
  virtual void VerifierServicesPartiesDeServiceEnGroupe(TBaseXiMrv& ABase,
                                                        TRef<IErreur>& AErreurMere) = 0;
  virtual void VerifierSousMatiereDeSousService(TBaseXiMrv& ABase, TRef<IErreur>& AErreurMere) = 0;
  virtual void CorrigerServicePrevisionnelDureeNegative(TBaseXiMrv& ABase,
                                                        TRef<IErreur>& AErreurMere) = 0;
  virtual void VerifierTravauxAFaireHorsAnnee(TBaseXiMrv& ABase, TRef<IErreur>& AErreurMere) = 0;
  // A normal parent course holds fewer links to one of its room groups than
  // its children use at once.
  virtual bool CousPereManqueOccurrencesGroupeSalles(TBaseXiMrv& ABase, uint32_t ACours) = 0;
};

// The verifiers registered in the interface registry; null when none is.
TRef<IVerificateursDonnees> VerificateursDonnees();

}  // namespace calvane
