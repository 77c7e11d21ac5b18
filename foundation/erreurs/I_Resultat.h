#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/objet/Interface.h"

namespace calvane {

struct IResultat;
class EResultat;

using IResultats = std::vector<TRef<IResultat>>;

// The outcome of an operation that reports more than success or failure: a few
// queries and a tree of sub-results, so that partial success can be reported.
struct IResultat : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{AC15BF1D-9D54-4066-8558-52E28EF62EC8}");
  virtual std::string GetMessage() = 0;
  virtual bool EstErreur() = 0;
  virtual bool EstAnnulation() = 0;
  virtual int32_t NombreResultats() = 0;
  // The direct sub-results themselves, in insertion order.
  virtual const IResultats& GetResultats() = 0;
  // Every descendant, depth first, this result excluded.
  virtual IResultats GetTousLesResultats() = 0;
  // A new exception carrying this result; the caller raises it.
  virtual std::unique_ptr<EResultat> CreerException() = 0;
  // Appends a sub-result; null is ignored.
  virtual void AjouterResultat(const TRef<IResultat>& AResultat) = 0;
  // Appends this result to the parent's sub-results; nothing for a null parent.
  virtual void AjouterAuResultat(const TRef<IResultat>& AParent) = 0;
};

struct IResultatAvecTitre : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{1EAFF3FC-B25F-42B0-81AA-AFA9D7773B01}");
  virtual std::string GetTitre() = 0;
};

}  // namespace calvane
