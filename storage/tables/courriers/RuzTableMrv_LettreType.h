#pragma once

// The stored form of the table "LETTRETYPE": the letter templates, the reader
// of this product's bases below 23 (which renames two labels of older
// bases), the reader of other bases below 24 (which gives the timetabling
// product's password letter its own origin) and the default templates.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "foundation/basestockee/RuzXi.h"
#include "schooldata/courriers/TableMrv_LettreType.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzLettreTypeCP {
  uint32_t Ident = 0;
  int32_t _OrigineCreation = 0;
  std::string Libelle;
  int32_t _Categorie = 0;
  uint32_t IdentLettreTypeSuivante = 0;
  uint32_t DelaiLettreTypeSuivante = 0;
  uint32_t IdentFichierExterne = 0;
  double DateCreation = 0;
  int32_t _GenreDestinataire = 0;
  int32_t _GenreCible = 0;
  bool ProposeeParDefaut = false;
  TypeProduitsMessage ProduitsUtilisateurs;
  uint32_t _OptionsVisibilite = 0;
  bool FichierPresent = false;
  uint32_t IdentEntete = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzLettreTypeCP, (),
                      (Ident, _OrigineCreation, Libelle, _Categorie, IdentLettreTypeSuivante,
                       DelaiLettreTypeSuivante, IdentFichierExterne, DateCreation,
                       _GenreDestinataire, _GenreCible, ProposeeParDefaut, ProduitsUtilisateurs,
                       _OptionsVisibilite, FichierPresent, IdentEntete))

// The older records hold the same fields; only some values mean otherwise.
using TypeRuzLettreTypeCVLAvant23_0_0 = TypeRuzLettreTypeCP;
using TypeRuzLettreTypeMRVAvant24_0_0 = TypeRuzLettreTypeCP;

// The conversion every reader of the table shares.
void ConvertirRuzLettreType(const TRuzXiMrv& ATable, const TypeRuzLettreTypeCP& ARuz,
                            TypeLettreTypeCP& AArticle, TRef<IErreur>& AErreur);

class TRuzLettreTypeCP : public TRuzXiMrvType<TXiLettreType, TypeRuzLettreTypeCP> {
  CALVANE_CLASSE(TRuzLettreTypeCP, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzLettreTypeCP& ARuz, TypeLettreTypeCP& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeLettreTypeCP& AArticle, TypeRuzLettreTypeCP& ARuz, uint8_t AMode,
                      uint32_t ANumero, TRef<IErreur>& AErreur) override;
};

class TRuzLettreType : public TRuzLettreTypeCP {
  CALVANE_CLASSE(TRuzLettreType, TRuzLettreTypeCP)

 public:
  using TRuzLettreTypeCP::TRuzLettreTypeCP;
};

// Renames the templates of older bases labelled "Site internet" or "Mot de
// passe" (letters A-Z in any case) to the web spaces' names.
class TActionRennomageLibelleArticleInitiaux : public TActionPostLectureArticle {
 public:
  explicit TActionRennomageLibelleArticleInitiaux(TXiLettreType& ALettres) : FLettres(ALettres) {}

 protected:
  void Executer(uint32_t ANumeroArticle, TRef<IErreur>& AErreur) override;

 private:
  TXiLettreType& FLettres;
};

class TRuzLettreTypeCVLAvant23_0_0
    : public TRuzXiMrvTypeAncien<TXiLettreType, TypeRuzLettreTypeCVLAvant23_0_0> {
  CALVANE_CLASSE(TRuzLettreTypeCVLAvant23_0_0, TRuzXiMrv)

 public:
  using TRuzXiMrvTypeAncien::TRuzXiMrvTypeAncien;
  // Armed after each row converted; owned by the table's list of actions.
  void SetActionRenommage(TActionRennomageLibelleArticleInitiaux* AAction) {
    FActionRenommage = AAction;
  }

 protected:
  void RuzVersArticle(const TypeRuzLettreTypeCVLAvant23_0_0& ARuz, TypeLettreTypeCP& AArticle,
                      uint8_t AMode, TRef<IErreur>& AErreur) override;

 private:
  TActionRennomageLibelleArticleInitiaux* FActionRenommage = nullptr;
};

class TRuzLettreTypeMRVAvant24_0_0
    : public TRuzXiMrvTypeAncien<TXiLettreType, TypeRuzLettreTypeMRVAvant24_0_0> {
  CALVANE_CLASSE(TRuzLettreTypeMRVAvant24_0_0, TRuzXiMrv)

 public:
  using TRuzXiMrvTypeAncien::TRuzXiMrvTypeAncien;

 protected:
  void RuzVersArticle(const TypeRuzLettreTypeMRVAvant24_0_0& ARuz, TypeLettreTypeCP& AArticle,
                      uint8_t AMode, TRef<IErreur>& AErreur) override;
};

TRuzXi* InstancierTableStockee(const TXiLettreType*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom);

// Declares the resource texts of the letter templates' stored table.
void EnregistrerRuzTableMrv_LettreType();

}  // namespace calvane
