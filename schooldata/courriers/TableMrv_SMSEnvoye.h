#pragma once

// The journal of the SMS sent: to whom (a person of the base, by kind), about
// whom, with which model and text, and how the sending went. Names and
// numbers are kept beside the references so that a message stays readable
// when its people are gone.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "schooldata/courriers/TableMrv_LettreType.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;

class TXiSMSType;

struct TypeSMSEnvoyeCP {
  uint32_t Ident = 0;
  std::string PNSMID;
  TDateTime DateEnvoi = 0;
  int32_t _GenreCible = 0;
  std::string NomCible;
  std::string NomClasseCible;
  uint32_t NumeroCible = 0;
  int32_t _GenreDestinataire = 0;
  std::string NomDestinataire;
  std::string TelDestinataire;
  uint32_t NumeroDestinataire = 0;
  std::string LibelleSMSType;
  uint32_t NumeroSMSType = 0;
  std::string Texte;
  int32_t CodeStatut = 0;
  std::string Erreur;
  double Cout = 0;
  // The product that sent it, PQS_MORVEX to PQS_OV.
  uint8_t ProduitEnvoyeur = 0;
  bool EstExtrait = false;
};
BOOST_DESCRIBE_STRUCT(TypeSMSEnvoyeCP, (),
                      (Ident, PNSMID, DateEnvoi, _GenreCible, NomCible, NomClasseCible, NumeroCible,
                       _GenreDestinataire, NomDestinataire, TelDestinataire, NumeroDestinataire,
                       LibelleSMSType, NumeroSMSType, Texte, CodeStatut, Erreur, Cout,
                       ProduitEnvoyeur, EstExtrait))

// One row per identifier the sending service gave.
class TXiSMSEnvoye : public TXiMrv<TypeSMSEnvoyeCP> {
  CALVANE_CLASSE(TXiSMSEnvoye, TXiMrv<TypeSMSEnvoyeCP>)

 public:
  static std::unique_ptr<TXiSMSEnvoye> CreerDansBase(TBaseXi& ABase);
  // Keeps the table for its whole life.
  explicit TXiSMSEnvoye(TXiSMSType& AModeles);

  void DeclarerReferencements() override;

  std::vector<uint32_t> NumerosDeSMSType(uint32_t ANumeroSMSType);
  // The row holding that identifier; 0 when none.
  uint32_t NumeroDePNSMID(const std::string& APNSMID);
  // The kind is stored as its ordinal.
  std::vector<uint32_t> NumerosDeDestinataire(uint32_t ANumeroDestinataire,
                                              TypeGenreIndividu AGenre);
  std::vector<uint32_t> NumerosDeCible(uint32_t ANumeroCible, TypeGenreIndividu AGenre);

 private:
  TXiSMSType& FModeles;
  TIndex* FIndexDestinataire;
  TIndex* FIndexCible;
  TIndex* FIndexSMSType;
  TIndex* FIndexPNSMID;
};

}  // namespace calvane
