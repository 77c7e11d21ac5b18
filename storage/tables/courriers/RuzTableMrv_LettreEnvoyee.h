#pragma once

// The stored form of the table "LETTREENVOYEE": the letters sent, whose
// recipient and target are people of the table their kind names.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/courriers/TableMrv_LettreEnvoyee.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzLettreEnvoyeeCP {
  uint32_t Ident = 0;
  int32_t _GenreDestinataire = 0;
  std::string NomDestinataire;
  uint32_t IdentDestinataire = 0;
  int32_t _GenreCible = 0;
  std::string NomCible;
  std::string NomClasseCible;
  uint32_t IdentCible = 0;
  int32_t _Categorie = 0;
  double DateEnvoi = 0;
  uint32_t IdentFichierExterne = 0;
  std::string LibelleLettreType;
  uint32_t IdentLettreType = 0;
  uint8_t ProduitEnvoyeur = PQS_NONASSIGNE;  // a TypeProduitQuelmSorbalint
  uint32_t IdentEntete = 0;
  TypeMediaLettreEnvoyee Media;
};
BOOST_DESCRIBE_STRUCT(TypeRuzLettreEnvoyeeCP, (),
                      (Ident, _GenreDestinataire, NomDestinataire, IdentDestinataire, _GenreCible,
                       NomCible, NomClasseCible, IdentCible, _Categorie, DateEnvoi,
                       IdentFichierExterne, LibelleLettreType, IdentLettreType, ProduitEnvoyeur,
                       IdentEntete, Media))

// The file, template and letterhead references; the people are left to the
// product's table.
class TRuzLettreEnvoyeeCP : public TRuzXiMrvType<TXiLettreEnvoyee, TypeRuzLettreEnvoyeeCP> {
  CALVANE_CLASSE(TRuzLettreEnvoyeeCP, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzLettreEnvoyeeCP& ARuz, TypeLettreEnvoyeeCP& AArticle,
                      uint8_t AMode, TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeLettreEnvoyeeCP& AArticle, TypeRuzLettreEnvoyeeCP& ARuz,
                      uint8_t AMode, uint32_t ANumero, TRef<IErreur>& AErreur) override;
  virtual void ConvertirCorrespondantsRuzVersArticle(const TypeRuzLettreEnvoyeeCP& ARuz,
                                                     TypeLettreEnvoyeeCP& AArticle,
                                                     TRef<IErreur>& AErreur) = 0;
  virtual void ConvertirCorrespondantsArticleVersRuz(const TypeLettreEnvoyeeCP& AArticle,
                                                     TypeRuzLettreEnvoyeeCP& ARuz,
                                                     TRef<IErreur>& AErreur) = 0;
};

class TRuzLettreEnvoyee : public TRuzLettreEnvoyeeCP {
  CALVANE_CLASSE(TRuzLettreEnvoyee, TRuzLettreEnvoyeeCP)

 public:
  using TRuzLettreEnvoyeeCP::TRuzLettreEnvoyeeCP;

  // The table of the people of a kind (its low byte); null for a kind that
  // has none, such as the academy.
  TXiClientServeur_* TableDeGenreIndividu(int32_t AGenre) const;

 protected:
  void ConvertirCorrespondantsRuzVersArticle(const TypeRuzLettreEnvoyeeCP& ARuz,
                                             TypeLettreEnvoyeeCP& AArticle,
                                             TRef<IErreur>& AErreur) override;
  void ConvertirCorrespondantsArticleVersRuz(const TypeLettreEnvoyeeCP& AArticle,
                                             TypeRuzLettreEnvoyeeCP& ARuz,
                                             TRef<IErreur>& AErreur) override;
};

TRuzLettreEnvoyee RuzDeTable(const TXiLettreEnvoyee*);

}  // namespace calvane
