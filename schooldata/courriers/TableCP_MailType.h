#pragma once

// The e-mail templates common to the maker's products: a subject and a text
// for one category of mailing, labels distinct within a category.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/courriers/TableCP_LettreType.h"

namespace calvane {

enum TypeOrigineCreationMailType : uint8_t { OCMT_Utilisateur };
BOOST_DESCRIBE_ENUM(TypeOrigineCreationMailType, OCMT_Utilisateur)

enum TypeCategorieModeleMail : uint8_t {
  CMM_FicheCours,
  CMM_FicheAbsences,
  CMM_FicheConseils,
  CMM_FicheCoursSemaine,
  CMM_Divers
};
BOOST_DESCRIBE_ENUM(TypeCategorieModeleMail, CMM_FicheCours, CMM_FicheAbsences, CMM_FicheConseils,
                    CMM_FicheCoursSemaine, CMM_Divers)

struct TypeMailTypeCP {
  uint32_t Ident = 0;
  int32_t _OrigineCreation = 0;
  int32_t _Categorie = 0;
  std::string Libelle;
  std::string Objet;
  std::string Texte;
  TypeProduitsMessage ProduitsUtilisateurs;
  uint32_t _OptionsVisibilite = 0;
};
BOOST_DESCRIBE_STRUCT(TypeMailTypeCP, (),
                      (Ident, _OrigineCreation, _Categorie, Libelle, Objet, Texte,
                       ProduitsUtilisateurs, _OptionsVisibilite))

class TXiMailTypeCP : public TXiMrv<TypeMailTypeCP> {
  CALVANE_CLASSE(TXiMailTypeCP, TXiMrv<TypeMailTypeCP>)

 public:
  TXiMailTypeCP();

 private:
  TIndex* FIndexCategorieLibelle;
};

}  // namespace calvane
