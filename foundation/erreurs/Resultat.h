#pragma once

#include "foundation/erreurs/ExceptionSerialisable.h"
#include "foundation/erreurs/I_Resultat.h"
#include "foundation/objet/ObjetSerialisable.h"

namespace calvane {

// A result: its direct sub-results, serialised as their count then each object.
// Always counted: freed on the last release of its interfaces.
class TResultat : public TObjetSerialisable, public virtual IResultat {
  CALVANE_OBJET_SERIALISABLE(TResultat, TObjetSerialisable)
  CALVANE_INTERFACES(TObjetSerialisable, IResultat)

 public:
  static constexpr bool kToujoursCompte = true;

  void Serialiser(IFormatter& AFormateur, const TCustomFormatSerialisation& AFormat) override;
  // Appends what it reads to the sub-results already there; objects that are not
  // results are dropped.
  void Deserialiser(IFormatter& AFormateur, const TCustomFormatSerialisation& AFormat) override;

  std::string GetMessage() override { return {}; }
  bool EstErreur() override { return false; }
  bool EstAnnulation() override { return false; }
  int32_t NombreResultats() override { return static_cast<int32_t>(FResultats.size()); }
  const IResultats& GetResultats() override { return FResultats; }
  IResultats GetTousLesResultats() override;
  std::unique_ptr<EResultat> CreerException() override;
  void AjouterResultat(const TRef<IResultat>& AResultat) override;
  void AjouterAuResultat(const TRef<IResultat>& AParent) override;

 private:
  void AjouterDescendants(IResultats& ATous);

  IResultats FResultats;
};

class TResultatAvecTitre : public TResultat, public virtual IResultatAvecTitre {
  CALVANE_OBJET_SERIALISABLE(TResultatAvecTitre, TResultat)
  CALVANE_INTERFACES(TResultat, IResultatAvecTitre)

 public:
  std::string GetTitre() override { return {}; }
};

struct IExceptionAvecResultat : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{C275F90D-68F5-418E-82DF-A3280560C496}");
  virtual TRef<IResultat> GetResultat() = 0;
};

// An exception that carries a result, so that a failure crosses a connection as
// an exception and is unwrapped on the other side. Its message is its result's.
class EResultat : public EExceptionSerialisable, public virtual IExceptionAvecResultat {
  CALVANE_EXCEPTION_SERIALISABLE(EResultat, EExceptionSerialisable)
  CALVANE_INTERFACES(EExceptionSerialisable, IExceptionAvecResultat)

 public:
  EResultat() = default;
  explicit EResultat(TRef<IResultat> AResultat);

  TRef<IResultat> GetResultat() override { return FResultat; }
  // Puts the carried result under `AParent`, which becomes the carried result and
  // gives its message: how a handler wraps a failure into a larger operation.
  void AjouterResultatParent(const TRef<IResultat>& AParent);

  // The message, then the result as an object.
  void Serialiser(IFormatter& AFormateur) override;
  // A result read replaces the message; anything else leaves no result.
  void Deserialiser(IFormatter& AFormateur) override;

 private:
  TRef<IResultat> FResultat;
};

// The exception of a cancelled operation.
class EResultatAnnulation : public EResultat {
  CALVANE_EXCEPTION_SERIALISABLE(EResultatAnnulation, EResultat)
 public:
  using EResultat::EResultat;
};

// Declares the result and exception classes of this unit. Called once at start-up.
void EnregistrerClassesResultat();

}  // namespace calvane
