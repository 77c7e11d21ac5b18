#pragma once

// The models of homework a teacher picks from: the school's five predefined
// ones, the common models of no teacher and each teacher's own.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "schooldata/cahierdetexte/GenreTravailAFaire.h"
#include "schooldata/tables/ReferencesArticle.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;

class TXiProfesseur;

enum TypeOrigineCreationModeleTravailAFaire : uint8_t {
  OCMTAF_Utilisateur,
  OCMTAF_Pre_LeconDuJour,
  OCMTAF_Pre_Revision,
  OCMTAF_Pre_Chapitre,
  OCMTAF_Pre_Exercices,
  OCMTAF_Pre_Redaction
};
BOOST_DESCRIBE_ENUM(TypeOrigineCreationModeleTravailAFaire, OCMTAF_Utilisateur,
                    OCMTAF_Pre_LeconDuJour, OCMTAF_Pre_Revision, OCMTAF_Pre_Chapitre,
                    OCMTAF_Pre_Exercices, OCMTAF_Pre_Redaction)

struct TypeModeleTravailAFaire {
  uint32_t Ident = 0;
  TypeOrigineCreationModeleTravailAFaire OrigineCreation = OCMTAF_Utilisateur;
  uint32_t NumeroProfesseur = 0;
  std::string Libelle;
  TypeGenreTravailAFaire GenreTAF = G0_Tous;
};
BOOST_DESCRIBE_STRUCT(TypeModeleTravailAFaire, (),
                      (Ident, OrigineCreation, NumeroProfesseur, Libelle, GenreTAF))
TReferences<TReference<&TypeModeleTravailAFaire::NumeroProfesseur, TXiProfesseur, false>>
ReferencesArticle(const TypeModeleTravailAFaire*);

class TXiModeleTravailAFaire : public TXiMrv<TypeModeleTravailAFaire> {
  CALVANE_CLASSE(TXiModeleTravailAFaire, TXiMrv<TypeModeleTravailAFaire>)

 public:
  static std::unique_ptr<TXiModeleTravailAFaire> CreerDansBase(TBaseXi& ABase);
  explicit TXiModeleTravailAFaire(TXiProfesseur& AProfesseurs);

  void DeclarerReferencements() override;
  // The predefined models are fixed.
  bool ArticleModifiable(uint32_t ANumero) override;
  bool ArticleSupprimable(uint32_t ANumero) override;

  // The predefined model of that origin; 0 for a user origin or when none.
  uint32_t ModeleDOrigine(TypeOrigineCreationModeleTravailAFaire AOrigine);
  // The model of that teacher (0: common) and label; 0 when none.
  uint32_t ModeleDeProfesseur(uint32_t ANumeroProfesseur, const std::string& ALibelle);
  // The models of a teacher (0: the common ones), in label order.
  std::vector<uint32_t> ModelesDeProfesseur(uint32_t ANumeroProfesseur);
  // The common models and the teacher's own, as a sorted set.
  std::vector<uint32_t> ModelesDisponibles(uint32_t ANumeroProfesseur);

 private:
  int32_t PredicatOrigineModeleTravailAFaire(const TypeModeleTravailAFaire& AModele) const;

  TXiProfesseur& FProfesseurs;
  TIndex* FIndexProfesseurLibelle;
  TIndex* FIndexOrigine;
};

}  // namespace calvane
