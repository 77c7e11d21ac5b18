#pragma once

// What a step of the school base's query objects is given: the base's tables
// and parameter blocks, the query objects that earlier steps made, and the way
// to make one more and register it under its class.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "foundation/base/BaseXi.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

// The query objects a base has made, under their class and in the order made.
struct TRequetesFaitesMrv {
  std::map<const TClasse*, TRequetesXi*> ParClasse;
  std::vector<const TClasse*> Classes;

  // Null for a class not made (yet).
  template <class R>
  R* Trouver() const {
    const auto trouvee = ParClasse.find(&R::ClasseStatique());
    return trouvee == ParClasse.end() ? nullptr : static_cast<R*>(trouvee->second);
  }
};

class TFabriqueRequetesMrv {
 public:
  // AAlternanceDeCours receives the alternation a course has by itself, once
  // the alternation queries are made.
  TFabriqueRequetesMrv(TBaseXi& ABase, TRequetesFaitesMrv& AFaites,
                       std::function<uint32_t(uint32_t)>& AAlternanceDeCours)
      : FBase(ABase), FFaites(AFaites), FAlternanceDeCours(AAlternanceDeCours) {}

  TBaseXi& Base() const { return FBase; }
  template <class X>
  X& Table() const {
    return TableDeBase<X>(FBase);
  }
  template <class P>
  P& Parametres() const {
    return ParametresDeBase<P>(FBase);
  }
  // The query object of class R; null when no step made it.
  template <class R>
  R* Requetes() const {
    return FFaites.Trouver<R>();
  }
  // The same, made by an earlier step: a step ranked before an object it is
  // given is refused here, by name, when the base is made.
  template <class R>
  R& Faite() const {
    if (R* faite = Requetes<R>()) return *faite;
    LeverNonFaite(R::ClasseStatique());
  }
  // Makes a query object, registers it with the base and under its class.
  template <class R, class... A>
  R& Creer(A&&... AArguments) {
    auto requetes = CreerPossede<R>(std::forward<A>(AArguments)...);
    R& resultat = *requetes;
    FFaites.ParClasse[&R::ClasseStatique()] = &resultat;
    FFaites.Classes.push_back(&R::ClasseStatique());
    FBase.AjouterRequetes(std::move(requetes));
    return resultat;
  }
  void SetAlternanceDeCours(std::function<uint32_t(uint32_t)> AAlternanceDeCours) {
    FAlternanceDeCours = std::move(AAlternanceDeCours);
  }

 private:
  [[noreturn]] static void LeverNonFaite(const TClasse& AClasse);

  TBaseXi& FBase;
  TRequetesFaitesMrv& FFaites;
  std::function<uint32_t(uint32_t)>& FAlternanceDeCours;
};

}  // namespace calvane
