/*
 * Declares the modality record and its table, which refuses to change or delete two particular
 * rows. Their numbers are held in the table itself and are given to it through setters, separately
 * from the rows. Lookups by code and by origin return one number, while a national modality may
 * lead to several rows.
 */
#pragma once

// Teaching modalities of courses: the empty one, "CG" and the user's.

#include <boost/describe.hpp>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "schooldata/notation/TableMrv_ModaliteGEP.h"

namespace calvane {

class TBaseXi;

enum TypeOrigineCreationModalite : uint8_t { OCMod_Utilisateur, OCMod_Vide, OCMod_Pre_CG };
BOOST_DESCRIBE_ENUM(TypeOrigineCreationModalite, OCMod_Utilisateur, OCMod_Vide, OCMod_Pre_CG)

struct TypeModalite {
  uint32_t Ident = 0;
  // The default is a user row, which stays out of the index on the origin.
  TypeOrigineCreationModalite OrigineCreation = OCMod_Utilisateur;
  uint32_t NumeroModaliteGEP = 0;
  std::string Code;
  std::string Libelle;
};
BOOST_DESCRIBE_STRUCT(TypeModalite, (), (Ident, OrigineCreation, NumeroModaliteGEP, Code, Libelle))

class TXiModalite : public TXiMrv<TypeModalite> {
  CALVANE_CLASSE(TXiModalite, TXiMrv<TypeModalite>)

 public:
  static std::unique_ptr<TXiModalite> CreerDansBase(TBaseXi& ABase);
  // Keeps the national modalities for its whole life.
  explicit TXiModalite(TXiModaliteGEP& AModalitesGEP);

  void DeclarerReferencements() override;
  int32_t PredicatIndex(const TypeModalite& AModalite) const;
  bool ArticleModifiable(uint32_t ANumero) override { return !EstProtegee(ANumero); }
  bool ArticleSupprimable(uint32_t ANumero) override { return !EstProtegee(ANumero); }
  void Vider() override;
  void Assigner(const TXiModalite& AAutre);

  uint32_t ModaliteDeCode(const std::string& ACode);
  // 0 for an origin that is not predefined, without searching.
  uint32_t ModalitePredefinie(TypeOrigineCreationModalite AOrigine);
  std::vector<uint32_t> ModalitesDeModaliteGEP(uint32_t ANumeroModaliteGEP);

  uint32_t ModaliteVide() const { return FModaliteVide; }
  uint32_t ModaliteCG() const { return FModaliteCG; }
  // Moves the protection: the row set before can be changed and deleted again, unless it is also
  // the CG one.
  void SetModaliteVide(uint32_t ANumero) { FModaliteVide = ANumero; }
  void SetModaliteCG(uint32_t ANumero) { FModaliteCG = ANumero; }

 private:
  bool EstProtegee(uint32_t ANumero) const {
    // Protection rests on these two numbers, not on the row's origin. With 5 and 6 stored, rows 5
    // and 6 are locked and 7 is free, even if 7 has a predefined origin.
    return ANumero == FModaliteVide || ANumero == FModaliteCG;
  }

  TXiModaliteGEP& FModalitesGEP;
  TIndex* FIndexCode;
  TIndex* FIndexModaliteGEP;
  TIndex* FIndexOrigine;
  // While this is 0, no empty modality has been designated.
  uint32_t FModaliteVide = 0;
  uint32_t FModaliteCG = 0;
};

}  // namespace calvane
