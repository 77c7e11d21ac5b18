#pragma once

#include "application/connexion/CompatibiliteApplications.h"
#include "application/connexion/I_GestionClientDonnees.h"
#include "foundation/texte/TraceSimple.h"

namespace calvane {

// The data client of the update-client application: it connects to the data server the server
// last used, tests the versions and, when the update is obligatory, has the update service
// install the data server's version.
class TModuleClientDonneesPourMaJ : public TObjetInterfacable,
                                    public virtual IGestionClientDonnees {
  CALVANE_CLASSE(TModuleClientDonneesPourMaJ, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IGestionClientDonnees)

 public:
  // ATrace may be null.
  TModuleClientDonneesPourMaJ(TypeProduitsAcceptes AProduitsAcceptes, TypeGenreProcess AGenre,
                              TypeProduitQuelmSorbalint AProduit, const std::string& ANom,
                              TTraceSimple* ATrace);
  ~TModuleClientDonneesPourMaJ() override;

  TQsClientDonnees& GetClient() override { return *FClient; }
  TDateTime GetDateFinBlacklistage() override { return 0; }
  TGestionnaireInvocateursMultiples& GetGestionnaireEvenements() override;
  bool GetDrapeauClient() override { return false; }
  void SetDrapeauClient(bool) override {}

  // The last compatibility result, for the traces and the tests.
  TypeCompatibiliteApplications DerniereCompatibilite() const { return FDerniereCompatibilite; }

 private:
  void Tracer(const std::string& ATexte);
  void SurMettreAJour(TEvenementMettreAJour& AEvenement);

  TypeProduitsAcceptes FProduitsAcceptes;
  TRef<TQsClientDonnees> FClient;
  bool FLancementEnCours = false;
  TTraceSimple* FTrace;
  TypeCompatibiliteApplications FDerniereCompatibilite =
      TypeCompatibiliteApplications::CA_ApplicationsIncompatibles;
};

}  // namespace calvane
