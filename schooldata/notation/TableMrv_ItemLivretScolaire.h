/*
 * Holds the item rows and looks them up by teaching and rank. Both lookups fill a blank row as a
 * search key and pass it to the one index built in the constructor: the whole key finds a single
 * item, its first column alone lists a teaching's items. The teachings table is held by reference
 * and has to outlive this one.
 */
#pragma once

// The items of the school record booklet, each under one of its teachings.

#include <boost/describe.hpp>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "schooldata/tables/ReferencesArticle.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;
class TXiEnseignementLivretScolaire;

struct TypeItemLivretScolaire {
  uint32_t Ident = 0;
  uint32_t NumeroEnseignementLivretScolaire = 0;
  int32_t RangAffichage = 0;
  std::string Libelle;
};
BOOST_DESCRIBE_STRUCT(TypeItemLivretScolaire, (),
                      (Ident, NumeroEnseignementLivretScolaire, RangAffichage, Libelle))
TReferences<TReference<&TypeItemLivretScolaire::NumeroEnseignementLivretScolaire,
                       TXiEnseignementLivretScolaire>>
ReferencesArticle(const TypeItemLivretScolaire*);

class TXiItemLivretScolaire : public TXiMrv<TypeItemLivretScolaire> {
  CALVANE_CLASSE(TXiItemLivretScolaire, TXiMrv<TypeItemLivretScolaire>)

 public:
  static std::unique_ptr<TXiItemLivretScolaire> CreerDansBase(TBaseXi& ABase);
  // Keeps the teachings for its whole life.
  explicit TXiItemLivretScolaire(TXiEnseignementLivretScolaire& AEnseignements);
  void DeclarerReferencements() override;

  // The item of that rank, 0 when none.
  uint32_t ChercherItem(uint32_t AEnseignement, int32_t ARang) {
    TypeItemLivretScolaire cle;
    cle.NumeroEnseignementLivretScolaire = AEnseignement;
    cle.RangAffichage = ARang;
    return FIndexEnseignementRang->ChercherNumero(cle);
  }
  // By rank.
  std::vector<uint32_t> ListerItemsDeLEnseignement(uint32_t AEnseignement) {
    // The rank stays at 0 in the key but is not compared: only the first column counts, so items
    // of rank 3 or 7 are listed too.
    TypeItemLivretScolaire cle;
    cle.NumeroEnseignementLivretScolaire = AEnseignement;
    return FIndexEnseignementRang->NumerosPourCle(cle, 1);
  }

 private:
  TXiEnseignementLivretScolaire& FEnseignements;
  TIndex* FIndexEnseignementRang;
};

}  // namespace calvane
