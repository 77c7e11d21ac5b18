#pragma once

// The subjects of a meeting: the one derived for it and the one a user chose in its
// place (the empty subject when the user removed it).

#include <boost/describe.hpp>
#include <cstdint>
#include <vector>

#include "schooldata/tables/ReferencesArticle.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;
class TXiMatiere;
class TXiRencontre;

class TCatalogueTablesMrv;

struct TypeRelationRencontreMatiere {
  uint32_t Ident = 0;
  uint32_t NumeroRencontre = 0;
  uint32_t NumeroMatiere = 0;
  uint32_t NumeroMatiereUtilisateur = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRelationRencontreMatiere, (),
                      (Ident, NumeroRencontre, NumeroMatiere, NumeroMatiereUtilisateur))
TReferences<TReference<&TypeRelationRencontreMatiere::NumeroRencontre, TXiRencontre>,
            TReference<&TypeRelationRencontreMatiere::NumeroMatiere, TXiMatiere, false>,
            TReference<&TypeRelationRencontreMatiere::NumeroMatiereUtilisateur, TXiMatiere, false>>
ReferencesArticle(const TypeRelationRencontreMatiere*);

// A meeting has one row per derived subject, and any number of rows without one.
class TXiRelationRencontreMatiere : public TXiMrv<TypeRelationRencontreMatiere> {
  CALVANE_CLASSE(TXiRelationRencontreMatiere, TXiMrv<TypeRelationRencontreMatiere>)

 public:
  static std::unique_ptr<TXiRelationRencontreMatiere> CreerDansBase(TBaseXi& ABase);
  // Keeps the tables for its whole life.
  TXiRelationRencontreMatiere(TXiMatiere& AMatieres, TXiRencontre& ARencontres);

  void DeclarerReferencements() override;

  std::vector<uint32_t> NumerosDeRencontre(uint32_t ARencontre);
  std::vector<uint32_t> NumerosDeRencontreEtMatiere(uint32_t ARencontre, uint32_t AMatiere);
  std::vector<uint32_t> NumerosDeMatiere(uint32_t AMatiere);
  std::vector<uint32_t> NumerosDeMatiereUtilisateur(uint32_t AMatiere);
  // The subjects shown for the meeting: each row's chosen subject, else its derived one, none
  // for a row whose subject the user removed; by number, or by label with ATrierParLibelle.
  std::vector<uint32_t> MatieresDeRencontre(uint32_t ARencontre, bool ATrierParLibelle);
  // The derived subjects alone, by number.
  std::vector<uint32_t> MatieresCalculeesDeRencontre(uint32_t ARencontre);
  // The meeting's rows that show no subject, by row.
  std::vector<uint32_t> NumerosSansMatiereDeRencontre(uint32_t ARencontre);

 protected:
  virtual int32_t ModeIndexRencontreMatiere(const TypeRelationRencontreMatiere& ARelation) const;

 private:
  TXiMatiere& FMatieres;
  TXiRencontre& FRencontres;
  TIndex* FIndexRencontre;
  TIndex* FIndexMatiere;
  TIndex* FIndexMatiereUtilisateur;
};

}  // namespace calvane
