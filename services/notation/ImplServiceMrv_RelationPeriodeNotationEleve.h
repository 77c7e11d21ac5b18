/*
 * Offers the pupil and period links as a service without fields of its own; its methods reach the
 * rows through Liens(). Links are made from a full record or from three numbers, then edited one
 * field at a time.
 */
#pragma once

// The links of pupils to grading periods with their mention and comment. Main thread only.

#include "services/interfaces/notation/ServiceRelationPeriodeNotationEleve.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceRelationPeriodeNotationEleve : public TServiceMorvex,
                                             public virtual IServiceRelationPeriodeNotationEleve {
  CALVANE_CLASSE(TServiceRelationPeriodeNotationEleve, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceRelationPeriodeNotationEleve)

 public:
  using TServiceMorvex::TServiceMorvex;

  void CreerSurModele(TypeRelationPeriodeNotationEleve& ARelationPeriodeNotationEleve,
                      uint32_t& ANumeroCree) override;
  // Unlike CreerSurModele, this checks the pupil, the period and the mention before creating. The
  // comment is not a parameter: it is set afterwards with ModifierCommentaire, using the number
  // returned in ANumeroCree.
  void Creer(uint32_t ANumeroEleve, uint32_t ANumeroPeriodeNotation, uint32_t ANumeroMention,
             uint32_t& ANumeroCree) override;
  // Moves the existing link to another period, keeping its number, mention and comment.
  void ModifierPeriodeNotation(uint32_t ANumeroRelationPeriodeNotationEleve,
                               uint32_t ANumeroPeriodeNotation) override;
  void ModifierMention(uint32_t ANumeroRelationPeriodeNotationEleve,
                       uint32_t ANumeroMention) override;
  void ModifierCommentaire(uint32_t ANumeroRelationPeriodeNotationEleve,
                           const std::string& ACommentaire) override;
  void Supprimer(uint32_t ANumeroRelationPeriodeNotationEleve) override;
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauRelations,
                                   TypeOptionOperationTableau AOption) override;

 protected:
  void DeclarerProxies() override;

 private:
  TXiRelationPeriodeNotationEleve& Liens() const;
};

}  // namespace calvane
