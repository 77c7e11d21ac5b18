#pragma once

#include <memory>
#include <string>

#include "schooldata/internet/TablesMrv_InternetAgenda.h"
#include "web/ical/ExportIcalMrv.h"

namespace calvane {

// The web spaces' agenda as one resource sees it, each event once: all-day or timed, with its
// title and comment, and for a class council its room, president and delegates. The resource
// (0, AutreImp) is the administrator's whole agenda.
class TExportIcalAgenda : public TExportIcalMrv {
 public:
  TExportIcalAgenda(TBaseXiMrv& ABaseXiMrv, TypeDomaine ADomaine, std::string ARepertoire,
                    bool AAvecDateCreation, bool AGestionFuseauHoraire, bool AIgnorerCalendrierVide,
                    bool AControlerPublication,
                    TRef<IInstanciateurProgression> AInstanciateurProgression);
  ~TExportIcalAgenda() override;

 protected:
  std::string NomFichier(const TypeRessourceImp& ARessource) override;
  void EcrireEntete(const TypeRessourceImp& ARessource) override;
  void EcrireEvenements(const TypeRessourceImp& ARessource) override;
  bool EcrireEvenement(uint32_t ANumero) override;
  void EcrireTexteEvenement(uint32_t ANumero) override;

 private:
  // The row, a council's taking its day, hours and (with AAvecTitre) its title from the
  // council; false for a missing event.
  bool LireEvenement(uint32_t AEvenement, TypeInternetEvenement& AEvenementLu, bool AAvecTitre);
  bool EstAdministrateur(const TypeRessourceImp& ARessource) const;

  TypeDomaine FDomaineTravail;
  bool FControlerPublication;
};

}  // namespace calvane
