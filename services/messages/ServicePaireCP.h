#pragma once

// The two halves of a CP/school service pair. The CP half works on the tables handed to its
// constructor and registers its CP interface for every client kind; the school half is made
// over the school base, hands its tables to the CP half, and registers its school interface
// (which inherits the CP one) for the school clients instead, with the CP half's row
// parameters and its own. Main thread only.

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "foundation/basestockee/RuzBase.h"
#include "schooldata/tables/ResultatOperationTableau.h"
#include "services/administration/OperationTableau.h"
#include "services/structure/VerbesServiceMrv.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

// The client kinds of the two registrations.
inline constexpr int32_t kTypesDeClientServiceCP = -1;
inline constexpr int32_t kTypesDeClientServiceEcole = 10;

// The CP form of the array operations: each element through its one-row operation, which
// returns its own result; only a raised result is recorded with the element (any other
// exception, a missing row for one, ends the whole operation); the rows that go through are
// not counted.
inline TRef<IResultat> ModifierTableauCP(
    std::span<const uint32_t> ATableau, TypeOptionOperationTableau AOption,
    TXiClientServeur_& ATable, const std::function<TRef<IResultat>(uint32_t)>& AModifier) {
  return OperationSurTableauAvecResultat(ATableau, AOption, ATable, AModifier,
                                         Creer<TResultatBaseModificationTableauPartielle>(),
                                         {.CompterSucces = false, .ResultatsLevesSeulement = true});
}
inline TRef<IResultat> SupprimerTableauCP(
    std::span<const uint32_t> ATableau, TypeOptionOperationTableau AOption,
    TXiClientServeur_& ATable, const std::function<TRef<IResultat>(uint32_t)>& ASupprimer) {
  return OperationSurTableauAvecResultat(ATableau, AOption, ATable, ASupprimer,
                                         Creer<TResultatBaseSuppressionTableauPartielle>(),
                                         {.CompterSucces = false, .ResultatsLevesSeulement = true});
}

// The table of each kind of person (TypeGenreIndividu order; null for a kind without one), for
// the parameters whose table the kind chooses; empty for a base that is not a school's.
std::vector<const TXiClientServeur_*> TablesDeGenreIndividu(TBaseXi& ABase);

template <class ICP>
class TServicePaireCP : public TServiceBaseTransactionnel, public virtual ICP {
  CALVANE_CLASSE(TServicePaireCP, TServiceBaseTransactionnel)
  CALVANE_INTERFACES(TServiceBaseTransactionnel, ICP)

 public:
  // ARuzBase, when given, is the stored image through which row numbers travel as Idents;
  // without it they travel as they are.
  TServicePaireCP(TListeProxiesServicesInvocables& AListe, TBaseXi& ABase, TRuzBase* ARuzBase)
      : TServiceBaseTransactionnel(AListe, ABase), FRuzBase(ARuzBase) {}

 protected:
  void DeclarerProxies() override {
    const TRef<TProxyGeneriqueServiceInvocable> proxy =
        RecenserInterface<ICP>(false, kTypesDeClientServiceCP);
    DeclarerParametresCP(*proxy->GetInfoServiceInvocable());
  }
  // Declares the row parameters of the CP interface on their tables.
  virtual void DeclarerParametresCP(IInfoServiceInvocable& ADescription) = 0;
  // Called by the deletion between its checks and the deletion of the row.
  virtual void TraiterAvantSuppression(uint32_t /*ANumero*/) {}
  // Called after the deletion of the row, inside its transaction, for a row that has a file.
  virtual void SupprimerFichierArticle(uint32_t /*ANumero*/) {}

  // The common deletion: the deletable test, the hook, the row and its file, in one
  // transaction rolled back whole when anything raises.
  TRef<IResultat> SupprimerArticlePaire(TXiClientServeur_& ATable, uint32_t ANumero) {
    return EnTransaction([&]() -> TRef<IResultat> {
      VerifierArticleSupprimable(*this, ATable, ANumero);
      TraiterAvantSuppression(ANumero);
      ATable.Supprimer(ANumero);
      SupprimerFichierArticle(ANumero);
      return {};
    });
  }

  TRuzBase* RuzBaseNumeros() const { return FRuzBase; }

 private:
  TRuzBase* FRuzBase;
};

// CP is the CP half; IEcole inherits CP's interface.
template <class CP, class IEcole>
class TServicePaireEcole : public CP, public virtual IEcole {
  CALVANE_CLASSE(TServicePaireEcole, CP)
  CALVANE_INTERFACES(CP, IEcole)

 public:
  using CP::CP;

 protected:
  // Replaces the CP registration.
  void DeclarerProxies() override {
    const TRef<TProxyGeneriqueServiceInvocable> proxy =
        this->template RecenserInterface<IEcole>(false, kTypesDeClientServiceEcole);
    IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
    this->DeclarerParametresCP(description);
    DeclarerParametresEcole(description);
  }
  // Declares the school interface's own row parameters.
  virtual void DeclarerParametresEcole(IInfoServiceInvocable& ADescription) = 0;
};

}  // namespace calvane
