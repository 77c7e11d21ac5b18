#pragma once

// The school base: the in-memory replica of one school's published base. It
// creates its parameter blocks and tables in their fixed orders, associates
// tables with the values of the kind enumerations, purges the rows that exist
// only to be referenced, and corrects the courses after a read.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "foundation/base/BaseXi.h"
#include "foundation/invocation/ProxyServiceInvocable.h"
#include "foundation/transactions/Transaction.h"
#include "schooldata/base/FournisseurInfosTransaction.h"
#include "schooldata/base/OptionsRequetesMrv.h"
#include "schooldata/parametres/BlocsBaseXiMrv.h"
#include "schooldata/tables/EtapesRequetesMrv.h"
#include "schooldata/tables/FabriqueRequetesMrv.h"

namespace calvane {

class TRequetesEleve;

class TBaseXiMrv : public TBaseXi {
 public:
  explicit TBaseXiMrv(int32_t AParametre = 0) : TBaseXi(AParametre) {}

  const TBlocsParametresMrv& Blocs() const { return FBlocs; }

  // The table of a value of a kind enumeration; null when the value has none.
  TXiClientServeur_* TableDeGenreRessource(int64_t AOrdinal);
  TXiClientServeur_* TableDeGenreRessourceEx(int64_t AOrdinal);
  TXiClientServeur_* TableDeGenreIndividu(int64_t AOrdinal);
  TXiClientServeur_* TableDeGenreGenerationAutomatiquePartie(int64_t AOrdinal);
  TXiClientServeur_* TableDeGenreArticleDispo(int64_t AOrdinal);
  TXiClientServeur_* TableDeGenreFamille(int64_t AOrdinal);
  TXiClientServeur_* TableDeParticipantConseil(int64_t AOrdinal);
  TXiClientServeur_* TableDeGenreConvocationConseil(int64_t AOrdinal);
  TXiClientServeur_* TableDeGenreRencontre(int64_t AOrdinal);

  // The classes whose rows go when nothing references them, in order.
  static std::vector<const TClasse*> TablesAPurger();
  // Unreferenced rows of TablesAPurger (a failed deletion is skipped), then the
  // medical files that no pupil holds.
  void SupprimerArticlesOrphelins() override;
  // Run at the end of a read: the derived flags of every course.
  void CorrigerApresLecture();
  // The alternation a course would have by itself: the alternation queries
  // give it once the base has made them; a test may put its own.
  void SetAlternanceDeCours(std::function<uint32_t(uint32_t)> AAlternanceDeCours) {
    FAlternanceDeCours = std::move(AAlternanceDeCours);
  }
  // Every parameter block takes its defaults again.
  void ReinitialiserParametres() { TBlocsParametresMrv::Reinitialiser(*this); }

  // Gives the product options to the query objects already made.
  void AppliquerOptionsRequetes(const TypeOptionsRequetesMrv& AOptions);
  // The options last given (the defaults before).
  const TypeOptionsRequetesMrv& OptionsRequetes() const { return FOptionsRequetes; }

  // The pupil queries; null before the query step.
  TRequetesEleve* RequetesEleve() const { return FRequetesEleve; }
  // The base's query object of that class; null before the query step or for
  // a class the base does not make.
  template <class R>
  R* Requetes() const {
    return FRequetesFaites.Trouver<R>();
  }
  // The classes of the query objects and display formatters, in the order
  // the base made them.
  const std::vector<const TClasse*>& ClassesRequetes() const { return FRequetesFaites.Classes; }
  // Empties the calculation caches of the query objects.
  void ReinitialiserCaches();
  // The snapshots of the caches that a new transaction carries, so that its
  // rollback puts back what it emptied, then the records of the recensed parts.
  TypeTableauInfosTransaction InfosRollbackCaches();
  // Where the parts recense themselves; it goes with the base's own fields.
  std::weak_ptr<TFournisseursInfosTransaction> FournisseursInfosTransaction() const {
    return FFournisseursInfosTransaction;
  }

  // The proxy of a data-server service, from the base's list; "Service non
  // recensé {...}" when the list has none under the interface's GUID.
  template <class I>
  TRef<I> ServiceParInterface() const {
    return ServiceDeListe<I>(Services());
  }
  template <class I>
  static TRef<I> ServiceDeListe(const TListeProxiesServicesInvocables* AListe) {
    if (!AListe) LeverServiceNonRecense(I::IID);
    return AListe->GetProxyParInterface<I>();
  }

 protected:
  void CreerParametres() override { FBlocs.Creer(*this); }
  void CreerTables() override;
  void InitialiserAssociationsParGenre() override;
  std::vector<const TClasse*> TablesSansArticlesOrphelins() override { return TablesAPurger(); }
  void CreerRequetes() override;
  // The display formatters, over the query objects they format.
  void CreerRequetesVisu() override;
  void ReinitialiserApresVidage() override {
    ReinitialiserParametres();
    ReinitialiserCaches();
  }
  void RecalculerChampsDerives() override { CorrigerApresLecture(); }

 private:
  [[noreturn]] static void LeverServiceNonRecense(const TGUID& AGuid);
  template <class E>
  TXiClientServeur_* TableDeGenre(int64_t AOrdinal);
  // The steps of a phase of every domain (DomainesRequetesMrv.h), by rank.
  void ExecuterEtapes(TPhaseRequetesMrv APhase);

  TBlocsParametresMrv FBlocs;
  TypeOptionsRequetesMrv FOptionsRequetes;
  std::function<uint32_t(uint32_t)> FAlternanceDeCours;
  TRequetesEleve* FRequetesEleve = nullptr;
  TRequetesFaitesMrv FRequetesFaites;
  std::shared_ptr<TFournisseursInfosTransaction> FFournisseursInfosTransaction =
      std::make_shared<TFournisseursInfosTransaction>();
};

}  // namespace calvane
