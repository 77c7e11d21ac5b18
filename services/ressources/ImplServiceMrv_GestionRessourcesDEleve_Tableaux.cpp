// The array forms of a pupil's part and group moves, the emptying of parts, the changes from one
// part or group to another, and the shift of every membership for an example base.

#include <algorithm>
#include <cmath>

#include "foundation/base/ServiceDeBase.h"
#include "foundation/erreurs/Resultat.h"
#include "foundation/basestockee/ResultatBase.h"
#include "foundation/transactions/Transaction.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/eleves/TableMrv_RelationRessourceEleve.h"
#include "schooldata/groupes/TableMrv_RelationGroupeComposante.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/administration/OperationTableau.h"
#include "services/ressources/ImplServiceMrv_GestionRessourcesDEleve.h"
#include "services/structure/VerbesServiceMrv.h"
#include "services/substituts/VerrouFairePlace.h"
#include "storage/tables/eleves/ServiceRelationRessourceEleveMrv.h"
#include "storage/tables/eleves/ServiceSubstitut.h"

namespace calvane {

namespace {

// The numbers come out in ascending order, so the pupils are treated in the same order however
// Items() lists the set.
std::vector<uint32_t> EnVecteur(const TypeEnsembleCardinal& AEnsemble) {
  std::vector<uint32_t> numeros = AEnsemble.Items();
  std::sort(numeros.begin(), numeros.end());
  return numeros;
}

}  // namespace

// The same option goes to the transaction wrapper and to the loop, so the two must agree on what
// an error does. Each pupil goes through the single-pupil removal, which receives the whole
// domain.
TRef<IResultat> TServiceGestionRessourcesDeleve::EnleverTableauDElevesDeLaPartieSurLeDomaine(
    const std::vector<uint32_t>& ATableauEleves, uint32_t ANumeroPartie,
    const TypeDomaine& ADomaine, bool AEnleverAPartirDerniereNote, bool AForcerSuppressionNotes,
    TypeOptionOperationTableau AOption) {
  return EnTransactionSiAnnulation(*this, AOption, [&] {
    return OperationSurTableau(
        ATableauEleves, AOption, TableDeBase<TXiEleve>(Base()), [&](uint32_t AEleve) {
          EnleverLEleveDeLaPartieSurLeDomaine(AEleve, ANumeroPartie, ADomaine,
                                              AEnleverAPartirDerniereNote, AForcerSuppressionNotes);
        });
  });
}

// The elements are regrouped by pupil before anything is removed, so that the outer loop and its
// result count a pupil once. For example, (7: parts 1, 2), (9: part 3), (7: part 4) gives pupils 7
// and 9, and pupil 7 then leaves parts 1, 2 and 4 in one go.
TRef<IResultat> TServiceGestionRessourcesDeleve::EnleverLesElevesDesPartiesEntreLesDates(
    const TypePartiesDEleveDynArray& APartiesEleves, TDateTime ADateDebut, TDateTime ADateFin,
    bool AEnleverAPartirDerniereNote, bool AForcerSuppressionNotes,
    TypeOptionOperationTableau AOption) {
  std::vector<uint32_t> eleves;
  for (const TypePartiesDEleve& element : APartiesEleves)
    if (std::find(eleves.begin(), eleves.end(), element.NumeroEleve) == eleves.end())
      eleves.push_back(element.NumeroEleve);
  return EnTransactionSiAnnulation(*this, AOption, [&] {
    return OperationSurTableauAvecResultat(
        eleves, AOption, TableDeBase<TXiEleve>(Base()), [&](uint32_t AEleve) {
          // A pupil given twice leaves the parts of both elements.
          std::vector<uint32_t> parties;
          for (const TypePartiesDEleve& element : APartiesEleves)
            if (element.NumeroEleve == AEleve)
              parties.insert(parties.end(), element.ListeParties.begin(),
                             element.ListeParties.end());
          // Each pupil has an inner pass over his parts with the same option, and its result is
          // handed back to the outer pass as the outcome for that pupil.
          return EnTransactionSiAnnulation(*this, AOption, [&] {
            return OperationSurTableau(
                parties, AOption, TableDeBase<TXiPartieDeClasse>(Base()), [&](uint32_t APartie) {
                  EnleverLEleveDeLaPartieEntreLesDates(AEleve, APartie, ADateDebut, ADateFin,
                                                       AEnleverAPartirDerniereNote,
                                                       AForcerSuppressionNotes);
                });
          });
        });
  });
}

// The part is checked before the lock is taken and before any pupil is read. The lock is a local
// object, so it is held until the last pupil has been treated.
TRef<IResultat> TServiceGestionRessourcesDeleve::ViderLaPartieEntreLesDates(
    uint32_t ANumeroPartieDeClasse, TDateTime ADateDebut, TDateTime ADateFin,
    bool AForcerSuppressionNotes, TypeOptionOperationTableau AOption) {
  TableDeBase<TXiPartieDeClasse>(Base()).VerifierArticleExiste(ANumeroPartieDeClasse, false);
  const TVerrouFairePlace verrou(Base());
  // The pupils are copied into a vector first because the removals below change the very
  // memberships this list is read from. The search works on whole days, so a start of 45000.75
  // looks from 45000, while the removals receive the dates as given.
  const std::vector<uint32_t> eleves = EnVecteur(Liens().ElevesDeRessource(
      ANumeroPartieDeClasse, PartieDivision, std::floor(ADateDebut), std::floor(ADateFin)));
  return OperationSurTableau(eleves, AOption, TableDeBase<TXiEleve>(Base()), [&](uint32_t AEleve) {
    EnleverLEleveDeLaPartieEntreLesDates(AEleve, ANumeroPartieDeClasse, ADateDebut, ADateFin, false,
                                         AForcerSuppressionNotes);
  });
}

// The lock taken here spans all the parts, and ViderLaPartieEntreLesDates takes it again on the
// same base for each one, so it has to bear nesting.
TRef<IResultat> TServiceGestionRessourcesDeleve::ViderTableauPartiesEntreLesDates(
    const std::vector<uint32_t>& ATableauParties, TDateTime ADateDebut, TDateTime ADateFin,
    bool AForcerSuppressionNotes, TypeOptionOperationTableau AOption) {
  const TVerrouFairePlace verrou(Base());
  return OperationSurTableauAvecResultat(
      ATableauParties, AOption, TableDeBase<TXiPartieDeClasse>(Base()), [&](uint32_t APartie) {
        return ViderLaPartieEntreLesDates(APartie, ADateDebut, ADateFin, AForcerSuppressionNotes,
                                          AOption);
      });
}

// The domain is turned into date intervals, the pupils found in at least one of them are gathered,
// and each pupil is then removed interval by interval. With intervals 10 to 14 and 20 to 24, a
// pupil in the part only from 12 to 14 is listed once and removed for the first interval alone.
TRef<IResultat> TServiceGestionRessourcesDeleve::ViderLaPartieSurLeDomaine(
    uint32_t ANumeroPartieDeClasse, const TypeDomaine& ADomaine, bool AForcerSuppressionNotes,
    TypeOptionOperationTableau AOption) {
  TableDeBase<TXiPartieDeClasse>(Base()).VerifierArticleExiste(ANumeroPartieDeClasse, false);
  const TVerrouFairePlace verrou(Base());
  const TTableauIntervalDateTime intervalles =
      ParametresDeBase<TParametresAnnee>(Base()).IntervallesDatesDomaine(ADomaine);
  std::vector<uint32_t> eleves;
  // A pupil present in several intervals is kept once, otherwise he would be treated again for
  // each of them.
  for (const TypeIntervalDateTime& intervalle : intervalles)
    for (const uint32_t eleve : EnVecteur(Liens().ElevesDeRessource(
             ANumeroPartieDeClasse, PartieDivision, intervalle.DateDebut, intervalle.DateFin)))
      if (std::find(eleves.begin(), eleves.end(), eleve) == eleves.end()) eleves.push_back(eleve);
  // Lists that are each sorted do not stay sorted when joined: 3, 8 followed by 5 gives 3, 8, 5,
  // and this puts 5 back in its place.
  std::sort(eleves.begin(), eleves.end());
  return OperationSurTableau(eleves, AOption, TableDeBase<TXiEleve>(Base()), [&](uint32_t AEleve) {
    // The list covers all the intervals together, so a pupil may be absent from some of them;
    // those are skipped rather than passed to the removal.
    for (const TypeIntervalDateTime& intervalle : intervalles)
      if (!PeriodesDansRessource(AEleve, PartieDivision, ANumeroPartieDeClasse,
                                 intervalle.DateDebut, intervalle.DateFin)
               .empty())
        EnleverLEleveDeLaPartieEntreLesDates(AEleve, ANumeroPartieDeClasse, intervalle.DateDebut,
                                             intervalle.DateFin, false, AForcerSuppressionNotes);
  });
}

TRef<IResultat> TServiceGestionRessourcesDeleve::ViderTableauPartiesSurLeDomaine(
    const std::vector<uint32_t>& ATableauParties, const TypeDomaine& ADomaine,
    bool AForcerSuppressionNotes, TypeOptionOperationTableau AOption) {
  return EnTransactionSiAnnulation(*this, AOption, [&] {
    return OperationSurTableauAvecResultat(
        ATableauParties, AOption, TableDeBase<TXiPartieDeClasse>(Base()), [&](uint32_t APartie) {
          return ViderLaPartieSurLeDomaine(APartie, ADomaine, AForcerSuppressionNotes, AOption);
        });
  });
}

// A destination of 0 means that the pupil leaves the former part and enters no other. Everything
// runs in one transaction: the grades of the groups he loses, then the departure, then the
// arrival.
void TServiceGestionRessourcesDeleve::ChangerLEleveDePartieEntreLesDates(
    uint32_t ANumeroEleve, uint32_t ANumeroPartieAvant, uint32_t ANumeroPartieApres,
    TDateTime ADateDebut, TDateTime ADateFin, bool AForcerSuppressionNotes,
    bool ASubstitutsNonBloquants) {
  EnTransaction([&]() -> TRef<IResultat> {
    const TVerrouFairePlace verrou(Base());
    // Departure and arrival each keep their own pair of dates, because the two normalisations may
    // not be asked for under the same condition: the second depends on there being a destination.
    TDateTime a1 = ADateDebut;
    TDateTime a2 = ADateFin;
    NormaliserDatesPresence(ANumeroEleve, true, a1, a2);
    TDateTime b1 = ADateDebut;
    TDateTime b2 = ADateFin;
    NormaliserDatesPresence(ANumeroEleve, ANumeroPartieApres != 0, b1, b2);
    auto& composantes = TableDeBase<TXiRelationGroupeComposante>(Base());
    const std::vector<uint32_t> apres =
        ANumeroPartieApres != 0
            ? composantes.GroupesDeComposante(PartieDivision, ANumeroPartieApres)
            : std::vector<uint32_t>{};
    // Only the groups that contain the former part and not the new one are really left. If the
    // former part belongs to groups 4 and 6 and the new one to 6 and 9, only 4 is listed, and the
    // grades of group 6 are not touched here. Without a destination, every group of the former
    // part is listed.
    std::vector<uint32_t> quittes;
    for (const uint32_t groupe :
         composantes.GroupesDeComposante(PartieDivision, ANumeroPartieAvant))
      if (std::find(apres.begin(), apres.end(), groupe) == apres.end()) quittes.push_back(groupe);
    TraiterNotesGroupes(ANumeroEleve, quittes, b1, b2, AForcerSuppressionNotes);
    // A pupil who was not in the former part during these dates has nothing to leave, but he still
    // enters the new part below.
    if (!PeriodesDansRessource(ANumeroEleve, PartieDivision, ANumeroPartieAvant, a1, a2).empty())
      EnleverLEleveDeLaPartieEntreLesDates(ANumeroEleve, ANumeroPartieAvant, a1, a2, false,
                                           AForcerSuppressionNotes);
    if (ANumeroPartieApres != 0)
      AffecterLEleveALaPartieEntreLesDates(ANumeroEleve, ANumeroPartieApres, b1, b2, false, false,
                                           false, AForcerSuppressionNotes, ASubstitutsNonBloquants);
    return {};
  });
}

TRef<IResultat> TServiceGestionRessourcesDeleve::EnleverTableauDElevesDuGroupeSurLeDomaine(
    const std::vector<uint32_t>& ATableauEleves, uint32_t ANumeroGroupe,
    const TypeDomaine& ADomaine, bool AEnleverAPartirDerniereNote, bool AForcerSuppressionNotes,
    TypeOptionOperationTableau AOption) {
  return EnTransactionSiAnnulation(*this, AOption, [&] {
    return OperationSurTableau(
        ATableauEleves, AOption, TableDeBase<TXiEleve>(Base()), [&](uint32_t AEleve) {
          EnleverLEleveDuGroupeSurLeDomaine(AEleve, ANumeroGroupe, ADomaine,
                                            AEnleverAPartirDerniereNote, AForcerSuppressionNotes);
        });
  });
}

// The move is first made over the full dates in a transaction of its own, then judged by the days
// on which the pupil has grades or evaluations in the former group. If one of those days now falls
// outside the group and the caller asked for it, the move is undone and made again from the last
// such day; otherwise it is kept. A destination of 0 only takes the pupil out.
void TServiceGestionRessourcesDeleve::ChangerLEleveDeGroupeEntreLesDates(
    uint32_t ANumeroEleve, uint32_t ANumeroGroupeAvant, uint32_t ANumeroGroupeApres,
    TDateTime ADateDebut, TDateTime ADateFin, bool AAccepterAjoutPartielPourPresenceClasse,
    bool AAutoriserCreationParties, bool AChangerAPartirDerniereNote, bool AForcerSuppressionNotes,
    bool ASubstitutsNonBloquants) {
  EnTransaction([&]() -> TRef<IResultat> {
    const TVerrouFairePlace verrou(Base());
    TDateTime a1 = ADateDebut;
    TDateTime a2 = ADateFin;
    NormaliserDatesPresence(ANumeroEleve, true, a1, a2);
    TDateTime b1 = ADateDebut;
    TDateTime b2 = ADateFin;
    NormaliserDatesPresence(ANumeroEleve, false, b1, b2);
    auto& composantes = TableDeBase<TXiRelationGroupeComposante>(Base());
    // A pupil held by his whole class cannot leave the group without leaving the class.
    for (const uint32_t classe : ClassesEntre(ANumeroEleve, a1, a2))
      if (composantes.EstComposante(ANumeroGroupeAvant, TypeGenreRessource::Classe, classe))
        throw EResultat(TRef<IResultat>(calvane::Creer<TResultatBaseModificationImpossible>()));
    // The move stands apart, so that it can be redone from the last grade.
    TRef<ITransactionBase> deplacement;
    // The reference may still be empty after this call, which is why each later Rollback or Commit
    // tests it first.
    OuvrirTransaction(false, deplacement);
    try {
      for (const uint32_t partie : composantes.PartiesDeGroupe(ANumeroGroupeAvant))
        EnleverElevePartie(ANumeroEleve, partie, a1, a2, AChangerAPartirDerniereNote,
                           AForcerSuppressionNotes, false, {ANumeroGroupeAvant});
      if (ANumeroGroupeApres != 0)
        AffecterLEleveAuGroupeEntreLesDates(
            ANumeroEleve, ANumeroGroupeApres, b1, b2, AAccepterAjoutPartielPourPresenceClasse,
            AAutoriserCreationParties, AForcerSuppressionNotes, ASubstitutsNonBloquants);
    } catch (...) {
      // The inner move is undone before the exception goes on to the enclosing transaction.
      if (deplacement) deplacement->Rollback();
      throw;
    }
    // A grade or an evaluation left on a day the pupil is no longer in the former group.
    const std::vector<TDateTime> jours =
        JoursNotesEtEvaluationsDansGroupe(ANumeroEleve, ANumeroGroupeAvant, a1, a2);
    // The groups are read after the move, so an empty answer means that the move took the pupil
    // out of the group on that day. With no graded day the test is false, which also guarantees
    // that jours.back() below has an element to return.
    const bool horsGroupe = std::any_of(jours.begin(), jours.end(), [&](TDateTime AJour) {
      return GroupesDeLEleve(ANumeroEleve, {ANumeroGroupeAvant}, AJour, AJour).empty();
    });
    if (horsGroupe && AChangerAPartirDerniereNote) {
      if (deplacement) deplacement->Rollback();
      // The last element is taken as the latest day, so the list must be in date order. If it is
      // 17, the removal is asked from 17 with the last-grade option on, and the new group starts
      // on 18, so the arrival does not overlap the graded day.
      const TDateTime derniere = jours.back();
      EnleverLEleveDuGroupeEntreLesDates(ANumeroEleve, ANumeroGroupeAvant, derniere, a2, true,
                                         AForcerSuppressionNotes);
      if (ANumeroGroupeApres != 0)
        AffecterLEleveAuGroupeEntreLesDates(ANumeroEleve, ANumeroGroupeApres, derniere + 1, b2,
                                            AAccepterAjoutPartielPourPresenceClasse,
                                            AAutoriserCreationParties, AForcerSuppressionNotes,
                                            ASubstitutsNonBloquants);
    } else {
      // The full move stands. Grades left outside the group are then handled over the whole
      // departure period, which happens only when the caller did not ask to start from the last
      // grade.
      if (deplacement) deplacement->Commit();
      if (horsGroupe)
        TraiterNotesGroupes(ANumeroEleve, {ANumeroGroupeAvant}, a1, a2, AForcerSuppressionNotes);
    }
    // The periods are read once the move is settled, so they show the real arrival whether the
    // move was kept or redone.
    TraiterStagesApresChangement(ANumeroEleve, Groupe, ANumeroGroupeApres, {ANumeroGroupeAvant},
                                 ANumeroGroupeApres != 0
                                     ? PeriodesDansGroupe(ANumeroEleve, ANumeroGroupeApres, b1, b2)
                                     : TTableauIntervalDateTime{});
    SupprimerPartiesGenereesVides();
    return {};
  });
}

// Each membership moves by the same offset and is held within the new last date. With an offset of
// 365, an old last date of 1000 and a new one of 1360, 600 to 800 becomes 965 to 1165, and 800 to
// 997 becomes 1165 to 1360 instead of 1362.
void TServiceGestionRessourcesDeleve::TraiterLesRessourcesDesElevesPourFabricationBaseExempleCV(
    TDateTime ADecalage, TDateTime AAncienneDerniereDate, TDateTime ADerniereDate) {
  const TVerrouFairePlace verrou(Base());
  const TRef<IServiceRelationRessourceEleveMrv> service =
      ServiceDe<IServiceRelationRessourceEleveMrv>(*this);
  for (const uint32_t numero : Liens().ListeNumeros()) {
    TypeRelationRessourceEleve relation = Liens().Donnees(numero);
    relation.DateDebut += ADecalage;
    // A membership that ran to the old last date runs to the new one, whatever the offset would
    // give. The comparison is exact, so an end that differs even by a time of day is shifted like
    // any other.
    relation.DateFin = relation.DateFin == AAncienneDerniereDate
                           ? ADerniereDate
                           : std::min(relation.DateFin + ADecalage, ADerniereDate);
    // Equal dates are kept as a valid membership. With the figures above, 996 to 1000 becomes 1361
    // to 1360 and is deleted, since it would start after its end.
    if (relation.DateFin >= relation.DateDebut)
      service->Modifier(numero, relation);
    else
      service->Detruire(numero);
  }
  // This comes after the loop because the deletions may have taken the last pupil out of a
  // generated part.
  SupprimerPartiesGenereesVides();
}

}  // namespace calvane
