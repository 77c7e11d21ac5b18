#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "foundation/base/ParametresBase.h"
#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/parametres/Parametre.h"
#include "foundation/temps/Duree.h"
#include "foundation/temps/TypeDomaine.h"
#include "schooldata/parametres/MethodesSetOf.h"

namespace calvane {

// The kind under which a recorded value travels.
enum class TypeValeurParametre : uint8_t {
  Booleen,
  Integer,
  Cardinal,
  DateTime,
  Real,
  String,
  Int64,
  ByteArray
};

using TValeurParametre =
    std::variant<bool, int32_t, uint32_t, double, std::string, int64_t, std::vector<uint8_t>>;

TRef<ICustomParametre> CreerParametreDeType(TypeValeurParametre AType,
                                            const TValeurParametre& AValeur,
                                            const std::string& ANom);
// Raises the dictionary's read error when the name is missing.
TValeurParametre LireParametreDeType(const TDictionnaireParametres& ADictionnaire,
                                     TypeValeurParametre AType, const std::string& ANom);

// How a value of a setter travels in a recorded modification: its kind, and
// the conversions to and from the recorded value. Blocks add their own set
// types by specialising it.
template <class X>
struct TTraitsValeur;
template <>
struct TTraitsValeur<bool> {
  static constexpr TypeValeurParametre Type = TypeValeurParametre::Booleen;
  static TValeurParametre EnValeur(bool AValeur) { return AValeur; }
  static bool DepuisValeur(const TValeurParametre& AValeur) { return std::get<bool>(AValeur); }
};
template <>
struct TTraitsValeur<int32_t> {
  static constexpr TypeValeurParametre Type = TypeValeurParametre::Integer;
  static TValeurParametre EnValeur(int32_t AValeur) { return AValeur; }
  static int32_t DepuisValeur(const TValeurParametre& AValeur) {
    return std::get<int32_t>(AValeur);
  }
};
template <>
struct TTraitsValeur<uint32_t> {
  static constexpr TypeValeurParametre Type = TypeValeurParametre::Cardinal;
  static TValeurParametre EnValeur(uint32_t AValeur) { return AValeur; }
  static uint32_t DepuisValeur(const TValeurParametre& AValeur) {
    return std::get<uint32_t>(AValeur);
  }
};
// Plain doubles of the blocks are dates.
template <>
struct TTraitsValeur<double> {
  static constexpr TypeValeurParametre Type = TypeValeurParametre::DateTime;
  static TValeurParametre EnValeur(double AValeur) { return AValeur; }
  static double DepuisValeur(const TValeurParametre& AValeur) { return std::get<double>(AValeur); }
};
template <>
struct TTraitsValeur<std::string> {
  static constexpr TypeValeurParametre Type = TypeValeurParametre::String;
  static TValeurParametre EnValeur(const std::string& AValeur) { return AValeur; }
  static std::string DepuisValeur(const TValeurParametre& AValeur) {
    return std::get<std::string>(AValeur);
  }
};
template <>
struct TTraitsValeur<std::vector<uint8_t>> {
  static constexpr TypeValeurParametre Type = TypeValeurParametre::ByteArray;
  static TValeurParametre EnValeur(const std::vector<uint8_t>& AValeur) { return AValeur; }
  static std::vector<uint8_t> DepuisValeur(const TValeurParametre& AValeur) {
    return std::get<std::vector<uint8_t>>(AValeur);
  }
};
// Enumeration values travel as Integers.
template <class X>
requires std::is_enum_v<X>
struct TTraitsValeur<X> {
  static constexpr TypeValeurParametre Type = TypeValeurParametre::Integer;
  static TValeurParametre EnValeur(X AValeur) { return static_cast<int32_t>(AValeur); }
  static X DepuisValeur(const TValeurParametre& AValeur) {
    return static_cast<X>(std::get<int32_t>(AValeur));
  }
};
// Sets of enumerations travel as the Cardinal of their bit mask.
template <class E, E Min, E Max>
struct TTraitsValeur<TEnsemble<E, Min, Max>> {
  using TSet = TEnsemble<E, Min, Max>;
  static constexpr TypeValeurParametre Type = TypeValeurParametre::Cardinal;
  static TValeurParametre EnValeur(const TSet& AValeur) {
    return TMethodesSetOf<TSet>::EnsembleEnCardinal(AValeur);
  }
  static TSet DepuisValeur(const TValeurParametre& AValeur) {
    return TMethodesSetOf<TSet>::CardinalEnEnsemble(std::get<uint32_t>(AValeur));
  }
};
// A duration as its value in days.
template <>
struct TTraitsValeur<TypeDuree> {
  static constexpr TypeValeurParametre Type = TypeValeurParametre::Real;
  static TValeurParametre EnValeur(TypeDuree AValeur) { return static_cast<double>(AValeur); }
  static TypeDuree DepuisValeur(const TValeurParametre& AValeur) {
    return TypeDuree(std::get<double>(AValeur));
  }
};
// A week set as its 64-bit word.
template <>
struct TTraitsValeur<TypeDomaine> {
  static constexpr TypeValeurParametre Type = TypeValeurParametre::Int64;
  static TValeurParametre EnValeur(const TypeDomaine& AValeur) {
    return static_cast<int64_t>(AValeur.Mot());
  }
  static TypeDomaine DepuisValeur(const TValeurParametre& AValeur) {
    return TypeDomaine::DepuisMot(static_cast<uint64_t>(std::get<int64_t>(AValeur)));
  }
};

// One numbered setter of a block: the parameter's name, the names of its
// selectors, the kind of its value, whether derived values follow it, the
// name it notifies after a change (empty: none), and how a replay calls it.
template <class TBloc>
struct TModificateur {
  int32_t Numero;
  std::string_view Nom;
  std::vector<std::string_view> Selecteurs;
  TypeValeurParametre Type;
  bool Recalcule = false;
  std::string_view Notification = {};
  std::function<void(TBloc&, std::span<const int32_t>, const TValeurParametre&)> Appliquer;
};

// What a setter does after storing: recompute, notify (under that name).
struct TSuiteModification {
  bool Recalcule = false;
  std::string_view Notification = {};
};

// The table entry of a setter without selector, with one, or with two: the
// kind and the replay's call follow from the setter's signature.
template <class TBloc, class V>
TModificateur<TBloc> Modificateur(int32_t ANumero, std::string_view ANom, void (TBloc::*ASetter)(V),
                                  TSuiteModification ASuite = {}) {
  using X = std::remove_cvref_t<V>;
  return {ANumero,
          ANom,
          {},
          TTraitsValeur<X>::Type,
          ASuite.Recalcule,
          ASuite.Notification,
          [ASetter](TBloc& ABloc, std::span<const int32_t>, const TValeurParametre& AValeur) {
            (ABloc.*ASetter)(TTraitsValeur<X>::DepuisValeur(AValeur));
          }};
}
template <class TBloc, class V>
TModificateur<TBloc> Modificateur(int32_t ANumero, std::string_view ANom,
                                  std::string_view ASelecteur, void (TBloc::*ASetter)(int32_t, V),
                                  TSuiteModification ASuite = {}) {
  using X = std::remove_cvref_t<V>;
  return {ANumero,
          ANom,
          {ASelecteur},
          TTraitsValeur<X>::Type,
          ASuite.Recalcule,
          ASuite.Notification,
          [ASetter](TBloc& ABloc, std::span<const int32_t> ASelecteurs,
                    const TValeurParametre& AValeur) {
            (ABloc.*ASetter)(ASelecteurs[0], TTraitsValeur<X>::DepuisValeur(AValeur));
          }};
}
template <class TBloc, class V>
TModificateur<TBloc> Modificateur(int32_t ANumero, std::string_view ANom,
                                  std::string_view ASelecteur1, std::string_view ASelecteur2,
                                  void (TBloc::*ASetter)(int32_t, int32_t, V),
                                  TSuiteModification ASuite = {}) {
  using X = std::remove_cvref_t<V>;
  return {ANumero,
          ANom,
          {ASelecteur1, ASelecteur2},
          TTraitsValeur<X>::Type,
          ASuite.Recalcule,
          ASuite.Notification,
          [ASetter](TBloc& ABloc, std::span<const int32_t> ASelecteurs,
                    const TValeurParametre& AValeur) {
            (ABloc.*ASetter)(ASelecteurs[0], ASelecteurs[1],
                             TTraitsValeur<X>::DepuisValeur(AValeur));
          }};
}

// The table entry of a setter whose plain double travels as a real number
// rather than as a date.
template <class TBloc>
TModificateur<TBloc> ModificateurReel(int32_t ANumero, std::string_view ANom,
                                      void (TBloc::*ASetter)(double),
                                      TSuiteModification ASuite = {}) {
  return {ANumero,
          ANom,
          {},
          TypeValeurParametre::Real,
          ASuite.Recalcule,
          ASuite.Notification,
          [ASetter](TBloc& ABloc, std::span<const int32_t>, const TValeurParametre& AValeur) {
            (ABloc.*ASetter)(std::get<double>(AValeur));
          }};
}

// Writes or reads the fields of a block in one order, so that a block lists
// its fields once for both directions.
class TFluxChamps {
 public:
  TFluxChamps(IFormatter& AFormateur, const TCustomFormatSerialisation& AFormat, bool AEcriture)
      : FFormateur(AFormateur), FFormat(AFormat), FEcriture(AEcriture) {}
  bool Ecriture() const { return FEcriture; }
  void Booleen(bool& AValeur);
  void Cardinal(uint32_t& AValeur);
  void Integer(int32_t& AValeur);
  void Int64(int64_t& AValeur);
  void DateTime(double& AValeur);
  void Reel(double& AValeur);
  void Duree(TypeDuree& AValeur);
  void Octets(std::vector<uint8_t>& AValeur);
  void Guid(TGUID& AValeur);
  // An enumeration as the Integer of its ordinal.
  template <class E>
  requires std::is_enum_v<E>
  void Enumere(E& AValeur) {
    int32_t valeur = static_cast<int32_t>(AValeur);
    Integer(valeur);
    AValeur = static_cast<E>(valeur);
  }
  // A set as the Cardinal of its bit mask.
  template <class E, E Min, E Max>
  void Ensemble(TEnsemble<E, Min, Max>& AValeur) {
    using TSet = TEnsemble<E, Min, Max>;
    uint32_t valeur = TMethodesSetOf<TSet>::EnsembleEnCardinal(AValeur);
    Cardinal(valeur);
    AValeur = TMethodesSetOf<TSet>::CardinalEnEnsemble(valeur);
  }
  void Domaine(TypeDomaine& AValeur);
  void Texte(std::string& AValeur);
  // Every element of an array, in ascending order, by one of the methods above.
  template <class C, class E>
  void Tableau(C& ATableau, void (TFluxChamps::*AMethode)(E&)) {
    for (auto& element : ATableau) (this->*AMethode)(element);
  }

 private:
  IFormatter& FFormateur;
  const TCustomFormatSerialisation& FFormat;
  bool FEcriture;
};

// A parameter block whose setters share one sequence: compare, snapshot,
// store, recompute, record, notify; and whose replay finds the setter by its
// number in the block's table.
class TParametresMrv : public TParametresBase {
  CALVANE_CLASSE(TParametresMrv, TParametresBase)

 public:
  // The setter of that number in a block's table.
  template <class TBloc>
  static const TModificateur<TBloc>& Trouver(std::span<const TModificateur<TBloc>> ATable,
                                             int32_t ANumero) {
    for (const TModificateur<TBloc>& m : ATable)
      if (m.Numero == ANumero) return m;
    throw ERangeError("Numéro de modification inconnu");
  }

  virtual void RecalculerValeursDerivees() {}

  // The header, then the stored values in the block's fixed order.
  void Serialiser(IFormatter& AFormateur, const TCustomFormatSerialisation& AFormat) override;
  void Deserialiser(IFormatter& AFormateur, const TCustomFormatSerialisation& AFormat) override;
  // The stored values, then the derived ones.
  void SerialiserRollback(IFormatter& AFormateur,
                          const TCustomFormatSerialisation& AFormat) override;
  void DeserialiserRollback(IFormatter& AFormateur,
                            const TCustomFormatSerialisation& AFormat) override;
  // Derived values are not stored: they are recomputed after loading.
  void DeserialiserPersistance(IFormatter& AFormateur,
                               const TCustomFormatSerialisation& AFormat) override;

 protected:
  // The stored values, in their stored order, in either direction.
  virtual void Champs(TFluxChamps& AFlux) = 0;
  // The derived values, after the stored ones in a rollback copy.
  virtual void ChampsDerives(TFluxChamps&) {}
  // Values read from outside that the block's computations cannot take
  // raise ERangeError here, before anything is computed from them.
  virtual void VerifierValeursLues() {}

  // The part of a setter shared by all blocks, once the new value differs.
  void ApresStockage(int32_t ANumero, std::string_view ANom,
                     std::span<const std::string_view> ASelecteurs,
                     std::span<const int32_t> AValeursSelecteurs, TypeValeurParametre AType,
                     const TValeurParametre& AValeur, bool ARecalcule,
                     std::string_view ANotification);

  template <class TBloc, class T>
  bool Modifier(const TModificateur<TBloc>& AModificateur, std::span<const int32_t> ASelecteurs,
                T& AChamp, const T& AValeur) {
    if (Egaux(AChamp, AValeur)) return false;
    SauvegarderPourRollback();
    AChamp = AValeur;
    ApresStockage(AModificateur.Numero, AModificateur.Nom, AModificateur.Selecteurs, ASelecteurs,
                  AModificateur.Type, TTraitsValeur<T>::EnValeur(AValeur), AModificateur.Recalcule,
                  AModificateur.Notification);
    return true;
  }

  // A derived value: snapshot when it changes, never recorded nor notified.
  template <class T>
  void ModifierDerivee(T& AChamp, const T& AValeur) {
    if (Egaux(AChamp, AValeur)) return;
    SauvegarderPourRollback();
    AChamp = AValeur;
  }

  template <class TBloc>
  static void Rejouer(TBloc& ABloc, std::span<const TModificateur<TBloc>> ATable, int32_t ANumero,
                      const TDictionnaireParametres& ADictionnaire) {
    for (const TModificateur<TBloc>& m : ATable) {
      if (m.Numero != ANumero) continue;
      std::vector<int32_t> selecteurs;
      for (std::string_view s : m.Selecteurs)
        selecteurs.push_back(ADictionnaire.GetInteger("A" + std::string(s) + std::string(m.Nom)));
      m.Appliquer(ABloc, selecteurs,
                  LireParametreDeType(ADictionnaire, m.Type, "A" + std::string(m.Nom)));
      return;
    }
  }

 private:
  template <class T>
  static bool Egaux(const T& AGauche, const T& ADroite) {
    if constexpr (std::is_same_v<T, TypeDuree>)
      return AGauche.ComparerAvec(ADroite) == 0;
    else
      return AGauche == ADroite;
  }
};

}  // namespace calvane
