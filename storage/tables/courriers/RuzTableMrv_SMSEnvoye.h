#pragma once

// The stored form of the journal of sent SMS ("SMSENVOYE"), from 20.0.0.0 in
// the timetabling product's bases and at any version in the others. The
// recipient and the target are people of the tables their kinds designate;
// another kind leaves them at 0 without error.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/courriers/TableMrv_SMSEnvoye.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzSMSEnvoyeCP {
  uint32_t Ident = 0;
  std::string PNSMID;
  TDateTime DateEnvoi = 0;
  int32_t _GenreCible = 0;
  std::string NomCible;
  std::string NomClasseCible;
  uint32_t IdentCible = 0;
  int32_t _GenreDestinataire = 0;
  std::string NomDestinataire;
  std::string TelDestinataire;
  uint32_t IdentDestinataire = 0;
  std::string LibelleSMSType;
  uint32_t IdentSMSType = 0;
  std::string Texte;
  int32_t CodeStatut = 0;
  std::string Erreur;
  double Cout = 0;
  uint8_t ProduitEnvoyeur = 0;
  bool EstExtrait = false;
};
BOOST_DESCRIBE_STRUCT(TypeRuzSMSEnvoyeCP, (),
                      (Ident, PNSMID, DateEnvoi, _GenreCible, NomCible, NomClasseCible, IdentCible,
                       _GenreDestinataire, NomDestinataire, TelDestinataire, IdentDestinataire,
                       LibelleSMSType, IdentSMSType, Texte, CodeStatut, Erreur, Cout,
                       ProduitEnvoyeur, EstExtrait))

// The conversions of every product; the people are left to the product's
// table.
class TRuzSMSEnvoyeCP : public TRuzXiMrvType<TXiSMSEnvoye, TypeRuzSMSEnvoyeCP> {
  CALVANE_CLASSE(TRuzSMSEnvoyeCP, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  virtual void ConvertirPersonnesRuzEnArticle(const TypeRuzSMSEnvoyeCP& ARuz,
                                              TypeSMSEnvoyeCP& AArticle,
                                              TRef<IErreur>& AErreur) = 0;
  virtual void ConvertirPersonnesArticleEnRuz(const TypeSMSEnvoyeCP& AArticle,
                                              TypeRuzSMSEnvoyeCP& ARuz, TRef<IErreur>& AErreur) = 0;

  void RuzVersArticle(const TypeRuzSMSEnvoyeCP& ARuz, TypeSMSEnvoyeCP& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeSMSEnvoyeCP& AArticle, TypeRuzSMSEnvoyeCP& ARuz, uint8_t AMode,
                      uint32_t ANumero, TRef<IErreur>& AErreur) override;
};

class TRuzSMSEnvoye : public TRuzSMSEnvoyeCP {
  CALVANE_CLASSE(TRuzSMSEnvoye, TRuzSMSEnvoyeCP)

 public:
  using TRuzSMSEnvoyeCP::TRuzSMSEnvoyeCP;

 protected:
  void ConvertirPersonnesRuzEnArticle(const TypeRuzSMSEnvoyeCP& ARuz, TypeSMSEnvoyeCP& AArticle,
                                      TRef<IErreur>& AErreur) override;
  void ConvertirPersonnesArticleEnRuz(const TypeSMSEnvoyeCP& AArticle, TypeRuzSMSEnvoyeCP& ARuz,
                                      TRef<IErreur>& AErreur) override;

 private:
  // The table of the people of a kind (its low byte); null for another kind.
  TXiClientServeur_* TablePersonnes(int32_t AGenre) const;
};

TRuzSMSEnvoye RuzDeTable(const TXiSMSEnvoye*);

}  // namespace calvane
