#pragma once

// The generated school with services and assessments for the assessment
// verifiers' tests.

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/eleves/TableMrv_RelationRessourceEleve.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/notation/TableMrv_Devoir.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationService.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "storage/tests/BaseMrvEssai.h"
#include "storage/tests/ServiceDevoirEssai.h"
#include "storage/tests/ServicesBaseEssai.h"
#include "storage/tests/verificateurs/EcoleVerifieeEssai.h"

namespace calvane::essai {

// Moves and deletes assessments in their table, as the real service does.
class TServiceDevoirLiensEssai : public TObjetInterfacable, public TServiceDevoirNeutreEssai {
  CALVANE_CLASSE(TServiceDevoirLiensEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceDevoir)

 public:
  explicit TServiceDevoirLiensEssai(TXiDevoir& ADevoirs) : FDevoirs(ADevoirs) {}
  void ModifierService(uint32_t ADevoir, uint32_t AService, bool AMettreAJour) override {
    ++Appels;
    EXPECT_FALSE(AMettreAJour);
    TypeDevoir devoir = FDevoirs.Donnees(ADevoir);
    devoir.NumeroService = AService;
    FDevoirs.TCustomXi::Modifier(ADevoir, &devoir);
  }
  void Supprimer(uint32_t ADevoir) override {
    ++Suppressions;
    FDevoirs.TCustomXi::Supprimer(ADevoir);
  }
  int32_t Suppressions = 0;
  int32_t Appels = 0;

 private:
  TXiDevoir& FDevoirs;
};

// Two class services of the generated school; the assessment, on the second
// class's service, is linked to the first's, and one pupil is graded.
template <class P>
class TDevoirsVerifiesEssai : public testing::TestWithParam<P> {
 protected:
  TDevoirsVerifiesEssai() {
    auto& annee = ParametresDeBase<TParametresAnnee>(*FEcole.FBase);
    annee.SetPremiereDate(EncoderDate(2025, 9, 1));
    annee.SetDerniereDate(EncoderDate(2026, 7, 3));
    auto& relations = FEcole.Table<TXiRelationRessourceEleve>();
    for (uint32_t numero : relations.ListeNumeros()) {
      TypeRelationRessourceEleve ligne = relations.Donnees(numero);
      ligne.DateDebut = EncoderDate(2025, 9, 1);
      ligne.DateFin = EncoderDate(2026, 7, 3);
      relations.TCustomXi::Modifier(numero, &ligne);
      if (ligne.GenreRessource == Classe)
        FClasseDEleve.emplace_back(ligne.NumeroEleve, ligne.NumeroRessource);
    }
    FServices.Ajouter<IServiceDevoir>(FFaux);
    if (FClasseDEleve.empty()) return;
    FEleve = FClasseDEleve[0].first;
    FClasse = FClasseDEleve[0].second;
    for (const auto& [eleve, sienne] : FClasseDEleve)
      if (sienne != FClasse) {
        FEleveAutre = eleve;
        FClasseAutre = sienne;
      }
  }
  template <class X, class F>
  uint32_t Rangee(F ARemplir) {
    auto& table = FEcole.Table<X>();
    auto article = table.NouvelArticle();
    article.Ident = FEcole.NouvelIdentBrut();
    ARemplir(article);
    return table.TCustomXi::Creer(&article);
  }
  template <class X>
  uint32_t Premier() {
    for (uint32_t numero : FEcole.Table<X>().ListeNumeros()) return numero;
    return 0;
  }
  // Graded over the whole year.
  uint32_t ServiceDeClasse(uint32_t AClasse) {
    const uint32_t service = Rangee<TXiService>([&](TypeService& ALigne) {
      ALigne.GenreService = GS_Matiere;
      ALigne.NumeroMatiere = Premier<TXiMatiere>();
      ALigne.NumeroProfesseur = Premier<TXiProfesseur>();
      ALigne.NumeroClasse = AClasse;
      ALigne.IdentServicePere = ALigne.Ident;
    });
    Rangee<TXiRelationPeriodeNotationService>([&](TypeRelationPeriodeNotationService& ALigne) {
      ALigne.NumeroService = service;
      ALigne.NumeroPeriodeNotation = 0;
      ALigne.PeriodeActive = true;
    });
    return service;
  }

  TEcoleVerifieeEssai FEcole{2, 2};
  TServicesBaseEssai FServices{*FEcole.FBase};
  TRef<TServiceDevoirLiensEssai> FFaux = Creer<TServiceDevoirLiensEssai>(FEcole.Table<TXiDevoir>());
  std::vector<std::pair<uint32_t, uint32_t>> FClasseDEleve;
  // A pupil with its class, and a pupil of another class with that class.
  uint32_t FEleve = 0;
  uint32_t FClasse = 0;
  uint32_t FEleveAutre = 0;
  uint32_t FClasseAutre = 0;
};

}  // namespace calvane::essai
