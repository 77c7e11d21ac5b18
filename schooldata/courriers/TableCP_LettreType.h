#pragma once

// Letter templates, common to the maker's products: a document file, its
// letterhead and the template that follows it after a delay. The kind fields
// are plain integers here; each product's table gives them its enumerations.

#include <boost/describe.hpp>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/collections/Ensemble.h"
#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/tables/XiMrv.h"
#include "schooldata/valeurs/TypeProduitsMessage.h"

namespace calvane {

class TXiEntete;
class TXiFichierExterne;

struct TypeLettreTypeCP {
  uint32_t Ident = 0;
  int32_t _OrigineCreation = 0;
  std::string Libelle;
  int32_t _Categorie = 0;
  uint32_t IdentLettreTypeSuivante = 0;
  uint32_t DelaiLettreTypeSuivante = 0;
  uint32_t NumeroFichierExterne = 0;
  double DateCreation = 0;
  int32_t _GenreDestinataire = 0;
  int32_t _GenreCible = 0;
  bool ProposeeParDefaut = false;
  TypeProduitsMessage ProduitsUtilisateurs;
  uint32_t _OptionsVisibilite = 0;
  bool FichierPresent = false;
  bool EstExtrait = false;
  uint32_t NumeroEntete = 0;
};
BOOST_DESCRIBE_STRUCT(TypeLettreTypeCP, (),
                      (Ident, _OrigineCreation, Libelle, _Categorie, IdentLettreTypeSuivante,
                       DelaiLettreTypeSuivante, NumeroFichierExterne, DateCreation,
                       _GenreDestinataire, _GenreCible, ProposeeParDefaut, ProduitsUtilisateurs,
                       _OptionsVisibilite, FichierPresent, EstExtrait, NumeroEntete))

class TXiLettreTypeCP : public TXiMrv<TypeLettreTypeCP> {
  CALVANE_CLASSE(TXiLettreTypeCP, TXiMrv<TypeLettreTypeCP>)

 public:
  // Keeps both tables for its whole life.
  TXiLettreTypeCP(TXiEntete& AEntetes, TXiFichierExterne& AFichiers);

  void DeclarerReferencements() override;
  // A protected template may change but not go.
  bool ArticleSupprimable(uint32_t ANumero) override { return !FProteges.contains(ANumero); }
  void Vider() override;

  void ProtegerLettreType(uint32_t ANumero) { FProteges.insert(ANumero); }
  // The templates whose follow-up is the given ident, in creation order.
  std::vector<uint32_t> LettresTypesPrecedentes(uint32_t AIdentSuivante) const;
  // What a label becomes before a template is created with it.
  virtual std::string LibellePourCreation(std::string_view ALibelle) const {
    return std::string(ALibelle);
  }

  TXiFichierExterne& Fichiers() const { return FFichiers; }
  TIndex* IndexLibelleGenreProduits() const { return FIndexLibelleGenreProduits; }

 private:
  TXiEntete& FEntetes;
  TXiFichierExterne& FFichiers;
  std::set<uint32_t> FProteges;
  TIndex* FIndexLibelle;
  TIndex* FIndexLibelleGenre;
  TIndex* FIndexLibelleGenreProduits;
  TIndex* FIndexCategorieLibelle;
  TIndex* FIndexGenreCategorieLibelle;
  TIndex* FIndexGenreOrigine;
  TIndex* FIndexOrigine;
  TIndex* FIndexEntete;
  TIndex* FIndexFichier;
  TIndex* FIndexSuivante;
};

}  // namespace calvane
