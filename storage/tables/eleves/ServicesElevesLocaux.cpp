/*
 * Changes a pupil's curriculum number through the base's service when one is found and accepts the
 * change, and otherwise by writing the row in the loaded table. Both routes leave the same journal
 * line, so the journal does not tell which one was taken.
 */
#include "storage/tables/eleves/ServicesElevesLocaux.h"

#include "foundation/base/ServiceDeBase.h"
#include "schooldata/eleves/ServiceMrv_Eleve.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {

void TServicesElevesLocaux::ModifierNumeroFiliere(uint32_t ANumeroEleve, uint32_t ANumeroFiliere) {
  // Without a table no pupil can exist, so this raises the same exception type as an unknown
  // number.
  if (!FEleves) throw EExceptionArticleInexistant(nullptr, ANumeroEleve);
  FEleves->VerifierArticleExiste(ANumeroEleve, false);
  if (const TRef<IServiceEleve> service = ServiceDeBase<IServiceEleve>(FBase)) {
    // The line is recorded after the call returns; a refusal other than EOperationNonApplicable
    // goes up to the caller with nothing recorded.
    try {
      service->ModifierNumeroFiliere(ANumeroEleve, ANumeroFiliere);
      FJournal.push_back("ModifierNumeroFiliere " + std::to_string(ANumeroEleve) + " " +
                         std::to_string(ANumeroFiliere));
      return;
    } catch (const EOperationNonApplicable&) {
      // A service that does not make this change yet leaves it to the table.
    }
  }
  TypeEleve eleve = FEleves->Donnees(ANumeroEleve);
  eleve.NumeroFiliere = ANumeroFiliere;
  FEleves->TCustomXi::Modifier(ANumeroEleve, &eleve);
  FJournal.push_back("ModifierNumeroFiliere " + std::to_string(ANumeroEleve) + " " +
                     std::to_string(ANumeroFiliere));
}

}  // namespace calvane
