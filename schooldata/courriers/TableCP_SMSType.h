#pragma once

// SMS templates, common to the maker's products: the text itself, which may
// hold placeholders between guillemets that the composition fills in.

#include <boost/describe.hpp>
#include <cstdint>
#include <set>
#include <string>

#include "schooldata/courriers/TableCP_LettreType.h"

namespace calvane {

struct TypeSMSTypeCP {
  uint32_t Ident = 0;
  int32_t _OrigineCreation = 0;
  int32_t _GenreDestinataire = 0;
  int32_t _Categorie = 0;
  std::string Libelle;
  std::string Texte;
  bool ProposeParDefaut = false;
  TypeProduitsMessage ProduitsUtilisateurs;
  uint32_t _OptionsVisibilite = 0;
};
BOOST_DESCRIBE_STRUCT(TypeSMSTypeCP, (),
                      (Ident, _OrigineCreation, _GenreDestinataire, _Categorie, Libelle, Texte,
                       ProposeParDefaut, ProduitsUtilisateurs, _OptionsVisibilite))

class TXiSMSTypeCP : public TXiMrv<TypeSMSTypeCP> {
  CALVANE_CLASSE(TXiSMSTypeCP, TXiMrv<TypeSMSTypeCP>)

 public:
  TXiSMSTypeCP();

  // A protected template neither changes nor goes.
  bool ArticleModifiable(uint32_t ANumero) override { return !FProteges.contains(ANumero); }
  bool ArticleSupprimable(uint32_t ANumero) override { return !FProteges.contains(ANumero); }
  void Vider() override;

  void ProtegerSMSType(uint32_t ANumero) { FProteges.insert(ANumero); }
  // The template of exactly that triple; 0 when none.
  uint32_t SMSTypeDeGenreLibelleProduits(int32_t AGenreDestinataire, const std::string& ALibelle,
                                         TypeProduitsMessage AProduitsUtilisateurs);
  // The template of that creation origin; 0 when none.
  uint32_t SMSTypeDOrigine(int32_t AOrigine);

 private:
  std::set<uint32_t> FProteges;
  TIndex* FIndexGenreLibelle;
  TIndex* FIndexGenreLibelleProduits;
  TIndex* FIndexCategorieLibelle;
  TIndex* FIndexCategorieLibelleProduits;
  TIndex* FIndexGenreCategorieLibelle;
  TIndex* FIndexOrigine;
};

}  // namespace calvane
