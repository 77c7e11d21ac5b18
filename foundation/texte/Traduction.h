#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "foundation/objet/ObjetInterfacable.h"
#include "foundation/texte/Ressources.h"
#include "foundation/texte/TableTraductions.h"
#include "foundation/texte/Traceur.h"
#include "platform/threads/Mutex.h"

namespace calvane {

// A listener of language changes: prepares the switch to a resource module and
// answers whether it accepts it, then makes the prepared state current.
struct INotifiableChangementDeLangue : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{6A839580-0498-4E00-B216-1882F1485993}");
  virtual bool PreparerChangementDeLangue(TypeModule AModule) = 0;
  virtual void ValiderChangementDeLangue(TypeModule AModule) = 0;
};

// The translations through which every resource text of the program is resolved.
struct IDictionnaireTraductions : virtual INotifiableChangementDeLangue {
  static constexpr TGUID IID = TGUID::Depuis("{78D992CA-0BA9-4117-9B85-4B7B3A511AAF}");
  // The text of the key (without regard to case); empty when none.
  virtual std::string Traduction(const std::string& ACle) = 0;
  // The text of a resource string; empty when it has no translation.
  virtual std::string TraductionRessource(int32_t AIdRessource, TypeModule AModule) = 0;
  virtual void PersonnaliserTraductions(IPersonnalisationTraductions& APersonnalisation) = 0;
  // Whether a resource module of another language gives the texts.
  virtual bool ModuleRessourcesCharge() = 0;
};

// The translations of the current resource module (the "CHAINES" resource) bound
// to the identifiers of the resource strings (the "DRC" declarations). Every
// operation takes the dictionary's lock, so texts may be resolved from any thread.
class TDictionnaireTraductions : public TObjetInterfacable,
                                 public virtual IDictionnaireTraductions {
  CALVANE_CLASSE(TDictionnaireTraductions, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IDictionnaireTraductions, INotifiableChangementDeLangue)

 public:
  // Loads the translations of the program's resource module, then binds the
  // declarations of ANomFichierDrc (when given) and of every module.
  // ATraceur (optional) receives diagnostics.
  explicit TDictionnaireTraductions(const std::string& ANomFichierDrc = {},
                                    std::unique_ptr<TCustomTraceur> ATraceur = nullptr);
  ~TDictionnaireTraductions() override;

  // Loads AModule's translations into a new table; false, dropping it, when it is
  // empty; otherwise it replaces any table prepared earlier.
  bool PreparerChangementDeLangue(TypeModule AModule) override;
  // The prepared table and its module become current; nothing when none is prepared.
  void ValiderChangementDeLangue(TypeModule AModule) override;
  std::string Traduction(const std::string& ACle) override;
  std::string TraductionRessource(int32_t AIdRessource, TypeModule AModule) override;
  void PersonnaliserTraductions(IPersonnalisationTraductions& APersonnalisation) override;
  bool ModuleRessourcesCharge() override;

  TypeModule Module();
  size_t NombreTraductions();

 private:
  std::unique_ptr<TTableTraductions> ChargerTraductionsModule(TypeModule AModule);
  void ChargerDRC(TTableTraductions& ATable);
  void AnalyserDRC(TTableTraductions& ATable, std::string_view ATexte, TypeModule AModule,
                   bool ATracerSansTraduction, bool AComparerValeurs);

  TMutexRecursif FSectionCritique;
  std::unique_ptr<TCustomTraceur> FTraceur;
  std::unique_ptr<TTableTraductions> FTraductions CALVANE_GARDE_PAR(FSectionCritique);
  std::unique_ptr<TTableTraductions> FNouvellesTraductions CALVANE_GARDE_PAR(FSectionCritique);
  TypeModule FModule CALVANE_GARDE_PAR(FSectionCritique) = 0;
  TypeModule FNouveauModule CALVANE_GARDE_PAR(FSectionCritique) = 0;
  std::string FNomFichierDrcACharger;
};

// The process-wide dictionary.
class TSingletonDictionnaireTraductions {
 public:
  TSingletonDictionnaireTraductions() = delete;

  // The dictionary, created on first call on the main thread with the declaration
  // file of SetNomFichierDrc. Null while it is being created (its creation loads
  // resource texts), and always null on other threads, which may not count references
  // (ChargerChaineRessource reads it for them).
  static TRef<IDictionnaireTraductions> GetDictionnaire();
  // Unsubscribes and drops the dictionary; no dictionary is made afterwards.
  static void Finaliser();

  // The way the language switching subscribes (true) or unsubscribes a listener;
  // set by that unit at start-up.
  using TypeAbonnement = void (*)(INotifiableChangementDeLangue* ANotifiable, bool AAbonner);
  static void SetAbonnementChangementDeLangue(TypeAbonnement AAbonnement);
};

// The declaration file that the next created dictionary reads.
void SetNomFichierDrc(const std::string& ANom);

// Every resource text is loaded here: through the dictionary when it exists (an
// identifier without translation then gives an empty text), else from the
// module's string table (4,096 characters at most).
std::string ChargerChaineRessource(int32_t AIdRessource, TypeModule AModule);

// The text cut to its first AMaximum UTF-16 code units, as string tables keep them.
std::string TronquerUtf16(std::string ATexte, size_t AMaximum);

// Start-up check of a program that runs in another language: raises Exception
// "Installation incorrecte : impossible de charger le module de ressources."
// unless the dictionary exists and its resource module is loaded.
void VerifierModuleRessourcesCharge();

}  // namespace calvane
