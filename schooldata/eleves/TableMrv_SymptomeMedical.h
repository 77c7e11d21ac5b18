#pragma once

// The symptoms that the infirmary records; seven are predefined.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/tables/XiMrv.h"

namespace calvane {

enum TypeOrigineCreationSymptomeMedical : uint8_t {
  OCSM_Utilisateur,
  OCSM_Pre_Brulure,
  OCSM_Pre_Coupure,
  OCSM_Pre_Fievre,
  OCSM_Pre_Foulure,
  OCSM_Pre_MauxDeTete,
  OCSM_Pre_MauxDeVentre,
  OCSM_Pre_MembreCasse
};
BOOST_DESCRIBE_ENUM(TypeOrigineCreationSymptomeMedical, OCSM_Utilisateur, OCSM_Pre_Brulure,
                    OCSM_Pre_Coupure, OCSM_Pre_Fievre, OCSM_Pre_Foulure, OCSM_Pre_MauxDeTete,
                    OCSM_Pre_MauxDeVentre, OCSM_Pre_MembreCasse)

struct TypeSymptomeMedical {
  uint32_t Ident = 0;
  TypeOrigineCreationSymptomeMedical OrigineCreation = OCSM_Utilisateur;
  std::string Libelle;
};
BOOST_DESCRIBE_STRUCT(TypeSymptomeMedical, (), (Ident, OrigineCreation, Libelle))

// Each predefined symptom is held once and may neither change nor go; the school's own are free.
class TXiSymptomeMedical : public TXiMrv<TypeSymptomeMedical> {
  CALVANE_CLASSE(TXiSymptomeMedical, TXiMrv<TypeSymptomeMedical>)

 public:
  TXiSymptomeMedical();

  bool ArticleModifiable(uint32_t ANumero) override { return EstDeLUtilisateur(ANumero); }
  bool ArticleSupprimable(uint32_t ANumero) override { return EstDeLUtilisateur(ANumero); }

  // The predefined symptom of that origin; 0 when absent, and for the school's own.
  uint32_t SymptomeDOrigine(TypeOrigineCreationSymptomeMedical AOrigine);

 protected:
  virtual int32_t ModeIndexOrigine(const TypeSymptomeMedical& ASymptome) const;

 private:
  bool EstDeLUtilisateur(uint32_t ANumero);

  TIndex* FIndexLibelle;
  TIndex* FIndexOrigine;
};

}  // namespace calvane
