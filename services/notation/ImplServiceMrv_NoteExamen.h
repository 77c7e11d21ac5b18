/*
 * Declares the service that carries out IServiceNoteExamen: its public methods take row numbers or
 * whole records, and reach the table through one private accessor.
 */
#pragma once

// The pupils' exam grades over the base's table. Main thread only.

#include "services/notation/ServiceMrv_NoteExamen.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceNoteExamen : public TServiceMorvex, public virtual IServiceNoteExamen {
  CALVANE_CLASSE(TServiceNoteExamen, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceNoteExamen)

 public:
  using TServiceMorvex::TServiceMorvex;

  void Creer(uint32_t ANumeroEleve, uint32_t ANumeroMetaMatiere, uint32_t ANumeroPeriodeNotation,
             uint16_t ANote, uint32_t& ANumeroCree) override;
  // The number of the new row comes back in ANumeroCree, as with Creer.
  void CreerSurModele(TypeNoteExamen& ANoteExamen, uint32_t& ANumeroCree) override;
  void ModifierValeur(uint32_t ANumeroNoteExamen, uint16_t ANote) override;
  void ModifierValeurSurModele(uint32_t ANumeroNoteExamen, TypeNoteExamen& ANoteExamen) override;
  void Supprimer(uint32_t ANumeroNoteExamen) override;
  // Takes row numbers; AOption is handed on to the shared array helper.
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauNoteExamen,
                                   TypeOptionOperationTableau AOption) override;

 protected:
  void DeclarerProxies() override;

 private:
  // Const, yet it gives a table that can be changed: the service itself holds no grade.
  TXiNoteExamen& Notes() const;
};

}  // namespace calvane
