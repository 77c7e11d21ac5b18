/*
 * Declares teacher statuses and protects the predefined ones from change and removal.
 * OrigineCreation drives it all: it decides whether a status enters the origin index and whether
 * it can be edited.
 */
#pragma once

// Statuses a teacher can have; the two predefined ones stay.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/tables/XiMrv.h"

namespace calvane {

enum TypeOrigineCreationStatutProfesseur : uint8_t {
  OCST_Utilisateur,
  OCST_Pre_Provisoire,
  OCST_Pre_Definitif
};
BOOST_DESCRIBE_ENUM(TypeOrigineCreationStatutProfesseur, OCST_Utilisateur, OCST_Pre_Provisoire,
                    OCST_Pre_Definitif)
enum TypeStatutProfesseur : uint8_t { STP_Definitif, STP_Provisoire, STP_Aucun };
BOOST_DESCRIBE_ENUM(TypeStatutProfesseur, STP_Definitif, STP_Provisoire, STP_Aucun)

struct TypeStatut {
  uint32_t Ident = 0;
  TypeOrigineCreationStatutProfesseur OrigineCreation = OCST_Utilisateur;
  std::string Libelle;
  TypeStatutProfesseur Statut = STP_Definitif;
};
BOOST_DESCRIBE_STRUCT(TypeStatut, (), (Ident, OrigineCreation, Libelle, Statut))

class TXiStatut : public TXiMrv<TypeStatut> {
  CALVANE_CLASSE(TXiStatut, TXiMrv<TypeStatut>)

 public:
  TXiStatut();

  // Limits each predefined origin to one status while leaving user statuses unlimited;
  // StatutDOrigine relies on this to give a single answer.
  int32_t PredicatIndex(const TypeStatut& AStatut) const {
    return AStatut.OrigineCreation == OCST_Utilisateur ? modeNonIndexe : modeUnique;
  }
  // A number without an article also gives true, since EstPredefini is false for it.
  bool ArticleModifiable(uint32_t ANumero) override { return !EstPredefini(ANumero); }
  bool ArticleSupprimable(uint32_t ANumero) override { return !EstPredefini(ANumero); }

  uint32_t StatutDOrigine(TypeOrigineCreationStatutProfesseur AOrigine);
  uint32_t StatutDefinitif() { return StatutDOrigine(OCST_Pre_Definitif); }

 private:
  bool EstPredefini(uint32_t ANumero) const {
    // Existence is tested first so that Donnees is not called on a missing article.
    return ArticleExiste(ANumero) && Donnees(ANumero).OrigineCreation != OCST_Utilisateur;
  }

  TIndex* FIndexLibelle;
  TIndex* FIndexOrigine;
  TIndex* FIndexOrigineLibelle;
  TIndex* FIndexOrigineStatut;
};

}  // namespace calvane
