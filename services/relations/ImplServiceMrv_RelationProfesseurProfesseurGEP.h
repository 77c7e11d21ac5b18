/*
 * Declares a link service whose creation and deletion reach beyond the link table into the teacher
 * table. There are two ways to undo a link: DeferencerGEP keeps the row and sets its national
 * record number to zero, while Supprimer removes the row. Both have a list form that works row by
 * row.
 */
#pragma once

// The links of teachers to their national staff records: making one writes the individual
// number into the teacher's row, deleting it clears that number. Main thread only.

#include "services/relations/ServiceLienMrv.h"
#include "storage/tables/professeurs/ServiceRelationProfesseurProfesseurGEP.h"

namespace calvane {

using TServiceLienRelationProfesseurProfesseurGEP =
    TServiceLienMrv<IServiceRelationProfesseurProfesseurGEP, TXiRelationProfesseurProfesseurGEP>;

class TServiceRelationProfesseurProfesseurGEP
    : public TServiceLienRelationProfesseurProfesseurGEP,
      public virtual IServiceRelationProfesseurProfesseurGEP {
  // The alias avoids a comma inside the macro argument, which the preprocessor would take as a
  // separator.
  CALVANE_CLASSE(TServiceRelationProfesseurProfesseurGEP,
                 TServiceLienRelationProfesseurProfesseurGEP)
  CALVANE_INTERFACES(TServiceMorvex, IServiceRelationProfesseurProfesseurGEP)

 public:
  using TServiceLienRelationProfesseurProfesseurGEP::TServiceLienMrv;

  static const TDescripteurServiceLien& DescripteurStatique();
  const TDescripteurServiceLien& Descripteur() const override { return DescripteurStatique(); }

  void CreerSurModele(TypeRelationProfesseurProfesseurGEP& ARelationProfesseurProfesseurGEP,
                      uint32_t& ANumeroCree) override;
  // AIndividuGEP is stored twice, in the new link and in the teacher's row.
  void Creer(uint32_t ANumeroProfesseur, uint32_t ANumeroProfesseurGEP,
             const std::string& AIndividuGEP, uint32_t& ANumeroCree) override;
  void DeferencerGEP(uint32_t ANumeroRelationProfesseurProfesseurGEP) override;
  TRef<IResultat> DeferencerGEPTableau(const std::vector<uint32_t>& ATableauRelations,
                                       TypeOptionOperationTableau AOption) override;
  void Supprimer(uint32_t ANumeroRelationProfesseurProfesseurGEP) override;
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauRelations,
                                   TypeOptionOperationTableau AOption) override;

 private:
  // Opens no transaction of its own; its callers, Creer and Supprimer, already run it inside
  // theirs.
  void EcrireIndividu(uint32_t AProfesseur, const std::string& AIndividu);
};

}  // namespace calvane
