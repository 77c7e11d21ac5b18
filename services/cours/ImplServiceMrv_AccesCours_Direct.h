#pragma once

// The base class of the record-level course services of a school base, and the only writer
// of course rows and course-resource relation rows: each elementary operation carries the
// side effects of its change (identifier of a new course, father/child link rows, violation
// rows repointed when a child becomes simple, date of the last change, repartition mode of a
// father, week tags of the weeks a course leaves). It opens no transaction: the caller's
// holds its writes. Main thread only.

#include <cstdint>
#include <functional>
#include <type_traits>
#include <vector>

#include "foundation/temps/TypeDomaine.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/valeurs/DateEffet.h"
#include "services/cours/ServiceMrv_CoursHistorique_Direct.h"
#include "services/interfaces/ressources/ServiceMrv_ModificationRessource.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TBaseXiMrv;

class TServiceAccesCoursDirect : public TServiceMorvex {
  CALVANE_CLASSE(TServiceAccesCoursDirect, TServiceMorvex)

 public:
  // Bit 7 of Familles: the course's place or weeks changed since the families were drawn.
  static constexpr uint8_t kFamillePlaceModifiee = 7;

  TServiceAccesCoursDirect(TListeProxiesServicesInvocables& AListe, TRuzBase& ARuzBase,
                           TBaseXi& ABase);

  // The clock of DerniereModif; the tests set their own.
  std::function<TDateTime()> Horloge;

  // The new course's number; ACours gets the final values.
  uint32_t DoCreerCours(TypeCours& ACours);
  void DoModifierCours(uint32_t ANumeroCours, TypeCours& ACours);
  // The course's relations and link rows go with it; its children stay.
  void DoSupprimerCours(uint32_t ANumeroCours);
  uint32_t DoCreerRelationCoursRessource(TypeRelationCoursRessource& ARelation);
  void DoModifierRelationCoursRessource(uint32_t ANumeroRelation,
                                        TypeRelationCoursRessource& ARelation);
  void DoSupprimerRelationCoursRessource(uint32_t ANumeroRelation);
  // Each relation deleted in turn; a refused one is handed to the result by AOption, which
  // goes on or stops there.
  TRef<IResultat> DoSupprimerRelationsCoursRessources(const std::vector<uint32_t>& AListeRelations,
                                                      TypeOptionOperationTableau AOption);
  // The course's resources marked modified on the weeks, for the kinds asked; without kinds, a
  // normal course marks both the timetable and its refresh, a substitute the refresh only and a
  // class council nothing.
  void MajCours(uint32_t ACours, const TypeDomaine& ADomaine,
                TypeGenresModificationRessource APourGenresModif);

  // Raises EReferenceInvalide "accès cours" for a missing course.
  void LireCours(uint32_t ANumeroCours, TypeCours& ACours) const;
  bool LireCoursSiExistant(uint32_t ANumeroCours, TypeCours& ACours) const;
  bool CoursExiste(uint32_t ANumeroCours) const;
  // The weeks of the closed periods of the calendar (0: those closed in every calendar).
  TypeDomaine DomaineClotureDuCalendrierDeCours(uint32_t ACalendrier) const;
  // ADomaine widened to the whole periods of the calendar it touches; as given without
  // periods.
  TypeDomaine PeriodesTouchees(const TypeDomaine& ADomaine, uint32_t ACalendrier) const;

  // The weeks of ADateEffet on the weekday of APlace, within the course's potential weeks;
  // every potential week without the course queries.
  TypeDomaine DomaineDateEffetALaPlace(const TypeCours& ACours, uint32_t APlace,
                                       const TypeDateEffet& ADateEffet) const;

  // Before a change of the course from the date range, its past before the range is kept by
  // the history service: the whole record changes, whatever weeks ADomaine asked for, so the
  // change takes effect on every potential week in the range (on the course's day). Nothing
  // to keep when that is every potential week. A date range for display only is refused.
  void HistoriserStd(uint32_t ACours, const TypeDateEffet& ADateEffet, const TypeDomaine& ADomaine);
  // The same for a course going to APlace: the range is read on that place's day, and a
  // course not placed yet keeps its past too when APlace is a place of the grid.
  void HistoriserStd(uint32_t ACours, uint32_t APlace, const TypeDateEffet& ADateEffet,
                     const TypeDomaine& ADomaine);

  // Compaction: twins (same IdentifiantCours and NumeroCalendrier) equivalent again on
  // disjoint weeks merge into one course. True when a merge was made.
  bool CompacterCoursNumero(uint32_t ANumeroCours);
  // AAbsorbe's weeks, relations and children go to AGarde, then AAbsorbe is deleted.
  void CompacterCoursAvecJumeau(uint32_t AGarde, uint32_t AAbsorbe);
  bool ForcerCompactageCoursNumeros(uint32_t ACours1, uint32_t ACours2);
  bool ChercherCoursJumeau(uint32_t ANumeroCours, uint32_t& AJumeau);
  bool CoursCompactables(uint32_t ACours1, uint32_t ACours2);
  // The memos of ASource on the weeks, to ACible.
  void TransfererMemosDeCours(uint32_t ASource, uint32_t ACible, const TypeDomaine& ADomaine);
  // With AAvecMemos the memos of ASource on the weeks go to ACible; then its homework-book
  // entries on the weeks are detached and attached to ACible.
  void TransfererMemosEtCahiersDeTexte(uint32_t ASource, uint32_t ACible, bool AAvecMemos,
                                       const TypeDomaine& ADomaine);
  // The two halves of the entries' move, for a caller whose target takes them only later: the
  // entries detached, then attached (each where the target is taught that week).
  std::vector<uint32_t> DetacherCahiersDeTexte(uint32_t ASource, const TypeDomaine& ADomaine);
  void RattacherCahiersDeTexte(const std::vector<uint32_t>& ACahiers, uint32_t ACible);

 protected:
  // The element of InfosCours a father holds while one of its resources, rooms included, misses
  // in one of its children.
  static constexpr uint8_t kInfoRessourcesPartielles = 0;

  TXiCours& Cours() const { return FCours; }
  // The course, then its children when it is a father.
  std::vector<uint32_t> Famille(uint32_t ANumeroCours) const;
  // The compaction lock, raised by the merges themselves so that their deletions do not
  // start a nested compaction.
  void IncrementerCompteurCompactage(int32_t ADelta);
  TXiRelationCoursRessource& Relations() const { return FRelations; }
  TBaseXiMrv* BaseMrv() const;
  // Refreshes the course after a change of one of its relations on ADomaine.
  void MajCoursApresModifRelation(uint32_t ANumeroCours, const TypeDomaine& ADomaine);
  // MajCours, for the kinds of the course's status when AGenres is empty, when the base keeps
  // resource marks (a base without their service has none to keep).
  void MarquerRessourcesDeCours(uint32_t ACours, const TypeDomaine& ADomaine,
                                TypeGenresModificationRessource AGenres = {});

  // AlternanceAutomatique from the alternation that the record's weeks give.
  void FixerAlternanceAutomatique(TypeCours& ACours) const;
  // The "conseil" event of a class-council course.
  void NotifierConseil(const TypeCours& ACours, TypeOperation AOperation);

  // A transaction around AOperation, rolled back when it raises.
  template <class F>
  auto EnTransactionCours(F&& AOperation) -> decltype(AOperation()) {
    TRef<ITransactionBase> transaction;
    OuvrirTransaction(false, transaction);
    try {
      if constexpr (std::is_void_v<decltype(AOperation())>) {
        AOperation();
        if (transaction) transaction->Commit();
      } else {
        auto resultat = AOperation();
        if (transaction) transaction->Commit();
        return resultat;
      }
    } catch (...) {
      if (transaction) transaction->Rollback();
      throw;
    }
  }

 private:
  void HistoriserSurSemaines(uint32_t ACours, const TypeCours& ALigne, const TypeDomaine& AEffet,
                             TypeOptionsHistorisation AOptions);
  void FusionnerCours(uint32_t AGarde, uint32_t AAbsorbe);
  bool RelationsCompactables(uint32_t ACours1, uint32_t ACours2);
  // The substitution links of a course about to go, through their service.
  void SupprimerRelationsSubstitut(uint32_t ANumeroCours, TypeStatutCours AStatut);
  // The week tags of the weeks that left DomaineCours.
  void SupprimerEtiquettesSemainesQuittees(uint32_t ANumeroCours, const TypeDomaine& AAvant,
                                           const TypeDomaine& AApres);

  TXiCours& FCours;
  TXiRelationCoursRessource& FRelations;
};

}  // namespace calvane
