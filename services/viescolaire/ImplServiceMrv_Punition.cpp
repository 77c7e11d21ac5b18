/*
 * Keeps the punishments of the pupils, from creation to deletion, in step with the files,
 * programmations, latenesses, observations and convocations that refer to them. The grid entry
 * either reworks exclusions already found at a place, joins a new place to its neighbours, or ends
 * in CreerSurModele, which writes the row and then its file and first programmation. Single-field
 * changes go through ModifierChampService on the punishment table, while linked rows are changed
 * through their own services. Operations that touch several tables run in EnTransaction, and these
 * nest, since the grid entry calls creation, change and deletion from inside its own. Supprimer
 * clears what refers to a punishment before the row goes, so other paths call it instead of
 * deleting from the table.
 */
#include "services/viescolaire/ImplServiceMrv_Punition.h"

#include <cmath>
#include <string>

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "foundation/temps/CustomTime.h"
#include "schooldata/absences/TableMrv_Retard.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/courriers/TableMrv_LettreType.h"
#include "schooldata/courriers/TableMrv_SMSType.h"
#include "schooldata/cours/Requetes_CoursDEleve.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/grille/Requetes_Places.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/viescolaire/JourUnAnEtUnJourAvant.h"
#include "schooldata/viescolaire/Requetes_Punition.h"
#include "schooldata/viescolaire/TableMrv_ConvocationVieScolaireEvenement.h"
#include "schooldata/viescolaire/TableMrv_ElementDossier.h"
#include "schooldata/viescolaire/TableMrv_NaturePunition.h"
#include "schooldata/viescolaire/TableMrv_ObjetDossier.h"
#include "schooldata/viescolaire/TableMrv_ObservationIndividuEleve.h"
#include "schooldata/viescolaire/TableMrv_ProgrammationPunition.h"
#include "services/cours/NumeroArticleParametre.h"
#include "services/interfaces/viescolaire/ServiceConvocationVieScolaireEvenement.h"
#include "services/interfaces/viescolaire/ServiceDossier.h"
#include "services/interfaces/viescolaire/ServiceElementDossier.h"
#include "services/interfaces/viescolaire/ServiceObservationIndividuEleve.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"
#include "services/viescolaire/SuppressionEvenementVS.h"
#include "services/viescolaire/UtilitaireMrv_SaisieGrilleAbsenceEleve.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/tables/absences/ServiceRetard.h"
#include "storage/tables/viescolaire/ServiceProgrammationPunition.h"

namespace calvane {

// Fetched from the base at each call, so no pointer to the table is held by the service.
TXiPunition& TServicePunition::Punitions() const {
  return TableDeBase<TXiPunition>(Base());
}

// These queries are required here: their absence raises an exception, whereas CoursDEleve treats
// missing course queries as no course.
TRequetesPunition& TServicePunition::Requetes() const {
  TRequetesPunition* requetes = dynamic_cast<TBaseXiMrv&>(Base()).Requetes<TRequetesPunition>();
  if (!requetes) throw Exception("Requêtes absentes TRequetesPunition");
  return *requetes;
}

// Acts only on the nature that stands for exclusion from a course; other punishments come back
// unchanged. For an exclusion it overwrites the duration, subject and requesters from the pupil's
// course at PlaceDemandee, so the pupil and place must be set before the call.
void TServicePunition::RemplirSelonCours(TypePunition& APunition) const {
  // Zero is ruled out first, so that a punishment without a nature cannot match an exclusion
  // nature that would itself be zero.
  if (APunition.NumeroNaturePunition == 0 ||
      APunition.NumeroNaturePunition !=
          TableDeBase<TXiNaturePunition>(Base()).GetNatureExclusionCours())
    return;
  uint32_t matiere = 0;
  uint32_t professeur = 0;
  uint32_t cours = 0;
  // The length runs from the requested place to the end of the course, not from the course's
  // start. The three numbers stay at zero unless the query fills them.
  APunition.DureePunition = Requetes().PlacesRestantesDuCoursDEleve(
      APunition.NumeroEleve, APunition.PlaceDemandee, matiere, professeur, cours);
  // An exclusion covers at least one place, even when no course place remains.
  if (APunition.DureePunition == 0) APunition.DureePunition = 1;
  APunition.NumeroMatiere = matiere;
  APunition.NumeroProfesseurDemandeur = professeur;
  // The requester is the course's teacher, so a staff requester set earlier is cleared.
  APunition.NumeroPersonnelDemandeur = 0;
}

// Takes the punishment out of the files it is filed in. Without an element table or without any
// element it does nothing, so callers need not test first.
void TServicePunition::RetirerDesDossiers(uint32_t APunition) {
  auto* elements = TableDeBaseSiPresente<TXiElementDossier>(Base());
  if (!elements) return;
  const std::vector<uint32_t> numeros = elements->ElementsDEvenement(APunition, GE_Punition);
  if (numeros.empty()) return;
  // The files that held nothing else go with it.
  std::vector<uint32_t> dossiers;
  // Counted before the elements are removed, while the punishment's own element is still there: a
  // file with 1 element is listed for deletion, one with 3 stays with the other 2.
  for (const uint32_t dossier : elements->DossiersDEvenement(APunition, GE_Punition))
    if (elements->ElementsDeDossier(dossier).size() == 1) dossiers.push_back(dossier);
  // The elements go before their emptied files, and both deletions ask to cancel on error rather
  // than leave a partial result.
  ServiceDe<IServiceElementDossier>(*this)->SupprimerTableau(numeros, OOT_AnnulerSiErreur);
  if (!dossiers.empty())
    ServiceDe<IServiceDossier>(*this)->SupprimerTableau(dossiers, OOT_AnnulerSiErreur);
}

// Returns 0 both when the pupil has no course at the place and when the base has no such queries,
// so callers then treat the place as free of courses.
uint32_t TServicePunition::CoursDEleve(uint32_t AEleve, uint32_t APlace) const {
  auto* cours = dynamic_cast<TBaseXiMrv&>(Base()).Requetes<TRequetesCoursDEleve>();
  return cours ? cours->CoursDEleveALaPlace(AEleve, APlace) : 0;
}

// Gives the exclusion that a free place beside it may be joined to. A place where the pupil has a
// course gives 0, because an exclusion there follows its course and is not to be stretched; an
// exclusion that is found but does not cover the place gives 0 too.
uint32_t TServicePunition::ExclusionVoisine(uint32_t AEleve, uint32_t APlace) const {
  if (CoursDEleve(AEleve, APlace) != 0) return 0;
  bool couvre = false;
  const uint32_t exclusion = Requetes().ExclusionDeCoursALaPlace(AEleve, APlace, couvre);
  return couvre ? exclusion : 0;
}

// Second entry on a place that already has an exclusion. A different motif only changes the motif;
// the same motif erases, lengthens or shortens the exclusion. Pupils with no exclusion found are
// skipped, and none is created for them.
void TServicePunition::ModifierExclusionsALaPlace(const std::vector<uint32_t>& AEleves,
                                                  uint32_t APlace, uint32_t ANumeroMotif,
                                                  uint32_t ANumeroProfesseur,
                                                  bool APourTouteLExclusion) {
  for (const uint32_t eleve : AEleves) {
    bool couvre = false;
    const uint32_t exclusion = Requetes().ExclusionDeCoursALaPlace(eleve, APlace, couvre);
    if (exclusion == 0) continue;
    const TypePunition& ligne = Punitions().Donnees(exclusion);
    // Start and length are copied out because the calls below rewrite or delete the row that the
    // reference designates.
    const uint32_t debut = ligne.PlaceDemandee;
    const uint32_t duree = ligne.DureePunition;
    // The order of the cases matters: the motif is compared first, so the span is left as it is
    // when the motif changes. With the same motif, an exclusion at 10 for 4 places is deleted by
    // an entry at 10; an entry at 8 gives 8 for 6 places; one at 12 cuts it to 10 for 2 places,
    // dropping 12 and 13; one at 15 extends it to 10 for 6 places.
    if (ligne.NumeroObjetDossier != ANumeroMotif)
      ModifierObjetDossier(exclusion, ANumeroMotif, ANumeroProfesseur);
    else if (APourTouteLExclusion || APlace == debut)
      Supprimer(exclusion);
    else if (debut > APlace)
      ModifierPlaceEtDureeExclusion(exclusion, APlace, debut - APlace + duree);
    else if (APlace <= debut + duree - 1)
      ModifierPlaceEtDureeExclusion(exclusion, debut, APlace - debut);
    else
      ModifierPlaceEtDureeExclusion(exclusion, debut, APlace - debut + 1);
  }
}

// Grid entry for a group of pupils at one place. The group is first filtered by the analyser; then
// either existing exclusions are reworked for the whole group, or each pupil gets an extended
// neighbour or a new exclusion. It all runs in one transaction.
void TServicePunition::GererExclusionDeCoursPourLesEleves(
    const std::vector<uint32_t>& ATableauEleves, uint32_t APlaceDebut, uint32_t APlaceFinTheorique,
    uint32_t ANumeroMotif, uint32_t ANumeroProfesseur, bool APourTouteLExclusion, bool APublie) {
  EnTransaction([&]() -> TRef<IResultat> {
    TableDeBase<TXiProfesseur>(Base()).VerifierArticleExiste(ANumeroProfesseur, true);
    TableDeBase<TXiObjetDossier>(Base()).VerifierArticleExiste(ANumeroMotif, true);
    // An end that is zero or before the start falls back to the start, so the analyser receives an
    // ordered range. This value serves the analysis only; the duration below is worked out from
    // APlaceFinTheorique.
    const uint32_t fin = APlaceFinTheorique != 0 && APlaceFinTheorique >= APlaceDebut
                             ? APlaceFinTheorique
                             : APlaceDebut;
    auto& base = dynamic_cast<TBaseXiMrv&>(Base());
    TUtilitaireMrvSaisieGrilleAbsenceEleve analyseur(base, ATableauEleves, TR_Exclusion,
                                                     APlaceDebut, fin);
    analyseur.Analyse();
    // Refused pupils are left alone, and nothing is reported of them.
    if (!analyseur.DesElevesPeuventEtreTraites()) return {};
    const std::vector<uint32_t> eleves = analyseur.ElevesATraiter();
    // One excluded pupil is enough to turn the entry into a change for the whole group: the call
    // then returns without creating anything for the pupils who had no exclusion.
    if (Requetes().UnDesElevesExcluALaPlace(eleves, APlaceDebut, false)) {
      ModifierExclusionsALaPlace(eleves, APlaceDebut, ANumeroMotif, ANumeroProfesseur,
                                 APourTouteLExclusion);
      return {};
    }
    TRequetesPlaces* places = base.Requetes<TRequetesPlaces>();
    if (!places) throw Exception("Requêtes absentes TRequetesPlaces");
    const uint32_t parJour = places->PlacesParJour();
    auto* tousLesCours = TableDeBaseSiPresente<TXiCours>(Base());
    // A course table that is present but empty counts as no courses, and the end given by the
    // caller then keeps its effect.
    const bool avecCours = tousLesCours && tousLesCours->NombreArticles() > 0;
    uint32_t finTheorique = APlaceFinTheorique;
    for (const uint32_t eleve : eleves) {
      TableDeBase<TXiEleve>(Base()).VerifierArticleExiste(eleve, false);
      const uint32_t cours = CoursDEleve(eleve, APlaceDebut);
      // With courses, an exclusion lasts what the course lasts.
      if (finTheorique != 0 && avecCours) finTheorique = 0;
      // Joining is tried when the length comes from the caller or when the pupil has no course
      // here. A pupil with a course skips it and gets a separate exclusion, sized by that course.
      if (finTheorique != 0 || cours == 0) {
        // Looks back only within the day, or across the day's start when the place counts as
        // afternoon. With 10 places a day, place 13 looks at 12, while place 20 looks at 19 only
        // if EstApresMidi accepts it. Testing for zero first keeps APlaceDebut - 1 from wrapping
        // round.
        const bool avantCompte =
            APlaceDebut != 0 && (APlaceDebut % parJour != 0 || places->EstApresMidi(APlaceDebut));
        const uint32_t avant = avantCompte ? ExclusionVoisine(eleve, APlaceDebut - 1) : 0;
        // The next place counts only if it falls on the same day: with 10 places a day, 18 looks
        // at 19, but 19 does not look at 20, since 20 / 10 differs from 19 / 10.
        const bool apresCompte = (APlaceDebut + 1) / parJour == APlaceDebut / parJour;
        const uint32_t apres = apresCompte ? ExclusionVoisine(eleve, APlaceDebut + 1) : 0;
        uint32_t jointe = 0;
        // The new place fills the gap between two exclusions, and the earlier one absorbs the
        // later. With 10 for 2 places, an entry at 12 and 13 for 3 places, the result is 10 for 2
        // + 3 + 1 = 6 places.
        if (avant != 0 && apres != 0 && avant != apres) {
          const TypePunition premiere = Punitions().Donnees(avant);
          // Read before the later exclusion is deleted, as its length is needed for the merged
          // row.
          const uint32_t dureeSuivante = Punitions().Donnees(apres).DureePunition;
          ModifierPlaceEtDureeExclusion(avant, premiere.PlaceDemandee,
                                        premiere.DureePunition + dureeSuivante + 1);
          Supprimer(apres);
          jointe = avant;
        } else if (avant != 0) {
          const TypePunition& premiere = Punitions().Donnees(avant);
          ModifierPlaceEtDureeExclusion(avant, premiere.PlaceDemandee, premiere.DureePunition + 1);
          jointe = avant;
        } else if (apres != 0) {
          // The following exclusion moves its start back by one place and grows by one, so its
          // last place stays the same: 13 for 3 places becomes 12 for 4.
          ModifierPlaceEtDureeExclusion(apres, APlaceDebut,
                                        Punitions().Donnees(apres).DureePunition + 1);
          jointe = apres;
        }
        // A joined pupil gets no new row. The surviving exclusion takes the motif of this entry,
        // and the comparison avoids reworking its files when the motif is already the same.
        if (jointe != 0) {
          if (Punitions().Donnees(jointe).NumeroObjetDossier != ANumeroMotif)
            ModifierObjetDossier(jointe, ANumeroMotif, ANumeroProfesseur);
          continue;
        }
      }
      TypePunition punition = Punitions().NouvelArticle();
      punition.NumeroEleve = eleve;
      punition.NumeroNaturePunition =
          TableDeBase<TXiNaturePunition>(Base()).GetNatureExclusionCours();
      punition.DateDemande = places->DateDePlace(APlaceDebut);
      punition.PlaceDemandee = APlaceDebut;
      punition.NumeroObjetDossier = ANumeroMotif;
      punition.PublicationWeb = APublie;
      // The end place is not counted: from 20 to 23 gives 3. A missing end, or one not after the
      // start, gives 1, which CreerSurModele replaces by the course's length when finTheorique is
      // zero.
      punition.DureePunition =
          finTheorique != 0 && finTheorique > APlaceDebut ? finTheorique - APlaceDebut : 1;
      uint32_t cree = 0;
      CreerSurModele(punition, finTheorique == 0, ANumeroProfesseur, cree);
    }
    return {};
  });
}

// Creates a punishment from a model, then what depends on its number: the file its motif requires,
// its web publication and a first programmation. The order is fixed, since each of these refers to
// the row just created.
void TServicePunition::CreerSurModele(TypePunition& APunition, bool AAffecterDureeSelonCours,
                                      uint32_t ANumeroProfesseur, uint32_t& ANumeroCree) {
  // Reset first, so the caller reads zero if the transaction fails before the row is created.
  ANumeroCree = 0;
  EnTransaction([&]() -> TRef<IResultat> {
    Punitions().VerifierReferences(&APunition);
    // Defaults are filled in on a copy, so the caller's model keeps its own values.
    TypePunition punition = APunition;
    if (AAffecterDureeSelonCours) RemplirSelonCours(punition);
    auto& natures = TableDeBase<TXiNaturePunition>(Base());
    // The nature's letter type, and likewise its SMS type below, only fill a gap: a type chosen in
    // the model is kept.
    if (punition.NumeroLettreType == 0)
      punition.NumeroLettreType = natures.NumeroLettreType(punition.NumeroNaturePunition);
    if (punition.NumeroSMSType == 0)
      punition.NumeroSMSType = natures.NumeroSMSType(punition.NumeroNaturePunition);
    ANumeroCree = Punitions().Creer(punition);
    if (punition.NumeroObjetDossier != 0) {
      auto& objets = TableDeBase<TXiObjetDossier>(Base());
      if (objets.DossierObligatoire(punition.NumeroObjetDossier)) {
        uint32_t dossier = 0;
        ServiceDe<IServiceDossier>(*this)->CreerPourElementDeGenre(
            GE_Punition, ANumeroCree, punition.NumeroObjetDossier, ANumeroProfesseur,
            punition.NumeroPersonnelDemandeur, dossier);
      }
      // The motif can only switch publication on. A motif that is not published leaves the model's
      // own choice as it was.
      if (objets.PublicationWeb(punition.NumeroObjetDossier))
        ModifierPublicationWeb(ANumeroCree, true);
    }
    // A programmable nature starts with one programmation that carries only the punishment's
    // number on top of the new row's defaults. It goes through its own service, so that service's
    // rules apply.
    if (natures.EstProgrammable(punition.NumeroNaturePunition)) {
      TypeProgrammationPunition programmation =
          TableDeBase<TXiProgrammationPunition>(Base()).NouvelArticle();
      programmation.NumeroPunition = ANumeroCree;
      uint32_t creee = 0;
      ServiceDe<IServiceProgrammationPunition>(*this)->CreerSurModele(programmation, creee);
    }
    return {};
  });
}

void TServicePunition::Modifier(uint32_t ANumeroPunition, TypePunition& APunition) {
  ModifierArticleService(*this, Punitions(), ANumeroPunition, APunition, false);
}

// Builds a setter for one field. Verification runs before the row is touched, and Modifiable is
// handed on to ModifierChampService; the setter changes that field alone, with no effect on files
// or on values taken from the course.
#define CALVANE_PUNITION_SETTER(Nom, Type, Parametre, Champ, Modifiable, Verification) \
  void TServicePunition::Nom(uint32_t ANumeroPunition, Type Parametre) {               \
    Verification;                                                                      \
    ModifierChampService(                                                              \
        *this, Punitions(), ANumeroPunition,                                           \
        [&](TypePunition& APunition) { APunition.Champ = Parametre; }, Modifiable);    \
  }
// Builds the list form of a setter by calling the single one for each number, so both follow the
// same rules; AOption goes to ModifierTableauService for the handling of errors.
#define CALVANE_PUNITION_TABLEAU(Nom, Type, Parametre, Unitaire)                                \
  TRef<IResultat> TServicePunition::Nom(const std::vector<uint32_t>& ATableauPunitions,         \
                                        Type Parametre, TypeOptionOperationTableau AOption) {   \
    return ModifierTableauService(ATableauPunitions, AOption, Punitions(),                      \
                                  [&](uint32_t APunition) { Unitaire(APunition, Parametre); }); \
  }
// Also called by CreerSurModele and ModifierObjetDossier, which pass true when the motif is
// published.
CALVANE_PUNITION_SETTER(ModifierPublicationWeb, bool, APublicationWeb, PublicationWeb, true,
                        (void)0)
CALVANE_PUNITION_SETTER(ModifierNature, uint32_t, ANumeroNaturePunition, NumeroNaturePunition, true,
                        (void)0)
CALVANE_PUNITION_SETTER(ModifierLettreType, uint32_t, ANumeroLettreType, NumeroLettreType, true,
                        (void)0)
CALVANE_PUNITION_TABLEAU(ModifierLettreTypeTableau, uint32_t, ANumeroLettreType, ModifierLettreType)
CALVANE_PUNITION_SETTER(ModifierSMSType, uint32_t, ANumeroSMSType, NumeroSMSType, true, (void)0)
CALVANE_PUNITION_TABLEAU(ModifierSMSTypeTableau, uint32_t, ANumeroSMSType, ModifierSMSType)
CALVANE_PUNITION_SETTER(ModifierCommentaireDemande, const std::string&, ACommentaire,
                        CommentaireDemande, true, (void)0)
CALVANE_PUNITION_SETTER(ModifierCirconstance, const std::string&, ACirconstance, Circonstance, true,
                        (void)0)
CALVANE_PUNITION_SETTER(ModifierRetenueMultiple, bool, ARetenueMultiple, RetenueMultiple, true,
                        (void)0)
CALVANE_PUNITION_SETTER(ModifierEtatLettreEnvoyee, bool, ALettreEnvoyee, LettreEnvoyee, true,
                        (void)0)
CALVANE_PUNITION_TABLEAU(ModifierEtatLettreEnvoyeeDuTableau, bool, ALettreEnvoyee,
                         ModifierEtatLettreEnvoyee)
CALVANE_PUNITION_SETTER(ModifierEtatSMSEnvoye, bool, ASMSEnvoye, SMSEnvoye, true, (void)0)
CALVANE_PUNITION_TABLEAU(ModifierEtatSMSEnvoyeDuTableau, bool, ASMSEnvoye, ModifierEtatSMSEnvoye)
#undef CALVANE_PUNITION_TABLEAU
#undef CALVANE_PUNITION_SETTER

void TServicePunition::ModifierObjetDossier(uint32_t ANumeroPunition, uint32_t ANumeroObjetDossier,
                                            uint32_t ANumeroProfesseur) {
  // The motif and the files change together: a failure while handling a file must not leave the
  // new motif beside the old filing.
  EnTransaction([&]() -> TRef<IResultat> {
    auto& objets = TableDeBase<TXiObjetDossier>(Base());
    objets.VerifierArticleExiste(ANumeroObjetDossier, true);
    uint32_t ancien = 0;
    TypePunition punition;
    // The old motif is noted before it is overwritten, because it is needed below to find the
    // files opened under it. The copy of the row supplies the staff requester for a new file.
    ModifierChampService(*this, Punitions(), ANumeroPunition, [&](TypePunition& APunition) {
      ancien = APunition.NumeroObjetDossier;
      APunition.NumeroObjetDossier = ANumeroObjetDossier;
      punition = APunition;
    });
    // Zero means no motif, so it requires no file and the motif table is not asked about it.
    const bool obligatoire =
        ANumeroObjetDossier != 0 && objets.DossierObligatoire(ANumeroObjetDossier);
    auto& elements = TableDeBase<TXiElementDossier>(Base());
    const bool classee = !elements.ElementsDEvenement(ANumeroPunition, GE_Punition).empty();
    // Four cases follow. Filed and still required: the files that carried the old motif take the
    // new one, and files under other motifs are left alone. Filed but no longer required: the
    // punishment leaves its files. Not filed but required: a file is created. Neither: nothing to
    // do.
    if (classee && obligatoire) {
      const std::vector<uint32_t> suivants =
          elements.DossiersDEvenementDObjet(ANumeroPunition, GE_Punition, ancien);
      if (!suivants.empty())
        ServiceDe<IServiceDossier>(*this)->ModifierObjetDossierTableau(
            suivants, ANumeroObjetDossier, OOT_AnnulerSiErreur);
    } else if (classee) {
      RetirerDesDossiers(ANumeroPunition);
    } else if (obligatoire) {
      uint32_t dossier = 0;
      ServiceDe<IServiceDossier>(*this)->CreerPourElementDeGenre(
          GE_Punition, ANumeroPunition, ANumeroObjetDossier, ANumeroProfesseur,
          punition.NumeroPersonnelDemandeur, dossier);
    }
    // As at creation, a published motif turns publication on, and going to an unpublished one does
    // not turn it off.
    if (ANumeroObjetDossier != 0 && objets.PublicationWeb(ANumeroObjetDossier))
      ModifierPublicationWeb(ANumeroPunition, true);
    return {};
  });
}

// The place is set before RemplirSelonCours, which reads it to find the course. For an exclusion
// this also replaces duration, subject and requesters; other natures only change place.
void TServicePunition::ModifierPlaceDemandee(uint32_t ANumeroPunition, uint32_t APlace) {
  ModifierChampService(*this, Punitions(), ANumeroPunition, [&](TypePunition& APunition) {
    APunition.PlaceDemandee = APlace;
    RemplirSelonCours(APunition);
  });
}

void TServicePunition::ModifierDuree(uint32_t ANumeroPunition, uint32_t ADuree) {
  EnTransaction([&]() -> TRef<IResultat> {
    ModifierChampService(*this, Punitions(), ANumeroPunition,
                         [&](TypePunition& APunition) { APunition.DureePunition = ADuree; });
    return {};
  });
}

// Writes the span exactly as given, without RemplirSelonCours. The joins and cuts of the grid
// entry depend on this: going through ModifierPlaceDemandee would replace the computed length by
// that of the course.
void TServicePunition::ModifierPlaceEtDureeExclusion(uint32_t ANumeroPunition, uint32_t APlace,
                                                     uint32_t ADuree) {
  ModifierChampService(
      *this, Punitions(), ANumeroPunition,
      [&](TypePunition& APunition) {
        APunition.PlaceDemandee = APlace;
        APunition.DureePunition = ADuree;
      },
      true);
}

// Moves the punishment to another date while keeping its position in the day, then refills an
// exclusion from the course found at the new place.
void TServicePunition::ModifierDateDemande(uint32_t ANumeroPunition, TDateTime ADate) {
  TRequetesPlaces* places = dynamic_cast<TBaseXiMrv&>(Base()).Requetes<TRequetesPlaces>();
  if (!places) throw Exception("Requêtes absentes TRequetesPlaces");
  ModifierChampService(*this, Punitions(), ANumeroPunition, [&](TypePunition& APunition) {
    APunition.DateDemande = ADate;
    const uint32_t parJour = places->PlacesParJour();
    // With 10 places a day, place 37 is position 7; if the new date starts at place 120, the
    // punishment goes to 127. A day of zero places gives position 0 instead of a division by zero.
    const uint32_t dansJour = parJour == 0 ? 0 : APunition.PlaceDemandee % parJour;
    APunition.PlaceDemandee = dansJour + static_cast<uint32_t>(places->PremierePlaceDeDate(ADate));
    RemplirSelonCours(APunition);
  });
}

void TServicePunition::ModifierDemandeurs(uint32_t ANumeroPunition,
                                          uint32_t ANumeroPersonnelDemandeur,
                                          uint32_t ANumeroProfesseurDemandeur) {
  // Both requesters are checked before either is written. Both fields are then replaced, so a
  // caller who changes one must pass the current value of the other.
  TableDeBase<TXiPersonnel>(Base()).VerifierArticleExiste(ANumeroPersonnelDemandeur, true);
  TableDeBase<TXiProfesseur>(Base()).VerifierArticleExiste(ANumeroProfesseurDemandeur, true);
  ModifierChampService(*this, Punitions(), ANumeroPunition, [&](TypePunition& APunition) {
    APunition.NumeroPersonnelDemandeur = ANumeroPersonnelDemandeur;
    APunition.NumeroProfesseurDemandeur = ANumeroProfesseurDemandeur;
  });
}

TRef<IResultat> TServicePunition::DepersonnaliserTableau(
    const std::vector<uint32_t>& ATableauPunitions, TypeOptionOperationTableau AOption) {
  (void)AOption;
  // The whole list shares a single transaction whatever option is passed, as AOption is not used.
  // The rows remain, detached from their pupil.
  return EnTransaction([&]() -> TRef<IResultat> {
    for (const uint32_t numero : ATableauPunitions) {
      TypePunition punition;
      // The row is read in full because Modifier writes a whole article back: only the pupil's
      // number is zeroed, and the other fields return as they were read.
      Punitions().LireArticle(numero, punition);
      RetirerDesDossiers(numero);
      punition.NumeroEleve = 0;
      Modifier(numero, punition);
    }
    return {};
  });
}

// Deletes a punishment after undoing what refers to it, with the row itself last. Programmations
// and convocation links are deleted, whereas latenesses and observations survive with their
// punishment number set to 0.
void TServicePunition::Supprimer(uint32_t ANumeroPunition) {
  EnTransaction([&]() -> TRef<IResultat> {
    Punitions().VerifierArticleExiste(ANumeroPunition, false);
    const std::vector<uint32_t> programmations =
        TableDeBase<TXiProgrammationPunition>(Base()).NumerosDePunition(ANumeroPunition);
    // An empty list is not sent to the other services, here and for the links below. Every list
    // asks to cancel on error, so one refused row does not leave the punishment half detached.
    if (!programmations.empty())
      ServiceDe<IServiceProgrammationPunition>(*this)->SupprimerTableau(programmations,
                                                                        OOT_AnnulerSiErreur);
    // The latenesses that led to it lose their punishment.
    if (auto* retards = TableDeBaseSiPresente<TXiRetard>(Base()))
      if (const std::vector<uint32_t> lies = retards->RetardsDePunition(ANumeroPunition);
          !lies.empty())
        ServiceDe<IServiceRetard>(*this)->ModifierTableauPunitions(lies, 0, OOT_AnnulerSiErreur);
    // Tables fetched with TableDeBaseSiPresente are optional: when one is missing its step is
    // skipped and the deletion goes on.
    if (auto* observations = TableDeBaseSiPresente<TXiObservationIndividuEleve>(Base()))
      if (const std::vector<uint32_t> suivies =
              observations->ObservationsDePunition(ANumeroPunition);
          !suivies.empty())
        ServiceDe<IServiceObservationIndividuEleve>(*this)->ModifierTableauObsProfElevePunitions(
            suivies, 0, OOT_AnnulerSiErreur);
    // Runs while the punishment is still stored and filed, before its files and its row are
    // removed.
    AvantSuppressionEvenementVS(*this, GEVS_Punition, ANumeroPunition);
    RetirerDesDossiers(ANumeroPunition);
    if (auto* convocations = TableDeBaseSiPresente<TXiConvocationVieScolaireEvenement>(Base()))
      if (const std::vector<uint32_t> liens =
              convocations->EvenementsDEvenement(ANumeroPunition, CVS_Punition);
          !liens.empty())
        ServiceDe<IServiceConvocationVieScolaireEvenement>(*this)->SupprimerTableauEvenementVS(
            liens, OOT_AnnulerSiErreur);
    Punitions().Supprimer(ANumeroPunition);
    return {};
  });
}

// Each number goes through Supprimer, so a list deletion clears the same linked rows as a single
// one.
TRef<IResultat> TServicePunition::SupprimerTableau(const std::vector<uint32_t>& ATableauPunitions,
                                                   TypeOptionOperationTableau AOption) {
  return SupprimerTableauService(ATableauPunitions, AOption, Punitions(),
                                 [&](uint32_t APunition) { Supprimer(APunition); });
}

TRef<IResultat> TServicePunition::SupprimerToutes(TypeOptionOperationTableau AOption) {
  return SupprimerTableau(Punitions().ListeNumeros().Items(), AOption);
}

// The time of day is dropped, so the limit depends on the date alone: 45000.75 and 45000.25 both
// count as 45000. FMaintenant, when set, replaces the system clock.
void TServicePunition::SupprimerToutesLesPunitionsDePlusDUnAn() {
  const TDateTime maintenant = FMaintenant ? FMaintenant() : TUtilitaireDateTime::Maintenant();
  const std::vector<uint32_t> anciennes = Punitions().PunitionsDePlusDUnAn(std::floor(maintenant));
  // One punishment that cannot be deleted does not hold back the others, unlike the lists handled
  // inside Supprimer.
  if (!anciennes.empty()) SupprimerTableau(anciennes, OOT_ContinuerSiErreur);
}

// Describes to the generic proxy which parameters carry row numbers or whole rows, and of which
// table. A method or parameter that is renamed or added must be changed here too, as the names are
// plain strings that the compiler does not check.
void TServicePunition::DeclarerProxies() {
  // Built once, at the first call, and shared by all instances; it holds only names, while the
  // tables, which depend on the base, are supplied at each call below.
  static const std::vector<TNumeroArticleParametre> numeros = [] {
    std::vector<TNumeroArticleParametre> liste = {
        {"CreerSurModele", "ANumeroProfesseur", "Professeur"},
        {"CreerSurModele", "ANumeroCree", "Punition"},
        {"GererExclusionDeCoursPourLesEleves", "ATableauEleves.Elements", "Eleve"},
        {"GererExclusionDeCoursPourLesEleves", "ANumeroMotif", "ObjetDossier"},
        {"GererExclusionDeCoursPourLesEleves", "ANumeroProfesseur", "Professeur"},
        {"ModifierNature", "ANumeroNaturePunition", "NaturePunition"},
        {"ModifierObjetDossier", "ANumeroObjetDossier", "ObjetDossier"},
        {"ModifierObjetDossier", "ANumeroProfesseur", "Professeur"},
        {"ModifierLettreType", "ANumeroLettreType", "LettreType"},
        {"ModifierLettreTypeTableau", "ANumeroLettreType", "LettreType"},
        {"ModifierSMSType", "ANumeroSMSType", "SMSType"},
        {"ModifierSMSTypeTableau", "ANumeroSMSType", "SMSType"},
        {"ModifierDemandeurs", "ANumeroPersonnelDemandeur", "Personnel"},
        {"ModifierDemandeurs", "ANumeroProfesseurDemandeur", "Professeur"},
    };
    // These methods must all name their parameter ANumeroPunition, since the loop below declares
    // it under that one name.
    static const char* const kAvecNumero[] = {"Modifier",
                                              "ModifierPublicationWeb",
                                              "ModifierNature",
                                              "ModifierObjetDossier",
                                              "ModifierLettreType",
                                              "ModifierSMSType",
                                              "ModifierPlaceDemandee",
                                              "ModifierDuree",
                                              "ModifierPlaceEtDureeExclusion",
                                              "ModifierDateDemande",
                                              "ModifierCommentaireDemande",
                                              "ModifierCirconstance",
                                              "ModifierRetenueMultiple",
                                              "ModifierDemandeurs",
                                              "ModifierEtatLettreEnvoyee",
                                              "ModifierEtatSMSEnvoye",
                                              "Supprimer"};
    // The list methods take ATableauPunitions, and the suffix Elements designates the numbers
    // inside the array rather than the array itself.
    static const char* const kAvecTableau[] = {"ModifierLettreTypeTableau",
                                               "ModifierSMSTypeTableau",
                                               "ModifierEtatLettreEnvoyeeDuTableau",
                                               "ModifierEtatSMSEnvoyeDuTableau",
                                               "DepersonnaliserTableau",
                                               "SupprimerTableau"};
    for (const char* methode : kAvecNumero)
      liste.push_back({methode, "ANumeroPunition", "Punition"});
    for (const char* methode : kAvecTableau)
      liste.push_back({methode, "ATableauPunitions.Elements", "Punition"});
    return liste;
  }();
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServicePunition>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  // The keys must match the third column of the list above. Apart from the punishments, the tables
  // are optional and may be passed as null.
  DeclarerNumerosArticles(description, numeros, RuzBase(),
                          {{"Punition", &Punitions()},
                           {"Eleve", TableDeBaseSiPresente<TXiEleve>(Base())},
                           {"ObjetDossier", TableDeBaseSiPresente<TXiObjetDossier>(Base())},
                           {"NaturePunition", TableDeBaseSiPresente<TXiNaturePunition>(Base())},
                           {"LettreType", TableDeBaseSiPresente<TXiLettreType>(Base())},
                           {"SMSType", TableDeBaseSiPresente<TXiSMSType>(Base())},
                           {"Personnel", TableDeBaseSiPresente<TXiPersonnel>(Base())},
                           {"Professeur", TableDeBaseSiPresente<TXiProfesseur>(Base())}});
  // Here the parameter is a whole punishment rather than a number, so it is declared as an article
  // of the table.
  DeclarerArticleService(description, "CreerSurModele", "APunition", RuzBase(), &Punitions());
  DeclarerArticleService(description, "Modifier", "APunition", RuzBase(), &Punitions());
}

}  // namespace calvane
