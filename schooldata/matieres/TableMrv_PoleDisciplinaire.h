#pragma once

// The subject poles that gather teachers (artistic, literary, scientific...),
// each with its coordinating teacher; the empty pole stands for "no pole".

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/tables/ReferencesArticle.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TXiProfesseur;
class TCatalogueTablesMrv;

enum TypeOrigineCreationPoleDisciplinaire : uint8_t {
  OCPD_Utilisateur,
  OCPD_Vide,
  OCPD_Expl_Artistique,
  OCPD_Expl_Litteraire,
  OCPD_Expl_Scientifique
};
BOOST_DESCRIBE_ENUM(TypeOrigineCreationPoleDisciplinaire, OCPD_Utilisateur, OCPD_Vide,
                    OCPD_Expl_Artistique, OCPD_Expl_Litteraire, OCPD_Expl_Scientifique)

struct TypePoleDisciplinaire {
  uint32_t Ident = 0;
  TypeOrigineCreationPoleDisciplinaire OrigineCreation = OCPD_Utilisateur;
  std::string Libelle;
  uint32_t NumeroCoordinateur = 0;
};
BOOST_DESCRIBE_STRUCT(TypePoleDisciplinaire, (),
                      (Ident, OrigineCreation, Libelle, NumeroCoordinateur))
TReferences<TReference<&TypePoleDisciplinaire::NumeroCoordinateur, TXiProfesseur, false>>
ReferencesArticle(const TypePoleDisciplinaire*);

class TXiPoleDisciplinaire : public TXiMrv<TypePoleDisciplinaire> {
  CALVANE_CLASSE(TXiPoleDisciplinaire, TXiMrv<TypePoleDisciplinaire>)

 public:
  // 0 when none.
  uint32_t PoleDOrigine(TypeOrigineCreationPoleDisciplinaire AOrigine) const;
  uint32_t PoleDeLibelle(const std::string& ALibelle) const;
  bool ModifierOrigineCreation(uint32_t ANumero, TypeOrigineCreationPoleDisciplinaire AOrigine);

  uint32_t NumeroPoleVide = 0;
};

void EnregistrerTableMrv_PoleDisciplinaire(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane
