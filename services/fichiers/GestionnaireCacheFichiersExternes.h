#pragma once

// The server's copy of the external files of a loaded base, kept in step with
// the data server's: at start every file of a kind kept in step is queued for
// a check; each second the cache checks up to ten of them against the disk and
// takes one download a step further; a file created, changed, renamed or
// deleted in the table is fetched, fetched again, renamed or removed here.

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/evenements/Publisher.h"
#include "foundation/objet/ObjetInterfacable.h"
#include "foundation/texte/I_JournalEvenements.h"
#include "http/espaces/I_GestionnaireCacheFichiersExternes.h"
#include "services/fichiers/GestionnaireTelechargementFichierExterne.h"
#include "services/fichiers/TableInfosFichierCache.h"

namespace calvane {

class TBaseXi;
struct IServiceFichierExterne;

class TGestionnaireCacheFichiersExternes : public TObjetInterfacable,
                                           public virtual IGestionnaireCacheFichiersExternes {
  CALVANE_CLASSE(TGestionnaireCacheFichiersExternes, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IGestionnaireCacheFichiersExternes)

 public:
  static constexpr size_t kFichiersAnalysesParTop = 10;

  // What the cache is given besides its base; each has a default for the server.
  struct TDependances {
    TGestionnaireTelechargementFichierExterne::TypeHorloge Horloge;
    TGestionnaireTelechargementFichierExterne::TypeEnvoi Envoi;
    // True while the application's exclusive mode holds the base: the ticks wait.
    std::function<bool()> ModeExclusif;
    // The rank of the base in the server's list; 0 when unknown.
    std::function<uint32_t()> RangBase;
    // Whether the cache runs its own one-second timer on the main loop.
    bool AvecMinuterie = true;
  };

  TGestionnaireCacheFichiersExternes(TBaseXi& ABase, TDependances ADependances);
  ~TGestionnaireCacheFichiersExternes() override;

  // The journal (null for none).
  void SetJournal(TRef<IJournauxEvenements> AJournal) { FJournal = std::move(AJournal); }
  // Once the base is loaded; a second start begins afresh. Follows the table's changes.
  void Demarrer(const std::string& ACheminBase);
  void Arreter();
  bool Actif() const { return FActif; }

  // One tick of the one-second timer.
  void SurTimer();

  // IGestionnaireCacheFichiersExternes.
  void SurReceptionFlux(uint32_t AIdent, const std::string& AGuidSession,
                        TypeCompteRenduActionFichierExterne ACompteRendu,
                        const std::vector<uint8_t>& AFlux) override;
  void ChangerPriorite(uint32_t ANumeroFichier, uint32_t APriorite) override {
    FFichiers.ModifierPriorite(ANumeroFichier, APriorite);
  }
  bool JournalActif() override { return FJournal != nullptr; }
  void DeclencherJournal() override {}

  const TTableInfosFichierATraiter& Fichiers() const { return FFichiers; }
  const TGestionnaireTelechargementFichierExterne* Telechargement() const {
    return FTelechargement.get();
  }

  // The cache a base keeps in its registry; null for none.
  static TGestionnaireCacheFichiersExternes* De(TBaseXi& ABase);

 private:
  void SurEvenementFichierExterne(TPublisher&, const TypeSegments& AEvenement, std::any& AArg);
  void TraiterModification(uint32_t ANumero, const TypeFichierExterne* ANouveau);
  void AnalyserFichier(uint32_t ANumero);
  void LancerTelechargementSuivant();
  void ControlerAttente();
  void DemanderBoutSuivant();
  void EnregistrerFichierRecu();
  bool ASynchroniser(uint32_t ANumero) const;
  TRef<IServiceFichierExterne> Service() const;
  void Journaliser(const std::string& ACategorie, bool AAvertissement, int32_t ANiveau,
                   const std::string& ADetail, const std::string& ATitre) const {
    FFichiers.Journaliser(ACategorie, AAvertissement, ANiveau, ADetail, ATitre);
  }
  void Desabonner();
  void ArreterMinuterie();

  TBaseXi& FBase;
  TXiFichierExterne& FTable;
  TDependances FDependances;
  TRef<IJournauxEvenements> FJournal;
  TTableInfosFichierATraiter FFichiers;
  std::unique_ptr<TGestionnaireTelechargementFichierExterne> FTelechargement;
  bool FActif = false;
  bool FAbonne = false;
  uint64_t FMinuterie = 0;
};

}  // namespace calvane
