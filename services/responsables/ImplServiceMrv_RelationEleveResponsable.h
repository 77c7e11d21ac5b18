/*
 * Declares the service that maintains the rows joining one pupil to one responsible person.
 * Single-field changes come in pairs made by one macro: a call on one link, and a Tableau call
 * that takes a list of links, a value and an error option and returns an IResultat. The recipient
 * recomputation can be asked for without arguments, for chosen pupils or for chosen responsibles;
 * a private method expresses the restriction as an optional list of links.
 */
#pragma once

// The links between pupils and responsible persons: creation with the rights of the legal
// rank, field changes, the recomputation of the mailing recipients and of the parents' space
// access from the ranks and addresses, the exchange of a pupil's legal responsibles and the
// deletion of a link with the CAS account of a responsible left without pupils. Main thread
// only.

#include "services/interfaces/responsables/ServiceRelationEleveResponsable.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

// The interface is a virtual base, so an object holds a single copy of it however many bases bring
// it in. The constructors are inherited, with no set-up of its own here.
class TServiceRelationEleveResponsable : public TServiceMorvex,
                                         public virtual IServiceRelationEleveResponsable {
  CALVANE_CLASSE(TServiceRelationEleveResponsable, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceRelationEleveResponsable)

 public:
  using TServiceMorvex::TServiceMorvex;

  void CreerSurModele(TypeRelationEleveResponsable& ARelationEleveResponsable,
                      uint32_t& ANumeroCree) override;
  // The third number is a legal rank and not a row number, unlike the two before it. They are
  // uint32_t alike, so the compiler does not catch a swap.
  void Creer(uint32_t ANumeroEleve, uint32_t ANumeroResponsable, uint32_t AResponsableLegal,
             uint32_t& ANumeroCree) override;
  void ModifierSurModele(uint32_t ANumeroRelationEleveResponsable,
                         TypeRelationEleveResponsable& ARelationEleveResponsable) override;
// Each use yields two overrides, for instance ModifierLienParente(link, value) and
// ModifierLienParenteTableau(links, value, option). The override keyword makes the build fail if
// either signature drifts from the interface.
#define CALVANE_PP_SETTER(Nom, Type, Parametre)                                                \
  void Nom(uint32_t ANumeroRelationEleveResponsable, Type Parametre) override;                 \
  TRef<IResultat> Nom##Tableau(const std::vector<uint32_t>& ATableauRelationsEleveResponsable, \
                               Type Parametre, TypeOptionOperationTableau AOption) override;
  CALVANE_PP_SETTER(ModifierDestinataireBulletin, bool, ADestinataireBulletin)
  CALVANE_PP_SETTER(ModifierDestinataireInfosEleve, bool, ADestinataireInfosEleve)
  CALVANE_PP_SETTER(ModifierDestinataireInfosProfesseur, bool, ADestinataireInfosProfesseur)
  CALVANE_PP_SETTER(ModifierDestinataireInfosRencontre, bool, ADestinataireInfosRencontre)
  CALVANE_PP_SETTER(ModifierLienParente, uint32_t, ANumeroLienParente)
  CALVANE_PP_SETTER(ModifierResponsableLegal, uint32_t, AResponsableLegal)
  CALVANE_PP_SETTER(ModifierAccesEspaceParents, bool, AAccesEspaceParents)
#undef CALVANE_PP_SETTER
  void ReinitialiserDestinatairesBulletinRencontresEtInfosEleve() override;
  void ReinitialiserDestinatairesBulletinRencontresEtInfosElevePourResponsablesDEleves(
      const std::vector<uint32_t>& ATableauEleves) override;
  void ReinitialiserDestinatairesBulletinRencontresEtInfosElevePourResponsables(
      const std::vector<uint32_t>& ATableauResponsables) override;
  void ReinitialiserAccesEspaceParents() override;
  // Returns nothing, so a refusal can only reach the caller as an exception, while the list form
  // hands back an IResultat.
  void Supprimer(uint32_t ANumeroRelationEleveResponsable) override;
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauRelationsEleveResponsable,
                                   TypeOptionOperationTableau AOption) override;
  // Four bool arguments follow each other, in the order bulletin, pupil, teacher, meeting;
  // swapping two of them still compiles. The legal rank comes after them here, not third as in
  // Creer.
  void CreerAvecInfosComplet(uint32_t ANumeroEleve, uint32_t ANumeroResponsable,
                             uint32_t ANumeroLienParente, bool ADestinataireBulletin,
                             bool ADestinataireInfosEleve, bool ADestinataireInfosProfesseur,
                             bool ADestinataireInfosRencontre, uint32_t AResponsableLegal,
                             uint32_t& ANumeroCree) override;
  void ModifierResponsable(uint32_t ANumeroRelationEleveResponsable,
                           uint32_t ANumeroResponsable) override;
  void PermuterResponsablesLegaux(uint32_t ANumeroEleve, uint32_t AResponsableLegal1,
                                  uint32_t AResponsableLegal2) override;
  TRef<IResultat> PermuterResponsablesLegauxDesEleves(const std::vector<uint32_t>& ANumerosEleves,
                                                      uint32_t AResponsableLegal1,
                                                      uint32_t AResponsableLegal2,
                                                      TypeOptionOperationTableau AOption) override;

 protected:
  void DeclarerProxies() override;

 private:
  // The whole recomputation, or the one restricted to the links given (null: none).
  void ReinitialiserDestinataires(const std::vector<uint32_t>* ALiens);
};

}  // namespace calvane
