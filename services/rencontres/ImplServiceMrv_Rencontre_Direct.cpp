/*
 * Creates, edits, places and deletes meetings, along with their links to subjects and guardians,
 * and keeps them in line with sessions, classes and teaching teams. Changes of place or duration
 * converge on PlacerDansSession, which checks the session span, the locks and the collisions
 * before it writes. The wish methods converge on ModifierVoeu, which can unplace a meeting as a
 * result. The batch methods run their single-meeting counterpart on each number, and many
 * operations open a transaction inside another one, so EnTransaction has to accept nesting. One
 * evaluator, built on first need, is shared by the checks on guardians and unavailability, and is
 * invalidated when a place changes or a meeting is deleted.
 */
#include "services/rencontres/ImplServiceMrv_Rencontre_Direct.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "foundation/invocation/TableServiceInvocable.h"
#include "foundation/temps/CustomTime.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/eleves/TableMrv_RelationRessourceEleve.h"
#include "schooldata/equipes/Requetes_EquipePedagogique.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/rencontres/Requetes_Rencontres.h"
#include "schooldata/rencontres/TableMrv_DisponibiliteRencontre.h"
#include "schooldata/rencontres/TableMrv_RelationClasseSessionRencontre.h"
#include "schooldata/rencontres/TableMrv_RelationRencontreMatiere.h"
#include "schooldata/rencontres/TableMrv_RelationRencontreResponsable.h"
#include "schooldata/rencontres/TableMrv_SessionRencontre.h"
#include "schooldata/responsables/TableMrv_RelationEleveResponsable.h"
#include "schooldata/responsables/TableMrv_Responsable.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/interfaces/rencontres/ServiceDisponibiliteRencontre.h"
#include "services/rencontres/InternesServiceRencontre.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"
#include "shared/resultats/ExceptionsServices.h"
#include "timetable/rencontres/MrvEvalRencontre.h"

namespace calvane {

namespace {

// Stands for "no place" and also serves as an upper bound: RecalerPlaceApresModifDebutSession
// treats a place at or above it as none.
constexpr uint32_t kSansPlace = kPlaceRencontreAucune;

// A refusal on either side wins over whatever the other side wished. Otherwise one wish stronger
// than Facultatif is enough: Facultatif on both sides gives false, Facultatif on one side only
// gives true.
bool EstIndispensableSelonVoeux(const TypeRencontre& ARencontre) {
  if (ARencontre.VoeuEleve == PasRencontre || ARencontre.VoeuProfesseur == PasRencontre)
    return false;
  return !(ARencontre.VoeuEleve == Facultatif && ARencontre.VoeuProfesseur == Facultatif);
}

}  // namespace

TServiceRencontreDirect::TServiceRencontreDirect(TListeProxiesServicesInvocables& AListe,
                                                 TRuzBase& ARuzBase, TBaseXi& ABase)
    : TServiceMorvex(AListe, ARuzBase, ABase) {}

TServiceRencontreDirect::~TServiceRencontreDirect() = default;

TXiRencontre& TServiceRencontreDirect::Rencontres() const {
  return TableDeBase<TXiRencontre>(Base());
}

// Built at the first call and kept for the life of the service, so code that changes places or
// deletes meetings has to invalidate it. That code tests FEvaluateur directly rather than calling
// this, which would build an evaluator only to invalidate it.
TEvaluateurRencontre& TServiceRencontreDirect::Evaluateur() {
  // The cast is to a reference, so a base that is not a TBaseXiMrv raises std::bad_cast here
  // instead of giving a null evaluator.
  if (!FEvaluateur)
    FEvaluateur = std::make_unique<TEvaluateurRencontre>(dynamic_cast<TBaseXiMrv&>(Base()));
  return *FEvaluateur;
}

// The record is stored as the caller filled it: unlike Creer, no default duration is taken from
// the session.
void TServiceRencontreDirect::CreerSurModele(TypeRencontre& ARencontre, uint32_t& ANumeroCree) {
  ANumeroCree = Rencontres().Creer(ARencontre);
}

// Starts from the table's blank record and takes the duration from the session's default. No
// subject or guardian link is created here; the caller adds those it needs.
void TServiceRencontreDirect::Creer(uint32_t ANumeroSessionRencontre, uint32_t ANumeroEleve,
                                    uint32_t ANumeroProfesseur, uint32_t& ANumeroCree) {
  TypeSessionRencontre session;
  TableDeBase<TXiSessionRencontre>(Base()).LireArticle(ANumeroSessionRencontre, session);
  TypeRencontre rencontre = Rencontres().NouvelArticle();
  rencontre.NumeroSessionRencontre = ANumeroSessionRencontre;
  rencontre.NumeroEleve = ANumeroEleve;
  rencontre.NumeroProfesseur = ANumeroProfesseur;
  rencontre.Duree = session.DureeRencontreParDefaut;
  ANumeroCree = Rencontres().Creer(rencontre);
}

// The copy keeps the pupil, teacher, session, duration, wishes and validations of the source, and
// gets its own subject links. Guardian links are not copied: SeparerResponsablesDElevePourSession
// relies on this to give the copy a single guardian.
void TServiceRencontreDirect::Dupliquer(uint32_t ANumeroRencontreSrc, uint32_t& ANumeroCree) {
  TypeRencontre copie;
  Rencontres().LireArticle(ANumeroRencontreSrc, copie);
  EnTransaction([&]() -> TRef<IResultat> {
    copie.Ident = 0;
    // The copy starts unplaced, whatever the state of the source; keeping the place would put two
    // meetings of the same teacher and pupil on one slot.
    copie.Place = kSansPlace;
    copie.Etat = APoser;
    ANumeroCree = Rencontres().Creer(copie);
    auto& matieres = TableDeBase<TXiRelationRencontreMatiere>(Base());
    for (uint32_t lien : matieres.NumerosDeRencontre(ANumeroRencontreSrc)) {
      // Taken by value, since the record is changed and then stored as a new link; the source's
      // own link must stay as it is.
      TypeRelationRencontreMatiere relation = matieres.Donnees(lien);
      relation.Ident = 0;
      relation.NumeroRencontre = ANumeroCree;
      matieres.Creer(relation);
    }
    return {};
  });
}

// Replaces every subject link of the meeting by a single one, or by none when the subject is 0. A
// subject chosen by the user is held in those links, so it is lost as well.
void TServiceRencontreDirect::ModifierMatiere(uint32_t ANumeroRencontre, uint32_t ANumeroMatiere) {
  Rencontres().VerifierArticleExiste(ANumeroRencontre, false);
  TableDeBase<TXiMatiere>(Base()).VerifierArticleExiste(ANumeroMatiere, true);
  EnTransaction([&]() -> TRef<IResultat> {
    auto& matieres = TableDeBase<TXiRelationRencontreMatiere>(Base());
    for (uint32_t lien : matieres.NumerosDeRencontre(ANumeroRencontre)) matieres.Supprimer(lien);
    if (ANumeroMatiere != 0) matieres.Creer({0, ANumeroRencontre, ANumeroMatiere, 0});
    return {};
  });
}

TRef<IResultat> TServiceRencontreDirect::ModifierMatiereTableau(
    const std::vector<uint32_t>& ATableauRencontres, uint32_t ANumeroMatiere,
    TypeOptionOperationTableau AOption) {
  // The option governs both the surrounding transaction and the handling of errors by
  // ModifierTableauService. Each meeting goes through ModifierMatiere, so the batch applies the
  // same checks as a single change.
  return EnTransactionSiAnnulation(*this, AOption, [&] {
    return ModifierTableauService(
        ATableauRencontres, AOption, Rencontres(),
        [&](uint32_t ARencontre) { ModifierMatiere(ARencontre, ANumeroMatiere); });
  });
}

// Only a meeting in state Pose becomes Impose; missing numbers and other states are passed over
// silently. The place does not change, so the state is written directly, with no search for
// collisions.
void TServiceRencontreDirect::Verrouiller(const std::vector<uint32_t>& ARencontres) {
  for (uint32_t numero : ARencontres) {
    if (!Rencontres().ArticleExiste(numero) || Rencontres().Donnees(numero).Etat != Pose) continue;
    ModifierChampService(*this, Rencontres(), numero,
                         [](TypeRencontre& ARencontre) { ARencontre.Etat = Impose; });
  }
}

// The reverse of Verrouiller: only Impose goes back to Pose. An unplaced meeting is therefore
// never turned into a placed one by this route.
void TServiceRencontreDirect::Deverrouiller(const std::vector<uint32_t>& ARencontres) {
  for (uint32_t numero : ARencontres) {
    if (!Rencontres().ArticleExiste(numero) || Rencontres().Donnees(numero).Etat != Impose)
      continue;
    ModifierChampService(*this, Rencontres(), numero,
                         [](TypeRencontre& ARencontre) { ARencontre.Etat = Pose; });
  }
}

// Gives each meeting a new duration at its present place, through Placer with no option. Refused
// are a meeting that would run past the session, a locked one whose duration really changes, and
// one whose collisions cannot be cleared. Missing numbers are skipped and not reported as refused.
void TServiceRencontreDirect::ModifierDurees(const std::vector<uint32_t>& ARencontres,
                                             uint32_t ADuree, std::vector<uint32_t>& ARefusees) {
  // Zero has to be stopped here, because Placer reads a duration of 0 as "keep the present one"
  // and would report success without changing anything.
  if (ADuree == 0) throw EArgumentInvalide("durée nulle");
  ARefusees.clear();
  for (uint32_t numero : ARencontres) {
    if (!Rencontres().ArticleExiste(numero)) continue;
    // Read at its own turn, because placing an earlier meeting of the list may have unplaced this
    // one. It is a copy, since Placer rewrites the row.
    const TypeRencontre rencontre = Rencontres().Donnees(numero);
    if (!Placer(numero, rencontre.Etat, rencontre.Place, ADuree, {})) ARefusees.push_back(numero);
  }
}

// The ordinary entry, which checks against the session as it is stored. Only
// RecalerPlaceApresModifDebutSession passes a shift other than 0.
bool TServiceRencontreDirect::Placer(uint32_t ANumeroRencontre, TypeEtatCours AEtat,
                                     uint32_t APlace, uint32_t ADuree,
                                     const TypeOptionsPoseRencontre& AOptions) {
  return PlacerDansSession(ANumeroRencontre, AEtat, APlace, ADuree, AOptions, 0);
}

// Returns false, with the meeting's own row untouched, when the move is refused. The order
// matters: span of the session, consistency of state and place, locks, then FairePlace, which
// already unplaces other meetings and so comes after the checks that can refuse without side
// effects. ADecalageSession moves the span checked, for a session whose new start is not stored
// yet.
bool TServiceRencontreDirect::PlacerDansSession(uint32_t ANumeroRencontre, TypeEtatCours AEtat,
                                                uint32_t APlace, uint32_t ADuree,
                                                const TypeOptionsPoseRencontre& AOptions,
                                                int64_t ADecalageSession) {
  TypeRencontre rencontre;
  Rencontres().LireArticle(ANumeroRencontre, rencontre);
  // From here on the code uses this value and not ADuree, so that 0 keeps the stored duration in
  // the comparisons, the checks and the write.
  const uint32_t duree = ADuree == 0 ? rencontre.Duree : ADuree;
  // Asking for what is already stored succeeds before any check, so a locked meeting, or one now
  // outside its session, is not refused when nothing changes.
  if (rencontre.Etat == AEtat && rencontre.Place == APlace && rencontre.Duree == duree) return true;
  // A meeting going to no place has no span to respect, which is what lets Deplacer unplace one
  // that lies outside its session.
  if (APlace != kSansPlace) {
    const TypeSessionRencontre& session =
        TableDeBase<TXiSessionRencontre>(Base()).Donnees(rencontre.NumeroSessionRencontre);
    // Signed 64-bit arithmetic, since the shift may be negative and the sums could overflow 32
    // bits.
    const int64_t debut = int64_t{session.DebutSession} + ADecalageSession;
    // The end may touch the end of the session but not pass it. With a start of 20, a session
    // duration of 30 and no shift, a meeting of 5 fits at 45 (50 <= 50) and is refused at 46. With
    // a shift of 4 the span becomes 24 to 54, and 46 is accepted.
    if (APlace < debut || int64_t{APlace} + duree > debut + session.Duree) return false;
  }
  const bool placee = EstEtatPlace(rencontre.Etat);
  const bool aPlacer = EstEtatPlace(AEtat);
  // An unplaced state goes only with no place. A meeting that is unplaced and yet carries a place
  // is refused too, even when the request would clear that place.
  if (!aPlacer && (APlace != kSansPlace || (!placee && rencontre.Place != kSansPlace)))
    return false;
  // Done before the collision search and the write, and only if an evaluator has been built; one
  // built later starts from the rows as they then are.
  if ((placee != aPlacer || rencontre.Place != APlace) && FEvaluateur)
    FEvaluateur->InvaliderSaufCours(ANumeroRencontre);
  // Room is made only when the slot really changes. Going from Pose to Impose at the same place
  // and duration skips this and just writes the state.
  if (aPlacer && (APlace != rencontre.Place || duree != rencontre.Duree || !placee)) {
    // Two distinct permissions: cRencontreDeplacerVerrous lets this locked meeting itself move or
    // change duration, while cRencontreDeposerVerrous, passed on to FairePlace, lets the locked
    // meetings in its way be unplaced.
    if (rencontre.Etat == Impose && !AOptions.Contient(cRencontreDeplacerVerrous)) return false;
    if (!FairePlace(ANumeroRencontre, APlace, duree, AOptions.Contient(cRencontreDeposerVerrous)))
      return false;
  } else if (!aPlacer && placee) {
    // Unplacing a locked meeting needs cRencontreDeposerVerrous; the right to move locks is not
    // enough.
    if (rencontre.Etat == Impose && !AOptions.Contient(cRencontreDeposerVerrous)) return false;
  }
  rencontre.Place = APlace;
  rencontre.Duree = duree;
  rencontre.Etat = AEtat;
  Rencontres().Modifier(ANumeroRencontre, rencontre);
  return true;
}

// Clears the slot for a meeting but does not place it: PlacerDansSession writes the place
// afterwards. Unplacing goes back through Placer, in the branch that never calls FairePlace, so
// the recursion stops at one level.
bool TServiceRencontreDirect::FairePlace(uint32_t ANumeroRencontre, uint32_t APlace,
                                         uint32_t ADuree, bool AForcerVerrous) {
  TypeEnsembleCardinal genants;
  // Checked over the span the meeting is about to take: a longer meeting must not overlap the
  // next one of its teacher or guardians.
  if (!TEvaluateurRencontre::RencontresEnCollision(dynamic_cast<TBaseXiMrv&>(Base()),
                                                   ANumeroRencontre, APlace, genants,
                                                   AForcerVerrous, ADuree))
    return false;
  // The right to override locks is handed down to the meetings being unplaced; without it Placer
  // would refuse to unplace a locked one.
  const TypeOptionsPoseRencontre options = AForcerVerrous
                                               ? TypeOptionsPoseRencontre{cRencontreDeposerVerrous}
                                               : TypeOptionsPoseRencontre();
  for (uint32_t genant : genants) Placer(genant, APoser, kSansPlace, ADuree, options);
  return true;
}

// Despite its name, it sends the meeting back to APoser with no place. The duration 0 keeps the
// stored one, and the option makes it work on locked meetings too. On a meeting already in APoser
// with no place, Placer returns at once and nothing is written.
void TServiceRencontreDirect::Deplacer(uint32_t ANumeroRencontre) {
  Placer(ANumeroRencontre, APoser, kSansPlace, 0, {cRencontreDeposerVerrous});
}

// Expects the new wish to be stored already, since it works from the two wishes in the row. It
// recomputes EstIndispensable, then unplaces a placed meeting that is no longer indispensable,
// locked or not. Two wishes at Facultatif are enough for that: the meeting loses its place though
// nobody refused it.
void TServiceRencontreDirect::SuiteVoeu(uint32_t ANumeroRencontre) {
  const TypeRencontre& rencontre = Rencontres().Donnees(ANumeroRencontre);
  const bool indispensable = EstIndispensableSelonVoeux(rencontre);
  ModifierEstIndispensable(ANumeroRencontre, indispensable);
  // The state is read again from the table, since the row has been written since the first read.
  if (!indispensable && EstEtatPlace(Rencontres().Donnees(ANumeroRencontre).Etat))
    Deplacer(ANumeroRencontre);
}

// The single path for all wish changes; AProfesseur picks the side whose wish and validation are
// touched. AValidation does not validate: it withdraws that side's validation if it was given,
// since it applied to the former wish. The other side's validation stays.
void TServiceRencontreDirect::ModifierVoeu(uint32_t ANumeroRencontre, TypeVoeuRencontre AVoeu,
                                           bool AProfesseur, bool AValidation) {
  Rencontres().VerifierArticleExiste(ANumeroRencontre, false);
  EnTransaction([&]() -> TRef<IResultat> {
    ModifierChampService(*this, Rencontres(), ANumeroRencontre, [&](TypeRencontre& ARencontre) {
      (AProfesseur ? ARencontre.VoeuProfesseur : ARencontre.VoeuEleve) = AVoeu;
    });
    // Has to follow the write above, because it reads both wishes from the table.
    SuiteVoeu(ANumeroRencontre);
    if (AValidation) {
      const TypeRencontre& rencontre = Rencontres().Donnees(ANumeroRencontre);
      if (AProfesseur ? rencontre.ValidationVoeuProf : rencontre.ValidationVoeuEleve)
        ModifierValidation(ANumeroRencontre, false, AProfesseur);
    }
    return {};
  });
}

// Same effect as ModifierVoeu with AValidation at true, for each meeting whose wish really
// changes.
TRef<IResultat> TServiceRencontreDirect::ModifierVoeuTableau(
    const std::vector<uint32_t>& ATableauRencontres, TypeVoeuRencontre AVoeu, bool AProfesseur,
    TypeOptionOperationTableau AOption) {
  if (ATableauRencontres.empty()) return {};
  return EnTransactionSiAnnulation(*this, AOption, [&] {
    return ModifierTableauService(
        ATableauRencontres, AOption, Rencontres(), [&](uint32_t ARencontre) {
          // A missing number is not skipped here: it goes on to ModifierVoeu, whose existence
          // check deals with it like any other error of the batch.
          if (Rencontres().ArticleExiste(ARencontre)) {
            const TypeRencontre& rencontre = Rencontres().Donnees(ARencontre);
            // An unchanged wish is left alone, so that sending the same value again does not
            // withdraw a validation already given or unplace the meeting.
            if ((AProfesseur ? rencontre.VoeuProfesseur : rencontre.VoeuEleve) == AVoeu) return;
          }
          ModifierVoeu(ARencontre, AVoeu, AProfesseur, true);
        });
  });
}

void TServiceRencontreDirect::ModifierVoeuEleveEtValidation(uint32_t ANumeroRencontre,
                                                            TypeVoeuRencontre AVoeuEleve) {
  ModifierVoeu(ANumeroRencontre, AVoeuEleve, false, true);
}

void TServiceRencontreDirect::ModifierVoeuEleve(uint32_t ANumeroRencontre,
                                                TypeVoeuRencontre AVoeuEleve) {
  ModifierVoeu(ANumeroRencontre, AVoeuEleve, false, false);
}

TRef<IResultat> TServiceRencontreDirect::ModifierVoeuEleveEtValidationTableau(
    const std::vector<uint32_t>& ATableauRencontres, TypeVoeuRencontre AVoeuEleve,
    uint32_t /*ANumeroSessionRencontre*/, TypeOptionOperationTableau AOption) {
  return ModifierVoeuTableau(ATableauRencontres, AVoeuEleve, false, AOption);
}

void TServiceRencontreDirect::ModifierVoeuProfesseurEtValidation(
    uint32_t ANumeroRencontre, TypeVoeuRencontre AVoeuProfesseur) {
  ModifierVoeu(ANumeroRencontre, AVoeuProfesseur, true, true);
}

void TServiceRencontreDirect::ModifierVoeuProfesseur(uint32_t ANumeroRencontre,
                                                     TypeVoeuRencontre AVoeuProfesseur) {
  ModifierVoeu(ANumeroRencontre, AVoeuProfesseur, true, false);
}

TRef<IResultat> TServiceRencontreDirect::ModifierVoeuProfesseurEtValidationTableau(
    const std::vector<uint32_t>& ATableauRencontres, TypeVoeuRencontre AVoeuProfesseur,
    uint32_t /*ANumeroSessionRencontre*/, TypeOptionOperationTableau AOption) {
  return ModifierVoeuTableau(ATableauRencontres, AVoeuProfesseur, true, AOption);
}

// A missing meeting is ignored silently, unlike in ModifierVoeu. Only the flag of the chosen side
// is written; neither the wish nor the place changes.
void TServiceRencontreDirect::ModifierValidation(uint32_t ANumeroRencontre, bool AEstDefinitif,
                                                 bool AProfesseur) {
  if (!Rencontres().ArticleExiste(ANumeroRencontre)) return;
  ModifierChampService(*this, Rencontres(), ANumeroRencontre, [&](TypeRencontre& ARencontre) {
    (AProfesseur ? ARencontre.ValidationVoeuProf : ARencontre.ValidationVoeuEleve) = AEstDefinitif;
  });
}

void TServiceRencontreDirect::ModifierValidationVoeuEleve(uint32_t ANumeroRencontre,
                                                          bool AEstDefinitif) {
  ModifierValidation(ANumeroRencontre, AEstDefinitif, false);
}

TRef<IResultat> TServiceRencontreDirect::ModifierValidationVoeuEleveTableau(
    const std::vector<uint32_t>& ATableauRencontres, bool AEstDefinitif,
    TypeOptionOperationTableau AOption) {
  return EnTransactionSiAnnulation(*this, AOption, [&] {
    return ModifierTableauService(
        ATableauRencontres, AOption, Rencontres(),
        [&](uint32_t ARencontre) { ModifierValidation(ARencontre, AEstDefinitif, false); });
  });
}

void TServiceRencontreDirect::ModifierValidationVoeuProf(uint32_t ANumeroRencontre,
                                                         bool AEstDefinitif) {
  ModifierValidation(ANumeroRencontre, AEstDefinitif, true);
}

TRef<IResultat> TServiceRencontreDirect::ModifierValidationVoeuProfTableau(
    const std::vector<uint32_t>& ATableauRencontres, bool AEstDefinitif,
    TypeOptionOperationTableau AOption) {
  return EnTransactionSiAnnulation(*this, AOption, [&] {
    return ModifierTableauService(
        ATableauRencontres, AOption, Rencontres(),
        [&](uint32_t ARencontre) { ModifierValidation(ARencontre, AEstDefinitif, true); });
  });
}

// SuiteVoeu also writes this flag, so a value set directly lasts only until the next change of
// wish.
void TServiceRencontreDirect::ModifierEstIndispensable(uint32_t ANumeroRencontre,
                                                       bool AEstIndispensable) {
  ModifierChampService(*this, Rencontres(), ANumeroRencontre, [&](TypeRencontre& ARencontre) {
    ARencontre.EstIndispensable = AEstIndispensable;
  });
}

// The flag protects the meeting in ActualiserDeSession, which otherwise deletes meetings whose
// teacher is no longer in the pupil's team.
void TServiceRencontreDirect::ModifierCreationManuelle(uint32_t ANumeroRencontre,
                                                       bool ACreationManuelle) {
  ModifierChampService(*this, Rencontres(), ANumeroRencontre, [&](TypeRencontre& ARencontre) {
    ARencontre.CreationManuelle = ACreationManuelle;
  });
}

// Puts one user subject on all the links of the meeting, beside the subject each link already has.
// The empty subject and 0 both mean "no choice" and remove the user's choice.
void TServiceRencontreDirect::ModifierMatiereUtilisateur(uint32_t ANumeroRencontre,
                                                         uint32_t ANumeroMatiereUtilisateur) {
  Rencontres().VerifierArticleExiste(ANumeroRencontre, false);
  const uint32_t vide = TableDeBase<TXiMatiere>(Base()).MatiereVide();
  const uint32_t choisie = ANumeroMatiereUtilisateur == vide ? 0 : ANumeroMatiereUtilisateur;
  EnTransaction([&]() -> TRef<IResultat> {
    auto& matieres = TableDeBase<TXiRelationRencontreMatiere>(Base());
    // A meeting with no link gets one without a subject of its own, so that the loop below has a
    // row in which to store the choice.
    if (choisie != 0 && matieres.NumerosDeRencontre(ANumeroRencontre).empty())
      matieres.Creer({0, ANumeroRencontre, 0, 0});
    for (uint32_t lien : matieres.NumerosDeRencontre(ANumeroRencontre)) {
      TypeRelationRencontreMatiere relation = matieres.Donnees(lien);
      relation.NumeroMatiereUtilisateur = choisie;
      matieres.Modifier(lien, relation);
    }
    // With the choice removed, a link without a subject of its own carries nothing any more and
    // goes. Links with their own subject stay, and that subject counts again.
    if (choisie == 0)
      for (uint32_t lien : matieres.NumerosDeRencontre(ANumeroRencontre)) {
        const TypeRelationRencontreMatiere& relation = matieres.Donnees(lien);
        if (relation.NumeroMatiere == 0 &&
            (relation.NumeroMatiereUtilisateur == 0 || relation.NumeroMatiereUtilisateur == vide))
          matieres.Supprimer(lien);
      }
    return {};
  });
}

TRef<IResultat> TServiceRencontreDirect::ModifierMatiereUtilisateurTableau(
    const std::vector<uint32_t>& ATableauRencontres, uint32_t ANumeroMatiereUtilisateur,
    TypeOptionOperationTableau AOption) {
  return EnTransactionSiAnnulation(*this, AOption, [&] {
    return ModifierTableauService(
        ATableauRencontres, AOption, Rencontres(), [&](uint32_t ARencontre) {
          ModifierMatiereUtilisateur(ARencontre, ANumeroMatiereUtilisateur);
        });
  });
}

// Spreads a set of chosen subjects over the meeting's links, one per link, without ever losing the
// links' own subjects. If the result equals those own subjects, the user choice is simply cleared.
void TServiceRencontreDirect::ModifierMatieresUtilisateur(
    uint32_t ANumeroRencontre, const std::vector<uint32_t>& AMatieresUtilisateurs,
    const std::vector<uint32_t>& AMatieresUtilisateursAConserver) {
  VerifierArticleModifiable(*this, Rencontres(), ANumeroRencontre);
  const uint32_t vide = TableDeBase<TXiMatiere>(Base()).MatiereVide();
  auto& matieres = TableDeBase<TXiRelationRencontreMatiere>(Base());
  // A set removes duplicates and fixes the order, by ascending number, in which subjects are
  // handed to the links further down.
  std::set<uint32_t> choisies(AMatieresUtilisateurs.begin(), AMatieresUtilisateurs.end());
  // The empty subject alone means "clear the choice"; next to real subjects it has no meaning and
  // is dropped.
  if (choisies.count(vide) != 0) {
    if (choisies.size() <= 1) {
      ModifierMatiereUtilisateur(ANumeroRencontre, 0);
      return;
    }
    choisies.erase(vide);
  }
  const std::vector<uint32_t> liens = matieres.NumerosDeRencontre(ANumeroRencontre);
  // Of the subjects to keep, only those the meeting presently has are added. A link counts for its
  // user subject if there is one, otherwise for its own, and a link set to the empty subject
  // counts for nothing. With a link at 5, a choice of {7} and a list to keep of {5, 8}, the result
  // is {5, 7}.
  if (!AMatieresUtilisateursAConserver.empty()) {
    const std::set<uint32_t> aConserver(AMatieresUtilisateursAConserver.begin(),
                                        AMatieresUtilisateursAConserver.end());
    for (uint32_t lien : liens) {
      const TypeRelationRencontreMatiere& relation = matieres.Donnees(lien);
      const uint32_t actuelle = relation.NumeroMatiereUtilisateur != 0
                                    ? relation.NumeroMatiereUtilisateur
                                    : relation.NumeroMatiere;
      if (actuelle != vide && aConserver.count(actuelle) != 0) choisies.insert(actuelle);
    }
  }
  std::set<uint32_t> propres;
  for (uint32_t lien : liens)
    if (const uint32_t matiere = matieres.Donnees(lien).NumeroMatiere) propres.insert(matiere);
  // The choice matches what the links hold by themselves, so no user subject is needed. This also
  // covers an empty choice on a meeting whose links have no subject of their own.
  if (propres == choisies) {
    ModifierMatiereUtilisateur(ANumeroRencontre, 0);
    return;
  }
  EnTransaction([&]() -> TRef<IResultat> {
    std::vector<uint32_t> ordre = liens;
    // One link per chosen subject is needed, so the missing ones are created without a subject of
    // their own, which lets a later, smaller choice delete them.
    for (size_t n = ordre.size(); n < choisies.size(); ++n)
      ordre.push_back(matieres.Creer({0, ANumeroRencontre, 0, 0}));
    // Only links without a subject of their own are deleted, and no more than the surplus. If all
    // have one, the surplus links stay and are neutralised by the loop below.
    size_t surplus = ordre.size() > choisies.size() ? ordre.size() - choisies.size() : 0;
    for (auto lien = ordre.begin(); lien != ordre.end() && surplus != 0;) {
      if (matieres.Donnees(*lien).NumeroMatiere != 0) {
        ++lien;
        continue;
      }
      matieres.Supprimer(*lien);
      lien = ordre.erase(lien);
      --surplus;
    }
    auto matiere = choisies.begin();
    for (uint32_t lien : ordre) {
      TypeRelationRencontreMatiere relation = matieres.Donnees(lien);
      // Links left over once the subjects run out get the empty subject, which hides their own; 0
      // would let it show again. With two links of own subjects 5 and 7 and a choice of {7}, the
      // first in order gets 7 and the second the empty subject.
      relation.NumeroMatiereUtilisateur = matiere != choisies.end() ? *matiere++ : vide;
      matieres.Modifier(lien, relation);
    }
    return {};
  });
}

TRef<IResultat> TServiceRencontreDirect::ModifierMatieresUtilisateurTableau(
    const std::vector<uint32_t>& ATableauRencontres,
    const std::vector<uint32_t>& AMatieresUtilisateur,
    const std::vector<uint32_t>& AMatieresUtilisateursAConserver,
    TypeOptionOperationTableau AOption) {
  return EnTransactionSiAnnulation(*this, AOption, [&] {
    return ModifierTableauService(ATableauRencontres, AOption, Rencontres(),
                                  [&](uint32_t ARencontre) {
                                    ModifierMatieresUtilisateur(ARencontre, AMatieresUtilisateur,
                                                                AMatieresUtilisateursAConserver);
                                  });
  });
}

// Moves a pupil's coming meetings from one guardian to another, in one transaction. Past meetings,
// and those the former guardian does not attend, are left as they are.
void TServiceRencontreDirect::RemplacerResponsableAVenirDEleve(uint32_t ANumeroEleve,
                                                               uint32_t ANumeroAncienResponsable,
                                                               uint32_t ANumeroNouveauResponsable) {
  TableDeBase<TXiEleve>(Base()).VerifierArticleExiste(ANumeroEleve, false);
  auto& responsables = TableDeBase<TXiResponsable>(Base());
  responsables.VerifierArticleExiste(ANumeroAncienResponsable, false);
  responsables.VerifierArticleExiste(ANumeroNouveauResponsable, false);
  // Floored to drop the time of day, and compared strictly below: with a present time of 45000.6
  // the limit is 45000, so a meeting on day 45000 is left alone and one on day 45001 is handled.
  // FMaintenant, when set, replaces the system clock.
  const TDateTime aujourdhui =
      std::floor(FMaintenant ? FMaintenant() : TUtilitaireDateTime::Maintenant());
  auto& liens = TableDeBase<TXiRelationRencontreResponsable>(Base());
  EnTransaction([&]() -> TRef<IResultat> {
    for (uint32_t rencontre : Rencontres().RencontresDEleve(ANumeroEleve)) {
      if (!(Rencontres().JourDeRencontre(rencontre) > aujourdhui)) continue;
      const uint32_t lien =
          liens.RelationDeRencontreEtResponsable(rencontre, ANumeroAncienResponsable);
      if (lien == 0) continue;
      ModifierChampService(*this, liens, lien, [&](TypeRelationRencontreResponsable& ALien) {
        ALien.NumeroResponsable = ANumeroNouveauResponsable;
      });
      // Checked once the link names the new guardian. If the present place does not suit that
      // guardian, the meeting stays but goes back to be placed, even if it was locked.
      if (Evaluateur().PlaceRencontreImpossiblePourResponsable(rencontre,
                                                               ANumeroNouveauResponsable))
        Deplacer(rencontre);
    }
    return {};
  });
}

void TServiceRencontreDirect::MAJDElevePourSession(uint32_t ANumeroEleve, uint32_t ANumeroSession,
                                                   uint32_t AChoixResponsable) {
  TableDeBase<TXiEleve>(Base()).VerifierArticleExiste(ANumeroEleve, false);
  EnTransaction([&]() -> TRef<IResultat> {
    TInternesServiceRencontre::CompleterRencontresDeElevePourSession(
        *this, ANumeroSession, ANumeroEleve, AChoixResponsable);
    return {};
  });
}

// The stored link between class and session decides the direction: present, the class's meetings
// are completed; absent, they are removed. The caller must therefore update that link first.
void TServiceRencontreDirect::ActualiserDeClassePourSession(uint32_t ANumeroClasse,
                                                            uint32_t ANumeroSession) {
  TableDeBase<TXiClasse>(Base()).VerifierArticleExiste(ANumeroClasse, false);
  TableDeBase<TXiSessionRencontre>(Base()).VerifierArticleExiste(ANumeroSession, false);
  const bool dansSession = TableDeBase<TXiRelationClasseSessionRencontre>(Base()).ClasseDansSession(
      ANumeroClasse, ANumeroSession);
  EnTransaction([&]() -> TRef<IResultat> {
    if (dansSession)
      TInternesServiceRencontre::CompleterRencontresDeClassePourSession(*this, ANumeroSession,
                                                                        ANumeroClasse);
    else
      RetirerClasseDeSession(ANumeroClasse, ANumeroSession);
    return {};
  });
}

// Undoes what a class brought to a session: the availability of its pupils' guardians, then the
// pupils' meetings. It opens no transaction of its own and relies on the one of
// ActualiserDeClassePourSession to cover all the pupils.
void TServiceRencontreDirect::RetirerClasseDeSession(uint32_t ANumeroClasse,
                                                     uint32_t ANumeroSession) {
  // Tested before anything is deleted, since without these queries there is no telling which
  // guardians are still expected for another child.
  auto* requetes = dynamic_cast<TBaseXiMrv&>(Base()).Requetes<TRequetesRencontres>();
  if (requetes == nullptr)
    throw EOperationNonApplicable("Opération non applicable : requêtes des rencontres absentes");
  auto& legaux = TableDeBase<TXiRelationEleveResponsable>(Base());
  auto& disponibilites = TableDeBase<TXiDisponibiliteRencontre>(Base());
  const TRef<IServiceDisponibiliteRencontre> serviceDisponibilites =
      ServiceDe<IServiceDisponibiliteRencontre>(*this);
  const TypeEnsembleCardinal eleves =
      TableDeBase<TXiRelationRessourceEleve>(Base()).ElevesDeRessourceToutesDates(
          ANumeroClasse, TypeGenreRessource::Classe);
  for (uint32_t eleve : eleves) {
    // Gathered per pupil and deleted before moving on to the next one, meetings included, so the
    // question about other children is asked each time on an up-to-date base.
    std::vector<uint32_t> aSupprimer;
    for (uint32_t responsable :
         {legaux.ResponsableLegal1(eleve), legaux.ResponsableLegal2(eleve)}) {
      // A guardian still expected for another of his children keeps his hours.
      if (responsable == 0 ||
          requetes->AUnAutreEnfantEnRencontre(responsable, eleve, ANumeroSession))
        continue;
      for (uint32_t ligne : disponibilites.DisponibilitesDeResponsable(responsable))
        if (disponibilites.Donnees(ligne).NumeroSessionRencontre == ANumeroSession)
          aSupprimer.push_back(ligne);
    }
    serviceDisponibilites->SupprimerTableau(aSupprimer, OOT_AnnulerSiErreur);
    SupprimerTableau(Rencontres().RencontresDEleveDansSession(eleve, ANumeroSession),
                     OOT_AnnulerSiErreur);
  }
}

// Turns joint meetings into one per guardian. If meeting 12 joins guardians A and B, 12 keeps its
// place with A alone, and an unplaced copy with the same subjects is linked to B. Nothing happens
// unless the pupil has two legal guardians and at least one meeting of the session has several.
void TServiceRencontreDirect::SeparerResponsablesDElevePourSession(uint32_t ANumeroEleve,
                                                                   uint32_t ANumeroSession) {
  TableDeBase<TXiEleve>(Base()).VerifierArticleExiste(ANumeroEleve, false);
  TableDeBase<TXiSessionRencontre>(Base()).VerifierArticleExiste(ANumeroSession, false);
  auto& legaux = TableDeBase<TXiRelationEleveResponsable>(Base());
  auto& liens = TableDeBase<TXiRelationRencontreResponsable>(Base());
  const uint32_t premier = legaux.ResponsableLegal1(ANumeroEleve);
  const uint32_t second = legaux.ResponsableLegal2(ANumeroEleve);
  if (premier == 0 || second == 0) return;
  bool ensemble = false;
  for (uint32_t rencontre : Rencontres().RencontresDEleveDansSession(ANumeroEleve, ANumeroSession))
    ensemble = ensemble || liens.RelationsDeRencontre(rencontre).size() > 1;
  if (!ensemble) return;
  EnTransaction([&]() -> TRef<IResultat> {
    for (uint32_t rencontre :
         liens.RencontresDeResponsablePourEleve(premier, ANumeroEleve, ANumeroSession)) {
      // The second guardian leaves the original before the copy is made, so that the two guardians
      // end up on different meetings. The lookup gives 0 if he was not linked, and there is then
      // nothing to remove.
      if (const uint32_t lien = liens.RelationDeRencontreEtResponsable(rencontre, second))
        liens.Supprimer(lien);
      uint32_t copie = 0;
      Dupliquer(rencontre, copie);
      liens.Creer({0, copie, second});
    }
    return {};
  });
}

// The reverse of SeparerResponsablesDElevePourSession: one guardian's meetings are kept and the
// other joins them. If A has meeting 12 and B has meeting 15, then 15 is deleted and 12 is linked
// to both.
void TServiceRencontreDirect::ReunirResponsablesDElevePourSession(uint32_t ANumeroEleve,
                                                                  uint32_t ANumeroSession) {
  TableDeBase<TXiEleve>(Base()).VerifierArticleExiste(ANumeroEleve, false);
  TableDeBase<TXiSessionRencontre>(Base()).VerifierArticleExiste(ANumeroSession, false);
  auto& legaux = TableDeBase<TXiRelationEleveResponsable>(Base());
  auto& liens = TableDeBase<TXiRelationRencontreResponsable>(Base());
  uint32_t premier = legaux.ResponsableLegal1(ANumeroEleve);
  uint32_t second = legaux.ResponsableLegal2(ANumeroEleve);
  if (premier == 0 || second == 0) return;
  EnTransaction([&]() -> TRef<IResultat> {
    // The kept meetings must be those of a guardian who has some. Without this swap, a pupil met
    // only through the second guardian would lose those meetings below and have none left to join.
    if (liens.RencontresDeResponsablePourEleve(premier, ANumeroEleve, ANumeroSession).empty())
      std::swap(premier, second);
    // Done before the links are added: a meeting of the second guardian alone is deleted, while in
    // a shared one he is only detached, and the next loop links him again.
    for (uint32_t rencontre :
         liens.RencontresDeResponsablePourEleve(second, ANumeroEleve, ANumeroSession))
      SupprimerOuDetacherResponsable(rencontre, second);
    for (uint32_t rencontre :
         liens.RencontresDeResponsablePourEleve(premier, ANumeroEleve, ANumeroSession)) {
      if (!liens.EstResponsableDeRencontre(rencontre, second)) liens.Creer({0, rencontre, second});
      // The place suited the first guardian, but the second may not be free then; in that case the
      // meeting goes back to be placed.
      if (Evaluateur().PlaceRencontreImpossiblePourResponsable(rencontre, second))
        Deplacer(rencontre);
    }
    return {};
  });
}

// Brings a session up to date in two passes within one transaction: first it removes the meetings
// that no longer match the pupils' teaching teams, then it completes those of each class of the
// session.
void TServiceRencontreDirect::ActualiserDeSession(uint32_t ANumeroSession) {
  auto& sessions = TableDeBase<TXiSessionRencontre>(Base());
  sessions.VerifierArticleExiste(ANumeroSession, false);
  auto& base = dynamic_cast<TBaseXiMrv&>(Base());
  auto* equipes = base.Requetes<TRequetesEquipePedagogique>();
  auto* requetes = base.Requetes<TRequetesRencontres>();
  if (equipes == nullptr || requetes == nullptr)
    throw EOperationNonApplicable("Opération non applicable : requêtes des rencontres absentes");
  const TypeSessionRencontre session = sessions.Donnees(ANumeroSession);
  TypeEnsembleStatut statuts;
  TypeCausesAnnulationCours causes;
  TInternesServiceRencontre::DeterminerStatutsCoursEtAnnulationsPrisEnCompte(
      session.AvecCoursExceptionnels, statuts, causes);
  const TypeDomaine semaines = requetes->DomaineDeSession(ANumeroSession);
  EnTransaction([&]() -> TRef<IResultat> {
    // Meetings with a teacher who no longer teaches the pupil go, unless made by hand.
    std::set<uint32_t> eleves;
    // Pupils are taken from the meetings and not from the classes, so that a pupil whose class is
    // no longer in the session is checked too. Gathering them in a set first gives one team query
    // per pupil and keeps the deletions out of this loop.
    for (uint32_t rencontre : Rencontres().RencontresDeSession(ANumeroSession))
      eleves.insert(Rencontres().Donnees(rencontre).NumeroEleve);
    for (uint32_t eleve : eleves) {
      TListeMatiereDureeParRessource matieres;
      const TypeEnsembleCardinal professeurs =
          equipes->EquipePedagogiqueDEleve(eleve, semaines, 0, causes, statuts, &matieres,
                                           session.AvecCoursGAEV ? 0 : 1, true, false, false);
      for (uint32_t rencontre : Rencontres().RencontresDEleveDansSession(eleve, ANumeroSession)) {
        const TypeRencontre& ligne = Rencontres().Donnees(rencontre);
        if (!ligne.CreationManuelle && !professeurs.Contains(ligne.NumeroProfesseur))
          Supprimer(rencontre);
      }
    }
    // These classes come from the session's own links, so ActualiserDeClassePourSession takes its
    // completing branch for them. It runs after the removals, on meetings that are already sorted
    // out.
    for (uint32_t classe :
         TableDeBase<TXiRelationClasseSessionRencontre>(Base()).ClassesDeSession(ANumeroSession))
      ActualiserDeClassePourSession(classe, ANumeroSession);
    return {};
  });
}

// Returns a separate list of numbers, so callers can go on unplacing or moving meetings while they
// run through it.
std::vector<uint32_t> TServiceRencontreDirect::PlaceesDeSession(uint32_t ANumeroSession) {
  TableDeBase<TXiSessionRencontre>(Base()).VerifierArticleExiste(ANumeroSession, false);
  std::vector<uint32_t> placees;
  for (uint32_t numero : Rencontres().RencontresDeSession(ANumeroSession))
    if (EstEtatPlace(Rencontres().Donnees(numero).Etat)) placees.push_back(numero);
  return placees;
}

// Works from the span stored in the session, so a new start or duration must be written before the
// call. Locked meetings outside the span are unplaced as well.
void TServiceRencontreDirect::DepositionnerHorsSession(uint32_t ANumeroSession) {
  const std::vector<uint32_t> placees = PlaceesDeSession(ANumeroSession);
  const TypeSessionRencontre session =
      TableDeBase<TXiSessionRencontre>(Base()).Donnees(ANumeroSession);
  EnTransaction([&]() -> TRef<IResultat> {
    for (uint32_t numero : placees) {
      const TypeRencontre& rencontre = Rencontres().Donnees(numero);
      // Same bounds as in PlacerDansSession, summed in 64 bits so that the end cannot wrap round.
      // For a session from 20 to 50, a meeting of 5 at 45 stays, and one at 46 ends at 51 and
      // goes.
      if (rencontre.Place < session.DebutSession || uint64_t{session.DebutSession} + session.Duree <
                                                        uint64_t{rencontre.Place} + rencontre.Duree)
        Deplacer(numero);
    }
    return {};
  });
}

void TServiceRencontreDirect::DepositionnerSession(uint32_t ANumeroSession) {
  TableDeBase<TXiSessionRencontre>(Base()).VerifierArticleExiste(ANumeroSession, false);
  // Every meeting, a failed one too: the whole session is to be placed again.
  const std::vector<uint32_t> rencontres = Rencontres().RencontresDeSession(ANumeroSession);
  EnTransaction([&]() -> TRef<IResultat> {
    for (uint32_t numero : rencontres) Deplacer(numero);
    return {};
  });
}

// Shifts the placed meetings by the difference between ADebut and the start still stored, so it
// must be called before the new start is written: afterwards the shift would be 0. A meeting that
// cannot follow is unplaced, not left at its old place.
void TServiceRencontreDirect::RecalerPlaceApresModifDebutSession(uint32_t ANumeroSession,
                                                                 uint32_t ADebut) {
  std::vector<uint32_t> placees = PlaceesDeSession(ANumeroSession);
  const int64_t decalage =
      int64_t{ADebut} -
      int64_t{TableDeBase<TXiSessionRencontre>(Base()).Donnees(ANumeroSession).DebutSession};
  // Moved from the end the shift points to, so that a meeting never lands on one not yet moved.
  std::stable_sort(placees.begin(), placees.end(), [&](uint32_t AUne, uint32_t AAutre) {
    const uint32_t une = Rencontres().Donnees(AUne).Place;
    const uint32_t autre = Rencontres().Donnees(AAutre).Place;
    return decalage > 0 ? une > autre : une < autre;
  });
  // Number of places in one sequence of the grid, the unit a shifted meeting must not straddle.
  const uint32_t heure = kGrilleRencontres.PlacesParSequence;
  EnTransaction([&]() -> TRef<IResultat> {
    for (uint32_t numero : placees) {
      // Read at its turn, since moving an earlier meeting may have unplaced this one; the test
      // below then skips it.
      const TypeRencontre rencontre = Rencontres().Donnees(numero);
      if (rencontre.Place >= kSansPlace) continue;
      const auto place = static_cast<uint32_t>(std::llabs(int64_t{rencontre.Place} + decalage));
      // True when the meeting would run past the end of the sequence it starts in. With 12 places
      // per sequence, a meeting of 3 at place 10 ends at 13, past 12, and is unplaced; at place 9
      // it ends exactly at 12 and may stay.
      const bool chevauche = (place / heure + 1) * heure < uint64_t{place} + rencontre.Duree;
      if (chevauche || place >= kSansPlace ||
          Evaluateur().PresenceIndisponibiliteDure(numero, place, decalage)) {
        Deplacer(numero);
        continue;
      }
      // Within the session as it is about to start: the first or last meetings moved out of
      // its present span would otherwise stay, and the next one moved would unplace them.
      PlacerDansSession(numero, rencontre.Etat, place, rencontre.Duree,
                        {cRencontreDeposerVerrous, cRencontreDeplacerVerrous}, decalage);
    }
    return {};
  });
}

// Links to guardians and subjects go before the meeting itself, in the same transaction, so that
// none is left pointing to a deleted meeting. A new kind of link to meetings would have to be
// removed here too.
void TServiceRencontreDirect::Supprimer(uint32_t ANumeroRencontre) {
  Rencontres().VerifierArticleExiste(ANumeroRencontre, false);
  EnTransaction([&]() -> TRef<IResultat> {
    auto& responsables = TableDeBase<TXiRelationRencontreResponsable>(Base());
    for (uint32_t lien : responsables.RelationsDeRencontre(ANumeroRencontre))
      responsables.Supprimer(lien);
    auto& matieres = TableDeBase<TXiRelationRencontreMatiere>(Base());
    for (uint32_t lien : matieres.NumerosDeRencontre(ANumeroRencontre)) matieres.Supprimer(lien);
    if (FEvaluateur) FEvaluateur->InvaliderSaufCours(0);
    Rencontres().Supprimer(ANumeroRencontre);
    return {};
  });
}

// Removing a guardian must not leave a meeting with nobody to attend it: with a single guardian
// link, the whole meeting goes. With several, only the link of the given guardian is removed, and
// nothing happens if he has none.
void TServiceRencontreDirect::SupprimerOuDetacherResponsable(uint32_t ANumeroRencontre,
                                                             uint32_t ANumeroResponsable) {
  TableDeBase<TXiResponsable>(Base()).VerifierArticleExiste(ANumeroResponsable, true);
  Rencontres().VerifierArticleExiste(ANumeroRencontre, false);
  auto& responsables = TableDeBase<TXiRelationRencontreResponsable>(Base());
  EnTransaction([&]() -> TRef<IResultat> {
    if (responsables.RelationsDeRencontre(ANumeroRencontre).size() == 1) {
      Supprimer(ANumeroRencontre);
    } else if (const uint32_t lien = responsables.RelationDeRencontreEtResponsable(
                   ANumeroRencontre, ANumeroResponsable)) {
      responsables.Supprimer(lien);
    }
    return {};
  });
}

TRef<IResultat> TServiceRencontreDirect::SupprimerTableau(
    const std::vector<uint32_t>& ATableauRencontres, TypeOptionOperationTableau AOption) {
  return EnTransactionSiAnnulation(*this, AOption, [&] {
    return SupprimerTableauService(ATableauRencontres, AOption, Rencontres(),
                                   [&](uint32_t ARencontre) { Supprimer(ARencontre); });
  });
}

TRef<IResultat> TServiceRencontreDirect::SupprimerOuDetacherResponsableTableau(
    const std::vector<uint32_t>& ATableauRencontre, uint32_t ANumeroResponsable,
    TypeOptionOperationTableau AOption) {
  return EnTransactionSiAnnulation(*this, AOption, [&] {
    return SupprimerTableauService(ATableauRencontre, AOption, Rencontres(),
                                   [&](uint32_t ARencontre) {
                                     SupprimerOuDetacherResponsable(ARencontre, ANumeroResponsable);
                                   });
  });
}

// Tells the proxy which parameters are record numbers and of which table. The link is made by
// parameter name, so a new method that reuses a listed name is covered at once, while a new name
// must be added to the map or it stays undeclared.
void TServiceRencontreDirect::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceRencontreDirect>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  TBaseXi& base = Base();
  // The suffix ".Elements" marks the entries for arrays of numbers. The pointers refer to tables
  // of the base and do not own them.
  const std::map<std::string, const TXiClientServeur_*, std::less<>> tables = {
      {"ANumeroRencontre", &TableDeBase<TXiRencontre>(base)},
      {"ANumeroRencontreSrc", &TableDeBase<TXiRencontre>(base)},
      {"ANumeroCree", &TableDeBase<TXiRencontre>(base)},
      {"ATableauRencontres.Elements", &TableDeBase<TXiRencontre>(base)},
      {"ATableauRencontre.Elements", &TableDeBase<TXiRencontre>(base)},
      {"ARencontres.Elements", &TableDeBase<TXiRencontre>(base)},
      {"ARefusees.Elements", &TableDeBase<TXiRencontre>(base)},
      {"ANumeroSessionRencontre", &TableDeBase<TXiSessionRencontre>(base)},
      {"ANumeroSession", &TableDeBase<TXiSessionRencontre>(base)},
      {"ANumeroEleve", &TableDeBase<TXiEleve>(base)},
      {"ANumeroProfesseur", &TableDeBase<TXiProfesseur>(base)},
      {"ANumeroMatiere", &TableDeBase<TXiMatiere>(base)},
      {"ANumeroMatiereUtilisateur", &TableDeBase<TXiMatiere>(base)},
      {"AMatieresUtilisateurs.Elements", &TableDeBase<TXiMatiere>(base)},
      {"AMatieresUtilisateur.Elements", &TableDeBase<TXiMatiere>(base)},
      {"AMatieresUtilisateursAConserver.Elements", &TableDeBase<TXiMatiere>(base)},
      {"ANumeroResponsable", &TableDeBase<TXiResponsable>(base)},
      {"ANumeroAncienResponsable", &TableDeBase<TXiResponsable>(base)},
      {"ANumeroNouveauResponsable", &TableDeBase<TXiResponsable>(base)},
      {"ANumeroClasse", &TableDeBase<TXiClasse>(base)}};
  // Declared by hand because this parameter is a whole meeting record and not a number, so its
  // name is not in the map used by the loop below.
  DeclarerArticleService(description, "CreerSurModele", "ARencontre", RuzBase(),
                         &TableDeBase<TXiRencontre>(base));
  for (const TMethodeTable& methode : IServiceRencontreDirect::Table().Methodes)
    for (const TParametreTable& parametre : methode.Parametres) {
      // A parameter counts as an array if its description says so or if the map holds its name
      // with the suffix: "ARencontres" is found as "ARencontres.Elements", and "ANumeroEleve"
      // under its plain name. Others, such as "ADuree", match nothing and are passed over.
      const bool tableau =
          parametre.PlusieursParametres || tables.count(parametre.Nom + ".Elements") != 0;
      const auto trouve = tables.find(tableau ? parametre.Nom + ".Elements" : parametre.Nom);
      if (trouve != tables.end())
        DeclarerNumeroArticleService(description, methode.Nom, trouve->first, RuzBase(),
                                     trouve->second);
    }
}

}  // namespace calvane
