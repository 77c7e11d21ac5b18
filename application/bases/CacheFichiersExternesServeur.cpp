/*
 * Attaches a file cache to a base and drives it from the events of the image: the end of a read
 * opens the journal and starts the cache, and the approach of a close stops it. A factory makes
 * the external-file service over the base's own file table. Calls from the web spaces look up the
 * displayed base afresh and are passed to its cache; with no such base or cache they do nothing,
 * or answer false.
 */
#include "application/bases/CacheFichiersExternesServeur.h"

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "application/bases/ProxiesServicesLocauxMrv.h"
#include "application/journaux/JournalEvenements.h"
#include "application/modeexclusif/I_ConsultationEtatModeExclusif.h"
#include "foundation/base/BaseXi.h"
#include "foundation/basestockee/RuzBase.h"
#include "platform/dossiers/Dossiers.h"
#include "schooldata/fichiers/TableCP_FichierExterne.h"
#include "services/fichiers/GestionnaireCacheFichiersExternes.h"
#include "services/fichiers/ImplServiceCP_FichierExterne.h"
#include "shared/systeme/ObjRegistre.h"
#include "storage/cadre/I_ListeRuzBases.h"

namespace calvane {

namespace {

// Null when the image holds no base at that moment, which the event handler takes as nothing to
// do.
TGestionnaireCacheFichiersExternes* CacheDeLImage(TRuzBase& AImage) {
  TBaseXi* base = AImage.GetBaseXi();
  return base ? TGestionnaireCacheFichiersExternes::De(*base) : nullptr;
}

// The list and the displayed rank are read at each call, so a change of displayed base is followed
// without any notification. A missing list, base or cache gives null.
TGestionnaireCacheFichiersExternes* CacheBaseAffichee() {
  const TRef<IListeRuzBases> liste = ListeRuzBases();
  TBaseXi* base = liste ? liste->GetBaseXi(liste->GetRangBaseAffichee()) : nullptr;
  return base ? TGestionnaireCacheFichiersExternes::De(*base) : nullptr;
}

// The cache's journal, an HTML journal beside the server's data, with its two categories.
class TJournalCacheFichiersExternes : public TObjetInterfacable,
                                      public virtual IJournauxEvenements {
  CALVANE_CLASSE(TJournalCacheFichiersExternes, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IJournauxEvenements)

 public:
  TJournalCacheFichiersExternes(const std::string& ASousDossier, int32_t AAnalyse,
                                int32_t ATacheDeFond)
      : FJournal(DossierDonneesApplication(), "JournalCache", ASousDossier) {
    FJournal.AjouterCategorie("Analyse", "Analyse", AAnalyse, 2, false, 100, "");
    FJournal.AjouterCategorie("TacheDeFond", "TacheDeFond", ATacheDeFond, 2, false, 101, "");
  }
  void Ecrire(const std::string& ACategorie, const std::string& APriorite, int32_t ANiveau,
              const std::string& ADetail, const std::string& AInfos) override {
    FJournal.Ecrire(ACategorie, APriorite, ANiveau, ADetail, AInfos);
  }

 private:
  TJournalEvenementsHTML FJournal;
};

// Takes the level from the first pair whose name matches exactly, spaces included. In
// "Analyse=1,TacheDeFond=2", asking for "TacheDeFond" skips the first pair, finds "=" at position
// 11 of the second and converts what follows to 2. A missing name gives 0, and so does a value
// that does not start with a number.
int32_t NiveauJournalCache(const std::string& AValeur, const std::string& ANom) {
  std::istringstream paires(AValeur);
  std::string paire;
  while (std::getline(paires, paire, ',')) {
    const size_t egal = paire.find('=');
    if (egal == std::string::npos || paire.substr(0, egal) != ANom) continue;
    return std::atoi(paire.substr(egal + 1).c_str());
  }
  return 0;
}

}  // namespace

// The user's session setting "JournalCacheFichiersExternes" ("Analyse=n,TacheDeFond=m") opens
// the journal when one of the two levels is above 0.
TRef<IJournauxEvenements> OuvrirJournalCacheFichiersExternes(const std::string& ANomBase,
                                                             const std::string& AReglage) {
  const int32_t analyse = NiveauJournalCache(AReglage, "Analyse");
  const int32_t tacheDeFond = NiveauJournalCache(AReglage, "TacheDeFond");
  // One level is enough: 0 and 2 add up to 2, so the journal opens with its "Analyse" category at
  // level 0.
  if (analyse + tacheDeFond <= 0) return {};
  // The stem drops the folder and the last extension, so "/bases/ecole.dat" writes its journal
  // under "ecole".
  return Creer<TJournalCacheFichiersExternes>(std::filesystem::path(ANomBase).stem().string(),
                                              analyse, tacheDeFond);
}

namespace {

// Either interface of the context may be the image, so both are tried, the stored base first. A
// null candidate fails the cast and is passed over. The result is null when neither leads to a
// base that holds the external-file table, since the service works on that table and on its
// rollback folder.
TRef<IInterface> CreerServiceFichierExterne(const TContexteServiceLocalMrv& AContexte) {
  for (IInterface* candidat : {AContexte.RuzBase, AContexte.Base})
    if (auto* image = dynamic_cast<TRuzBase*>(candidat))
      if (TBaseXi* base = image->GetBaseXi())
        if (auto* table = dynamic_cast<TXiFichierExterne*>(
                base->GetTableFromType(TXiFichierExterne::ClasseStatique())))
          return Creer<TServiceFichierExterne>(AContexte.Liste, *base, *table,
                                               table->GetRepertoireRollBack());
  return nullptr;
}

}  // namespace

void InstallerCacheFichiersExternes(TBaseXi& ABase, TRuzBase& AImage) {
  TGestionnaireCacheFichiersExternes::TDependances dependances;
  TRuzBase* image = &AImage;
  // While another connection holds the exclusive mode the base may change under the cache.
  dependances.ModeExclusif = [] { return EtatModeExclusif(2); };
  // The rank is looked up at each call instead of being captured, so it follows changes in the
  // list. The result is unsigned: a missing list or an image that is not listed gives 0.
  dependances.RangBase = [image] {
    const TRef<IListeRuzBases> liste = ListeRuzBases();
    const int32_t rang = liste ? liste->RangDeRuzBase(image) : -1;
    return rang < 0 ? 0u : static_cast<uint32_t>(rang);
  };
  // release() gives up the local ownership here, and the base's registry holds the cache from then
  // on.
  ABase.AttacherObjet(
      TGestionnaireCacheFichiersExternes::ClasseStatique(),
      CreerPossede<TGestionnaireCacheFichiersExternes>(ABase, std::move(dependances)).release(),
      true);
  // The image may outlive the base: each event finds the cache through the base it holds then.
  AImage.AbonnerEvenements([](TRuzBase& ARuzBase, TypeEvenementRuzBase AEvenement) {
    TGestionnaireCacheFichiersExternes* cache = CacheDeLImage(ARuzBase);
    if (!cache) return;
    if (AEvenement == TypeEvenementRuzBase::evt_FinLectureBase) {
      // The journal is set before the start, so that it is in place for whatever the cache writes
      // from then on. The setting is read again at each end of read, so a changed level takes
      // effect the next time a base is read into the image. SetJournal receives null when the
      // setting asks for no journal.
      cache->SetJournal(OuvrirJournalCacheFichiersExternes(
          ARuzBase.GetNomBase(), LireSession("JournalCacheFichiersExternes")));
      cache->Demarrer(ARuzBase.GetNomBase());
    } else if (AEvenement == TypeEvenementRuzBase::evt_AvantFermetureBase)
      cache->Arreter();
  });
}

// The interface is registered with a null proxy maker, where InterfaceServiceLocalMrv would supply
// a generic one.
void EnregistrerFabriqueServiceFichierExterne() {
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceFichierExterne", &CreerServiceFichierExterne,
      {{"IServiceFichierExterne", IServiceFichierExterne::IID, nullptr}});
}

// A stream that arrives while no base is displayed is dropped without an error.
void TCacheFichiersExternesBaseAffichee::SurReceptionFlux(
    uint32_t AIdent, const std::string& AGuidSession,
    TypeCompteRenduActionFichierExterne ACompteRendu, const std::vector<uint8_t>& AFlux) {
  if (TGestionnaireCacheFichiersExternes* cache = CacheBaseAffichee())
    cache->SurReceptionFlux(AIdent, AGuidSession, ACompteRendu, AFlux);
}

void TCacheFichiersExternesBaseAffichee::ChangerPriorite(uint32_t ANumeroFichier,
                                                         uint32_t APriorite) {
  if (TGestionnaireCacheFichiersExternes* cache = CacheBaseAffichee())
    cache->ChangerPriorite(ANumeroFichier, APriorite);
}

// False means either that the journal is off or that there is no cache to ask.
bool TCacheFichiersExternesBaseAffichee::JournalActif() {
  TGestionnaireCacheFichiersExternes* cache = CacheBaseAffichee();
  return cache && cache->JournalActif();
}

void TCacheFichiersExternesBaseAffichee::DeclencherJournal() {
  if (TGestionnaireCacheFichiersExternes* cache = CacheBaseAffichee()) cache->DeclencherJournal();
}

}  // namespace calvane
