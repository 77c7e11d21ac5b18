#pragma once

#include <type_traits>

#include "foundation/objet/Instanciateur.h"
#include "foundation/objet/MetaInfo.h"
#include "foundation/serialisation/FSTout.h"
#include "foundation/serialisation/Formateur.h"

namespace calvane {

// Creates instances of a serialisable class, counted or owned as asked.
struct IInstanciateurObjetSerialisable : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{A664AAF8-770B-407F-A93F-BDA33DEF5137}");
  virtual TRef<IInterface> Instancier(bool ACompte) = 0;
};

class TObjetSerialisable;

// Base of the objects that are written to a formatter and created again on the
// other side from their class's meta-information (results, parameters,
// serialisers, proxies, events...). A class becomes creatable by name when its
// meta-information is declared: by its unit's registration function, or the
// first time one of its objects is written.
//
// A concrete descendant starts its body with CALVANE_OBJET_SERIALISABLE(Name,
// Parent) and has a default constructor; it overrides Serialiser and
// Deserialiser to write and read its fields, calling its parent's first.
// Objects created from a name are owned by their reader (read them with
// LireInstance), unless the class sets kToujoursCompte: then they are counted
// and read with LireObjet.
class TObjetSerialisable : public TObjetInterfacable,
                           public virtual IFSTout,
                           public virtual IAvecMetaInfoClasse {
  CALVANE_CLASSE(TObjetSerialisable, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IFSTout, IAvecMetaInfoClasse)

 public:
  using TFabrique = TRef<IInterface> (*)(bool ACompte);

  static constexpr bool kToujoursCompte = false;

  void Serialiser(IFormatter&, const TCustomFormatSerialisation&) override {}
  void Deserialiser(IFormatter&, const TCustomFormatSerialisation&) override {}
  // The class's meta-information. Writing an object makes nothing creatable:
  // only DeclarerMetaInfo, called by its unit's registration function, does.
  TRef<IMetaInfoClasse> GetMetaInfoClasse() override;

  // The Boolean false that opens the fields of many classes (one byte 00), and its read.
  static int32_t EcrireEnTeteSerialisation(IFormatter& AFormateur) {
    return AFormateur.EcrireBoolean(false);
  }
  static int32_t LireEnTeteSerialisation(IFormatter& AFormateur) {
    bool ignore = false;
    return AFormateur.LireBoolean(ignore);
  }

  // Makes class T creatable by name: its meta-information gets instantiators
  // under IInstanciateur and IInstanciateurObjetSerialisable. A second call
  // changes nothing.
  template <class T>
  static TRef<IMetaInfoClasse> DeclarerMetaInfo() {
    static_assert(std::is_base_of_v<TObjetSerialisable, T>);
    return DeclarerMetaInfo(T::ClasseStatique(), &T::template Fabriquer<T>);
  }
  static TRef<IMetaInfoClasse> DeclarerMetaInfo(const TClasse& AClasse, TFabrique AFabrique);

  template <class T>
  static TRef<IInterface> Fabriquer(bool ACompte) {
    if (ACompte || T::kToujoursCompte) return Interroger<IInterface>(Creer<T>());
    return TRef<IInterface>(static_cast<IInterface*>(CreerPossede<T>().release()));
  }
};

// Creates objects of one class through its factory.
class TInstanciateurObjetSerialisable : public TCustomInstanciateur,
                                        public virtual IInstanciateurObjetSerialisable {
  CALVANE_CLASSE(TInstanciateurObjetSerialisable, TCustomInstanciateur)
  CALVANE_INTERFACES(TCustomInstanciateur, IInstanciateurObjetSerialisable)

 public:
  TInstanciateurObjetSerialisable(const TClasse& AClasse, TObjetSerialisable::TFabrique AFabrique)
      : TCustomInstanciateur(AClasse), FFabrique(AFabrique) {}

  // Not counted, unless the class always is.
  TRef<IInterface> InstancierInterface() override { return FFabrique(false); }
  TRef<IInterface> Instancier(bool ACompte) override { return FFabrique(ACompte); }

 private:
  TObjetSerialisable::TFabrique FFabrique;
};

}  // namespace calvane

// First in the body of a concrete serialisable class: its class descriptor.
// Leaves the access at private. The class becomes creatable by name through
// TObjetSerialisable::DeclarerMetaInfo<NomClasse>() in its unit's registration.
#define CALVANE_OBJET_SERIALISABLE(NomClasse, ClasseParente) \
  CALVANE_CLASSE(NomClasse, ClasseParente)
