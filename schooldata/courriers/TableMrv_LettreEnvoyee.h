#pragma once

// The letters sent: one row per letter generated for a person, with its file,
// the template it came from, its letterhead and the media it went out by.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/collections/Ensemble.h"
#include "schooldata/courriers/TableMrv_LettreType.h"

namespace calvane {

class TBaseXi;
class TCatalogueTablesMrv;
class TXiEntete;
class TXiFichierExterne;

enum TypeMediaMessage : uint8_t {
  MLE_Lettre,
  MLE_Courriel,
  MLE_MailevaEnvoye,
  MLE_MailevaDelivre,
  MLE_MailevaErreur
};
BOOST_DESCRIBE_ENUM(TypeMediaMessage, MLE_Lettre, MLE_Courriel, MLE_MailevaEnvoye,
                    MLE_MailevaDelivre, MLE_MailevaErreur)
using TypeMediaLettreEnvoyee = TEnsemble<TypeMediaMessage, MLE_Lettre, MLE_MailevaErreur>;

struct TypeLettreEnvoyeeCP {
  uint32_t Ident = 0;
  int32_t _GenreDestinataire = 0;
  std::string NomDestinataire;
  uint32_t NumeroDestinataire = 0;
  int32_t _GenreCible = 0;
  std::string NomCible;
  std::string NomClasseCible;
  uint32_t NumeroCible = 0;
  int32_t _Categorie = 0;
  double DateEnvoi = 0;
  uint32_t NumeroFichierExterne = 0;
  std::string LibelleLettreType;
  uint32_t NumeroLettreType = 0;
  uint8_t ProduitEnvoyeur = PQS_NONASSIGNE;  // a TypeProduitQuelmSorbalint
  uint32_t NumeroEntete = 0;
  TypeMediaLettreEnvoyee Media;
};
BOOST_DESCRIBE_STRUCT(TypeLettreEnvoyeeCP, (),
                      (Ident, _GenreDestinataire, NomDestinataire, NumeroDestinataire, _GenreCible,
                       NomCible, NomClasseCible, NumeroCible, _Categorie, DateEnvoi,
                       NumeroFichierExterne, LibelleLettreType, NumeroLettreType, ProduitEnvoyeur,
                       NumeroEntete, Media))

class TXiLettreEnvoyee : public TXiMrv<TypeLettreEnvoyeeCP> {
  CALVANE_CLASSE(TXiLettreEnvoyee, TXiMrv<TypeLettreEnvoyeeCP>)

 public:
  static std::unique_ptr<TXiLettreEnvoyee> CreerDansBase(TBaseXi& ABase);
  // Keeps the tables for its whole life.
  TXiLettreEnvoyee(TXiEntete& AEntetes, TXiLettreType& ALettresTypes,
                   TXiFichierExterne& AFichiersExternes);

  void DeclarerReferencements() override;

  std::vector<uint32_t> LettresDeLettreType(uint32_t ALettreType);
  // The letters sent to that person, and those about that person: a letter
  // to a guardian about a pupil is found by both with their own kinds.
  std::vector<uint32_t> LettresDeDestinataire(uint32_t ANumero, int32_t AGenre);
  std::vector<uint32_t> LettresDeCible(uint32_t ANumero, int32_t AGenre);
  std::vector<uint32_t> LettresDeDestinataire(uint32_t ANumero, TypeGenreIndividu AGenre) {
    return LettresDeDestinataire(ANumero, static_cast<int32_t>(AGenre));
  }
  std::vector<uint32_t> LettresDeCible(uint32_t ANumero, TypeGenreIndividu AGenre) {
    return LettresDeCible(ANumero, static_cast<int32_t>(AGenre));
  }
  // The sent document is stored under the name it was given.
  static std::string NomFichierExterne(const std::string& ANom) { return ANom; }

 private:
  TXiEntete& FEntetes;
  TXiLettreType& FLettresTypes;
  TXiFichierExterne& FFichiersExternes;
  TIndex* FIndexLettreType;
  TIndex* FIndexDestinataire;
  TIndex* FIndexCible;
};

}  // namespace calvane
