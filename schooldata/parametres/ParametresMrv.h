#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "foundation/base/ParametresBase.h"
#include "foundation/erreurs/Exception.h"
#include "foundation/parametres/Parametre.h"
#include "foundation/temps/Duree.h"
#include "foundation/temps/TypeDomaine.h"

namespace calvane {

// The kind under which a recorded value travels.
enum class TypeValeurParametre : uint8_t {
  Booleen,
  Integer,
  Cardinal,
  DateTime,
  Real,
  String,
  Int64
};

using TValeurParametre = std::variant<bool, int32_t, uint32_t, double, std::string, int64_t>;

TRef<ICustomParametre> CreerParametreDeType(TypeValeurParametre AType,
                                            const TValeurParametre& AValeur,
                                            const std::string& ANom);
// Raises the dictionary's read error when the name is missing.
TValeurParametre LireParametreDeType(const TDictionnaireParametres& ADictionnaire,
                                     TypeValeurParametre AType, const std::string& ANom);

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

// A parameter block whose setters share one sequence: compare, snapshot,
// store, recompute, record, notify; and whose replay finds the setter by its
// number in the block's table.
class TParametresMrv : public TParametresBase {
  CALVANE_CLASSE(TParametresMrv, TParametresBase)

 public:
  virtual void RecalculerValeursDerivees() {}

 protected:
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
                  AModificateur.Type, EnValeur(AValeur), AModificateur.Recalcule,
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

  template <class TBloc>
  static const TModificateur<TBloc>& Trouver(std::span<const TModificateur<TBloc>> ATable,
                                             int32_t ANumero) {
    for (const TModificateur<TBloc>& m : ATable)
      if (m.Numero == ANumero) return m;
    throw ERangeError("Numéro de modification inconnu");
  }

 private:
  template <class T>
  static bool Egaux(const T& A, const T& B) {
    if constexpr (std::is_same_v<T, TypeDuree>)
      return A.ComparerAvec(B) == 0;
    else
      return A == B;
  }
  template <class T>
  static TValeurParametre EnValeur(const T& AValeur) {
    if constexpr (std::is_same_v<T, TypeDuree>)
      return static_cast<double>(AValeur);
    else if constexpr (std::is_same_v<T, TypeDomaine>)
      return static_cast<int64_t>(AValeur.Mot());
    else
      return AValeur;
  }
};

}  // namespace calvane
