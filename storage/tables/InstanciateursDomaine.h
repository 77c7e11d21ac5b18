#pragma once

// Reads a domain's table of stored tables (schooldata/<domaine>/TablesMrv*.h)
// into instantiators. The stored class of each row's table is the one its
// stored header declares beside it:
//
//   TRuzSousFamille RuzDeTable(const TXiSousFamille*);
//
// and, for a table that declares none, its row stored as it stands
// (TRuzXiMrvDeLigne). A table whose stored base needs more than its first
// version (a reader chosen by the base's version, a manager of its initial
// rows) declares its own instantiation there instead:
//
//   TRuzXi* InstancierTableStockee(const TXiRegimeEleve*, TRuzBaseMrv& ARuzBase,
//                                  const TypeVersion& APremiereVersion, const std::string& ANom);

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "schooldata/tables/PremieresVersionsTable.h"
#include "schooldata/tables/RangTable.h"
#include "storage/cadre/RuzBaseMrv.h"
#include "storage/tables/InstanciateursTablesMrv.h"
#include "storage/tables/RuzXiMrvDeLigne.h"

namespace calvane {

class TInstanciateursDomaine {
 public:
  explicit TInstanciateursDomaine(std::vector<TInstanciateurRange>& AListe) : FListe(AListe) {}

  template <class TXi>
  void Table(TRangTable ARang, std::string_view ANom, TPremieresVersions AVersions) {
    const TInstanciation& instanciation =
        Instanciations().emplace_back(TInstanciation{ANom, std::move(AVersions), &Instancier<TXi>});
    FListe.push_back({ARang.Chargement, {ANom, TRenvoi{&instanciation}}});
  }
  // A table the stored base does not hold.
  template <class TXi>
  void TableNonStockee(TRangTable) {}
  // A stored table of older bases that makes no in-memory rows.
  void TableSansLigne(uint32_t ARang, std::string_view ANom,
                      TRuzXi* (*AInstancier)(TRuzBaseMrv& ARuzBase)) {
    FListe.push_back({ARang, {ANom, AInstancier}});
  }

 private:
  // What an entry runs: one type for every table, so that std::function is instantiated once for
  // them all and a table adds a plain function.
  struct TInstanciation {
    std::string_view Nom;
    TPremieresVersions Versions;
    TRuzXi* (*InstancierTable)(TRuzBaseMrv& ABase, const TypeVersion& APremiere,
                               std::string_view ANom);

    TRuzXi* operator()(TRuzBaseMrv& ABase) const {
      return InstancierTable(ABase, Versions.Pour(ABase.ProduitLu()), Nom);
    }
  };

  // What the entry holds: the instantiation, which lives as long as the program's list of
  // entries, by address. An image copies the list of its 370 entries, and an entry holding the
  // instantiation itself (its name, its versions' vectors) copied it to the heap each time;
  // an address is copied in the entry's own bytes.
  struct TRenvoi {
    const TInstanciation* Instanciation;

    TRuzXi* operator()(TRuzBaseMrv& ABase) const { return (*Instanciation)(ABase); }
  };

  // Every entry's instantiation, made once with the program's list (InstanciateursTablesMrv) and
  // freed after it at exit.
  static std::deque<TInstanciation>& Instanciations() {
    static std::deque<TInstanciation> instanciations;
    return instanciations;
  }

  template <class TXi>
  static TRuzXi* Instancier(TRuzBaseMrv& ABase, const TypeVersion& APremiere,
                            std::string_view ANom) {
    if constexpr (requires {
                    InstancierTableStockee(static_cast<const TXi*>(nullptr), ABase, APremiere,
                                           std::string());
                  })
      return InstancierTableStockee(static_cast<const TXi*>(nullptr), ABase, APremiere,
                                    std::string(ANom));
    else
      return ABase.AjouterTable<typename decltype(FormeStockee<TXi>())::type, TXi>(
          APremiere, std::string(ANom));
  }

  template <class TXi>
  static auto FormeStockee() {
    if constexpr (requires { RuzDeTable(static_cast<const TXi*>(nullptr)); })
      return std::type_identity<decltype(RuzDeTable(static_cast<const TXi*>(nullptr)))>{};
    else
      return std::type_identity<TRuzXiMrvDeLigne<TXi>>{};
  }

  std::vector<TInstanciateurRange>& FListe;
};

// A domain's rows, then the stored tables it reads that make no in-memory
// rows, which the domain's stored side declares beside their readers:
//
//   template <class Visiteur>
//   void VisiterTablesSansLigne(const TTablesMrvGrille*, Visiteur& AVisiteur);
template <class Domaine>
void AjouterInstanciateursDomaine(std::vector<TInstanciateurRange>& AListe) {
  TInstanciateursDomaine instanciateurs(AListe);
  Domaine::Visiter(instanciateurs);
  if constexpr (requires {
                  VisiterTablesSansLigne(static_cast<const Domaine*>(nullptr), instanciateurs);
                })
    VisiterTablesSansLigne(static_cast<const Domaine*>(nullptr), instanciateurs);
}

}  // namespace calvane
