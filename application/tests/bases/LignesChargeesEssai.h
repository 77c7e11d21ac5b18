#pragma once

// A base the server makes, whose services' calls go to its local list as in a loaded base, and
// rows stored as loaded: with their own Ident and without the reference checks of a creation,
// so that a test sets up only the rows its case is about.

#include <cstdint>
#include <string>

#include "application/tests/bases/BaseServeurEssai.h"
#include "foundation/base/BaseXi.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/classes/TableMrv_ContraintesClasse.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane::essai {

// Rows stored as loaded carry their own Ident.
constexpr uint32_t KIdentsCharges = 900000;

inline uint32_t NouvelleClasse(TBaseXi& ABase, const std::string& ANom, uint32_t AIdent,
                               uint32_t ANiveau = 0) {
  auto& classes = TableDeBase<TXiClasse>(ABase);
  TypeClasse classe = classes.NouvelArticle();
  classe.Ident = AIdent;
  classe.Nom = ANom;
  classe.NumeroNiveau = ANiveau;
  auto& contraintes = TableDeBase<TXiContraintesClasse>(ABase);
  classe.NumeroContraintes = contraintes.Creer(contraintes.NouvelArticle());
  // The school and transcript rows it names are not the point here: it is stored as loaded.
  return classes.TCustomXi::Creer(&classe);
}

// The base routes its services' calls to its local list, as the server's loaded base does.
struct TBaseRouteeEssai : TBaseServeurEssai {
  TBaseRouteeEssai() { TSetupBaseXi::SetServices(*FBase, FLocale.get()); }
  ~TBaseRouteeEssai() { TSetupBaseXi::SetServices(*FBase, nullptr); }
};

template <class T, class R>
uint32_t LigneChargee(TBaseXi& ABase, uint32_t AIdent, R ALigne) {
  ALigne.Ident = AIdent;
  return TableDeBase<T>(ABase).TCustomXi::Creer(&ALigne);
}

}  // namespace calvane::essai
