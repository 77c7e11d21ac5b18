#pragma once

#include <functional>
#include <string>
#include <vector>

#include "sessions/authentification/GestionJetonConnexionUtilisateur.h"
#include "sessions/authentification/I_RequetesEspacesBase.h"
#include "sessions/cas/ClientCasCalvane.h"

namespace calvane {

class TBaseXi;

// What the CAS data of one loaded base works with besides the base; none of it owned, each
// may be missing.
struct TDependancesDonneesClientCas {
  // The connection tokens of the spaces; without them no space opens.
  IMrvGestionJetonConnexionUtilisateur* Jetons = nullptr;
  // The ENT tokens, for the spaces served by the alternative server.
  TMrvHttpEnt* JetonsENT = nullptr;
  // Tells the data server the CAS identifier of a user found the first time; nothing is
  // recorded without it.
  IDialogueServeurAuthentification* Dialogue = nullptr;
  // The ENT home data of a parent or pupil; empty without it.
  std::function<std::string(TypeGenreEspace, uint32_t)> AccueilENT;
  // Kept alive as long as the data: the owner of the pieces above.
  TRef<IInterface> Garant;
};

// The CAS sign-on's view of a loaded school base: its login accounts, the people linked to
// them, the name searches of each table of people and their contact details. Valid while its
// base stays loaded: the holder lets it go before the base changes (the session table tells
// it, SuivreDonneesClientCas). Main thread.
class TDonneesClientCasBase : public TObjetInterfacable, public virtual IDonneesClientCas {
  CALVANE_CLASSE(TDonneesClientCasBase, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IDonneesClientCas)

 public:
  TDonneesClientCasBase(TBaseXi& ABase, TDependancesDonneesClientCas ADependances);

  bool BaseChargee() override { return true; }
  std::string CodeEtablissement() override;
  std::vector<TypeAuthentifiantCas> Authentifiants(const TypeLoginChiffre& ALogin,
                                                   TypeGenreAuthentifiant AGenre) override;
  std::vector<uint32_t> PersonnesDeAuthentifiant(TypeTablePersonnesCas ATable,
                                                 uint32_t ANumeroAuthentifiant,
                                                 TypeGenreAuthentifiant AGenre) override;
  std::vector<TypeCandidatCas> CandidatsParIdentite(TypeTablePersonnesCas ATable,
                                                    const std::string& ANom,
                                                    const std::string& APrenom,
                                                    TDateTime ADateNaissance) override;
  std::string LoginAuthentifiant(uint32_t ANumeroAuthentifiant) override;
  std::string CodePostal(uint32_t ANoCoordonnees) override;
  void ModifierLoginCAS(TypeUtilisateurInternet AGenre, uint32_t APersonne,
                        const std::string& AIdentifiantChiffre) override;
  void CreerJetonEspace(TypeUtilisateurInternet AGenre, uint32_t APersonne, TypeGenreEspace AEspace,
                        bool AConnexionParJeton, const std::string& AIdentifiantCasEnAttente,
                        std::string& AIdentifiant, std::string& ACle) override;
  std::string CreerJetonENT(const std::string& AIdentifiantCas, uint32_t APersonne,
                            TypeUtilisateurInternet AGenre) override;
  std::string AccueilENT(TypeGenreEspace AEspace, uint32_t APersonne) override;

 private:
  TBaseXi& FBase;
  TDependancesDonneesClientCas FDependances;
};

}  // namespace calvane
