#include "storage/tables/eleves/ServicesGroupesElevesAvant22.h"

#include <vector>

#include "foundation/erreurs/Exception.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/classes/TableMrv_ContrainteMatiereClasse.h"
#include "schooldata/cours/TableMrv_AnnulationCours.h"
#include "schooldata/eleves/Requetes_Eleve.h"
#include "storage/tables/ServiceDeBase.h"
#include "storage/tables/eleves/ServiceContrainteMatiereClasse.h"
#include "storage/tables/eleves/ServiceGestionRessourcesDeleve.h"
#include "storage/tables/eleves/ServiceSubstitut.h"
#include "storage/verificateurs/VerificateursDonnees.h"

namespace calvane {

namespace {

// Constraints on subject 0, on either side, name no subject.
std::vector<uint32_t> ContraintesSansMatiere(TBaseXi& ABase) {
  std::vector<uint32_t> numeros;
  auto* contraintes = dynamic_cast<TXiContrainteMatiereClasse*>(
      ABase.GetTableFromType(TXiContrainteMatiereClasse::ClasseStatique()));
  if (!contraintes) return numeros;
  for (uint32_t numero : contraintes->ListeNumeros()) {
    const TypeContrainteMatiereClasse& contrainte = contraintes->Donnees(numero);
    if (contrainte.NumeroMatiere1 == 0 || contrainte.NumeroMatiere2 == 0) numeros.push_back(numero);
  }
  return numeros;
}

}  // namespace

bool TServicesGroupesElevesAvant22::Disponibles(const TBaseXi& ABase) {
  return static_cast<bool>(ServiceDeBase<IServiceGestionRessourcesDeleve>(&ABase));
}

void TServicesGroupesElevesAvant22::PreparerEmploiDuTemps(TRef<IErreur>& AErreur) {
  const TRef<IServiceSubstitut> substitut = ServiceDeBase<IServiceSubstitut>(&FBase);
  if (substitut) substitut->VerrouillerMajAnnulationsPourFairePlace();
  if (const auto service = ServiceDeBase<IServiceContrainteMatiereClasse>(&FBase)) {
    const std::vector<uint32_t> contraintes = ContraintesSansMatiere(FBase);
    if (!contraintes.empty()) service->SupprimerTableau(contraintes, true, OOT_ContinuerSiErreur);
  }
  auto* base = dynamic_cast<TBaseXiMrv*>(&FBase);
  const TRef<IVerificateursDonnees> verificateurs = VerificateursDonnees();
  if (!base || !verificateurs) return;
  const TypeSuperpositionsCours superpositions =
      verificateurs->TrouverSuperpositionCours(*base, kMaxErreursSuperposition, AErreur);
  if (substitut) {
    for (const TypeDictionnaireCoursDomaine* cours :
         {&superpositions.CoursNormaux, &superpositions.CoursNormauxHistoriques,
          &superpositions.CoursAnnulables})
      for (const auto& [numero, domaine] : *cours)
        substitut->AnnulerCours(numero, domaine, cacCalvaneSuperposition, 0);
    for (const auto& [numero, domaine] : superpositions.CoursSubstitutionASupprimer)
      substitut->AnnulerOuSupprimer({numero}, domaine, cacCalvaneSuperposition, 0,
                                    OOT_AnnulerSiErreur);
  }
  verificateurs->VerifierAnnulationsSousFerie(*base, AErreur);
}

void TServicesGroupesElevesAvant22::AffecterLEleveAuGroupeEntreLesDates(uint32_t ANumeroEleve,
                                                                        uint32_t ANumeroGroupe,
                                                                        TDateTime ADateDebut,
                                                                        TDateTime ADateFin) {
  const TRef<IServiceGestionRessourcesDeleve> service =
      ServiceDeBase<IServiceGestionRessourcesDeleve>(&FBase);
  if (!service) throw Exception("Service de gestion des ressources d'élève non recensé");
  service->AffecterLEleveAuGroupeEntreLesDates(ANumeroEleve, ANumeroGroupe, ADateDebut, ADateFin,
                                               true, true, false, false);
}

TRef<IErreur> TServicesGroupesElevesAvant22::FairePlace(
    TConvertisseurRelationGroupeEleveCVLAvant22&, uint32_t, uint32_t, const TypeIntervalDateTime&) {
  return {};
}

TTableauIntervalDateTime TServicesGroupesElevesAvant22::DatesEleveDansGroupe(
    uint32_t ANumeroEleve, uint32_t ANumeroGroupe) {
  auto* base = dynamic_cast<TBaseXiMrv*>(&FBase);
  TRequetesEleve* requetes = base ? base->RequetesEleve() : nullptr;
  if (!requetes) return {};
  return requetes->IntervallesDEleveDansRessource(ANumeroEleve, TypeGenreRessource::Groupe,
                                                  ANumeroGroupe, 0, DateInfinie, false);
}

void TServicesGroupesElevesAvant22::ActualiserGenreNotation(uint32_t) {}

void TServicesGroupesElevesAvant22::TerminerEmploiDuTemps() {
  if (const auto substitut = ServiceDeBase<IServiceSubstitut>(&FBase))
    substitut->DeverrouillerMajAnnulationsPourFairePlace();
}

}  // namespace calvane
