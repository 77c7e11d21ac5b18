/*
 * Tests built on this fixture write their starting rows straight into the tables, call a service
 * and read the rows back. Its constructor registers five services in FListe and then gives that
 * list to the base, through which a change made by one service reaches the others. The row helpers
 * apply none of the room services' rules, so a test can also set up states those services would
 * refuse. ModificationImpossible turns one kind of refusal into a boolean that the tests can
 * compare.
 */
#pragma once

// A school base with the room, room-group link, priority, availability and right precision
// services reaching each other through the base, and helpers that lay out groups, courses and rights as rows.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/basestockee/ResultatBase.h"
#include "schooldata/droits/TableMrv_PrecisionDroit.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/salles/TableMrv_RelationSalles.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "schooldata/tests/base/CreerSansControle.h"
#include "services/internet/ImplServiceMrv_PrecisionDroit.h"
#include "services/rencontres/ImplServiceMrv_Disponibilite.h"
#include "services/salles/ImplServiceMrv_RelationSalles.h"
#include "services/salles/ImplServiceMrv_Salle.h"
#include "services/structure/ImplServiceMrv_PrioriteRessourceGroupeDeSalles.h"
#include "storage/tests/ImageEcoleDemoEssai.h"

namespace calvane::essai {

class TSallesEssai : public testing::Test {
 protected:
  TSallesEssai() {
    FSalles = TServiceInvocable::CreerService<TServiceSalle>(FListe, *FImage.Ruz, *FEssai.FBase);
    FLiens =
        TServiceInvocable::CreerService<TServiceRelationSalles>(FListe, *FImage.Ruz, *FEssai.FBase);
    FDisponibilites =
        TServiceInvocable::CreerService<TServiceDisponibilite>(FListe, *FImage.Ruz, *FEssai.FBase);
    // This service and the next are created for their place in the list, so no member keeps them.
    TServiceInvocable::CreerService<TServicePrioriteRessourceGroupeDeSalles>(FListe, *FImage.Ruz,
                                                                             *FEssai.FBase);
    TServiceInvocable::CreerService<TServicePrecisionDroit>(FListe, *FImage.Ruz, *FEssai.FBase);
    TSetupBaseXi::SetServices(*FEssai.FBase, &FListe);
  }
  // The base lets go of the list before the list is emptied, so it is never left pointing at one
  // without services.
  ~TSallesEssai() override {
    TSetupBaseXi::SetServices(*FEssai.FBase, nullptr);
    FListe.Vider();
  }

  TXiSalle& Salles() { return FEssai.Table<TXiSalle>(); }
  TXiRelationSalles& Liens() { return FEssai.Table<TXiRelationSalles>(); }
  TXiPrecisionDroit& Precisions() { return FEssai.Table<TXiPrecisionDroit>(); }

  // The defaults give a single room without a capacity. More than one occurrence makes the room a
  // group.
  uint32_t Salle(const std::string& ANom, int32_t AOccurences = 1, uint32_t ACapacite = 0) {
    const uint32_t salle = FEssai.NouvelleSalle(ANom);
    TypeSalle ligne = Salles().Donnees(salle);
    ligne.NombreDOccurences = AOccurences;
    ligne.Capacite = ACapacite;
    Salles().Modifier(salle, ligne);
    return salle;
  }
  // The room joins the group as a plain row, without the service's cascade.
  uint32_t Membre(uint32_t AGroupe, uint32_t ASalle, uint32_t APriorite = 1) {
    TypeRelationSalles lien = Liens().NouvelArticle();
    lien.NumeroGroupe = AGroupe;
    lien.NumeroSalle = ASalle;
    lien.PrioriteSalle = APriorite;
    return Liens().Creer(lien);
  }
  uint32_t Professeur(const std::string& ANom) {
    auto& professeurs = FEssai.Table<TXiProfesseur>();
    TypeProfesseur professeur = professeurs.NouvelArticle();
    professeur.Nom = ANom;
    return CreerSansControle(professeurs, professeur);
  }
  // Returns the row's number, by which a test can later tell this very row from an equal one
  // created again.
  uint32_t Droit(uint32_t ASalle, uint32_t AProfesseur,
                 TypeGenrePrecisionDroit ADroit = GPD_ReservationSalleHebdo) {
    TypePrecisionDroit precision = Precisions().NouvelArticle();
    precision.Genre = ADroit;
    precision.Pour = {GPDP_Professeur, AProfesseur};
    precision.Sur = {GPDS_Salle, ASalle};
    return Precisions().Creer(precision);
  }
  // Looks for a row on this very room: a right that the room owes to its group gives false.
  bool ADroit(uint32_t ASalle, uint32_t AProfesseur,
              TypeGenrePrecisionDroit ADroit = GPD_ReservationSalleHebdo) {
    return Precisions().PrecisionDroit(GPDS_Salle, ASalle, GPDP_Professeur, AProfesseur, ADroit) !=
           0;
  }
  int32_t Occurences(uint32_t ASalle) { return Salles().Donnees(ASalle).NombreDOccurences; }

  // The order of these members matters: FImage is built from the base inside FEssai, and on
  // destruction the service references go first and the base last.
  TBaseXiMrvEssai FEssai;
  TBaseEtImageDemo FImage{*FEssai.FBase, TypeVersion{24, 0, 0, 0}};
  TListeProxiesServicesInvocables FListe;
  TRef<TServiceSalle> FSalles;
  TRef<TServiceRelationSalles> FLiens;
  TRef<TServiceDisponibilite> FDisponibilites;
};

// True when the call raised "Modification impossible".
template <class F>
bool ModificationImpossible(F&& AAppel) {
  try {
    AAppel();
  } catch (const EResultat& e) {
    // A refusal of another kind gives false, and an exception that is not an EResultat passes
    // through to the test.
    return dynamic_cast<TResultatBaseModificationElementImpossible*>(
               const_cast<EResultat&>(e).GetResultat().get()) != nullptr;
  }
  return false;
}

}  // namespace calvane::essai
