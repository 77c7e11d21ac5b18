#pragma once

// Week sets as typed parameters and as typed arrays: their value semantics are the week-set
// methods (the empty set is null, a set travels as one 64-bit integer).

#include <memory>

#include "foundation/collections/CustomArray.h"
#include "foundation/parametres/Parametre.h"
#include "schooldata/calendrier/MethodesDomaineValeur.h"

namespace calvane {

CALVANE_INTERFACE_PARAMETRE(IParametreDomaine, TMethodesDomaine_,
                            "{ED90B058-8BD8-4062-9AAF-1826BDFDCDC5}");
CALVANE_CLASSE_PARAMETRE(TParametreDomaine, TMethodesDomaine_, IParametreDomaine);

// A counted parameter of that value and name.
TRef<IParametreDomaine> CreerParametreDomaine(const TypeDomaine& AValeur, const std::string& ANom);

class TArrayOfDomaine;

class TArrayOfDomaine_ : public TTableauValeurs<TMethodesDomaine_, IParametreDomaine> {
  CALVANE_OBJET_SERIALISABLE(TArrayOfDomaine_, TCustomArray)

 public:
  explicit TArrayOfDomaine_(int32_t ATaille = 0, int32_t AIncrement = 100)
      : TTableauValeurs(ATaille, AIncrement) {}

 protected:
  int32_t TailleMinimaleElement() const override { return 8; }
};

class TArrayOfDomaine : public TArrayOfDomaine_ {
  CALVANE_OBJET_SERIALISABLE(TArrayOfDomaine, TArrayOfDomaine_)

 public:
  using TArrayOfDomaine_::TArrayOfDomaine_;
};

// Start-up step: the parameter and array classes become creatable by name, and the
// parameter's interface is declared with its identifier.
void EnregistrerParametreDomaine();

}  // namespace calvane
