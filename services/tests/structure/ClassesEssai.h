/*
 * Gives each test its own school base, with four services created over it and held in one shared
 * list. The base is handed that list, which is how a service finds the others, and class 6A is
 * created only after that link is made. Tests go through the service references, or read and write
 * the rows directly with the table helpers. Teardown runs the other way: the base drops the list
 * before the list is emptied.
 */
#pragma once

// A school base with the class, level, group and pupil services reaching each other through
// the base, and a class 6A with its constraints row.

#include <gtest/gtest.h>

#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "services/eleves/ImplServiceMrv_Eleve.h"
#include "services/structure/ImplServiceMrv_Classe.h"
#include "services/structure/ImplServiceMrv_Groupe.h"
#include "services/structure/ImplServiceMrv_Niveau.h"
#include "storage/tests/ImageEcoleDemoEssai.h"

namespace calvane::essai {

class TClassesEssai : public testing::Test {
 protected:
  TClassesEssai() {
    FService = TServiceInvocable::CreerService<TServiceClasse>(FListe, *FImage.Ruz, *FEssai.FBase);
    TServiceInvocable::CreerService<TServiceGroupe>(FListe, *FImage.Ruz, *FEssai.FBase);
    FEleves = TServiceInvocable::CreerService<TServiceEleve>(FListe, *FImage.Ruz, *FEssai.FBase);
    FNiveaux = TServiceInvocable::CreerService<TServiceNiveau>(FListe, *FImage.Ruz, *FEssai.FBase);
    TSetupBaseXi::SetServices(*FEssai.FBase, &FListe);
    FClasse = FEssai.NouvelleClasse("6A");
  }
  ~TClassesEssai() override {
    TSetupBaseXi::SetServices(*FEssai.FBase, nullptr);
    FListe.Vider();
  }

  TXiClasse& Table() { return FEssai.Table<TXiClasse>(); }
  const TypeContraintesClasse& Contraintes(uint32_t AClasse) {
    return FEssai.Table<TXiContraintesClasse>().Donnees(Table().Donnees(AClasse).NumeroContraintes);
  }
  // Changes the class's existing constraints row, found through its NumeroContraintes: the row is
  // copied, three maxima are replaced and the other fields go back as they were.
  void FixerContraintes(uint32_t AClasse, uint32_t AJour, uint32_t AMatin, uint32_t AApresMidi) {
    auto& table = FEssai.Table<TXiContraintesClasse>();
    const uint32_t numero = Table().Donnees(AClasse).NumeroContraintes;
    TypeContraintesClasse ligne = table.Donnees(numero);
    ligne.MaxHeuresParJour = AJour;
    ligne.MaxHeuresMatin = AMatin;
    ligne.MaxHeuresApresMidi = AApresMidi;
    table.Modifier(numero, ligne);
  }
  TBaseXiMrvEssai FEssai;
  // Built from FEssai's base, so it must stay declared after FEssai.
  TBaseEtImageDemo FImage{*FEssai.FBase, TypeVersion{24, 0, 0, 0}};
  TListeProxiesServicesInvocables FListe;
  TRef<TServiceClasse> FService;
  TRef<TServiceNiveau> FNiveaux;
  TRef<TServiceEleve> FEleves;
  uint32_t FClasse = 0;
};

}  // namespace calvane::essai
