#pragma once

// What the competence reference import asks of the school base's competence
// services, so that every change it makes is recorded as a user's would be.
// The services themselves are not in this program yet: the local form acts
// on the loaded tables directly.

#include <cstdint>
#include <string>

#include "foundation/objet/Interface.h"
#include "schooldata/competences/TableMrv_Competence.h"
#include "schooldata/competences/TableMrv_Palier.h"
#include "schooldata/competences/TableMrv_PilierDeCompetence.h"
#include "schooldata/competences/TableMrv_RelationPalierPilierDeCompetence.h"
#include "schooldata/competences/TableMrv_SousItem.h"

namespace calvane {

class TBaseXi;

// Each operation raises when the service refuses; a creation answers the
// number of the row made.
struct IServicesCompetences : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{B08265E6-5A05-441E-A203-90FDAE9FBB7A}");

  virtual void ModifierPalier(uint32_t APalier, const TypePalier& AModele) = 0;
  virtual uint32_t CreerPalier(const TypePalier& AModele) = 0;
  virtual void EchangerOrdrePaliers(uint32_t APalier1, uint32_t APalier2) = 0;
  virtual void SupprimerPalier(uint32_t APalier) = 0;

  virtual void ModifierCodePilier(uint32_t APilier, const std::string& ACode) = 0;
  virtual void ModifierLibellePilier(uint32_t APilier, const std::string& ALibelle) = 0;
  virtual void ModifierLibelleCourtPilier(uint32_t APilier, const std::string& ALibelleCourt) = 0;
  virtual void ModifierOrdrePilier(uint32_t APilier, int32_t AOrdre) = 0;
  virtual uint32_t CreerPilier(const TypePilierDeCompetence& AModele) = 0;
  virtual void SupprimerPilier(uint32_t APilier) = 0;

  virtual void ModifierRelation(uint32_t ARelation,
                                const TypeRelationPalierPilierDeCompetence& AModele) = 0;
  virtual uint32_t CreerRelation(const TypeRelationPalierPilierDeCompetence& AModele) = 0;
  virtual void ModifierAvecSousItems(uint32_t ARelation, bool AAvecSousItems) = 0;
  virtual void SupprimerRelation(uint32_t ARelation) = 0;

  virtual void ModifierPalierElement(uint32_t AElement, uint32_t APalier) = 0;
  virtual void ModifierLibelleElement(uint32_t AElement, const std::string& ALibelle) = 0;
  virtual uint32_t CreerElement(const TypeElementPilierDeCompetence& AModele) = 0;
  virtual void SupprimerElement(uint32_t AElement) = 0;

  virtual void ModifierCompetence(uint32_t ACompetence, const TypeCompetence& AModele) = 0;
  virtual uint32_t CreerCompetence(const TypeCompetence& AModele) = 0;
  virtual void SupprimerCompetence(uint32_t ACompetence) = 0;

  virtual void ModifierSousItem(uint32_t ASousItem, const TypeSousItem& AModele) = 0;
  virtual uint32_t CreerSousItem(const TypeSousItem& AModele) = 0;
  virtual void SupprimerSousItem(uint32_t ASousItem) = 0;
};

// The services acting on the tables of ABase, which must hold the six
// competence tables.
TRef<IServicesCompetences> CreerServicesCompetencesLocaux(TBaseXi& ABase);

}  // namespace calvane
