/*
 * Declares the service that stores, changes and deletes the links between a teacher, a meeting
 * session and a room, on top of the common base service.
 */
#pragma once

// The rooms of the teachers for the parents' meeting sessions: one room per teacher and
// session once it is given. Main thread only.

#include "services/salles/ServiceMrv_RelationSessionRencontreProfSalle.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceRelationSessionRencontreProfSalle
    : public TServiceMorvex,
      public virtual IServiceRelationSessionRencontreProfSalle {
  CALVANE_CLASSE(TServiceRelationSessionRencontreProfSalle, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceRelationSessionRencontreProfSalle)

 public:
  using TServiceMorvex::TServiceMorvex;

  // Makes no search for a link the teacher already has in the session.
  void Creer(uint32_t ANumeroProfesseur, uint32_t ANumeroSalle, uint32_t ANumeroSessionRencontre,
             uint32_t& ANumeroCree) override;
  // Changes the room of the existing link when there is one, and gives that link's number in
  // ANumeroCree.
  void AffecterSalleDuProfesseurNumeroPourSessionRencontreNumero(uint32_t ANumeroProfesseur,
                                                                 uint32_t ANumeroSession,
                                                                 uint32_t ANumeroSalle,
                                                                 uint32_t& ANumeroCree) override;
  // Changes the room only; the link keeps its teacher and its session.
  void ModifierSalle(uint32_t ANumeroRelationSessionRencontreProfSalle,
                     uint32_t ANumeroSalle) override;
  void Supprimer(uint32_t ANumeroRelationSessionRencontreProfSalle) override;
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauMachs,
                                   TypeOptionOperationTableau AOption) override;

 protected:
  void DeclarerProxies() override;
};

}  // namespace calvane
